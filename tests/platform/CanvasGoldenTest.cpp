// Fixed scenes that use every drawing operation of the Canvas, some of them
// reaching past the buffer's edges, compared with the frames kept in
// tests/golden/canvas.txt.
#include <gtest/gtest.h>

#include <memory>

#include "platform/Canvas.h"
#include "platform/RandomGenerator.h"
#include "platform/RecordIds.h"
#include "support/GoldenFrame.h"

namespace {

// Indices of the test palette's colour cube: red, green, blue in 0..5.
u8 Cube(int r, int g, int b) { return (u8)(r * 36 + g * 6 + b); }
ColourValue Colour(int r, int g, int b) { return MakeColourValue((u8)(r * 51), (u8)(g * 51), (u8)(b * 51), Cube(r, g, b)); }
const u8 kWhite = 215;  // the key colour of the sprites

std::unique_ptr<Image> Gradient(i32 w, i32 h) {
  auto image = std::make_unique<Image>();
  image->AllocatePixels(w, h);
  for (i32 y = 0; y < h; ++y)
    for (i32 x = 0; x < w; ++x) image->pixels[y * w + x] = Cube(x * 6 / w, y * 6 / h, (x + y) % 6);
  return image;
}

// A round sprite on the white key, with an off-centre stripe so that a
// mirrored copy differs from the plain one.
std::unique_ptr<Image> Sprite(i32 size) {
  auto image = std::make_unique<Image>();
  image->AllocatePixels(size, size);
  const i32 c = size / 2;
  for (i32 y = 0; y < size; ++y) {
    for (i32 x = 0; x < size; ++x) {
      const i32 d = (x - c) * (x - c) + (y - c) * (y - c);
      u8 p = kWhite;
      if (d < c * c) p = x < size / 4 ? Cube(5, 5, 0) : Cube(1 + y * 4 / size, 0, 3);
      image->pixels[y * size + x] = p;
    }
  }
  return image;
}

// A font-like strip: glyph cells of black ink with the two greys at their
// edges, on a key colour.
std::unique_ptr<Image> GlyphStrip(const Canvas& canvas, u8 key) {
  auto image = std::make_unique<Image>();
  image->AllocatePixels(60, 12);
  for (i32 y = 0; y < 12; ++y) {
    for (i32 x = 0; x < 60; ++x) {
      const i32 cx = x % 6;
      u8 p = key;
      if (y >= 2 && y < 11) {
        if (cx == 2 || (y == 6 && cx < 5)) p = canvas.blackIndex;
        else if (cx == 1 || cx == 3) p = canvas.grey83Index;
        else if (cx == 4 && (x / 6) % 2) p = canvas.grey171Index;
      }
      image->pixels[y * 60 + x] = p;
    }
  }
  return image;
}

class CanvasGoldenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas.Init(nullptr);
    canvas.Create(kBasePaletteRecord);
    golden::UseTestPalette(canvas);
    canvas.Clear(Colour(0, 0, 1));
  }
  Canvas canvas;
};

TEST_F(CanvasGoldenTest, FillsLinesFramesBevelsAndTiles) {
  auto tile = Gradient(9, 7);
  canvas.FillRect(-10, -10, 60, 40, Colour(5, 0, 0));
  canvas.FillRect(150, 200, 50, 50, Colour(0, 5, 0));
  canvas.HLine(-20, 300, 45, Colour(5, 5, 0));
  canvas.HLine(30, 30, 47, Colour(5, 5, 5));  // nothing
  canvas.VLine(170, -30, 100, Colour(0, 5, 5));
  canvas.Frame(60, 5, 50, 30, 1, Colour(5, 5, 5));
  canvas.Frame(100, 20, 90, 40, 3, Colour(3, 0, 5));  // past the right edge
  canvas.Frame(-5, 180, 30, 50, 2, Colour(5, 3, 0));
  canvas.BevelBox(10, 60, 70, 40, 3, 60, Colour(2, 2, 2), Colour(3, 3, 3));
  canvas.BevelBox(140, 70, 60, 30, 4, 100, Colour(1, 1, 3), Colour(1, 2, 4));
  canvas.BevelBoxTiled(20, 110, 100, 50, 2, 80, tile.get(), Colour(4, 2, 1));
  canvas.BevelBoxTiled(-30, 165, 80, 40, 3, 50, tile.get(), Colour(2, 4, 2));
  canvas.TileFill(130, 120, 70, 70, tile.get());
  canvas.TileFill(60, 200, 40, 40, tile.get());
  EXPECT_TRUE(golden::MatchesGolden("canvas", "fills_lines_frames", canvas));
}

