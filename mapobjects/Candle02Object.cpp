#include "mapobjects/Candle02Object.h"

#include "core/AdventureServices.h"
#include "mapobjects/MapObjectClassConstants.h"
#include "mapobjects/MapObjectRegistry.h"
#include "platform/Image.h"

Candle02Object::Candle02Object() { TakeClassConstants(ClassConstantsOf(kClassCandle02)); }

void Candle02Object::LoadImages(RemapSet* shade, RemapSet* second) { sprites.LoadFor(*this, kFlames, shade); }

void Candle02Object::UnloadImages() { sprites.UnloadFor(*this); }

void Candle02Object::PlaceHanging(const MapObjectRegistry& g, i32 d, i32 c, i32 width, i32* x, i32* y) {
  // The geometry is read as one flat array: at depth 5 the "next nearer"
  // entries are the first ones of the following tables, as they always were.
  const i32 nearWidth = g.GetGeometry(0, d + 1);
  if (x) *x = (c - 2) * nearWidth + (nearWidth - width) / 2 + g.GetGeometry(1, d + 1);
  if (y) *y = g.GetGeometry(11, d) - (6 - d);
}

void Candle02Object::GetFlamePosition(i32 depth, i32 column, i32 width, i32 height, i32* x, i32* y) const {
  if (registry) PlaceHanging(*registry, depth, column, width, x, y);
}

void Candle02Object::Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) {
  if (depth < 1 || depth > 5 || !adventure || !registry) return;
  Image* picture = sprites.Candle(depth);
  if (!picture) return;
  i32 x = 0, y = 0;
  GetFlamePosition(depth, column, picture->width, picture->height, &x, &y);
  // A candle the hot-spot list cannot take is shown still, with its first
  // flame, rather than not at all.
  if (!adventure->AddViewHotSpot(this, area, cell, -1, picture, depth, column, 0, x, y, x, x + picture->width, 0)) {
    sprites.DrawCandle(*this, cell, picture, depth, x, y, picture->height, 0);
  }
  CandleSprites::StartFlame(*this, area, depth);
}

i32 Candle02Object::Animate(MapArea* area, MapCell* cell, i32 side, Image* image, i32 depth, i32 column, i32 face,
                            i32 x, i32 y) {
  // The flame burns directly below the candle.
  sprites.Animate(*this, area, cell, image, depth, x, y, image ? image->height : 0);
  return 0;
}
