// Writes docs/frame-art.png: the frame pictures of the built data drawn
// where the adventure screen draws them (the bottom panel with its compass,
// portraits, bars at several fills and the marks; the effect icons beside
// the view; the spell book over it), then each picture alone at 1x and 2x
// and the 61 portraits in order, twelve a row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "SheetFolders.h"
#include "core/GameCore.h"
#include "kit/Png.h"
#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "platform/ImageLoader.h"
#include "platform/RecordIds.h"
#include "platform/String.h"
#include "support/BuiltDataFixture.h"
#include "support/SheetPixels.h"
#include "tools/FrameArt.h"

namespace {

class FrameArtSheet : public BuiltDataFixture {
 protected:
  Image* Keep(u16 id) {
    loaded.emplace_back(game.imageLoader->Load(id));
    EXPECT_NE(loaded.back(), nullptr) << id;
    return loaded.back().get();
  }

  ColourValue Rgb(u8 r, u8 g, u8 b) { return MakeColourValue(r, g, b, game.canvas->NearestColour(r, g, b)); }

  // A bar filled from the bottom as the party panel fills it: the empty
  // rows black, the cap at the top of the filled part, the image's lower
  // rows below it.
  void DrawBar(u32 value, u32 maximum, const Image* image, i32 x, i32 y) {
    Canvas& canvas = *game.canvas;
    const i32 h = image->height, w = image->width;
    if (maximum != 0 && value >= maximum) {
      canvas.Blit(image, x, y, 0);
      return;
    }
    const i32 filled = (i32)(value * (u32)h / (maximum ? maximum : 1));
    if (filled >= h) {
      canvas.Blit(image, x, y, 0);
      return;
    }
    canvas.FillRect(x, y, w, h - filled, game.colours[0].Value());
    if (filled >= 4) {
      canvas.BlitPart(image, x, y + h - filled, 0, 0, w, 3, 0);
      canvas.BlitPart(image, x, y + h - filled + 3, 0, h - filled + 3, w, filled - 3, 0);
    } else {
      canvas.BlitPart(image, x, y + h - filled, 0, 0, w, filled, 0);
    }
  }

  void DrawAdventureScreen() {
    Canvas& canvas = *game.canvas;
    const ColourValue key = game.colours[1].Value(), black = game.colours[0].Value();
    // A stand-in view: sky over ground, so the keyed icons show on both.
    canvas.FillRect(0, 0, 176, 60, Rgb(80, 110, 170));
    canvas.FillRect(0, 60, 176, 60, Rgb(96, 86, 72));
    // The effect icons at x 1 from y 85 upward (Bless, Stone skin,
    // Berzerker, Mental shield, Firewall), Curse at (158, 85).
    const u16 leftColumn[] = {0, 2, 3, 4, 1};
    for (int i = 0; i < 5; ++i)
      canvas.BlitTransparent(Keep((u16)(kPartyEffectIconFirstRecord + leftColumn[i])), 1, 85 - 17 * i, key, 0);
    canvas.BlitTransparent(Keep(kPartyEffectIconFirstRecord + 5), 158, 85, key, 0);

    canvas.Blit(Keep(kBottomPanelRecord), 0, 120, 0);
    canvas.Blit(Keep(kCompassFirstRecord), 81, 131, 0);
    const Image* hp = Keep(kHpBarRecord);
    const Image* sp = Keep(kSpBarRecord);
    struct Slot {
      i32 x, y, hpX, spX;
      int portrait;
      u32 hp, hpMax, sp, spMax;
    };
    const Slot slots[4] = {{3, 124, 43, 53, 8, 40, 40, 18, 30},
                           {137, 124, 117, 127, 23, 20, 40, 2, 30},
                           {3, 164, 43, 53, 41, 9, 36, 0, 0},
                           {137, 164, 117, 127, 56, 29, 36, 30, 30}};
    for (const Slot& s : slots) {
      canvas.FillRect(s.x - 1, s.y - 1, 38, 38, black);
      canvas.Blit(Keep((u16)(kPortraitFirstRecord + s.portrait - 1)), s.x, s.y, 0);
      DrawBar(s.hp, s.hpMax, hp, s.hpX, s.y);
      DrawBar(s.sp, s.spMax, sp, s.spX, s.y);
    }
    // Slot 0 active, slot 1 poisoned, slot 2 struck, slot 3 acted in a round.
    canvas.Frame(slots[0].x - 1, slots[0].y - 1, 37, 37, 1, key);
    canvas.BlitTransparent(Keep(kPoisonMarkRecord), slots[1].x, slots[1].y + 20, key, 0);
    canvas.BlitTransparent(Keep(kHitMarkRecord), slots[2].x, slots[2].y, key, 0);
    String damage("12");
    GameCore::UseAltDigitsA(damage);
    game.fonts->Select(Fonts::kMedium, key, black);
    game.fonts->DrawCentred(slots[2].x + 7, slots[2].y + 12, slots[2].x + 30, slots[2].y + 22, damage.CStr(), 0,
                            nullptr, nullptr);
    canvas.Frame(slots[3].x, slots[3].y, 35, 35, 2, Rgb(255, 0, 0));
    game.DrawSoftKeyBar();
    game.DrawSoftKey(game.colours[2].Value(), "Menu", kSoftKeyLeft, 0, 1);
    game.DrawSoftKey(game.colours[2].Value(), "Cast", kSoftKeyRight, 0, 1);
  }

