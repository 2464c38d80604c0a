#pragma once
#include "platform/Types.h"

// The C library's generator, kept as our own so every machine draws the
// same numbers: state = state * 214013 + 2531011, a draw is bits 16-30 of
// the new state (0..32767). Seeding and drawing are process-wide, as
// srand/rand are; the rules rely on that contract.
void SeedRandom(u32 seed);
i32 DrawRandom();  // 0..kRandomMax
constexpr i32 kRandomMax = 32767;

class RandomGenerator {
 public:
  // Seeds from the local time in seconds, the seeding that stays in force.
  void Init();
  // 0..n-1; 0 without drawing when n < 1.
  i32 Next(i32 n);
};
