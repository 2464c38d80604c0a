#pragma once
#include <vector>

#include "platform/Types.h"
#include "tools/ArtCanvas.h"

// The shared drawing of the monster art: shapes shaded as round bodies lit
// from the upper left, parts laid one over another with their own dark
// edge, and the small pieces many kinds have (eyes, teeth, hands, staffs,
// glows). Each kind draws all its poses on one canvas size, so the second
// frame and the attack picture stand exactly where the normal one does.

// The poses a kind is drawn in: the picture at rest, the other step of its
// idle animation, and the strike.
enum MonsterPose { kPoseNormal, kPoseStep, kPoseAttack };

// Each family draws the kinds it knows (kind ids 1..25) in a pose and
// answers an empty canvas for the others.
ArtCanvas DrawBeastMonster(int kind, MonsterPose pose);   // Spawn, Dragon, Wolf, Lizard, Spider, Behemoth
ArtCanvas DrawPersonMonster(int kind, MonsterPose pose);  // whatever stands like a person, the Lich and Zombie too
ArtCanvas DrawSpiritMonster(int kind, MonsterPose pose);  // Ghost, Elemental, Evil Eye, SoulGrabber, Cacodemon

// A transparent canvas the size of another, to draw one part on.
inline ArtCanvas LayerLike(const ArtCanvas& c) { return ArtCanvas(c.Width(), c.Height()); }
// Stamps a part over the picture after edging it with edge: overlapping
// parts keep a line between them, as pixel art draws them.
void PutLayer(ArtCanvas& c, ArtCanvas& layer, Rgb edge);
// The outer outline and nothing else: every monster ends with it.
void FinishMonster(ArtCanvas& c);

// Paints every painted pixel of mask in the ramp, shaded across each row's
// span as a body rounded toward the eye and lit from the left: lighter
// toward level high on the left, darker toward low on the right, and a
// little darker toward the mask's bottom.
void ShadeMask(ArtCanvas& c, const ArtCanvas& mask, ArtMaterial m, int low, int high);
void ShadedPolygon(ArtCanvas& c, const std::vector<ArtPoint>& points, ArtMaterial m, int low, int high);
// A limb from a to b, radius r, shaded as a rounded tube.
void ShadedLimb(ArtCanvas& c, ArtPoint a, ArtPoint b, double r, ArtMaterial m, int low, int high);
// A limb through a joint, each half its own tube.
void BentLimb(ArtCanvas& c, ArtPoint a, ArtPoint joint, ArtPoint b, double r, ArtMaterial m, int low, int high);

// Two eyes of radius r, gap apart, centred on (cx, cy); a pupil when
// pupil is set.
void Eyes(ArtCanvas& c, double cx, double cy, double gap, double r, Rgb white, Rgb pupil, bool withPupil);
// A row of pointed teeth along a mouth from x0 to x1 at row y, pointing
// down (down > 0) or up.
void Teeth(ArtCanvas& c, double x0, double x1, double y, double length, int count, int down, Rgb colour);
// A glow of magic round (cx, cy): a bright heart, rings fading outward and
// a few sparks, in the ramp given.
void MagicGlow(ArtCanvas& c, double cx, double cy, double r, ArtMaterial m);
// A straight wooden staff from a to b.
void Staff(ArtCanvas& c, ArtPoint a, ArtPoint b, double r);
// A blade from hilt to tip with a cross-guard at the hilt.
void Sword(ArtCanvas& c, ArtPoint hilt, ArtPoint tip, double width);
// A round shield of radius r with a boss, in material m.
void RoundShield(ArtCanvas& c, double cx, double cy, double r, ArtMaterial m);
// A hand or a paw as a small shaded ball.
void Hand(ArtCanvas& c, ArtPoint p, double r, ArtMaterial m);

// A point between a and b, t of the way.
inline ArtPoint Lerp(ArtPoint a, ArtPoint b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
