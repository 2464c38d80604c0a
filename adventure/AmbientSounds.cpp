// The screen's tick and the ambient sounds: now and then, while no key
// has been pressed for a while, the place or a monster near the party is
// heard.
#include "adventure/AdventureScreen.h"

#include "content/MonsterKind.h"
#include "core/GameCore.h"
#include "platform/Clock.h"
#include "platform/RandomGenerator.h"

namespace {

// The quiet after a key, and the least time from one ambient mark to the
// next (the mark itself lies 10 seconds past the sound, so sounds come at
// least 20 seconds apart).
constexpr u32 kQuietAfterKey = 3;
constexpr u32 kAmbientSpacing = 10;

// The backdrops that have a sound of their own: caves and dungeons drip,
// the forest has birds by day and crickets or an owl by night.
constexpr i32 kCaveBackdrop = 20;
constexpr i32 kForestBackdrop = 21;
constexpr i32 kDungeonBackdrop = 25;

// Monsters' ambient classes: 1 and 2 roar (1 mostly the first roar, 2
// mostly the second), 4 are souls.
constexpr u32 kAmbientRoarsFirst = 1;
constexpr u32 kAmbientRoarsSecond = 2;
constexpr u32 kAmbientSouls = 4;

class GameDraws : public AdventureScreen::AmbientDraws {
 public:
  explicit GameDraws(RandomGenerator* random) : random_(random) {}
  i32 Next(i32 n) override { return random_ ? random_->Next(n) : 0; }

 private:
  RandomGenerator* random_;
};

i32 ChooseRoar(u32 ambientClass, AdventureScreen::AmbientDraws& draws) {
  const i32 firstChance = ambientClass == kAmbientRoarsFirst ? 50 : 30;
  const i32 secondChance = ambientClass == kAmbientRoarsSecond ? 50 : 30;
  if (draws.Next(100) < firstChance) return kSoundAmbientRoar1;
  if (draws.Next(100) < secondChance) return kSoundAmbientRoar2;
  return kSoundAmbientRoar3;
}

}  // namespace

i32 AdventureScreen::ChooseAmbientSound(u32 ambientClass, i32 backdropKind, u32 night, AmbientDraws& draws) {
  if (ambientClass == kAmbientSouls) return kSoundAmbientSouls;
  if (ambientClass != 0) return ChooseRoar(ambientClass, draws);
  switch (backdropKind) {
    case kCaveBackdrop:
    case kDungeonBackdrop: return kSoundAmbientDrip;
    case kForestBackdrop:
      if (!night) return kSoundAmbientBirds;
      return draws.Next(100) > 50 ? kSoundAmbientCrickets : kSoundAmbientOwl;
    default: return -1;
  }
}

i32 AdventureScreen::PlayAmbientSoundAt(u32 now) {
  if (now <= lastKeySecond + kQuietAfterKey || now <= ambientMark + kAmbientSpacing) return -1;
  lastKeySecond = now;
  ambientMark = now + kAmbientSpacing;
  const u32 ambientClass = ambientMonsterKind ? ambientMonsterKind->ambientClass : 0;
  GameDraws draws(game ? game->random : nullptr);
  const i32 slot = ChooseAmbientSound(ambientClass, backdropKind, IsNight(), draws);
  if (slot >= 0) PlaySound((u32)slot);
  return slot;
}

u32 AdventureScreen::Tick(u32 frame) {
  // A game that failed to start has no map: nothing to animate or hear.
  if (!currentMap) return 0;
  const u32 result = UpdateView(0, 0);
  PlayAmbientSoundAt(NowSeconds());
  return result == (u32)-1 ? 0 : result;
}
