#pragma once
#include "platform/Types.h"

// The rectangle of the first-person view that drawing may touch, in view
// coordinates (view x is Canvas x + 8).
struct ViewClipRect {
  i32 left;
  i32 top;
  i32 right;
  i32 bottom;
};

// What of an image part remains inside the view clip, ready for the Canvas:
// its Canvas position, the source column and row it starts from and its
// size. For a mirrored part srcX is the first of the source columns read,
// which the Canvas draws right to left.
struct ViewPart {
  i32 x;
  i32 y;
  i32 srcX;
  i32 srcY;
  i32 w;
  i32 h;
  u32 cut;  // 1 when an edge cut the part
};

// Cuts the w x h part that starts at (partX, partY) of an image imageWidth
// wide, drawn with its top-left corner at view (x, y), to the clip and to
// the Canvas's left edge (view x 8). Mirrored, partX counts columns of the
// mirrored picture, so a part always shows the piece of the picture the
// caller sees: a cut on either or both sides keeps exactly the columns
// still visible. 0 when nothing of the part lies inside.
int CutToViewClip(const ViewClipRect& clip, i32 imageWidth, i32 x, i32 y, i32 partX, i32 partY, i32 w, i32 h,
                  u32 mirror, ViewPart& out);