TEST_F(CanvasGoldenTest, BlitsPlainMirroredPartsScaledAndShaded) {
  auto picture = Gradient(50, 36);
  auto sprite = Sprite(32);
  u8 warm[256];
  for (int i = 0; i < 256; ++i) warm[i] = (u8)(i < 216 ? Cube(5, (i / 6) % 6, 0) : i);

  canvas.Blit(picture.get(), 2, 2, 0);
  canvas.Blit(picture.get(), 60, 2, 1);
  canvas.Blit(picture.get(), 150, -10, 0);  // off the top and right
  canvas.BlitTransparent(sprite.get(), 5, 45, MakeColourValue(255, 255, 255, kWhite), 0);
  canvas.BlitTransparent(sprite.get(), 40, 45, MakeColourValue(255, 255, 255, kWhite), 1);
  canvas.SetRemap(warm);
  canvas.BlitTransparent(sprite.get(), 75, 45, MakeColourValue(255, 255, 255, kWhite), 0);
  canvas.BlitPart(picture.get(), 110, 45, 10, 8, 24, 20, 0);
  canvas.ResetRemap();
  canvas.BlitPart(picture.get(), 140, 45, 0, 8, 24, 20, 1);
  canvas.BlitPart(picture.get(), 140, 68, 10, 8, 24, 20, 1);
  canvas.BlitPartTransparent(sprite.get(), -8, 85, 0, 0, 20, 32, MakeColourValue(255, 255, 255, kWhite), 1);
  canvas.BlitPartTransparent(sprite.get(), 20, 85, 8, 4, 20, 24, MakeColourValue(255, 255, 255, kWhite), 0);

  // Scaled views at three depths, one through a colour table and mirrored.
  u8 cool[256];
  for (int i = 0; i < 256; ++i) cool[i] = (u8)(i < 216 ? Cube(0, (i / 36) % 6, 5) : i);
  Image near, middle, far;
  near.SetScaled(picture.get(), 5, canvas.identity);
  middle.SetScaled(picture.get(), 1, cool);
  far.SetScaled(picture.get(), 9, canvas.identity);
  canvas.BlitScaled(&near, 50, 88, 0);
  canvas.BlitScaled(&middle, 95, 92, 1);
  canvas.BlitScaled(&far, 165, 95, 0);  // past the right edge

  // Text: the shaded part blit and two lines of glyph runs, one of them
  // reaching past the right edge as long text boxes do.
  auto strip = GlyphStrip(canvas, kWhite);
  u8 s83 = 0, s171 = 0;
  canvas.ShadeColours(Colour(5, 5, 0), Colour(0, 0, 1), &s83, &s171);
  canvas.BlitPartShaded(strip.get(), 5, 130, 0, 0, 60, 12, kWhite, s83, s171, Cube(5, 5, 0));
  u8 runs[7 * 30];
  for (int i = 0; i < 30; ++i) {
    const i32 x = 4 + i * 7, y = i < 15 ? 150 : 165, column = (i * 6) % 60;
    u8* run = runs + i * 7;
    run[0] = (u8)x, run[1] = (u8)(x >> 8), run[2] = (u8)y, run[3] = (u8)(y >> 8);
    run[4] = (u8)column, run[5] = (u8)(column >> 8), run[6] = (u8)(i % 7 == 3 ? 0 : 6);
  }
  canvas.ShadeColours(Colour(5, 5, 5), Colour(0, 0, 1), &s83, &s171);
  canvas.GlyphRunBlit(strip.get(), 1, 10, runs, 30, kWhite, s83, s171, kWhite);
  canvas.BlitPartShaded(strip.get(), 150, 212, 0, 0, 60, 12, kWhite, 1, 2, 3);  // bottom-right corner
  EXPECT_TRUE(golden::MatchesGolden("canvas", "blits", canvas));
}

