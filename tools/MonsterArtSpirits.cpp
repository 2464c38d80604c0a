// The spirits and demons: the Ghost, the Elemental, the Evil Eye, the
// SoulGrabber and the Cacodemon. The Ghost, the Eye and the SoulGrabber
// float, so nothing of theirs reaches the bottom row; the Elemental and
// the Cacodemon rest on the floor line. Each has a normal picture and an
// attack (the game mirrors the normal one for the second frame).

#include <cmath>

#include "tools/MonsterArtParts.h"

namespace {

const double kPi = 3.14159265358979323846;
const Rgb kEyeWhite = {236, 232, 200};

// A ragged hem: points hanging from a line between x0 and x1 at row y.
void Tatters(std::vector<ArtPoint>& outline, double x0, double x1, double y, double depth, int count, double phase) {
  for (int k = 0; k <= count; ++k) {
    const double x = x1 - (x1 - x0) * k / count;
    const double drop = (k % 2 ? depth : 0) + std::sin(k * 1.7 + phase) * depth * 0.3;
    outline.push_back({x, y + drop});
  }
}

// The Ghost: a pale sheet hanging in the air, arms spread as folds of it,
// two hollow eyes; the attack throws the arms up and opens a wailing mouth.
ArtCanvas Ghost(MonsterPose pose) {
  ArtCanvas c(56, 84);
  const bool attack = pose == kPoseAttack;
  ArtCanvas sheet = LayerLike(c);
  const double cx = 24;
  std::vector<ArtPoint> outline = {{cx - 10, 10}, {cx - 4, 2}, {cx + 4, 2}, {cx + 10, 10}};
  // The right arm's fold, then the hem, then the left arm's.
  const double armY = attack ? 8 : 30;
  outline.push_back({cx + 14, 26});
  outline.push_back({cx + 28, armY});
  outline.push_back({cx + 30, armY + 6});
  outline.push_back({cx + 17, 46});
  Tatters(outline, cx - 16, cx + 16, 68, 10, 6, 0.5);
  outline.push_back({cx - 17, 46});
  outline.push_back({cx - 22, armY + 6});
  outline.push_back({cx - 20, armY});
  outline.push_back({cx - 14, 26});
  ShadedPolygon(sheet, outline, kMatSky, 7, 15);
  // Soft folds falling down the sheet.
  for (int k = -1; k <= 1; ++k) sheet.Line((i32)(cx + k * 6), 34, (i32)(cx + k * 9), 70, Tone(kMatSky, 8));
  PutLayer(c, sheet, Tone(kMatSky, 4));
  // Hollow eyes and a mouth.
  c.Ellipse(cx - 4.5, 14, 2.6, 3.4, Tone(kMatSky, 1));
  c.Ellipse(cx + 4.5, 14, 2.6, 3.4, Tone(kMatSky, 1));
  if (attack) c.Ellipse(cx, 24, 3.5, 5, Tone(kMatSky, 1));
  else c.Ellipse(cx, 23, 2, 1.5, Tone(kMatSky, 2));
  FinishMonster(c);
  return c;
}

// The Elemental: a body of rock with fire showing through its cracks, a
// head of flame, arms of stone, and below the waist a whirl of fire and
// stones narrowing to the floor; the attack holds a ball of fire out.
ArtCanvas Elemental(MonsterPose pose) {
  ArtCanvas c(70, 96);
  const bool attack = pose == kPoseAttack;
  const double cx = 34;
  // The whirl: bands of flame swinging round, narrower toward the floor.
  ArtCanvas whirl = LayerLike(c);
  for (int k = 0; k < 7; ++k) {
    const double y = 56 + k * 6, half = 18 - k * 2.2, shift = std::sin(k * 1.3) * 3;
    ShadedPolygon(whirl,
                  {{cx - half + shift, y},
                   {cx + half + shift, y - 3},
                   {cx + half * 0.7 + shift, y + 6},
                   {cx - half * 0.9 + shift, y + 8}},
                  kMatFire, 5 + k % 2 * 2, 13);
  }
  whirl.Rect((i32)cx - 3, 92, 6, 4, Tone(kMatFire, 9));
  for (int k = 0; k < 6; ++k) {  // stones caught in the whirl
    const double a = k * 1.1, x = cx + std::cos(a) * (16 - k), y = 60 + k * 5;
    whirl.ShadedEllipse(x, y, 2.5, 2, kMatStone, 4, 11);
  }
  PutLayer(c, whirl, Tone(kMatFire, 3));
  // The rock body and the cracks glowing in it.
  ArtCanvas body = LayerLike(c);
  ShadedPolygon(body, {{cx - 16, 22}, {cx + 16, 22}, {cx + 12, 44}, {cx + 6, 58}, {cx - 6, 58}, {cx - 12, 44}},
                kMatStone, 4, 12);
  body.Line((i32)cx - 8, 26, (i32)cx - 2, 40, Tone(kMatFire, 12));
  body.Line((i32)cx - 2, 40, (i32)cx + 4, 36, Tone(kMatFire, 12));
  body.Line((i32)cx + 6, 26, (i32)cx + 2, 50, Tone(kMatFire, 12));
  PutLayer(c, body, Ink());
  // Arms of stone blocks.
  ArtCanvas arms = LayerLike(c);
  for (int side = -1; side <= 1; side += 2) {
    const ArtPoint shoulder = {cx + side * 17.0, 26};
    const ArtPoint elbow = {cx + side * 27.0, attack ? 30.0 : 40.0};
    const ArtPoint fist = attack && side < 0 ? ArtPoint{cx - 28, 18} : ArtPoint{cx + side * 26.0, attack ? 20.0 : 54.0};
    arms.ShadedEllipse(shoulder.x, shoulder.y, 7, 6, kMatStone, 4, 12);
    BentLimb(arms, shoulder, elbow, fist, 4.5, kMatStone, 4, 11);
    arms.ShadedEllipse(fist.x, fist.y, 5, 5, kMatStone, 4, 12);
  }
  PutLayer(c, arms, Ink());
  // A head of flame with two bright eyes.
  ArtCanvas head = LayerLike(c);
  ShadedPolygon(head,
                {{cx - 9, 22},
                 {cx - 11, 8},
                 {cx - 6, 12},
                 {cx - 4, 0},
                 {cx, 8},
                 {cx + 5, 1},
                 {cx + 6, 11},
                 {cx + 11, 6},
                 {cx + 9, 22}},
                kMatFire, 6, 14);
  head.ShadedEllipse(cx, 16, 7, 6, kMatFire, 9, 15);
  PutLayer(c, head, Tone(kMatFire, 3));
  c.Rect((i32)cx - 5, 14, 3, 2, Tone(kMatRed, 2));
  c.Rect((i32)cx + 2, 14, 3, 2, Tone(kMatRed, 2));
  if (attack) {
    MagicGlow(c, cx - 28, 12, 6, kMatFire);
    MagicGlow(c, cx + 26, 14, 5, kMatFire);
  }
  FinishMonster(c);
  return c;
}

// The Evil Eye: a great floating eyeball, veined, with tentacles trailing
// from it; the attack glares, the iris ablaze and the tentacles raised.
ArtCanvas EvilEye(MonsterPose pose) {
  ArtCanvas c(80, 78);
  const bool attack = pose == kPoseAttack;
  const double cx = 43, cy = 30, r = 22;
  ArtCanvas tentacles = LayerLike(c);
  for (int k = 0; k < 7; ++k) {
    const double a = kPi * (0.15 + 0.7 * k / 6.0) + (attack ? -0.5 * std::cos(k * kPi / 6) : 0);
    ArtPoint last = {cx + std::cos(a) * (r - 4), cy + std::sin(a) * (r - 4)};
    const double reach = attack ? 12 : 14;
    for (int step = 1; step <= 4; ++step) {
      const double wave = std::sin(step * 1.4 + k * 0.9) * 0.35;
      const double dir = attack ? a - kPi * 0.25 * (k < 3 ? 1 : (k > 3 ? -1 : 0)) + wave : a + wave;
      const ArtPoint p = {last.x + std::cos(dir) * reach * 0.6, last.y + std::sin(dir) * reach * 0.55};
      ShadedLimb(tentacles, last, p, 3.2 - step * 0.55, kMatPurple, 4, 11);
      last = p;
    }
  }
  PutLayer(c, tentacles, Ink());
  ArtCanvas ball = LayerLike(c);
  ball.ShadedEllipse(cx, cy, r, r, kMatSkin, 7, 15);
  // Red veins running in from the rim.
  for (int k = 0; k < 9; ++k) {
    const double a = k * 2 * kPi / 9 + 0.2;
    ArtPoint p = {cx + std::cos(a) * (r - 1), cy + std::sin(a) * (r - 1)};
    for (int step = 0; step < 3; ++step) {
      const ArtPoint q = {p.x - std::cos(a + 0.5 * (step % 2 ? 1 : -1)) * 3,
                          p.y - std::sin(a + 0.5 * (step % 2 ? 1 : -1)) * 3};
      ball.Line((i32)p.x, (i32)p.y, (i32)q.x, (i32)q.y, Tone(kMatRed, 8));
      p = q;
    }
  }
  // The iris and the slit pupil.
  const double irisR = attack ? 11 : 10;
  ball.ShadedEllipse(cx - 1, cy + 1, irisR, irisR, attack ? kMatFire : kMatLeaf, 4, 13);
  ball.Ellipse(cx - 1, cy + 1, attack ? 1.5 : 2.6, irisR * 0.8, Tone(kMatStone, 0));
  ball.Ellipse(cx - 5, cy - 4, 2.2, 2, Tone(kMatSky, 15));
  PutLayer(c, ball, Ink());
  // Heavy lids.
  ArtCanvas lids = LayerLike(c);
  const double lid = attack ? 12 : 8;
  lids.ShadedEllipse(cx, cy - r + lid / 2, r * 0.8, lid / 2 + 1, kMatPurple, 4, 11);
  PutLayer(c, lids, Ink());
  FinishMonster(c);
  return c;
}

// The SoulGrabber: a hooded wraith of dark rags hanging in the air, glowing
// eyes in the hood's black, long arms ending in claws; the attack lunges
// with the claws spread toward the party.
ArtCanvas SoulGrabber(MonsterPose pose) {
  ArtCanvas c(76, 88);
  const bool attack = pose == kPoseAttack;
  const double cx = 37;
  ArtCanvas robe = LayerLike(c);
  std::vector<ArtPoint> outline = {{cx - 9, 14}, {cx - 6, 4},   {cx, 1},      {cx + 6, 4},
                                   {cx + 9, 14}, {cx + 16, 26}, {cx + 18, 54}};
  Tatters(outline, cx - 14, cx + 18, 62, 14, 7, 1.3);
  outline.push_back({cx - 16, 26});
  ShadedPolygon(robe, outline, kMatPurple, 2, 8);
  for (int k = -1; k <= 1; ++k) robe.Line((i32)(cx + k * 6), 30, (i32)(cx + k * 8), 68, Tone(kMatPurple, 1));
  // The hood's black hollow.
  robe.Ellipse(cx, 14, 6.5, 8, Tone(kMatStone, 0));
  PutLayer(c, robe, Ink());
  c.Rect((i32)cx - 5, 12, 3, 2, Tone(kMatLeaf, 14));
  c.Rect((i32)cx + 2, 12, 3, 2, Tone(kMatLeaf, 14));
  // Arms of rag and bone, each with three long claws.
  ArtCanvas arms = LayerLike(c);
  for (int side = -1; side <= 1; side += 2) {
    const ArtPoint shoulder = {cx + side * 13.0, 26};
    const ArtPoint elbow = attack ? ArtPoint{cx + side * 26.0, 18} : ArtPoint{cx + side * 24.0, 38};
    const ArtPoint hand = attack ? ArtPoint{cx + side * 30.0, 10} : ArtPoint{cx + side * 26.0, 52};
    BentLimb(arms, shoulder, elbow, hand, 3.2, kMatPurple, 2, 8);
    Hand(arms, hand, 2.8, kMatSand);
    const double dir = attack ? -1 : 1;
    for (int k = -1; k <= 1; ++k) {
      const ArtPoint tip = {hand.x + k * 4.0 + side * 2, hand.y + dir * 10};
      arms.ThickLine(hand.x + k * 1.5, hand.y + dir * 2, tip.x, tip.y, 0.8, Tone(kMatSand, 13));
    }
  }
  PutLayer(c, arms, Ink());
  FinishMonster(c);
  return c;
}

// The Cacodemon: a round demon head as big as a body, horns on its crown,
// one great eye and a wide mouth full of teeth, resting on short clawed
// legs on the floor; the attack gapes with the eye aflame.
ArtCanvas Cacodemon(MonsterPose pose) {
  ArtCanvas c(84, 84);
  const bool attack = pose == kPoseAttack;
  const double cx = 44, cy = 38, r = 30;
  const double floor = c.Height() - 1;
  ArtCanvas legs = LayerLike(c);
  for (int side = -1; side <= 1; side += 2) {
    ShadedLimb(legs, {cx + side * 14.0, cy + 20}, {cx + side * 18.0, floor - 3}, 5, kMatRed, 3, 9);
    legs.ShadedEllipse(cx + side * 19.0, floor - 2, 7, 3, kMatRed, 3, 9);
    for (int k = 0; k < 3; ++k)
      legs.Polygon({{cx + side * (14.0 + k * 5), floor},
                    {cx + side * (17.0 + k * 5), floor},
                    {cx + side * (15.5 + k * 5), floor + 1}},
                   Tone(kMatSand, 13));
  }
  PutLayer(c, legs, Ink());
  ArtCanvas head = LayerLike(c);
  for (int side = -1; side <= 1; side += 2) {
    ShadedPolygon(
        head, {{cx + side * 14.0, cy - 22}, {cx + side * 22.0, cy - 18}, {cx + side * 26.0, 2}, {cx + side * 22.0, 0}},
        kMatSand, 7, 14);
  }
  head.ShadedEllipse(cx, cy, r, r * 0.92, kMatRed, 4, 13);
  // Bumps on the hide.
  for (int k = 0; k < 7; ++k) {
    const double a = -kPi * 0.9 + k * 0.45;
    head.ShadedEllipse(cx + std::cos(a) * r * 0.75, cy + std::sin(a) * r * 0.7, 2.2, 2, kMatRed, 7, 12);
  }
  PutLayer(c, head, Ink());
  // The eye.
  ArtCanvas eye = LayerLike(c);
  eye.ShadedEllipse(cx, cy - 12, 8, 7, kMatSkin, 8, 15);
  eye.ShadedEllipse(cx, cy - 12, 4, 4.5, attack ? kMatFire : kMatLeaf, 5, 14);
  eye.Ellipse(cx, cy - 12, 1.3, 2.8, Tone(kMatStone, 0));
  eye.ShadedEllipse(cx, cy - 19, 9, 2.5, kMatRed, 5, 11);  // the brow over it
  PutLayer(c, eye, Ink());
  // The mouth: a grin of teeth, or gaping wide.
  const double mouthH = attack ? 16 : 8;
  c.Ellipse(cx, cy + 10, 19, mouthH / 2 + 1, Ink());
  c.Ellipse(cx, cy + 10, 18, mouthH / 2, Tone(kMatRed, 2));
  if (attack) c.Ellipse(cx, cy + 12, 8, 4, Tone(kMatRed, 8));  // the tongue
  Teeth(c, cx - 16, cx + 16, cy + 10 - mouthH / 2, attack ? 5 : 3.5, 8, 1, kEyeWhite);
  Teeth(c, cx - 14, cx + 14, cy + 10 + mouthH / 2, attack ? 4 : 3, 7, -1, kEyeWhite);
  FinishMonster(c);
  return c;
}

}  // namespace

ArtCanvas DrawSpiritMonster(int kind, MonsterPose pose) {
  switch (kind) {
    case 6: return Ghost(pose);
    case 7: return Elemental(pose);
    case 19: return EvilEye(pose);
    case 23: return SoulGrabber(pose);
    case 25: return Cacodemon(pose);
    default: return ArtCanvas();
  }
}
