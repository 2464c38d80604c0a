// The Canvas's palettes, gamma, fades, colour remap and presentation,
// against a small game-data database written for the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <set>
#include <vector>

#include "kit/Backend.h"
#include "platform/Blob.h"
#include "platform/Canvas.h"
#include "platform/ColourVariant.h"
#include "platform/DrawingMemo.h"
#include "platform/FileSystem.h"
#include "platform/PalmDatabase.h"
#include "platform/PalmDatabaseWriter.h"
#include "platform/RecordIds.h"
#include "platform/RemapSet.h"
#include "support/GoldenFrame.h"
#include "support/TempDir.h"
#include "support/TestServices.h"

namespace {

// A display that keeps what it was shown.
class CapturingBackend : public kit::Backend {
 public:
  int Open(const char*, int, int) override { return 1; }
  void Close() override {}
  uint32_t TickCount() override { return 0; }
  void Sleep(uint32_t) override {}
  uint32_t LocalSeconds() override { return 0; }
  int PollEvent(kit::Event&) override { return 0; }
  void WaitEvent(uint32_t) override {}
  void Present(const uint16_t* pixels, int width, int height) override {
    ++presents;
    frame.assign(pixels, pixels + width * height);
    shownWidth = width;
    shownHeight = height;
  }
  // Takes only the rows it is told changed, as a window would, so a row
  // left out shows in frame as the old one.
  void PresentRows(const uint16_t* pixels, int width, int height, int first, int count) override {
    ++presents;
    if (frame.size() != (size_t)width * height) frame.assign((size_t)width * height, 0xDEAD);
    std::copy(pixels + first * width, pixels + (first + count) * width, frame.begin() + first * width);
    shownWidth = width;
    shownHeight = height;
    firstRow = first;
    rowCount = count;
  }
  void PlaySound(const uint8_t*, size_t, uint32_t) override {}

  int presents = 0;
  int shownWidth = 0, shownHeight = 0;
  int firstRow = -1, rowCount = -1;
  std::vector<uint16_t> frame;
};

// A distinct palette per record id, so every gamma choice can be told
// from the others.
std::vector<u8> PaletteFor(u16 id) {
  std::vector<u8> palette(768);
  for (int i = 0; i < 768; ++i) palette[i] = (u8)(i * 7 + id * 13);
  return palette;
}

// The record layout: 24 header bytes, then r, g, b and an unread byte.
std::vector<u8> PaletteRecord(const std::vector<u8>& palette) {
  std::vector<u8> record(24 + 1024, 0xEE);
  for (int i = 0; i < 256; ++i) std::memcpy(&record[24 + i * 4], &palette[i * 3], 3);
  return record;
}

class CanvasCoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kit::SetCurrent(&backend);
    game.fileSystem = new FileSystem;
    game.fileSystem->Init(&game);
    writer.Init(&game);
    writer.Begin("VarnokData", "data", "Varn", 0);
  }
  void TearDown() override {
    delete canvas;
    kit::SetCurrent(nullptr);
  }

  void AddRecord(u16 id, const std::vector<u8>& bytes) { writer.AddRecord(id, bytes.data(), (u32)bytes.size()); }
  void AddAllPalettes() {
    AddRecord(kBasePaletteRecord, PaletteRecord(PaletteFor(kBasePaletteRecord)));
    for (const GammaPalette& gamma : kGammaPalettes)
      AddRecord(gamma.recordId, PaletteRecord(PaletteFor(gamma.recordId)));
  }
  // Writes the database, opens it as the game's data and creates the Canvas.
  void CreateCanvas() {
    const std::string path = dir.File("VarnokData.pdb");
    ASSERT_EQ(1, writer.Write(path.c_str()));
    game.data = new PalmDatabase;
    game.data->Init(&game);
    ASSERT_EQ(1, game.data->Open(path.c_str()));
    canvas = new Canvas;
    canvas->Init(&game);
    canvas->Create(kBasePaletteRecord);
  }
  std::vector<u8> Current() const { return std::vector<u8>(canvas->currentPalette, canvas->currentPalette + 768); }
  std::vector<u8> Base() const { return std::vector<u8>(&canvas->basePalette.entries[0][0], &canvas->basePalette.entries[0][0] + 768); }

  TempDir dir;
  TestServices game;
  PalmDatabaseWriter writer;
  CapturingBackend backend;
  Canvas* canvas = nullptr;
};

