#pragma once
#include "platform/Types.h"
#include "tools/ArtCanvas.h"

// A ramp step kept inside the 16 tones of a material.
inline int Clamp15(int v) { return v < 0 ? 0 : (v > 15 ? 15 : v); }

// A block of material lit from the top left: a lighter top and left edge,
// a darker bottom and right edge.
inline void Block(ArtCanvas& c, i32 x, i32 y, i32 w, i32 h, ArtMaterial m, int base) {
  c.Rect(x, y, w, h, Tone(m, base));
  c.Rect(x, y, w, 1, Tone(m, base + 3));
  c.Rect(x, y, 1, h, Tone(m, base + 2));
  c.Rect(x, y + h - 1, w, 1, Tone(m, base - 4));
  c.Rect(x + w - 1, y, 1, h, Tone(m, base - 3));
}

// The drawing families of the map-object art, each answering the record
// ids it knows and an empty picture for any other.

// Walls, brick doors and their leaves, doorways, torches, wall switches,
// backdrops, roads and road masks.
ArtCanvas DrawWallFamily(u16 id);
// Things mounted on a wall side: house doors, windows, roofs, decorations,
// shelves, cracks, traps in walls, levers, buttons, keyholes, candles and
// signs, each with its side and far-side pictures.
ArtCanvas DrawMountedFamily(u16 id);
// Things standing on the floor: trees, bushes, plants, rocks, columns,
// pools, holes, containers, people, stairs, stands and the rest.
ArtCanvas DrawFloorFamily(u16 id);
