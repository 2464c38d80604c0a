#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Types.h"

class GameCore;

// The frame a paint draws, painted in a forked copy of this process: the
// game itself is left exactly as it was (its drawing memos, the front
// targets, the hot spots, the fonts, the frame, the random numbers), so a
// walk plays the same with the paint and without it. The copy runs the
// paint on the game as it stands and sends back the canvas's frame.
struct CopiedPaint {
  // "" when the copy painted; else what went wrong (it crashed, it sent
  // less than a frame).
  std::string failure;
  std::vector<u8> frame;
  // 1 when PaintInPlace made the paint in this process, 0 when a copy did.
  int inPlace = 0;
};

CopiedPaint PaintInACopy(GameCore& game, const std::function<void(GameCore&)>& paint);
