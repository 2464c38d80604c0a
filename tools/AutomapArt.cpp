#include "tools/AutomapArt.h"

#include <cstdio>

#include "platform/RecordIds.h"
#include "tools/InterfaceArt.h"

namespace {

constexpr i32 kTile = 8;
constexpr i32 kSheetColumns = 8, kSheetRows = 7;

// The map's inks: walls and symbols in dark brown, the party in red.
Rgb WallInk() { return Tone(kMatWood, 2); }
Rgb WallFill() { return Tone(kMatWood, 6); }
Rgb Paper() { return Tone(kMatSand, 11); }

// A line along one side of the tile (0 north, 1 west, 2 south, 3 east),
// thickness pixels deep.
void SideBar(ArtCanvas& c, int side, i32 thickness, Rgb ink) {
  switch (side & 3) {
    case 0: c.Rect(0, 0, kTile, thickness, ink); break;
    case 1: c.Rect(0, 0, thickness, kTile, ink); break;
    case 2: c.Rect(0, kTile - thickness, kTile, thickness, ink); break;
    default: c.Rect(kTile - thickness, 0, thickness, kTile, ink); break;
  }
}

// A small mark standing against one side: a 2 x 4 stub whose place says
// the side.
void SideMark(ArtCanvas& c, int side, Rgb ink) {
  switch (side & 3) {
    case 0: c.Rect(2, 0, 4, 2, ink); break;
    case 1: c.Rect(0, 2, 2, 4, ink); break;
    case 2: c.Rect(2, 6, 4, 2, ink); break;
    default: c.Rect(6, 2, 2, 4, ink); break;
  }
}

// The party's arrow pointing to the side.
void Arrow(ArtCanvas& c, int facing) {
  const Rgb red = Tone(kMatRed, 9), dark = Tone(kMatRed, 3);
  std::vector<ArtPoint> p;
  switch (facing) {
    case 0: p = {{3.5, 0}, {7, 6}, {0, 6}}; break;
    case 1: p = {{0, 3.5}, {6, 0}, {6, 7}}; break;
    case 2: p = {{3.5, 7}, {0, 1}, {7, 1}}; break;
    default: p = {{7, 3.5}, {1, 0}, {1, 7}}; break;
  }
  c.Polygon(p, red);
  c.Outline(dark);
}

void Tree(ArtCanvas& c, Rgb leaf) {
  c.Ellipse(3.5, 3, 3, 2.6, leaf);
  c.Rect(3, 5, 2, 3, Tone(kMatWood, 4));
  c.Outline(Tone(kMatLeaf, 2));
}

void Person(ArtCanvas& c, Rgb body) {
  c.Ellipse(3.5, 1.5, 1.5, 1.5, Tone(kMatSkin, 9));
  c.Rect(2, 3, 4, 4, body);
  c.Outline(WallInk());
}

void Stairs(ArtCanvas& c) {
  for (i32 k = 0; k < 4; ++k) c.Rect(0, k * 2, kTile - k * 2, 1, WallInk());
}

}  // namespace

ArtCanvas DrawAutomapTile(int tile) {
  ArtCanvas c(kTile, kTile);
  const Rgb ink = WallInk();
  switch (tile) {
    case 0:  // unexplored: dark fog
      c.Rect(0, 0, kTile, kTile, Tone(kMatGrey, 2));
      c.Set(2, 2, Tone(kMatGrey, 3));
      c.Set(6, 5, Tone(kMatGrey, 3));
      break;
    case 1: case 2: Tree(c, Tone(kMatLeaf, 8)); break;
    case 3: c.EllipseRing(3.5, 3.5, 3.2, 3.2, Tone(kMatPurple, 9)); c.Set(3, 3, Tone(kMatPurple, 12)); break;
    case 4: c.Rect(1, 2, 6, 4, Tone(kMatWood, 7)); c.Outline(ink); break;
    case 5: Person(c, Tone(kMatStone, 8)); break;
    case 6: for (i32 k = 0; k < 4; ++k) c.Set(1 + 2 * k, 1 + (k * 5) % 6, Tone(kMatStone, 6)); break;
    case 7: c.Polygon({{3.5, 0}, {7, 6}, {0, 6}}, Tone(kMatLeaf, 6)); c.Rect(3, 6, 2, 2, Tone(kMatWood, 4)); break;
    case 8: c.Ellipse(3.5, 3.5, 3, 2.5, Tone(kMatGrey, 1)); break;
    case 9: c.Line(1, 1, 6, 6, Tone(kMatRed, 7)); c.Line(6, 1, 1, 6, Tone(kMatRed, 7)); break;
    case 10: c.Rect(2, 2, 4, 4, Tone(kMatMetal, 8)); c.Outline(ink); break;
    case 11: c.Rect(3, 0, 2, kTile, Tone(kMatWood, 9)); c.Outline(ink); break;  // passage west-east
    case 12: c.Rect(0, 3, kTile, 2, Tone(kMatWood, 9)); c.Outline(ink); break;
    case 13: c.Ellipse(3.5, 3.5, 2.5, 2.5, Tone(kMatStone, 9)); c.Outline(ink); break;
    case 14: c.Ellipse(3.5, 4, 3, 2, Tone(kMatLeaf, 7)); c.Outline(Tone(kMatLeaf, 2)); break;
    case 15: case 16: case 17: case 18: Arrow(c, tile - 15); break;
    case 19: case 20: case 21: case 22:  // a house door in the side
      SideBar(c, tile - 19, 3, Tone(kMatWood, 9));
      SideBar(c, tile - 19, 1, ink);
      break;
    case 23: Person(c, Tone(kMatWater, 8)); break;
    case 24: case 25: case 26: SideMark(c, tile - 23, Tone(kMatWater, 8)); break;
    case 27: case 28: case 29: case 30: SideMark(c, tile - 27, Tone(kMatMetal, 6)); break;
    case 31: case 32: case 33: case 34:  // a sign on the side
      SideMark(c, tile - 31, Tone(kMatGold, 11));
      c.Outline(ink);
      break;
    case 35: case 36: case 37: case 38: Stairs(c); break;
    case 39: case 40: case 41: case 42: SideMark(c, tile - 39, Tone(kMatGrey, 0)); break;
    case 43:  // a wall block, also the wall face on the north side
      c.Rect(0, 0, kTile, kTile, WallFill());
      c.Rect(0, 3, kTile, 1, ink);
      c.Rect(3, 0, 1, 3, ink);
      c.Rect(6, 4, 1, 4, ink);
      SideBar(c, 0, 1, ink);
      break;
    case 44: case 45: case 46: SideBar(c, tile - 43, 2, ink); break;
    case 47: c.Rect(2, 2, 4, 4, Tone(kMatStone, 7)); c.Outline(ink); break;
    case 48: c.Polygon({{1, 7}, {3, 1}, {5, 7}}, Tone(kMatStone, 6)); c.Polygon({{4, 7}, {6, 3}, {7, 7}}, Tone(kMatStone, 8)); break;
    case 49:  // a hidden wall block: the block dotted
      for (i32 y = 0; y < kTile; ++y)
        for (i32 x = (y % 2); x < kTile; x += 2) c.Set(x, y, WallFill());
      break;
    case 50: c.Rect(0, 0, kTile, kTile, Paper()); break;
    default: break;
  }
  return c;
}

