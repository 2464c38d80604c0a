#include "support/FrameClock.h"

#include <algorithm>

#include "adventure/AdventureScreen.h"
#include "adventure/AdventureScreensOf.h"
#include "content/MonsterInstance.h"
#include "core/Character.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "mapobjects/BrickDoorObject.h"
#include "mapobjects/DoorLeafState.h"
#include "mapobjects/RainObject.h"
#include "mapobjects/TeleportObject.h"
#include "platform/Canvas.h"

namespace fresh_paint {
namespace {

AdventureScreen* AdventureWithAMap(const GameCore& game) {
  AdventureScreen* adventure = AdventureScreenOf(game);
  return adventure && adventure->currentMap ? adventure : nullptr;
}

// A monster turns when it is drawn with its animation count at a multiple
// of this.
constexpr u8 kFramesPerTurn = 80;

RainObject* RainOf(const AdventureScreen& adventure) { return dynamic_cast<RainObject*>(adventure.weatherObject); }

// A magic circle moves its sparkles on the draws its period counts; the
// draws between show them where they stand.
void DrawTheSparklesWhereTheyStand(MapObjectState& state) {
  if (state.classCode != TeleportObject::kClassCode || state.size < sizeof(TeleportState)) return;
  TeleportState& circle = *reinterpret_cast<TeleportState*>(state.block);
  const u32 motion = circle.cell ? circle.cell->option : (u32)TeleportObject::kScatter;
  // Every period is longer than one draw: the draw after a move shows the
  // sparkles where it left them.
  if (circle.frame % TeleportObject::SparklePeriod(motion) == 0) circle.frame = 1;
}

// The draw of a flash's last frame shows the flash and ends it: the
// paint draws that frame again, and ends the flash again.
void DrawTheFlashAsTheFrameShowsIt(MonsterInstance& monster) {
  constexpr u8 kShowing = MonsterInstance::kFlashBits | MonsterInstance::kAttackPose;
  if (!monster.shownFlashing || (monster.flags & kShowing)) return;
  monster.flags |= MonsterInstance::kHitFlash;
  monster.hitCountdown = 1;
}

// A brick door's torches show a flame and then count it down; the draw
// that counts the last tick of a flame puts the next one up, to be shown
// on the draw after. A door whose countdown stands full has just turned
// its flame: the frame shows the one before.
void DrawTheTorchesInTheFramesFlame(MapObjectState& state) {
  if (state.classCode != BrickDoorObject::kClassCode || state.size < sizeof(DoorLeafState)) return;
  DoorLeafState& door = *reinterpret_cast<DoorLeafState*>(state.block);
  if (door.torchCountdown != DoorLeafState::kTorchTicks) return;
  constexpr u32 kFlames = 4;
  door.torchFrame = (door.torchFrame + kFlames - 1) % kFlames;
  door.torchCountdown = 1;
}

std::vector<i32> Kept(const i32* values) { return std::vector<i32>(values, values + Canvas::kParticleCount); }

void PutBackInto(const std::vector<i32>& kept, i32* values) { std::copy(kept.begin(), kept.end(), values); }

}  // namespace

FrameClock FrameClock::Of(const GameCore& game) {
  FrameClock kept;
  const AdventureScreen* adventure = AdventureWithAMap(game);
  if (!adventure) return kept;
  kept.map = adventure->currentMap;
  kept.clock = {adventure->lastClockSecond, adventure->animationStep, adventure->lastTickFrame,
                adventure->lastStepFrame, adventure->stepCounter};
  const Map& current = *adventure->currentMap;
  for (i32 i = 0; i < current.objectStates.Count(); ++i) {
    const MapObjectState* state = current.objectStates.Get(i);
    const u8* bytes = (const u8*)state->block;
    kept.objectSteps.emplace_back(bytes, bytes + state->size);
  }
  for (i32 i = 0; i < current.monsters.Count(); ++i) {
    const MonsterInstance* monster = current.monsters.Get(i);
    kept.monsterPoses.push_back(monster ? MonsterPose{monster->animCounter, monster->frame, monster->hitCountdown,
                                                      monster->flags, monster->shownFlashing}
                                        : MonsterPose{});
  }
  if (const RainObject* rain = RainOf(*adventure)) kept.rainTicks = rain->tickCounter;
  if (const Canvas* canvas = game.canvas) {
    kept.dropsX = Kept(canvas->particleX);
    kept.dropsY = Kept(canvas->particleY);
    kept.dropLengths = Kept(canvas->particleLength);
  }
  for (i32 slot = 0; slot < kPartySize; ++slot)
    if (const Character* member = game.party ? game.party->members[slot] : nullptr)
      kept.hitMarkers[slot] = {member->flags & kCharacterHitMarker, member->hitMarkerCountdown, member->shownDamage};
  return kept;
}

void FrameClock::PutBack(GameCore& game) const {
  AdventureScreen* adventure = AdventureWithAMap(game);
  if (!adventure || adventure->currentMap != map) return;
  adventure->lastClockSecond = clock.lastClockSecond;
  adventure->animationStep = clock.animationStep;
  adventure->lastTickFrame = clock.lastTickFrame;
  adventure->lastStepFrame = clock.lastStepFrame;
  adventure->stepCounter = clock.stepCounter;
  Map& current = *adventure->currentMap;
  for (i32 i = 0; i < current.objectStates.Count() && (size_t)i < objectSteps.size(); ++i)
    std::copy(objectSteps[(size_t)i].begin(), objectSteps[(size_t)i].end(), (u8*)current.objectStates.Get(i)->block);
  for (i32 i = 0; i < current.monsters.Count() && (size_t)i < monsterPoses.size(); ++i) {
    MonsterInstance* monster = current.monsters.Get(i);
    if (!monster) continue;
    const MonsterPose& pose = monsterPoses[(size_t)i];
    monster->animCounter = pose.animCounter;
    monster->frame = pose.frame;
    monster->hitCountdown = pose.hitCountdown;
    monster->flags = pose.flags;
    monster->shownFlashing = pose.shownFlashing;
  }
  if (RainObject* rain = RainOf(*adventure)) rain->tickCounter = rainTicks;
  if (Canvas* canvas = game.canvas; canvas && !dropLengths.empty()) {
    PutBackInto(dropsX, canvas->particleX);
    PutBackInto(dropsY, canvas->particleY);
    PutBackInto(dropLengths, canvas->particleLength);
  }
  for (i32 slot = 0; slot < kPartySize; ++slot) {
    Character* member = game.party ? game.party->members[slot] : nullptr;
    if (!member) continue;
    member->flags = (member->flags & ~(u32)kCharacterHitMarker) | hitMarkers[slot].shown;
    member->hitMarkerCountdown = hitMarkers[slot].countdown;
    member->shownDamage = hitMarkers[slot].damage;
  }
}

void FrameClock::PutBackForAPaint(GameCore& game) const {
  PutBack(game);
  AdventureScreen* adventure = AdventureWithAMap(game);
  if (!adventure || adventure->currentMap != map) return;
  adventure->lastStepFrame = game.frameCounter;
  Map& current = *adventure->currentMap;
  for (i32 i = 0; i < current.monsters.Count(); ++i)
    if (MonsterInstance* monster = current.monsters.Get(i)) {
      if (monster->animCounter % kFramesPerTurn == 0) monster->animCounter = (u8)(monster->animCounter - 1);
      DrawTheFlashAsTheFrameShowsIt(*monster);
    }
  for (i32 i = 0; i < current.objectStates.Count(); ++i) {
    DrawTheSparklesWhereTheyStand(*current.objectStates.Get(i));
    DrawTheTorchesInTheFramesFlame(*current.objectStates.Get(i));
  }
}

}  // namespace fresh_paint
