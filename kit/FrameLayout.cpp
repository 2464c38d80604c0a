/*
 * Works out by plain arithmetic, with no state kept, where a whole-scaled frame sits in a window
 * and whether a window fills its display.
 */
#include "kit/FrameLayout.h"

#include <algorithm>

namespace kit {

FrameLayout LayOutFrame(int surfaceWidth, int surfaceHeight, int windowWidth, int windowHeight, int frameWidth,
                        int frameHeight) {
  FrameLayout layout;
  if (frameWidth <= 0 || frameHeight <= 0) return layout;
  const int width = std::max(0, std::min(surfaceWidth, windowWidth));
  const int height = std::max(0, std::min(surfaceHeight, windowHeight));
  layout.scale = std::min(width / frameWidth, height / frameHeight);
  if (layout.scale < 1) return FrameLayout{};
  // At scale 1, a 640 wide frame in 1366 leaves 726, half is 363, and clearing the low two bits
  // gives 360.
  layout.x = ((width - frameWidth * layout.scale) / 2) & ~3;
  layout.y = (height - frameHeight * layout.scale) / 2;
  return layout;
}

bool CoversDisplay(int windowWidth, int windowHeight, int displayWidth, int displayHeight) {
  // Without the checks above zero, a 0x0 display would count as covered.
  return displayWidth > 0 && displayHeight > 0 && windowWidth >= displayWidth && windowHeight >= displayHeight;
}

}  // namespace kit
