// The Canvas's drawing operations and special blits: the exact pixels of
// each, and that every one clips to the buffer.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <string>
#include <memory>
#include <vector>

#include "platform/Canvas.h"
#include "platform/RandomGenerator.h"
#include "platform/RecordIds.h"
#include "support/GoldenFrame.h"

namespace {

// SetUp fills the buffer with this index and drawn pixels are found by their difference from it,
// so a pixel drawn with index 100 goes unseen by Drawn.
constexpr u8 kBackground = 100;

ColourValue Index(u8 index) { return MakeColourValue(0, 0, 0, index); }

std::unique_ptr<Image> MakeImage(i32 w, i32 h, const std::function<u8(i32, i32)>& pixel) {
  auto image = std::make_unique<Image>();
  image->AllocatePixels(w, h);
  for (i32 y = 0; y < h; ++y)
    for (i32 x = 0; x < w; ++x) image->pixels[y * w + x] = pixel(x, y);
  return image;
}

// Pixel (x, y) of an image is x + 16 * y: every pixel tells where it came from.
std::unique_ptr<Image> Numbered(i32 w, i32 h) {
  // Columns past 15 run into the next row's numbers and the cast wraps at 256, so the numbers are
  // unique only up to 16 x 16: in a 30 x 20 image (16, 0) and (0, 1) are both 16.
  return MakeImage(w, h, [](i32 x, i32 y) { return (u8)(x + 16 * y); });
}

// Gives each test a canvas filled with the background, its remap reset and its changed flag at 0,
// and the means to read back what was drawn.
class CanvasDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(canvas); }
  // Static, so that a test can bring a second Canvas to the same state. A missing frame buffer
  // marks a Canvas not created yet: buffer and palette are set up once, later calls only wipe.
  // changed is zeroed last, so that a 1 seen afterwards comes from the operation under test and
  // not from the wipe.
  static void Reset(Canvas& c) {
    if (!c.frameBuffer) {
      c.Init(nullptr);
      c.Create(kBasePaletteRecord);
      golden::UseTestPalette(c);
    }
    c.Clear(Index(kBackground));
    c.ResetRemap();
    c.changed = 0;
  }
  // Does no bounds check: x must be 0 to 175 and y 0 to 219, as x 176 would read the first pixel
  // of the next row.
  u8 At(i32 x, i32 y) const { return canvas.frameBuffer[y * 176 + x]; }
  int CountNot(u8 value) const {
    int n = 0;
    for (int i = 0; i < Canvas::kPixelCount; ++i) n += canvas.frameBuffer[i] != value;
    return n;
  }
  // The pixels of the buffer that are not background, as (x, y) pairs.
  std::vector<std::pair<int, int>> Drawn() const {
    std::vector<std::pair<int, int>> points;
    for (int y = 0; y < 220; ++y)
      for (int x = 0; x < 176; ++x)
        if (At(x, y) != kBackground) points.emplace_back(x, y);
    return points;
  }

  Canvas canvas;
};

// Line ends are exclusive: 10 to 10 is empty, 10 to 11 is one pixel, and rows 7 to 10 are 7, 8 and
// 9. An operation that draws nothing still sets changed.
TEST_F(CanvasDrawingTest, LinesExcludeTheirEndAndFillsDrawTheIndexOnly) {
  canvas.HLine(10, 10, 5, Index(1));
  EXPECT_EQ(0, CountNot(kBackground));
  EXPECT_EQ(1u, canvas.changed);
  canvas.HLine(10, 11, 5, Index(1));
  EXPECT_EQ((std::vector<std::pair<int, int>>{{10, 5}}), Drawn());
  Reset(canvas);
  canvas.VLine(3, 7, 10, Index(1));
  EXPECT_EQ((std::vector<std::pair<int, int>>{{3, 7}, {3, 8}, {3, 9}}), Drawn());

  Reset(canvas);
  canvas.FillRect(5, 5, 0, 10, Index(1));
  canvas.FillRect(5, 5, 10, -1, Index(1));
  EXPECT_EQ(0, CountNot(kBackground));
  EXPECT_EQ(1u, canvas.changed);
  // Columns 2 to 5 and rows 3 to 7 make 20 pixels. The channels say white, but the index 9 is what
  // lands in the buffer.
  canvas.FillRect(2, 3, 4, 5, MakeColourValue(255, 255, 255, 9));
  EXPECT_EQ(20, CountNot(kBackground));
  EXPECT_EQ(9, At(2, 3));
  EXPECT_EQ(9, At(5, 7));
  canvas.Clear(MakeColourValue(255, 0, 0, 42));
  EXPECT_EQ(0, CountNot(42));
}

// Width and height are distances between the outer edges, both ends drawn: x 10 with width 20
// covers the 21 columns 10 to 30.
TEST_F(CanvasDrawingTest, FrameIncludesBothEndsAndGrowsInward) {
  canvas.Frame(10, 10, 20, 5, 1, Index(1));
  auto points = Drawn();
  int minX = 999, maxX = 0, minY = 999, maxY = 0;
  for (auto [x, y] : points) {
    minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
  }
  EXPECT_EQ(10, minX);
  EXPECT_EQ(30, maxX);
  EXPECT_EQ(10, minY);
  EXPECT_EQ(15, maxY);
  // Two rows of 21, and two columns of the 4 rows between them, 11 to 14: 50 pixels, no corner
  // counted twice.
  EXPECT_EQ(2 * 21 + 2 * 4, (int)points.size());
  EXPECT_EQ(kBackground, At(11, 11));

  Reset(canvas);
  canvas.Frame(10, 10, 20, 5, 2, Index(1));
  // The second ring lies inside the first, on rows 11 and 14 and columns 11 and 29.
  for (auto [x, y] : std::vector<std::pair<int, int>>{{15, 11}, {15, 14}, {11, 12}, {29, 12}})
    EXPECT_EQ(1, At(x, y)) << x << "," << y;
  EXPECT_EQ(kBackground, At(12, 12));
}

