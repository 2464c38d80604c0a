#include "tools/FrameArt.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/RecordIds.h"
#include "tools/DataBuilder.h"
#include "tools/FrameArtParts.h"
#include "tools/InterfaceArt.h"

namespace {

// --- The bottom panel ---------------------------------------------------

// A rectangle of the panel, in the panel's own rows (the screen's less 120).
struct Well {
  i32 x, y, w, h;
};

// Where the game draws into the panel: the black square it fills behind
// each portrait (one pixel round the 36 x 36 portrait), each bar, the
// compass and the mini map. The art leaves each of them black inside a
// bevelled rim, so whatever the game draws sits in its hollow.
const Well kPortraitWells[4] = {{2, 3, 38, 38}, {136, 3, 38, 38}, {2, 43, 38, 38}, {136, 43, 38, 38}};
const Well kBarWells[8] = {{43, 4, 8, 36},  {53, 4, 8, 36},  {117, 4, 8, 36},  {127, 4, 8, 36},
                           {43, 44, 8, 36}, {53, 44, 8, 36}, {117, 44, 8, 36}, {127, 44, 8, 36}};
const Well kCompassWell = {81, 11, 14, 20};
const Well kMiniMapWell = {68, 34, 40, 40};
// The carved stone plaque in the middle that holds the compass and the map.
const Well kPlaque = {63, 3, 52, 78};

constexpr i32 kPanelWidth = 176, kPanelHeight = 83;

// Wood with a slow horizontal grain: each row's level wanders a little and
// short dark streaks break it, never twice in the same place.
void WoodGrain(ArtCanvas& c) {
  for (i32 y = 0; y < c.Height(); ++y)
    for (i32 x = 0; x < c.Width(); ++x) {
      int level = 7 + (int)((ArtHash((u32)(y / 2), (u32)(x / 23)) >> 7) % 2);
      if (ArtHash((u32)x / 5, (u32)y, 7) % 9 == 0) level -= 2;
      c.Set(x, y, Tone(kMatWood, level));
    }
}

// Dark stone blocks in courses of 8 rows, like the box frame's tile.
void StoneBlocks(ArtCanvas& c, const Well& r) {
  for (i32 y = r.y; y < r.y + r.h; ++y)
    for (i32 x = r.x; x < r.x + r.w; ++x) {
      const i32 course = (y - r.y) / 8, yy = (y - r.y) % 8;
      const i32 xx = (x - r.x + course * 7) % 13;
      int level = 5;
      if (yy == 7 || xx == 12) level = 2;                        // mortar
      else if (yy == 0 || xx == 0) level = 7;                    // lit edges
      else if (ArtHash((u32)x, (u32)y, 3) % 13 == 0) level = 4;  // pits
      c.Set(x, y, Tone(kMatStone, level));
    }
}

// A raised edge round r: lit on the top and left, shadowed on the bottom
// and right.
void Raised(ArtCanvas& c, const Well& r, ArtMaterial m, int lit, int shade) {
  c.Rect(r.x, r.y, r.w, 1, Tone(m, lit));
  c.Rect(r.x, r.y, 1, r.h, Tone(m, lit));
  c.Rect(r.x, r.y + r.h - 1, r.w, 1, Tone(m, shade));
  c.Rect(r.x + r.w - 1, r.y, 1, r.h, Tone(m, shade));
}

// A hollow: black inside r, with a one-pixel rim round it whose top and
// left lie in shadow and whose bottom and right catch the light.
void Hollow(ArtCanvas& c, const Well& r, ArtMaterial m, int shade, int lit) {
  c.Rect(r.x - 1, r.y - 1, r.w + 2, 1, Tone(m, shade));
  c.Rect(r.x - 1, r.y - 1, 1, r.h + 2, Tone(m, shade));
  c.Rect(r.x - 1, r.y + r.h, r.w + 2, 1, Tone(m, lit));
  c.Rect(r.x + r.w, r.y - 1, 1, r.h + 2, Tone(m, lit));
  c.Rect(r.x, r.y, r.w, r.h, {0, 0, 0});
}

void Rivet(ArtCanvas& c, i32 x, i32 y) {
  c.Set(x, y, Tone(kMatGold, 13));
  c.Set(x + 1, y, Tone(kMatGold, 9));
  c.Set(x, y + 1, Tone(kMatGold, 8));
  c.Set(x + 1, y + 1, Tone(kMatGold, 4));
}

// A small carved diamond, cut into the stone beside the compass.
void CarvedDiamond(ArtCanvas& c, i32 cx, i32 cy, i32 r) {
  for (i32 dy = -r; dy <= r; ++dy)
    for (i32 dx = -r; dx <= r; ++dx) {
      const i32 d = std::abs(dx) + std::abs(dy);
      if (d > r) continue;
      int level = 3;
      if (d == r) level = (dx + dy < 0) ? 2 : 8;  // the cut's shadowed and lit sides
      if (d == 0) level = 9;
      c.Set(cx + dx, cy + dy, Tone(kMatStone, level));
    }
  c.Set(cx, cy, Tone(kMatGold, 12));
}

ArtCanvas BottomPanel() {
  ArtCanvas c(kPanelWidth, kPanelHeight);
  WoodGrain(c);
  // The panel's own edges: a dark line under the view and a lit bevel
  // below it, as the soft-key bar has; the sides and bottom shaded.
  c.Rect(0, 0, kPanelWidth, 1, Tone(kMatWood, 2));
  c.Rect(0, 1, kPanelWidth, 1, Tone(kMatWood, 11));
  c.Rect(0, 1, 1, kPanelHeight - 1, Tone(kMatWood, 10));
  c.Rect(kPanelWidth - 1, 1, 1, kPanelHeight - 1, Tone(kMatWood, 4));
  c.Rect(0, kPanelHeight - 1, kPanelWidth, 1, Tone(kMatWood, 3));

  StoneBlocks(c, kPlaque);
  Raised(c, kPlaque, kMatStone, 10, 2);
  for (i32 side = 0; side < 2; ++side) {
    const i32 x = side ? kPlaque.x + kPlaque.w - 4 : kPlaque.x + 2;
    Rivet(c, x, kPlaque.y + 2);
    Rivet(c, x, kPlaque.y + kPlaque.h - 4);
  }
  CarvedDiamond(c, 72, kCompassWell.y + kCompassWell.h / 2, 4);
  CarvedDiamond(c, 104, kCompassWell.y + kCompassWell.h / 2, 4);
  CarvedDiamond(c, 88, kMiniMapWell.y + kMiniMapWell.h + 3, 2);

  for (const Well& w : kPortraitWells) Hollow(c, w, kMatGold, 5, 12);
  for (const Well& w : kBarWells) Hollow(c, w, kMatWood, 2, 10);
  Hollow(c, kCompassWell, kMatGold, 5, 12);
  Hollow(c, kMiniMapWell, kMatGold, 5, 12);
  return c;
}

// --- Compass ------------------------------------------------------------

// The compass letters, bold, 7 x 9: N, W, S, E by facing.
const char* const kCompassLetters[4][9] = {
    {"XX...XX", "XXX..XX", "XXX..XX", "XX.X.XX", "XX.X.XX", "XX..XXX", "XX..XXX", "XX...XX", "XX...XX"},
    {"XX...XX", "XX...XX", "XX...XX", "XX...XX", "XX.X.XX", "XX.X.XX", "XXXXXXX", "XXX.XXX", "XX...XX"},
    {".XXXXX.", "XX...XX", "XX.....", "XXX....", ".XXXXX.", "....XXX", ".....XX", "XX...XX", ".XXXXX."},
    {"XXXXXXX", "XX.....", "XX.....", "XX.....", "XXXXXX.", "XX.....", "XX.....", "XX.....", "XXXXXXX"},
};

// The letter with its top left at (x, y), a shadow one pixel to the lower
// right so it stands off the plate.
void DrawCompassLetter(ArtCanvas& c, int facing, i32 x, i32 y, Rgb ink, Rgb shadow) {
  const char* const* rows = kCompassLetters[facing & 3];
  for (int pass = 0; pass < 2; ++pass)
    for (i32 j = 0; j < 9; ++j)
      for (i32 i = 0; i < 7; ++i)
        if (rows[j][i] == 'X') c.Set(x + i + (pass ? 0 : 1), y + j + (pass ? 0 : 1), pass ? ink : shadow);
}

// The compass for a facing (0 north, 1 west, 2 south, 3 east): a brass
// plate with the facing's letter and, below it, a needle that points
// north as seen by the party.
ArtCanvas Compass(int facing) {
  constexpr i32 w = 14, h = 20;
  ArtCanvas c(w, h);
  c.Rect(0, 0, w, h, Tone(kMatGold, 6));
  c.Rect(1, 1, w - 2, h - 2, Tone(kMatStone, 2));
  // The plate's lit and shadowed rims, and black corners to round it off
  // in its black hollow.
  c.Rect(1, 0, w - 2, 1, Tone(kMatGold, 12));
  c.Rect(0, 1, 1, h - 2, Tone(kMatGold, 10));
  c.Rect(1, h - 1, w - 2, 1, Tone(kMatGold, 4));
  c.Rect(w - 1, 1, 1, h - 2, Tone(kMatGold, 4));
  const Rgb black = {0, 0, 0};
  c.Set(0, 0, black);
  c.Set(w - 1, 0, black);
  c.Set(0, h - 1, black);
  c.Set(w - 1, h - 1, black);

  DrawCompassLetter(c, facing, 3, 2, Tone(kMatSand, 15), Tone(kMatStone, 0));

  // The dial and its needle. North lies ahead for a party facing north, to
  // its right facing west, behind facing south, to its left facing east.
  const double cx = 7.0, cy = 15.0;
  c.EllipseRing(cx, cy, 3.6, 3.6, Tone(kMatGold, 7));
  const double angles[4] = {-kFramePi / 2, 0.0, kFramePi / 2, kFramePi};
  const double a = angles[facing & 3];
  const double dx = std::cos(a), dy = std::sin(a);
  c.ThickLine(cx - dx * 2.6, cy - dy * 2.6, cx, cy, 0.55, Tone(kMatStone, 13));
  c.ThickLine(cx, cy, cx + dx * 2.9, cy + dy * 2.9, 0.65, Tone(kMatRed, 11));
  c.Set((i32)cx, (i32)cy, Tone(kMatGold, 13));
  return c;
}

// --- Bars ---------------------------------------------------------------

// A glass tube of coloured light, shaded across. The top three rows are
// the cap: a rounded, brighter top the game draws at the top of the
// filled part, so the cap and the body below it are drawn to be cut
// anywhere below row 3.
ArtCanvas Bar(ArtMaterial m, int low, int high) {
  constexpr i32 w = 8, h = 36;
  ArtCanvas c(w, h);
  c.Rect(0, 0, w, h, {0, 0, 0});
  c.ShadedColumn(1, 3, w - 2, h - 3, m, low, high);
  // A glint down the lit side.
  c.Rect(2, 3, 1, h - 3, Tone(m, high + 2));
  // The cap: the bright rounded top of the column.
  c.Rect(2, 0, w - 4, 1, Tone(m, high));
  c.Rect(1, 1, w - 2, 1, Tone(m, high + 1));
  c.Rect(1, 2, w - 2, 1, Tone(m, high - 1));
  c.Set(2, 1, Tone(m, 15));
  c.Set(3, 1, Tone(m, 15));
  return c;
}

// --- The spell book -----------------------------------------------------

// The parchment the book's list stands on: the list's own background
// colour, with short fibres that wrap round the tile's edges, so a wall of
// tiles shows no seam.
ArtCanvas ParchmentTile() {
  constexpr i32 n = 16;
  ArtCanvas c(n, n);
  c.Rect(0, 0, n, n, Tone(kMatSand, 8));
  struct Fibre {
    i32 x, y, length;
    int level;
  };
  const Fibre fibres[] = {{13, 2, 5, 9}, {4, 5, 3, 7}, {9, 8, 4, 9}, {14, 11, 4, 7}, {1, 14, 3, 9}, {6, 12, 2, 7}};
  for (const Fibre& f : fibres)
    for (i32 k = 0; k < f.length; ++k) c.Set((f.x + k) % n, f.y, Tone(kMatSand, f.level));
  const i32 specks[][2] = {{2, 1}, {11, 4}, {7, 10}, {15, 15}, {0, 7}};
  for (const auto& s : specks) c.Set(s[0], s[1], Tone(kMatSand, 6));
  return c;
}

// The head of the book's page: the rolled top edge of the parchment, lit
// on top, shadowed where it turns onto the page, its ends rounded off
// (white, the key, is left where the roll curves away).
ArtCanvas SpellBookHeader() {
  constexpr i32 w = 140, h = 5;
  ArtCanvas c(w, h);
  const int levels[h] = {4, 12, 10, 9, 6};
  for (i32 y = 0; y < h; ++y) c.Rect(0, y, w, 1, Tone(kMatSand, levels[y]));
  for (i32 x = 7; x < w - 4; x += 11) c.Set(x, 2, Tone(kMatSand, 8));  // creases of the roll
  for (i32 side = 0; side < 2; ++side) {
    const i32 x0 = side ? w - 1 : 0, step = side ? -1 : 1;
    c.Clear(x0, 0);
    c.Clear(x0 + step, 0);
    c.Clear(x0, 1);
    c.Set(x0 + step, 1, Tone(kMatSand, 4));
    c.Set(x0, 2, Tone(kMatSand, 4));
    c.Set(x0, 3, Tone(kMatSand, 5));
    c.Set(x0, 4, Tone(kMatSand, 4));
  }
  return c;
}

}  // namespace

