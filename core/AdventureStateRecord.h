#pragma once
#include "platform/Types.h"

class RecordStream;

// Record 6000 of a saved game: the adventure screen's 24 values in their
// stored order (overlay, previous cell, side and forward steps, back, left
// and right directions, active flag, game time, view clip, wall and
// backdrop kinds, parity bits A, B and C, active member, round flag, turn
// marker).
struct AdventureStateRecord {
  static constexpr int kValues = 24;
  // The previous cell, the one a step back returns to.
  static constexpr int kPreviousX = 1, kPreviousY = 2;
  i32 values[kValues] = {};
  // Reads the 24 values: 0 for a short or damaged record.
  i32 Read(RecordStream& stream);
};