TEST_F(CanvasGoldenTest, RoadBandsMaskedTilesTileListsAndRain) {
  auto road = Gradient(185, 120);
  i32 ragged[100];
  for (int i = 0; i < 100; ++i) ragged[i] = (i * 7) % 5;
  u8 dusk[256];
  for (int i = 0; i < 256; ++i) dusk[i] = (u8)(i < 216 ? Cube((i / 36) / 2, (i / 6 % 6) / 2, i % 6) : i);

  // The road: a near band with ragged edges clipped by yClip, a far band
  // mirrored and remapped, and one starting above the buffer.
  canvas.TrapezoidBlit(road.get(), 0, 40, 60, 120, 70, -30, 110, 210, 0, 1, ragged, 110);
  canvas.SetRemap(dusk);
  canvas.TrapezoidBlit(road.get(), 0, 20, 40, 60, 85, 70, 100, 115, 1, 1, ragged, 220);
  canvas.ResetRemap();
  canvas.TrapezoidBlit(road.get(), 0, -10, -10, 15, 120, 150, 150, 190, 0, 1, ragged, 220);

  // Masked road tiles, one with its mask read right to left.
  auto tileImage = Gradient(40, 20);
  auto mask = std::make_unique<Image>();
  mask->AllocatePixels(16, 12);
  for (i32 i = 0; i < 16 * 12; ++i) mask->pixels[i] = (u8)((i % 16) > (i / 16) + 2);
  canvas.MaskedBlit(tileImage.get(), 10, 112, 4, 2, mask.get(), 16, 12, 0, dusk);
  canvas.MaskedBlit(tileImage.get(), 30, 112, 4, 2, mask.get(), 16, 12, 1, dusk);
  canvas.MaskedBlit(tileImage.get(), 168, 112, 0, 0, mask.get(), 16, 12, 0, canvas.identity);

  // The automap: a sheet of 6 x 6 tiles, a plain list and a clipped one.
  auto sheet = std::make_unique<Image>();
  sheet->AllocatePixels(24, 18);
  for (i32 y = 0; y < 18; ++y)
    for (i32 x = 0; x < 24; ++x)
      sheet->pixels[y * 24 + x] = ((x % 6) + (y % 6)) % 5 == 0 ? kWhite : Cube(x / 6 + 1, y / 6 + 2, 2);
  u8 triples[3 * 40];
  for (int i = 0; i < 40; ++i) {
    triples[i * 3] = (u8)(i % 8);
    triples[i * 3 + 1] = (u8)(i / 8);
    triples[i * 3 + 2] = (u8)(i % 12);
  }
  canvas.TileListBlit(sheet.get(), 6, 6, triples, 40, 5, 135, MakeColourValue(255, 255, 255, kWhite));
  canvas.TileListBlit(sheet.get(), 6, 6, triples, 40, 150, 190, MakeColourValue(255, 255, 255, kWhite));
  canvas.TileListBlitClipped(sheet.get(), 6, 6, triples, 40, 70, 140, 31, 20, 7, 4,
                             MakeColourValue(255, 255, 255, kWhite));
  canvas.TileListBlitClipped(sheet.get(), 6, 6, triples, 40, -10, 200, 40, 30, 0, 0,
                             MakeColourValue(255, 255, 255, kWhite));

  // Rain over the view for a few frames.
  RandomGenerator random;
  SeedRandom(12345);
  canvas.random = &random;
  canvas.InitParticles();
  u8 rain5[256], rain4[256], rain3[256];
  for (int i = 0; i < 256; ++i) {
    rain5[i] = 216 + 39;
    rain4[i] = 216 + 30;
    rain3[i] = (u8)(i < 216 ? Cube(2, 2, 4) : i);
  }
  for (int frame = 0; frame < 6; ++frame) canvas.DrawParticles(0, 0, 176, 120, 120, rain5, rain4, rain3);
  EXPECT_TRUE(golden::MatchesGolden("canvas", "road_automap_rain", canvas));
}

// The hash holds the palette too: the same frame halfway through a fade is
// another golden frame.
TEST_F(CanvasGoldenTest, FadedPaletteIsPartOfTheFrame) {
  auto picture = Gradient(176, 220);
  canvas.Blit(picture.get(), 0, 0, 0);
  canvas.StartFade();
  for (int i = 0; i < 30; ++i) canvas.FadeStep();
  EXPECT_TRUE(golden::MatchesGolden("canvas", "faded_gradient", canvas));
}

}  // namespace
