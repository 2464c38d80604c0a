// Writes docs/interface-showcase.png: every glyph of the built font and
// each widget drawn on the real palette with the built pictures.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "SheetFolders.h"
#include "core/GameCoreDrawing.h"
#include "kit/Png.h"
#include "platform/Canvas.h"
#include "platform/FontGlyphTable.h"
#include "platform/ImageLoader.h"
#include "platform/ListBox.h"
#include "platform/LzwDecoder.h"
#include "platform/MenuList.h"
#include "platform/RecordIds.h"
#include "platform/TextInputDialog.h"
#include "support/LzwTestStream.h"
#include "support/TextTestGame.h"
#include "tools/DataBuilder.h"
#include "tools/FontStripBuilder.h"
#include "tools/InterfaceArt.h"

namespace {

// Builds the font and interface records in memory, decodes them back into pictures and draws a
// single screen with them, which is saved as a PNG. The built pictures replace those the test game
// came with, and the built palette replaces its canvas palette. Setup has to come before drawing,
// because colours are stored as palette indices and the widgets take their pictures from the
// shared game object. The glyphs, list, menu, text input, portrait and soft keys then go onto the
// same frame buffer, which is turned into RGB at the end.
TEST(InterfaceShowcase, Writes) {
  const std::string sheetPath = SheetPath("interface-showcase.png");
  const char* path = sheetPath.c_str();
  DataBuilder builder;
  const std::vector<u8> pad = TestScramblePad();
  // The decoder below is keyed with these same bytes, so the pad in the builder and the decoder's
  // key must stay the same.
  builder.Add(kScramblePadRecord, pad, "pad");
  ASSERT_TRUE(AddFontRecords(builder));
  ASSERT_TRUE(AddInterfaceArt(builder));
  LzwDecoder decoder;
  decoder.SetKey(pad.data());
  ImageLoader loader;
  loader.decoder = &decoder;
  // Gives nullptr for a record the builder doesn't hold; otherwise the caller owns the image.
  auto load = [&](u16 id) {
    const std::vector<u8>* r = builder.Find(id);
    return r ? loader.LoadFrom(id, r->data(), (u32)r->size()) : nullptr;
  };

  TextTestGame t;
  GameCore& game = t.game;
  Canvas& canvas = *game.canvas;
  const Palette palette = BaseArtPalette();
  // The palette goes in before any NearestColour call, since an index found against another
  // palette would show the wrong colour.
  canvas.basePalette = palette;
  std::memcpy(canvas.currentPalette, palette.entries, Palette::kBytes);
  canvas.BuildRgb565();
  canvas.blackIndex = canvas.NearestColour(0, 0, 0);
  canvas.grey83Index = canvas.NearestColour(83, 83, 83);
  canvas.grey171Index = canvas.NearestColour(171, 171, 171);
  // The entries keep their red, green and blue; just the index is looked up again for the new
  // palette.
  for (ColourEntry& e : game.colours) e.index = canvas.NearestColour(e.red, e.green, e.blue);
  Fonts& fonts = *t.fonts;
  fonts.key = game.colours[1].Value();
  fonts.foregroundIndex = fonts.backgroundIndex = 255;  // force new shades
  // Freed first, as the next line overwrites the pointer to it.
  delete fonts.fonts[Fonts::kMedium].image;
  fonts.fonts[Fonts::kMedium].image = load(kMediumFontRecord);
  Image** shared[] = {&game.listUp,    &game.listDown,     &game.listUpOff,   &game.listDownOff,
                      &game.frameFill, &game.frameEdgeA,   &game.frameEdgeB,  &game.softKeyLeft,
                      &game.softKeyRight, &game.softKeyCentre};
  const u16 ids[] = {kListUpRecord,     kListDownRecord,   kListUpOffRecord,   kListDownOffRecord,
                     kFrameFillRecord,  kFrameEdgeARecord, kFrameEdgeBRecord,  kSoftKeyLeftRecord,
                     kSoftKeyRightRecord, kSoftKeyCentreRecord};
  // The two arrays are paired by position, so a new picture needs the same place in both and a
  // higher count here.
  for (int i = 0; i < 10; ++i) {
    delete *shared[i];
    *shared[i] = load(ids[i]);
  }

  auto rgb = [&](u8 r, u8 g, u8 b) { return MakeColourValue(r, g, b, canvas.NearestColour(r, g, b)); };
  const ColourValue ink = rgb(240, 228, 200), paper = rgb(40, 34, 48);
  canvas.Clear(paper);
  // Every glyph, in code order, wrapped across the top of the screen.
  std::string all;
  // Spaces between groups let the layout wrap the lines.
  int inGroup = 0;
  for (const FontGlyph& g : kMediumGlyphs) {
    if (g.code == 11 || g.code == ' ') continue;
    all.push_back((char)g.code);
    // Skipped codes don't count, so the breaks fall after the 10th, 20th and 30th glyph drawn.
    if (++inGroup % 10 == 0) all.push_back(' ');
  }
  fonts.Select(1, ink, paper);
  fonts.SetSpacing(1);
  fonts.DrawTextBox(2, 1, 174, 90, all.c_str(), 0, 0, nullptr, nullptr);

  ListBox list;
  const char* const towns[] = {"Decrantes", "Highmoor", "Cave of Echoes", "Old Mill", "Saltmarsh"};
  list.Init(&game, 2, 92, 86, 3, 5, towns, rgb(60, 44, 30), 1, rgb(230, 210, 170), rgb(255, 236, 150),
            rgb(120, 70, 30), 2, rgb(130, 96, 60), 1, 0, 1);
  list.selection = 1;
  list.Draw();

  MenuList menu;
  menu.Init(&game, 1, 90, 90, 84, 16, rgb(250, 240, 210), rgb(70, 50, 90), rgb(150, 60, 40), 1);
  menu.SetItems("New game", 1, "Load", 2, "Help", 3, nullptr);
  menu.Select(0);
  menu.Draw(1);

  TextInputDialog input;
  input.Init(&game, 0, 144, 15, 120, "Aldric", 1, "Rename character", rgb(120, 60, 20), rgb(30, 24, 20),
             rgb(232, 214, 170), rgb(110, 80, 40));
  input.cursorVisible = 1;
  input.Draw();

  // The eighth portrait; it can be deleted once its pixels are on the canvas.
  Image* face = load(kPortraitFirstRecord + 7);
  canvas.Blit(face, 140, 150, 0);
  delete face;
  game.DrawSoftKeyBar();
  game.DrawSoftKey(game.colours[2].Value(), "Menu", kSoftKeyLeft, 0, 1);
  game.DrawSoftKey(game.colours[2].Value(), "Map", kSoftKeyCentre, 0, 1);
  game.DrawSoftKey(game.colours[2].Value(), "Back", kSoftKeyRight, 0, 1);

  // The frame as the display shows it.
  std::vector<u8> out((size_t)Canvas::kPixelCount * 3);
  // Each pixel's index picks three bytes, so pixel 2 fills bytes 6 to 8.
  for (int i = 0; i < Canvas::kPixelCount; ++i)
    std::memcpy(&out[(size_t)i * 3], palette.entries[canvas.frameBuffer[i]], 3);
  ASSERT_TRUE(kit::WritePngRgb(path, out.data(), Canvas::kWidth, Canvas::kHeight));
}

}  // namespace
