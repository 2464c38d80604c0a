#include "support/SpoiledFrame.h"

#include <vector>

#include "platform/Canvas.h"
#include "support/PlayDriver.h"

std::string DifferenceOverASpoiledArea(PlayDriver& driver, fresh_paint::Area area) {
  u8* frame = driver.game.canvas->frameBuffer;
  const std::vector<u8> shown(frame, frame + Canvas::kPixelCount);
  for (i32 y = area.y; y < area.y + area.height; ++y)
    for (i32 x = area.x; x < area.x + area.width; ++x) frame[y * Canvas::kWidth + x] ^= 0x5A;
  std::string found;
  auto heard = std::move(driver.onFreshPaintDifference);
  driver.onFreshPaintDifference = [&found](const std::string& difference) { found = difference; };
  driver.CheckFreshPaint();
  driver.onFreshPaintDifference = std::move(heard);
  std::copy(shown.begin(), shown.end(), frame);
  return found;
}
