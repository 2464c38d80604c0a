/*
 * Prepares a game object for drawing text with made-up colours, glyphs and arrows, and inspects
 * the frame drawn. SetUp must run first, on a game whose canvas exists, because Pixel, CountNot
 * and ClearFrame reach the frame through the game it stores.
 */
#include "support/TextScene.h"

#include <cstring>

#include "platform/Canvas.h"
#include "platform/FontGlyphTable.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/PlatformServices.h"
#include "support/GoldenFrame.h"

namespace {

// Row i becomes the game's colours[i], so the order of the rows matters.
const u8 kColours[PlatformServices::kColourCount][3] = {
    {0, 0, 0},    {255, 255, 255}, {255, 255, 0},   {79, 232, 240}, {0, 152, 160}, {21, 93, 99},
    {157, 119, 96}, {255, 0, 0},   {200, 200, 200}, {227, 71, 19},  {51, 51, 51},  {43, 43, 43},
    {71, 71, 71}, {171, 171, 171}, {227, 71, 19},   {99, 167, 227}, {103, 211, 87}, {255, 207, 0},
};

}  // namespace

void TextScene::SetUp(PlatformServices* game) {
  scene_ = game;
  Canvas& canvas = *game->canvas;
  golden::UseTestPalette(canvas);
  for (int i = 0; i < PlatformServices::kColourCount; ++i) {
    ColourEntry& e = game->colours[i];
    e.red = kColours[i][0];
    e.green = kColours[i][1];
    e.blue = kColours[i][2];
    // The index is looked up in the test palette, which therefore has to be set before this loop.
    e.index = canvas.NearestColour(e.red, e.green, e.blue);
  }
  fonts = new Fonts;
  game->fonts = fonts;
  fonts->Build(game);
  Font& medium = fonts->fonts[Fonts::kMedium];
  Image* strip = new Image;
  strip->AllocatePixels(kMediumStripWidth, kMediumStripHeight);
  // The strip starts out all in colour 1, white; row 0 keeps it, as the glyphs are drawn from row
  // 1 down.
  std::memset(strip->pixels, game->colours[1].index, (size_t)kMediumStripWidth * kMediumStripHeight);
  for (const FontGlyph& g : kMediumGlyphs)
    for (i32 y = 1; y < kMediumStripHeight; ++y)
      for (i32 x = g.start; x < g.end; ++x) {
        u8 ink = canvas.blackIndex;
        // A glyph from 10 to 14 gets grey 171 at 10, black at 11 and 12, and grey 83 at 13; end is
        // exclusive.
        if (x == g.start) ink = canvas.grey171Index;
        else if (x == g.end - 1) ink = canvas.grey83Index;
        // These two codes stay blank, in the strip's background colour.
        if (g.code == ' ' || g.code == 11) ink = game->colours[1].index;
        strip->pixels[y * kMediumStripWidth + x] = ink;
      }
  medium.image = strip;

  // The four arrows get different indices, 210, 198, 86 and 43, so a test can tell them apart by a
  // pixel.
  game->listUp = Solid(15, 12, Cube(5, 5, 0));
  game->listDown = Solid(15, 12, Cube(5, 3, 0));
  game->listUpOff = Solid(15, 12, Cube(2, 2, 2));
  game->listDownOff = Solid(15, 12, Cube(1, 1, 1));
}

Image* TextScene::Solid(i32 w, i32 h, u8 index) {
  Image* image = new Image;
  image->AllocatePixels(w, h);
  std::memset(image->pixels, index, (size_t)w * h);
  return image;
}

u8 TextScene::Pixel(i32 x, i32 y) const { return scene_->canvas->frameBuffer[y * Canvas::kWidth + x]; }

// Pixels outside the frame are not counted, so a rectangle wholly outside gives 0.
int TextScene::CountNot(i32 x, i32 y, i32 w, i32 h, u8 index) const {
  int n = 0;
  for (i32 j = y; j < y + h; ++j)
    for (i32 i = x; i < x + w; ++i)
      if (i >= 0 && j >= 0 && i < Canvas::kWidth && j < Canvas::kHeight && Pixel(i, j) != index) ++n;
  return n;
}

void TextScene::ClearFrame(u8 index) { std::memset(scene_->canvas->frameBuffer, index, Canvas::kPixelCount); }
