// The ambient sounds: which one the place or a nearby monster gives, and
// when one may play at all, on a clock the test sets.
#include <gtest/gtest.h>

#include <vector>

#include "adventure/ViewTestGame.h"
#include "content/MonsterKind.h"
#include "platform/RecordIds.h"

namespace {

// Hands out the test's draws in order and counts them.
class ScriptedDraws : public AdventureScreen::AmbientDraws {
 public:
  explicit ScriptedDraws(std::vector<i32> values) : values_(std::move(values)) {}
  i32 Next(i32 n) override {
    EXPECT_EQ(n, 100);
    const i32 value = used < values_.size() ? values_[used] : 0;
    ++used;  // a draw past the script shows up in the count
    return value;
  }
  size_t used = 0;

 private:
  std::vector<i32> values_;
};

constexpr i32 kNone = -1;
constexpr i32 kCave = 20, kForest = 21, kTown = 22, kDungeon = 25;

}  // namespace

TEST(AmbientSounds, TheMonsterNearOrElseThePlacePicksTheSound) {
  struct Case {
    u32 ambientClass;
    i32 backdrop;
    u32 night;
    std::vector<i32> draws;
    i32 slot;
    size_t drawsUsed;
  };
  const Case cases[] = {
      // Souls are always the souls, whatever the place.
      {4, kForest, 0, {}, kSoundAmbientSouls, 0},
      // Class 1 roars the first roar half the time, class 2 the second.
      {1, kTown, 0, {49}, kSoundAmbientRoar1, 1},
      {1, kTown, 0, {50, 29}, kSoundAmbientRoar2, 2},
      {1, kTown, 0, {50, 30}, kSoundAmbientRoar3, 2},
      {2, kTown, 0, {29}, kSoundAmbientRoar1, 1},
      {2, kTown, 0, {30, 49}, kSoundAmbientRoar2, 2},
      {2, kTown, 1, {30, 50}, kSoundAmbientRoar3, 2},
      // Any other roaring class: 30 and 30.
      {3, kCave, 0, {29}, kSoundAmbientRoar1, 1},
      {3, kCave, 0, {30, 29}, kSoundAmbientRoar2, 2},
      {3, kCave, 0, {30, 30}, kSoundAmbientRoar3, 2},
      // No monster: caves and dungeons drip, day or night.
      {0, kCave, 0, {}, kSoundAmbientDrip, 0},
      {0, kDungeon, 1, {}, kSoundAmbientDrip, 0},
      // The forest: birds by day; crickets above 50 at night, else the owl.
      {0, kForest, 0, {}, kSoundAmbientBirds, 0},
      {0, kForest, 1, {51}, kSoundAmbientCrickets, 1},
      {0, kForest, 1, {50}, kSoundAmbientOwl, 1},
      // Every other place is quiet.
      {0, kTown, 0, {}, kNone, 0},
      {0, kTown, 1, {}, kNone, 0},
      {0, 0, 0, {}, kNone, 0},
  };
  for (const Case& c : cases) {
    ScriptedDraws draws(c.draws);
    EXPECT_EQ(AdventureScreen::ChooseAmbientSound(c.ambientClass, c.backdrop, c.night, draws), c.slot)
        << "class " << c.ambientClass << " backdrop " << c.backdrop << " night " << c.night;
    EXPECT_EQ(draws.used, c.drawsUsed) << "class " << c.ambientClass << " backdrop " << c.backdrop;
  }
}

// A sound needs 3 quiet seconds after a key and 10 after the last mark,
// which a sound moves 10 seconds past itself: sounds come 20 or more
// seconds apart and never right after a key.
TEST(AmbientSounds, KeysAndTheLastSoundKeepTheNextOneAway) {
  ViewTestGame view;
  view.MakeMap(3, 3, 1, 1, 1);
  AdventureScreen& adventure = *view.adventure;
  adventure.backdropKind = kCave;
  adventure.lastKeySecond = 100;
  adventure.ambientMark = 100;
  struct Step {
    u32 keyAt;  // a key pressed at this second first, 0 for none
    u32 now;
    i32 slot;
  };
  const Step steps[] = {
      {0, 103, kNone},              // within 3 seconds of the key
      {0, 110, kNone},              // the mark is only 10 seconds old
      {0, 111, kSoundAmbientDrip},  // the mark moves to 121
      {0, 131, kNone},
      {0, 132, kSoundAmbientDrip},  // 21 seconds after the last one
      {150, 153, kNone},            // the key was 3 seconds ago
      {0, 154, kSoundAmbientDrip},
  };
  for (const Step& step : steps) {
    if (step.keyAt) adventure.lastKeySecond = step.keyAt;
    EXPECT_EQ(adventure.PlayAmbientSoundAt(step.now), step.slot) << "at " << step.now;
  }
  EXPECT_EQ(adventure.ambientMark, 164u);

  // A monster kind near the party speaks over the place.
  MonsterKind souls;
  souls.ambientClass = 4;
  adventure.ambientMonsterKind = &souls;
  EXPECT_EQ(adventure.PlayAmbientSoundAt(200), kSoundAmbientSouls);
  adventure.ambientMonsterKind = nullptr;

  // The forest by the game's clock: noon has birds.
  adventure.backdropKind = kForest;
  adventure.gameTime = 12 * 60;
  EXPECT_EQ(adventure.PlayAmbientSoundAt(300), kSoundAmbientBirds);
}

// A game that failed to start has no map: a tick does nothing and plays
// nothing, even long after the last key.
TEST(AmbientSounds, NoMapNoTickAndNoSound) {
  ViewTestGame view;
  AdventureScreen& adventure = *view.adventure;
  adventure.backdropKind = kCave;
  adventure.hotSpotCount = 1;
  EXPECT_EQ(adventure.Tick(5), 0u);
  EXPECT_EQ(adventure.UpdateView(0, 0), 0u);
  EXPECT_EQ(adventure.ambientMark, 0u);
  EXPECT_EQ(view.NonZeroPixels(), 0);
}
