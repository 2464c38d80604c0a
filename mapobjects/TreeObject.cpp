/*
 * Draws a single tree per cell and tells whether it blocks the way. Draw picks the copy for the
 * depth, lets Place find its corner, then records that corner in a hot spot or paints at once.
 * Animate paints a recorded tree at the corner it is handed.
 */
#include "mapobjects/TreeObject.h"

#include "core/AdventureServices.h"
#include "core/GameCore.h"
#include "core/MapCell.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectClassConstants.h"
#include "mapobjects/MapObjectRegistry.h"
#include "mapobjects/ViewSprites.h"
#include "platform/Image.h"

TreeObject::TreeObject() { TakeClassConstants(ClassConstantsOf(kClassTree)); }

TreeObject::~TreeObject() { UnloadImages(); }

void TreeObject::LoadImages(RemapSet* shade, RemapSet* second) {
  shadeSet = shade;
  if (loaded) return;
  u32 total = 0;
  if (game && IsRecordId(imageId)) game->LoadDistanceSprites(treeSprites, (u16)imageId, shade, 0, nullptr, total);
  imageBytes += (i32)total;
  loaded = 1;
}

// Zeroing the byte count matters because LoadImages adds to it.
void TreeObject::UnloadImages() {
  treeSprites.Free();
  imageBytes = 0;
  loaded = 0;
}

// A null area counts as visible, so the tree then blocks.
i32 TreeObject::IsBlocking(MapArea* area) { return !area || area->IsVisible() ? 1 : 0; }

void TreeObject::Place(i32 depth, i32 column, const MapObjectRegistry& geometry, i32 w, i32 h, i32& x, i32& y) {
  // At depth 5 the far edge's entries are read past their tables, as the
  // flat geometry array gives them.
  const i32 farWidth = geometry.GetGeometry(0, depth + 1);
  // Sideways the tree is centred on the face one depth further on, while its foot uses this depth.
  // A tree wider than that face hangs over both edges: width 60 on a face of 40 starts 10 to the
  // left.
  x = (column - 2) * farWidth + (farWidth - w) / 2 + geometry.GetGeometry(1, depth + 1);
  y = geometry.GetGeometry(11, depth) - h + geometry.GetGeometry(9, depth);
}

void TreeObject::Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) {
  // Other faces of the cell are ignored, so the tree is not painted again for them.
  if (depth < 1 || face != 0 || !adventure || !registry) return;
  Image* image = SpriteForDepth(treeSprites, depth);
  if (!image) return;
  i32 x, y;
  Place(depth, column, *registry, image->width, image->height, x, y);
  // A hot spot the view cannot take (its list is full) is painted now.
  if (adventure->HasHotSpots() &&
      adventure->AddViewHotSpot(this, area, cell, -1, nullptr, depth, column, 0, x, y, x, x + image->width, 1))
    return;
  adventure->DrawViewImage(image, x, y, 0, ViewKeyColour(game), cell ? cell->variant : 0, 1);
}

i32 TreeObject::Animate(MapArea* area, MapCell* cell, i32 side, Image* image, i32 depth, i32 column, i32 face,
                        i32 x, i32 y) {
  const Image* tree = SpriteForDepth(treeSprites, depth);
  if (tree && adventure) adventure->DrawViewImage(tree, x, y, 0, ViewKeyColour(game), cell ? cell->variant : 0, 1);
  return 0;
}
