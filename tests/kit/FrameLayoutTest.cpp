/*
 * Checks where a 176x220 frame is placed and how far it is enlarged for given surface and window
 * sizes, and when a window counts as covering the display.
 */
#include "kit/FrameLayout.h"

#include <gtest/gtest.h>

namespace {

// The frame in the window as it really is, whatever size its pixels
// report after a change.
TEST(FrameLayout, TheFrameFitsTheWindowAsItReallyIs) {
  struct Case {
    const char* what;
    int surfaceWidth, surfaceHeight, windowWidth, windowHeight;
    // Expected left and top margins and whole-number scale, worked out from the smaller of surface
    // and window on each axis. For 500x500 the scale is 2, so the frame is 352x440; the margins
    // are 74, rounded down to 72, and 30. At scale 0 both margins are 0.
    int x, y, scale;
  } cases[] = {
      {"a window at scale 2", 352, 440, 352, 440, 0, 0, 2},
      {"fullscreen on 1024x768: scale 3 centred", 1024, 768, 1024, 768, 248, 54, 3},
      {"the left edge rounded down to 4 pixels", 1023, 768, 1023, 768, 244, 54, 3},
      {"a fullscreen no window manager carried out: pixels for 1024x768, a window of 352x440", 1024, 768, 352,
       440, 0, 0, 2},
      {"back from it: the window grew, its pixels did not yet", 352, 440, 1024, 768, 0, 0, 2},
      {"a resized window between scales", 500, 500, 500, 500, 72, 30, 2},
      {"smaller than the frame: black", 170, 220, 170, 220, 0, 0, 0},
      {"no pixels at all", 0, 0, 352, 440, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const kit::FrameLayout layout = kit::LayOutFrame(c.surfaceWidth, c.surfaceHeight, c.windowWidth, c.windowHeight, 176, 220);
    EXPECT_EQ(layout.scale, c.scale);
    EXPECT_EQ(layout.x, c.x);
    EXPECT_EQ(layout.y, c.y);
    // Bounds the right and bottom edges by both sizes, so a stale surface or window size can't
    // push the frame outside the other.
    EXPECT_LE(layout.x + 176 * layout.scale, std::min(c.surfaceWidth, c.windowWidth)) << "the frame is cut";
    EXPECT_LE(layout.y + 220 * layout.scale, std::min(c.surfaceHeight, c.windowHeight)) << "the frame is cut";
  }
}

TEST(FrameLayout, FullscreenTookEffectOnlyWhereTheWindowCoversTheDisplay) {
  EXPECT_TRUE(kit::CoversDisplay(1024, 768, 1024, 768));
  EXPECT_FALSE(kit::CoversDisplay(352, 440, 1024, 768)) << "no window manager carried it out";
  // One short side is enough to fail: the width matches, but 740 is below 768.
  EXPECT_FALSE(kit::CoversDisplay(1024, 740, 1024, 768));
  EXPECT_FALSE(kit::CoversDisplay(1024, 768, 0, 0)) << "no display known";
}

}  // namespace
