// Writes docs/screen-art.png: the screen pictures of the built data drawn
// where their screens draw them (the logo mid-reveal and finished with the
// maker sign, the title menu without and with a game in progress, two intro
// pages, the game over with its message band, the ending's choice of reward
// as its screen draws it), then each picture alone at 1x and 2x.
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
#include "platform/GameKey.h"
#include "platform/ImageLoader.h"
#include "platform/RecordIds.h"
#include "platform/String.h"
#include "support/BuiltDataFixture.h"
#include "support/SheetPixels.h"
#include "tools/ScreenArt.h"

namespace {

class ScreenArtSheet : public BuiltDataFixture {
 protected:
  const Image* Keep(u16 id) {
    loaded.emplace_back(game.imageLoader->Load(id));
    EXPECT_NE(loaded.back(), nullptr) << id;
    return loaded.back().get();
  }

  ColourValue Rgb(u8 r, u8 g, u8 b) { return MakeColourValue(r, g, b, game.canvas->NearestColour(r, g, b)); }
  ColourValue Black() { return game.colours[0].Value(); }
  ColourValue White() { return game.colours[1].Value(); }

  void Text(i32 x1, i32 y1, i32 x2, i32 y2, const char* text, ColourValue fg) {
    game.fonts->Select(Fonts::kMedium, fg, Black());
    game.fonts->DrawTextBox(x1, y1, x2, y2, text, 0, 0, nullptr, nullptr);
  }

  // The logo's reveal a little past half way, or the finished logo with
  // its sign.
  void DrawLogo(bool finished) {
    Canvas& canvas = *game.canvas;
    canvas.Clear(Black());
    if (!finished) {
      const Image* first = Keep(kLogoFirstRecord);
      const i32 w = 14 * (first->width / 25);
      canvas.BlitPart(first, 13, 50, 0, 0, w, first->height, 0);
      canvas.FillRect(13 + w, 50, 2, first->height, White());
      return;
    }
    canvas.Blit(Keep(kLogoSecondRecord), 13, 50, 0);
    const int order[8] = {0, 1, 2, 3, 2, 4, 5, 3};
    i32 x = 36;
    for (int piece : order) {
      const Image* image = Keep((u16)(kMakerSignFirstRecord + piece));
      canvas.BlitTransparent(image, x, 110, White(), 0);
      x += image->width;
    }
  }

  void DrawTitle(bool inGame) {
    Canvas& canvas = *game.canvas;
    canvas.Clear(Black());
    canvas.Blit(Keep(kTitleBackgroundRecord), 0, 0, 0);
    canvas.BlitPart(Keep(kTitleLowerBackgroundRecord), 0, 110, 0, 0, 176, 95, 0);
    canvas.BlitTransparent(Keep(kIntroPictureRecord), 40, 0, Black(), 0);
    const char* const newGame[] = {"Start New Game", "Load Game", "Help", "Exit Game"};
    const char* const during[] = {"Resume Game", "Start New Game", "Load Game", "Save Game", "Help", "Exit Game"};
    const i32 top = inGame ? 87 : 117;
    canvas.FillRect(68, top, 100, inGame ? 109 : 79, Rgb(33, 32, 33));
    game.DrawFrameEdges(62, top - 6, 112, inGame ? 121 : 91, 1);
    const int rows = inGame ? 6 : 4;
    for (int i = 0; i < rows; ++i) {
      const ColourValue fg = Rgb(183, 123, 63);
      if (i == 0) canvas.FillRect(68, top + 2, 100, 15, Rgb(107, 7, 0));
      game.fonts->Select(Fonts::kMedium, fg, Rgb(33, 32, 33));
      // Centred in the menu's width, as the title's menu draws its rows.
      game.fonts->DrawTextBox(68, top + 3 + 15 * i, 168, top + 18 + 15 * i, inGame ? during[i] : newGame[i],
                              Fonts::kCentred, 0, nullptr, nullptr);
    }
    String version("v1.05");
    GameCore::UseAltDigitsA(version);
    Text(30, 190, 130, 206, version.CStr(), White());
    game.DrawSoftKey(Rgb(183, 123, 63), "gamma", kSoftKeyLeft, 0, 1);
    game.DrawSoftKey(Rgb(183, 123, 63), "sound on", kSoftKeyRight, 0, 1);
  }

