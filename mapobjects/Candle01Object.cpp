/*
 * Places a wall candle for each face it can be seen on and hands it over to be animated. Draw
 * turns the view position into a recorded depth, picks that copy, places it and adds a hot spot,
 * then restarts the flame's state. Animate later paints candle and flame from that state, so
 * StartFlame has to run before it can show anything.
 */
#include "mapobjects/Candle01Object.h"

#include "core/AdventureServices.h"
#include "mapobjects/MapObjectClassConstants.h"
#include "mapobjects/MapObjectRegistry.h"
#include "platform/Image.h"

Candle01Object::Candle01Object() { TakeClassConstants(ClassConstantsOf(kClassCandle01)); }

void Candle01Object::LoadImages(RemapSet* shade, RemapSet* second) { sprites.LoadFor(*this, kFlames, shade); }

void Candle01Object::UnloadImages() { sprites.UnloadFor(*this); }

// The front and right wall faces keep their own depth from 1 up. On other faces, columns 3 and 4
// show the next copy: column 3 at depth 0 records 1, at depth 4 records 5, and at depth 5 nothing.
// The outer columns 0 and 4 show the candle only at depths 3 and 4.
i32 Candle01Object::RecordedDepth(i32 d, i32 c, i32 face) {
  if (d < 0 || d > 5 || c < 0 || c > 4) return 0;
  if (face == 0 || face == kRightWallFace) return d >= 1 ? d : 0;
  switch (c) {
    case 1: return d >= 1 ? d : 0;
    case 3: return d <= 4 ? d + 1 : 0;
    case 0: return d == 3 || d == 4 ? d : 0;
    case 4: return d == 3 || d == 4 ? d + 1 : 0;
    default: return 0;
  }
}

// Expects a position RecordedDepth accepts, since the last branch takes whatever the others leave.
// The small terms in d are pixel nudges that mostly shrink with distance.
ViewPlacement Candle01Object::Place(const MapObjectRegistry& g, i32 d, i32 c, i32 face, i32 w, i32 h) {
  auto G = [&g](i32 table, i32 depth) { return g.GetGeometry(table, depth); };
  const i32 bottom = G(11, d) + G(9, d) - h;
  const i32 nearBottom = G(11, d + 1) + G(9, d + 1) - h;
  ViewPlacement at;
  if (face == 0) {
    at.x = (c - 2) * G(0, d) + G(1, d);
    at.y = bottom + (8 - d);
  } else if (face == kRightWallFace) {
    // The extra 5 applies to the nearest copy alone: the nudge is 0 at depth 1, 4 at depth 2 and 3
    // at depth 3.
    at.x = (c - 2) * G(0, d) + G(1, d) + (6 - d) - (d == 1 ? 5 : 0);
    at.y = bottom - (3 - d / 2);
  } else if (c == 1) {
    at.x = G(1, d) + (8 - d);
    at.y = bottom + (3 - d / 2);
  } else if (c == 3) {
    // Columns 3 and 4 are anchored to the d + 1 entries because their picture is the copy for d +
    // 1; subtracting w lines up its right edge.
    at.x = G(0, d + 1) + G(1, d + 1) + (5 - d) - w;
    at.y = nearBottom + 2 * (5 - d) - (3 - d / 2);
  } else if (c == 0) {
    at.x = G(1, d) - G(0, d) + (12 - d);
    at.y = bottom;
  } else {
    at.x = 2 * G(0, d + 1) + G(1, d + 1) - (3 - d / 2) - w;
    at.y = nearBottom + (5 - d / 2);
  }
  return at;
}

void Candle01Object::Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) {
  if (!adventure || !registry) return;
  const i32 recorded = RecordedDepth(depth, column, face);
  if (recorded == 0) {
    // Straight ahead on a side wall two or three cells on the candle shows
    // nothing, yet its flame restarts as if it had been drawn.
    if (face != 0 && face != kRightWallFace && column == 2 && (depth == 3 || depth == 4)) {
      CandleSprites::StartFlame(*this, area, depth);
    }
    return;
  }
  // The recorded depth, not the view depth, selects the copy here and goes into the hot spot and
  // the state, so candle and flame stay the same size.
  Image* picture = sprites.Candle(recorded);
  if (!picture) return;
  const ViewPlacement at = Place(*registry, depth, column, face, picture->width, picture->height);
  // A candle the hot-spot list cannot take is shown still, with its first
  // flame, rather than not at all.
  if (!adventure->AddViewHotSpot(this, area, cell, -1, picture, recorded, column, 0, at.x, at.y, at.x,
                                 at.x + picture->width, 0)) {
    sprites.DrawCandle(*this, cell, picture, recorded, at.x, at.y, 0, 0);
  }
  CandleSprites::StartFlame(*this, area, recorded);
}

i32 Candle01Object::Animate(MapArea* area, MapCell* cell, i32 side, Image* image, i32 depth, i32 column, i32 face,
                            i32 x, i32 y) {
  // The flame pictures are drawn over the candle at its own position.
  sprites.Animate(*this, area, cell, image, depth, x, y, 0);
  return 0;
}
