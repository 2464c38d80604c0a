#include "tools/InnArt.h"

#include <cmath>
#include <cstdio>

#include "platform/RecordIds.h"
#include "tools/DataBuilder.h"
#include "tools/InnArtParts.h"
#include "tools/InterfaceArt.h"
#include "tools/RemapArt.h"

namespace {

constexpr i32 kStripWidth = 44, kRoomHeight = 120;
// The wall is drawn once, one strip wider than the open room: the counter
// stands where that fifth strip would be and shows it behind the bar, so
// the last strip runs on into the counter without a seam.
constexpr i32 kWallWidth = 5 * kStripWidth;
constexpr i32 kCounterX = 4 * kStripWidth;

// Where the room's rows change: ceiling beam, plaster, wainscot, floor.
constexpr i32 kBeamBottom = 7, kRailTop = 36, kRailBottom = 40, kWainscotTop = 68, kFloorTop = 92;
// The timber posts' left columns, 5 pixels wide each.
constexpr i32 kPostX[] = {38, 104, 170};
constexpr i32 kPostWidth = 5;

// The bartender's frames, where the screen draws them.
constexpr i32 kRoomBartenderX = 12, kRoomBartenderY = 0;
constexpr i32 kCounterBartenderX = 150 - 132, kCounterBartenderY = 30;  // in the counter picture
constexpr i32 kCounterTop = 72;                                         // its top slab's first row

struct Lamp {
  i32 x, y;
};
// Oil lamps hung on the posts; they light the plaster round them.
const Lamp kLamps[] = {{106, 24}, {172, 24}};

ArtCanvas Crop(const ArtCanvas& src, i32 x0, i32 y0, i32 w, i32 h) {
  ArtCanvas out(w, h);
  for (i32 y = 0; y < h; ++y)
    for (i32 x = 0; x < w; ++x)
      if (src.Opaque(x0 + x, y0 + y)) out.Set(x, y, src.At(x0 + x, y0 + y));
  return out;
}

// How many ramp levels the lamps add at a point: most next to a flame,
// nothing beyond 44 pixels.
i32 LampGlow(i32 x, i32 y) {
  double best = 0;
  for (const Lamp& lamp : kLamps) {
    const double d = std::hypot((double)(x - lamp.x), (double)(y - lamp.y) * 1.2);
    best = std::fmax(best, 1.0 - d / 44.0);
  }
  return (i32)std::lround(best * 4.0);
}

// A grain of two levels from a hash, so surfaces are not flat fills.
i32 Grain(i32 x, i32 y, u32 salt, i32 oneIn) { return ArtHash((u32)x, (u32)y, salt) % (u32)oneIn == 0 ? 1 : 0; }

void Plaster(ArtCanvas& c) {
  for (i32 y = kBeamBottom; y < kWainscotTop; ++y)
    for (i32 x = 0; x < c.Width(); ++x) {
      const i32 level = 7 + LampGlow(x, y) - Grain(x, y, 11, 7) + Grain(x, y, 12, 11);
      c.Set(x, y, Tone(kMatSand, level));
    }
}

void CeilingBeam(ArtCanvas& c) {
  for (i32 x = 0; x < c.Width(); ++x) {
    for (i32 y = 0; y < kBeamBottom; ++y) c.Set(x, y, Tone(kMatWood, 3 + (y == 4 ? 2 : 0) - Grain(x, y, 21, 5)));
    c.Set(x, kBeamBottom - 1, Ink());
  }
  // The joists' ends, one a post apart.
  for (i32 x = 8; x < c.Width(); x += 22) {
    c.Rect(x, 0, 6, 5, Tone(kMatWood, 6));
    c.Rect(x + 1, 1, 4, 3, Tone(kMatWood, 4));
  }
}

// One timber: a dark band with a lit left edge and a shaded right one.
void Timber(ArtCanvas& c, i32 x, i32 y, i32 w, i32 h, bool upright) {
  for (i32 yy = y; yy < y + h; ++yy)
    for (i32 xx = x; xx < x + w; ++xx) {
      const i32 across = upright ? xx - x : yy - y, size = upright ? w : h;
      i32 level = 4 + LampGlow(xx, yy) / 2 - Grain(xx, yy, 31, 6);
      if (across == 0) level += 2;
      if (across == size - 1) level = 1;
      c.Set(xx, yy, Tone(kMatWood, level));
    }
}

void Brace(ArtCanvas& c, double x0, double y0, double x1, double y1) {
  c.ThickLine(x0, y0, x1, y1, 2.0, Tone(kMatWood, 2));
  c.ThickLine(x0, y0 - 0.8, x1, y1 - 0.8, 1.2, Tone(kMatWood, 5));
}

void Timbers(ArtCanvas& c) {
  Brace(c, 44, 37, 60, 9);
  Brace(c, 98, 37, 82, 9);
  Brace(c, 176, 37, 192, 9);
  Timber(c, 0, kRailTop, c.Width(), kRailBottom - kRailTop, false);
  for (i32 x : kPostX) Timber(c, x, kBeamBottom, kPostWidth, kWainscotTop - kBeamBottom, true);
}

// Upright boards below a capping rail.
void Wainscot(ArtCanvas& c) {
  for (i32 y = kWainscotTop; y < kFloorTop; ++y)
    for (i32 x = 0; x < c.Width(); ++x) {
      const i32 board = x / 7, inBoard = x % 7;
      i32 level = 4 + (i32)(board % 2) + LampGlow(x, y) / 2 - Grain(x, y, 41, 9);
      if (inBoard == 0) level = 2;
      if (y < kWainscotTop + 3) level = y == kWainscotTop ? 8 : 6;
      if (y == kWainscotTop + 3) level = 1;
      c.Set(x, y, Tone(kMatWood, level));
    }
}

// Boards running toward the viewer, their seams meeting far up the room.
void Floor(ArtCanvas& c) {
  const double vanishX = 110, vanishY = 20;
  for (i32 y = kFloorTop; y < kRoomHeight; ++y)
    for (i32 x = 0; x < c.Width(); ++x) {
      const double u = (x - vanishX) / (y - vanishY) * 9.0;
      const i32 board = (i32)std::floor(u);
      const double inBoard = u - board;
      i32 level = 5 + (i32)(ArtHash((u32)(board + 64), 5) % 3) - (y - kFloorTop) / 12;
      if (inBoard < 0.12) level = 2;
      if (y == kFloorTop) level = 1;
      c.Set(x, y, Tone(kMatWood, level));
    }
}

// A window of bottle-glass panes in the first panel past the left post:
// thick glass that lets the light through and shows nothing of the sky,
// so the one picture of the room is true at any hour.
void Window(ArtCanvas& c) {
  const i32 x0 = 56, y0 = 12, w = 28, h = 46;
  const i32 paneW = 9, paneH = 11;
  c.Rect(x0 - 2, y0 - 2, w + 4, h + 4, Tone(kMatWood, 2));
  for (i32 y = y0; y < y0 + h; ++y)
    for (i32 x = x0; x < x0 + w; ++x) {
      // Each pane's bullseye: a bright middle, a darker ring, a pale rim.
      const double px = ((x - x0) % paneW - (paneW - 1) / 2.0) / (paneW / 2.0);
      const double py = ((y - y0) % paneH - (paneH - 1) / 2.0) / (paneH / 2.0);
      const double r = std::sqrt(px * px + py * py);
      const i32 level = r < 0.3 ? 14 : r < 0.65 ? 10 : 12;
      c.Set(x, y, Tone(kMatMoss, level - (y - y0) / 24 + Grain(x, y, 51, 40)));
    }
  for (i32 x = x0 + paneW - 1; x < x0 + w - 1; x += paneW) c.Rect(x, y0, 1, h, Tone(kMatWood, 3));
  for (i32 y = y0 + paneH - 1; y < y0 + h - 1; y += paneH) c.Rect(x0, y, w, 1, Tone(kMatWood, 3));
  c.Rect(x0 - 3, y0 + h + 1, w + 6, 3, Tone(kMatWood, 7));
  c.Rect(x0 - 3, y0 + h + 3, w + 6, 1, Tone(kMatWood, 2));
}

void Mug(ArtCanvas& c, i32 x, i32 y, ArtMaterial m) {
  c.Rect(x, y, 5, 6, Tone(m, 7));
  c.Rect(x, y, 1, 6, Tone(m, 10));
  c.Rect(x + 4, y, 1, 6, Tone(m, 4));
  c.Rect(x + 5, y + 1, 1, 1, Tone(m, 5));
  c.Rect(x + 6, y + 2, 1, 2, Tone(m, 5));
  c.Rect(x + 5, y + 4, 1, 1, Tone(m, 5));
}

void Bottle(ArtCanvas& c, i32 x, i32 y, ArtMaterial m) {
  c.Rect(x, y + 4, 4, 8, Tone(m, 5));
  c.Rect(x, y + 4, 1, 8, Tone(m, 9));
  c.Rect(x + 1, y, 2, 4, Tone(m, 4));
  c.Rect(x + 1, y, 2, 1, Tone(kMatLeather, 3));
  c.Rect(x + 1, y + 7, 2, 2, Tone(kMatSand, 11));
}

// A plank shelf on two brackets.
void Shelf(ArtCanvas& c, i32 x, i32 y, i32 w) {
  c.Rect(x, y, w, 2, Tone(kMatWood, 7));
  c.Rect(x, y + 2, w, 1, Tone(kMatWood, 2));
  for (i32 bx : {x + 3, x + w - 5}) c.Polygon({{(double)bx, (double)y + 3}, {bx + 2.0, y + 3.0}, {bx + 2.0, y + 8.0}}, Tone(kMatWood, 3));
}

void MugShelf(ArtCanvas& c) {
  Shelf(c, 116, 48, 46);
  const ArtMaterial kinds[] = {kMatMetal, kMatLeather, kMatMetal, kMatStone};
  for (i32 k = 0; k < 4; ++k) Mug(c, 118 + k * 8, 42, kinds[k]);
  Bottle(c, 152, 36, kMatLeaf);
  Bottle(c, 157, 36, kMatRed);
  // Mugs hung on pegs under the shelf.
  for (i32 k = 0; k < 3; ++k) {
    c.Rect(124 + k * 12, 52, 1, 2, Tone(kMatWood, 2));
    Mug(c, 122 + k * 12, 54, k == 1 ? kMatMetal : kMatLeather);
  }
}

void Lantern(ArtCanvas& c, const Lamp& lamp) {
  c.Rect(lamp.x - 1, lamp.y - 8, 6, 1, Tone(kMatMetal, 4));  // bracket from the post
  c.Rect(lamp.x - 3, lamp.y - 7, 7, 2, Tone(kMatGold, 6));
  c.Rect(lamp.x - 3, lamp.y - 5, 7, 9, Tone(kMatFire, 12));
  c.Rect(lamp.x - 3, lamp.y - 5, 1, 9, Tone(kMatGold, 5));
  c.Rect(lamp.x + 3, lamp.y - 5, 1, 9, Tone(kMatGold, 5));
  c.Rect(lamp.x - 1, lamp.y - 3, 3, 5, Tone(kMatFire, 15));
  c.Rect(lamp.x, lamp.y - 4, 1, 1, Tone(kMatFire, 14));
  c.Rect(lamp.x - 3, lamp.y + 4, 7, 2, Tone(kMatGold, 6));
  c.Rect(lamp.x - 1, lamp.y + 6, 3, 1, Tone(kMatGold, 3));
}

// A keg on its side in the corner, its hoops and bung toward the room.
void Keg(ArtCanvas& c) {
  c.ShadedEllipse(7, 82, 11, 12, kMatWood, 3, 9);
  c.EllipseRing(7, 82, 11, 12, Tone(kMatWood, 1));
  c.EllipseRing(7, 82, 7, 8, Tone(kMatMetal, 5));
  c.Ellipse(7, 82, 1.5, 1.5, Tone(kMatWood, 1));
}

// Behind the bar, in the counter picture's own columns: two shelves of
// bottles and a cask on a stand.
void BackBar(ArtCanvas& c) {
  const i32 x0 = kCounterX;
  Shelf(c, x0 + 2, 30, 40);
  Shelf(c, x0 + 2, 54, 40);
  const ArtMaterial glass[] = {kMatLeaf, kMatRed, kMatGold, kMatPurple, kMatWater, kMatLeaf, kMatRed};
  for (i32 k = 0; k < 7; ++k) Bottle(c, x0 + 4 + k * 5, 18, glass[k]);
  for (i32 k = 0; k < 4; ++k) Mug(c, x0 + 6 + k * 9, 48, k % 2 ? kMatMetal : kMatLeather);
  c.ShadedEllipse(x0 + 10, 64, 7, 6, kMatWood, 3, 8);
  c.EllipseRing(x0 + 10, 64, 7, 6, Tone(kMatWood, 1));
}

ArtCanvas RoomWall() {
  ArtCanvas c(kWallWidth, kRoomHeight);
  Plaster(c);
  CeilingBeam(c);
  Timbers(c);
  Wainscot(c);
  Floor(c);
  Window(c);
  MugShelf(c);
  BackBar(c);
  for (const Lamp& lamp : kLamps) Lantern(c, lamp);
  Keg(c);
  return c;
}

// The bar in front of the bartender, over the counter picture's lower
// part; transparent above its top.
ArtCanvas CounterFront() {
  ArtCanvas c(kStripWidth, kRoomHeight);
  const i32 front = kCounterTop + 5, base = 112;
  for (i32 y = front; y < base; ++y)
    for (i32 x = 0; x < kStripWidth; ++x) {
      const i32 inPanel = (x - 3) % 13;
      i32 level = 5 - Grain(x, y, 61, 7);
      if (inPanel == 0) level = 2;
      if (inPanel == 1) level = 7;
      if (y == front || y == front + 17) level = 2;
      c.Set(x, y, Tone(kMatWood, level));
    }
  // The bar's end, seen from the room's side, and its shadowed foot.
  c.Rect(0, front, 3, base - front, Tone(kMatWood, 3));
  c.Rect(0, base, kStripWidth, kRoomHeight - base, Tone(kMatWood, 1));
  c.Rect(0, base, kStripWidth, 1, Tone(kMatWood, 3));
  // The top slab overhangs the front, lit along its edge.
  c.Rect(0, kCounterTop, kStripWidth, 5, Tone(kMatWood, 8));
  c.Rect(0, kCounterTop, kStripWidth, 1, Tone(kMatWood, 11));
  c.Rect(0, kCounterTop + 4, kStripWidth, 1, Tone(kMatWood, 2));
  // A brass foot rail along the bottom.
  c.Rect(0, base - 5, kStripWidth, 2, Tone(kMatGold, 8));
  c.Rect(0, base - 4, kStripWidth, 1, Tone(kMatGold, 4));
  return c;
}

ArtCanvas CounterBack() { return Crop(RoomWall(), kCounterX, 0, kStripWidth, kRoomHeight); }

ArtCanvas Counter() {
  ArtCanvas c = CounterBack();
  c.Stamp(CounterFront(), 0, 0);
  return c;
}

// A frame of a bartender: the room behind cut to the frame, the figure over
// it, and what stands in front of the figure over both.
ArtCanvas Framed(const ArtCanvas& back, const ArtCanvas& figure, const ArtCanvas& front, i32 x, i32 y) {
  ArtCanvas c = Crop(back, x, y, figure.Width(), figure.Height());
  c.Stamp(figure, 0, 0);
  if (!front.Empty()) c.Stamp(Crop(front, x, y, figure.Width(), figure.Height()), 0, 0);
  return c;
}

ArtCanvas CounterBartender(i32 frame) {
  return Framed(CounterBack(), BartenderBehindCounter(frame), CounterFront(), kCounterBartenderX, kCounterBartenderY);
}

ArtCanvas RoomBartender(i32 frame) {
  return Framed(RoomWall(), BartenderInRoom(frame), ArtCanvas(), kRoomBartenderX, kRoomBartenderY);
}

// 34 x 34: a carved wooden moulding two pixels wide, lit from the upper
// left, round a dark backing where the 30 x 30 portrait goes.
ArtCanvas HirelingFrame() {
  constexpr i32 size = 34;
  ArtCanvas c(size, size);
  c.Rect(0, 0, size, size, Tone(kMatWood, 1));
  for (i32 i = 1; i < size - 1; ++i) {
    c.Set(i, 1, Tone(kMatWood, 10));
    c.Set(1, i, Tone(kMatWood, 10));
    c.Set(i, size - 2, Tone(kMatWood, 5));
    c.Set(size - 2, i, Tone(kMatWood, 5));
  }
  for (i32 y = 2; y < size - 2; ++y)
    for (i32 x = 2; x < size - 2; ++x) c.Set(x, y, Tone(kMatWood, y < 4 || x < 4 ? 1 : 2));
  // Brass pins at the corners.
  for (i32 p : {0, size - 2}) {
    c.Rect(p, 0, 2, 2, Tone(kMatGold, 11));
    c.Rect(p, size - 2, 2, 2, Tone(kMatGold, 8));
  }
  return c;
}

// A type-7 inn by moonlight: the room cool blue-grey, the lamps' warmth
// drained. The tint falls on the bartender too, so the ramps she is painted
// in stay as they are, or she would not be the woman of her portrait.
constexpr ColourRule kInnTint = {215, 0.28, 0.65, 1.0, 0};

}  // namespace

