// The placement rules of the spell effects, the table's effects and what
// a spell without one does. The drawing itself is tested in the view
// (tests/adventure).
#include <gtest/gtest.h>

#include "ItemTestGame.h"
#include "content/SpellEffectBand.h"
#include "content/SpellEffectBolt.h"
#include "content/SpellEffectCloud.h"
#include "content/SpellEffectHit.h"
#include "content/SpellEffectIcons.h"
#include "content/SpellEffectRising.h"
#include "mapobjects/MapObjectRegistry.h"
#include "platform/RecordIds.h"

namespace {

class SpellEffectPlaces : public ::testing::Test {
 protected:
  // A null argument is enough here: the placement functions below take only the registry, a depth
  // and a picture's size, and ask for no game.
  void SetUp() override { registry.Build(nullptr); }
  MapObjectRegistry registry;
};

// The lower edge rests on one line for each depth, whatever the height: at depth 0 both 60 + 60
// and 0 + 120 end at 120, and at depth 3 both 27 + 17 and 34 + 10 end at 44. The extra offset
// moves x alone, so -20 at depth 1 turns 76 into 56.
TEST_F(SpellEffectPlaces, AtDepthCentredOnTheLineAboveTheFloor) {
  // The fireball's pictures (60, then scaled 2/3, 4/9, 2/7, 2/9), with
  // depth 5 drawing depth 4's picture at its own place; odd widths and
  // pictures wider than the face halve toward zero.
  struct Case {
    // Widths 17 and 81 at depth 3 pin the rounding. They differ by 64, yet x falls by 31 (87 to
    // 56) and not by 32, because the spare room is halved toward zero: a positive half rounds down
    // and a negative one up. A shift in place of the division would move the wide picture.
    i32 d, w, h, xOffset, x, y;
  } cases[] = {
      {0, 60, 60, 0, 66, 60}, {1, 40, 40, 0, 76, 41},   {2, 26, 26, 0, 83, 31},   {3, 17, 17, 0, 87, 27},
      {4, 13, 13, 0, 89, 22}, {5, 13, 13, 0, 90, 21},   {1, 40, 40, -20, 56, 41}, {2, 26, 26, 15, 98, 31},
      {3, 81, 10, 0, 56, 34}, {0, 216, 120, 0, -12, 0},
  };
  for (const Case& c : cases) {
    const EffectPlace at = SpellEffect::PlaceAtDepth(&registry, c.d, c.w, c.h, c.xOffset);
    EXPECT_EQ(at.x, c.x) << "depth " << c.d << " width " << c.w;
    EXPECT_EQ(at.y, c.y) << "depth " << c.d << " height " << c.h;
  }
}

// The same centring as PlaceAtDepth with a higher line: at depth 0 the lower edge is 68 + 40 = 108
// against 120, and at depth 1 it is 49 + 26 = 75 against 81.
TEST_F(SpellEffectPlaces, TheHitFliesHigherAndTheSpriteEntryStopsAtFour) {
  struct Case {
    i32 d, w, h, x, y;
  } cases[] = {{0, 40, 40, 76, 68}, {1, 26, 26, 83, 49}, {2, 17, 17, 88, 34}, {4, 8, 8, 92, 21}, {5, 8, 8, 92, 20}};
  for (const Case& c : cases) {
    const EffectPlace at = SpellEffectHit::Place(&registry, c.d, c.w, c.h, 0);
    EXPECT_EQ(at.x, c.x) << c.d;
    EXPECT_EQ(at.y, c.y) << c.d;
  }
  // Pairs of depth and entry. Depths beyond 4 share the last entry, so a far cell never indexes
  // past it.
  const i32 entries[][2] = {{0, 0}, {1, 1}, {4, 4}, {5, 4}, {6, 4}, {100, 4}};
  for (const auto& e : entries) EXPECT_EQ(SpellEffect::SpriteEntry(e[0]), e[1]) << e[0];
}

TEST_F(SpellEffectPlaces, FivePuffsHalfASizeToEachCorner) {
  EffectPlace out[5];
  SpellEffect::PlaceFive(EffectPlace{10, 20}, 17, 26, out);
  // Half of 17 is 8 and half of 26 is 13, both rounded down. The comparison goes by index, so the
  // order is part of the rule: the given place, then lower right, lower left, upper right and
  // upper left.
  const EffectPlace expected[5] = {{10, 20}, {18, 33}, {2, 33}, {18, 7}, {2, 7}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(out[i].x, expected[i].x) << i;
    EXPECT_EQ(out[i].y, expected[i].y) << i;
  }
}

// The picture is (piece + step) modulo 5, kept within 0 to 4 for negative sums too: piece 2 at
// step -13 gives -11, which is picture 4. The plain % of C++ would leave -1 there and index before
// the first picture.
TEST(SpellEffectBandRule, PiecesRunAlongTheBandOnePlacePerStep) {
  struct Case {
    i32 piece, step, picture;
  } cases[] = {{0, 0, 0}, {4, 0, 4}, {5, 0, 0}, {11, 0, 1}, {0, 1, 1}, {11, 3, 4}, {3, 7, 0}, {0, -1, 4}, {2, -13, 4}};
  for (const Case& c : cases)
    EXPECT_EQ(SpellEffectBand::PictureOf(c.piece, c.step), c.picture) << c.piece << "," << c.step;
  for (i32 piece : {0, 1, 11}) {
    // Place takes no step, so a piece stays where it is, 16 to the right of its neighbour, and the
    // movement comes from PictureOf alone.
    const EffectPlace at = SpellEffectBand::Place(piece, 40);
    EXPECT_EQ(at.x, 16 * piece);
    EXPECT_EQ(at.y, 68);
  }
}

// The row is 120 - 6 * step with the step held at 9, so it ends at 120 - 54 = 66. There is no
// lower bound: step -1 gives 126.
TEST(SpellEffectRisingRule, RisesSixRowsAStepAndStaysFromStepNine) {
  const i32 rows[][2] = {{0, 120}, {1, 114}, {8, 72}, {9, 66}, {12, 66}, {40, 66}, {-1, 126}};
  for (const auto& r : rows) {
    const EffectPlace at = SpellEffectRising::Place(r[0], 60);
    EXPECT_EQ(at.y, r[1]) << r[0];
    EXPECT_EQ(at.x, 66);
  }
  // The whole remainder is halved, not the width: (192 - 61) / 2 is 65, where 96 - 61 / 2 would
  // give 66.
  EXPECT_EQ(SpellEffectRising::Place(0, 61).x, 65);
}

// The animation outlasts the rise: the place stops changing at step 9, and the steps up to 13 hold
// the picture at the top. Start answers 1 because there is something to wait for, and the step
// that answers 1 is the last.
TEST(SpellEffectRisingRule, ThirteenStepsAfterEachStart) {
  SpellEffectRising rising;
  EXPECT_EQ(rising.StartAnimation(2, 0, nullptr), 1u);
  for (int n = 1; n <= 13; ++n) {
    EXPECT_EQ(rising.StepAnimation(2, 0, nullptr), n == 13 ? 1u : 0u) << n;
    EXPECT_EQ(rising.step, n);
  }
  // A new start begins the rise again.
  rising.StartAnimation(0, 0, nullptr);
  // The table hands out the same effect object for each cast, so a start that kept the old step
  // would end the next animation at once.
  EXPECT_EQ(rising.step, 0);
  EXPECT_EQ(rising.StepAnimation(0, 0, nullptr), 0u);
}

// These two answers are the defaults for an effect that is only drawn: start says 0, nothing to
// wait for, and step says 1, already finished. A loop that steps until it sees 1 therefore ends on
// its first call.
TEST(SpellEffectBase, HasNoAnimationOfItsOwn) {
  SpellEffectSprite sprite;
  EXPECT_EQ(sprite.StartAnimation(3, 10, nullptr), 0u);
  EXPECT_EQ(sprite.StepAnimation(3, 10, nullptr), 1u);
}

class SpellEffectsOfTheTable : public ::testing::Test {
 protected:
  ItemTestGame t;
  SpellTable& spells() { return *t.game.spells; }
};

TEST_F(SpellEffectsOfTheTable, TenEffectsOfSevenClassesWithTheirPictures) {
  struct Case {
    u32 n;
    u32 imageId;
    const char* kind;
    i32 frames;  // bolts only
  } cases[] = {
      {1, kEffectCloudRecord, "cloud", 0},
      {2, kEffectFireballRecord, "sprite", 0},
      {3, kEffectPoisonCloudRecord, "sprite", 0},
      {4, kEffectIconFirstRecord, "icons", 0},
      {5, kFireBandFirstRecord, "band", 0},
      {6, kLightningBoltFirstRecord, "bolt", 3},
      {7, kHarmUndeadFirstRecord, "bolt", 2},
      {8, kSparksFirstRecord, "bolt", 3},
      {9, kDrainRecord, "rising", 0},
      {10, kEffectHitRecord, "hit", 0},
  };
  // The first cast that succeeds names the class, so a class derived from another one in this
  // chain has to be asked before its base, or it would be reported as the base.
  auto kindOf = [](SpellEffect* e) -> std::string {
    if (dynamic_cast<SpellEffectCloud*>(e)) return "cloud";
    if (dynamic_cast<SpellEffectHit*>(e)) return "hit";
    if (dynamic_cast<SpellEffectBolt*>(e)) return "bolt";
    if (dynamic_cast<SpellEffectSprite*>(e)) return "sprite";
    if (dynamic_cast<SpellEffectIcons*>(e)) return "icons";
    if (dynamic_cast<SpellEffectBand*>(e)) return "band";
    if (dynamic_cast<SpellEffectRising*>(e)) return "rising";
    return "none";
  };
  for (const Case& c : cases) {
    SpellEffect* effect = spells().GetEffect(c.n);
    ASSERT_NE(effect, nullptr) << c.n;
    EXPECT_EQ(kindOf(effect), c.kind) << c.n;
    EXPECT_EQ(effect->imageId, c.imageId) << c.n;
    EXPECT_EQ(effect->parameter, 0u);
    EXPECT_EQ(effect->loaded, 0u) << "pictures come with a map";
    EXPECT_EQ(effect->game, &t.game);
    if (c.frames) {
      // Only the bolt rows have a nonzero frames value, which keeps this unchecked downcast away
      // from the other classes.
      EXPECT_EQ(static_cast<SpellEffectBolt*>(effect)->frames, c.frames);
    }
  }
  // Every spell points at the effect of its id; Teleport at none.
  for (u32 id = 0; id < SpellTable::kSpellCount; ++id) {
    Spell* spell = spells().GetSpell(id);
    // Teleport passes as well: its effectId is 0, for which GetEffect answers null, the same as
    // its pointer.
    EXPECT_EQ(spell->effect, spells().GetEffect(spell->effectId)) << id;
  }
  // The loop only shows that pointer and id agree. These two fixed pairs would catch a table whose
  // ids themselves had changed.
  EXPECT_EQ(spells().GetSpell(23)->effect, spells().GetEffect(2));
  EXPECT_EQ(spells().GetSpell(0)->effect, spells().GetEffect(10));
}

TEST_F(SpellEffectsOfTheTable, ASpellWithoutEffectDoesNothingAndIsDoneAtOnce) {
  Spell* teleport = spells().GetSpell(12);
  ASSERT_EQ(teleport->effect, nullptr);
  // The effect pointer is null, so the call has to return before using it. Getting past this line
  // is the whole check.
  teleport->DrawEffect(2, 0);
  EXPECT_EQ(teleport->StartEffect(2, 0), 0u) << "no animation: the flight lands";
  EXPECT_EQ(teleport->StepEffect(2, 0), 1u) << "done: a flight never waits on it";
  // The effects' own answers pass through the spell.
  EXPECT_EQ(spells().GetSpell(20)->StartEffect(1, 0), 1u);
  // Fireball uses the plain sprite effect, so its 0 comes from the effect and only looks like the
  // answer of a spell without one.
  EXPECT_EQ(spells().GetSpell(23)->StartEffect(1, 0), 0u);
}

TEST_F(SpellEffectsOfTheTable, LoadingAdvancesTheBoxFiveTimesAndUnloadingAnswersFive) {
  // The box starts at 0 with its maximum far above 5, so the value read after loading is just what
  // loading added.
  t.game.progress.active = 1;
  t.game.progress.max = 100;
  t.game.progress.current = 0;
  RemapSet set;
  spells().LoadEffectImages(&set);
  EXPECT_EQ(t.game.progress.current, 5);
  for (u32 n = 1; n <= SpellTable::kEffectCount; ++n) {
    EXPECT_EQ(spells().GetEffect(n)->loaded, 1u) << n;
    // The addresses are compared: each effect keeps a pointer to the caller's set, not a copy, so
    // the set has to outlive any use the effects make of it.
    EXPECT_EQ(spells().GetEffect(n)->loadRemap, &set) << n;
  }
  // The answer is a fixed amount matching the five advances of loading, not the number of effects
  // released, which is ten.
  EXPECT_EQ(spells().UnloadEffectImages(), 5);
  for (u32 n = 1; n <= SpellTable::kEffectCount; ++n) EXPECT_EQ(spells().GetEffect(n)->loaded, 0u) << n;
  // Unloading what is not loaded is harmless, and answers the same.
  EXPECT_EQ(spells().UnloadEffectImages(), 5);
}

}  // namespace