ArtCanvas DrawFrameArtPicture(u16 id) {
  switch (id) {
    case kBottomPanelRecord: return BottomPanel();
    case kHpBarRecord: return Bar(kMatLeaf, 7, 13);
    case kSpBarRecord: return Bar(kMatWater, 7, 13);
    case kHitMarkRecord: return HitMark();
    case kPoisonMarkRecord: return PoisonMark();
    case kSpellBookHeaderRecord: return SpellBookHeader();
    case kSpellBookTileRecord: return ParchmentTile();
    default: break;
  }
  const int facing = id - kCompassFirstRecord, icon = id - kPartyEffectIconFirstRecord;
  if (facing >= 0 && facing < kCompassCount) return Compass(facing);
  if (icon >= 0 && icon < kPartyEffectIconCount) return PartyEffectIcon(icon);
  return ArtCanvas();
}

std::vector<u16> FrameArtPictureIds() {
  const RecordRun runs[] = {
      {kPartyEffectIconFirstRecord, kPartyEffectIconCount, ""},
      {kHitMarkRecord, 1, ""},
      {kPoisonMarkRecord, 1, ""},
      {kBottomPanelRecord, 1, ""},
      {kCompassFirstRecord, kCompassCount, ""},
      {kSpBarRecord, 1, ""},
      {kHpBarRecord, 1, ""},
      {kSpellBookHeaderRecord, 1, ""},
      {kSpellBookTileRecord, 1, ""},
  };
  std::vector<u16> ids;
  for (const RecordRun& run : runs)
    for (u16 i = 0; i < run.count; ++i) ids.push_back((u16)(run.first + i));
  return ids;
}

int AddFrameArt(DataBuilder& builder) {
  int ok = 1;
  char what[64];
  for (u16 id : FrameArtPictureIds()) {
    const ArtCanvas picture = DrawFrameArtPicture(id);
    if (picture.Empty()) {
      fprintf(stderr, "varnok-databuild: no frame picture for record %u\n", id);
      ok = 0;
      continue;
    }
    snprintf(what, sizeof what, "frame picture %u", id);
    // What fails one picture (the pad, the encoder) fails them all: say it once.
    if (!AddArtRgba(builder, id, picture.Rgba(), picture.Width(), picture.Height(), what)) return 0;
  }
  return ok;
}
