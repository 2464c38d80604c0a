/*
 * Copies the frame's rows from kTop down; without a frame the old pixels stay.
 */
#include "core/SoftKeysAsDrawn.h"

#include <cstring>

void SoftKeysAsDrawn::Keep(const Canvas* canvas) {
  if (!canvas || !canvas->frameBuffer) return;
  std::memcpy(pixels_, canvas->frameBuffer + (size_t)kTop * Canvas::kWidth, sizeof pixels_);
}
