#include "adventure/ItemPileLayout.h"

namespace {

// How far an icon sinks below the base line.
i32 Sink(const PileIcon& icon, i32 depth) {
  // Near the party an icon group without a spacing sinks by a sixth.
  const i32 spacing = icon.spacing == 0 && depth == 0 ? 6 : icon.spacing;
  return spacing == 0 ? 0 : icon.height / spacing;
}

}  // namespace

void ItemPileLayout::Place(const PileIcon* icons, i32 count, i32 left, i32 right, i32 depth, i32 baseY,
                           PilePlace* places) {
  if (count > kMaxIcons) count = kMaxIcons;
  if (count <= 0) return;
  const i32 span = right - left;
  const i32 overlap = 5 - depth;

  // Rows: an icon that does not fit what remains of a row that already
  // holds one starts the next row. What remains never drops below 0.
  u32 rowStart[kMaxIcons] = {};
  i32 rowWidth[kMaxIcons] = {};  // of the row an icon starts
  i32 remaining = span;
  i32 currentRow = -1;
  for (i32 i = 0; i < count; ++i) {
    const i32 advance = icons[i].width - overlap;
    if (i == 0 || remaining < advance) {
      rowStart[i] = 1;
      currentRow = i;
      remaining = span;
    }
    remaining -= advance;
    if (remaining < 0) remaining = 0;
    rowWidth[currentRow] = span - remaining;
  }

  // Rows alternate right and left of the centre by the overlap (the
  // counter runs 1, 0, -1 ...; odd means right) and step down.
  const i32 rowStep = depth == 0 ? 1 : overlap / 2;
  i32 alternation = 1;
  i32 offset = rowStep;
  i32 x = left;
  for (i32 i = 0; i < count; ++i) {
    if (rowStart[i]) {
      const i32 shift = alternation % 2 != 0 ? overlap : -overlap;
      x = left + (span - rowWidth[i]) / 2 + shift;
      offset -= rowStep;
      --alternation;
    }
    places[i].x = x;
    places[i].y = baseY + Sink(icons[i], depth) - offset - icons[i].height;
    x += icons[i].width - overlap;
  }
}