// A canvas created without data, presenting to a capturing backend for
// the test's length.
struct PresentingCanvas {
  PresentingCanvas() {
    kit::SetCurrent(&backend);
    canvas.Init(nullptr);
    canvas.Create(kBasePaletteRecord);  // no data: a test sets the palette
  }
  ~PresentingCanvas() { kit::SetCurrent(nullptr); }
  CapturingBackend backend;
  Canvas canvas;
};

TEST_F(CanvasCoreTest, GammaSettingChoosesThePaletteRecordAndTheBaseStaysTheBasePalette) {
  struct Case {
    u32 gamma;
    u16 record;
  };
  // Each gamma of the catalogue its own record; any other the base palette.
  std::vector<Case> cases = {{100, kBasePaletteRecord}, {70, kBasePaletteRecord}, {0, kBasePaletteRecord}};
  for (const GammaPalette& gamma : kGammaPalettes) cases.push_back({gamma.percent, gamma.recordId});
  AddAllPalettes();
  CreateCanvas();
  const u8 black = canvas->NearestColour(0, 0, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gamma);
    game.settings.gamma = c.gamma;
    canvas->ApplyGamma();
    EXPECT_EQ(PaletteFor(c.record), Current());
    EXPECT_EQ(PaletteFor(kBasePaletteRecord), Base());
    EXPECT_EQ(black, canvas->NearestColour(0, 0, 0));
  }
}

TEST_F(CanvasCoreTest, CreateTakesTheGammaPaletteAndFindsTheInkIndicesInTheBase) {
  std::vector<u8> base(768, 255);
  base[5 * 3] = base[5 * 3 + 1] = base[5 * 3 + 2] = 0;
  base[9 * 3] = base[9 * 3 + 1] = base[9 * 3 + 2] = 83;
  base[200 * 3] = base[200 * 3 + 1] = base[200 * 3 + 2] = 171;
  AddRecord(kBasePaletteRecord, PaletteRecord(base));
  const u16 gamma140 = Canvas::GammaRecord(140);
  AddRecord(gamma140, PaletteRecord(PaletteFor(gamma140)));
  game.settings.gamma = 140;
  CreateCanvas();
  EXPECT_EQ(5, canvas->blackIndex);
  EXPECT_EQ(9, canvas->grey83Index);
  EXPECT_EQ(200, canvas->grey171Index);
  EXPECT_EQ(PaletteFor(gamma140), Current());
  EXPECT_EQ(1u, canvas->created);
  EXPECT_EQ(0u, canvas->changed);
}

// A palette record must hold all 1048 bytes: a shorter one is not read
// at all, so nothing past its end is touched and the palette in force stays.
TEST_F(CanvasCoreTest, ShortOrMissingPaletteRecordKeepsThePreviousPalette) {
  AddRecord(kBasePaletteRecord, PaletteRecord(PaletteFor(kBasePaletteRecord)));
  const u16 gamma110 = Canvas::GammaRecord(110);
  std::vector<u8> shortRecord = PaletteRecord(PaletteFor(gamma110));
  shortRecord.resize(1040);  // records read back a few bytes longer than written
  AddRecord(gamma110, shortRecord);
  CreateCanvas();
  game.settings.gamma = 110;  // the short record
  canvas->ApplyGamma();
  EXPECT_EQ(PaletteFor(kBasePaletteRecord), Current());
  game.settings.gamma = 120;  // no record at all
  canvas->ApplyGamma();
  EXPECT_EQ(PaletteFor(kBasePaletteRecord), Current());

  canvas->LoadBasePalette(gamma110);  // the base too stays empty, not half read
  EXPECT_EQ(std::vector<u8>(768, 0), Base());
}

