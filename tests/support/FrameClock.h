#pragma once
#include <vector>

#include "core/Party.h"
#include "platform/Types.h"

class AdventureScreen;
class GameCore;
class Map;

namespace fresh_paint {

// What the adventure screen's ticks step by themselves between two frames,
// kept as the frame stands: the animation clock, the view's animated
// things (a well's water frame, a flame's, a door leaf's, kept as their
// state blocks' bytes), each monster's pose (its animation count, the
// picture it shows, its pose and flash flags and their countdown, and
// whether its last draw showed the flash), the
// rain's beat and its drops (where each streak falls next, and the random
// numbers it draws for the new ones follow from them) and the damage
// numbers on the portraits.
//
// A paint draws these a step on (every draw of the view counts them), or
// from their first step (a full paint starts the view's animations
// again); put back, the paint's copy runs its ticks on from the very
// values the game's own ticks run on from.
class FrameClock {
 public:
  // Kept from the current map of the game's adventure screen; nothing
  // without one. Put back on that map only.
  static FrameClock Of(const GameCore& game);
  void PutBack(GameCore& game) const;

  // Put back for a paint at the frame's step. The animation clock is held:
  // it steps once a second of the wall clock, and a paint made a moment
  // after the frame would show the next step by chance. A monster whose
  // next draw turns it (every 80 drawn frames) is drawn in the pose the
  // frame shows: the turn belongs to the next tick's draw, and where the
  // ticks stand still (a box up) no tick makes it. A monster whose last
  // draw showed its hit flash is drawn flashing, the flash over or not:
  // the draw of a flash's last frame ends it, and the next tick's draw
  // is the first to show the monster plain. A magic circle whose
  // next draw moves its sparkles is drawn with them where the frame shows
  // them, for the same reason. A brick door's torches turn their flame at
  // the end of the draw that shows the last tick of the one before: a
  // door that has just turned it is drawn with the flame the frame shows.
  void PutBackForAPaint(GameCore& game) const;

 private:
  struct AnimationClock {
    u32 lastClockSecond, animationStep, lastTickFrame, lastStepFrame, stepCounter;
  };
  struct MonsterPose {
    u8 animCounter, frame, hitCountdown, flags, shownFlashing;
  };
  struct HitMarker {
    u32 shown, countdown, damage;
  };

  // The map the values were kept on: put back on no other.
  const Map* map = nullptr;
  AnimationClock clock = {};
  std::vector<std::vector<u8>> objectSteps;
  std::vector<MonsterPose> monsterPoses;
  u32 rainTicks = 0;
  std::vector<i32> dropsX, dropsY, dropLengths;
  HitMarker hitMarkers[kPartySize] = {};
};

}  // namespace fresh_paint
