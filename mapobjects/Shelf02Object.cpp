/*
 * Draws a wall shelf on front faces only, places the first items of its pile from the same corner
 * so that they move with it, and opens that pile on use.
 */
#include "mapobjects/Shelf02Object.h"

#include "core/AdventureServices.h"
#include "core/GameCoreDrawing.h"
#include "mapobjects/MapObjectClassConstants.h"
#include "mapobjects/MapObjectRegistry.h"
#include "mapobjects/ShelfObject.h"
#include "mapobjects/ViewSprites.h"
#include "mapobjects/WallMountedPlacement.h"
#include "platform/Image.h"

Shelf02Object::Shelf02Object() { TakeClassConstants(ClassConstantsOf(kClassShelf02)); }

Shelf02Object::~Shelf02Object() { UnloadImages(); }

void Shelf02Object::LoadImages(RemapSet* shade, RemapSet* second) {
  shadeSet = shade;
  if (loaded) return;
  u32 total = 0;
  if (game && IsRecordId(imageId)) game->LoadDistanceSprites(front, (u16)imageId, shade, 0, nullptr, total);
  imageBytes += (i32)total;
  loaded = 1;
}

void Shelf02Object::UnloadImages() {
  front.Free();
  imageBytes = 0;
  loaded = 0;
}

void Shelf02Object::Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) {
  if (!adventure || !registry || face != 0) return;
  Image* image = SpriteForDepth(front, depth);
  if (!image) return;
  auto G = [this](i32 table, i32 d) { return registry->GetGeometry(table, d); };
  const i32 d = depth, w = image->width, h = image->height;
  // Column 2 is the view's middle, so its offset is 0. With a cell 100 wide, G(1, d) = 60 and a
  // picture 40 wide, column 2 gives 0 + 30 + 60 = 90 and column 3 gives 190.
  const i32 x = (column - 2) * G(0, d) + (G(0, d) - w) / 2 + G(1, d);
  // Centred on its wall's height, never above the top.
  i32 y = G(11, d) + (G(9, d) - h) / 2;
  if (y < G(11, d)) y = G(11, d);
  adventure->DrawViewImage(image, x, y, 0, ViewKeyColour(game), SideVariant(cell, side), 1);
  // The item position is given on the depth-1 picture, so that copy goes along with the drawn one.
  itemSpot.Draw(adventure, area, depth, image, SpriteForDepth(front, 1), x, y);
}

i32 Shelf02Object::OnUse(MapArea* area, MapCell* cell, u32* redraw) { return OpenContainerOnUse(*this, area, redraw); }
