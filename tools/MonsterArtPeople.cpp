// The kinds that stand like people: fighters, casters, the upright
// half-beasts and the walking dead. All face the party; the figure's right hand is on the
// viewer's left. The canvas's bottom row is the floor line.

#include <cmath>

#include "tools/MonsterArtParts.h"

namespace {

// Where a figure's body lies on its canvas.
struct Build {
  double cx;                     // the body's middle line
  double headY, headRx, headRy;  // the head's centre and radii
  double shoulderY, shoulderHalf;
  double waistY, waistHalf;
  double hipY, hipHalf;
  double armR, legR;
};

// Where the limbs are in one pose. L is the viewer's left.
struct Stance {
  ArtPoint elbowL, handL, elbowR, handR;
  double footL, footR;  // the feet's x on the floor line
  double bob;           // how far the whole body sinks
};

struct Dress {
  ArtMaterial skin, torso, legs, boots, sleeves;
};

void Legs(ArtCanvas& c, const Build& b, const Stance& s, const Dress& d) {
  ArtCanvas layer = LayerLike(c);
  const double floor = c.Height() - 1;
  const ArtPoint hipL = {b.cx - b.hipHalf * 0.5, b.hipY + s.bob}, hipR = {b.cx + b.hipHalf * 0.5, b.hipY + s.bob};
  const ArtPoint kneeL = Lerp(hipL, {s.footL, floor}, 0.5), kneeR = Lerp(hipR, {s.footR, floor}, 0.5);
  BentLimb(layer, hipL, kneeL, {s.footL, floor - 6}, b.legR, d.legs, 3, 10);
  BentLimb(layer, hipR, kneeR, {s.footR, floor - 6}, b.legR, d.legs, 3, 10);
  // Boots from the shin to the floor, toes a little out.
  for (int side = -1; side <= 1; side += 2) {
    const double fx = side < 0 ? s.footL : s.footR;
    ShadedPolygon(layer,
                  {{fx - b.legR, floor - 12},
                   {fx + b.legR, floor - 12},
                   {fx + b.legR + 1 + (side > 0 ? 2 : 0), floor + 1},
                   {fx - b.legR - 1 - (side < 0 ? 2 : 0), floor + 1}},
                  d.boots, 3, 9);
  }
  PutLayer(c, layer, Ink());
}

void Torso(ArtCanvas& c, const Build& b, const Stance& s, ArtMaterial m, int low, int high) {
  ArtCanvas layer = LayerLike(c);
  const double y = s.bob;
  ShadedPolygon(layer,
                {{b.cx - b.shoulderHalf, b.shoulderY + y},
                 {b.cx + b.shoulderHalf, b.shoulderY + y},
                 {b.cx + b.waistHalf, b.waistY + y},
                 {b.cx + b.hipHalf, b.hipY + y + 2},
                 {b.cx - b.hipHalf, b.hipY + y + 2},
                 {b.cx - b.waistHalf, b.waistY + y}},
                m, low, high);
  PutLayer(c, layer, Ink());
}

// A robe from the shoulders to the floor, widening to hem at the bottom.
void Robe(ArtCanvas& c, const Build& b, const Stance& s, ArtMaterial m, double hem) {
  ArtCanvas layer = LayerLike(c);
  const double floor = c.Height();
  const double sway = (s.footR + s.footL) / 2 - b.cx;
  ShadedPolygon(layer,
                {{b.cx - b.shoulderHalf, b.shoulderY + s.bob},
                 {b.cx + b.shoulderHalf, b.shoulderY + s.bob},
                 {b.cx + b.waistHalf, b.waistY + s.bob},
                 {b.cx + hem + sway, floor},
                 {b.cx - hem + sway, floor},
                 {b.cx - b.waistHalf, b.waistY + s.bob}},
                m, 3, 11);
  // Folds falling from the waist.
  for (int k = -1; k <= 1; ++k) {
    const double x0 = b.cx + k * b.waistHalf * 0.5, x1 = b.cx + k * hem * 0.6 + sway;
    layer.Line((i32)x0, (i32)(b.waistY + s.bob + 4), (i32)x1, (i32)floor - 2, Tone(m, 4));
  }
  PutLayer(c, layer, Ink());
}

void Arms(ArtCanvas& c, const Build& b, const Stance& s, const Dress& d) {
  ArtCanvas layer = LayerLike(c);
  const ArtPoint shoulderL = {b.cx - b.shoulderHalf + b.armR * 0.6, b.shoulderY + s.bob + b.armR * 0.6};
  const ArtPoint shoulderR = {b.cx + b.shoulderHalf - b.armR * 0.6, b.shoulderY + s.bob + b.armR * 0.6};
  BentLimb(layer, shoulderL, s.elbowL, s.handL, b.armR, d.sleeves, 3, 11);
  BentLimb(layer, shoulderR, s.elbowR, s.handR, b.armR, d.sleeves, 3, 11);
  Hand(layer, s.handL, b.armR * 0.9, d.skin);
  Hand(layer, s.handR, b.armR * 0.9, d.skin);
  PutLayer(c, layer, Ink());
}

void Head(ArtCanvas& c, const Build& b, const Stance& s, ArtMaterial skin) {
  ArtCanvas layer = LayerLike(c);
  const double y = b.headY + s.bob;
  layer.ShadedEllipse(b.cx, y, b.headRx, b.headRy, skin, 5, 13);
  // Eyes, brows and a mouth: a face that reads at the nearest depth.
  layer.Rect((i32)(b.cx - b.headRx * 0.45) - 1, (i32)(y - 1), 2, 2, Tone(kMatStone, 1));
  layer.Rect((i32)(b.cx + b.headRx * 0.45) - 1, (i32)(y - 1), 2, 2, Tone(kMatStone, 1));
  layer.Rect((i32)(b.cx - b.headRx * 0.3), (i32)(y + b.headRy * 0.5), (i32)(b.headRx * 0.6) + 1, 1, Tone(skin, 3));
  PutLayer(c, layer, Ink());
}

// The usual figure: legs or a robe, the body, arms and head, back to front.
void Figure(ArtCanvas& c, const Build& b, const Stance& s, const Dress& d, double robeHem) {
  if (robeHem > 0) {
    Robe(c, b, s, d.torso, robeHem);
  } else {
    Legs(c, b, s, d);
    Torso(c, b, s, d.torso, 4, 12);
  }
  Arms(c, b, s, d);
  Head(c, b, s, d.skin);
}

// A two-handed axe, its haft from a to b and the blade at b.
void Axe(ArtCanvas& c, ArtPoint a, ArtPoint b, double size, bool doubleBlade) {
  ArtCanvas layer = LayerLike(c);
  ShadedLimb(layer, a, b, 1.6, kMatWood, 4, 10);
  const double vx = b.x - a.x, vy = b.y - a.y, len = std::hypot(vx, vy);
  const double ux = vx / len, uy = vy / len, nx = -uy, ny = ux;
  for (int side = -1; side <= (doubleBlade ? 1 : -1); side += 2) {
    const ArtPoint root = {b.x - ux * size * 0.5, b.y - uy * size * 0.5};
    const ArtPoint outA = {root.x + nx * side * size - ux * size * 0.6, root.y + ny * side * size - uy * size * 0.6};
    const ArtPoint outB = {root.x + nx * side * size + ux * size * 0.9, root.y + ny * side * size + uy * size * 0.9};
    ShadedPolygon(layer, {{root.x - ux * 2, root.y - uy * 2}, outA, outB, {root.x + ux * 3, root.y + uy * 3}},
                  kMatMetal, 6, 15);
  }
  PutLayer(c, layer, Ink());
}

ArtCanvas Barbarian(MonsterPose pose) {
  ArtCanvas c(70, 96);
  const Build b = {32, 15, 7.5, 8.5, 28, 15, 50, 10, 58, 11, 4.2, 5};
  const Dress d = {kMatSkin, kMatSkin, kMatSkin, kMatLeather, kMatSkin};
  Stance s = {{12, 42}, {14, 55}, {53, 42}, {52, 56}, 24, 40, 0};
  if (pose == kPoseStep) s = {{13, 43}, {15, 57}, {52, 41}, {51, 54}, 22, 42, 1};
  if (pose == kPoseAttack) s = {{14, 18}, {30, 7}, {50, 18}, {36, 7}, 22, 42, 0};
  Figure(c, b, s, d, 0);
  ArtCanvas fur = LayerLike(c);
  // A fur loincloth, a belt and a strap across the chest.
  ShadedPolygon(fur,
                {{20, 57 + s.bob},
                 {44, 57 + s.bob},
                 {46, 72 + s.bob},
                 {39, 68 + s.bob},
                 {32, 74 + s.bob},
                 {25, 68 + s.bob},
                 {18, 72 + s.bob}},
                kMatLeather, 4, 11);
  fur.Rect(20, 55 + (i32)s.bob, 25, 3, Tone(kMatLeather, 3));
  fur.ThickLine(20, 30 + s.bob, 43, 54 + s.bob, 1.3, Tone(kMatLeather, 6));
  PutLayer(c, fur, Ink());
  // Long hair under a horned helmet.
  ArtCanvas helm = LayerLike(c);
  helm.Polygon({{24, 12 + s.bob}, {40, 12 + s.bob}, {42, 28 + s.bob}, {22, 28 + s.bob}}, Tone(kMatWood, 6));
  PutLayer(c, helm, Ink());
  Head(c, b, s, kMatSkin);
  ArtCanvas cap = LayerLike(c);
  cap.ShadedEllipse(32, 11 + s.bob, 8.5, 6, kMatMetal, 5, 13);
  cap.ClearRect(20, 12 + (i32)s.bob, 30, 10);
  cap.Rect(23, 11 + (i32)s.bob, 18, 2, Tone(kMatMetal, 7));
  for (int side = -1; side <= 1; side += 2)
    ShadedPolygon(cap,
                  {{32 + side * 7.0, 9 + s.bob},
                   {32 + side * 8.0, 12 + s.bob},
                   {32 + side * 14.0, 4 + s.bob},
                   {32 + side * 13.0, 0 + s.bob}},
                  kMatSand, 7, 14);
  PutLayer(c, cap, Ink());
  // The axe: at rest in the right hand, swung overhead in the attack.
  if (pose == kPoseAttack) Axe(c, {22, 10}, {58, 2}, 8, true);
  else Axe(c, {14, 70 - s.bob}, {11, 24 + s.bob * 2}, 8, true);
  ArtCanvas grip = LayerLike(c);
  Hand(grip, s.handL, 3.6, kMatSkin);
  if (pose == kPoseAttack) Hand(grip, s.handR, 3.6, kMatSkin);
  PutLayer(c, grip, Ink());
  FinishMonster(c);
  return c;
}

ArtCanvas Druid(MonsterPose pose) {
  ArtCanvas c(68, 94);
  const Build b = {39, 13, 7, 8, 25, 12, 46, 11, 58, 12, 3.8, 4};
  const Dress d = {kMatSkin, kMatMoss, kMatMoss, kMatLeather, kMatMoss};
  Stance s = {{23, 40}, {16, 50}, {52, 42}, {50, 54}, 35, 43, 0};
  if (pose == kPoseStep) s = {{23, 41}, {16, 52}, {53, 43}, {51, 56}, 37, 45, 1};
  if (pose == kPoseAttack) s = {{22, 30}, {16, 36}, {56, 28}, {60, 18}, 35, 43, 0};
  // The staff stands behind the hand that holds it.
  const double staffTop = pose == kPoseAttack ? 4 : 10 + s.bob;
  Staff(c, {16, 93}, {14, staffTop}, 1.8);
  ArtCanvas leaves = LayerLike(c);
  for (int k = 0; k < 5; ++k) {
    const double a = k * 1.26, x = 14 + std::cos(a) * 4.5, y = staffTop + 1 + std::sin(a) * 3.5;
    leaves.ShadedEllipse(x, y, 3.2, 2.2, kMatLeaf, 5, 13);
  }
  PutLayer(c, leaves, Ink());
  Figure(c, b, s, d, 17);
  // A rope belt and a long white-grey beard.
  c.Rect(29, 46 + (i32)s.bob, 21, 2, Tone(kMatSand, 8));
  ArtCanvas beard = LayerLike(c);
  ShadedPolygon(beard, {{32, 16 + s.bob}, {46, 16 + s.bob}, {43, 32 + s.bob}, {39, 38 + s.bob}, {35, 32 + s.bob}},
                kMatGrey, 9, 14);
  PutLayer(c, beard, Ink());
  // A hood with a wreath of leaves on it.
  ArtCanvas hood = LayerLike(c);
  ShadedPolygon(hood,
                {{30, 14 + s.bob},
                 {32, 4 + s.bob},
                 {39, 1 + s.bob},
                 {46, 4 + s.bob},
                 {48, 14 + s.bob},
                 {45, 9 + s.bob},
                 {33, 9 + s.bob}},
                kMatMoss, 4, 11);
  for (int k = 0; k < 5; ++k) hood.ShadedEllipse(32 + k * 3.5, 6 + s.bob - (k % 2), 2.4, 1.8, kMatLeaf, 6, 14);
  PutLayer(c, hood, Ink());
  ArtCanvas grip = LayerLike(c);
  Hand(grip, s.handL, 3.4, kMatSkin);
  PutLayer(c, grip, Ink());
  if (pose == kPoseAttack) MagicGlow(c, 60, 14, 4.5, kMatLeaf);
  FinishMonster(c);
  return c;
}

ArtCanvas Ogre(MonsterPose pose) {
  ArtCanvas c(84, 100);
  const Build b = {44, 14, 8, 8, 26, 23, 52, 21, 66, 17, 6.5, 7.5};
  const Dress d = {kMatMoss, kMatMoss, kMatMoss, kMatLeather, kMatMoss};
  Stance s = {{14, 46}, {13, 62}, {72, 46}, {70, 62}, 30, 58, 0};
  if (pose == kPoseStep) s = {{15, 48}, {15, 64}, {71, 45}, {72, 60}, 28, 60, 1};
  if (pose == kPoseAttack) s = {{16, 16}, {24, 5}, {70, 40}, {74, 52}, 30, 58, 0};
  // The club rests on the shoulder or comes down from above.
  if (pose == kPoseAttack) {
    ShadedLimb(c, {24, 6}, {6, 14}, 3, kMatWood, 3, 10);
    c.ShadedEllipse(6, 14, 6, 7, kMatWood, 3, 10);
  }
  Legs(c, b, s, d);
  // A great belly and a hide loincloth.
  Torso(c, b, s, kMatMoss, 4, 12);
  ArtCanvas belly = LayerLike(c);
  belly.ShadedEllipse(44, 50 + s.bob, 16, 14, kMatMoss, 5, 13);
  ShadedPolygon(belly, {{28, 62 + s.bob}, {60, 62 + s.bob}, {62, 78 + s.bob}, {44, 74 + s.bob}, {26, 78 + s.bob}},
                kMatLeather, 3, 10);
  PutLayer(c, belly, Ink());
  Arms(c, b, s, d);
  if (pose != kPoseAttack) {
    ArtCanvas club = LayerLike(c);
    ShadedLimb(club, {13, 64 + s.bob}, {9, 92}, 3, kMatWood, 3, 10);
    club.ShadedEllipse(9, 90, 6, 8, kMatWood, 3, 10);
    for (int k = 0; k < 3; ++k) club.Set(6 + k * 3, 86 + k * 3, Tone(kMatWood, 2));
    PutLayer(c, club, Ink());
    ArtCanvas grip = LayerLike(c);
    Hand(grip, s.handL, 5.5, kMatMoss);
    PutLayer(c, grip, Ink());
  }
  // A small head sunk between the shoulders, a heavy jaw and tusks.
  ArtCanvas head = LayerLike(c);
  head.ShadedEllipse(44, 15 + s.bob, 9, 10, kMatMoss, 5, 13);
  head.ShadedEllipse(44, 21 + s.bob, 8, 5, kMatMoss, 4, 11);
  head.Rect(38, 11 + (i32)s.bob, 13, 2, Tone(kMatMoss, 3));
  head.Rect(39, 13 + (i32)s.bob, 2, 2, Tone(kMatRed, 6));
  head.Rect(47, 13 + (i32)s.bob, 2, 2, Tone(kMatRed, 6));
  head.Rect(40, 22 + (i32)s.bob, 9, pose == kPoseAttack ? 3 : 1, Tone(kMatStone, 1));
  head.Rect(40, 20 + (i32)s.bob, 1, 2, Tone(kMatSand, 14));
  head.Rect(48, 20 + (i32)s.bob, 1, 2, Tone(kMatSand, 14));
  PutLayer(c, head, Ink());
  FinishMonster(c);
  return c;
}

// A tall pointed hat with a wide brim, its tip bent.
void PointedHat(ArtCanvas& c, double cx, double brimY, double half, ArtMaterial m) {
  ArtCanvas layer = LayerLike(c);
  ShadedPolygon(layer,
                {{cx - half * 0.55, brimY},
                 {cx + half * 0.55, brimY},
                 {cx + 2, brimY - 18},
                 {cx + 7, brimY - 24},
                 {cx - 1, brimY - 21}},
                m, 3, 11);
  layer.ShadedEllipse(cx, brimY, half, 2.5, m, 3, 10);
  layer.Rect((i32)(cx - half * 0.5), (i32)brimY - 3, (i32)half, 1, Tone(kMatGold, 10));
  PutLayer(c, layer, Ink());
}

ArtCanvas Mage(MonsterPose pose) {
  ArtCanvas c(60, 98);
  const Build b = {28, 32, 6.5, 7.5, 42, 11, 60, 10, 70, 12, 3.6, 4};
  const Dress d = {kMatSkin, kMatWater, kMatWater, kMatLeather, kMatWater};
  Stance s = {{13, 58}, {10, 66}, {42, 57}, {42, 68}, 25, 31, 0};
  if (pose == kPoseStep) s = {{13, 59}, {10, 67}, {43, 58}, {43, 70}, 27, 33, 1};
  if (pose == kPoseAttack) s = {{13, 52}, {9, 56}, {46, 44}, {52, 36}, 25, 31, 0};
  Staff(c, {10, 97}, {pose == kPoseAttack ? 7.0 : 9.0, 26}, 1.7);
  c.ShadedEllipse(pose == kPoseAttack ? 7 : 9, 24, 3.5, 3.5, kMatSky, 7, 15);
  Figure(c, b, s, d, 15);
  // Gold trim, a grey beard and the hat.
  c.Rect(26, 46 + (i32)s.bob, 4, 50, Tone(kMatGold, 9));
  ArtCanvas beard = LayerLike(c);
  ShadedPolygon(beard, {{22, 34 + s.bob}, {34, 34 + s.bob}, {32, 46 + s.bob}, {28, 52 + s.bob}, {24, 46 + s.bob}},
                kMatGrey, 9, 14);
  PutLayer(c, beard, Ink());
  PointedHat(c, 28, 27 + s.bob, 13, kMatWater);
  ArtCanvas grip = LayerLike(c);
  Hand(grip, s.handL, 3.3, kMatSkin);
  PutLayer(c, grip, Ink());
  if (pose == kPoseAttack) MagicGlow(c, 52, 32, 5, kMatSky);
  FinishMonster(c);
  return c;
}

ArtCanvas Knight(MonsterPose pose) {
  ArtCanvas c(68, 96);
  const Build b = {31, 13, 7.5, 8.5, 26, 14, 50, 10, 60, 11, 4.4, 5};
  const Dress d = {kMatMetal, kMatMetal, kMatMetal, kMatMetal, kMatMetal};
  Stance s = {{13, 40}, {14, 54}, {49, 42}, {50, 52}, 24, 38, 0};
  if (pose == kPoseStep) s = {{14, 41}, {15, 56}, {49, 43}, {50, 54}, 22, 40, 1};
  if (pose == kPoseAttack) s = {{12, 22}, {14, 10}, {49, 42}, {50, 52}, 24, 38, 0};
  Figure(c, b, s, d, 0);
  // A red tabard over the mail and a belt.
  ArtCanvas tabard = LayerLike(c);
  ShadedPolygon(tabard, {{24, 30 + s.bob}, {38, 30 + s.bob}, {40, 72 + s.bob}, {22, 72 + s.bob}}, kMatRed, 4, 11);
  tabard.Rect(22, 52 + (i32)s.bob, 19, 3, Tone(kMatLeather, 4));
  tabard.Rect(29, 53 + (i32)s.bob, 4, 2, Tone(kMatGold, 11));
  PutLayer(c, tabard, Ink());
  // The helm: a closed bucket with a slit and a plume.
  ArtCanvas helm = LayerLike(c);
  helm.ShadedEllipse(31, 13 + s.bob, 9, 10, kMatMetal, 5, 14);
  helm.Rect(23, 12 + (i32)s.bob, 17, 3, Tone(kMatStone, 1));
  helm.Rect(30, 15 + (i32)s.bob, 2, 6, Tone(kMatMetal, 5));
  ShadedPolygon(helm, {{30, 4 + s.bob}, {33, 4 + s.bob}, {40, 0 + s.bob}, {36, 3 + s.bob}}, kMatRed, 6, 12);
  PutLayer(c, helm, Ink());
  // The sword in the right hand, raised to strike in the attack.
  if (pose == kPoseAttack) Sword(c, {14, 10}, {6, 0}, 2);
  else Sword(c, {14, 54 - s.bob}, {6, 90}, 2);
  ArtCanvas grip = LayerLike(c);
  Hand(grip, s.handL, 3.8, kMatMetal);
  PutLayer(c, grip, Ink());
  // A kite shield on the left arm.
  ArtCanvas shield = LayerLike(c);
  ShadedPolygon(shield, {{40, 36 + s.bob}, {62, 36 + s.bob}, {61, 58 + s.bob}, {51, 74 + s.bob}, {41, 58 + s.bob}},
                kMatWater, 4, 12);
  shield.Rect(50, 40 + (i32)s.bob, 3, 28, Tone(kMatGold, 11));
  shield.Rect(43, 48 + (i32)s.bob, 17, 3, Tone(kMatGold, 11));
  PutLayer(c, shield, Ink());
  FinishMonster(c);
  return c;
}

// Snakes curling out of a head: each a short wavy tube with a head.
void SnakeHair(ArtCanvas& c, double cx, double cy, double reach, double bob, bool hissing) {
  ArtCanvas layer = LayerLike(c);
  for (int k = 0; k < 7; ++k) {
    const double a = -3.14159 * (0.05 + 0.9 * k / 6.0);
    ArtPoint last = {cx + std::cos(a) * 4, cy + bob + std::sin(a) * 4};
    for (int step = 1; step <= 4; ++step) {
      const double r = 4 + reach * step / 4, wave = std::sin(step * 1.8 + k) * 0.35;
      const ArtPoint p = {cx + std::cos(a + wave) * r, cy + bob + std::sin(a + wave) * r};
      ShadedLimb(layer, last, p, 1.6, kMatLeaf, 4, 12);
      last = p;
    }
    layer.ShadedEllipse(last.x, last.y, 2.3, 1.8, kMatLeaf, 5, 13);
    layer.Set((i32)last.x, (i32)last.y, Tone(kMatRed, hissing ? 12 : 8));
  }
  PutLayer(c, layer, Ink());
}

ArtCanvas Medusa(MonsterPose pose) {
  ArtCanvas c(60, 94);
  const Build b = {22, 18, 6.5, 7.5, 30, 10, 50, 8, 60, 9, 3.3, 4};
  const Dress d = {kMatSkin, kMatLeaf, kMatLeaf, kMatLeaf, kMatSkin};
  Stance s = {{8, 44}, {10, 56}, {36, 44}, {36, 56}, 20, 24, 0};
  if (pose == kPoseAttack) s = {{6, 34}, {4, 24}, {38, 34}, {40, 24}, 20, 24, 0};
  // A serpent's body from the waist, coiled on the floor to the right.
  ArtCanvas tail = LayerLike(c);
  ShadedLimb(tail, {22, 52}, {20, 76}, 8, kMatLeaf, 4, 12);
  ShadedLimb(tail, {20, 76}, {30, 88}, 8, kMatLeaf, 4, 12);
  ShadedLimb(tail, {30, 88}, {50, 88}, 5.5, kMatLeaf, 4, 12);
  ShadedLimb(tail, {50, 88}, {56, 76}, 3.5, kMatLeaf, 4, 12);
  for (i32 y = 56; y < 92; y += 4) tail.Rect(16, y, 9, 1, Tone(kMatMoss, 9));  // belly scales
  PutLayer(c, tail, Ink());
  Torso(c, b, s, kMatSkin, 5, 13);
  ArtCanvas top = LayerLike(c);
  ShadedPolygon(top, {{13, 34}, {31, 34}, {30, 41}, {14, 41}}, kMatGold, 5, 12);
  PutLayer(c, top, Ink());
  Arms(c, b, s, d);
  Head(c, b, s, kMatSkin);
  if (pose == kPoseAttack) {
    // The stare that turns to stone: eyes aglow.
    c.Rect(17, 17, 3, 2, Tone(kMatFire, 14));
    c.Rect(24, 17, 3, 2, Tone(kMatFire, 14));
    MagicGlow(c, 4, 20, 3.5, kMatFire);
    MagicGlow(c, 40, 20, 3.5, kMatFire);
  }
  SnakeHair(c, 22, 14, 10, 0, pose == kPoseAttack);
  FinishMonster(c);
  return c;
}

ArtCanvas Monk(MonsterPose pose) {
  ArtCanvas c(48, 92);
  const Build b = {22, 16, 6, 7, 28, 11, 52, 10, 62, 11, 4, 4};
  const Dress d = {kMatSkin, kMatLeather, kMatLeather, kMatLeather, kMatLeather};
  Stance s = {{14, 44}, {20, 50}, {30, 44}, {24, 50}, 22, 22, 0};
  if (pose == kPoseAttack) s = {{6, 36}, {5, 24}, {38, 36}, {40, 24}, 22, 22, 0};
  Robe(c, b, s, kMatLeather, 15);
  // A cord belt with its hanging ends.
  c.Rect(13, 52, 19, 2, Tone(kMatSand, 9));
  c.Rect(25, 54, 1, 12, Tone(kMatSand, 9));
  Arms(c, b, s, d);
  if (pose != kPoseAttack) {
    // Hands hidden in the wide sleeves.
    ArtCanvas sleeves = LayerLike(c);
    ShadedPolygon(sleeves, {{13, 46}, {31, 46}, {33, 54}, {11, 54}}, kMatLeather, 4, 11);
    PutLayer(c, sleeves, Ink());
  }
  // A deep hood with the face in its shadow.
  ArtCanvas hood = LayerLike(c);
  ShadedPolygon(hood, {{11, 30}, {12, 10}, {22, 2}, {32, 10}, {33, 30}}, kMatLeather, 3, 11);
  hood.Ellipse(22, 17, 6, 8, Tone(kMatLeather, 1));
  hood.ShadedEllipse(22, 19, 4.5, 5.5, kMatSkin, 3, 8);
  hood.Rect(19, 18, 2, 1, Tone(kMatStone, 0));
  hood.Rect(24, 18, 2, 1, Tone(kMatStone, 0));
  PutLayer(c, hood, Ink());
  if (pose == kPoseAttack) {
    MagicGlow(c, 5, 20, 4, kMatGold);
    MagicGlow(c, 40, 20, 4, kMatGold);
  }
  FinishMonster(c);
  return c;
}

ArtCanvas Bandit(MonsterPose pose) {
  ArtCanvas c(54, 92);
  const Build b = {24, 14, 6.5, 7.5, 26, 12, 48, 9, 56, 10, 3.6, 4.5};
  const Dress d = {kMatSkin, kMatLeather, kMatWood, kMatWood, kMatLeather};
  Stance s = {{9, 40}, {10, 52}, {39, 40}, {40, 52}, 17, 31, 0};
  if (pose == kPoseAttack) s = {{8, 28}, {12, 18}, {40, 38}, {44, 46}, 15, 33, 0};
  Figure(c, b, s, d, 0);
  c.Rect(15, 48 + (i32)s.bob, 19, 3, Tone(kMatWood, 3));
  // A cloak's hood and a cloth over the mouth: only the eyes show.
  ArtCanvas hood = LayerLike(c);
  ShadedPolygon(hood, {{13, 30}, {14, 10}, {24, 3}, {34, 10}, {35, 30}, {31, 26}, {17, 26}}, kMatMoss, 3, 10);
  hood.ClearRect(18, 9, 13, 8);
  ShadedPolygon(hood, {{17, 15}, {31, 15}, {30, 24}, {24, 26}, {18, 24}}, kMatMoss, 3, 8);
  PutLayer(c, hood, Ink());
  c.Rect(19, 12, 3, 2, Tone(kMatStone, 1));
  c.Rect(26, 12, 3, 2, Tone(kMatStone, 1));
  // The dagger, low at the side or drawn back to stab.
  if (pose == kPoseAttack) Sword(c, {12, 20}, {20, 4}, 1.3);
  else Sword(c, {10, 52}, {7, 68}, 1.3);
  ArtCanvas grip = LayerLike(c);
  Hand(grip, s.handL, 3.2, kMatSkin);
  PutLayer(c, grip, Ink());
  FinishMonster(c);
  return c;
}

ArtCanvas Amazon(MonsterPose pose) {
  ArtCanvas c(62, 96);
  const Build b = {25, 14, 6.5, 7.5, 27, 11, 48, 8, 56, 10, 3.3, 4.3};
  const Dress d = {kMatSkin, kMatSkin, kMatSkin, kMatLeather, kMatSkin};
  Stance s = {{11, 40}, {9, 52}, {39, 40}, {42, 50}, 19, 31, 0};
  if (pose == kPoseStep) s = {{11, 41}, {9, 54}, {40, 41}, {42, 52}, 17, 33, 1};
  if (pose == kPoseAttack) s = {{10, 34}, {14, 26}, {39, 40}, {42, 50}, 19, 31, 0};
  // The spear, upright at rest, levelled high to thrust in the attack.
  ArtCanvas spear = LayerLike(c);
  if (pose == kPoseAttack) {
    ShadedLimb(spear, {2, 34}, {34, 8}, 1.4, kMatWood, 4, 11);
    spear.Polygon({{34, 8}, {42, 0}, {36, 10}}, Tone(kMatMetal, 13));
    spear.Polygon({{32, 6}, {42, 0}, {36, 10}}, Tone(kMatMetal, 9));
  } else {
    ShadedLimb(spear, {9, 94}, {9, 8 + s.bob}, 1.4, kMatWood, 4, 11);
    spear.Polygon({{6, 9 + s.bob}, {9, 0 + s.bob}, {12, 9 + s.bob}}, Tone(kMatMetal, 12));
  }
  PutLayer(c, spear, Ink());
  Figure(c, b, s, d, 0);
  // Leather armour, a short skirt of strips and bracers.
  ArtCanvas gear = LayerLike(c);
  ShadedPolygon(gear, {{15, 30 + s.bob}, {35, 30 + s.bob}, {33, 42 + s.bob}, {17, 42 + s.bob}}, kMatLeather, 4, 11);
  ShadedPolygon(gear, {{15, 52 + s.bob}, {35, 52 + s.bob}, {38, 68 + s.bob}, {12, 68 + s.bob}}, kMatLeather, 4, 11);
  for (i32 x = 17; x < 36; x += 4) gear.Rect(x, 56 + (i32)s.bob, 1, 12, Tone(kMatLeather, 3));
  PutLayer(c, gear, Ink());
  // Long hair falling behind the shoulders, bound with a band.
  ArtCanvas hair = LayerLike(c);
  ShadedPolygon(hair,
                {{17, 14 + s.bob},
                 {19, 5 + s.bob},
                 {25, 4 + s.bob},
                 {31, 5 + s.bob},
                 {33, 14 + s.bob},
                 {31, 9 + s.bob},
                 {19, 9 + s.bob}},
                kMatFire, 4, 10);
  hair.Rect(18, 7 + (i32)s.bob, 14, 1, Tone(kMatGold, 11));
  ShadedLimb(hair, {31, 10 + s.bob}, {35, 30 + s.bob}, 2.4, kMatFire, 4, 10);
  PutLayer(c, hair, Ink());
  RoundShield(c, 44, 48 + s.bob, 11, kMatWood);
  ArtCanvas grip = LayerLike(c);
  Hand(grip, s.handL, 3, kMatSkin);
  PutLayer(c, grip, Ink());
  FinishMonster(c);
  return c;
}

ArtCanvas LizardMan(MonsterPose pose) {
  ArtCanvas c(64, 96);
  const Build b = {22, 13, 6.5, 7, 26, 11, 48, 9, 58, 10, 3.6, 4.8};
  const Dress d = {kMatLeaf, kMatLeaf, kMatLeaf, kMatLeaf, kMatLeaf};
  Stance s = {{9, 40}, {8, 52}, {36, 40}, {37, 52}, 16, 30, 0};
  if (pose == kPoseStep) s = {{9, 41}, {8, 54}, {37, 41}, {37, 54}, 14, 32, 1};
  if (pose == kPoseAttack) s = {{10, 26}, {16, 14}, {36, 40}, {37, 52}, 16, 30, 0};
  // A heavy tail sweeping to the right on the floor.
  ArtCanvas tail = LayerLike(c);
  ShadedLimb(tail, {26, 58}, {44, 80}, 5.5, kMatLeaf, 3, 10);
  ShadedLimb(tail, {44, 80}, {62, 92}, 3, kMatLeaf, 3, 10);
  PutLayer(c, tail, Ink());
  Figure(c, b, s, d, 0);
  // A pale scaled belly and a crest down the head.
  ArtCanvas belly = LayerLike(c);
  ShadedPolygon(belly, {{18, 30 + s.bob}, {26, 30 + s.bob}, {25, 56 + s.bob}, {19, 56 + s.bob}}, kMatSand, 9, 13);
  for (i32 y = 33; y < 56; y += 3) belly.Rect(19, y + (i32)s.bob, 6, 1, Tone(kMatSand, 7));
  PutLayer(c, belly, Ink());
  ArtCanvas head = LayerLike(c);
  head.ShadedEllipse(22, 13 + s.bob, 6.5, 7, kMatLeaf, 4, 12);
  head.ShadedEllipse(22, 19 + s.bob, 5, 4, kMatLeaf, 4, 11);  // the snout
  head.Rect(17, 10 + (i32)s.bob, 3, 2, Tone(kMatGold, 13));
  head.Rect(25, 10 + (i32)s.bob, 3, 2, Tone(kMatGold, 13));
  head.Set(18, 10 + (i32)s.bob, Tone(kMatStone, 0));
  head.Set(26, 10 + (i32)s.bob, Tone(kMatStone, 0));
  head.Rect(18, 21 + (i32)s.bob, 9, 1, Tone(kMatLeaf, 2));
  for (int k = 0; k < 4; ++k)
    head.Polygon({{20.0 + k, 6.0 - k * 1.5 + s.bob}, {24.0 + k, 6.0 - k * 1.5 + s.bob}, {22.0 + k, 1.0 - k + s.bob}},
                 Tone(kMatRed, 8));
  PutLayer(c, head, Ink());
  // A curved blade, low or raised.
  if (pose == kPoseAttack) Sword(c, {16, 14}, {30, 0}, 1.8);
  else Sword(c, {8, 52 - s.bob}, {4, 84}, 1.8);
  ArtCanvas grip = LayerLike(c);
  Hand(grip, s.handL, 3.2, kMatLeaf);
  PutLayer(c, grip, Ink());
  FinishMonster(c);
  return c;
}

ArtCanvas Gnome(MonsterPose pose) {
  ArtCanvas c(62, 68);
  const Build b = {33, 20, 6.5, 6.5, 28, 11, 40, 11, 46, 11, 3.3, 4};
  const Dress d = {kMatSkin, kMatWater, kMatLeather, kMatWood, kMatWater};
  Stance s = {{19, 36}, {20, 44}, {47, 36}, {46, 44}, 27, 39, 0};
  if (pose == kPoseStep) s = {{19, 37}, {20, 46}, {47, 37}, {46, 45}, 25, 41, 1};
  if (pose == kPoseAttack) s = {{20, 24}, {18, 14}, {47, 36}, {46, 44}, 27, 39, 0};
  Figure(c, b, s, d, 0);
  c.Rect(23, 40 + (i32)s.bob, 21, 2, Tone(kMatWood, 3));
  // A big white beard down the chest and a tall pointed cap.
  ArtCanvas beard = LayerLike(c);
  ShadedPolygon(beard, {{26, 21 + s.bob}, {40, 21 + s.bob}, {38, 36 + s.bob}, {33, 42 + s.bob}, {28, 36 + s.bob}},
                kMatGrey, 10, 15);
  beard.ShadedEllipse(33, 23 + s.bob, 2.5, 2, kMatSkin, 8, 13);  // a round nose
  PutLayer(c, beard, Ink());
  ArtCanvas cap = LayerLike(c);
  ShadedPolygon(cap, {{25, 17 + s.bob}, {41, 17 + s.bob}, {36, 6 + s.bob}, {30, 0 + s.bob}}, kMatRed, 4, 12);
  PutLayer(c, cap, Ink());
  // A hand axe: on the shoulder, or brought down.
  if (pose == kPoseAttack) Axe(c, {19, 16}, {10, 2}, 6, false);
  else Axe(c, {20, 46 - s.bob}, {12, 58}, 6, false);
  ArtCanvas grip = LayerLike(c);
  Hand(grip, s.handL, 3, kMatSkin);
  PutLayer(c, grip, Ink());
  FinishMonster(c);
  return c;
}

ArtCanvas Sorceress(MonsterPose pose) {
  ArtCanvas c(66, 96);
  const Build b = {33, 14, 6, 7.5, 27, 10, 46, 7, 56, 11, 3, 4};
  const Dress d = {kMatSkin, kMatPurple, kMatPurple, kMatPurple, kMatSkin};
  Stance s = {{20, 42}, {20, 54}, {46, 42}, {46, 54}, 33, 33, 0};
  if (pose == kPoseAttack) s = {{18, 28}, {10, 18}, {48, 28}, {56, 18}, 33, 33, 0};
  // Long dark hair behind the body.
  ArtCanvas hair = LayerLike(c);
  ShadedPolygon(hair, {{25, 10}, {33, 4}, {41, 10}, {43, 40}, {23, 40}}, kMatWood, 3, 8);
  PutLayer(c, hair, Ink());
  Robe(c, b, s, kMatPurple, 20);
  ArtCanvas bodice = LayerLike(c);
  ShadedPolygon(bodice, {{26, 27}, {40, 27}, {38, 46}, {28, 46}}, kMatPurple, 6, 13);
  bodice.Rect(27, 45, 13, 2, Tone(kMatGold, 11));
  PutLayer(c, bodice, Ink());
  Arms(c, b, s, d);
  Head(c, b, s, kMatSkin);
  // A circlet with a red stone.
  c.Rect(27, 9, 13, 1, Tone(kMatGold, 12));
  c.Rect(32, 8, 3, 2, Tone(kMatRed, 11));
  ArtCanvas fringe = LayerLike(c);
  ShadedPolygon(fringe, {{26, 9}, {33, 5}, {40, 9}, {39, 12}, {27, 12}}, kMatWood, 3, 8);
  PutLayer(c, fringe, Ink());
  if (pose == kPoseAttack) {
    MagicGlow(c, 9, 15, 5, kMatFire);
    MagicGlow(c, 57, 15, 5, kMatFire);
  } else {
    MagicGlow(c, 46, 54, 2.5, kMatPurple);
  }
  FinishMonster(c);
  return c;
}

// The Lich: a crowned skeleton in a tattered robe, a staff with a skull in
// its hand; the attack raises both bony hands wreathed in magic.
ArtCanvas Lich(MonsterPose pose) {
  ArtCanvas c(66, 100);
  const bool attack = pose == kPoseAttack;
  const Build b = {33, 14, 7, 8, 28, 13, 50, 11, 62, 12, 3.8, 4};
  Stance s = {{16, 44}, {11, 56}, {50, 44}, {52, 56}, 33, 33, 0};
  if (attack) s = {{16, 30}, {8, 16}, {50, 30}, {58, 16}, 33, 33, 0};
  if (!attack) {
    Staff(c, {11, 99}, {11, 20}, 1.8);
    c.ShadedEllipse(11, 16, 4.5, 5, kMatSand, 7, 14);  // a skull atop it
    c.Rect(9, 15, 2, 2, Tone(kMatStone, 0));
    c.Rect(12, 15, 2, 2, Tone(kMatStone, 0));
  }
  Robe(c, b, s, kMatPurple, 22);
  // A ragged hem.
  for (i32 x = 12; x < 56; x += 6) c.ClearRect(x, 96, 3, 4);
  // The rib cage showing where the robe hangs open.
  ArtCanvas ribs = LayerLike(c);
  ShadedPolygon(ribs, {{27, 28}, {39, 28}, {37, 48}, {29, 48}}, kMatStone, 0, 2);
  for (i32 y = 31; y < 46; y += 3) ribs.Rect(28, y, 10, 1, Tone(kMatSand, 12));
  ribs.Rect(32, 29, 2, 19, Tone(kMatSand, 10));
  PutLayer(c, ribs, Ink());
  // Arms as sleeves, the hands bare bone.
  ArtCanvas arms = LayerLike(c);
  for (int side = -1; side <= 1; side += 2) {
    const ArtPoint shoulder = {33 + side * 11.0, 31};
    const ArtPoint elbow = side < 0 ? s.elbowL : s.elbowR, hand = side < 0 ? s.handL : s.handR;
    BentLimb(arms, shoulder, elbow, Lerp(elbow, hand, 0.6), 4.2, kMatPurple, 3, 10);
    arms.ThickLine(Lerp(elbow, hand, 0.6).x, Lerp(elbow, hand, 0.6).y, hand.x, hand.y, 1.2, Tone(kMatSand, 12));
    for (int k = -1; k <= 1; ++k)
      arms.Line((i32)hand.x, (i32)hand.y, (i32)(hand.x + k * 2), (i32)(hand.y + (attack ? -4 : 4)), Tone(kMatSand, 13));
  }
  PutLayer(c, arms, Ink());
  // The skull: hollow eyes with a spark in each, a grin of teeth.
  ArtCanvas skull = LayerLike(c);
  skull.ShadedEllipse(33, 14, 7.5, 8.5, kMatSand, 7, 15);
  skull.ShadedEllipse(33, 21, 5, 3, kMatSand, 6, 12);
  skull.Ellipse(30, 14, 2.2, 2.4, Tone(kMatStone, 0));
  skull.Ellipse(36.5, 14, 2.2, 2.4, Tone(kMatStone, 0));
  skull.Set(30, 14, Tone(kMatLeaf, 14));
  skull.Set(36, 14, Tone(kMatLeaf, 14));
  skull.Rect(33, 17, 1, 2, Tone(kMatStone, 1));
  for (i32 x = 29; x < 38; x += 2) skull.Rect(x, 21, 1, 2, Tone(kMatSand, 5));
  PutLayer(c, skull, Ink());
  // The crown.
  ArtCanvas crown = LayerLike(c);
  ShadedPolygon(crown, {{25, 9}, {25, 1}, {28, 5}, {31, 0}, {33, 4}, {35, 0}, {38, 5}, {41, 1}, {41, 9}}, kMatGold, 6,
                14);
  crown.Rect(32, 5, 2, 2, Tone(kMatRed, 11));
  PutLayer(c, crown, Ink());
  if (attack) {
    MagicGlow(c, 8, 11, 5.5, kMatLeaf);
    MagicGlow(c, 58, 11, 5.5, kMatLeaf);
  }
  FinishMonster(c);
  return c;
}

// The Zombie: a rotting body in rags shambling on, arms held out toward
// the party; the attack lifts the arms to grab, its jaw hanging open.
ArtCanvas Zombie(MonsterPose pose) {
  ArtCanvas c(64, 94);
  const bool attack = pose == kPoseAttack;
  const Build b = {30, 15, 6.5, 7.5, 28, 12, 50, 9, 58, 10, 3.6, 4.5};
  const Dress d = {kMatMoss, kMatLeather, kMatMoss, kMatMoss, kMatMoss};
  // Reaching for the party: the forearms come straight at the eye, so they
  // show short, the hands big in front of the chest.
  Stance s = {{12, 37}, {16, 33}, {48, 37}, {44, 33}, 23, 39, 0};
  if (attack) s = {{12, 20}, {9, 6}, {48, 20}, {52, 6}, 23, 39, 0};
  Legs(c, b, s, d);
  // A torn shirt and the grey skin under it.
  ArtCanvas shirt = LayerLike(c);
  ShadedPolygon(shirt, {{18, 28}, {42, 28}, {40, 50}, {41, 62}, {36, 58}, {31, 63}, {26, 57}, {19, 62}, {20, 50}},
                kMatLeather, 3, 9);
  shirt.ClearRect(26, 38, 5, 6);
  shirt.ClearRect(34, 46, 4, 5);
  PutLayer(c, shirt, Ink());
  c.Rect(26, 38, 5, 6, Tone(kMatMoss, 6));
  c.Rect(27, 40, 3, 1, Tone(kMatMoss, 3));
  c.Rect(34, 46, 4, 5, Tone(kMatMoss, 5));
  Arms(c, b, s, d);
  // Hands hanging limp from the held-out wrists, fingers down; or clawing.
  ArtCanvas hands = LayerLike(c);
  for (const ArtPoint& hand : {s.handL, s.handR}) {
    for (int k = -1; k <= 1; ++k)
      hands.ThickLine(hand.x + k * 2, hand.y, hand.x + k * 2.5, hand.y + (attack ? -7 : 8), 1, Tone(kMatMoss, 8));
    Hand(hands, hand, attack ? 3.4 : 4.6, kMatMoss);
  }
  PutLayer(c, hands, Ink());
  ArtCanvas head = LayerLike(c);
  head.ShadedEllipse(30, 15, 7, 8, kMatMoss, 4, 12);
  head.Ellipse(27, 14, 2, 2, Tone(kMatStone, 0));
  head.Ellipse(33.5, 14, 2, 2, Tone(kMatStone, 0));
  head.Set(27, 14, Tone(kMatGold, 13));
  head.Set(33, 14, Tone(kMatGold, 13));
  head.Rect(27, 20, 7, attack ? 4 : 2, Tone(kMatRed, 2));
  head.Rect(28, 20, 1, 1, Tone(kMatSand, 13));
  head.Rect(31, 20, 1, 1, Tone(kMatSand, 13));
  head.Rect(24, 6, 5, 2, Tone(kMatWood, 3));  // a few lank hairs
  head.Rect(33, 7, 3, 1, Tone(kMatWood, 3));
  PutLayer(c, head, Ink());
  FinishMonster(c);
  return c;
}

}  // namespace

ArtCanvas DrawPersonMonster(int kind, MonsterPose pose) {
  switch (kind) {
    case 2: return Lich(pose);
    case 3: return Barbarian(pose);
    case 4: return Druid(pose);
    case 8: return Ogre(pose);
    case 9: return Mage(pose);
    case 10: return Knight(pose);
    case 11: return Medusa(pose);
    case 12: return Monk(pose);
    case 13: return Zombie(pose);
    case 15: return Bandit(pose);
    case 16: return Amazon(pose);
    case 18: return LizardMan(pose);
    case 20: return Gnome(pose);
    case 22: return Sorceress(pose);
    default: return ArtCanvas();
  }
}
