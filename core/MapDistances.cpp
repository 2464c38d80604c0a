// Distances and lines from the party, in whole cells, for combat and the
// map objects. The forward step and the side facing the party are the
// adventure screen's, kept for the party's facing.
#include "core/AdventureServices.h"
#include "core/GameCore.h"
#include "core/Map.h"

namespace {

const i32 kAheadCells = 5;
const i32 kLineCells = 6;

i32 Abs(i32 v) { return v < 0 ? -v : v; }

}  // namespace

const AdventureServices* Map::PartyView() const { return game ? game->adventure : nullptr; }

int Map::ForwardStep(i32& dx, i32& dy) const {
  const AdventureServices* view = PartyView();
  if (!view) return 0;
  i32 forwardDx = 0, forwardDy = 0;
  view->GetForwardStep(forwardDx, forwardDy);
  if (!forwardDx && !forwardDy) return 0;
  dx = forwardDx;
  dy = forwardDy;
  return 1;
}

i32 Map::IsNextToParty(i32 x, i32 y) const { return Abs(partyX - x) <= 1 && Abs(partyY - y) <= 1; }

i32 Map::StepsAlongFacing(i32 x, i32 y) const {
  i32 dx = 0, dy = 0;
  if (!ForwardStep(dx, dy)) return 0;
  for (i32 d = 1; d <= kAheadCells; ++d) {
    // Only the coordinate along the facing's axis counts.
    if (dy != 0 ? partyY + dy * d == y : partyX + dx * d == x) return d;
  }
  return 0;
}

i32 Map::ClearStepsTo(i32 x, i32 y) {
  AdventureServices* view = game ? game->adventure : nullptr;
  if (!view || (x == partyX && y == partyY)) return 0;
  if (x != partyX && y != partyY) return 0;
  const i32 distance = x == partyX ? Abs(y - partyY) : Abs(x - partyX);
  if (distance > kLineCells) return 0;
  const i32 dx = x > partyX ? 1 : x < partyX ? -1 : 0;
  const i32 dy = y > partyY ? 1 : y < partyY ? -1 : 0;
  for (i32 k = 1; k < distance; ++k) {
    // A look along the line is no flight: nothing on the way catches fire.
    if (view->IsEffectBlocked(GetCell(partyX + dx * k, partyY + dy * k), 0)) return 0;
  }
  return distance;
}

i32 Map::StepsToMonsterAhead() {
  i32 dx = 0, dy = 0;
  if (!ForwardStep(dx, dy)) return 0;
  for (i32 d = 1; d <= kAheadCells; ++d) {
    const MapCell* cell = GetCell(partyX + dx * d, partyY + dy * d);
    if (cell && cell->monster[0]) return d;
  }
  return 0;
}

i32 Map::StepsToCell(i32 x, i32 y, i32 side) const {
  i32 dx = 0, dy = 0;
  if (!ForwardStep(dx, dy)) return 0;
  for (i32 d = 1; d <= kAheadCells; ++d) {
    if (partyX + dx * d != x || partyY + dy * d != y) continue;
    return side == -1 || side == PartyView()->BackDirection() ? d : 0;
  }
  return 0;
}
