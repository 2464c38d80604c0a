// The cells and monsters an outgoing arrow or spell reaches when it lands.
#include "adventure/SpellLanding.h"

#include "content/Spell.h"
#include "core/Map.h"
#include "platform/RandomGenerator.h"

SpellLanding::SpellLanding() : count(0), targets{}, laidOut(0), atX(0), atY(0), flags(0) {}

void SpellLanding::LayOut(Map& map, i32 x, i32 y, u32 spellFlags, i32 partyX, i32 partyY, i32 forwardDx,
                          i32 forwardDy, LineBlock& block, RandomGenerator* random) {
  count = 0;
  laidOut = 1;
  atX = x;
  atY = y;
  flags = spellFlags;
  if (spellFlags & kSpellArea)
    LayOutArea(map, x, y, partyX, partyY);
  else if (spellFlags & kSpellLine)
    LayOutLine(map, x, y, partyX, partyY, forwardDx, forwardDy, block);
  else
    LayOutCell(map, x, y, spellFlags & kSpellBothMonsters, random);
}

u32 SpellLanding::Matches(i32 x, i32 y, u32 spellFlags) const {
  return laidOut && atX == x && atY == y && flags == spellFlags ? 1 : 0;
}

void SpellLanding::LayOutArea(Map& map, i32 x, i32 y, i32 partyX, i32 partyY) {
  for (i32 row = y - 1; row <= y + 1; ++row) {
    for (i32 column = x - 1; column <= x + 1; ++column) {
      const MapCell* cell = map.GetCell(column, row);
      if (!cell) continue;
      if (column == partyX && row == partyY) Add(column, row, 0, 0);
      // The centre and the two corners on its anti-diagonal take the full
      // roll, the other six cells two thirds.
      AddCellMonsters(*cell, column, row, (column - x) + (row - y) != 0 ? 1 : 0);
    }
  }
}

void SpellLanding::LayOutLine(Map& map, i32 x, i32 y, i32 partyX, i32 partyY, i32 forwardDx, i32 forwardDy,
                              LineBlock& block) {
  if (forwardDx == 0 && forwardDy == 0) return;
  i32 steps = 0;
  for (i32 d = 1; d <= kLineEnd && !steps; ++d)
    if (partyX + forwardDx * d == x && partyY + forwardDy * d == y) steps = d;
  if (!steps) return;
  // The bolt runs from the cell before the one it reached, so a monster
  // that stood in front of the target is not skipped.
  for (i32 i = steps - 1; i <= kLineEnd; ++i) {
    const i32 cx = partyX + forwardDx * i, cy = partyY + forwardDy * i;
    MapCell* cell = map.GetCell(cx, cy);
    if (!cell) continue;
    const u32 holdsMonster = cell->monster[0] || cell->monster[1];
    if (!holdsMonster && block.Blocks(cell)) return;
    AddCellMonsters(*cell, cx, cy, 0);
  }
}

void SpellLanding::LayOutCell(Map& map, i32 x, i32 y, u32 both, RandomGenerator* random) {
  const MapCell* cell = map.GetCell(x, y);
  if (!cell || !cell->monster[0]) return;
  if (both || !cell->monster[1]) {
    AddCellMonsters(*cell, x, y, 0);
    return;
  }
  const i32 slot = random ? random->Next(2) : 0;
  Add(x, y, cell->monster[slot == 1 ? 1 : 0], 0);
}

void SpellLanding::AddCellMonsters(const MapCell& cell, i32 x, i32 y, u32 reduced) {
  for (u8 id : cell.monster)
    if (id) Add(x, y, id, reduced);
}

void SpellLanding::Add(i32 x, i32 y, u8 monsterId, u32 reduced) {
  if (count >= kMaxTargets) return;
  targets[count++] = Target{x, y, monsterId, reduced};
}
