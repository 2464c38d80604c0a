// The beasts: the Spawn, the Dragon, the Wolf, the Lizard, the Spider and
// the Behemoth. Every one stands on the floor line, the canvas's bottom
// row; each has a normal picture and an attack (its second frame is the
// normal one mirrored by the game).

#include <cmath>

#include "tools/MonsterArtParts.h"

namespace {

const Rgb kEyeWhite = {236, 232, 200};

// A many-eyed mound of slime with pseudopods; the attack opens its maw.
ArtCanvas Spawn(MonsterPose pose) {
  ArtCanvas c(72, 62);
  const bool attack = pose == kPoseAttack;
  ArtCanvas body = LayerLike(c);
  // Pseudopods reaching out, raised in the attack.
  const ArtPoint tips[4] = {
      {4, attack ? 10.0 : 40.0}, {68, attack ? 8.0 : 38.0}, {14, attack ? 4.0 : 22.0}, {60, attack ? 2.0 : 20.0}};
  const ArtPoint roots[4] = {{16, 44}, {56, 44}, {22, 34}, {50, 32}};
  for (int k = 0; k < 4; ++k) {
    ShadedLimb(body, roots[k], Lerp(roots[k], tips[k], 0.6), 4.5 - k * 0.5, kMatMoss, 4, 12);
    ShadedLimb(body, Lerp(roots[k], tips[k], 0.6), tips[k], 3 - k * 0.4, kMatMoss, 4, 12);
  }
  // The mound: lumps melting into one another, flat on the floor.
  body.ShadedEllipse(36, 44, 28, 18, kMatMoss, 4, 12);
  body.ShadedEllipse(30, 32, 17, 15, kMatMoss, 5, 13);
  body.ShadedEllipse(44, 34, 15, 13, kMatMoss, 5, 12);
  body.Rect(10, 58, 52, 4, Tone(kMatMoss, 5));
  // Slime drips.
  for (int k = 0; k < 5; ++k) body.Rect(14 + k * 10, 46 + (k % 2) * 4, 2, 6 + k % 3, Tone(kMatMoss, 9));
  PutLayer(c, body, Ink());
  // Eyes of many sizes, all staring at the party.
  const struct {
    double x, y, r;
  } eyes[] = {{31, 30, 5},   {43, 28, 4},   {22, 40, 3.2}, {50, 40, 3.5},
              {37, 20, 2.6}, {27, 22, 2.2}, {56, 30, 2.4}, {16, 32, 2}};
  for (const auto& e : eyes) {
    c.Ellipse(e.x, e.y, e.r + 1, e.r + 1, Ink());
    c.Ellipse(e.x, e.y, e.r, e.r, kEyeWhite);
    c.Ellipse(e.x + 0.5, e.y + 0.5, e.r * 0.5, e.r * 0.55, Tone(kMatRed, attack ? 10 : 4));
    c.Set((i32)(e.x - e.r * 0.4), (i32)(e.y - e.r * 0.4), Tone(kMatSky, 15));
  }
  // A mouth: a grin at rest, a toothed maw in the attack.
  if (attack) {
    c.Ellipse(36, 48, 12, 7, Ink());
    c.Ellipse(36, 48, 11, 6, Tone(kMatRed, 3));
    Teeth(c, 26, 46, 42.5, 4, 6, 1, kEyeWhite);
    Teeth(c, 27, 45, 53.5, 3, 5, -1, kEyeWhite);
  } else {
    c.Rect(28, 49, 17, 2, Ink());
    Teeth(c, 29, 44, 51, 2, 5, 1, kEyeWhite);
  }
  FinishMonster(c);
  return c;
}

// The Dragon, the one picture as wide as the cell: wings spread, the neck
// curving to the head on the left, the tail on the right; fire pours from
// its jaws in the attack.
ArtCanvas Dragon(MonsterPose pose) {
  ArtCanvas c(168, 102);
  const bool attack = pose == kPoseAttack;
  // Wings behind everything: bony fingers with membranes between.
  ArtCanvas wings = LayerLike(c);
  for (int side = -1; side <= 1; side += 2) {
    const double root = 92 + side * 12, lift = attack ? -6 : 0;
    const ArtPoint shoulder = {root, 40};
    const ArtPoint elbow = {92 + side * 40.0, 10 + lift};
    const ArtPoint tip = {92 + side * 74.0, 6 + lift};
    const ArtPoint fingers[3] = {{92 + side * 76.0, 44}, {92 + side * 62.0, 56}, {92 + side * 44.0, 60}};
    std::vector<ArtPoint> membrane = {shoulder, elbow, tip};
    for (const ArtPoint& f : fingers) membrane.push_back(f);
    membrane.push_back({root, 56});
    ShadedPolygon(wings, membrane, kMatRed, 3, 9);
    ShadedLimb(wings, shoulder, elbow, 3, kMatRed, 4, 11);
    ShadedLimb(wings, elbow, tip, 2, kMatRed, 4, 11);
    for (const ArtPoint& f : fingers) wings.Line((i32)elbow.x, (i32)elbow.y, (i32)f.x, (i32)f.y, Tone(kMatRed, 2));
  }
  PutLayer(c, wings, Ink());
  // The tail curling out to the right on the floor.
  ArtCanvas tail = LayerLike(c);
  ShadedLimb(tail, {106, 84}, {130, 94}, 7, kMatRed, 4, 12);
  ShadedLimb(tail, {130, 94}, {154, 92}, 4.5, kMatRed, 4, 12);
  ShadedLimb(tail, {154, 92}, {164, 82}, 2.5, kMatRed, 4, 12);
  tail.Polygon({{162, 84}, {167, 74}, {166, 86}}, Tone(kMatRed, 6));
  PutLayer(c, tail, Ink());
  // The body, its hind legs and clawed feet on the floor.
  ArtCanvas body = LayerLike(c);
  body.ShadedEllipse(94, 66, 24, 26, kMatRed, 4, 13);
  for (int side = -1; side <= 1; side += 2) {
    body.ShadedEllipse(94 + side * 18, 82, 10, 12, kMatRed, 4, 11);
    ShadedPolygon(body,
                  {{94 + side * 12.0, 92}, {94 + side * 26.0, 92}, {94 + side * 28.0, 102}, {94 + side * 10.0, 102}},
                  kMatRed, 3, 9);
    for (int k = 0; k < 3; ++k)
      body.Polygon(
          {{94 + side * (11.0 + k * 6), 101}, {94 + side * (15.0 + k * 6), 101}, {94 + side * (13.0 + k * 6), 104}},
          Tone(kMatSand, 13));
  }
  // A pale plated belly.
  ShadedPolygon(body, {{86, 48}, {102, 48}, {104, 86}, {84, 86}}, kMatGold, 7, 13);
  for (i32 y = 52; y < 86; y += 5) body.Rect(85, y, 19, 1, Tone(kMatGold, 5));
  PutLayer(c, body, Ink());
  // The neck curving up and over to the head on the left.
  ArtCanvas neck = LayerLike(c);
  const ArtPoint n0 = {90, 48}, n1 = {82, 30}, n2 = {72, 34}, head = {64, 50};
  ShadedLimb(neck, n0, n1, 8, kMatRed, 4, 12);
  ShadedLimb(neck, n1, n2, 7, kMatRed, 4, 12);
  ShadedLimb(neck, n2, head, 6, kMatRed, 4, 12);
  for (int k = 0; k < 4; ++k)
    neck.Polygon({{86.0 - k * 5, 24.0 + (k > 1 ? 3 : 0)},
                  {90.0 - k * 5, 24.0 + (k > 1 ? 3 : 0)},
                  {88.0 - k * 5, 17.0 + (k > 1 ? 3 : 0)}},
                 Tone(kMatSand, 11));  // spines
  PutLayer(c, neck, Ink());
  // The head: a long snout, horns swept back, a burning eye.
  ArtCanvas skull = LayerLike(c);
  skull.ShadedEllipse(66, 52, 11, 9, kMatRed, 4, 13);
  ShadedPolygon(skull, {{58, 50}, {48, 54}, {46, 60}, {60, 62}}, kMatRed, 5, 12);
  if (attack) ShadedPolygon(skull, {{58, 60}, {46, 66}, {50, 70}, {64, 62}}, kMatRed, 4, 10);  // the lower jaw dropped
  for (int side = 0; side < 2; ++side)
    ShadedPolygon(skull, {{68.0 + side * 6, 45}, {72.0 + side * 6, 46}, {80.0 + side * 6, 34}, {76.0 + side * 6, 36}},
                  kMatSand, 8, 14);
  skull.Rect(61, 48, 4, 3, Tone(kMatFire, 13));
  skull.Set(63, 49, Tone(kMatStone, 0));
  skull.Set(49, 55, Tone(kMatStone, 1));  // a nostril
  PutLayer(c, skull, Ink());
  if (attack) {
    Teeth(c, 48, 58, 61, 3, 3, 1, kEyeWhite);
    // The fire breath, billowing forward and down from the jaws.
    ArtCanvas fire = LayerLike(c);
    const double puffs[5][3] = {{40, 64, 6}, {30, 70, 8}, {18, 76, 10}, {8, 84, 8}, {24, 86, 6}};
    for (const auto& p : puffs) fire.ShadedEllipse(p[0], p[1], p[2], p[2] * 0.8, kMatFire, 7, 14);
    for (const auto& p : puffs) fire.Ellipse(p[0] - 1, p[1] - 1, p[2] * 0.4, p[2] * 0.35, Tone(kMatFire, 15));
    PutLayer(c, fire, Tone(kMatFire, 4));
  }
  FinishMonster(c);
  return c;
}

// Four legs of a beast seen from the side and a little in front: the near
// pair lighter, the far pair darker, each from its shoulder to its paw.
void SideLegs(ArtCanvas& c, const ArtPoint (&tops)[4], const double (&feet)[4], double r, ArtMaterial m) {
  const double floor = c.Height() - 1;
  for (int k = 0; k < 4; ++k) {
    const bool near = k % 2 == 0;
    ArtCanvas leg = LayerLike(c);
    const ArtPoint knee = {(tops[k].x + feet[k]) / 2 + (k < 2 ? -2 : 2), (tops[k].y + floor) / 2};
    BentLimb(leg, tops[k], knee, {feet[k], floor - 2}, r, m, near ? 4 : 2, near ? 11 : 7);
    leg.ShadedEllipse(feet[k] - 1, floor - 2, r * 1.1, 2.5, m, near ? 4 : 2, near ? 10 : 6);
    PutLayer(c, leg, Ink());
  }
}

// The Wolf, turned toward the left with its head low to the party; the
// attack bares its fangs with jaws wide and hackles up.
ArtCanvas Wolf(MonsterPose pose) {
  ArtCanvas c(84, 62);
  const bool attack = pose == kPoseAttack;
  const ArtPoint legTops[4] = {{28, 34}, {34, 36}, {62, 34}, {68, 36}};
  const double feet[4] = {attack ? 18.0 : 24, attack ? 28.0 : 32, 62, 72};
  // The far legs first, then the body, then the near ones over it.
  // A bushy tail, raised when it attacks.
  ArtCanvas tail = LayerLike(c);
  const ArtPoint tailMid = {78, attack ? 18.0 : 32.0}, tailTip = {80, attack ? 6.0 : 46.0};
  ShadedLimb(tail, {70, 28}, tailMid, 5, kMatGrey, 4, 11);
  ShadedLimb(tail, tailMid, tailTip, 3.5, kMatGrey, 4, 11);
  PutLayer(c, tail, Ink());
  SideLegs(c, legTops, feet, 4, kMatGrey);
  ArtCanvas body = LayerLike(c);
  body.ShadedEllipse(50, 30, 25, 11, kMatGrey, 4, 12);
  body.ShadedEllipse(34, 28, 12, 12, kMatGrey, 5, 13);  // the deep chest
  if (attack)
    for (int k = 0; k < 6; ++k)
      body.Polygon({{36.0 + k * 5, 20}, {40.0 + k * 5, 20}, {37.0 + k * 5, 14}}, Tone(kMatGrey, 9));
  body.Rect(30, 38, 28, 2, Tone(kMatGrey, 10));  // the pale belly line
  PutLayer(c, body, Ink());
  // The head: ears up, a long muzzle pointing down-left at the party.
  ArtCanvas head = LayerLike(c);
  const double hy = attack ? 28 : 30;
  for (int side = 0; side < 2; ++side)
    ShadedPolygon(head,
                  {{15.0 + side * 11, hy - 7},
                   {23.0 + side * 11, hy - 7},
                   {21.0 + side * 12, hy - 22},
                   {15.0 + side * 11, hy - 15}},
                  kMatGrey, 4, 11);
  head.ShadedEllipse(24, hy, 13, 11, kMatGrey, 5, 13);
  // A ruff of fur at the cheeks.
  for (int k = 0; k < 4; ++k)
    head.Polygon({{12.0 + k * 7, hy + 8}, {18.0 + k * 7, hy + 8}, {14.0 + k * 7, hy + 14}}, Tone(kMatGrey, 9));
  ShadedPolygon(head, {{14, hy - 2}, {6, hy + 6}, {10, hy + 12}, {24, hy + 8}}, kMatGrey, 7, 14);
  if (attack) ShadedPolygon(head, {{12, hy + 12}, {10, hy + 20}, {22, hy + 14}}, kMatGrey, 4, 10);
  head.Ellipse(7, hy + 6, 2.4, 2.2, Tone(kMatStone, 0));  // the nose
  head.Rect(17, hy - 3, 4, 2, Tone(kMatGold, 12));
  head.Rect(26, hy - 3, 4, 2, Tone(kMatGold, 12));
  head.Set(19, hy - 3, Tone(kMatStone, 0));
  head.Set(28, hy - 3, Tone(kMatStone, 0));
  PutLayer(c, head, Ink());
  if (attack) {
    c.Polygon({{12, hy + 12}, {24, hy + 8}, {22, hy + 14}}, Tone(kMatRed, 4));
    Teeth(c, 12, 22, hy + 11, 3, 3, 1, kEyeWhite);
    Teeth(c, 12, 20, hy + 15, 3, 2, -1, kEyeWhite);
  }
  FinishMonster(c);
  return c;
}

// The Lizard, low on four splayed legs, head raised on the left; the
// attack opens its mouth and flicks its tongue.
ArtCanvas Lizard(MonsterPose pose) {
  ArtCanvas c(84, 46);
  const bool attack = pose == kPoseAttack;
  ArtCanvas tail = LayerLike(c);
  ShadedLimb(tail, {60, 30}, {74, 38}, 4.5, kMatLeaf, 3, 10);
  ShadedLimb(tail, {74, 38}, {83, 30}, 2.2, kMatLeaf, 3, 10);
  PutLayer(c, tail, Ink());
  const ArtPoint legTops[4] = {{26, 30}, {30, 32}, {54, 30}, {58, 32}};
  const double feet[4] = {16, 24, 56, 66};
  SideLegs(c, legTops, feet, 3.2, kMatLeaf);
  ArtCanvas body = LayerLike(c);
  body.ShadedEllipse(42, 30, 22, 8, kMatLeaf, 4, 12);
  for (int k = 0; k < 7; ++k) body.Ellipse(28 + k * 5, 26 + (k % 2), 1.4, 1.2, Tone(kMatMoss, 12));  // spots
  PutLayer(c, body, Ink());
  ArtCanvas head = LayerLike(c);
  const double hy = attack ? 16 : 18;
  ShadedLimb(head, {28, 28}, {20, hy + 6}, 6, kMatLeaf, 4, 12);  // the neck
  head.ShadedEllipse(18, hy, 10, 7, kMatLeaf, 5, 13);
  ShadedPolygon(head, {{12, hy - 4}, {4, hy + 1}, {6, hy + 5}, {16, hy + 5}}, kMatLeaf, 5, 12);
  if (attack) ShadedPolygon(head, {{6, hy + 7}, {4, hy + 13}, {16, hy + 8}}, kMatLeaf, 4, 10);
  head.Rect(15, hy - 4, 4, 3, Tone(kMatGold, 13));
  head.Rect(16, hy - 4, 1, 3, Tone(kMatStone, 0));
  head.Ellipse(19, hy - 4, 4, 2, Tone(kMatLeaf, 9));
  PutLayer(c, head, Ink());
  if (attack) {
    c.Polygon({{6, hy + 5}, {16, hy + 5}, {16, hy + 8}, {5, hy + 8}}, Tone(kMatRed, 4));
    c.ThickLine(6, hy + 6, 0, hy + 11, 0.8, Tone(kMatRed, 11));  // the forked tongue
    c.Set(0, hy + 13, Tone(kMatRed, 11));
    c.Set(1, hy + 9, Tone(kMatRed, 11));
  } else {
    c.Line(5, hy + 4, 15, hy + 4, Tone(kMatLeaf, 2));
  }
  FinishMonster(c);
  return c;
}

// The Spider, seen head on: a round abdomen behind, eight jointed legs
// arching out to the floor on both sides, a cluster of red eyes; the
// attack rears up its front legs and shows its fangs.
ArtCanvas Spider(MonsterPose pose) {
  ArtCanvas c(84, 56);
  const bool attack = pose == kPoseAttack;
  const double cx = 40;
  ArtCanvas back = LayerLike(c);
  back.ShadedEllipse(cx, 20, 17, 14, kMatWood, 3, 10);
  for (int k = 0; k < 3; ++k) back.Rect((i32)cx - 6 + k * 4, 10 + k * 2, 2, 8, Tone(kMatRed, 8));  // markings
  PutLayer(c, back, Ink());
  const double floor = c.Height() - 1;
  for (int k = 0; k < 4; ++k)
    for (int side = -1; side <= 1; side += 2) {
      const bool raised = attack && k == 0;
      ArtCanvas leg = LayerLike(c);
      const ArtPoint hip = {cx + side * 8.0, 28.0 + k * 2};
      const ArtPoint knee = {cx + side * (20.0 + k * 5), raised ? 2.0 : 14.0 + k * 3};
      const ArtPoint foot = {cx + side * (24.0 + k * 4.5), raised ? 20.0 : floor};
      BentLimb(leg, hip, knee, foot, 2.2 - k * 0.15, kMatWood, k % 2 ? 2 : 4, k % 2 ? 8 : 11);
      PutLayer(c, leg, Ink());
    }
  ArtCanvas head = LayerLike(c);
  head.ShadedEllipse(cx, 34, 11, 9, kMatWood, 4, 11);
  PutLayer(c, head, Ink());
  // Eight eyes: two big, six small, all red.
  c.Ellipse(cx - 3.5, 31, 2.6, 2.6, Tone(kMatRed, attack ? 13 : 10));
  c.Ellipse(cx + 3.5, 31, 2.6, 2.6, Tone(kMatRed, attack ? 13 : 10));
  for (int k = 0; k < 3; ++k) {
    c.Rect((i32)cx - 9 + k * 2, 28 - k % 2 * 2, 1, 1, Tone(kMatRed, 12));
    c.Rect((i32)cx + 8 - k * 2, 28 - k % 2 * 2, 1, 1, Tone(kMatRed, 12));
  }
  c.Set((i32)cx - 4, 30, Tone(kMatSky, 15));
  c.Set((i32)cx + 3, 30, Tone(kMatSky, 15));
  // The fangs, spread wide in the attack.
  const double spread = attack ? 6 : 3;
  ArtCanvas fangs = LayerLike(c);
  fangs.Polygon({{cx - spread - 2, 38}, {cx - spread + 1, 38}, {cx - spread + 1.5, attack ? 48.0 : 45.0}}, kEyeWhite);
  fangs.Polygon({{cx + spread - 1, 38}, {cx + spread + 2, 38}, {cx + spread - 1.5, attack ? 48.0 : 45.0}}, kEyeWhite);
  PutLayer(c, fangs, Ink());
  FinishMonster(c);
  return c;
}

// The Behemoth: a hulking horned beast on two legs, shaggy and huge, its
// head low between its shoulders; the attack roars with claws raised.
ArtCanvas Behemoth(MonsterPose pose) {
  ArtCanvas c(84, 100);
  const bool attack = pose == kPoseAttack;
  const double floor = c.Height() - 1;
  ArtCanvas legs = LayerLike(c);
  for (int side = -1; side <= 1; side += 2) {
    BentLimb(legs, {42 + side * 12.0, 66}, {42 + side * 16.0, 82}, {42 + side * 16.0, floor - 4}, 8, kMatLeather, 3,
             10);
    legs.ShadedEllipse(42 + side * 17.0, floor - 3, 9, 4, kMatLeather, 3, 9);
    for (int k = 0; k < 3; ++k)
      legs.Polygon({{42 + side * (11.0 + k * 5), floor - 1},
                    {42 + side * (15.0 + k * 5), floor - 1},
                    {42 + side * (13.0 + k * 5), floor + 1}},
                   Tone(kMatSand, 13));
  }
  PutLayer(c, legs, Ink());
  ArtCanvas body = LayerLike(c);
  body.ShadedEllipse(42, 50, 30, 26, kMatLeather, 3, 12);  // the hump of the shoulders
  body.ShadedEllipse(42, 58, 16, 14, kMatSand, 6, 12);     // the bare chest
  for (int k = 0; k < 9; ++k)                              // shaggy fur along the shoulders
    body.Polygon({{14.0 + k * 6.5, 30.0 + std::abs(k - 4) * 2},
                  {20.0 + k * 6.5, 30.0 + std::abs(k - 4) * 2},
                  {17.0 + k * 6.5, 22.0 + std::abs(k - 4) * 2}},
                 Tone(kMatLeather, 8));
  PutLayer(c, body, Ink());
  // Great arms: hanging to the knees, or thrown up with the claws out.
  ArtCanvas arms = LayerLike(c);
  for (int side = -1; side <= 1; side += 2) {
    const ArtPoint shoulder = {42 + side * 24.0, 40};
    const ArtPoint elbow = attack ? ArtPoint{42 + side * 36.0, 24} : ArtPoint{42 + side * 34.0, 60};
    const ArtPoint paw = attack ? ArtPoint{42 + side * 36.0, 8} : ArtPoint{42 + side * 32.0, 78};
    BentLimb(arms, shoulder, elbow, paw, 6.5, kMatLeather, 3, 11);
    arms.ShadedEllipse(paw.x, paw.y, 6, 5, kMatLeather, 4, 11);
    const double dir = attack ? -1 : 1;
    for (int k = -1; k <= 1; ++k)
      arms.Polygon({{paw.x + k * 3.5 - 1.2, paw.y + dir * 3},
                    {paw.x + k * 3.5 + 1.2, paw.y + dir * 3},
                    {paw.x + k * 4.0, paw.y + dir * 8}},
                   Tone(kMatSand, 14));
  }
  PutLayer(c, arms, Ink());
  // The head, sunk low, with a pair of great curling horns.
  ArtCanvas head = LayerLike(c);
  const double hx = 38;
  for (int side = -1; side <= 1; side += 2) {
    ShadedLimb(head, {hx + side * 8.0, 14}, {hx + side * 19.0, 8}, 3.5, kMatSand, 7, 14);
    ShadedLimb(head, {hx + side * 19.0, 8}, {hx + side * 21.0, 1}, 2, kMatSand, 7, 14);
  }
  head.ShadedEllipse(hx, 20, 12, 11, kMatLeather, 4, 12);
  head.ShadedEllipse(hx, 27, 8, 6, kMatSand, 5, 11);  // the muzzle
  head.Rect((i32)hx - 7, 16, 4, 3, Tone(kMatFire, 13));
  head.Rect((i32)hx + 3, 16, 4, 3, Tone(kMatFire, 13));
  head.Rect((i32)hx - 8, 14, 16, 1, Tone(kMatLeather, 2));  // a heavy brow
  if (attack) {
    head.Ellipse(hx, 29, 6, 4, Tone(kMatRed, 3));
    Teeth(head, hx - 5, hx + 5, 26, 2.5, 4, 1, kEyeWhite);
    Teeth(head, hx - 4, hx + 4, 33, 2.5, 3, -1, kEyeWhite);
  } else {
    head.Rect((i32)hx - 4, 29, 8, 1, Tone(kMatStone, 1));
    head.Set((i32)hx - 4, 28, kEyeWhite);
    head.Set((i32)hx + 3, 28, kEyeWhite);
  }
  PutLayer(c, head, Ink());
  FinishMonster(c);
  return c;
}

}  // namespace

ArtCanvas DrawBeastMonster(int kind, MonsterPose pose) {
  switch (kind) {
    case 1: return Spawn(pose);
    case 5: return Dragon(pose);
    case 14: return Wolf(pose);
    case 17: return Lizard(pose);
    case 21: return Spider(pose);
    case 24: return Behemoth(pose);
    default: return ArtCanvas();
  }
}