TEST_F(CanvasDrawingTest, BevelBoxIsLitFromTheLowerLeft) {
  // The edge colour (250, 10, 0) raised and lowered by 40.
  const u8 light = canvas.NearestColour(255, 50, 40);
  // Each channel stops at the ends of 0 to 255: 250 + 40 becomes 255, and both 10 - 40 and 0 - 40
  // become 0.
  const u8 dark = canvas.NearestColour(210, 0, 0);
  ASSERT_NE(light, dark);
  const i32 x = 20, y = 30, w = 40, h = 20;
  canvas.BevelBox(x, y, w, h, 2, 40, Index(7), MakeColourValue(250, 10, 0, 0));
  // In the 2 x 2 square where the dark top edge meets the light left one, only the pixel right of
  // the diagonal is dark; the diagonal itself is light. The square at the lower right splits the
  // same way: (59, 48) is dark, (58, 49) light.
  EXPECT_EQ(dark, At(x + 1, y));
  EXPECT_EQ(light, At(x, y + 1));
  EXPECT_EQ(light, At(x, y));
  EXPECT_EQ(dark, At(x + w - 1, y + h - 2));
  EXPECT_EQ(light, At(x + w - 2, y + h - 1));
  EXPECT_EQ(dark, At(x + w - 1, y + h - 3));  // right edge
  EXPECT_EQ(light, At(x + 5, y + h - 1));     // bottom edge
  EXPECT_EQ(dark, At(x + 5, y + 1));          // top edge
  EXPECT_EQ(7, At(x + 5, y + 5));             // the fill
  // Unlike Frame, the box leaves out its far ends: 40 columns from 20 end at 59.
  EXPECT_EQ(kBackground, At(x + w, y));
  EXPECT_EQ(kBackground, At(x, y + h));
}

TEST_F(CanvasDrawingTest, TileFillCutsTheLastCopies) {
  auto tile = Numbered(4, 4);
  canvas.TileFill(10, 20, 10, 10, tile.get());
  // The tile's numbers run up to 51 and never equal the background, so the count sees all the
  // pixels. Copies start at columns 0, 4 and 8, the last one cut to two columns.
  EXPECT_EQ(100, CountNot(kBackground));
  for (i32 y = 0; y < 10; ++y)
    for (i32 x = 0; x < 10; ++x) ASSERT_EQ((x % 4) + 16 * (y % 4), At(10 + x, 20 + y)) << x << "," << y;
  EXPECT_EQ(kBackground, At(20, 20));
  EXPECT_EQ(kBackground, At(10, 30));
}

TEST_F(CanvasDrawingTest, BlitsGoThroughTheRemapAndTestTheKeyBeforeIt) {
  auto image = Numbered(3, 2);
  image->pixels[1] = 5;
  u8 table[256];
  for (int i = 0; i < 256; ++i) table[i] = (u8)(i + 1);
  // The table raises each index by one, so source 0, 2 and 16 show as 1, 3 and 17. A key tested
  // after it would compare 6 with 5 and draw the pixel meant to be left out.
  canvas.SetRemap(table);
  canvas.BlitTransparent(image.get(), 50, 60, Index(5), 0);
  EXPECT_EQ(1, At(50, 60));
  EXPECT_EQ(kBackground, At(51, 60));  // the key, whatever the remap makes of it
  EXPECT_EQ(3, At(52, 60));
  EXPECT_EQ(17, At(50, 61));
  canvas.BlitTransparent(image.get(), 50, 70, Index(5), 1);  // mirrored
  EXPECT_EQ(3, At(50, 70));
  EXPECT_EQ(kBackground, At(51, 70));
  EXPECT_EQ(1, At(52, 70));
  // Without a key the 5 is drawn too, as 6.
  canvas.Blit(image.get(), 0, 0, 0);
  EXPECT_EQ(6, At(1, 0));
}

TEST_F(CanvasDrawingTest, MirroredPartsTakeTheirColumnsFromTheMatchingEnd) {
  auto image = MakeImage(40, 2, [](i32 x, i32) { return (u8)x; });
  // Mirrored from source column 0, the part comes from the last 20 columns: column 20 lands
  // rightmost, at 119, and column 39 at 100.
  canvas.BlitPart(image.get(), 100, 10, 0, 0, 20, 1, 1);
  for (i32 i = 0; i < 20; ++i) ASSERT_EQ(20 + i, At(100 + 19 - i, 10)) << i;
  // From another column, here 20, the mirrored part comes from the first 20 columns: column 0
  // lands at 119.
  canvas.BlitPart(image.get(), 100, 20, 20, 1, 20, 1, 1);
  for (i32 i = 0; i < 20; ++i) ASSERT_EQ(i, At(100 + 19 - i, 20)) << i;
  // Not mirrored, the part starts at its own column 5. The key 3 lies outside columns 5 to 14, so
  // nothing is left out.
  canvas.BlitPartTransparent(image.get(), 100, 30, 5, 0, 10, 1, Index(3), 0);
  for (i32 i = 0; i < 10; ++i) ASSERT_EQ(5 + i, At(100 + i, 30));
  // Columns 30 to 39 run from right to left: 30 lands at 109, so 33 lands at 106.
  canvas.BlitPartTransparent(image.get(), 100, 40, 0, 0, 10, 1, Index(33), 1);
  EXPECT_EQ(kBackground, At(106, 40));  // column 33 is the key
  EXPECT_EQ(30, At(109, 40));
}

TEST_F(CanvasDrawingTest, ScaledViewKeepsThePatternsRowsAndColumns) {
  auto source = Numbered(8, 8);
  u8 colours[256];
  for (int i = 0; i < 256; ++i) colours[i] = (u8)(255 - i);
  Image view;
  view.SetScaled(source.get(), 7, colours);  // 3/4: pattern 1 0 1 1
  ASSERT_EQ(6, view.width);
  canvas.BlitScaled(&view, 10, 10, 0);
  // The second of each four rows and columns is dropped, which leaves 6 of 8.
  const i32 kept[6] = {0, 2, 3, 4, 6, 7};
  for (i32 r = 0; r < 6; ++r)
    for (i32 c = 0; c < 6; ++c) ASSERT_EQ(255 - (kept[c] + 16 * kept[r]), At(10 + c, 10 + r)) << r << "," << c;
  // The colours run from 255 down to 136 and never equal the background, so all 6 x 6 pixels
  // count.
  EXPECT_EQ(36, CountNot(kBackground));

  Reset(canvas);
  u8 table[256];
  for (int i = 0; i < 256; ++i) table[i] = (u8)(i ^ 1);
  // The remap works on what the colour table gave: source 0 becomes 255, then 254.
  canvas.SetRemap(table);
  canvas.BlitScaled(&view, 10, 10, 1);
  for (i32 c = 0; c < 6; ++c) ASSERT_EQ((255 - kept[c]) ^ 1, At(15 - c, 10)) << c;
}

