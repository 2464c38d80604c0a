#include "support/TextTestGame.h"

#include <cstring>

#include "platform/Canvas.h"
#include "platform/FontGlyphTable.h"
#include "support/GoldenFrame.h"

namespace {

const u8 kColours[GameCore::kColourCount][3] = {
    {0, 0, 0},    {255, 255, 255}, {255, 255, 0},   {79, 232, 240}, {0, 152, 160}, {21, 93, 99},
    {157, 119, 96}, {255, 0, 0},   {200, 200, 200}, {227, 71, 19},  {51, 51, 51},  {43, 43, 43},
    {71, 71, 71}, {171, 171, 171}, {227, 71, 19},   {99, 167, 227}, {103, 211, 87}, {255, 207, 0},
};

}  // namespace

TextTestGame::TextTestGame() {
  Canvas& canvas = *game.canvas;
  golden::UseTestPalette(canvas);
  for (int i = 0; i < GameCore::kColourCount; ++i) {
    ColourEntry& e = game.colours[i];
    e.red = kColours[i][0];
    e.green = kColours[i][1];
    e.blue = kColours[i][2];
    e.index = canvas.NearestColour(e.red, e.green, e.blue);
  }
  fonts = new Fonts;
  game.fonts = fonts;
  fonts->Build(&game);
  Font& medium = fonts->fonts[Fonts::kMedium];
  Image* strip = new Image;
  strip->AllocatePixels(kMediumStripWidth, kMediumStripHeight);
  std::memset(strip->pixels, game.colours[1].index, (size_t)kMediumStripWidth * kMediumStripHeight);
  for (const FontGlyph& g : kMediumGlyphs)
    for (i32 y = 1; y < kMediumStripHeight; ++y)
      for (i32 x = g.start; x < g.end; ++x) {
        u8 ink = canvas.blackIndex;
        if (x == g.start) ink = canvas.grey171Index;
        else if (x == g.end - 1) ink = canvas.grey83Index;
        if (g.code == ' ' || g.code == 11) ink = game.colours[1].index;
        strip->pixels[y * kMediumStripWidth + x] = ink;
      }
  medium.image = strip;

  game.listUp = Solid(15, 12, Cube(5, 5, 0));
  game.listDown = Solid(15, 12, Cube(5, 3, 0));
  game.listUpOff = Solid(15, 12, Cube(2, 2, 2));
  game.listDownOff = Solid(15, 12, Cube(1, 1, 1));
  game.frameFill = Solid(16, 16, Cube(1, 1, 2));
  game.frameEdgeA = Solid(176, 226, Cube(4, 3, 0));
  game.frameEdgeB = Solid(176, 226, Cube(3, 2, 0));
  game.softKeyLeft = Solid(176, 216, Cube(2, 1, 0));
  game.softKeyRight = Solid(176, 14, Cube(0, 1, 2));
  game.softKeyCentre = Solid(100, 14, Cube(0, 2, 0));
}

TextTestGame::~TextTestGame() {
  Image** images[] = {&game.listUp,     &game.listDown,   &game.listUpOff,   &game.listDownOff,
                      &game.frameFill,  &game.frameEdgeA, &game.frameEdgeB,  &game.softKeyLeft,
                      &game.softKeyRight, &game.softKeyCentre};
  for (Image** image : images) {
    delete *image;
    *image = nullptr;
  }
  delete fonts;
  game.fonts = nullptr;
}

Image* TextTestGame::Solid(i32 w, i32 h, u8 index) {
  Image* image = new Image;
  image->AllocatePixels(w, h);
  std::memset(image->pixels, index, (size_t)w * h);
  return image;
}

u8 TextTestGame::Pixel(i32 x, i32 y) const { return game.canvas->frameBuffer[y * Canvas::kWidth + x]; }

int TextTestGame::CountNot(i32 x, i32 y, i32 w, i32 h, u8 index) const {
  int n = 0;
  for (i32 j = y; j < y + h; ++j)
    for (i32 i = x; i < x + w; ++i)
      if (i >= 0 && j >= 0 && i < Canvas::kWidth && j < Canvas::kHeight && Pixel(i, j) != index) ++n;
  return n;
}

void TextTestGame::ClearFrame(u8 index) { std::memset(game.canvas->frameBuffer, index, Canvas::kPixelCount); }
