#pragma once
#include <string>
#include <vector>

#include "platform/Types.h"

class GameCore;

// Every screen the game has, by its ScreenId, with the name the walks, the
// check and the monkey give it, and whether the fresh-paint check holds its
// settled frames; for a screen it does not hold, why. A screen the game
// makes that this list does not name fails a test, so none goes unchecked
// unnoticed.
namespace fresh_paint {

struct ScreenEntry {
  u32 id;
  const char* name;
  // nullptr when the check holds the screen's settled frames; else why
  // a fresh paint of it says nothing.
  const char* uncheckedBecause;
};

const std::vector<ScreenEntry>& Screens();

// The entry of a ScreenId; nullptr for one the list does not name.
const ScreenEntry* ScreenEntryOf(u32 id);

// The entry of the current screen; nullptr without one or for a screen
// the list does not name.
const ScreenEntry* CurrentScreenEntry(const GameCore& game);

// Where on the current screen the player stands, in words: the screen's
// name, and after a slash what it shows that draws apart ("adventure/
// automap", "character/items", "inn/hirelings", "ending/page"); "" on no
// screen the list names.
std::string PlaceName(const GameCore& game);

}  // namespace fresh_paint