TEST_F(CanvasDrawingTest, CopiesOutOfTheBufferReadOnlyInsideIt) {
  for (i32 y = 0; y < 220; ++y)
    for (i32 x = 0; x < 176; ++x) canvas.frameBuffer[y * 176 + x] = (u8)(x + y);
  // The caller owns the copy. The rectangle hangs over the top by two rows and over the right side
  // by four columns; the copy keeps its full 10 x 4 size and holds 0 where there is no buffer.
  std::unique_ptr<Image> grab(canvas.Grab(170, -2, 10, 4));
  ASSERT_EQ(10, grab->width);
  EXPECT_EQ(0, grab->pixels[0]);                  // above the buffer
  EXPECT_EQ(170, grab->pixels[2 * 10 + 0]);       // (170, 0)
  EXPECT_EQ(175 + 1, grab->pixels[3 * 10 + 5]);   // (175, 1)
  EXPECT_EQ(0, grab->pixels[3 * 10 + 6]);         // right of it
  u8 thumb[4 * 2];
  // A ratio of 1/3 each way takes every third pixel of 12 x 6, so 4 x 2 bytes are written and
  // thumb must hold that many. The second row comes from buffer row 3, hence 3, 6, 9, 12.
  canvas.CopyOutScaled(0, 0, thumb, 12, 6, 1, 3, 1, 3);
  const u8 expected[8] = {0, 3, 6, 9, 3, 6, 9, 12};
  EXPECT_EQ(0, std::memcmp(expected, thumb, 8));
}

TEST_F(CanvasDrawingTest, ShadedBlitsReplaceOnlyTheInkIndices) {
  const u8 black = canvas.blackIndex, g83 = canvas.grey83Index, g171 = canvas.grey171Index, key = 215;
  const u8 inks[5] = {black, g83, g171, key, 77};
  auto wider = MakeImage(5, 1, [&](i32 x, i32) { return inks[x]; });
  u8 table[256];
  for (int i = 0; i < 256; ++i) table[i] = 1;
  canvas.SetRemap(table);  // shaded blits ignore the remap
  // The last three arguments replace grey 83, grey 171 and black, in that order. 77 is none of
  // these and stays; had it gone through the remap it would be 1.
  canvas.BlitPartShaded(wider.get(), 10, 10, 0, 0, 5, 1, key, 50, 60, 70);
  EXPECT_EQ(70, At(10, 10));
  EXPECT_EQ(50, At(11, 10));
  EXPECT_EQ(60, At(12, 10));
  EXPECT_EQ(kBackground, At(13, 10));
  EXPECT_EQ(77, At(14, 10));

  // Two runs, the second of width 0 (draws nothing), as little-endian fields.
  const u8 runs[14] = {20, 0, 40, 0, 1, 0, 2, /* */ 30, 0, 40, 0, 0, 0, 0};
  // A run is seven bytes: x, y and source column of two bytes each, then a width of one. The first
  // run puts source columns 1 and 2 at (20, 40) and (21, 40).
  canvas.GlyphRunBlit(wider.get(), 0, 1, runs, 2, key, 50, 60, 70);
  EXPECT_EQ(50, At(20, 40));
  EXPECT_EQ(60, At(21, 40));
  EXPECT_EQ(kBackground, At(22, 40));
  EXPECT_EQ(kBackground, At(30, 40));
  // A run at x 300 (text boxes reach past the right edge) draws nothing.
  const u8 far[7] = {0x2C, 0x01, 40, 0, 0, 0, 3};
  // Six pixels so far: four from the shaded part, two from the first run.
  const int before = CountNot(kBackground);
  canvas.GlyphRunBlit(wider.get(), 0, 1, far, 1, key, 50, 60, 70);
  EXPECT_EQ(before, CountNot(kBackground));
  // One starting a column left of the frame (x 0xFFFF) shows its visible part.
  const u8 left[7] = {0xFF, 0xFF, 50, 0, 0, 0, 3};
  // Source column 0 falls at -1 and is cut; columns 1 and 2 land at 0 and 1 and add two pixels to
  // the count.
  canvas.GlyphRunBlit(wider.get(), 0, 1, left, 1, key, 50, 60, 70);
  EXPECT_EQ(50, At(0, 50));
  EXPECT_EQ(60, At(1, 50));
  EXPECT_EQ(before + 2, CountNot(kBackground));
}

// The road texture: texel (c, r) = c, so each drawn pixel tells its column.
class TrapezoidTest : public CanvasDrawingTest {
 protected:
  // This replaces the base SetUp, so it has to call it first, or the canvas would have no buffer.
  // The texture's columns run to 184, so each number still fits a byte.
  void SetUp() override {
    CanvasDrawingTest::SetUp();
    texture = MakeImage(185, 60, [](i32 x, i32) { return (u8)x; });
    for (int i = 0; i < 100; ++i) raggedTable[i] = 2;
  }
  std::unique_ptr<Image> texture;
  i32 raggedTable[100];
};

