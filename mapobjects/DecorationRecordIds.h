#pragma once
#include "platform/Types.h"

// ---- Record ids of the game data that the decoration classes read beside
// ---- their kinds' own image ids (to move into the shared catalogue).
namespace DecorationRecordIds {
// The rain's recolour tables for streaks of length 5, 4 and 3.
constexpr u16 kRainStreakTable5 = 5330;
constexpr u16 kRainStreakTable4 = 5331;
constexpr u16 kRainStreakTable3 = 5332;
// A window with option 1 keeps its three night pictures after its three
// day ones; a backdrop with option 1 its night picture after its own.
constexpr i32 kWindowNightOffset = 3;
constexpr i32 kBackdropNightOffset = 1;
}  // namespace DecorationRecordIds
