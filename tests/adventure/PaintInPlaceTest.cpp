// The paint made without a copy of the process keeps the copy's promise:
// whatever the paint changes (the game held on the caller's stack, the
// heap it grows, a big block it maps and never frees) is as it was after,
// and the frame it drew comes back, the same frame a copy paints.
#include "support/PaintInPlace.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/Character.h"
#include "core/GameCore.h"
#include "core/Party.h"
#include "platform/Canvas.h"
#include "support/PlayDriver.h"

namespace {

constexpr u8 kPaintedColour = 7;
constexpr size_t kBigBlock = 4 << 20;  // mapped apart from the heap
constexpr int kSmallBlocks = 20000;    // enough to grow the heap

// A paint that changes all it can reach and leaks what it takes.
void PaintThatChangesEverything(GameCore& game) {
  game.party->gold += 12345;
  game.party->members[0]->hp = 1;
  game.frameCounter += 99;
  char* big = new char[kBigBlock];
  std::memset(big, 1, kBigBlock);
  for (int i = 0; i < kSmallBlocks; ++i) new std::string(64, 'x');
  std::memset(game.canvas->frameBuffer, kPaintedColour, Canvas::kPixelCount);
}

TEST(PaintInPlace, LeavesTheGameAsItWasAndGivesBackWhatItDrew) {
  PlayDriver driver;
  ASSERT_EQ(driver.Init(), 1);
  ASSERT_EQ(driver.Start(), 1);
  driver.Ticks(2);
  GameCore& game = driver.game;
  const u32 gold = game.party->gold;
  const i32 hp = game.party->members[0]->hp;
  const u32 frameCounter = game.frameCounter;
  const std::vector<u8> shown(game.canvas->frameBuffer, game.canvas->frameBuffer + Canvas::kPixelCount);
  const CopiedPaint copied = PaintInACopy(game, PaintThatChangesEverything);
  // Twice: the second reuses what the first set up.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    const CopiedPaint painted = PaintInPlace(game, PaintThatChangesEverything);
    ASSERT_EQ(painted.failure, "");
    EXPECT_EQ(painted.frame, copied.frame);
    EXPECT_EQ(painted.frame, std::vector<u8>(Canvas::kPixelCount, kPaintedColour));
    EXPECT_EQ(game.party->gold, gold);
    EXPECT_EQ(game.party->members[0]->hp, hp);
    EXPECT_EQ(game.frameCounter, frameCounter);
    EXPECT_EQ(std::vector<u8>(game.canvas->frameBuffer, game.canvas->frameBuffer + Canvas::kPixelCount), shown);
  }
  // The game plays on over the heap as it was.
  ASSERT_EQ(driver.Keys("left up up right"), 1);
  EXPECT_EQ(game.party->gold, gold);
}

}  // namespace