TEST_F(TrapezoidTest, EdgesClampToTheViewAndMirrorReadsFromTheRight) {
  // The view starts at column 8, so screen x is the view column minus 8. The left edge at -20 is
  // held to 8; the right edge at 100 is exclusive, so column 99 at screen 91 is the last one
  // drawn.
  canvas.TrapezoidBlit(texture.get(), 0, 0, 0, 10, -20, -20, 100, 100, 0, 0, raggedTable, 220);
  EXPECT_EQ(8, At(0, 0));  // view column 8 at screen column 0
  EXPECT_EQ(99, At(91, 5));
  EXPECT_EQ(kBackground, At(92, 5));
  EXPECT_EQ(kBackground, At(0, 10));
  Reset(canvas);
  // The right edge at 300 is held to 184, the view's end. Mirrored, view column v shows texture
  // column 184 - v: 50, at screen 42, shows 134, and 183, at screen 175, shows 1.
  canvas.TrapezoidBlit(texture.get(), 0, 0, 0, 10, 50, 50, 300, 300, 1, 0, raggedTable, 220);
  EXPECT_EQ(184 - 50, At(42, 0));
  EXPECT_EQ(184 - 183, At(175, 9));
  EXPECT_EQ(kBackground, At(41, 0));
}

TEST_F(TrapezoidTest, BothSlopingEdgesStartAtAPixelCentre) {
  // Each edge moves half a column a row from half a column in: rows 1 and 2
  // round the same way, so the right edge reaches column 21 on row 1.
  canvas.TrapezoidBlit(texture.get(), 0, 0, 0, 4, 8, 10, 20, 22, 0, 0, raggedTable, 220);
  struct Row {
    i32 y, first, last;  // view columns drawn
  };
  // The edges start at 8.5 and 20.5, fractions are dropped and the right edge is exclusive. Row 1
  // has 9.0 and 21.0, so columns 9 to 20; row 2 has 9.5 and 21.5, which gives the same; row 3 has
  // 10.0 and 22.0.
  const Row rows[] = {{0, 8, 19}, {1, 9, 20}, {2, 9, 20}, {3, 10, 21}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.y);
    EXPECT_EQ(row.first, At(row.first - 8, row.y));
    EXPECT_EQ(row.last, At(row.last - 8, row.y));
    EXPECT_EQ(kBackground, At(row.last - 7, row.y));
    // With the first column at 8 the pixel to its left would be screen column -1, which At cannot
    // read.
    if (row.first > 8) {
      EXPECT_EQ(kBackground, At(row.first - 9, row.y));
    }
  }
}

TEST_F(TrapezoidTest, YClipStopsTheBandAndItsLastRowIsNotRagged) {
  raggedTable[0] = 5;  // column 0 mod 100, and row 0's offset
  raggedTable[10] = 4;
  // The band asks for rows 1 to 29, but the clip at 5 ends it after row 4. View column 10, whose
  // table entry differs from its neighbours', shows at screen column 2.
  canvas.TrapezoidBlit(texture.get(), 0, 0, 1, 30, 8, 8, 120, 120, 0, 1, raggedTable, 5);
  // Rows 1..4: the first is ragged (column 10 left out), the last (yClip - 1) is not.
  EXPECT_EQ(kBackground, At(2, 1));
  EXPECT_EQ(9, At(1, 1));
  EXPECT_EQ(10, At(2, 4));
  EXPECT_EQ(kBackground, At(2, 5));
  // Without a clip the last band row is ragged too.
  Reset(canvas);
  // Here the band's own bottom ends it at the same row 4, and now that row is ragged. Row 3,
  // neither first nor last, stays whole.
  canvas.TrapezoidBlit(texture.get(), 0, 0, 1, 5, 8, 8, 120, 120, 0, 1, raggedTable, 220);
  EXPECT_EQ(kBackground, At(2, 4));
  EXPECT_EQ(10, At(2, 3));
}

TEST_F(TrapezoidTest, EmptyBandsAndRowsAboveTheBufferAreSafe) {
  canvas.TrapezoidBlit(texture.get(), 0, 0, 10, 10, 8, 8, 100, 100, 0, 1, raggedTable, 220);  // height 0
  canvas.TrapezoidBlit(texture.get(), 0, 0, 10, 5, 8, 8, 100, 100, 0, 1, raggedTable, 220);   // upside down
  canvas.TrapezoidBlit(texture.get(), 0, 0, 0, 10, -5, -1, -4, -3, 0, 0, raggedTable, 220);   // left of the view
  // Both edges lie right of the view, whose last column is 183, so no column is left after
  // clamping.
  canvas.TrapezoidBlit(texture.get(), 0, 0, 0, 10, 185, 190, 200, 300, 0, 0, raggedTable, 220);
  EXPECT_EQ(0, CountNot(kBackground));
  // A band that starts above the buffer draws only its visible rows, from
  // the texture rows they belong to.
  canvas.TrapezoidBlit(texture.get(), 0, -20, -20, 20, 8, 8, 50, 50, 0, 1, raggedTable, 220);
  // Of the rows -20 to 19 twenty are visible, each with view columns 8 to 49, which is 42. As all
  // table entries are equal, ragged rows lose no pixel here.
  EXPECT_EQ(20 * 42, CountNot(kBackground));
  EXPECT_EQ(8, At(0, 0));
}

TEST_F(CanvasDrawingTest, MaskedBlitDrawsWhereTheMaskIsZero) {
  auto image = Numbered(6, 2);
  auto mask = MakeImage(3, 2, [](i32 x, i32 y) { return (u8)(x == 0 && y == 0 ? 0 : x == 2 ? 0 : 1); });
  u8 table[256];
  for (int i = 0; i < 256; ++i) table[i] = (u8)(i + 100);
  canvas.SetRemap(nullptr);
  // The mask reads 0, 1, 0 over 1, 1, 0, and the image is taken from column 2 on. Its pixel 2
  // shows as 102 through the table given to the call, and 16 + 4 = 20 shows as 120.
  canvas.MaskedBlit(image.get(), 10, 10, 2, 0, mask.get(), 3, 2, 0, table);
  EXPECT_EQ(102, At(10, 10));
  EXPECT_EQ(kBackground, At(11, 10));
  EXPECT_EQ(104, At(12, 10));
  EXPECT_EQ(kBackground, At(10, 11));
  EXPECT_EQ(120, At(12, 11));
  Reset(canvas);
  // Only the mask is turned, not the image: its lower row now reads 0, 1, 1, so image pixel 18
  // appears at the left as 118. The upper row is the same both ways.
  canvas.MaskedBlit(image.get(), 10, 10, 2, 0, mask.get(), 3, 2, 1, table);  // mask read right to left
  EXPECT_EQ(102, At(10, 10));
  EXPECT_EQ(kBackground, At(11, 10));
  EXPECT_EQ(104, At(12, 10));
  EXPECT_EQ(118, At(10, 11));
  EXPECT_EQ(kBackground, At(12, 11));
  // A mask smaller than w x h: the bytes it lacks count as masked.
  Reset(canvas);
  canvas.MaskedBlit(image.get(), 10, 10, 0, 0, mask.get(), 6, 2, 0, table);
  EXPECT_EQ(100, At(10, 10));
  EXPECT_EQ(kBackground, At(10, 11));
}

