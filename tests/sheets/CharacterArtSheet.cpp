// Writes docs/character-art.png, the character screen's pictures of the
// built data as a contact sheet: the two bodies and every small picture at 1x and 2x, then each
// body dressed in two outfits as the paper doll places worn items.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "SheetFolders.h"
#include "content/ItemCatalogue.h"
#include "content/ItemKind.h"
#include "core/GameCore.h"
#include "kit/Png.h"
#include "platform/Canvas.h"
#include "platform/ImageLoader.h"
#include "platform/RecordIds.h"
#include "support/BuiltDataFixture.h"
#include "support/SheetPixels.h"

namespace {

class CharacterArtSheet : public BuiltDataFixture {
 protected:
  // Places pictures left to right in rows, gap apart.
  struct Flow {
    i32 x = 8, y = 8, rowHeight = 0;
    void Advance(i32 w, i32 h) {
      x += w + 8;
      rowHeight = std::max(rowHeight, h);
    }
    void NewRow() {
      x = 8;
      y += rowHeight + 8;
      rowHeight = 0;
    }
  };

  // The body dressed in the kinds' pictures, slot by slot, on the screen
  // where the paper doll composes it; copied to the sheet at scale k.
  void Dressed(SheetPixels& sheet, Flow& flow, bool male, const std::vector<u32>& kinds, i32 k) {
    Canvas& canvas = *game.canvas;
    std::unique_ptr<Image> body(game.imageLoader->Load(male ? kMaleBodyRecord : kFemaleBodyRecord));
    ASSERT_NE(body, nullptr);
    const i32 x0 = 66, y0 = 0;
    canvas.Blit(body.get(), x0, y0, 0);
    std::vector<u32> bySlot = kinds;
    std::sort(bySlot.begin(), bySlot.end(),
              [&](u32 a, u32 b) { return game.items->GetKind(a)->slot < game.items->GetKind(b)->slot; });
    for (u32 kind : bySlot) {
      i32 px = 0, py = 0;
      Image* picture = game.items->GetKind(kind)->GetEquippedImage(male ? 1 : 0, px, py);
      // As the paper doll draws it: 4 to the right, through the view's
      // image call, whose x lands 8 to the left on the screen.
      if (picture) canvas.BlitTransparent(picture, x0 + px + 4 - 8, y0 + py, game.colours[1].Value(), 0);
    }
    for (i32 y = 0; y < body->height * k; ++y)
      for (i32 x = 0; x < body->width * k; ++x) {
        if (flow.x + x >= sheet.width || flow.y + y >= sheet.height) continue;
        const u8 index = canvas.frameBuffer[(y0 + y / k) * Canvas::kWidth + x0 + x / k];
        std::memcpy(&sheet.rgb[((size_t)(flow.y + y) * sheet.width + flow.x + x) * 3],
                    &canvas.currentPalette[index * 3], 3);
      }
    flow.Advance(body->width * k, body->height * k);
  }
};

TEST_F(CharacterArtSheet, Writes) {
  const std::string sheetPath = SheetPath("character-art.png");
  const char* path = sheetPath.c_str();
  StartGame();
  Canvas& canvas = *game.canvas;
  const i32 width = 880, maxHeight = 2000;
  SheetPixels sheet{width, maxHeight, {}};
  // A mid grey round the pictures, so the solved mark's keyed pixels show.
  sheet.rgb.assign((size_t)width * maxHeight * 3, 96);
  const u8 key = game.colours[1].index;
  Flow flow;
  auto place = [&](u16 id, i32 k) {
    std::unique_ptr<Image> image(game.imageLoader->Load(id));
    ASSERT_NE(image, nullptr) << id;
    if (flow.x + image->width * k > width - 8) flow.NewRow();
    sheet.Picture(canvas, image.get(), flow.x, flow.y, k, key);
    flow.Advance(image->width * k, image->height * k);
  };
  for (i32 k : {1, 2})
    for (u16 id : {kMaleBodyRecord, kFemaleBodyRecord}) place(id, k);
  flow.NewRow();
  const std::vector<u16> small = {kItemCellBackgroundRecord, kGoodsCellBackgroundRecord, kStatusPageBackgroundRecord,
                                  kSpellsPageTileRecord,     kSideStripTileRecord,       kSolvedQuestMarkRecord,
                                  kStatButtonRecord,         kStatButtonPressedRecord,   kSpellsPageHeaderRecord};
  std::vector<u16> marks;
  for (u16 i = 0; i < kCellMarkCount; ++i) marks.push_back((u16)(kCellMarkFirstRecord + i));
  for (u16 i = 0; i < kSourceCellMarkCount; ++i) marks.push_back((u16)(kSourceCellMarkFirstRecord + i));
  for (i32 k : {1, 2}) {
    for (u16 id : small) place(id, k);
    for (u16 id : marks) place(id, k);
    flow.NewRow();
  }
  // Outfits: mail, helm, leather trousers, boots, gauntlets, sword and
  // shield; a shirt, trousers, boots and a staff; for her the woman's mail
  // and plate, skirts, a crown and a dagger.
  const std::vector<u32> manHeavy = {17, 34, 43, 49, 53, 14, 26}, manLight = {39, 42, 48, 11};
  const std::vector<u32> womanHeavy = {22, 36, 45, 51, 54, 15, 27}, womanLight = {18, 44, 49, 33, 5};
  Dressed(sheet, flow, true, manHeavy, 1);
  Dressed(sheet, flow, true, manLight, 1);
  Dressed(sheet, flow, false, womanHeavy, 1);
  Dressed(sheet, flow, false, womanLight, 1);
  flow.NewRow();
  Dressed(sheet, flow, true, manHeavy, 2);
  Dressed(sheet, flow, false, womanLight, 2);
  flow.NewRow();
  ASSERT_LE(flow.y, maxHeight);
  ASSERT_TRUE(kit::WritePngRgb(path, sheet.rgb.data(), sheet.width, flow.y));
}

}  // namespace
