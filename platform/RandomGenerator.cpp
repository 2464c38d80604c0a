/*
 * Draws pseudo-random numbers from one state that all RandomGenerator objects share.
 */
#include "platform/RandomGenerator.h"

#include "kit/Backend.h"

namespace {
u32 g_randomState = 1;  // srand(1) is the C library's default
}

void SeedRandom(u32 seed) { g_randomState = seed; }

i32 DrawRandom() {
  // From state 1 this gives 2745024, so the draw is 41.
  g_randomState = g_randomState * 214013u + 2531011u;
  return (i32)((g_randomState >> 16) & 0x7fff);
}

void RandomGenerator::Init() {
  SeedRandom(kit::LocalSeconds());
}

i32 RandomGenerator::Next(i32 n) {
  if (n < 1) return 0;
  return DrawRandom() % n;
}