TEST_F(CanvasCoreTest, FadeDarkensToBlackAndReturnsToThePaletteItStartedFrom) {
  struct Case {
    u32 gamma;
    u32 step;
    int darkSteps;
  };
  const Case cases[] = {{100, 4, 65}, {140, 5, 52}, {70, 4, 65}, {50, 4, 65}, {200, 6, 43}};
  AddAllPalettes();
  CreateCanvas();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gamma);
    game.settings.gamma = c.gamma;
    canvas->ApplyGamma();
    const std::vector<u8> before = Current();
    const u16 lookupBefore = canvas->lookup[17];
    canvas->changed = 0;
    canvas->StartFade();
    EXPECT_EQ(1u, canvas->fading);
    EXPECT_EQ(c.step, canvas->fadeAmount);
    for (int i = 0; i < c.darkSteps; ++i) ASSERT_EQ(0u, canvas->FadeStep());
    EXPECT_EQ(std::vector<u8>(768, 0), Current());
    EXPECT_EQ(0, canvas->lookup[17]);
    EXPECT_EQ(0u, canvas->fadePhase);
    for (int i = 0; i < 65; ++i) ASSERT_EQ(0u, canvas->FadeStep());
    EXPECT_EQ(1u, canvas->FadeStep());  // the 66th brightening step ends it
    EXPECT_EQ(0u, canvas->fading);
    EXPECT_EQ(before, Current());
    EXPECT_EQ(lookupBefore, canvas->lookup[17]);
    // Fading shows only in frames that something draws.
    EXPECT_EQ(0u, canvas->changed);
  }
}

TEST_F(CanvasCoreTest, FadeStepWithoutAFadeChangesNothing) {
  AddAllPalettes();
  CreateCanvas();
  const std::vector<u8> before = Current();
  EXPECT_EQ(0u, canvas->FadeStep());
  EXPECT_EQ(before, Current());
}

TEST_F(CanvasCoreTest, PresentConvertsThroughTheRgb565LookupOnlyWhenChanged) {
  std::vector<u8> palette(768);
  for (int i = 0; i < 768; ++i) palette[i] = (u8)(i * 37 + i / 3);
  const u8 probe[][3] = {{0, 0, 0}, {255, 255, 255}, {0xF8, 0, 0}, {0x07, 0x03, 0xFF}, {0x12, 0x34, 0x56}};
  for (int i = 0; i < 5; ++i) std::memcpy(&palette[(i * 60) * 3], probe[i], 3);
  AddRecord(kBasePaletteRecord, PaletteRecord(palette));

  // Before Create nothing is shown.
  Canvas early;
  early.Init(nullptr);
  early.changed = 1;
  early.Present();
  EXPECT_EQ(0, backend.presents);

  CreateCanvas();
  canvas->Present();  // nothing drawn since Create
  EXPECT_EQ(0, backend.presents);

  // Every index, in an order that mixes low and high ones.
  for (int i = 0; i < Canvas::kPixelCount; ++i) canvas->frameBuffer[i] = (u8)(i * 7 + i / 256);
  canvas->changed = 1;
  canvas->Present();
  ASSERT_EQ(1, backend.presents);
  EXPECT_EQ(176, backend.shownWidth);
  EXPECT_EQ(220, backend.shownHeight);
  EXPECT_EQ(0u, canvas->changed);
  const u16 expected[5] = {0x0000, 0xFFFF, 0xF800, 0x001F, 0x11AA};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(expected[i], canvas->lookup[i * 60]);
  for (int i = 0; i < Canvas::kPixelCount; ++i) {
    const u8* rgb = &palette[canvas->frameBuffer[i] * 3];
    const u16 want = (u16)(((rgb[0] & 0xF8) << 8) | ((rgb[1] & 0xFC) << 3) | (rgb[2] >> 3));
    ASSERT_EQ(want, backend.frame[i]) << i;
  }

  canvas->Present();  // unchanged: the display is not touched again
  EXPECT_EQ(1, backend.presents);

  canvas->ShowWholeFrame();  // as the resume hook does
  canvas->Present();
  EXPECT_EQ(2, backend.presents);
  EXPECT_EQ(0, backend.firstRow);
  EXPECT_EQ(220, backend.rowCount);

  // A palette change reaches the next frame.
  canvas->StartFade();
  for (int i = 0; i < 65; ++i) canvas->FadeStep();
  canvas->changed = 1;
  canvas->Present();
  EXPECT_EQ(std::vector<uint16_t>(Canvas::kPixelCount, 0), backend.frame);
}

