#include "tools/CharacterArt.h"

#include <cmath>
#include <cstdio>

#include "platform/RecordIds.h"
#include "tools/InterfaceArt.h"

namespace {

// --- The paper doll's bodies --------------------------------------------

constexpr i32 kBodyWidth = 100, kBodyHeight = 200;

// Where one body's parts stand. The worn items' pictures are placed by
// the item kinds' offsets, so these follow them: the helm's, armour's,
// trousers' and boots' pictures centre on the body's middle column, the
// gauntlets' pair spans both hands, the boots end at the feet, a weapon's
// grip lies in the right fist and the shield on the left forearm. Joints are
// given for the figure's right side (the picture's left); the other side
// is their mirror round the middle column.
struct Figure {
  double middle;
  double headY, headRx, headRy;
  double neckHalf, neckBottom;
  double shoulderY, shoulderHalf, chestY, chestHalf, waistY, waistHalf, hipY, hipHalf;
  ArtPoint shoulder, elbow, hand;
  double upperArm, foreArm;
  ArtPoint hip, knee, ankle;
  double thigh, calf, shin;
  double footY;
  bool female;
};

const Figure kMan = {.middle = 48,
                     .headY = 14,
                     .headRx = 8.0,
                     .headRy = 10.5,
                     .neckHalf = 4.5,
                     .neckBottom = 32,
                     .shoulderY = 30,
                     .shoulderHalf = 15,
                     .chestY = 44,
                     .chestHalf = 13.5,
                     .waistY = 80,
                     .waistHalf = 11.5,
                     .hipY = 94,
                     .hipHalf = 13.0,
                     .shoulder = {36.5, 35},
                     .elbow = {19, 64},
                     .hand = {22, 97},
                     .upperArm = 5.2,
                     .foreArm = 4.2,
                     .hip = {41.5, 96},
                     .knee = {39.5, 131},
                     .ankle = {38, 183},
                     .thigh = 8.0,
                     .calf = 6.2,
                     .shin = 4.4,
                     .footY = 191,
                     .female = false};
// Her crown sits lower than his (its band ends at row 18), so her eyes do.
const Figure kWoman = {.middle = 51,
                       .headY = 19,
                       .headRx = 7.5,
                       .headRy = 10.0,
                       .neckHalf = 3.6,
                       .neckBottom = 36,
                       .shoulderY = 34,
                       .shoulderHalf = 13,
                       .chestY = 50,
                       .chestHalf = 12.0,
                       .waistY = 74,
                       .waistHalf = 9.5,
                       .hipY = 93,
                       .hipHalf = 14.0,
                       .shoulder = {41, 39},
                       .elbow = {34, 64},
                       .hand = {25, 94.5},
                       .upperArm = 4.4,
                       .foreArm = 3.6,
                       .hip = {44.5, 96},
                       .knee = {43, 131},
                       .ankle = {41, 181},
                       .thigh = 8.2,
                       .calf = 5.8,
                       .shin = 4.0,
                       .footY = 189,
                       .female = true};

ArtPoint Mirror(const Figure& f, ArtPoint p) { return {2 * f.middle - p.x, p.y}; }

// The middle of a closed hand, below the wrist the arm ends at.
ArtPoint Fist(const Figure& f, bool mirrored) {
  const ArtPoint hand = mirrored ? Mirror(f, f.hand) : f.hand;
  return {hand.x + (mirrored ? 0.5 : -0.5), hand.y + 2.5};
}

// The figure is an artist's lay figure of pale plaster, not a person: the
// doll serves every member of one sex, so it shows nobody's hair, beard or
// skin, and each member's own face stays the portrait's. The plaster is
// the cool stone ramp, which no face is painted in, a few steps above the
// alcove behind it.
Rgb Plaster(int level) { return Tone(kMatStone, level); }
constexpr int kPlaster = 11, kPlasterLit = 12, kPlasterShade = 9, kPlasterRim = 8, kPlasterSeam = 6;

// A limb from a to b narrowing from radius ra to rb.
void Taper(ArtCanvas& c, ArtPoint a, ArtPoint b, double ra, double rb, Rgb colour) {
  constexpr int kSteps = 8;
  for (int i = 0; i < kSteps; ++i) {
    const double t0 = (double)i / kSteps, t1 = (double)(i + 1) / kSteps;
    c.ThickLine(a.x + (b.x - a.x) * t0, a.y + (b.y - a.y) * t0, a.x + (b.x - a.x) * t1, a.y + (b.y - a.y) * t1,
                ra + (rb - ra) * t1, colour);
  }
}

// A part lit from the upper left: its lower right edge a step darker, so
// parts laid over each other stay apart.
ArtCanvas PlasterPart(const ArtCanvas& shape) {
  ArtCanvas part = shape;
  part.Rim(kMatStone, kPlasterRim);
  return part;
}

// A lay figure's ball joint: a shaded sphere a little wider than the limbs
// it joins, with a dark seam round it.
void Joint(ArtCanvas& c, ArtPoint at, double radius) {
  c.Ellipse(at.x, at.y, radius + 0.8, radius + 0.8, Plaster(kPlasterSeam));
  c.ShadedEllipse(at.x, at.y, radius, radius, kMatStone, kPlasterShade, kPlasterLit + 1);
}

ArtCanvas Leg(const Figure& f, bool mirrored) {
  ArtCanvas c(kBodyWidth, kBodyHeight);
  auto at = [&](ArtPoint p) { return mirrored ? Mirror(f, p) : p; };
  Taper(c, at(f.hip), at(f.knee), f.thigh, f.calf, Plaster(kPlaster));
  Taper(c, at(f.knee), at(f.ankle), f.calf, f.shin, Plaster(kPlaster));
  const ArtPoint ankle = at(f.ankle);
  // The foot, a plain block, points a little outwards.
  const double toe = mirrored ? 1.5 : -1.5;
  c.Ellipse(ankle.x + toe, f.footY, f.shin + 2.2, 3.2, Plaster(kPlaster));
  c.Rect((i32)(ankle.x - f.shin), (i32)ankle.y, (i32)(2 * f.shin), (i32)(f.footY - ankle.y), Plaster(kPlaster));
  ArtCanvas part = PlasterPart(c);
  Joint(part, at(f.knee), f.calf + 0.6);
  Joint(part, ankle, f.shin * 0.8);
  return part;
}

ArtCanvas Arm(const Figure& f, bool mirrored) {
  ArtCanvas c(kBodyWidth, kBodyHeight);
  auto at = [&](ArtPoint p) { return mirrored ? Mirror(f, p) : p; };
  Taper(c, at(f.shoulder), at(f.elbow), f.upperArm + 0.6, f.upperArm, Plaster(kPlaster));
  Taper(c, at(f.elbow), at(f.hand), f.upperArm, f.foreArm, Plaster(kPlaster));
  // The hand is a mitten with no fingers, closed round where a grip goes.
  const ArtPoint fist = Fist(f, mirrored);
  c.Ellipse(fist.x, fist.y, f.foreArm + 0.3, f.foreArm + 1.5, Plaster(kPlasterLit));
  ArtCanvas part = PlasterPart(c);
  Joint(part, at(f.shoulder), f.upperArm + 0.8);
  Joint(part, at(f.elbow), f.upperArm * 0.85);
  part.Outline(Plaster(3));
  return part;
}

ArtCanvas Torso(const Figure& f) {
  ArtCanvas c(kBodyWidth, kBodyHeight);
  const double m = f.middle;
  // From the neck's foot down the shoulder's slope, then down the flank.
  std::vector<ArtPoint> side = {{m - f.neckHalf - 1, f.shoulderY - 3}, {m - f.shoulderHalf + 4, f.shoulderY},
                                {m - f.shoulderHalf, f.shoulderY + 5}, {m - f.chestHalf, f.chestY},
                                {m - f.waistHalf, f.waistY},           {m - f.hipHalf, f.hipY},
                                {m - f.hipHalf + 3, f.hipY + 8}};
  std::vector<ArtPoint> outline = side;
  for (auto it = side.rbegin(); it != side.rend(); ++it) outline.push_back({2 * m - it->x, it->y});
  c.Polygon(outline, Plaster(kPlaster));
  // The lit left flank and the shadowed right one.
  for (i32 y = (i32)f.shoulderY; y < (i32)f.hipY + 8; ++y)
    for (i32 x = 0; x < kBodyWidth; ++x) {
      if (!c.Opaque(x, y)) continue;
      if (!c.Opaque(x - 3, y)) c.Set(x, y, Plaster(kPlasterLit));
      if (!c.Opaque(x + 4, y)) c.Set(x, y, Plaster(kPlasterShade));
    }
  // The two carved blocks, chest and pelvis, meet at a seam above the
  // waist; the woman's chest block is rounder at its foot.
  const i32 seamY = (i32)(f.waistY - 4);
  for (i32 x = 0; x < kBodyWidth; ++x) c.Tint(x, seamY, Plaster(kPlasterSeam));
  if (f.female)
    for (double side : {-1.0, 1.0})
      c.Line((i32)(m + side * (f.chestHalf - 2)), (i32)f.chestY + 2, (i32)(m + side * 2), (i32)f.chestY + 4,
             Plaster(kPlasterShade));
  return PlasterPart(c);
}

// A smooth egg of a head on a round neck: no face, hair or beard.
ArtCanvas Head(const Figure& f) {
  ArtCanvas c(kBodyWidth, kBodyHeight);
  const double m = f.middle;
  c.Rect((i32)(m - f.neckHalf) + 1, (i32)f.headY, (i32)(2 * f.neckHalf - 1), (i32)(f.neckBottom - f.headY),
         Plaster(kPlasterShade));
  c.ShadedEllipse(m, f.headY, f.headRx, f.headRy, kMatStone, kPlasterShade, kPlasterLit + 1);
  c.Rim(kMatStone, kPlasterRim);
  return c;
}

// A dark alcove behind the figure: lighter in the middle, a floor below
// with the figure's shadow. Dark, so the worn items' own colours read.
ArtCanvas Alcove(const Figure& f) {
  ArtCanvas c(kBodyWidth, kBodyHeight);
  for (i32 y = 0; y < kBodyHeight; ++y)
    for (i32 x = 0; x < kBodyWidth; ++x) {
      const double dx = (x - f.middle) / 50.0, dy = (y - 95.0) / 110.0;
      const double d = std::sqrt(dx * dx + dy * dy);
      // Bands with a dithered seam, so the light falls off softly.
      const double band = d * 3.2 + (((x + y) & 1) ? 0.12 : -0.12);
      const int level = band < 1.0 ? 4 : band < 2.0 ? 3 : band < 2.7 ? 2 : 1;
      c.Set(x, y, Tone(kMatStone, level));
    }
  const i32 floorY = (i32)f.footY - 8;
  for (i32 y = floorY; y < kBodyHeight; ++y)
    for (i32 x = 0; x < kBodyWidth; ++x)
      if ((y - floorY) % 6 == 0 || ArtHash((u32)x / 9, (u32)(y - floorY) / 6) % 7 == 0) c.Set(x, y, Tone(kMatStone, 1));
  c.Ellipse(f.middle, f.footY + 3, 24, 4, Tone(kMatStone, 0));
  return c;
}

ArtCanvas Body(const Figure& f) {
  ArtCanvas figure(kBodyWidth, kBodyHeight);
  figure.Stamp(Leg(f, false), 0, 0);
  figure.Stamp(Leg(f, true), 0, 0);
  figure.Stamp(Torso(f), 0, 0);
  figure.Stamp(Head(f), 0, 0);
  figure.Stamp(Arm(f, false), 0, 0);
  figure.Stamp(Arm(f, true), 0, 0);
  figure.Outline(Ink());
  ArtCanvas picture = Alcove(f);
  picture.Stamp(figure, 0, 0);
  return picture;
}

// --- Cells, pages and strips --------------------------------------------

// An item cell's background, the same down its whole height so any cut
// of it looks alike: a dark well with a fine grain, a lit left column and
// a dark right column and bottom row that part it from the next cell.
ArtCanvas CellBackground(ArtMaterial material, int level) {
  constexpr i32 w = 39, h = 60;
  ArtCanvas c(w, h);
  for (i32 y = 0; y < h; ++y)
    for (i32 x = 0; x < w; ++x)
      c.Set(x, y, Tone(material, ArtHash((u32)x, (u32)y, material) % 9 == 0 ? level + 1 : level));
  c.Rect(0, 0, 1, h, Tone(material, level + 3));
  c.Rect(w - 1, 0, 1, h, Tone(material, 0));
  c.Rect(0, h - 1, w, 1, Tone(material, 0));
  return c;
}

// The status and quests page's left half: dark leather, grey text reads
// on it, with a thin gilt rule round it. The right column runs on into
// its mirror, so the rule is open there.
ArtCanvas StatusPage() {
  constexpr i32 w = 88, h = 120;
  ArtCanvas c(w, h);
  for (i32 y = 0; y < h; ++y)
    for (i32 x = 0; x < w; ++x) c.Set(x, y, Tone(kMatLeather, ArtHash((u32)x / 2, (u32)y) % 11 == 0 ? 3 : 2));
  const Rgb gilt = Tone(kMatGold, 6), edge = Tone(kMatLeather, 1);
  c.Rect(0, 0, w, 1, edge);
  c.Rect(0, h - 1, w, 1, edge);
  c.Rect(0, 0, 1, h, edge);
  c.Rect(2, 2, w - 2, 1, gilt);
  c.Rect(2, h - 3, w - 2, 1, gilt);
  c.Rect(2, 2, 1, h - 4, gilt);
  // A small diamond in each left corner.
  for (i32 y : {2, h - 3})
    c.Polygon({{2.5, y - 2.5}, {5.5, y + 0.5}, {2.5, y + 3.5}, {-0.5, y + 0.5}}, Tone(kMatGold, 9));
  return c;
}

// The spell list's colour: the header's title band and the tile below it
// share it with the list box the screen fills, so they meet without an
// edge.
Rgb Linen(int level) { return Tone(kMatSand, level); }

Rgb SpellPaper() { return Rgb{123, 93, 74}; }

// The spells page's header: a dark wooden rail above the title band, and
// a closed book at the band's left before the title.
ArtCanvas SpellsHeader() {
  constexpr i32 w = 176, h = 22;
  ArtCanvas c(w, h);
  c.Rect(0, 0, w, h, SpellPaper());
  for (i32 y = 0; y < 6; ++y) c.Rect(0, y, w, 1, Tone(kMatWood, y == 0 ? 2 : (y == 2 ? 6 : 4)));
  c.Rect(0, 6, w, 1, Tone(kMatWood, 1));
  for (i32 x = 8; x < w; x += 32) c.Set(x, 3, Tone(kMatGold, 11));
  c.Rect(0, h - 1, w, 1, Tone(kMatWood, 3));
  // The book: a red cover with a gold star, its pages showing at the right.
  c.Rect(8, 9, 14, 10, Tone(kMatRed, 5));
  c.Rect(20, 10, 2, 8, Linen(11));
  c.Rect(8, 9, 1, 10, Tone(kMatRed, 3));
  c.Set(14, 12, Tone(kMatGold, 11));
  c.Rect(13, 13, 3, 1, Tone(kMatGold, 11));
  c.Set(14, 14, Tone(kMatGold, 11));
  c.Outline(Tone(kMatWood, 1));
  return c;
}

ArtCanvas SpellsTile() {
  ArtCanvas c(16, 16);
  c.Rect(0, 0, 16, 16, SpellPaper());
  c.Set(3, 5, Tone(kMatLeather, 6));
  c.Set(11, 12, Tone(kMatLeather, 6));
  return c;
}

// The side strip's tile: a wooden post, one plank with a rivet per tile.
ArtCanvas SideStrip() {
  constexpr i32 w = 19, h = 20;
  ArtCanvas c(w, h);
  for (i32 x = 0; x < w; ++x) c.Rect(x, 0, 1, h, Tone(kMatWood, (x % 5 == 2) ? 5 : 7));
  c.Rect(0, 0, 1, h, Tone(kMatWood, 2));
  c.Rect(1, 0, 1, h, Tone(kMatWood, 9));
  c.Rect(w - 1, 0, 1, h, Tone(kMatWood, 2));
  c.Rect(0, h - 1, w, 1, Tone(kMatWood, 3));
  c.Ellipse(9.5, 9.5, 2.2, 2.2, Tone(kMatMetal, 10));
  c.Set(9, 9, Tone(kMatMetal, 13));
  c.Set(11, 11, Tone(kMatMetal, 5));
  return c;
}

// --- Marks and the button ------------------------------------------------

// A 10 x 10 badge: a bordered square of one colour with a light glyph,
// its rows given as strings ('#' lit) 6 wide, placed at (2, 2).
ArtCanvas Badge(ArtMaterial material, const char* const rows[6]) {
  ArtCanvas c(10, 10);
  c.Rect(0, 0, 10, 10, Tone(material, 1));
  c.Rect(1, 1, 8, 8, Tone(material, 7));
  c.Rect(1, 1, 8, 1, Tone(material, 9));
  for (i32 y = 0; y < 6; ++y)
    for (i32 x = 0; x < 6; ++x)
      if (rows[y][x] == '#') c.Set(2 + x, 2 + y, Tone(kMatSand, 14));
  return c;
}

const char* const kEquippedGlyph[6] = {"#####.", "#.....", "####..", "#.....", "#.....", "#####."};
const char* const kCarriedGlyph[6] = {"......", "..##..", ".####.", ".####.", "..##..", "......"};
const char* const kWrongSexGlyph[6] = {".####.", "#...##", "#..#.#", "#.#..#", "##...#", ".####."};
const char* const kWarningGlyph[6] = {"..##..", "..##..", "..##..", "......", "..##..", "......"};

ArtCanvas CellMark(u16 id) {
  switch (id) {
    case kCellMarkFirstRecord: return Badge(kMatLeaf, kEquippedGlyph);
    case kCellMarkFirstRecord + 1: return Badge(kMatLeaf, kCarriedGlyph);
    case kCellMarkFirstRecord + 2: return Badge(kMatPurple, kWrongSexGlyph);
    case kCellMarkFirstRecord + 3: return Badge(kMatRed, kEquippedGlyph);
    case kCellMarkFirstRecord + 4: return Badge(kMatRed, kCarriedGlyph);
    case kSourceCellMarkFirstRecord:
    case kSourceCellMarkFirstRecord + 1: return Badge(kMatRed, kWarningGlyph);
    case kSourceCellMarkFirstRecord + 2: return Badge(kMatPurple, kWrongSexGlyph);
    default: return ArtCanvas();
  }
}

// The solved quest's mark: a green check on the key white.
ArtCanvas SolvedCheck() {
  ArtCanvas c(12, 12);
  c.ThickLine(2.5, 6.5, 5, 9, 1.2, Tone(kMatLeaf, 10));
  c.ThickLine(5, 9, 9.5, 2.5, 1.2, Tone(kMatLeaf, 10));
  c.Rim(kMatLeaf, 6);
  c.Outline(Tone(kMatLeaf, 1));
  return c;
}

// The stat button: a raised bronze key with a green plus; pressed, it
// sinks (the light and shade swap and the plus moves down a pixel).
ArtCanvas StatButton(bool pressed) {
  constexpr i32 w = 14, h = 12;
  ArtCanvas c(w, h);
  c.Rect(0, 0, w, h, Tone(kMatGrey, 1));
  c.Rect(1, 1, w - 2, h - 2, Tone(kMatGold, pressed ? 5 : 7));
  const Rgb light = Tone(kMatGold, 11), shade = Tone(kMatGold, 3);
  c.Rect(1, 1, w - 2, 1, pressed ? shade : light);
  c.Rect(1, 1, 1, h - 2, pressed ? shade : light);
  c.Rect(1, h - 2, w - 2, 1, pressed ? light : shade);
  c.Rect(w - 2, 1, 1, h - 2, pressed ? light : shade);
  const i32 shift = pressed ? 1 : 0;
  // The plus with a dark shadow below and right, so it reads at 1x.
  for (i32 layer = 0; layer < 2; ++layer) {
    const i32 d = shift + (layer == 0 ? 1 : 0);
    const Rgb ink = layer == 0 ? Tone(kMatLeaf, 1) : Tone(kMatLeaf, 12);
    c.Rect(6 + d, 3 + d, 2, 6, ink);
    c.Rect(4 + d, 5 + d, 6, 2, ink);
  }
  return c;
}

}  // namespace