  // The spell book over the view at (18, 20): the header, the tile to 140 x
  // 100, a few rows of the list and the school icons at x 126.
  void DrawSpellBook() {
    Canvas& canvas = *game.canvas;
    const ColourValue key = game.colours[1].Value();
    const Image* header = Keep(kSpellBookHeaderRecord);
    canvas.BlitTransparent(header, 18, 20, key, 0);
    canvas.TileFill(18, 20 + header->height, 140, 100 - header->height, Keep(kSpellBookTileRecord));
    const char* const rows[] = {"Heal", "Cure poison", "Cure paralysis", "Raise dead"};
    game.fonts->Select(Fonts::kMedium, Rgb(67, 39, 27), Rgb(139, 107, 83));
    const i32 pitch = game.fonts->LineHeight() - 1;
    for (int i = 0; i < 4; ++i)
      game.fonts->DrawTextBox(22, 25 + i * pitch, 142, 25 + (i + 1) * pitch, rows[i], 0, 0, nullptr, nullptr);
    for (int school = 0; school < 5; ++school)
      canvas.BlitTransparent(game.schoolIcons[school * 2 + (school == 0 ? 1 : 0)], 126, 36 + 17 * school, key, 0);
  }

  std::vector<std::unique_ptr<Image>> loaded;
};

TEST_F(FrameArtSheet, Writes) {
  const std::string sheetPath = SheetPath("frame-art.png");
  const char* path = sheetPath.c_str();
  StartGame();
  Canvas& canvas = *game.canvas;
  const i32 gap = 6, sheetW = 540;

  // Every picture alone, 1x then 2x, in rows under the two screens.
  struct Placed {
    const Image* image;
    i32 x, y;
  };
  std::vector<Placed> pictures;
  i32 x = gap, y = Canvas::kHeight + 2 * gap, rowH = 0;
  for (u16 id : FrameArtPictureIds()) {
    const Image* image = Keep(id);
    ASSERT_NE(image, nullptr);
    const i32 w = image->width * 3 + gap;
    if (x + w > sheetW) {
      x = gap;
      y += rowH + gap;
      rowH = 0;
    }
    pictures.push_back({image, x, y});
    x += w + gap;
    rowH = std::max(rowH, image->height * 2);
  }
  // The portraits, 1 to 61, under the pictures.
  const i32 portraitsY = y + rowH + 2 * gap, portraitPitch = 36 + gap, portraitsInRow = 12;
  const i32 portraitRows = (kPortraitCount + portraitsInRow - 1) / portraitsInRow;
  SheetPixels sheet{sheetW, portraitsY + portraitRows * portraitPitch, {}};
  sheet.rgb.assign((size_t)sheet.width * sheet.height * 3, 36);

  DrawAdventureScreen();
  sheet.Screen(canvas, gap, gap);
  DrawAdventureScreen();
  DrawSpellBook();
  sheet.Screen(canvas, 2 * gap + Canvas::kWidth, gap);

  const u8 key = game.colours[1].index;
  for (const Placed& p : pictures) {
    sheet.Picture(canvas, p.image, p.x, p.y, 1, key);
    sheet.Picture(canvas, p.image, p.x + p.image->width + gap, p.y, 2, key);
  }
  for (i32 n = 0; n < kPortraitCount; ++n)
    sheet.Picture(canvas, Keep((u16)(kPortraitFirstRecord + n)), gap + (n % portraitsInRow) * portraitPitch,
                  portraitsY + (n / portraitsInRow) * portraitPitch, 1, key);
  ASSERT_TRUE(kit::WritePngRgb(path, sheet.rgb.data(), sheet.width, sheet.height));
}

}  // namespace