// Each way Present can convert a frame gives exactly the plain lookup's
// pixels: every index at many positions within a block of 64, and again
// after the palette changes under it.
TEST(CanvasPresentPathTest, EveryPathShowsThePlainLookupsPixels) {
  PresentingCanvas presenting;
  Canvas& canvas = presenting.canvas;
  CapturingBackend& backend = presenting.backend;
  for (int i = 0; i < Canvas::kPixelCount; ++i) canvas.frameBuffer[i] = (u8)(i * 7 + i / 256);
  auto presented = [&] {
    canvas.changed = 1;
    canvas.Present();
    return backend.frame;
  };
  auto expected = [&] {
    std::vector<uint16_t> frame(Canvas::kPixelCount);
    for (int i = 0; i < Canvas::kPixelCount; ++i) frame[i] = canvas.lookup[canvas.frameBuffer[i]];
    return frame;
  };
  for (PresentPath path : {kPresentPlainLookup, kPresentByteTables, kPresentByProcessor}) {
    SCOPED_TRACE(path);
    if (!ForcePresentPath(path)) continue;  // this processor lacks it
    // Red and the top of green spell the index, so no two values match.
    for (int i = 0; i < 256; ++i) {
      u8* rgb = &canvas.currentPalette[i * 3];
      rgb[0] = (u8)(i << 3);
      rgb[1] = (u8)(((i >> 5) << 5) | ((i * 11) & 0x1C));
      rgb[2] = (u8)(i * 37);
    }
    canvas.BuildRgb565();
    ASSERT_EQ(256u, std::set<u16>(canvas.lookup, canvas.lookup + 256).size());
    EXPECT_EQ(expected(), presented());
    for (int i = 0; i < 768; ++i) canvas.currentPalette[i] = (u8)(255 - i * 11);
    canvas.BuildRgb565();
    EXPECT_EQ(expected(), presented());
    canvas.StartFade();
    canvas.FadeStep();
    EXPECT_EQ(expected(), presented());
  }
  ForcePresentPath(kPresentByProcessor);
}

// Present converts and sends only the rows that differ from the frame the
// display shows, on every path: bands at both edges, single rows, writes
// the drawing calls said and ones only marked, redrawing what is there
// (nothing sent), boxes whose bands reach past them, a palette change,
// ShowWholeFrame and the changed flag set by hand (all rows). What the display assembles from the bands is
// each time the whole conversion.
TEST(CanvasPresentPathTest, OnlyTheRowsThatDifferAreSentAndTheDisplayStaysWhole) {
  PresentingCanvas presenting;
  Canvas& canvas = presenting.canvas;
  CapturingBackend& backend = presenting.backend;
  for (int i = 0; i < 768; ++i) canvas.currentPalette[i] = (u8)(i * 37 + 11);
  canvas.BuildRgb565();
  auto put = [&](i32 row, i32 column, u8 index) { canvas.frameBuffer[row * Canvas::kWidth + column] = index; };
  auto fill = [&](i32 top, i32 rows, u8 index) { canvas.FillRect(0, top, Canvas::kWidth, rows, MakeColourValue(0, 0, 0, index)); };
  struct Case {
    const char* name;
    std::function<void()> change;
    int first, count;  // count 0: nothing sent
  };
  const Case cases[] = {
      {"a band at the top", [&] { fill(0, 16, 3); }, 0, 16},
      {"a band at the bottom", [&] { fill(204, 16, 4); }, 204, 16},
      {"a band in the middle", [&] { fill(100, 16, 5); }, 100, 16},
      {"the band drawn again", [&] { fill(100, 16, 5); }, 0, 0},
      {"a box whose drawn rows partly match", [&] { fill(96, 20, 5); }, 96, 4},
      {"the last pixel, written and marked",
       [&] {
         put(219, 175, 9);
         canvas.MarkRowsChanged(200, 220);
       },
       219, 1},
      {"the first pixel, written with no rows named",
       [&] {
         put(0, 0, 10);
         canvas.changed = 1;
       },
       0, 220},
      {"both edges, with no rows named",
       [&] {
         put(0, 5, 11);
         put(219, 5, 11);
         canvas.changed = 1;
       },
       0, 220},
      // Bands deeper than their box reach past its rows, which are sent too.
      {"a frame thicker than its box", [&] { canvas.Frame(10, 50, 20, 2, 6, MakeColourValue(0, 0, 0, 13)); }, 47, 9},
      {"a bevel deeper than its box",
       [&] { canvas.BevelBox(10, 70, 30, 2, 5, 20, MakeColourValue(0, 0, 0, 14), MakeColourValue(90, 90, 90, 15)); },
       67, 8},
      {"a mark past the frame", [&] { put(150, 1, 12); canvas.MarkRowsChanged(-50, 500); }, 150, 1},
      {"nothing differs, the flag set", [&] { canvas.changed = 1; }, 0, 220},
      {"a drawing wholly outside the frame", [&] { fill(230, 4, 6); }, 0, 0},
      {"a drawing of nothing", [&] { canvas.Blit(nullptr, 0, 0, 0); }, 0, 0},
      {"a new palette",
       [&] {
         canvas.currentPalette[3] ^= 0x80;
         canvas.BuildRgb565();
         canvas.changed = 1;
       },
       0, 220},
      {"the whole frame asked for", [&] { canvas.ShowWholeFrame(); }, 0, 220},
  };
  for (PresentPath path : {kPresentPlainLookup, kPresentByteTables, kPresentByProcessor}) {
    SCOPED_TRACE(path);
    if (!ForcePresentPath(path)) continue;
    for (int i = 0; i < Canvas::kPixelCount; ++i) canvas.frameBuffer[i] = (u8)(i * 7 + i / 256 + path);
    canvas.ShowWholeFrame();
    canvas.Present();
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      const int before = backend.presents;
      c.change();
      canvas.Present();
      if (c.count == 0) {
        EXPECT_EQ(before, backend.presents);
      } else {
        EXPECT_EQ(before + 1, backend.presents);
        EXPECT_EQ(c.first, backend.firstRow);
        EXPECT_EQ(c.count, backend.rowCount);
      }
      std::vector<uint16_t> whole(Canvas::kPixelCount);
      for (int i = 0; i < Canvas::kPixelCount; ++i) whole[i] = canvas.lookup[canvas.frameBuffer[i]];
      ASSERT_EQ(whole, backend.frame);
    }
  }
  ForcePresentPath(kPresentByProcessor);
}

