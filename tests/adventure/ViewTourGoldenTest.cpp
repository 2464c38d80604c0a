// The first-person view of the demo world, drawn by the real game on the
// built data from every stop of the view tour and held by golden frames.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "adventure/AdventureScreen.h"
#include "mapobjects/RainObject.h"
#include "platform/Canvas.h"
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
  std::vector<u8> ViewPixels() const {
    const u8* view = scene.game.canvas->frameBuffer;
    return std::vector<u8>(view, view + AdventureScreen::kViewWidth * AdventureScreen::kViewHeight);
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

// The chamber's gate is a door of its own frame: from either side its
// bars stand in the arch while it is shut and leave it when it is raised.
TEST_F(ViewTour, TheTrapGateShowsItsBarsOnlyWhileShutFromEitherSide) {
  const struct {
    const char* shut;
    const char* raised;
  } sides[] = {{"trap_gate_west", "trap_gate_west_open"}, {"trap_gate_east", "trap_gate_east_open"}};
  for (const auto& side : sides) {
    SCOPED_TRACE(side.shut);
    const ViewTourStop* shut = StopNamed(side.shut);
    const ViewTourStop* raised = StopNamed(side.raised);
    ASSERT_NE(shut, nullptr);
    ASSERT_NE(raised, nullptr);
    DrawStop(*shut);
    const std::vector<u8> shutView = ViewPixels();
    DrawStop(*raised);
    EXPECT_NE(shutView, ViewPixels()) << "the shut gate's arch shows its bars";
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

}  // namespace
