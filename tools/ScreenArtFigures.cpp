// The intro's story pictures: the brothers Mersant and Sohl Thessil, the
// Tower, the hero who vanished and the sorcerer N'Gora. Each stands on
// its bottom row over black, drawn as the monsters are (shaded parts, each
// with its own dark edge).

#include <algorithm>
#include <cmath>

#include "tools/MonsterArtParts.h"
#include "tools/ScreenArtParts.h"

namespace {

// A robed body: the robe from the shoulders to the floor, two sleeves
// ending in hands, and a face under whatever the caller puts on the head.
struct Robed {
  double cx, headY, shoulderY, shoulderHalf, hem;
  ArtMaterial robe;
  ArtPoint elbowL, handL, elbowR, handR;
};

void RobedBody(ArtCanvas& c, const Robed& r) {
  ArtCanvas robe = LayerLike(c);
  const double floor = c.Height();
  ShadedPolygon(robe,
                {{r.cx - r.shoulderHalf, r.shoulderY},
                 {r.cx + r.shoulderHalf, r.shoulderY},
                 {r.cx + r.shoulderHalf * 0.9, r.shoulderY + 18},
                 {r.cx + r.hem, floor},
                 {r.cx - r.hem, floor},
                 {r.cx - r.shoulderHalf * 0.9, r.shoulderY + 18}},
                r.robe, 3, 11);
  for (int k = -1; k <= 1; ++k)
    robe.Line((i32)(r.cx + k * 4), (i32)(r.shoulderY + 22), (i32)(r.cx + k * r.hem * 0.6), (i32)floor - 2,
              Tone(r.robe, 4));
  PutLayer(c, robe, Ink());
  ArtCanvas arms = LayerLike(c);
  const ArtPoint shoulderL = {r.cx - r.shoulderHalf + 2.5, r.shoulderY + 3};
  const ArtPoint shoulderR = {r.cx + r.shoulderHalf - 2.5, r.shoulderY + 3};
  BentLimb(arms, shoulderL, r.elbowL, r.handL, 3.6, r.robe, 3, 11);
  BentLimb(arms, shoulderR, r.elbowR, r.handR, 3.6, r.robe, 3, 11);
  Hand(arms, r.handL, 3, kMatSkin);
  Hand(arms, r.handR, 3, kMatSkin);
  PutLayer(c, arms, Ink());
}

void Face(ArtCanvas& c, double cx, double cy, Rgb eyes) {
  ArtCanvas head = LayerLike(c);
  head.ShadedEllipse(cx, cy, 6, 7, kMatSkin, 5, 13);
  head.Rect((i32)cx - 3, (i32)cy - 1, 2, 2, eyes);
  head.Rect((i32)cx + 2, (i32)cy - 1, 2, 2, eyes);
  PutLayer(c, head, Ink());
}

void Beard(ArtCanvas& c, double cx, double top, double length, ArtMaterial m, int low, int high) {
  ArtCanvas b = LayerLike(c);
  ShadedPolygon(b, {{cx - 6, top}, {cx + 6, top}, {cx + 4, top + length * 0.7}, {cx, top + length}, {cx - 4, top + length * 0.7}},
                m, low, high);
  b.Rect((i32)cx - 2, (i32)top + 2, 5, 1, Tone(m, low));  // the mouth under the moustache
  PutLayer(c, b, Ink());
}

void Crown(ArtCanvas& c, double cx, double base, bool spiked) {
  ArtCanvas k = LayerLike(c);
  if (spiked)
    ShadedPolygon(k, {{cx - 7, base}, {cx - 8, base - 9}, {cx - 4, base - 4}, {cx, base - 11}, {cx + 4, base - 4},
                      {cx + 8, base - 9}, {cx + 7, base}},
                  kMatStone, 2, 7);
  else
    ShadedPolygon(k, {{cx - 7, base}, {cx - 7, base - 7}, {cx - 4, base - 4}, {cx - 2, base - 8}, {cx, base - 5},
                      {cx + 2, base - 8}, {cx + 4, base - 4}, {cx + 7, base - 7}, {cx + 7, base}},
                  kMatGold, 6, 14);
  k.Rect((i32)cx - 1, (i32)base - 3, 2, 2, spiked ? Tone(kMatRed, 11) : Tone(kMatWater, 12));
  PutLayer(c, k, Ink());
}

// Mersant Thessil, the elder brother and rightful lord: white-blue robes
// with gold trim, a gold crown, a staff crowned with a clear blue stone.
ArtCanvas Mersant() {
  ArtCanvas c(58, 80);
  Staff(c, {9, 79}, {9, 14}, 1.7);
  c.ShadedEllipse(9, 11, 4, 4, kMatSky, 8, 15);
  const Robed r = {31, 14, 24, 11, 18, kMatSky, {18, 40}, {10, 46}, {44, 40}, {40, 50}};
  RobedBody(c, r);
  c.Rect(30, 30, 3, 49, Tone(kMatGold, 10));
  c.Rect(31, 30, 1, 49, Tone(kMatGold, 13));
  Face(c, 31, 15, Tone(kMatStone, 1));
  Beard(c, 31, 18, 16, kMatGrey, 9, 15);
  // Grey hair to the shoulders under the crown.
  ArtCanvas hair = LayerLike(c);
  ShadedPolygon(hair, {{24, 10}, {38, 10}, {39, 24}, {36, 18}, {26, 18}, {23, 24}}, kMatGrey, 9, 14);
  hair.ClearRect(26, 12, 11, 8);
  PutLayer(c, hair, Ink());
  Crown(c, 31, 10, false);
  ArtCanvas grip = LayerLike(c);
  Hand(grip, r.handL, 3, kMatSkin);
  PutLayer(c, grip, Ink());
  FinishMonster(c);
  return c;
}

// Sohl Thessil, the brother who betrayed him: a robe of deep purple edged
// in red, a crown of black iron, a pointed black beard and red fire
// gathering in his raised hand.
ArtCanvas Sohl() {
  ArtCanvas c(58, 80);
  // A high collar behind the head.
  ArtCanvas collar = LayerLike(c);
  ShadedPolygon(collar, {{15, 26}, {19, 6}, {27, 20}, {35, 20}, {43, 6}, {47, 26}}, kMatRed, 2, 8);
  PutLayer(c, collar, Ink());
  const Robed r = {31, 14, 24, 12, 19, kMatPurple, {19, 40}, {20, 50}, {44, 34}, {50, 22}};
  RobedBody(c, r);
  c.Rect(30, 30, 3, 49, Tone(kMatRed, 8));
  Face(c, 31, 15, Tone(kMatRed, 10));
  Beard(c, 31, 19, 13, kMatStone, 1, 4);
  ArtCanvas hair = LayerLike(c);
  ShadedPolygon(hair, {{24, 11}, {38, 11}, {38, 17}, {36, 13}, {26, 13}, {24, 17}}, kMatStone, 1, 4);
  PutLayer(c, hair, Ink());
  Crown(c, 31, 10, true);
  FinishMonster(c);
  MagicGlow(c, 50, 16, 4.5, kMatFire);
  return c;
}

// The Tower on its crag: grey stone in courses, a pointed slate roof, a
// few lit windows and a purple light at its top where the prisoner is
// kept.
ArtCanvas Tower() {
  ArtCanvas c(64, 80);
  ArtCanvas crag = LayerLike(c);
  ShadedPolygon(crag, {{0, 80}, {6, 66}, {16, 62}, {24, 66}, {40, 64}, {50, 60}, {58, 68}, {64, 80}}, kMatStone, 2, 7);
  PutLayer(c, crag, Ink());
  ArtCanvas body = LayerLike(c);
  ShadedPolygon(body, {{21, 20}, {43, 20}, {45, 68}, {19, 68}}, kMatGrey, 3, 10);
  for (i32 y = 24; y < 68; y += 6) body.Line(20, y, 44, y, Tone(kMatGrey, 3));
  for (i32 y = 21; y < 68; y += 6)
    for (i32 x = 23 + ((y / 6) % 2) * 4; x < 43; x += 8) body.Line(x, y, x, y + 5, Tone(kMatGrey, 3));
  // Battlements and the roof.
  ShadedPolygon(body, {{18, 16}, {46, 16}, {46, 22}, {18, 22}}, kMatGrey, 4, 11);
  for (i32 k = 0; k < 5; ++k) body.Rect(18 + k * 6, 12, 4, 4, Tone(kMatGrey, 9 - k));
  PutLayer(c, body, Ink());
  ArtCanvas roof = LayerLike(c);
  ShadedPolygon(roof, {{22, 13}, {42, 13}, {32, 0}}, kMatPurple, 2, 6);
  PutLayer(c, roof, Ink());
  // Windows: narrow slits, two of them lit, and the door.
  c.Rect(31, 28, 3, 6, Tone(kMatPurple, 13));
  c.Rect(32, 29, 1, 4, Tone(kMatPurple, 15));
  c.Rect(25, 42, 2, 5, Tone(kMatFire, 11));
  c.Rect(38, 50, 2, 5, Tone(kMatStone, 0));
  c.Rect(28, 58, 8, 10, Tone(kMatWood, 3));
  c.Ellipse(31.5, 58, 4, 3, Tone(kMatWood, 3));
  c.Rect(31, 58, 1, 10, Tone(kMatWood, 1));
  FinishMonster(c);
  return c;
}

// The hero who killed Sunamur and was never seen again: a mercenary in a
// hooded cloak, his hands on the pommel of a planted sword, drawn in the
// pale blue of a memory.
ArtCanvas VanishedHero() {
  ArtCanvas c(56, 80);
  ArtCanvas cloak = LayerLike(c);
  ShadedPolygon(cloak, {{14, 24}, {42, 24}, {50, 80}, {6, 80}}, kMatLeather, 2, 9);
  PutLayer(c, cloak, Ink());
  ArtCanvas body = LayerLike(c);
  ShadedPolygon(body, {{19, 26}, {37, 26}, {36, 54}, {20, 54}}, kMatMetal, 5, 12);
  for (i32 y = 30; y < 54; y += 3) body.Line(20, y, 36, y, Tone(kMatMetal, 6));
  body.Rect(19, 50, 18, 3, Tone(kMatLeather, 4));
  ShadedLimb(body, {23, 54}, {21, 76}, 3.4, kMatLeather, 3, 9);
  ShadedLimb(body, {33, 54}, {35, 76}, 3.4, kMatLeather, 3, 9);
  body.Rect(17, 74, 8, 6, Tone(kMatWood, 4));
  body.Rect(31, 74, 8, 6, Tone(kMatWood, 4));
  PutLayer(c, body, Ink());
  ArtCanvas sword = LayerLike(c);
  Sword(sword, {28, 40}, {28, 80}, 1.8);
  PutLayer(c, sword, Ink());
  ArtCanvas arms = LayerLike(c);
  BentLimb(arms, {18, 29}, {16, 38}, {26, 40}, 3.4, kMatLeather, 3, 10);
  BentLimb(arms, {38, 29}, {40, 38}, {30, 40}, 3.4, kMatLeather, 3, 10);
  Hand(arms, {28, 40}, 3.2, kMatSkin);
  PutLayer(c, arms, Ink());
  ArtCanvas hood = LayerLike(c);
  hood.ShadedEllipse(28, 15, 9, 11, kMatLeather, 3, 10);
  hood.Ellipse(28, 17, 5, 6.5, Tone(kMatStone, 1));
  hood.Rect(25, 16, 2, 1, Tone(kMatSand, 9));
  hood.Rect(30, 16, 2, 1, Tone(kMatSand, 9));
  PutLayer(c, hood, Ink());
  FinishMonster(c);
  // The memory's pale blue: every colour to the sky ramp by its lightness,
  // and motes drifting up from the shoulders.
  for (i32 y = 0; y < c.Height(); ++y)
    for (i32 x = 0; x < c.Width(); ++x) {
      if (!c.Opaque(x, y)) continue;
      const Rgb p = c.At(x, y);
      const int level = (p.r * 3 + p.g * 5 + p.b * 2) / 10 / 16;
      c.Set(x, y, Tone(kMatSky, std::min(15, 1 + level * 5 / 4)));
    }
  const i32 motes[][2] = {{8, 12}, {12, 4}, {45, 8}, {49, 18}, {4, 26}, {52, 30}, {40, 1}};
  for (const auto& m : motes) c.Set(m[0], m[1], Tone(kMatSky, 12 + (m[0] % 3)));
  return c;
}

// N'Gora, the sorcerer who fled the Tower: bent under a ragged hood,
// green eyes glowing in its shadow, a crooked staff with a skull, green
// fire in his other hand.
ArtCanvas NGora() {
  ArtCanvas c(60, 78);
  Staff(c, {48, 77}, {50, 12}, 1.7);
  ArtCanvas skull = LayerLike(c);
  skull.ShadedEllipse(50, 9, 4.5, 5, kMatSand, 7, 14);
  skull.Rect(48, 8, 2, 2, Tone(kMatStone, 0));
  skull.Rect(51, 8, 2, 2, Tone(kMatStone, 0));
  PutLayer(c, skull, Ink());
  ArtCanvas cloak = LayerLike(c);
  ShadedPolygon(cloak, {{18, 24}, {38, 20}, {46, 42}, {48, 78}, {8, 78}, {12, 46}}, kMatMoss, 2, 8);
  for (i32 x = 10; x < 48; x += 5) cloak.ClearRect(x, 75 - (x % 3), 2, 4);  // the ragged hem
  PutLayer(c, cloak, Ink());
  ArtCanvas arms = LayerLike(c);
  BentLimb(arms, {36, 28}, {44, 40}, {48, 36}, 3.4, kMatMoss, 2, 8);
  BentLimb(arms, {20, 30}, {14, 44}, {10, 40}, 3.4, kMatMoss, 2, 8);
  Hand(arms, {48, 36}, 3, kMatLeaf);
  Hand(arms, {10, 40}, 3, kMatLeaf);
  PutLayer(c, arms, Ink());
  // The hood bent forward, the face lost in shadow but the eyes.
  ArtCanvas hood = LayerLike(c);
  ShadedPolygon(hood, {{16, 30}, {18, 14}, {26, 8}, {36, 12}, {40, 26}, {36, 32}}, kMatMoss, 2, 9);
  hood.Ellipse(28, 23, 6, 6, Tone(kMatStone, 0));
  hood.Rect(25, 22, 2, 1, Tone(kMatLeaf, 15));
  hood.Rect(30, 22, 2, 1, Tone(kMatLeaf, 15));
  hood.Rect(27, 27, 3, 3, Tone(kMatMoss, 1));  // a long nose's shadow
  PutLayer(c, hood, Ink());
  FinishMonster(c);
  MagicGlow(c, 10, 36, 4, kMatLeaf);
  return c;
}

// A figure over black, keeping its size: the intro stands each in its box
// by its own width and height.
ArtCanvas OnBlack(const ArtCanvas& figure) {
  ArtCanvas c(figure.Width(), figure.Height());
  FillBlack(c);
  c.Stamp(figure, 0, 0);
  return c;
}

}  // namespace

ArtCanvas DrawIntroStoryPicture(int picture) {
  switch (picture) {
    case 0: return OnBlack(Mersant());
    case 1: return OnBlack(Sohl());
    case 2: return OnBlack(Tower());
    case 3: return OnBlack(VanishedHero());
    case 4: return OnBlack(NGora());
    default: return ArtCanvas();
  }
}
