#pragma once
#include "platform/Types.h"

class Canvas;

// What one drawing left in the frame: a key for what it showed and the
// rows it touched as they were after it. Every drawing call writes pixels
// from its source, never from the frame under them, so drawing the same
// thing over its own result changes no pixel: while the key is the same
// and those rows still hold what it left, the drawing can be skipped.
// (The rain, which darkens the frame under it, is not such a drawing.)
class DrawingMemo {
 public:
  DrawingMemo() = default;
  ~DrawingMemo();
  DrawingMemo(const DrawingMemo&) = delete;
  DrawingMemo& operator=(const DrawingMemo&) = delete;

  // 1 when the canvas still shows the drawing of this key.
  int StillShown(const Canvas* canvas, u64 key) const;
  // Around the drawing: Begin sets the canvas's rows drawn so far aside,
  // End keeps the key and the rows drawn since Begin and puts the others
  // back.
  void Begin(Canvas* canvas);
  void End(Canvas* canvas, u64 key);
  void Forget() { valid_ = 0; }
  // Mixes one value into a key.
  static u64 Mix(u64 key, u64 value) { return (key ^ value) * 0x100000001B3ull + 0x9E3779B97F4A7C15ull; }

 private:
  u8* rows_ = nullptr;  // owned: the frame's rows [top_, bottom_)
  u64 key_ = 0;
  i32 top_ = 0;
  i32 bottom_ = 0;
  u32 valid_ = 0;
  // The canvas's own record of drawn rows while the drawing runs.
  i32 earlierTop_ = 0;
  i32 earlierBottom_ = 0;
  u32 earlierChanged_ = 0;
  u32 earlierRowsSaid_ = 0;
};
