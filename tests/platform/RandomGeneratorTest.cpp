/*
 * Pins the shared random sequence that SeedRandom restarts and that DrawRandom and
 * RandomGenerator::Next both consume; seeding again with the same value replays it, which lets a
 * test compare the two.
 */
#include <gtest/gtest.h>

#include "platform/RandomGenerator.h"

namespace {

TEST(RandomGenerator, KeepsTheCLibraryContract) {
  // The sequence the rules were tuned on: srand(1), then rand().
  SeedRandom(1);
  EXPECT_EQ(DrawRandom(), 41);
  EXPECT_EQ(DrawRandom(), 18467);
  EXPECT_EQ(DrawRandom(), 6334);
  SeedRandom(12345);
  for (int i = 0; i < 1000; ++i) {
    i32 value = DrawRandom();
    ASSERT_GE(value, 0);
    ASSERT_LE(value, kRandomMax);
  }
}

TEST(RandomGenerator, NextBelowOneDrawsNothing) {
  RandomGenerator random;
  SeedRandom(7);
  EXPECT_EQ(random.Next(0), 0);
  EXPECT_EQ(random.Next(-5), 0);
  i32 first = DrawRandom();
  // Back to the start of the sequence: Next(1) can only return 0, yet it takes a number, so the
  // draw after it differs from first.
  SeedRandom(7);
  EXPECT_EQ(random.Next(1), 0);  // draws...
  EXPECT_NE(DrawRandom(), first) << "Next(1) used up one number";
}

TEST(RandomGenerator, NextIsTheDrawModuloN) {
  RandomGenerator random;
  SeedRandom(99);
  i32 a = DrawRandom(), b = DrawRandom();
  SeedRandom(99);
  EXPECT_EQ(random.Next(6), a % 6);
  EXPECT_EQ(random.Next(100), b % 100);
}

}  // namespace
