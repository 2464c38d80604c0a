/*
 * Places a single floor sprite by the kind's options, then either leaves it to the view's hot
 * spots or paints it at once.
 */
#include "mapobjects/FloorStanding.h"

#include "core/AdventureServices.h"
#include "core/MapCell.h"
#include "mapobjects/FloorPlacement.h"
#include "mapobjects/MapObject.h"
#include "mapobjects/MapObjectRegistry.h"
#include "mapobjects/ViewSprites.h"
#include "platform/Image.h"

void DrawStandingOnFloor(MapObject& object, const Image* sprite, MapArea* area, i32 depth, i32 column,
                         MapCell* cell, u32 occludes) {
  AdventureServices* adventure = object.adventure;
  if (!sprite || !adventure || !object.registry) return;
  i32 x, y;
  FloorPlacement::Place(*object.registry, depth, column, object.options, 1, sprite->width, sprite->height, x, y);
  // The order of the tests matters: the hot spot is added only for a raised object when the view
  // already has some. A nonzero result means the sprite was taken over, so painting it here as
  // well would draw it twice.
  if ((object.options & FloorPlacement::kRaisedLittle) && adventure->HasHotSpots() &&
      adventure->AddViewHotSpot(&object, area, cell, -1, nullptr, depth, column, 0, x, y, x, x + sprite->width,
                                occludes ? 1 : 0))
    return;
  DrawStandingSprite(object, sprite, x, y, cell);
}

void DrawStandingSprite(MapObject& object, const Image* sprite, i32 x, i32 y, const MapCell* cell) {
  if (sprite && object.adventure)
    object.adventure->DrawViewImage(sprite, x, y, 0, ViewKeyColour(object.game), cell ? cell->variant : 0, 1);
}
