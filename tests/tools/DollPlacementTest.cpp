// Where the paper doll puts what a character holds, for the man and the
// woman: each weapon's grip in the right fist, the gauntlets on both fists,
// the shield on the left forearm and clear of the chest. The item table's
// offsets are held to the bodies and the pictures the art draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/ItemCatalogue.h"
#include "content/ItemKind.h"
#include "tools/CharacterArt.h"
#include "tools/ItemArt.h"

namespace {

const ItemKindRow& Row(u32 kind) {
  for (const ItemKindRow& row : kItemKindRows)
    if (row.id == kind) return row;
  ADD_FAILURE() << "no kind " << kind;
  return kItemKindRows[0];
}

// The kind's picture for that wearer and where its top left lands on the body.
struct Placed {
  ArtCanvas picture;
  double x, y;
};
Placed Place(u32 kind, bool female) {
  const ItemKindRow& row = Row(kind);
  const bool own = female && !(row.flags & kItemOneDoll);
  return {DrawItemArtPicture((u16)(row.dollImage + (own ? 1 : 0))),
          (double)(female ? row.femaleX : row.maleX) + kDollPictureShiftX, (double)(female ? row.femaleY : row.maleY)};
}

double Distance(ArtPoint a, ArtPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

double DistanceToSegment(ArtPoint p, ArtPoint a, ArtPoint b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return Distance(p, {a.x + t * dx, a.y + t * dy});
}

// The opaque pixels' bounds in a picture, as x0, y0, x1, y1 (exclusive).
struct Bounds {
  i32 x0, y0, x1, y1;
};
Bounds OpaqueBounds(const ArtCanvas& c, i32 fromX, i32 toX) {
  Bounds b{toX, c.Height(), fromX, 0};
  for (i32 y = 0; y < c.Height(); ++y)
    for (i32 x = fromX; x < toX; ++x)
      if (c.Opaque(x, y)) b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x + 1), std::max(b.y1, y + 1)};
  return b;
}

const char* Wearer(bool female) { return female ? "the woman" : "the man"; }

TEST(DollPlacement, EveryWeaponsGripLiesInTheRightFist) {
  for (u32 kind : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u, 11u, 12u, 13u, 14u, 15u, 16u, 92u, 93u}) {
    const ArtPoint grip = WeaponDollGrip(kind);
    for (bool female : {false, true}) {
      const Placed placed = Place(kind, female);
      ASSERT_GT(placed.picture.Width(), 0) << Row(kind).name;
      EXPECT_TRUE(placed.picture.Opaque((i32)grip.x, (i32)grip.y)) << Row(kind).name << ": nothing drawn at its grip";
      const ArtPoint landed = {placed.x + grip.x, placed.y + grip.y};
      const ArtPoint fist = DollHandsOf(female).rightFist;
      EXPECT_LE(Distance(landed, fist), 2.5) << Row(kind).name << " held by " << Wearer(female) << " at (" << landed.x
                                             << ", " << landed.y << "), the fist at (" << fist.x << ", " << fist.y << ")";
    }
  }
}

TEST(DollPlacement, TheGauntletsLieOnBothFists) {
  for (u32 kind : {53u, 54u}) {
    for (bool female : {false, true}) {
      const Placed placed = Place(kind, female);
      const i32 half = placed.picture.Width() / 2;
      const Bounds right = OpaqueBounds(placed.picture, 0, half), left = OpaqueBounds(placed.picture, half, placed.picture.Width());
      const DollHands hands = DollHandsOf(female);
      const auto centre = [&](const Bounds& b) {
        return ArtPoint{placed.x + (b.x0 + b.x1) / 2.0, placed.y + (b.y0 + b.y1) / 2.0};
      };
      // A glove covers its fist and the wrist above it.
      EXPECT_LE(Distance(centre(right), {hands.rightFist.x, hands.rightFist.y - 2.5}), 2.5) << Row(kind).name << " on " << Wearer(female);
      EXPECT_LE(Distance(centre(left), {hands.leftFist.x, hands.leftFist.y - 2.5}), 2.5) << Row(kind).name << " on " << Wearer(female);
    }
  }
}

TEST(DollPlacement, TheShieldSitsOnTheLeftForearmClearOfTheChest) {
  for (u32 kind = 26; kind <= 32; ++kind) {
    for (bool female : {false, true}) {
      const Placed placed = Place(kind, female);
      const Bounds b = OpaqueBounds(placed.picture, 0, placed.picture.Width());
      const ArtPoint centre = {placed.x + (b.x0 + b.x1) / 2.0, placed.y + (b.y0 + b.y1) / 2.0};
      const DollHands hands = DollHandsOf(female);
      EXPECT_LE(DistanceToSegment(centre, hands.leftElbow, hands.leftFist), 4.0)
          << Row(kind).name << " beside " << Wearer(female) << "'s arm, its middle at (" << centre.x << ", " << centre.y << ")";
      EXPECT_GE(placed.x + b.x0, hands.chestEdge - 2.5) << Row(kind).name << " over " << Wearer(female) << "'s chest";
    }
  }
}

}  // namespace
