// The ending's pictures: the throne of Calvero, won at last, and the two
// rewards the party chooses between, Mersant's sword of strength and his
// staff of wisdom. Each stands on its bottom row over black, drawn as the
// intro's figures are (shaded parts, each with its own dark edge).

#include <cmath>

#include "tools/MonsterArtParts.h"
#include "tools/ScreenArtParts.h"

namespace {

// The rewards stand lower than their 80-pixel boxes, clear of the numbers
// drawn above them before them.
constexpr i32 kRewardHeight = 64;

// A part over black, keeping its size: the ending stands each in its box
// by its own width and height.
ArtCanvas OnBlack(const ArtCanvas& figure) {
  ArtCanvas c(figure.Width(), figure.Height());
  FillBlack(c);
  c.Stamp(figure, 0, 0);
  return c;
}

// The throne on three stone steps: a high red back in a gold frame with
// the crown of the realm above it, gold arms, and a banner on each side.
ArtCanvas Throne() {
  ArtCanvas c(78, 80);
  ArtCanvas banners = LayerLike(c);
  for (double x : {4.0, 62.0}) {
    banners.Rect((i32)x + 5, 4, 2, 60, Tone(kMatWood, 6));
    ShadedPolygon(banners, {{x, 8}, {x + 12, 8}, {x + 12, 44}, {x + 6, 38}, {x, 44}}, kMatSky, 4, 11);
    banners.Rect((i32)x + 4, 18, 4, 4, Tone(kMatGold, 13));
  }
  PutLayer(c, banners, Ink());
  ArtCanvas steps = LayerLike(c);
  for (int k = 0; k < 3; ++k)
    ShadedPolygon(steps, {{8.0 + k * 6, 80.0 - k * 5}, {70.0 - k * 6, 80.0 - k * 5}, {70.0 - k * 6, 75.0 - k * 5},
                          {8.0 + k * 6, 75.0 - k * 5}},
                  kMatGrey, 4 + k, 10 + k);
  PutLayer(c, steps, Ink());
  ArtCanvas back = LayerLike(c);
  ShadedPolygon(back, {{24, 66}, {24, 22}, {30, 14}, {39, 10}, {48, 14}, {54, 22}, {54, 66}}, kMatGold, 6, 14);
  ShadedPolygon(back, {{28, 62}, {28, 24}, {32, 18}, {39, 15}, {46, 18}, {50, 24}, {50, 62}}, kMatRed, 4, 11);
  back.Rect(38, 22, 3, 3, Tone(kMatGold, 14));
  PutLayer(c, back, Ink());
  ArtCanvas seat = LayerLike(c);
  ShadedPolygon(seat, {{22, 52}, {56, 52}, {58, 58}, {20, 58}}, kMatRed, 5, 12);
  ShadedPolygon(seat, {{22, 58}, {56, 58}, {56, 66}, {22, 66}}, kMatGold, 5, 12);
  ShadedLimb(seat, {20, 44}, {20, 64}, 2.8, kMatGold, 6, 14);
  ShadedLimb(seat, {58, 44}, {58, 64}, 2.8, kMatGold, 6, 14);
  seat.ShadedEllipse(20, 43, 3.5, 3.5, kMatGold, 8, 15);
  seat.ShadedEllipse(58, 43, 3.5, 3.5, kMatGold, 8, 15);
  PutLayer(c, seat, Ink());
  ArtCanvas crown = LayerLike(c);
  ShadedPolygon(crown, {{31, 9}, {31, 1}, {34, 5}, {36, 0}, {39, 4}, {42, 0}, {44, 5}, {47, 1}, {47, 9}}, kMatGold, 7,
                15);
  crown.Rect(38, 5, 2, 2, Tone(kMatWater, 13));
  PutLayer(c, crown, Ink());
  FinishMonster(c);
  return c;
}

// Power of Thessil: a long sword standing point up, its blade lit on the
// left, a gold guard and pommel, and red fire in the stone at the guard.
ArtCanvas PowerSword() {
  ArtCanvas c(40, kRewardHeight);
  ArtCanvas blade = LayerLike(c);
  blade.Polygon({{16, 46}, {16, 11}, {20, 2}, {20, 46}}, Tone(kMatMetal, 14));
  blade.Polygon({{20, 46}, {20, 2}, {24, 11}, {24, 46}}, Tone(kMatMetal, 9));
  blade.Line(20, 13, 20, 43, Tone(kMatMetal, 6));  // the fuller down the middle
  PutLayer(c, blade, Ink());
  ArtCanvas hilt = LayerLike(c);
  ShadedPolygon(hilt, {{4, 46}, {36, 46}, {33, 51}, {7, 51}}, kMatGold, 6, 15);
  ShadedLimb(hilt, {20, 51}, {20, 59}, 2.4, kMatLeather, 3, 9);
  hilt.ShadedEllipse(20, 60.5, 3.5, 3.2, kMatGold, 7, 15);
  PutLayer(c, hilt, Ink());
  FinishMonster(c);
  MagicGlow(c, 20, 48.5, 2.8, kMatFire);
  GlowAround(c, kMatRed, 3, 6);
  return c;
}

// Wisdom of Thessil: a war staff of pale wood whose gold claws hold a
// clear blue stone alight with magic.
ArtCanvas WisdomStaff() {
  ArtCanvas c(40, kRewardHeight);
  ArtCanvas shaft = LayerLike(c);
  ShadedLimb(shaft, {20, 63}, {20, 20}, 2.4, kMatWood, 5, 13);
  for (i32 y : {32, 44, 56}) shaft.Rect(17, y, 7, 2, Tone(kMatGold, 10));
  PutLayer(c, shaft, Ink());
  ArtCanvas claws = LayerLike(c);
  ShadedPolygon(claws, {{13, 8}, {16, 8}, {19, 20}, {21, 20}, {24, 8}, {27, 8}, {24, 22}, {16, 22}}, kMatGold, 6, 15);
  PutLayer(c, claws, Ink());
  ArtCanvas stone = LayerLike(c);
  stone.ShadedEllipse(20, 11, 6, 6.5, kMatSky, 7, 15);
  PutLayer(c, stone, Ink());
  FinishMonster(c);
  MagicGlow(c, 19, 10, 3, kMatSky);
  GlowAround(c, kMatWater, 3, 7);
  return c;
}

}  // namespace

ArtCanvas DrawEndingPicture(int picture) {
  switch (picture) {
    case 0: return OnBlack(Throne());
    case 1: return OnBlack(PowerSword());
    case 2: return OnBlack(WisdomStaff());
    default: return ArtCanvas();
  }
}