TEST_F(CanvasDrawingTest, TileListsCountTilesAlongTheSheetRows) {
  // Four 2 x 2 tiles to a row, three rows; tile t's pixels are all t.
  auto sheet = MakeImage(8, 6, [](i32 x, i32 y) { return (u8)(y / 2 * 4 + x / 2); });
  // Tile 5 is the second tile of the second row, sheet columns 2 and 3 on rows 2 and 3, so this is
  // its lower right pixel.
  sheet->pixels[3 * 8 + 3] = 200;  // one key pixel in tile 5
  // A triple is column, row and tile number: column 1 and row 2 of 2 x 2 tiles put tile 5 at (10 +
  // 2, 20 + 4).
  const u8 triples[] = {1, 2, 5};
  canvas.TileListBlit(sheet.get(), 2, 2, triples, 1, 10, 20, Index(200));
  EXPECT_EQ(5, At(12, 24));
  EXPECT_EQ(5, At(13, 24));
  EXPECT_EQ(5, At(12, 25));
  EXPECT_EQ(kBackground, At(13, 25));
  EXPECT_EQ(3, CountNot(kBackground));

  // A tile half outside the window's left edge shows its right half there.
  Reset(canvas);
  auto wide = MakeImage(8, 4, [](i32 x, i32) { return (u8)(x + 1); });
  const u8 tile[] = {0, 0, 0};
  // The window is 20 x 20 at (50, 60) and scrolled by 2, so the tile starts at 48 and its last two
  // columns, numbered 3 and 4, show at 50 and 51. No pixel equals the key 0, hence 2 x 4 pixels.
  canvas.TileListBlitClipped(wide.get(), 4, 4, tile, 1, 50, 60, 20, 20, 2, 0, Index(0));
  EXPECT_EQ(3, At(50, 60));
  EXPECT_EQ(4, At(51, 63));
  EXPECT_EQ(8, CountNot(kBackground));
  // Tiles wholly outside the window are skipped.
  Reset(canvas);
  const u8 outside[] = {9, 0, 1};
  // Tile column 9 starts at 9 * 4 - 2 = 34, past the window's width of 20.
  canvas.TileListBlitClipped(wide.get(), 4, 4, outside, 1, 50, 60, 20, 20, 2, 0, Index(0));
  EXPECT_EQ(0, CountNot(kBackground));
}

TEST_F(CanvasDrawingTest, RainStreaksSlantLeftAndDieAtTheEdge) {
  RandomGenerator random;
  SeedRandom(7);
  canvas.random = &random;
  canvas.InitParticles();
  for (int i = 0; i < Canvas::kParticleCount; ++i) {
    ASSERT_EQ(5, canvas.particleLength[i]);
    ASSERT_LT(canvas.particleX[i], 276);
    ASSERT_LT(canvas.particleY[i], 100);
  }
  u8 table[256];
  for (int i = 0; i < 256; ++i) table[i] = (u8)(i + 1);
  canvas.particleX[0] = 2;
  canvas.particleY[0] = 10;
  // The pixels under a streak go through the table, so background 100 becomes 101. Each segment
  // moves one column left until column 0 holds it; rows 10 to 24 give 15 pixels.
  canvas.DrawParticles(0, 0, 176, 120, 1, table, nullptr, nullptr);
  // Five segments of three rows at x 2, 1, 0, 0, 0.
  const i32 columns[5] = {2, 1, 0, 0, 0};
  for (i32 k = 0; k < 5; ++k)
    for (i32 t = 0; t < 3; ++t) ASSERT_EQ(kBackground + 1, At(columns[k], 10 + 3 * k + t)) << k;
  EXPECT_EQ(15, CountNot(kBackground));
  EXPECT_EQ(0, canvas.particleLength[0]);  // x 0 - 2 is below 6
  // A streak of length 0 is started anew by the next draw, with a length of 3 to 5.
  canvas.DrawParticles(0, 0, 176, 120, 1, table, table, table);
  EXPECT_GE(canvas.particleLength[0], 3);
  EXPECT_LE(canvas.particleLength[0], 5);

  // A count from the world's data beyond the particles kept is cut to them.
  canvas.DrawParticles(0, 0, 176, 120, 100000, table, table, table);
}

