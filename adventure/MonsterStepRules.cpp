/*
 * Scores the four cells around a monster to choose its step, and turns a cell's position into a
 * side of the party. The caller gets each direction's pull from BaseScores, passes it through
 * ScoreStep with the neighbouring cell, and hands the four results to BestStep. The random draw
 * alone cannot pass BestStep's threshold, so a monster steps only in a direction that closes in on
 * the party.
 */
#include "adventure/MonsterStepRules.h"

#include "content/MonsterKind.h"
#include "core/Map.h"
#include "core/MapCell.h"
#include "mapobjects/BrickDoorObject.h"
#include "mapobjects/MapObjectRegistry.h"
#include "platform/RandomGenerator.h"

namespace {

// Facings in the order of the compass the game keeps.
constexpr i32 kNorth = 0, kWest = 1, kSouth = 2, kEast = 3;
constexpr i32 kPull = 25;
constexpr i32 kStepDraw = 20;

// Cells a monster never steps on: teleports, holes, the map exit and the
// wall of force.
constexpr i32 kForbiddenKinds[] = {47, 28, 30, 160, 158};

}  // namespace

i32 MonsterStepRules::Relative(i32 px, i32 py, i32 facing, i32 x, i32 y) {
  i32 absolute = kNorth;
  if (x == px) absolute = y < py ? kNorth : kSouth;
  else if (y == py) absolute = x < px ? kWest : kEast;
  // The mask wraps a negative difference: facing east (3), a cell to the north (0) gives -3, which
  // becomes 1, left.
  return (absolute - facing) & 3;
}

void MonsterStepRules::BaseScores(i32 px, i32 py, i32 mx, i32 my, i32 out[4]) {
  for (i32 d = 0; d < 4; ++d) out[d] = 0;
  // Five cells off the pull is 20, so a draw of 0 fails the threshold; from four cells or nearer
  // every draw passes.
  if (px < mx) out[kWest] = kPull - (mx - px);
  if (px > mx) out[kEast] = kPull - (px - mx);
  if (py < my) out[kNorth] = kPull - (my - py);
  if (py > my) out[kSouth] = kPull - (py - my);
}

u32 MonsterStepRules::IsForbiddenFreeCell(const MapCell& cell) {
  if (cell.monster[0] && cell.monster[1]) return 1;
  // A brick door's cell takes one monster, where others take two.
  if (cell.monster[0] && IsBrickDoorKind(cell.kind)) return 1;
  for (i32 kind : kForbiddenKinds)
    if (cell.kind == kind) return 1;
  return 0;
}

u32 MonsterStepRules::CanPushDoor(Map& map, const MonsterKind& kind, MapCell* cell) {
  if (!cell->kind || !(kind.flags & MonsterKind::kOpensDoors) || !map.registry) return 0;
  MapObject* object = map.registry->GetKind(cell->kind);
  if (!object || !(object->flags & MapObject::kFlagDoor)) return 0;
  // Only brick doors know whether a monster may push them.
  if (object->classCode != BrickDoorObject::kClassCode) return 0;
  MapArea* area = cell->area ? map.FindArea(cell->area) : nullptr;
  return static_cast<BrickDoorObject*>(object)->CanBumpOpen(cell, area) ? 1 : 0;
}

i32 MonsterStepRules::ScoreStep(Map& map, const MonsterKind& kind, MapCell* cell, i32 base, RandomGenerator& random) {
  if (!cell) return 0;
  if (map.IsCellBlocked(cell, 0)) {
    // A door that can be pushed scores like a free cell, without the forbidden-cell check.
    if (!CanPushDoor(map, kind, cell)) return 0;
  } else if (IsForbiddenFreeCell(*cell)) {
    return 0;
  }
  return base + random.Next(kStepDraw);
}

i32 MonsterStepRules::BestStep(const i32 scores[4]) {
  i32 best = kNoStep;
  i32 highest = kStepThreshold;
  for (i32 d = 0; d < 4; ++d) {
    if (scores[d] <= highest) continue;
    highest = scores[d];
    best = d;
  }
  return best;
}
