#pragma once
#include "platform/Types.h"

// One icon of an item pile: its picture's size and its group's pile
// spacing (how far the icon sinks into the floor: height / spacing).
struct PileIcon {
  i32 width;
  i32 height;
  i32 spacing;
};

// Where an icon's top-left corner goes, in view coordinates.
struct PilePlace {
  i32 x;
  i32 y;
};

// The layout of the icons of a pile lying in the span left .. right of
// the view at a depth, standing on baseY: icons overlap by 5 - depth,
// fill rows in order, each row centred in the span and shifted alternately
// right and left by the overlap, each further row a little lower.
class ItemPileLayout {
 public:
  // At most this many items of a pile are drawn.
  static constexpr i32 kMaxIcons = 10;

  // Places count icons (at most kMaxIcons are taken) into places.
  static void Place(const PileIcon* icons, i32 count, i32 left, i32 right, i32 depth, i32 baseY,
                    PilePlace* places);
};