// Drawing an operation partly or wholly off the buffer shows exactly the
// part of it that lies inside, and never writes outside (the sanitizer
// build checks the second half).
TEST_F(CanvasDrawingTest, EveryOperationClipsToTheBuffer) {
  auto image = Numbered(30, 20);
  auto mask = MakeImage(30, 20, [](i32 x, i32 y) { return (u8)((x + y) % 3 == 0); });
  auto texture = MakeImage(185, 40, [](i32 x, i32 y) { return (u8)(x + y); });
  auto sheet = MakeImage(16, 8, [](i32 x, i32 y) { return (u8)(x * 3 + y); });
  Image view;
  view.SetScaled(image.get(), 1, canvas.identity);
  i32 ragged[100];
  for (int i = 0; i < 100; ++i) ragged[i] = i % 5;
  const u8 triples[] = {0, 0, 1, 1, 0, 2, 2, 1, 3, 0, 3, 4};
  const u8 runs[] = {10, 0, 10, 0, 0, 0, 5, 15, 0, 12, 0, 5, 0, 7};
  // The GlyphRunBlit case rewrites this on each draw, so that runs keeps the unshifted places.
  std::vector<u8> shiftedRuns(sizeof(runs));

  using Draw = std::function<void(Canvas&, i32 dx, i32 dy)>;
  // An operation and the place it draws at when dx and dy are 0. That place must lie wholly inside
  // the buffer, because the picture drawn there is the measure for every shift: a part cut off
  // there would be missing when a shift brings it into view.
  struct Case {
    const char* name;
    Draw draw;
  };
  const Case cases[] = {
      {"FillRect", [](Canvas& c, i32 dx, i32 dy) { c.FillRect(20 + dx, 30 + dy, 40, 25, Index(1)); }},
      {"HLine", [](Canvas& c, i32 dx, i32 dy) { c.HLine(20 + dx, 90 + dx, 30 + dy, Index(1)); }},
      {"VLine", [](Canvas& c, i32 dx, i32 dy) { c.VLine(20 + dx, 30 + dy, 90 + dy, Index(1)); }},
      {"Frame", [](Canvas& c, i32 dx, i32 dy) { c.Frame(20 + dx, 30 + dy, 50, 40, 3, Index(1)); }},
      {"BevelBox",
       [](Canvas& c, i32 dx, i32 dy) {
         c.BevelBox(20 + dx, 30 + dy, 50, 40, 4, 60, Index(7), MakeColourValue(120, 90, 60, 0));
       }},
      {"BevelBoxTiled",
       [&](Canvas& c, i32 dx, i32 dy) {
         c.BevelBoxTiled(20 + dx, 30 + dy, 70, 50, 3, 60, image.get(), MakeColourValue(120, 90, 60, 0));
       }},
      {"TileFill", [&](Canvas& c, i32 dx, i32 dy) { c.TileFill(20 + dx, 30 + dy, 70, 50, image.get()); }},
      {"Blit", [&](Canvas& c, i32 dx, i32 dy) { c.Blit(image.get(), 20 + dx, 30 + dy, 0); }},
      {"BlitMirrored", [&](Canvas& c, i32 dx, i32 dy) { c.Blit(image.get(), 20 + dx, 30 + dy, 1); }},
      {"BlitTransparent",
       [&](Canvas& c, i32 dx, i32 dy) { c.BlitTransparent(image.get(), 20 + dx, 30 + dy, Index(17), 1); }},
      {"BlitPart", [&](Canvas& c, i32 dx, i32 dy) { c.BlitPart(image.get(), 20 + dx, 30 + dy, 4, 3, 20, 12, 0); }},
      {"BlitPartTransparent",
       [&](Canvas& c, i32 dx, i32 dy) {
         c.BlitPartTransparent(image.get(), 20 + dx, 30 + dy, 0, 3, 20, 12, Index(20), 1);
       }},
      {"BlitScaled", [&](Canvas& c, i32 dx, i32 dy) { c.BlitScaled(&view, 20 + dx, 30 + dy, 1); }},
      {"BlitPartShaded",
       [&](Canvas& c, i32 dx, i32 dy) { c.BlitPartShaded(image.get(), 20 + dx, 30 + dy, 2, 2, 25, 15, 33, 1, 2, 3); }},
      {"GlyphRunBlit",
       [&](Canvas& c, i32 dx, i32 dy) {
         // Runs hold unsigned 16-bit places, so they shift only right and down.
         std::memcpy(shiftedRuns.data(), runs, sizeof(runs));
         // Only the places, bytes 0 to 3 of each run, change; source column and width stay as
         // copied. Reading just the low byte from runs works because its places are below 256.
         for (int r = 0; r < 2; ++r) {
           const i32 x = runs[r * 7] + dx, y = runs[r * 7 + 2] + dy;
           shiftedRuns[r * 7] = (u8)x;
           // The high byte follows the low one: 10 + 1000 = 1010 is stored as 0xF2, 0x03.
           shiftedRuns[r * 7 + 1] = (u8)(x >> 8);
           shiftedRuns[r * 7 + 2] = (u8)y;
           shiftedRuns[r * 7 + 3] = (u8)(y >> 8);
         }
         c.GlyphRunBlit(image.get(), 1, 10, shiftedRuns.data(), 2, 33, 1, 2, 3);
       }},
      {"TrapezoidBlit",
       [&](Canvas& c, i32 dx, i32 dy) {
         // The clip row moves with the band and stays 150 rows below its bottom, so that only the
         // buffer's edges cut it.
         c.TrapezoidBlit(texture.get(), 0 + dx, 30 + dy, 30 + dy, 70 + dy, 60, 10, 90, 170, 1, 0, ragged, 220 + dy);
       }},
      {"MaskedBlit",
       [&](Canvas& c, i32 dx, i32 dy) {
         c.MaskedBlit(image.get(), 20 + dx, 30 + dy, 5, 2, mask.get(), 20, 15, 1, c.identity);
       }},
      {"TileListBlit",
       [&](Canvas& c, i32 dx, i32 dy) { c.TileListBlit(sheet.get(), 4, 4, triples, 4, 20 + dx, 30 + dy, Index(5)); }},
      {"TileListBlitClipped",
       [&](Canvas& c, i32 dx, i32 dy) {
         c.TileListBlitClipped(sheet.get(), 4, 4, triples, 4, 20 + dx, 30 + dy, 10, 7, 2, 1, Index(5));
       }},
  };
  struct Shift {
    i32 dx, dy;
  };
  // The first four push the drawings across a side or corner, the last two move them far outside,
  // where no pixel may change.
  const Shift shifts[] = {{-35, -45}, {140, 180}, {-10, 170}, {130, -40}, {-5000, 0}, {0, 100000}};
  const Shift byteShifts[] = {{150, 200}, {160, 0}, {0, 205}, {1000, 3}};

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas inside;
    Reset(inside);
    c.draw(inside, 0, 0);
    // A case that drew nothing in place would match at every shift without testing anything.
    ASSERT_GT((int)std::count_if(inside.frameBuffer, inside.frameBuffer + Canvas::kPixelCount,
                                 [](u8 p) { return p != kBackground; }),
              0);
    const bool glyphs = std::string(c.name) == "GlyphRunBlit";
    for (const Shift& s : glyphs ? std::vector<Shift>(std::begin(byteShifts), std::end(byteShifts))
                                 : std::vector<Shift>(std::begin(shifts), std::end(shifts))) {
      SCOPED_TRACE(testing::Message() << s.dx << "," << s.dy);
      Reset(canvas);
      c.draw(canvas, s.dx, s.dy);
      EXPECT_EQ(1u, canvas.changed);
      for (i32 y = 0; y < 220; ++y) {
        for (i32 x = 0; x < 176; ++x) {
          // The place this pixel has without the shift: at dx -35 and dy -45 screen (0, 0) must
          // show what (35, 45) shows in place. What comes from outside the buffer must be
          // background.
          const i64 fx = (i64)x - s.dx, fy = (i64)y - s.dy;
          const u8 want = (fx >= 0 && fx < 176 && fy >= 0 && fy < 220) ? inside.frameBuffer[fy * 176 + fx] : kBackground;
          ASSERT_EQ(want, At(x, y)) << "at " << x << "," << y;
        }
      }
    }
  }
}

