/*
 * Checks how a monster is stored and how its conditions wear off. The save form is tested as a
 * round trip through a RecordStream, with the exact bytes compared on the way. The map form is
 * only read, from byte rows written by hand for several format versions. The last test ticks
 * poison and curse round by round and then tries the health and distance queries at their limits.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content/MonsterInstance.h"
#include "platform/RecordStream.h"

namespace {

std::vector<u8> Written(RecordStream& stream) { return std::vector<u8>(stream.Start(), stream.Start() + stream.Position()); }

// The caller deletes the result. Its hp is negative to show that the sign survives saving.
MonsterInstance* Sample() {
  MonsterInstance* m = new MonsterInstance;
  m->id = 7;
  m->kind = 14;
  m->variant = 2;
  m->colour = 33;
  m->flags = MonsterInstance::kOwnName | MonsterInstance::kAttackPose | MonsterInstance::kHitFlash;
  m->link = 4;
  m->x = 12;
  m->y = 200;
  m->lootPile = 9;
  m->level = 6;
  m->hp = -3;
  return m;
}

// The save form: one 255 byte for "no conditions", five bytes otherwise;
// the pose and the flash never come back.
TEST(MonsterInstanceTest, TheSaveFormAndItsConditionByte) {
  struct Case {
    const char* name;
    u8 curse, curseRounds, paralysis, poison, poisonRounds;
    std::vector<u8> tail;  // the bytes after hp
  };
  const Case cases[] = {
      {"none", 0, 0, 0, 0, 0, {255}},
      {"a curse of 0 for 2 rounds", 0, 2, 0, 0, 0, {0, 2, 0, 0, 0}},
      {"all five", 3, 4, 5, 6, 7, {3, 4, 5, 6, 7}},
      {"a curse of 255 is kept as 254", 255, 1, 0, 0, 0, {254, 1, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MonsterInstance* m = Sample();
    m->SetCurse(c.curse, c.curseRounds);
    m->SetParalysis(c.paralysis);
    // Set directly rather than through Poison(), so that strength and rounds can be chosen
    // independently.
    m->poisonStrength = c.poison;
    m->poisonRounds = c.poisonRounds;
    RecordStream out;
    out.OpenForWrite(nullptr, nullptr, 0);
    m->Write(out);
    std::vector<u8> bytes = Written(out);
    // hp is aligned to 2: a padding byte comes before it.
    const std::vector<u8> head = {7, 14, 2, 0, 33, MonsterInstance::kOwnName, 4, 12, 200, 9, 6, 0, 0xFF, 0xFD};
    // The last two bytes are hp, high byte first: -3 is 0xFFFD. The tail needs its 254 limit
    // because a first byte of 255 already means "no conditions".
    ASSERT_EQ(std::vector<u8>(bytes.begin(), bytes.begin() + 14), head);
    EXPECT_EQ(std::vector<u8>(bytes.begin() + 14, bytes.end()), c.tail);

    MonsterInstance back;
    RecordStream in;
    in.OpenForRead(nullptr, bytes.data(), (u32)bytes.size());
    EXPECT_EQ(back.Read(in), 1);
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_EQ(back.flags, MonsterInstance::kOwnName);
    EXPECT_EQ(back.hp, -3);
    EXPECT_EQ(back.curseAmount, c.curse == 255 ? 254 : c.curse);
    EXPECT_EQ(back.poisonRounds, c.poisonRounds);
    delete m;
  }
}

// The map database's form: two ignored bytes before format 5, no loot
// byte at format 0; kinds outside 1..25 and id 0 are refused.
TEST(MonsterInstanceTest, TheMapFormAtEachFormatBoundary) {
  // The filler bytes 0xAA and 0xBB would turn up as x and y if an old format did not skip them.
  // Kinds 0 and 26 lie just outside the accepted range, and the row that is cut short lacks its
  // level byte.
  struct Case {
    i32 version;
    std::vector<u8> bytes;
    int accepted;
    u8 loot;
  };
  const Case cases[] = {
      {0, {7, 14, 2, 0, 33, 0, 4, 0xAA, 0xBB, 12, 200, 6}, 1, 0},
      {4, {7, 14, 2, 0, 33, 0, 4, 0xAA, 0xBB, 12, 200, 9, 6}, 1, 9},
      {5, {7, 14, 2, 0, 33, 0, 4, 12, 200, 9, 6}, 1, 9},
      {5, {7, 0, 2, 0, 33, 0, 4, 12, 200, 9, 6}, 0, 9},
      {5, {7, 26, 2, 0, 33, 0, 4, 12, 200, 9, 6}, 0, 9},
      {5, {0, 14, 2, 0, 33, 0, 4, 12, 200, 9, 6}, 0, 9},
      {5, {7, 14, 2, 0, 33, 0, 4, 12, 200, 9}, 0, 9},  // cut short
  };
  for (const Case& c : cases) {
    MonsterInstance m;
    RecordStream in;
    in.OpenForRead(nullptr, c.bytes.data(), (u32)c.bytes.size());
    EXPECT_EQ(m.TransferMapData(in, c.version), c.accepted) << c.version << " " << &c - cases;
    // A refused record has no fields worth checking, so the loot column of those rows is unused.
    if (!c.accepted) continue;
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_EQ(m.x, 12);
    EXPECT_EQ(m.y, 200);
    EXPECT_EQ(m.lootPile, c.loot);
    EXPECT_EQ(m.level, 6);
  }
}

TEST(MonsterInstanceTest, PoisonCurseAndHealthRounds) {
  // Strength 4: 4 damage for 4 rounds, then 3, 2, 1 for 4 each; never kills.
  MonsterInstance m;
  // Plenty of hit points, so the rule that poison never kills cannot shorten a loss. The 16 rounds
  // cost 40 in all, and the 17th shows that the poison has ended.
  m.hp = m.maxHp = 1000;
  m.Poison(4);
  std::vector<i32> losses;
  for (int round = 0; round < 17; ++round) {
    const i16 before = m.hp;
    m.TickStatus();
    losses.push_back(before - m.hp);
  }
  EXPECT_EQ(losses, (std::vector<i32>{4, 4, 4, 4, 3, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1, 0}));
  MonsterInstance weak;
  weak.hp = 3;
  weak.Poison(5);
  // 3 - 5 would be -2, but the loss stops at 1 hit point.
  weak.TickStatus();
  EXPECT_EQ(weak.hp, 1);
  EXPECT_EQ(weak.flags & MonsterInstance::kHitFlash, MonsterInstance::kHitFlash);
  // A weaker poison does not lower a stronger one.
  weak.Poison(2);
  EXPECT_EQ(weak.poisonStrength, 5);

  // The curse ends one round after its rounds run out.
  MonsterInstance cursed;
  cursed.SetCurse(9, 1);
  cursed.TickStatus();
  EXPECT_EQ(cursed.curseAmount, 9);
  // The first tick used up the single round and kept the amount; this one finds no rounds left and
  // clears it.
  cursed.TickStatus();
  EXPECT_EQ(cursed.curseAmount, 0);

  struct Health {
    i16 hp, maxHp;
    i32 state, percent;
  };
  // 80 against 70 percent and 40 against 30 enclose the two points where the state changes. The
  // percentage is held within 0 to 100, and a maxHp of 0 counts as full health.
  for (const Health& h : {Health{8, 10, 0, 80}, Health{7, 10, 1, 70}, Health{4, 10, 1, 40}, Health{3, 10, 2, 30},
                          Health{-2, 10, 2, 0}, Health{15, 10, 0, 100}, Health{5, 0, 0, 100}}) {
    MonsterInstance each;
    each.hp = h.hp;
    each.maxHp = h.maxHp;
    i32 percent = -1;
    EXPECT_EQ(each.GetHealthState(percent), h.state) << h.hp << "/" << h.maxHp;
    EXPECT_EQ(percent, h.percent) << h.hp << "/" << h.maxHp;
  }
  MonsterInstance near;
  near.x = 10;
  near.y = 10;
  // Nearness is measured on each axis separately: 5 away on both still counts, 6 on one does not.
  EXPECT_TRUE(near.IsNear(15, 5));
  EXPECT_FALSE(near.IsNear(16, 10));
  // A diagonal neighbour and the monster's own cell are not adjacent.
  EXPECT_TRUE(near.IsAdjacent(10, 11));
  EXPECT_FALSE(near.IsAdjacent(11, 11));
  EXPECT_FALSE(near.IsAdjacent(10, 10));
}

}  // namespace