DollHands DollHandsOf(bool female) {
  const Figure& f = female ? kWoman : kMan;
  return {Fist(f, false), Fist(f, true), Mirror(f, f.elbow), f.middle + f.chestHalf};
}

DollFace DollFaceOf(bool female) {
  const Figure& f = female ? kWoman : kMan;
  return {{f.middle, f.headY - f.headRy + 2}, {f.middle - 3, f.headY + 1}, {f.middle, f.headY + f.headRy - 2}};
}

ArtCanvas DrawCharacterPicture(u16 id) {
  switch (id) {
    case kMaleBodyRecord: return Body(kMan);
    case kFemaleBodyRecord: return Body(kWoman);
    case kItemCellBackgroundRecord: return CellBackground(kMatGrey, 2);
    case kGoodsCellBackgroundRecord: return CellBackground(kMatWood, 2);
    case kStatusPageBackgroundRecord: return StatusPage();
    case kSpellsPageHeaderRecord: return SpellsHeader();
    case kSpellsPageTileRecord: return SpellsTile();
    case kSideStripTileRecord: return SideStrip();
    case kSolvedQuestMarkRecord: return SolvedCheck();
    case kStatButtonRecord: return StatButton(false);
    case kStatButtonPressedRecord: return StatButton(true);
    default: return CellMark(id);
  }
}

std::vector<u16> CharacterPictureIds() {
  std::vector<u16> ids = {kMaleBodyRecord,
                          kFemaleBodyRecord,
                          kItemCellBackgroundRecord,
                          kGoodsCellBackgroundRecord,
                          kStatusPageBackgroundRecord,
                          kSpellsPageHeaderRecord,
                          kSpellsPageTileRecord,
                          kSideStripTileRecord,
                          kSolvedQuestMarkRecord,
                          kStatButtonRecord,
                          kStatButtonPressedRecord};
  for (u16 i = 0; i < kCellMarkCount; ++i) ids.push_back((u16)(kCellMarkFirstRecord + i));
  for (u16 i = 0; i < kSourceCellMarkCount; ++i) ids.push_back((u16)(kSourceCellMarkFirstRecord + i));
  return ids;
}

int AddCharacterArt(DataBuilder& builder) {
  char what[48];
  for (u16 id : CharacterPictureIds()) {
    const ArtCanvas picture = DrawCharacterPicture(id);
    snprintf(what, sizeof what, "character screen picture %u", id);
    if (!AddArtRgba(builder, id, picture.Rgba(), picture.Width(), picture.Height(), what)) return 0;
  }
  return 1;
}