// Lines, frames and bevelled boxes whose edges lie near the ends of the
// 32-bit range, or whose bevel or thickness dwarfs the box, draw exactly the
// pixels of their plain definition that fall inside the buffer, at once and
// without an overflow. The definition is worked out here pixel by pixel in
// 64 bits (-1: not drawn).
TEST_F(CanvasDrawingTest, FarShapesDrawExactlyTheirVisiblePixels) {
  const ColourValue edge = MakeColourValue(120, 90, 60, 0);
  // The bevel strength passed below is 60: the edge colour 120, 90, 60 raised by it gives 180,
  // 150, 120, and lowered by it 60, 30, 0.
  const u8 light = canvas.NearestColour(180, 150, 120), dark = canvas.NearestColour(60, 30, 0);
  const u8 black = canvas.blackIndex;
  ASSERT_NE(light, dark);
  auto tile = Numbered(7, 5);
  auto in = [](i64 v, i64 from, i64 to) { return v >= from && v < to; };

  using Pixel = std::function<int(i64 px, i64 py)>;
  // Describes the box as layers, a later match overriding an earlier one: fill, left, bottom, top
  // and right edge, the two split corners, then the tiles. The order matters because the layers
  // overlap. The tile image is held by pointer and must outlive the returned function.
  auto bevelled = [=](i64 x, i64 y, i64 w, i64 h, i64 bevel, int fill, const Image* tiles) -> Pixel {
    return [=](i64 px, i64 py) {
      const i64 right = x + w, bottom = y + h;
      int c = -1;
      if (in(px, x, right) && in(py, y, bottom)) c = fill;
      // Not held to the box's right side: a bevel of 30 on a box 10 wide at x 20 lights columns 20
      // to 49.
      if (in(px, x, x + bevel) && in(py, y, bottom)) c = light;
      if (in(px, x + bevel, right) && in(py, bottom - bevel, bottom)) c = light;
      if (in(px, x + bevel, right) && in(py, y, y + bevel)) c = dark;
      if (in(px, right - bevel, right) && in(py, y + bevel, bottom - bevel)) c = dark;
      // Splits the bevel-sized square at (left, top) from its upper left to its lower right, the
      // diagonal itself not included. With bevel 2 only the pixel just right of the square's first
      // one qualifies.
      auto aboveDiagonal = [&](i64 left, i64 top) {
        const i64 i = py - top, j = px - left;
        return 0 <= i && i < j && j < bevel;
      };
      if (aboveDiagonal(x, y) || aboveDiagonal(right - bevel, bottom - bevel)) c = dark;
      // A negative bevel widens this area past the box: x 20, width 50 and bevel -5 tile columns
      // 15 to 74. The range test comes first, so neither remainder is taken of a negative number.
      if (tiles && in(px, x + bevel, right - bevel) && in(py, y + bevel, bottom - bevel))
        c = tiles->pixels[(py - y - bevel) % tiles->height * tiles->width + (px - x - bevel) % tiles->width];
      return c;
    };
  };
  // Both far ends are included and the thickness counts inward from them. With x 20, width -5 and
  // thickness 2 the rows span nothing, but columns 20, 21, 15 and 14 are still drawn.
  auto framed = [=](i64 x, i64 y, i64 w, i64 h, i64 t) -> Pixel {
    return [=](i64 px, i64 py) {
      const bool row = (in(py - y, 0, t) || in(y + h - py, 0, t)) && in(px, x, x + w + 1);
      const bool column = (in(px - x, 0, t) || in(x + w - px, 0, t)) && in(py, y, y + h + 1);
      return row || column ? 1 : -1;
    };
  };
  auto span = [=](i64 from, i64 to, i64 at, bool across) -> Pixel {
    return [=](i64 px, i64 py) {
      const bool on = across ? py == at && in(px, from, to) : px == at && in(py, from, to);
      return on ? 1 : -1;
    };
  };

  struct Case {
    std::string name;
    std::function<void(Canvas&)> draw;
    Pixel want;
  };
  struct Box {
    const char* name;
    i32 x, y, w, h, bevel;
  };
  // Far sides leave the 32-bit range or come back to the screen: 100 + INT_MAX does not fit, while
  // INT_MIN + 10 + INT_MAX is 9, so that box ends at column 8. In the last box the left bevel
  // stops before -1000000000 + 1000000010 = 10.
  const Box boxes[] = {
      {"ordinary", 20, 30, 50, 40, 4},
      {"bevel wider than the box", 20, 30, 10, 8, 30},
      {"negative bevel", 20, 30, 50, 40, -5},
      {"left edge far left", INT_MIN + 10, 20, INT_MAX, 50, 5},
      {"right edge far right", 100, 50, INT_MAX, 60, 3},
      {"bottom far below", 30, 100, 60, INT_MAX, 6},
      {"all far, widest bevel", INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MAX},
      {"widest bevel over the screen", -5, -5, INT_MAX, INT_MAX, INT_MAX},
      {"widest bevel on a small box", 20, 30, 40, 20, INT_MAX},
      {"wide box, wider bevel", -1000000000, 60, 2000000000, 100, 1000000010},
  };
  std::vector<Case> cases;
  // Each box is drawn with a plain fill and with tiles. The lambdas copy the box but refer to
  // tile, which therefore has to live as long as cases.
  for (const Box& b : boxes) {
    cases.push_back({std::string("BevelBox, ") + b.name,
                     [=](Canvas& c) { c.BevelBox(b.x, b.y, b.w, b.h, b.bevel, 60, Index(7), edge); },
                     bevelled(b.x, b.y, b.w, b.h, b.bevel, 7, nullptr)});
    cases.push_back({std::string("BevelBoxTiled, ") + b.name,
                     [=, &tile](Canvas& c) { c.BevelBoxTiled(b.x, b.y, b.w, b.h, b.bevel, 60, tile.get(), edge); },
                     bevelled(b.x, b.y, b.w, b.h, b.bevel, black, tile.get())});
  }
  struct Outline {
    const char* name;
    i32 x, y, w, h, thickness;
  };
  // INT_MIN + 50 + INT_MAX is 49, so the far corner of that frame is the pixel (49, 49), drawn
  // because the ends are included.
  const Outline outlines[] = {
      {"ordinary", 20, 30, 50, 40, 3},
      {"negative width", 20, 30, -5, 10, 2},
      {"widest thickness", 10, 10, 100, 100, INT_MAX},
      {"far corner on the screen", INT_MIN + 50, INT_MIN + 50, INT_MAX, INT_MAX, 1},
      {"widest thickness over the screen", -5, -5, INT_MAX, INT_MAX, INT_MAX},
  };
  for (const Outline& o : outlines) {
    cases.push_back({std::string("Frame, ") + o.name,
                     [=](Canvas& c) { c.Frame(o.x, o.y, o.w, o.h, o.thickness, Index(1)); },
                     framed(o.x, o.y, o.w, o.h, o.thickness)});
  }
  struct Line {
    const char* name;
    i32 from, to, at;
    bool across;  // HLine, else VLine
  };
  // 219 and 175 are the buffer's last row and column. The backwards line draws nothing, yet it too
  // must set changed.
  const Line lines[] = {
      {"HLine across all", INT_MIN, INT_MAX, 5, true},  {"HLine to the far right", 170, INT_MAX, 219, true},
      {"HLine backwards", INT_MAX, INT_MIN, 7, true},   {"VLine across all", INT_MIN, INT_MAX, 7, false},
      {"VLine from far above", INT_MIN, 3, 175, false},
  };
  for (const Line& l : lines) {
    cases.push_back({l.name,
                     [=](Canvas& c) {
                       if (l.across) c.HLine(l.from, l.to, l.at, Index(1));
                       else c.VLine(l.at, l.from, l.to, Index(1));
                     },
                     span(l.from, l.to, l.at, l.across)});
  }

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset(canvas);
    c.draw(canvas);
    EXPECT_EQ(1u, canvas.changed);
    // Differences are counted and reported once, so a failing case gives one message and the later
    // cases still run.
    int wrong = 0;
    std::string first;
    for (i32 y = 0; y < 220; ++y) {
      for (i32 x = 0; x < 176; ++x) {
        const int want = c.want(x, y);
        if (At(x, y) == (want < 0 ? kBackground : want)) continue;
        if (!wrong++) first = std::to_string(x) + "," + std::to_string(y);
      }
    }
    EXPECT_EQ(0, wrong) << "pixels differ, the first at " << first;
  }
}