namespace {

ArtCanvas TileSheet() {
  ArtCanvas sheet(kTile * kSheetColumns, kTile * kSheetRows);
  for (int t = 0; t < kSheetColumns * kSheetRows; ++t)
    sheet.Stamp(DrawAutomapTile(t), (t % kSheetColumns) * kTile, (t / kSheetColumns) * kTile);
  return sheet;
}

ArtCanvas Parchment(i32 w, i32 h) {
  ArtCanvas c(w, h);
  c.Rect(0, 0, w, h, Tone(kMatSand, 8));
  for (i32 y = 0; y < h; y += 5)
    for (i32 x = (y * 7) % 11; x < w; x += 11) c.Set(x, y, Tone(kMatSand, 7));
  return c;
}

// A wooden board across the frame, rows y to y + h, with a parchment
// label for the title or the time; the label's rounded ends fall in the
// corner pieces, its middle runs plain so the middle pieces repeat.
void Board(ArtCanvas& c, i32 y, i32 h, i32 labelTop, i32 labelHeight) {
  const i32 w = c.Width();
  for (i32 r = 0; r < h; ++r) c.Rect(0, y + r, w, 1, Tone(kMatWood, (r % 4 == 0) ? 5 : 7));
  c.Rect(0, y, w, 1, Tone(kMatLeather, 2));
  c.Rect(0, y + h - 1, w, 1, Tone(kMatLeather, 2));
  c.Rect(6, labelTop, w - 12, labelHeight, Tone(kMatSand, 9));
  c.Rect(6, labelTop, w - 12, 1, Tone(kMatSand, 5));
  c.Rect(6, labelTop + labelHeight - 1, w - 12, 1, Tone(kMatSand, 5));
  for (i32 side = 0; side < 2; ++side) {
    const i32 x = side ? w - 4 : 3;
    c.Ellipse(x, y + h / 2.0, 1.5, 1.5, Tone(kMatMetal, 11));  // rivets
  }
}

ArtCanvas Frame() {
  constexpr i32 n = 160;
  ArtCanvas c = Parchment(n, n);
  // Thin leather edges down the sides: the mini map's square starts at
  // column 2, inside them.
  c.Rect(0, 0, 1, n, Tone(kMatLeather, 2));
  c.Rect(1, 0, 1, n, Tone(kMatLeather, 6));
  c.Rect(n - 1, 0, 1, n, Tone(kMatLeather, 2));
  c.Rect(n - 2, 0, 1, n, Tone(kMatLeather, 6));
  Board(c, 0, 28, 3, 21);
  Board(c, 136, 24, 139, 18);
  // The mini map's bottom edge is the frame's first row: dark.
  c.Rect(0, 0, n, 1, Tone(kMatLeather, 2));
  return c;
}

}  // namespace

ArtCanvas DrawAutomapPicture(u16 id) {
  switch (id) {
    case kAutomapFrameRecord: return Frame();
    case kAutomapTileSheetRecord: return TileSheet();
    case kAutomapBackgroundRecord: return Parchment(16, 16);
    default: return ArtCanvas();
  }
}

std::vector<u16> AutomapPictureIds() {
  return {kAutomapBackgroundRecord, kAutomapTileSheetRecord, kAutomapFrameRecord};
}

int AddAutomapArt(DataBuilder& builder) {
  char what[48];
  for (u16 id : AutomapPictureIds()) {
    const ArtCanvas picture = DrawAutomapPicture(id);
    snprintf(what, sizeof what, "automap picture %u", id);
    if (!AddArtRgba(builder, id, picture.Rgba(), picture.Width(), picture.Height(), what)) return 0;
  }
  return 1;
}