ArtCanvas DrawInnPicture(u16 id) {
  if (id >= kInnWallFirstRecord && id < kInnWallFirstRecord + kInnWallCount)
    return Crop(RoomWall(), (id - kInnWallFirstRecord) * kStripWidth, 0, kStripWidth, kRoomHeight);
  if (id == kInnCounterRecord) return Counter();
  if (id >= kCounterBartenderFirstRecord && id < kCounterBartenderFirstRecord + kBartenderFrameCount)
    return CounterBartender(id - kCounterBartenderFirstRecord);
  if (id >= kRoomBartenderFirstRecord && id < kRoomBartenderFirstRecord + kBartenderFrameCount)
    return RoomBartender(id - kRoomBartenderFirstRecord);
  if (id == kHirelingFrameRecord) return HirelingFrame();
  return ArtCanvas();
}

std::vector<u16> InnPictureIds() {
  std::vector<u16> ids;
  for (u16 i = 0; i < kInnWallCount; ++i) ids.push_back((u16)(kInnWallFirstRecord + i));
  ids.push_back(kInnCounterRecord);
  for (u16 i = 0; i < kBartenderFrameCount; ++i) ids.push_back((u16)(kCounterBartenderFirstRecord + i));
  for (u16 i = 0; i < kBartenderFrameCount; ++i) ids.push_back((u16)(kRoomBartenderFirstRecord + i));
  ids.push_back(kHirelingFrameRecord);
  return ids;
}

std::vector<u8> MakeInnRemap() {
  std::vector<u8> table = MakeColourRemap(MakeBasePalette(), kInnTint);
  for (ArtMaterial ramp : kCounterBartenderRamps)
    for (int level = 0; level < 16; ++level) table[ramp + level] = (u8)(ramp + level);
  return table;
}

int AddInnArt(DataBuilder& builder) {
  char what[48];
  for (u16 id : InnPictureIds()) {
    const ArtCanvas picture = DrawInnPicture(id);
    snprintf(what, sizeof what, "inn picture %u", id);
    if (!AddArtRgba(builder, id, picture.Rgba(), picture.Width(), picture.Height(), what)) return 0;
  }
  return builder.Add(kInnRemapRecord, MakeInnRemap(), "inn remap");
}
