// The paint made without a copy of the process keeps the copy's promise:
// whatever the paint changes (the game held on the caller's stack, the
// heap it grows, a big block it maps and never frees) is as it was after,
// and the frame it drew comes back, the same frame a copy paints.
#include "support/PaintInPlace.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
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
    // In a build that allows it this process of one thread paints in place.
    EXPECT_EQ(painted.inPlace, PaintInPlaceBuildAllows());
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

// The mapping a test names, and the name it is given.
uintptr_t namedMapping = 0;
constexpr char kMappingName[] = "[anon:varnok-test]";

uintptr_t HexAt(const char*& at) {
  uintptr_t value = 0;
  for (;; ++at) {
    if (*at >= '0' && *at <= '9') value = value * 16 + (uintptr_t)(*at - '0');
    else if (*at >= 'a' && *at <= 'f') value = value * 16 + (uintptr_t)(*at - 'a' + 10);
    else return value;
  }
}

// Names the line of the mapping that holds namedMapping as the kernel
// names a mapping given a name by prctl(PR_SET_VMA_ANON_NAME), which a
// kernel built without it refuses. It runs during the put-back: plain
// character work, nothing allocated.
void NameTheMapping(char* text, size_t capacity) {
  const size_t nameLength = sizeof kMappingName - 1;
  for (char* line = text; *line;) {
    const char* at = line;
    const uintptr_t start = HexAt(at);
    ++at;
    const uintptr_t end = HexAt(at);
    char* lineEnd = std::strchr(line, '\n');
    if (!lineEnd) return;
    if (start <= namedMapping && namedMapping < end) {
      // "... 00:00 0 " ends an anonymous mapping's line without a name.
      const size_t length = std::strlen(text);
      if (length + nameLength >= capacity) return;
      std::memmove(lineEnd + nameLength, lineEnd, (size_t)(text + length + 1 - lineEnd));
      std::memcpy(lineEnd, kMappingName, nameLength);
      return;
    }
    line = lineEnd + 1;
  }
}

// A private writable mapping whose kind it does not keep aside (here an
// anonymous one with a name) sends the paint to a copy: made in place,
// what the paint wrote there would stay.
TEST(PaintInPlace, AMappingOfAKindItDoesNotKeepSendsThePaintToACopy) {
  PlayDriver driver;
  ASSERT_EQ(driver.Init(), 1);
  ASSERT_EQ(driver.Start(), 1);
  GameCore& game = driver.game;
  const size_t page = (size_t)sysconf(_SC_PAGESIZE);
  void* mapped = mmap(nullptr, page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(mapped, MAP_FAILED);
  char* const marks = static_cast<char*>(mapped);
  std::memset(marks, 'a', page);
  namedMapping = reinterpret_cast<uintptr_t>(marks);
  SetMappingsTextEdit(NameTheMapping);
  const CopiedPaint painted = PaintInPlace(game, [marks](GameCore& painting) {
    std::memset(marks, 'b', 16);
    std::memset(painting.canvas->frameBuffer, kPaintedColour, Canvas::kPixelCount);
  });
  SetMappingsTextEdit(nullptr);
  EXPECT_EQ(painted.failure, "");
  EXPECT_EQ(painted.inPlace, 0);
  EXPECT_EQ(painted.frame, std::vector<u8>(Canvas::kPixelCount, kPaintedColour));
  EXPECT_EQ(std::string(marks, 16), std::string(16, 'a'));
  munmap(mapped, page);
}

}  // namespace
