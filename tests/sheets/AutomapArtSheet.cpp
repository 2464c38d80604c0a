// Writes docs/automap-art.png, the automap's pictures of the built data as
// a contact sheet: the tile sheet at 1x and 4x, the frame at 1x and the background tile at 1x and 4x.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "SheetFolders.h"
#include "core/GameCore.h"
#include "kit/Png.h"
#include "platform/Canvas.h"
#include "platform/ImageLoader.h"
#include "platform/RecordIds.h"
#include "support/BuiltDataFixture.h"
#include "support/SheetPixels.h"

namespace {

class AutomapArtSheet : public BuiltDataFixture {};

TEST_F(AutomapArtSheet, Writes) {
  const std::string sheetPath = SheetPath("automap-art.png");
  const char* path = sheetPath.c_str();
  StartGame();
  Canvas& canvas = *game.canvas;
  std::unique_ptr<Image> tiles(game.imageLoader->Load(kAutomapTileSheetRecord));
  std::unique_ptr<Image> frame(game.imageLoader->Load(kAutomapFrameRecord));
  std::unique_ptr<Image> background(game.imageLoader->Load(kAutomapBackgroundRecord));
  ASSERT_TRUE(tiles && frame && background);
  const i32 gap = 8;
  const i32 width = gap * 4 + tiles->width * 5 + frame->width;
  const i32 height = gap * 3 + std::max(tiles->height * 4, frame->height) + background->height * 4;
  SheetPixels sheet{width, height, {}};
  // A mid grey under the keyed tiles, so white-keyed pixels show as gaps.
  sheet.rgb.assign((size_t)width * height * 3, 96);
  const u8 key = game.colours[1].index;
  sheet.Picture(canvas, tiles.get(), gap, gap, 1, key);
  sheet.Picture(canvas, tiles.get(), gap * 2 + tiles->width, gap, 4, key);
  sheet.Picture(canvas, frame.get(), gap * 3 + tiles->width * 5, gap, 1, 255);
  const i32 below = gap * 2 + std::max(tiles->height * 4, frame->height);
  sheet.Picture(canvas, background.get(), gap, below, 1, 255);
  sheet.Picture(canvas, background.get(), gap * 2 + background->width, below, 4, 255);
  ASSERT_TRUE(kit::WritePngRgb(path, sheet.rgb.data(), sheet.width, sheet.height));
}

}  // namespace
