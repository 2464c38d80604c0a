// Placeholder bodies: the map's contents are being built.
#include "core/Map.h"

i32 Map::IsNextToParty(i32 x, i32 y) const { return 0; }
i32 Map::StepsAlongFacing(i32 x, i32 y) const { return 0; }
i32 Map::ClearStepsTo(i32 x, i32 y) { return 0; }
i32 Map::StepsToMonsterAhead() { return 0; }
i32 Map::StepsToCell(i32 x, i32 y, i32 side) const { return 0; }
