#pragma once
#include <functional>
#include <string>
#include <vector>

#include "support/FreshPaintRules.h"

class GameCore;

namespace fresh_paint {

// What the game's own partial redraws leave on the frame that a whole
// paint of the same state does not draw (the full automap scrolled away
// from where a redraw opens it, the rain's drops standing still under a
// box or the spell book, the message box a key drew again over the open
// book, the inn's summary over its text area, the quantity prompt over the
// page, the items page under the question who receives a gift, the soft
// keys as their last drawing left them under a message or after a shop's
// last item traded): read from the game before the copy paints, and drawn
// again in or over the paint, so the check passes over nothing there and
// holds the frame to what it must show. Called in the copy only; nothing
// is drawn again while the rules are off (rulesOn 0).
std::function<void(GameCore&)> KeepWhatTheFrameHolds(GameCore& game, int rulesOn = RulesOn());
// The names of those drawings that the game's state calls for now; the
// game is left as it was.
std::vector<std::string> HeldDrawingsNow(GameCore& game);

}  // namespace fresh_paint
