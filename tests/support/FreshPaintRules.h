#pragma once
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Types.h"

class GameCore;

namespace fresh_paint {

// A rectangle of the frame, in its pixels: left as it was (left 1), or
// drawn anew over what an area before it in the same rule left (left 0),
// and so compared.
struct Area {
  i32 x, y, width, height;
  u8 left = 1;
};

// The soft keys' bar at the foot of every screen.
constexpr i32 kSoftKeyBarTop = 203;
constexpr Area kSoftKeyBar = {0, kSoftKeyBarTop, Canvas::kWidth, Canvas::kHeight - kSoftKeyBarTop};

// One of the game's own redraw rules that leaves part of the frame as the
// last paint drew it, where a fresh paint of the same state draws it anew:
// the rule's name (as docs/intended-quirks.md lists it) and the areas it
// leaves while its condition on the game's state holds (none while it
// does not), taken in order.
struct Rule {
  const char* name;
  std::vector<Area> (*areasLeft)(const GameCore& game);
};

// 0 when VARNOK_FRESH_PAINT_RULES is "0": the check then knows no rule,
// passes over nothing and draws nothing again over its paint, so every
// difference a rule would explain shows (the soak's way to see that each
// is one of the named rules under its own condition).
int RulesOn();

// Every such rule.
const std::vector<Rule>& Rules();

// One byte a pixel of the frame: 1 where a rule that holds now leaves the
// frame as it was, so the check passes over it (none while rulesOn is 0).
std::vector<u8> AreasLeftAsTheyWere(const GameCore& game, int rulesOn = RulesOn());
// The names of the rules that leave some area now.
std::vector<std::string> RulesThatHoldNow(const GameCore& game);

}  // namespace fresh_paint