// The changed flag is public: a caller that sets it has the whole frame
// presented, even when no row differs from the one shown, and even when a
// drawing that names its rows, or a drawing set aside by a memo, follows.
// Only the bands that drawing marked are sent once the frame is shown.
TEST(CanvasPresentPathTest, TheChangedFlagSetByACallerPresentsTheWholeFrame) {
  PresentingCanvas presenting;
  Canvas& canvas = presenting.canvas;
  CapturingBackend& backend = presenting.backend;
  for (int i = 0; i < 768; ++i) canvas.currentPalette[i] = (u8)(i * 29 + 5);
  canvas.BuildRgb565();
  for (int i = 0; i < Canvas::kPixelCount; ++i) canvas.frameBuffer[i] = (u8)(i * 3 + i / 176);
  canvas.ShowWholeFrame();
  canvas.Present();
  const int shown = backend.presents;
  // The display loses its frame; the frame buffer is what was presented.
  std::fill(backend.frame.begin(), backend.frame.end(), (uint16_t)0);
  canvas.changed = 1;
  canvas.Present();
  ASSERT_EQ(shown + 1, backend.presents);
  EXPECT_EQ(0, backend.firstRow);
  EXPECT_EQ(Canvas::kHeight, backend.rowCount);
  std::vector<uint16_t> whole(Canvas::kPixelCount);
  for (int i = 0; i < Canvas::kPixelCount; ++i) whole[i] = canvas.lookup[canvas.frameBuffer[i]];
  EXPECT_EQ(whole, backend.frame);
  EXPECT_EQ(0u, canvas.changed);

  canvas.Present();  // nothing set since: nothing sent
  EXPECT_EQ(shown + 1, backend.presents);

  canvas.changed = 1;
  canvas.FillRect(0, 20, 8, 4, MakeColourValue(0, 0, 0, 6));
  canvas.Present();
  ASSERT_EQ(shown + 2, backend.presents);
  EXPECT_EQ(Canvas::kHeight, backend.rowCount) << "the flag set before a drawing";

  DrawingMemo memo;
  canvas.changed = 1;
  memo.Begin(&canvas);
  canvas.FillRect(0, 40, 8, 4, MakeColourValue(0, 0, 0, 7));
  memo.End(&canvas, 1);
  canvas.Present();
  ASSERT_EQ(shown + 3, backend.presents);
  EXPECT_EQ(Canvas::kHeight, backend.rowCount) << "the flag set before a memo's drawing";

  canvas.FillRect(0, 60, 8, 4, MakeColourValue(0, 0, 0, 8));
  canvas.Present();
  ASSERT_EQ(shown + 4, backend.presents);
  EXPECT_EQ(60, backend.firstRow);
  EXPECT_EQ(4, backend.rowCount) << "a drawing's own rows";
}

