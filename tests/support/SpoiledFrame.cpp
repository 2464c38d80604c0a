/*
 * Changes an area of the driver's frame on purpose and returns what the fresh-paint check reports
 * about it. Both public functions only choose how a pixel changes; the shared helper saves the
 * frame, spoils it, runs the check and restores everything.
 */
#include "support/SpoiledFrame.h"

#include <functional>
#include <vector>

#include "platform/Canvas.h"
#include "support/PlayDriver.h"

namespace {

std::string DifferenceOverAnArea(PlayDriver& driver, fresh_paint::Area area, const std::function<u8(u8)>& spoil) {
  u8* frame = driver.game.canvas->frameBuffer;
  const std::vector<u8> shown(frame, frame + Canvas::kPixelCount);
  // There is no clipping, so the area must lie within the frame.
  for (i32 y = area.y; y < area.y + area.height; ++y)
    for (i32 x = area.x; x < area.x + area.width; ++x) frame[y * Canvas::kWidth + x] = spoil(frame[y * Canvas::kWidth + x]);
  std::string found;
  auto heard = std::move(driver.onFreshPaintDifference);
  driver.onFreshPaintDifference = [&found](const std::string& difference) { found = difference; };
  driver.CheckFreshPaint();
  // The temporary handler refers to the local found, so it must be replaced before returning.
  driver.onFreshPaintDifference = std::move(heard);
  std::copy(shown.begin(), shown.end(), frame);
  return found;
}

}  // namespace

std::string DifferenceOverASpoiledArea(PlayDriver& driver, fresh_paint::Area area) {
  // XOR with a nonzero value alters every pixel: 0x00 becomes 0x5A and 0x5A becomes 0x00.
  return DifferenceOverAnArea(driver, area, [](u8 pixel) { return (u8)(pixel ^ 0x5A); });
}

std::string DifferenceOverARecolouredArea(PlayDriver& driver, fresh_paint::Area area, const u8* table) {
  return DifferenceOverAnArea(driver, area, [table](u8 pixel) { return table[pixel]; });
}
