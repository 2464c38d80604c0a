#pragma once
#include <functional>
#include <string>

class GameCore;

// Holds the frame the player sees against a fresh paint of the current
// screen, the paint made apart from the game so that it plays on exactly
// as it would without the check: in a forked copy of the process
// (PaintInACopy) under the sanitizers and wherever threads run, and in
// the process itself with every writable byte put back after
// (PaintInPlace) in a plain build of one thread, where a fork costs
// milliseconds.
//
// A frame drawn in pieces can leave out what the game's state holds (a
// monster's panel taken away though the monster still stands there); a
// fresh paint draws the state whole, so the two differ. Where one of the
// game's own redraw rules leaves part of the frame as it was, the check
// knows it by that rule (FreshPaintRules), never by the frame.
namespace fresh_paint {

// Why the frame may still change by itself at the next tick (an
// animation, a flight, the monsters' turn, typed text, a fade), or
// nullptr when the game has settled and the frame is its final word.
const char* Unsettled(const GameCore& game);

// 1 when the current screen is one the check holds (FreshPaintScreens)
// and has settled: its frame is then held against a fresh paint.
int Applies(const GameCore& game);

// Where on the current screen the player stands, as the check counts its
// frames (FreshPaintScreens' PlaceName: "adventure/automap",
// "character/items", "inn/hirelings"); "" on a screen it does not check.
std::string CheckedPlace(const GameCore& game);

// "" when the current screen is settled and its frame is what a fresh
// paint draws, or the screen is not one that paints itself whole; else the
// screen, the first pixel that differs, the rows the differences span and
// their count. A paint draws the view's animations at the steps the frame
// shows them at; where the frame and the paint still differ, what the
// next ticks (tick: one tick of the game, as the loop runs it) draw by
// themselves decides: the frame they make of the game as it stands is
// held against the frame they make after the paint. With the rules off
// (RulesOn) a difference also says whether the rules explain it, and
// which: the rules and held drawings that hold now. With
// VARNOK_FRESH_PAINT_DUMP naming a folder, each difference is written
// there as a PNG: the game's frame, the painted one, the pixels that
// differ.
std::string Difference(GameCore& game, const std::function<void()>& tick);

}  // namespace fresh_paint
