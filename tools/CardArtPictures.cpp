#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/CardArtParts.h"

// The card pictures: each a small opaque scene in the window of the face,
// drawn as the spell icons are (ramp colours, a dark outline round the
// subject, lit from the upper left) over a dark backdrop whose hue tells
// the spell's kind at a glance.
namespace {

constexpr i32 W = kCardPictureWidth, H = kCardPictureHeight;
constexpr double kPi = 3.14159265358979323846;

// A backdrop darkening from its middle to its edges.
ArtCanvas Backdrop(ArtMaterial material, int low, int high) {
  ArtCanvas c(W, H);
  for (i32 y = 0; y < H; ++y)
    for (i32 x = 0; x < W; ++x) {
      const double dx = (x + 0.5 - W / 2.0) / (W / 2.0), dy = (y + 0.5 - H / 2.0) / (H / 2.0);
      const double d = std::min(1.0, std::sqrt(dx * dx + dy * dy));
      c.Set(x, y, Tone(material, high - (int)std::lround((high - low) * d)));
    }
  return c;
}

// The subject outlined on its own, then laid on the backdrop.
ArtCanvas OnBackdrop(ArtCanvas subject, ArtMaterial material, int low, int high) {
  subject.Outline(Ink());
  ArtCanvas c = Backdrop(material, low, high);
  c.Stamp(subject, 0, 0);
  return c;
}

// A four-armed twinkle.
void Twinkle(ArtCanvas& c, i32 x, i32 y, Rgb arm, Rgb heart) {
  c.Set(x - 1, y, arm);
  c.Set(x + 1, y, arm);
  c.Set(x, y - 1, arm);
  c.Set(x, y + 1, arm);
  c.Set(x, y, heart);
}

// A skull: a dome, a jaw, dark sockets.
void Skull(ArtCanvas& c, double cx, double cy, double r, ArtMaterial bone, int low, int high) {
  c.ShadedEllipse(cx, cy, r, r * 0.95, bone, low, high);
  c.Rect((i32)(cx - r * 0.6), (i32)(cy + r * 0.5), (i32)std::lround(r * 1.2), (i32)std::lround(r * 0.6),
         Tone(bone, (low + high) / 2));
  const i32 eye = std::max(1, (i32)std::lround(r * 0.4));
  c.Rect((i32)std::lround(cx - r * 0.6), (i32)std::lround(cy - r * 0.1), eye, eye, Ink());
  c.Rect((i32)std::lround(cx + r * 0.6) - eye, (i32)std::lround(cy - r * 0.1), eye, eye, Ink());
  c.Set((i32)cx, (i32)(cy + r * 0.45), Ink());
}

// 0 heal: a red cross, glowing, with twinkles of healing light.
ArtCanvas Heal() {
  ArtCanvas s(W, H);
  s.Rect(7, 2, 5, 15, Tone(kMatRed, 10));
  s.Rect(2, 7, 15, 5, Tone(kMatRed, 10));
  s.Rect(7, 2, 2, 15, Tone(kMatRed, 13));
  s.Rect(2, 7, 15, 2, Tone(kMatRed, 13));
  s.Rect(11, 2, 1, 15, Tone(kMatRed, 7));
  s.Rect(2, 11, 15, 1, Tone(kMatRed, 7));
  ArtCanvas c = OnBackdrop(s, kMatSky, 2, 6);
  Twinkle(c, 3, 3, Tone(kMatSky, 13), Tone(kMatSky, 15));
  Twinkle(c, 15, 15, Tone(kMatSky, 13), Tone(kMatSky, 15));
  return c;
}

// 1 harm undead: an orb of holy light with its rays falling on a skull.
// The skull is drawn by hand: at this size the shared one's sockets run
// together.
ArtCanvas HarmUndead() {
  ArtCanvas c = Backdrop(kMatStone, 1, 4);
  for (int k = 0; k < 8; ++k) {
    const double a = k * kPi / 4;
    c.ThickLine(9.5, 3.8, 9.5 + 8 * std::cos(a), 3.8 + 4.5 * std::sin(a), 0.45, Tone(kMatGold, 12));
  }
  ArtCanvas orb(W, H);
  orb.ShadedEllipse(9.5, 3.8, 3.0, 3.0, kMatGold, 11, 15);
  orb.Outline(Tone(kMatGold, 5));
  c.Stamp(orb, 0, 0);
  ArtCanvas skull(W, H);
  skull.ShadedEllipse(9.5, 12, 4.5, 4.0, kMatSand, 8, 14);
  skull.Rect(7, 15, 5, 3, Tone(kMatSand, 10));
  skull.Rect(6, 11, 2, 2, Ink());
  skull.Rect(11, 11, 2, 2, Ink());
  skull.Set(9, 14, Ink());
  skull.Set(8, 17, Tone(kMatSand, 5));
  skull.Set(10, 17, Tone(kMatSand, 5));
  skull.Outline(Ink());
  c.Stamp(skull, 0, 0);
  return c;
}

// 2 poison cloud: a lumpy yellow-green cloud trailing drops.
ArtCanvas PoisonCloud() {
  ArtCanvas s(W, H);
  const struct { double x, y, r; } lumps[] = {{5.5, 8, 3.4}, {10, 5.5, 4.2}, {14, 8.5, 3.4}, {9.5, 9.5, 3.6}};
  for (const auto& l : lumps) s.ShadedEllipse(l.x, l.y, l.r, l.r * 0.9, kMatMoss, 7, 13);
  s.Ellipse(8, 4.2, 1.2, 1.0, Tone(kMatMoss, 15));
  for (const ArtPoint& d : {ArtPoint{5, 15.5}, ArtPoint{10, 16.5}, ArtPoint{14.5, 15.5}})
    s.Ellipse(d.x, d.y, 1.0, 1.2, Tone(kMatLeaf, 10));
  ArtCanvas c = OnBackdrop(s, kMatLeaf, 1, 3);
  c.Set(7, 9, Tone(kMatMoss, 5));
  c.Set(12, 8, Tone(kMatMoss, 5));
  return c;
}

// 3 fireball: a ball of fire flying up to the right, its flames trailing
// down to the left.
ArtCanvas Fireball() {
  ArtCanvas s(W, H);
  s.Polygon({{2, 17.5}, {5.5, 9.5}, {11.5, 5.5}, {14, 11.5}, {8, 14}}, Tone(kMatFire, 7));
  s.Polygon({{4, 15.5}, {7.5, 10}, {11.5, 8}, {11, 12.5}}, Tone(kMatFire, 10));
  s.ShadedEllipse(12, 7, 4.6, 4.6, kMatFire, 9, 15);
  s.Ellipse(13, 6, 2.0, 2.0, Tone(kMatGold, 15));
  return OnBackdrop(s, kMatRed, 0, 3);
}

// 4 fire blast: a column of flame leaping from the ground.
ArtCanvas FireBlast() {
  ArtCanvas s(W, H);
  const struct { double x, top, half; } tongues[] = {{4.5, 7, 3.5}, {9.5, 1.5, 4.5}, {14.5, 5.5, 3.5}};
  const double ground = H - 2;
  for (const auto& t : tongues)
    s.Polygon({{t.x - t.half, ground}, {t.x - t.half * 0.7, 11.5}, {t.x, t.top}, {t.x + t.half * 0.8, 10.5},
               {t.x + t.half, ground}},
              Tone(kMatFire, 7));
  for (const auto& t : tongues)
    s.Polygon({{t.x - t.half * 0.5, ground}, {t.x, t.top + 4}, {t.x + t.half * 0.5, ground}}, Tone(kMatFire, 11));
  s.Polygon({{7.5, ground}, {9.5, 9}, {11.5, ground}}, Tone(kMatGold, 15));
  s.Rect(0, H - 2, W, 2, Tone(kMatStone, 4));
  return OnBackdrop(s, kMatRed, 0, 3);
}

// 5 sparks and lightning: a jagged bolt of blue-white light striking down,
// sparks flying off it.
ArtCanvas Lightning() {
  ArtCanvas s(W, H);
  const ArtPoint bolt[] = {{12, 0.5}, {6.5, 7.5}, {10.5, 8.5}, {5, 18.5}};
  for (int i = 0; i < 3; ++i) s.ThickLine(bolt[i].x, bolt[i].y, bolt[i + 1].x, bolt[i + 1].y, 1.5, Tone(kMatSky, 12));
  for (int i = 0; i < 3; ++i) s.ThickLine(bolt[i].x, bolt[i].y, bolt[i + 1].x, bolt[i + 1].y, 0.5, Tone(kMatSky, 15));
  s.ThickLine(6.5, 7.5, 2, 11, 0.5, Tone(kMatSky, 13));
  ArtCanvas c = OnBackdrop(s, kMatWater, 0, 3);
  Twinkle(c, 15, 5, Tone(kMatGold, 12), Tone(kMatGold, 15));
  Twinkle(c, 15, 13, Tone(kMatGold, 12), Tone(kMatGold, 15));
  Twinkle(c, 3, 3, Tone(kMatGold, 12), Tone(kMatGold, 15));
  return c;
}

// 6 form to vampire: a black bat across a pale full moon at night.
ArtCanvas ToVampire() {
  ArtCanvas c = Backdrop(kMatPurple, 0, 3);
  ArtCanvas moon(W, H);
  moon.ShadedEllipse(9.5, 9.5, 7.5, 7.5, kMatSand, 10, 15);
  moon.Outline(Tone(kMatPurple, 5));
  c.Stamp(moon, 0, 0);
  ArtCanvas bat(W, H);
  const Rgb black = Tone(kMatStone, 1);
  // Each wing: from the shoulder up to the wrist at the tip, back along a
  // scalloped trailing edge between the fingers.
  const std::vector<ArtPoint> wing = {{9.5, 8},  {6.5, 6.5}, {3.5, 5.5}, {0.3, 7},  {1.5, 9.5},
                                      {3, 11.5}, {4.5, 10}, {6, 12.5},  {7.5, 11}, {9.5, 13.5}};
  bat.Polygon(wing, black);
  std::vector<ArtPoint> mirrored;
  for (const ArtPoint& p : wing) mirrored.push_back({19 - p.x, p.y});
  bat.Polygon(mirrored, black);
  bat.Ellipse(9.5, 10.5, 2.0, 3.2, black);
  bat.Ellipse(9.5, 7.2, 1.8, 1.6, black);
  bat.Polygon({{7.8, 7}, {8.2, 4.5}, {9.2, 6.2}}, black);
  bat.Polygon({{11.2, 7}, {10.8, 4.5}, {9.8, 6.2}}, black);
  bat.Set(8, 7, Tone(kMatRed, 14));
  bat.Set(10, 7, Tone(kMatRed, 14));
  c.Stamp(bat, 0, 0);
  return c;
}

// 7 form to human: a man's head and shoulders under a rising sun.
ArtCanvas ToHuman() {
  ArtCanvas c = Backdrop(kMatSky, 6, 10);
  ArtCanvas sun(W, H);
  for (int k = 0; k < 8; ++k) {
    const double a = k * kPi / 4;
    sun.ThickLine(9.5, 5, 9.5 + 7 * std::cos(a), 5 + 5.5 * std::sin(a), 0.5, Tone(kMatGold, 12));
  }
  sun.ShadedEllipse(9.5, 5, 3.5, 3.5, kMatGold, 11, 15);
  c.Stamp(sun, 0, 0);
  ArtCanvas man(W, H);
  man.ShadedEllipse(9.5, 21.5, 8.5, 6.5, kMatWater, 5, 10);
  man.ShadedEllipse(9.5, 11, 3.7, 4.3, kMatSkin, 7, 12);
  man.Polygon({{5.7, 10.5}, {6, 7.8}, {9.5, 6.4}, {13, 7.8}, {13.3, 10.5}, {12, 8.8}, {7, 8.8}}, Tone(kMatLeather, 6));
  man.Set(8, 11, Ink());
  man.Set(11, 11, Ink());
  man.Outline(Ink());
  c.Stamp(man, 0, 0);
  return c;
}

// 8 cure poison: a stoppered flask of bright antidote, a green drop struck
// out beside it.
ArtCanvas CurePoison() {
  ArtCanvas s(W, H);
  s.Rect(7, 1, 5, 2, Tone(kMatWood, 8));
  s.Rect(8, 3, 3, 3, Tone(kMatSky, 13));
  s.ShadedEllipse(9.5, 11.5, 6, 6, kMatSky, 10, 15);
  s.Ellipse(9.5, 13.3, 4.8, 3.4, Tone(kMatWater, 11));
  s.Rect(6, 12, 7, 1, Tone(kMatWater, 13));
  s.Rect(8, 9, 3, 7, Tone(kMatSand, 15));
  s.Rect(6, 11, 7, 3, Tone(kMatSand, 15));
  s.Rect(8, 11, 3, 3, Tone(kMatRed, 10));
  s.Set(6, 8, Tone(kMatSky, 15));
  return OnBackdrop(s, kMatLeaf, 1, 4);
}

// 9 vampiric touch: drops of blood drawn up into a glowing heart.
ArtCanvas VampiricTouch() {
  ArtCanvas s(W, H);
  s.ShadedEllipse(6.5, 5.5, 3.6, 3.6, kMatRed, 8, 15);
  s.ShadedEllipse(12.5, 5.5, 3.6, 3.6, kMatRed, 8, 14);
  s.Polygon({{2.9, 6.5}, {16.1, 6.5}, {9.5, 13.5}}, Tone(kMatRed, 10));
  s.Polygon({{4, 6.5}, {9.5, 6.5}, {9.5, 12}}, Tone(kMatRed, 12));
  s.Set(5, 4, Tone(kMatRed, 15));
  for (const ArtPoint& d : {ArtPoint{4, 15.5}, ArtPoint{9.5, 17}, ArtPoint{15, 15.5}})
    s.Ellipse(d.x, d.y, 1.1, 1.3, Tone(kMatRed, 9));
  return OnBackdrop(s, kMatPurple, 0, 3);
}

// A shield's outline on the card: a flat top and a point at the bottom.
void ShieldShape(ArtCanvas& c, ArtMaterial material, int lit, int shade) {
  for (i32 y = 1; y < H - 1; ++y) {
    const i32 half = y < 10 ? 7 : 7 - (y - 9) * 7 / 8;
    for (i32 x = 10 - half; x < 9 + half; ++x) c.Set(x, y, Tone(material, x < 10 ? lit : shade));
  }
  c.Rect(3, 1, 13, 1, Tone(material, lit + 3));
}

// 10 mental shield: the violet shield with a watchful eye.
ArtCanvas MentalShield() {
  ArtCanvas s(W, H);
  ShieldShape(s, kMatPurple, 10, 8);
  s.Ellipse(9.5, 8.5, 5.5, 2.8, Tone(kMatSky, 15));
  s.Ellipse(9.5, 8.5, 2.2, 2.2, Tone(kMatSky, 7));
  s.Rect(9, 8, 2, 1, Tone(kMatSky, 0));
  s.Set(8, 7, Tone(kMatSky, 15));
  return OnBackdrop(s, kMatSky, 1, 4);
}

// 11 curse: a violet skull over crossed bones.
ArtCanvas Curse() {
  ArtCanvas s(W, H);
  const Rgb bone = Tone(kMatSand, 13);
  s.ThickLine(3, 12.5, 16, 16.8, 1.0, bone);
  s.ThickLine(3, 16.8, 16, 12.5, 1.0, bone);
  for (const ArtPoint& end : {ArtPoint{2.5, 12}, ArtPoint{16.5, 12}, ArtPoint{2.5, 17}, ArtPoint{16.5, 17}})
    s.Ellipse(end.x, end.y, 1.4, 1.4, bone);
  Skull(s, 9.5, 6.5, 5.2, kMatPurple, 8, 14);
  return OnBackdrop(s, kMatPurple, 0, 2);
}

// 12 remove curse: the curse's skull broken by a bar of golden light.
ArtCanvas RemoveCurse() {
  ArtCanvas s(W, H);
  Skull(s, 9.5, 9, 5.4, kMatPurple, 8, 14);
  ArtCanvas c = OnBackdrop(s, kMatStone, 1, 4);
  ArtCanvas ring(W, H);
  ring.EllipseRing(9.5, 9.5, 8.5, 8.5, Tone(kMatGold, 13));
  ring.EllipseRing(9.5, 9.5, 7.8, 7.8, Tone(kMatGold, 13));
  ring.ThickLine(3.5, 3.5, 15.5, 15.5, 0.8, Tone(kMatGold, 13));
  ring.Outline(Tone(kMatGold, 3));
  c.Stamp(ring, 0, 0);
  return c;
}

// 13 dispel: a wand whose star scatters the magic into motes.
ArtCanvas Dispel() {
  ArtCanvas s(W, H);
  s.ThickLine(3, 16.5, 11, 8.5, 1.0, Tone(kMatWood, 9));
  s.ThickLine(3, 16.5, 4.5, 15, 1.0, Tone(kMatGold, 12));
  std::vector<ArtPoint> star;
  for (int i = 0; i < 10; ++i) {
    const double a = i * kPi / 5 - kPi / 2, r = i % 2 ? 2.2 : 5.2;
    star.push_back({12.5 + r * std::cos(a), 6.8 + r * std::sin(a)});
  }
  s.Polygon(star, Tone(kMatGold, 13));
  s.Ellipse(12.5, 6.8, 1.4, 1.4, Tone(kMatGold, 15));
  ArtCanvas c = OnBackdrop(s, kMatWater, 0, 4);
  Twinkle(c, 4, 4, Tone(kMatSky, 12), Tone(kMatSky, 15));
  Twinkle(c, 16, 14, Tone(kMatSky, 12), Tone(kMatSky, 15));
  c.Set(7, 1, Tone(kMatSky, 14));
  c.Set(17, 2, Tone(kMatSky, 14));
  c.Set(11, 15, Tone(kMatSky, 14));
  return c;
}

}  // namespace

ArtCanvas CardSpellPicture(int place) {
  switch (place) {
    case 0: return CurePoison();
    case 1: return Curse();
    case 2: return FireBlast();
    case 3: return Fireball();
    case 4: return HarmUndead();
    case 5: return Heal();
    case 6: return ToHuman();
    case 7: return Lightning();
    case 8: return MentalShield();
    case 9: return PoisonCloud();
    case 10: return RemoveCurse();
    case 11: return ToVampire();
    case 12: return VampiricTouch();
    case 13: return Dispel();
    default: return ArtCanvas();
  }
}
