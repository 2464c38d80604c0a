#include "platform/DrawingMemo.h"

#include <algorithm>
#include <cstring>

#include "platform/Canvas.h"

DrawingMemo::~DrawingMemo() { delete[] rows_; }

int DrawingMemo::StillShown(const Canvas* canvas, u64 key) const {
  if (!valid_ || key != key_ || !canvas || !canvas->frameBuffer) return 0;
  const size_t offset = (size_t)top_ * Canvas::kWidth, bytes = (size_t)(bottom_ - top_) * Canvas::kWidth;
  return std::memcmp(canvas->frameBuffer + offset, rows_, bytes) == 0;
}

void DrawingMemo::Begin(Canvas* canvas) {
  if (!canvas) return;
  earlierTop_ = canvas->changedTop;
  earlierBottom_ = canvas->changedBottom;
  earlierChanged_ = canvas->changed;
  earlierRowsSaid_ = canvas->rowsSaid;
  canvas->changedTop = Canvas::kHeight;
  canvas->changedBottom = 0;
}

void DrawingMemo::End(Canvas* canvas, u64 key) {
  valid_ = 0;
  if (!canvas) return;
  const i32 top = canvas->changedTop, bottom = canvas->changedBottom;
  if (canvas->frameBuffer && top < bottom) {
    if (!rows_) rows_ = new u8[Canvas::kPixelCount];
    const size_t offset = (size_t)top * Canvas::kWidth, bytes = (size_t)(bottom - top) * Canvas::kWidth;
    std::memcpy(rows_, canvas->frameBuffer + offset, bytes);
    top_ = top;
    bottom_ = bottom;
    key_ = key;
    valid_ = 1;
  }
  // A frame changed with no rows named has all its rows compared, or is
  // sent whole when a caller set the flag: the drawing's rows must not
  // narrow that.
  if (earlierChanged_ && earlierTop_ >= earlierBottom_) {
    canvas->changedTop = Canvas::kHeight;
    canvas->changedBottom = 0;
    canvas->changed = 1;
    canvas->rowsSaid = earlierRowsSaid_;
    return;
  }
  // The earlier rows are changed again, not drawn again: the rows' keeper
  // heard of them when they were drawn.
  if (earlierTop_ < earlierBottom_) {
    canvas->changed = 1;
    canvas->changedTop = std::min(canvas->changedTop, earlierTop_);
    canvas->changedBottom = std::max(canvas->changedBottom, earlierBottom_);
  }
}