// Kept rows are put back where they were drawn on since they were last
// kept or put back, across Presents, and nowhere else: every kept row at
// first and after a change that named no rows, shown or not.
TEST(CanvasKeptRowsTest, OnlyTheRowsDrawnOnSinceArePutBack) {
  PresentingCanvas presenting;
  Canvas& canvas = presenting.canvas;
  constexpr i32 kKept = 120;
  std::vector<u8> kept(kKept * Canvas::kWidth, 3);
  canvas.PutBackRows(kept.data(), kKept);  // before anything is kept: every row
  EXPECT_EQ(0, canvas.changedTop);
  EXPECT_EQ(kKept, canvas.changedBottom);
  EXPECT_TRUE(std::equal(kept.begin(), kept.end(), canvas.frameBuffer));
  for (int i = 0; i < Canvas::kPixelCount; ++i) canvas.frameBuffer[i] = (u8)(i * 7 + i / 256);
  canvas.MarkRowsChanged(0, Canvas::kHeight);
  canvas.Present();
  canvas.KeepRows(kept.data(), kKept);
  const std::vector<u8> background(canvas.frameBuffer, canvas.frameBuffer + kept.size());
  EXPECT_EQ(background, kept);
  auto fill = [&](i32 top, i32 rows) { canvas.FillRect(0, top, 8, rows, MakeColourValue(0, 0, 0, (u8)(top + 1))); };
  auto scribble = [&] {
    canvas.frameBuffer[5] ^= 1;
    canvas.changed = 1;
  };
  struct Case {
    const char* name;
    std::function<void()> draw;
    i32 top, bottom;  // the rows put back; top >= bottom: none
  };
  const Case cases[] = {
      {"nothing drawn", [] {}, Canvas::kHeight, 0},
      {"two bands with a Present between",
       [&] {
         fill(30, 4);
         canvas.Present();
         fill(90, 6);
       },
       30, 96},
      {"a band below the kept rows", [&] { fill(150, 6); }, Canvas::kHeight, 0},
      {"a band reaching below them", [&] { fill(110, 20); }, 110, kKept},
      {"a change with no rows named, shown since",
       [&] {
         scribble();
         canvas.Present();
       },
       0, kKept},
      {"a change with no rows named, not shown", scribble, 0, kKept},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.draw();
    canvas.Present();
    canvas.PutBackRows(kept.data(), kKept);
    if (c.top >= c.bottom) {
      EXPECT_GE(canvas.changedTop, canvas.changedBottom);
    } else {
      EXPECT_EQ(c.top, canvas.changedTop);
      EXPECT_EQ(c.bottom, canvas.changedBottom);
    }
    EXPECT_TRUE(std::equal(background.begin(), background.end(), canvas.frameBuffer));
    canvas.Present();
  }
}

TEST_F(CanvasCoreTest, RemapComesFromLoadedVariantsAndFallsBackToIdentity) {
  AddAllPalettes();
  std::vector<u8> reverse(256);
  for (int i = 0; i < 256; ++i) reverse[i] = (u8)(255 - i);
  AddRecord(5500, reverse);
  AddRecord(5501, std::vector<u8>(250, 7));  // short of a table, even with the read-back padding
  CreateCanvas();

  Image pixel;
  pixel.AllocatePixels(1, 1);
  pixel.pixels[0] = 10;
  auto drawn = [&] {
    canvas->Blit(&pixel, 0, 0, 0);
    return canvas->frameBuffer[0];
  };

  ColourVariant green, shortOne, missing, unloaded;
  green.Set(5500, "green");
  shortOne.Set(5501, "brown");
  missing.Set(5999, "gray");
  unloaded.Set(5500, "green");
  ASSERT_NE(nullptr, green.Load(canvas));
  EXPECT_EQ(nullptr, shortOne.Load(canvas));
  EXPECT_EQ(nullptr, missing.Load(canvas));
  EXPECT_STREQ("green", green.name);

  canvas->SetRemapFrom(&green);
  EXPECT_EQ(245, drawn());
  canvas->SetRemapFrom(&shortOne);
  EXPECT_EQ(10, drawn());
  canvas->SetRemapFrom(&green);
  canvas->SetRemapFrom(&unloaded);
  EXPECT_EQ(10, drawn());
  canvas->SetRemapFrom(&green);
  canvas->SetRemapFrom(nullptr);
  EXPECT_EQ(10, drawn());
  canvas->SetRemap(reverse.data());
  EXPECT_EQ(245, drawn());
  canvas->SetRemap(nullptr);
  EXPECT_EQ(10, drawn());
  canvas->SetRemap(reverse.data());
  canvas->ResetRemap();
  EXPECT_EQ(10, drawn());
}

