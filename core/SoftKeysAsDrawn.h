#pragma once
#include "platform/Canvas.h"
#include "platform/Types.h"

// The soft-key row of the frame as a screen's last drawing of its legend
// left it. A screen whose legend stays under what it draws next (a
// message that leaves the keys' labels alone) says so with a fact of its
// own; while that fact holds, the frame's row still shows these pixels.
class SoftKeysAsDrawn {
 public:
  static constexpr i32 kTop = 203;
  static constexpr i32 kRows = Canvas::kHeight - kTop;

  // Called at the end of a drawing of the legend.
  void Keep(const Canvas* canvas);
  const u8* Pixels() const { return pixels_; }

 private:
  u8 pixels_[(size_t)Canvas::kWidth * kRows] = {};
};