TEST_F(CanvasDrawingTest, NullOrEmptyImagesDrawNothing) {
  Image empty;
  auto image = Numbered(4, 4);
  for (const Image* none : {(const Image*)nullptr, (const Image*)&empty}) {
    canvas.Blit(none, 0, 0, 0);
    canvas.BlitTransparent(none, 0, 0, Index(1), 1);
    canvas.BlitPart(none, 0, 0, 0, 0, 4, 4, 1);
    canvas.BlitPartTransparent(none, 0, 0, 0, 0, 4, 4, Index(1), 1);
    canvas.BlitScaled(none, 0, 0, 0);
    canvas.BlitPartShaded(none, 0, 0, 0, 0, 4, 4, 0, 1, 2, 3);
    const u8 runs[7] = {0, 0, 0, 0, 0, 0, 4};
    canvas.GlyphRunBlit(none, 0, 4, runs, 1, 0, 1, 2, 3);
    canvas.TrapezoidBlit(none, 0, 0, 0, 10, 8, 8, 100, 100, 0, 0, nullptr, 220);
    // Image and mask are left out in turn, with the other one valid.
    canvas.MaskedBlit(none, 0, 0, 0, 0, image.get(), 4, 4, 0, nullptr);
    canvas.MaskedBlit(image.get(), 0, 0, 0, 0, none, 4, 4, 0, nullptr);
    const u8 triples[3] = {0, 0, 0};
    canvas.TileListBlit(none, 2, 2, triples, 1, 0, 0, Index(1));
    canvas.TileListBlitClipped(none, 2, 2, triples, 1, 0, 0, 10, 10, 0, 0, Index(1));
    canvas.TileFill(0, 0, 10, 10, none);
    // The box has no size, so its own edges add nothing to the count at the end.
    canvas.BevelBoxTiled(0, 0, 0, 0, 0, 0, none, Index(1));
  }
  // Tile sizes that fit no tile in the sheet, and a part beyond the image.
  const u8 triples[3] = {0, 0, 200};
  // A tile width of 0, or of 5 on a sheet 4 wide, gives no whole tile to a row, so no tile number
  // has a place in the sheet.
  canvas.TileListBlit(image.get(), 0, 2, triples, 1, 0, 0, Index(1));
  canvas.TileListBlit(image.get(), 5, 2, triples, 1, 0, 0, Index(1));
  canvas.TileListBlit(image.get(), 2, 2, triples, 1, 0, 0, Index(1));  // tile 200 lies past the sheet
  canvas.BlitPart(image.get(), 0, 0, 10, 10, 4, 4, 0);
  // One count covers all the calls above, so a failure here does not tell which of them drew.
  EXPECT_EQ(0, CountNot(kBackground));
}

}  // namespace