TEST_F(CanvasCoreTest, RemapSetLoadsFiveTablesAndLeavesShortOrMissingOnesEmpty) {
  AddAllPalettes();
  for (u16 i = 0; i < 5; ++i) {
    if (i == 2) continue;  // missing
    AddRecord(5300 + i, std::vector<u8>(i == 4 ? 100 : 256, (u8)(i + 1)));
  }
  CreateCanvas();
  RemapSet set;
  set.Load(canvas, 5300);
  for (int i : {0, 1, 3}) {
    ASSERT_NE(nullptr, set.Table(i));
    EXPECT_EQ(i + 1, set.Table(i)[255]);
  }
  EXPECT_EQ(nullptr, set.Table(2));
  EXPECT_EQ(nullptr, set.Table(4));
  EXPECT_EQ(nullptr, set.Table(5));
}

TEST(RemapSetTest, IdentityAndFlatSets) {
  RemapSet identity, flat;
  identity.MakeIdentity();
  flat.MakeFlat();
  const u8 greys[5] = {0x3F, 0x3E, 0x3B, 0x37, 0x33};
  for (int depth = 0; depth < 5; ++depth) {
    ASSERT_EQ(256u, identity.tables[depth]->size);
    ASSERT_EQ(256u, flat.tables[depth]->size);
    for (int i = 0; i < 256; ++i) {
      ASSERT_EQ(i, identity.Table(depth)[i]);
      ASSERT_EQ(greys[depth], flat.Table(depth)[i]);
    }
  }
  flat.MakeIdentity();  // replacing the tables frees the old ones
  EXPECT_EQ(7, flat.Table(2)[7]);
}

TEST(ShadeColoursTest, MixesEachColourPairOnceAndRemembersItByIndex) {
  Canvas canvas;
  canvas.Init(nullptr);
  canvas.Create(kBasePaletteRecord);
  golden::UseTestPalette(canvas);
  const ColourValue white = MakeColourValue(255, 255, 255, 215);
  const ColourValue black = MakeColourValue(0, 0, 0, 0);
  u8 s83 = 0, s171 = 0;
  canvas.ShadeColours(white, black, &s83, &s171);
  EXPECT_EQ(canvas.NearestColour(173, 173, 173), s83);
  EXPECT_EQ(canvas.NearestColour(85, 85, 85), s171);
  canvas.ShadeColours(black, white, &s83, &s171);
  EXPECT_EQ(canvas.NearestColour(82, 82, 82), s83);
  EXPECT_EQ(canvas.NearestColour(170, 170, 170), s171);
  EXPECT_EQ(2u, canvas.shadeCache.count);

  // The same indices with other channels find the remembered pair.
  canvas.ShadeColours(MakeColourValue(1, 2, 3, 215), MakeColourValue(200, 0, 0, 0), &s83, &s171);
  EXPECT_EQ(canvas.NearestColour(173, 173, 173), s83);
  EXPECT_EQ(2u, canvas.shadeCache.count);

  // Past the first ten pairs the cache grows and keeps the earlier ones.
  for (u8 fg = 1; fg <= 20; ++fg) canvas.ShadeColours(MakeColourValue(fg, fg, fg, fg), black, &s83, &s171);
  EXPECT_EQ(22u, canvas.shadeCache.count);
  EXPECT_EQ(30u, canvas.shadeCache.capacity);
  const ShadeEntry* first = canvas.shadeCache.Find(215 * 256 + 0);
  ASSERT_NE(nullptr, first);
  EXPECT_EQ(215, first->foregroundIndex);
  EXPECT_EQ(0, first->backgroundIndex);
  EXPECT_EQ(canvas.NearestColour(173, 173, 173), first->shade83);
}

}  // namespace
