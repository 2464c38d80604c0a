#pragma once
#include "platform/Types.h"

class AdventureServices;
class Image;
class MapArea;

// Where a container's item pile stands on its picture (the depth-1
// picture's pixels, already in view units), and the rule that shows the
// first items of the pile on the picture drawn at another depth.
struct ContainerPile {
  i32 left = 0;
  i32 right = 0;
  i32 bottom = 0;

  // Takes the three values in 320-wide units.
  void Set(i32 leftValue, i32 rightValue, i32 bottomValue);

  // The span and base line of the pile, relative to the picture's top-left
  // corner, for a picture of w x h at view depth 1..4; nearW x nearH is the
  // depth-1 picture's size. 0 when no pile is shown: at depth 0 or 5, or
  // when the depth-1 picture is missing, which leaves nothing to scale by.
  static u32 Rectangle(const ContainerPile& spot, i32 depth, i32 w, i32 h, i32 nearW, i32 nearH, i32& l, i32& r,
                       i32& b);

  // Draws the area's pile standing on the picture drawn at (x, y); nothing
  // without an area or a pile.
  void Draw(AdventureServices* adventure, const MapArea* area, i32 depth, const Image* drawn, const Image* nearest,
            i32 x, i32 y) const;
};
