#include "adventure/ViewClip.h"

#include "platform/CanvasClip.h"

namespace {

// Canvas x 0 lies at view x 8: nothing left of it can be drawn.
const i64 kCanvasLeftInView = 8;

}  // namespace

int CutToViewClip(const ViewClipRect& clip, i32 imageWidth, i32 x, i32 y, i32 partX, i32 partY, i32 w, i32 h,
                  u32 mirror, ViewPart& out) {
  // Sums in 64 bits: callers place pictures far outside the view.
  i64 left = x, top = y, width = w, height = h;
  if (width <= 0 || height <= 0) return 0;
  if (left >= clip.right || left + width <= clip.left || top >= clip.bottom || top + height <= clip.top) return 0;

  const i64 leftEdge = clip.left > kCanvasLeftInView ? clip.left : kCanvasLeftInView;
  i64 cutLeft = 0;
  if (left < leftEdge) {
    cutLeft = leftEdge - left;
    width -= cutLeft;
    left = leftEdge;
  }
  const i64 cutRight = left + width > clip.right ? left + width - clip.right : 0;
  width -= cutRight;
  i64 cutTop = 0;
  if (top < clip.top) {
    cutTop = clip.top - top;
    height -= cutTop;
    top = clip.top;
  }
  if (top + height > clip.bottom) height = clip.bottom - top;
  if (width <= 0 || height <= 0) return 0;

  // The visible columns run from partX + cutLeft of the picture as drawn;
  // mirrored, drawn column c shows source column imageWidth - 1 - c.
  const i64 firstDrawn = (i64)partX + cutLeft;
  const i64 srcX = mirror ? (i64)imageWidth - firstDrawn - width : firstDrawn;
  out.x = (i32)(left - kCanvasLeftInView);
  out.y = (i32)top;
  out.srcX = (i32)ClampToI32(srcX);
  out.srcY = (i32)ClampToI32((i64)partY + cutTop);
  out.w = (i32)width;
  out.h = (i32)height;
  out.cut = cutLeft || cutRight || cutTop || height != h ? 1 : 0;
  return 1;
}
