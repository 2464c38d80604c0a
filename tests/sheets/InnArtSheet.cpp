// Writes docs/inn-art.png, the inn's pictures of the built data as a
// contact sheet: both room layouts
// composed as the inn draws them, plain and tinted, the open room with
// hirelings waiting in their frames, then the bartender's loops frame by
// frame.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "SheetFolders.h"
#include "core/GameCore.h"
#include "kit/Png.h"
#include "platform/Canvas.h"
#include "platform/ColourVariant.h"
#include "platform/ImageLoader.h"
#include "platform/RecordIds.h"
#include "support/BuiltDataFixture.h"
#include "support/SheetPixels.h"

namespace {

constexpr i32 kRoomHeight = 120;

class InnArtSheet : public BuiltDataFixture {
 protected:
  void BlitRecord(u16 id, i32 x, i32 y) {
    std::unique_ptr<Image> image(game.imageLoader->Load(id));
    ASSERT_NE(image, nullptr) << id;
    game.canvas->Blit(image.get(), x, y, 0);
  }

  // The room's pictures where the inn puts them, through the tint when
  // there is one, and the bartender's frame n over them.
  void DrawRoom(bool openRoom, u16 frame, const ColourVariant* tint) {
    Canvas& canvas = *game.canvas;
    canvas.Clear(game.colours[0].Value());
    canvas.SetRemapFrom(tint);
    if (openRoom) {
      for (u16 i = 0; i < kInnWallCount; ++i) BlitRecord((u16)(kInnWallFirstRecord + i), i * 44, 0);
      BlitRecord((u16)(kRoomBartenderFirstRecord + frame), 12, 0);
    } else {
      for (u16 i = 1; i < kInnWallCount; ++i) BlitRecord((u16)(kInnWallFirstRecord + i), (i - 1) * 44, 0);
      BlitRecord(kInnCounterRecord, 132, 0);
      BlitRecord((u16)(kCounterBartenderFirstRecord + frame), 150, 30);
    }
    canvas.ResetRemap();
  }

  // Five hirelings waiting, each portrait in its frame.
  void DrawHirelings() {
    const i32 xs[] = {1, 36, 71, 106, 141};
    for (i32 k = 0; k < 5; ++k) {
      BlitRecord(kHirelingFrameRecord, xs[k], 80);
      BlitRecord((u16)(kPortraitFirstRecord + k * 7), xs[k] + 2, 82);
    }
  }

  // The canvas's rectangle copied onto the sheet at (x0, y0), k times.
  void Copy(SheetPixels& sheet, i32 sx, i32 sy, i32 w, i32 h, i32 x0, i32 y0, i32 k) {
    const Canvas& canvas = *game.canvas;
    for (i32 y = 0; y < h * k; ++y)
      for (i32 x = 0; x < w * k; ++x) {
        const u8 index = canvas.frameBuffer[(sy + y / k) * Canvas::kWidth + sx + x / k];
        std::memcpy(&sheet.rgb[((size_t)(y0 + y) * sheet.width + x0 + x) * 3], &canvas.currentPalette[index * 3], 3);
      }
  }
};

TEST_F(InnArtSheet, Writes) {
  const std::string sheetPath = SheetPath("inn-art.png");
  const char* path = sheetPath.c_str();
  StartGame();
  ColourVariant tint;
  tint.Set(kInnRemapRecord, "");
  ASSERT_NE(tint.Load(game.canvas), nullptr);
  const ColourVariant* const tints[] = {nullptr, &tint};
  const i32 gap = 8, room = Canvas::kWidth;
  // The widest row is the loops': seven frames at 1x, seven at 2x.
  const i32 width = gap + 7 * 48 + 7 * 60;
  const i32 height = gap + 2 * (kRoomHeight + gap) + 120 + gap;
  SheetPixels sheet{width, height, {}};
  sheet.rgb.assign((size_t)width * height * 3, 96);
  // Row one: the open room, the counter layout, both tinted; row two: the
  // open room with hirelings waiting, plain and tinted, then the frames.
  i32 x = gap;
  for (const ColourVariant* variant : tints)
    for (bool openRoom : {true, false}) {
      DrawRoom(openRoom, 0, variant);
      Copy(sheet, 0, 0, room, kRoomHeight, x, gap, 1);
      x += room + gap;
    }
  const i32 row2 = gap * 2 + kRoomHeight;
  x = gap;
  for (const ColourVariant* variant : tints) {
    DrawRoom(true, 3, variant);
    DrawHirelings();
    Copy(sheet, 0, 0, room, kRoomHeight, x, row2, 1);
    x += room + gap;
  }
  // The room bartender's loop at 1x, then the counter one's at 2x.
  const i32 row3 = row2 + kRoomHeight + gap;
  for (u16 n = 0; n < kBartenderFrameCount; ++n) {
    DrawRoom(true, n, nullptr);
    Copy(sheet, 12, 0, 40, 110, gap + n * 48, row3, 1);
    DrawRoom(false, n, nullptr);
    Copy(sheet, 150, 30, 26, 60, gap + 7 * 48 + n * 60, row3, 2);
  }
  ASSERT_TRUE(kit::WritePngRgb(path, sheet.rgb.data(), sheet.width, sheet.height));
}

}  // namespace
