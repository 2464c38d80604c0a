#pragma once
#include "tools/ArtCanvas.h"

// The frame-art stage's pieces drawn in tools/FrameArtIcons.cpp: the small
// keyed pictures that stand over the view and over the portraits.

constexpr double kFramePi = 3.14159265358979323846;

// The party effect's icon, 16 x 16: 0 Bless, 1 Firewall, 2 Stone skin,
// 3 Berzerker, 4 Mental shield, 5 Curse.
ArtCanvas PartyEffectIcon(int effect);
// The splash behind a struck member's damage, 36 x 36, dark where the
// number is written (its columns 7-30 and rows 12-22).
ArtCanvas HitMark();
// The green bubbling over a poisoned member's portrait, 36 x 16, drawn from
// the portrait's row 20.
ArtCanvas PoisonMark();
