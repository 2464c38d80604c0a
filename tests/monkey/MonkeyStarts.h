#pragma once
#include <string>
#include <vector>

#include "platform/Types.h"

class PlayDriver;

// A place the monkey can start from instead of the new game's square: a
// cell of a world's map, faced one way, the party set up for what happens
// there, and the keys that open it. Its own keys (the inn's commands, the
// card table's hand, a fight's soft keys) are what the monkey presses most
// while the place's screen is current.
struct MonkeyStart {
  const char* name;
  // The map the party is taken to, "" for the new game's own square.
  const char* world;
  const char* map;
  i32 x, y;
  i32 facing;  // 0 north, 1 west, 2 south, 3 east
  // What the party is given before the keys (gold, wounds, a quest's item).
  void (*prepare)(PlayDriver&);
  const char* keys;
  // What is set up once the place is open (goods on a shop's counter).
  void (*opened)(PlayDriver&);
  // The screen the place is on, and the keys played there most.
  u32 screen;
  const char* ownKeys;
};

// The name of the monkey's default start, the new game's square with legs
// that go on to cells not stood on yet: no place of the table.
inline constexpr const char* kExploreStartName = "explore";

const std::vector<MonkeyStart>& MonkeyStarts();
// The start of that name; null for none (the default start's name too).
const MonkeyStart* FindMonkeyStart(const std::string& name);
// Takes the driver's running game to the start's place: 1 once its screen
// is current, 0 when the way there fails.
int EnterMonkeyStart(PlayDriver& driver, const MonkeyStart& start);
