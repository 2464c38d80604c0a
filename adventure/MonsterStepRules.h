#pragma once
#include "platform/Types.h"

class Map;
struct MapCell;
class MonsterKind;
class RandomGenerator;

// How a monster of the monsters' turn sees the party and picks its step.
// Pure rules on the party's cell and facing, the map and the random
// generator: nothing is drawn, nothing moves.
class MonsterStepRules {
 public:
  // The side of a cell in the party's row or column, seen from its facing.
  enum RelativeDirection : i32 { kAhead = 0, kLeft = 1, kBehind = 2, kRight = 3 };
  static constexpr i32 kNoStep = -1;
  // A step must score above this to be taken.
  static constexpr i32 kStepThreshold = 20;

  // The side of (x, y) for the party at (px, py) with that facing (0
  // north, 1 west, 2 south, 3 east). A cell off the party's row and column
  // counts as lying north.
  static i32 Relative(i32 px, i32 py, i32 facing, i32 x, i32 y);
  // The pull toward the party by facing: 25 less the distance on that axis
  // for the directions that approach it, 0 for the others.
  static void BaseScores(i32 px, i32 py, i32 mx, i32 my, i32 out[4]);
  // The worth of a monster of that kind stepping onto cell: 0 when it may
  // not (a wall, a door it cannot push, a full cell, a passage or a wall
  // of force), else base plus a draw of 0..19.
  static i32 ScoreStep(Map& map, const MonsterKind& kind, MapCell* cell, i32 base, RandomGenerator& random);
  // The first facing whose score beats the threshold and every earlier
  // one (ties go to the earlier facing); kNoStep when none does.
  static i32 BestStep(const i32 scores[4]);
  // The brick doors a monster opens rather than walks into.
  static u32 IsBrickDoorKind(i32 kind) { return kind == 17 || kind == 18 || kind == 19; }

 private:
  // A free cell the monster may still not enter.
  static u32 IsForbiddenFreeCell(const MapCell& cell);
  // A closed door the kind pushes through.
  static u32 CanPushDoor(Map& map, const MonsterKind& kind, MapCell* cell);
};
