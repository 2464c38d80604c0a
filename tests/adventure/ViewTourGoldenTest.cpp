// The first-person view of the demo world, drawn by the real game on the
// built data from every stop of the view tour and held by golden frames;
// with VARNOK_VIEW_TOUR_PNG set to a path, the contact sheet of all stops
// (the picture kept as docs/view-tour.png).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "adventure/AdventureScreen.h"
#include "kit/Png.h"
#include "mapobjects/RainObject.h"
#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "platform/RandomGenerator.h"
#include "support/GoldenFrame.h"
#include "support/ViewTourScene.h"

namespace {

const char kSuite[] = "view_tour";

class ViewTour : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(scene.Init()) << "the built data and world in " << VARNOK_BIN_DIR; }

  // The stop drawn on a cleared frame, so that nothing of an earlier stop
  // shows below the view.
  void DrawStop(const ViewTourStop& stop) {
    ASSERT_TRUE(scene.SetUp(stop)) << stop.map;
    scene.game.canvas->Clear(scene.game.colours[0].Value());
    scene.Adventure()->DrawView(0);
  }
  // Ticks of the view after the paint: the animation step moves on once a
  // clock second and 20 frames have passed.
  void RunTicks(int ticks) {
    for (int i = 0; i < ticks; ++i) {
      scene.AdvanceTicks(20, 1000);
      scene.Adventure()->UpdateView(0, 0);
    }
  }
  static const ViewTourStop* StopNamed(const char* name) {
    for (const ViewTourStop& stop : kViewTour)
      if (std::strcmp(stop.name, name) == 0) return &stop;
    return nullptr;
  }

  ViewTourScene scene;
};

TEST_F(ViewTour, EveryStopDrawsItsGoldenFrame) {
  for (const ViewTourStop& stop : kViewTour) {
    SCOPED_TRACE(stop.name);
    DrawStop(stop);
    EXPECT_TRUE(golden::MatchesGolden(kSuite, stop.name, *scene.game.canvas));
  }
}

// Hot spots animate over the kept background: the candles' flames move on
// tick by tick while the walls stay. A person records a hot spot only in
// front of one recorded before it; the keepers' wife stands before none,
// so her frame pins that she stays in the kept background.
TEST_F(ViewTour, HotSpotsAnimateOverTheKeptBackground) {
  const struct {
    const char* stop;
    bool animates;
  } cases[] = {{"corridor_even", true}, {"well_keepers", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stop);
    const ViewTourStop* stop = StopNamed(c.stop);
    ASSERT_NE(stop, nullptr);
    DrawStop(*stop);
    const std::vector<u8> painted(scene.game.canvas->frameBuffer,
                                  scene.game.canvas->frameBuffer + AdventureScreen::kViewWidth * AdventureScreen::kViewHeight);
    EXPECT_EQ(scene.Adventure()->hotSpotCount > 0, c.animates);
    RunTicks(3);
    const bool changed = std::memcmp(painted.data(), scene.game.canvas->frameBuffer, painted.size()) != 0;
    EXPECT_EQ(changed, c.animates);
    EXPECT_TRUE(golden::MatchesGolden(kSuite, std::string(c.stop) + "_later", *scene.game.canvas));
  }
}

// A tick puts back only the rows drawn on since the last one. Each stop's
// ticks, some of them shown and two with a write that names no rows, give
// the same frames as ticks that put back the whole view.
TEST_F(ViewTour, TicksPutBackOnlyTheDrawnRowsAndShowTheSameFrames) {
  Canvas& canvas = *scene.game.canvas;
  auto runTicks = [&](const ViewTourStop& stop, bool wholeView) {
    // Rain and flames draw the same both times: the stop's setting up draws
    // from the generator too, more the first time.
    SeedRandom(17);
    canvas.InitParticles();
    DrawStop(stop);
    SeedRandom(18);
    if (auto* rain = static_cast<RainObject*>(scene.Adventure()->weatherObject)) rain->tickCounter = 0;
    std::vector<std::vector<u8>> frames;
    for (int tick = 0; tick < 6; ++tick) {
      if (wholeView) canvas.MarkRowsChanged(0, AdventureScreen::kViewHeight);
      // A stray pixel in the view, the frame said changed without rows:
      // shown before the tick, and not shown.
      if (tick == 2 || tick == 4) {
        canvas.frameBuffer[110 * Canvas::kWidth + 9 + tick] ^= 0x5a;
        canvas.changed = 1;
        if (tick == 2) canvas.Present();
      }
      scene.AdvanceTicks(20, 1000);
      scene.Adventure()->UpdateView(0, 0);
      if (tick % 2) canvas.Present();
      frames.emplace_back(canvas.frameBuffer, canvas.frameBuffer + Canvas::kPixelCount);
    }
    return frames;
  };
  for (const ViewTourStop& stop : kViewTour) {
    SCOPED_TRACE(stop.name);
    const auto drawnRows = runTicks(stop, false);
    const auto wholeView = runTicks(stop, true);
    for (size_t tick = 0; tick < drawnRows.size(); ++tick) EXPECT_TRUE(drawnRows[tick] == wholeView[tick]) << tick;
  }
}

// All stops in a grid, each view at its own size with the stop's name
// under it.
TEST_F(ViewTour, WritesTheContactSheet) {
  const char* path = std::getenv("VARNOK_VIEW_TOUR_PNG");
  if (!path || !*path) GTEST_SKIP() << "VARNOK_VIEW_TOUR_PNG not set";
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
    DrawStop(stop);
    canvas.FillRect(0, AdventureScreen::kViewHeight, kCellWidth, kLabelHeight, scene.game.colours[0].Value());
    fonts.Select(Fonts::kMedium, scene.game.colours[1].Value(), scene.game.colours[0].Value());
    // The font has no underscore: the label spells the name with spaces.
    std::string label = stop.name;
    for (char& c : label)
      if (c == '_') c = ' ';
    fonts.DrawCentred(0, AdventureScreen::kViewHeight + 1, kCellWidth, kCellHeight, label.c_str(), 0, nullptr,
                      nullptr);
    const int left = kGap + (i % kColumns) * (kCellWidth + kGap);
    const int top = kGap + (i / kColumns) * (kCellHeight + kGap);
    for (int y = 0; y < kCellHeight; ++y)
      for (int x = 0; x < kCellWidth; ++x) {
        const u8 index = canvas.frameBuffer[y * Canvas::kWidth + x];
        std::memcpy(&sheet[((size_t)(top + y) * width + left + x) * 3], &canvas.currentPalette[index * 3], 3);
      }
  }
  ASSERT_TRUE(kit::WritePngRgb(path, sheet.data(), width, height));
}

}  // namespace
