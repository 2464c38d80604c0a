/*
 * Draws a shelf on the front, side or far side of a wall and opens its area's item pile on use.
 * Draw asks ChoosePicture which picture a face shows, takes its size to Place, and paints the
 * result at once or leaves a side face to a hot spot that Animate paints later. OpenContainerOnUse
 * holds the use action as a free function, so other container kinds can share it.
 */
#include "mapobjects/ShelfObject.h"
#include "mapobjects/ViewPlacement.h"

#include "core/AdventureServices.h"
#include "core/MapCell.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectClassConstants.h"
#include "mapobjects/MapObjectRegistry.h"
#include "mapobjects/ViewSprites.h"
#include "mapobjects/WallMountedPlacement.h"
#include "platform/Image.h"

namespace {

i32 Max(i32 a, i32 b) { return a > b ? a : b; }

}  // namespace

i32 OpenContainerOnUse(MapObject& owner, MapArea* area, u32* redraw) {
  if (!area || !area->IsVisible() || !owner.adventure) return 0;
  if (redraw) *redraw = 0;
  return (i32)owner.adventure->OpenContainer(area, &owner);
}

ShelfObject::ShelfObject() { TakeClassConstants(ClassConstantsOf(kClassShelf)); }

ShelfObject::~ShelfObject() { UnloadImages(); }

void ShelfObject::LoadImages(RemapSet* shade, RemapSet* second) {
  shadeSet = shade;
  if (loaded) return;
  u32 total = 0;
  sprites.LoadAll(game, imageId, shade, 0, 0, total);
  imageBytes += (i32)total;
  loaded = 1;
}

void ShelfObject::UnloadImages() {
  sprites.Free();
  imageBytes = 0;
  loaded = 0;
}

PictureChoice ShelfObject::ChoosePicture(i32 depth, i32 column, i32 face) {
  return ChooseSidePicture(depth, column, face);
}

ViewPlacement ShelfObject::Place(const MapObjectRegistry& geometry, const PictureChoice& choice, i32 depth,
                                 i32 column, i32 w, i32 h) {
  auto G = [&geometry](i32 table, i32 d) { return geometry.GetGeometry(table, d); };
  const i32 d = depth, c = column;
  ViewPlacement place;
  // A shelf hangs a third of the way down its wall, never above the top.
  const i32 hangingY = Max(G(11, d) + (G(9, d) - h) / 3, G(11, d));
  if (choice.set == PictureChoice::kFront) {
    place.x = (c - 2) * G(0, d) + (G(0, d) - w) / 2 + G(1, d);
    place.y = hangingY;
  } else if (choice.set == PictureChoice::kSide) {
    place.y = hangingY;
    if (c == 1) {
      // Four fifths along the gap between this depth's edge and the next one's: with edges 10 and
      // 60 and a picture 20 wide, 10 + 30 * 4 / 5 = 34.
      place.x = G(1, d) + (G(1, d + 1) - G(1, d) - w) * 4 / 5;
      place.mirror = 1;
    } else {
      place.x = G(1, d) + G(0, d) - w;
    }
    // A picture wider than its room makes the gap negative; with the edges 10 and 60, a width of
    // 80 gives -14 in column 1, raised here to 10.
    place.x = Max(place.x, G(1, d));
  } else if (choice.set == PictureChoice::kFarSide) {
    place.y = G(4, d) + (G(9, d) - h) / 3;
    if (c == 4) {
      // With a strip 40 wide and a picture 10 wide, the free 30 puts column 4 at 10 from its edge;
      // the mirrored columns below stand 22 in.
      place.x = Max(G(7, d) + (G(3, d) - w) / 3, G(7, d));
    } else {
      place.x = G(6, d) + (G(3, d) - w) * 3 / 4;
      place.mirror = 1;
    }
  }
  return place;
}

void ShelfObject::Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) {
  if (!adventure || !registry) return;
  const PictureChoice choice = ChoosePicture(depth, column, face);
  Image* image = sprites.Picture(choice);
  if (!image) return;
  const ViewPlacement place = Place(*registry, choice, depth, column, image->width, image->height);
  const u8 variant = SideVariant(cell, side);
  if (choice.set == PictureChoice::kSide) {
    // A side face sticks out of its wall: drawn after the farther animated
    // objects when there are any, so that it stays in front of them.
    if (adventure->HasHotSpots() &&
        adventure->AddViewHotSpot(this, area, cell, side, image, depth, column, (i32)place.mirror, place.x, place.y,
                                  place.x, place.x + image->width, 1))
      return;
    // Also reached when the view refuses the hot spot, so the shelf is painted now rather than
    // lost.
    adventure->DrawViewImage(image, place.x, place.y, place.mirror, ViewKeyColour(game), variant, 1);
    return;
  }
  adventure->DrawViewImage(image, place.x, place.y, place.mirror, ViewKeyColour(game), variant, 1);
  if (choice.set == PictureChoice::kFront)
    itemSpot.Draw(adventure, area, depth, image, SpriteForDepth(sprites.front, 1), place.x, place.y);
}

i32 ShelfObject::Animate(MapArea* area, MapCell* cell, i32 side, Image* image, i32 depth, i32 column, i32 face, i32 x,
                         i32 y) {
  // Draw passes its mirror flag to the hot spot in the face's position, so face 1 means mirrored
  // here.
  if (adventure && image)
    adventure->DrawViewImage(image, x, y, face == 1 ? 1 : 0, ViewKeyColour(game), SideVariant(cell, side), 1);
  return 0;
}

i32 ShelfObject::OnUse(MapArea* area, MapCell* cell, u32* redraw) { return OpenContainerOnUse(*this, area, redraw); }
