// Writes docs/view-tour.png: every stop of the view tour, drawn by the real
// game on the built data, in a grid, each view at its own size with the
// stop's name under it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "SheetFolders.h"
#include "adventure/AdventureScreen.h"
#include "kit/Png.h"
#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "support/ViewTourScene.h"

namespace {

TEST(ViewTourSheet, Writes) {
  ViewTourScene scene;
  ASSERT_TRUE(scene.Init()) << "the built data and world in " << VARNOK_BIN_DIR;
  constexpr int kColumns = 4, kGap = 4, kLabelHeight = 14;
  constexpr int kCellWidth = AdventureScreen::kViewWidth;
  constexpr int kCellHeight = AdventureScreen::kViewHeight + kLabelHeight;
  const int rows = (kViewTourStops + kColumns - 1) / kColumns;
  const int width = kColumns * (kCellWidth + kGap) + kGap;
  const int height = rows * (kCellHeight + kGap) + kGap;
  std::vector<u8> sheet((size_t)width * height * 3, 0);

  Canvas& canvas = *scene.game.canvas;
  Fonts& fonts = *scene.game.fonts;
  for (int i = 0; i < kViewTourStops; ++i) {
    const ViewTourStop& stop = kViewTour[i];
    ASSERT_TRUE(scene.SetUp(stop)) << stop.map;
    canvas.Clear(scene.game.colours[0].Value());
    scene.Adventure()->DrawView(0);
    canvas.FillRect(0, AdventureScreen::kViewHeight, kCellWidth, kLabelHeight, scene.game.colours[0].Value());
    fonts.Select(Fonts::kMedium, scene.game.colours[1].Value(), scene.game.colours[0].Value());
    // The font has no underscore: the label spells the name with spaces.
    std::string label = stop.name;
    for (char& c : label)
      if (c == '_') c = ' ';
    fonts.DrawCentred(0, AdventureScreen::kViewHeight + 1, kCellWidth, kCellHeight, label.c_str(), 0, nullptr, nullptr);
    const int left = kGap + (i % kColumns) * (kCellWidth + kGap);
    const int top = kGap + (i / kColumns) * (kCellHeight + kGap);
    for (int y = 0; y < kCellHeight; ++y)
      for (int x = 0; x < kCellWidth; ++x) {
        const u8 index = canvas.frameBuffer[y * Canvas::kWidth + x];
        std::memcpy(&sheet[((size_t)(top + y) * width + left + x) * 3], &canvas.currentPalette[index * 3], 3);
      }
  }
  ASSERT_TRUE(kit::WritePngRgb(SheetPath("view-tour.png").c_str(), sheet.data(), width, height));
}

}  // namespace