  // A picture standing in its 80-pixel box as the intro stands it.
  void StandInBox(u16 id, i32 x, i32 y, bool keyed) {
    const Image* image = Keep(id);
    const i32 left = x + (80 - image->width) / 2, top = y + 80 - image->height;
    if (keyed) game.canvas->BlitTransparent(image, left, top, Black(), 0);
    else game.canvas->Blit(image, left, top, 0);
  }

  void DrawIntroPage(int page) {
    game.canvas->Clear(Black());
    if (page == 1) {
      StandInBox(kIntroStoryFirstRecord, 10, 5, true);
      StandInBox(kIntroStoryFirstRecord + 1, 90, 5, true);
    } else {
      StandInBox((u16)(kIntroStoryFirstRecord + 2), 40, 5, false);
    }
    Text(5, 89, 173, 199, "A sample of the intro's text, wrapped in its box below the pictures as the page types it.",
         Rgb(131, 207, 255));
    game.DrawSoftKeyBar();
    game.DrawSoftKey(White(), "skip", kSoftKeyRight, 0, 1);
  }

  void DrawGameOver() {
    Canvas& canvas = *game.canvas;
    canvas.Clear(Black());
    canvas.Blit(Keep(kGameOverUpperRecord), 0, 0, 0);
    canvas.BlitPart(Keep(kGameOverLowerRecord), 0, 100, 0, 0, 176, 100, 0);
    Text(2, 89, 174, 139, "A sample of the message typed over the dark band between the two pictures.",
         Rgb(131, 207, 255));
    game.DrawSoftKey(White(), "the end", kSoftKeyRight, 0, 1);
  }

  // The ending's own screen through its pages to the reward, the first
  // chosen.
  void DrawEndingChoice() {
    game.SetScreen(kScreenEnding);
    u32 extra = 0;
    for (u32 key : {(u32)kKeyAction, (u32)kKeyAction, (u32)kKeyAction, (u32)'1'}) {
      ++game.frameCounter;
      game.HandleKey(key, &extra);
    }
  }

  std::vector<std::unique_ptr<Image>> loaded;
};

TEST_F(ScreenArtSheet, Writes) {
  const std::string sheetPath = SheetPath("screen-art.png");
  const char* path = sheetPath.c_str();
  StartGame();
  Canvas& canvas = *game.canvas;
  const i32 gap = 6, perRow = 4, sheetW = perRow * Canvas::kWidth + (perRow + 1) * gap;

  // Every picture alone, 1x then 2x where the row has room, under the
  // screens.
  struct Placed {
    const Image* image;
    i32 x, y, k;
  };
  std::vector<Placed> pictures;
  const i32 screensH = 2 * (Canvas::kHeight + gap) + gap;
  i32 x = gap, y = screensH, rowH = 0;
  for (u16 id : ScreenArtPictureIds()) {
    const Image* image = Keep(id);
    ASSERT_NE(image, nullptr);
    const i32 k = image->width <= 80 ? 2 : 1;
    const i32 w = image->width * (k + 1) + gap;
    if (x + w > sheetW) {
      x = gap;
      y += rowH + gap;
      rowH = 0;
    }
    pictures.push_back({image, x, y, k});
    x += w + gap;
    rowH = std::max(rowH, image->height * k);
  }
  SheetPixels sheet{sheetW, y + rowH + gap, {}};
  sheet.rgb.assign((size_t)sheet.width * sheet.height * 3, 36);

  auto place = [&](int slot) {
    sheet.Screen(canvas, gap + (slot % perRow) * (Canvas::kWidth + gap), gap + (slot / perRow) * (Canvas::kHeight + gap));
  };
  DrawLogo(false);
  place(0);
  DrawLogo(true);
  place(1);
  DrawTitle(false);
  place(2);
  DrawTitle(true);
  place(3);
  DrawIntroPage(1);
  place(4);
  DrawIntroPage(2);
  place(5);
  DrawGameOver();
  place(6);
  DrawEndingChoice();
  place(7);

  const u8 key = game.colours[1].index;
  for (const Placed& p : pictures) {
    sheet.Picture(canvas, p.image, p.x, p.y, 1, key);
    if (p.k > 1) sheet.Picture(canvas, p.image, p.x + p.image->width + gap, p.y, p.k, key);
  }
  ASSERT_TRUE(kit::WritePngRgb(path, sheet.rgb.data(), sheet.width, sheet.height));
}

}  // namespace
