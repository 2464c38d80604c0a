/*
 * Scales the place of a container's item pile, given for the nearest picture, to the picture
 * actually drawn, and has the pile drawn there.
 */
#include "mapobjects/ContainerPile.h"

#include "core/AdventureServices.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/ViewUnits.h"
#include "platform/Image.h"

void ContainerPile::Set(i32 leftValue, i32 rightValue, i32 bottomValue) {
  left = ScaleToView(leftValue);
  right = ScaleToView(rightValue);
  bottom = ScaleToView(bottomValue);
}

u32 ContainerPile::Rectangle(const ContainerPile& spot, i32 depth, i32 w, i32 h, i32 nearW, i32 nearH, i32& l,
                             i32& r, i32& b) {
  // Besides the depth range, this keeps the divisions below from dividing by zero.
  if (depth < 1 || depth > 4 || nearW <= 0 || nearH <= 0) return 0;
  if (depth == 1) {
    l = spot.left;
    r = spot.right;
    b = spot.bottom;
    return 1;
  }
  // The depth-1 places scaled by how much smaller this picture is; the
  // ratio is kept in fixed point as the view tables are.
  const i64 scale = 100000;
  // With left 20, nearW 80 and w 40: 20 * 100000 / 80 = 25000, times 40 / 100000 gives 10. The
  // 64-bit scale keeps the products from overflowing an i32.
  l = (i32)((spot.left * scale / nearW) * w / scale);
  r = (i32)((spot.right * scale / nearW) * w / scale);
  b = (i32)((spot.bottom * scale / nearH) * h / scale);
  return 1;
}

void ContainerPile::Draw(AdventureServices* adventure, const MapArea* area, i32 depth, const Image* drawn,
                         const Image* nearest, i32 x, i32 y) const {
  if (!adventure || !area || !area->pile || !drawn || !nearest) return;
  i32 l = 0, r = 0, b = 0;
  if (!Rectangle(*this, depth, drawn->width, drawn->height, nearest->width, nearest->height, l, r, b)) return;
  adventure->DrawItemPile(area->pile, x + l, x + r, depth, y + b);
}
