// The random numbers, the spell table and the item catalogue, as the game
// builds them at start, without game data (the colours have no remap
// tables). The item and party targets start from them.
#pragma once

#include "content/ItemCatalogue.h"
#include "content/SpellTable.h"
#include "core/GameCore.h"
#include "platform/RandomGenerator.h"

inline void MakeCatalogues(GameCore& game) {
  game.random = new RandomGenerator;
  game.spells = new SpellTable;
  game.spells->Build(&game);
  game.items = new ItemCatalogue;
  game.items->Init(&game);
}
