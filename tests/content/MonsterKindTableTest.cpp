/*
 * Checks a table of monster kinds as it is built and as saved records then change it. Each test
 * gets its own freshly built table, so the values expected before a read are the built-in ones.
 * Records are written field by field into a stream, copied out as bytes and fed back through
 * Transfer with a version number that decides which fields are expected. Because the stream has no
 * field names, the write order in a test has to match the read order exactly.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "content/MonsterKindTable.h"
#include "platform/ColourVariant.h"
#include "platform/RecordStream.h"
#include "support/TestGame.h"

namespace {

class MonsterKindTableTest : public ::testing::Test {
 protected:
  MonsterKindTableTest() { table.Build(&t.game); }

  // A record 10001 of the main world written field by field.
  struct Record {
    RecordStream stream;
    explicit Record(GameCore* game) { stream.OpenForWrite(game, nullptr, 0); }
    void U32(u32 v) { stream.U32(v); }
    void U8(u8 v) { stream.U8(v); }
    // ScrambledText takes the address of a mutable char pointer, so a literal cannot be passed
    // directly. Whatever the pointer holds after the call is released with delete[].
    void Text(const char* text) {
      char* copy = new char[strlen(text) + 1];
      strcpy(copy, text);
      stream.ScrambledText(&copy);
      delete[] copy;
    }
    std::vector<u8> Bytes() const { return std::vector<u8>(stream.Start(), stream.Start() + stream.Position()); }
  };

  // Transfer runs on the table the test already holds, so anything a record leaves out keeps its
  // earlier value. Version 6 carries levels only; version 21 also carries stats, names and
  // colours.
  void Read(const std::vector<u8>& bytes, i32 version) {
    RecordStream in;
    in.OpenForRead(&t.game, bytes.data(), (u32)bytes.size());
    table.Transfer(in, version);
  }

  // Must stay declared before the table: the table is built from this game, and members are
  // destroyed in reverse order, so the table goes first.
  TestGame t;
  MonsterKindTable table;
};

TEST_F(MonsterKindTableTest, LooksUpOnlyKindsAndColoursThatExist) {
  // Kind ids run from 1 to 25, so 0 has no kind, whereas colour 0 is a real entry named "(none)".
  EXPECT_EQ(table.GetKind(0), nullptr);
  EXPECT_EQ(table.GetKind(26), nullptr);
  ASSERT_NE(table.GetKind(25), nullptr);
  EXPECT_STREQ(table.GetKind(25)->name.CStr(), "Cacodemon");
  EXPECT_STREQ(table.GetColour(0)->name, "(none)");
  EXPECT_STREQ(table.GetColour(88)->name, "dark!");
  EXPECT_EQ(table.GetColour(88)->id, 4871u);
  EXPECT_EQ(table.GetColour(89), nullptr);
}

TEST_F(MonsterKindTableTest, BuildsTheKindsAsTheyAreSetUp) {
  const MonsterKind* dragon = table.GetKind(5);
  EXPECT_EQ(dragon->imageBase, 8020u);
  EXPECT_EQ(dragon->flags, 0xcfu);
  EXPECT_EQ(dragon->talkX, 48);  // 80 * 6 / 10
  EXPECT_EQ(dragon->talkY, 36);
  EXPECT_EQ(dragon->hpPercent, 4000);
  EXPECT_EQ(dragon->builtHpPercent, 4000);
  EXPECT_EQ(dragon->spellCount, 3u);
  EXPECT_EQ(dragon->resistance[23], 100);
  EXPECT_EQ(dragon->resistance[MonsterKind::kWeaponResistance], 0);
  EXPECT_EQ(table.GetKind(21)->poisonChance, 20);
  EXPECT_EQ(table.GetKind(25)->poisonChance, 20);
  EXPECT_EQ(table.GetKind(14)->poisonChance, 0);
  // A repeated pair keeps the last value; a kind without resistances has none.
  EXPECT_EQ(table.GetKind(22)->resistance[15], 100);
  for (int id = 0; id < MonsterKind::kResistances; ++id) EXPECT_EQ(table.GetKind(17)->resistance[id], 0) << id;
  EXPECT_EQ(table.GetKind(3)->AttackImageRecord(), 8016u);  // its own second frame
  EXPECT_EQ(table.GetKind(1)->AttackImageRecord(), 8011u);  // frame 1 mirrors the first
}

TEST_F(MonsterKindTableTest, FillsEveryKindUpToTenVariants) {
  const MonsterKind* barbarian = table.GetKind(3);
  EXPECT_EQ(barbarian->variantCount, 10u);
  EXPECT_EQ(barbarian->builtVariantCount, 4u);
  EXPECT_STREQ(barbarian->GetVariantName(1), "Mighty Barbarian");
  for (int v = 4; v < 10; ++v) {
    EXPECT_EQ(barbarian->variants[v].name, nullptr);
    EXPECT_EQ(barbarian->variants[v].colour, 0);
    EXPECT_EQ(barbarian->variants[v].level, 1);
  }
  // Outside the list the names and colours are variant 0's.
  EXPECT_STREQ(barbarian->GetVariantName(-1), "Barbarian");
  EXPECT_STREQ(barbarian->GetVariantName(10), "Barbarian");
  EXPECT_EQ(table.GetKind(14)->GetVariantColour(99), 32);
  // A second fill keeps the count the builder gave.
  table.PadVariants();
  // By now variantCount is 10, so taking it again as the built count would turn 4 into 10.
  EXPECT_EQ(barbarian->builtVariantCount, 4u);
}

TEST_F(MonsterKindTableTest, AnOldRecordChangesOnlyTheLevels) {
  Record record(&t.game);
  // The stored count is one more than the number of kinds that follow.
  record.U32(2);  // kind 1 only
  record.U32(2);
  record.U8(11);
  record.U8(12);
  Read(record.Bytes(), 6);
  const MonsterKind* spawn = table.GetKind(1);
  EXPECT_EQ(spawn->variants[0].level, 11);
  EXPECT_EQ(spawn->variants[1].level, 12);
  // The record held two levels, so the third variant keeps its built one.
  EXPECT_EQ(spawn->variants[2].level, 7);
  EXPECT_STREQ(spawn->GetVariantName(0), "Lesser Spawn");
  EXPECT_EQ(spawn->hpPercent, 6000);
}

TEST_F(MonsterKindTableTest, ANewRecordReplacesStatsNamesAndColours) {
  Record record(&t.game);
  record.U32(3);  // kinds 1 and 2
  // Kind 1 stores twelve variants: all are read, ten kept, so kind 2
  // starts where it should.
  record.U32(12);
  // Six stats come before the variants; the third, 70000, is the hit point percentage and is far
  // over its limit.
  for (u32 value : {1u, 2u, 70000u, 4u, 5u, 6u}) record.U32(value);
  for (int v = 0; v < 12; ++v) {
    record.Text(v == 0 ? "Blob" : "x");
    record.U8(v == 0 ? 200 : 3);  // a colour past the 89 falls back to none
    record.U8((u8)(20 + v));
  }
  record.U32(1);
  for (u32 value : {7u, 8u, 9u, 10u, 11u, 12u}) record.U32(value);
  record.Text("Bone King");
  record.U8(5);
  record.U8(9);
  Read(record.Bytes(), 21);
  const MonsterKind* spawn = table.GetKind(1);
  EXPECT_STREQ(spawn->GetVariantName(0), "Blob");
  EXPECT_EQ(spawn->variants[0].colour, 0);
  EXPECT_EQ(spawn->variants[9].level, 29);
  // 32767 * 100 / 255 truncates to 12849.
  EXPECT_EQ(spawn->hpPercent, 12849);  // held so that level 255 fits in 16 bits
  EXPECT_EQ(spawn->builtHpPercent, 6000);
  const MonsterKind* lich = table.GetKind(2);
  EXPECT_STREQ(lich->GetVariantName(0), "Bone King");
  EXPECT_EQ(lich->variants[0].colour, 5);
  EXPECT_EQ(lich->damageMinPercent, 7);
  EXPECT_EQ(lich->spellPowerPercent, 12);
  // Only one variant was stored for this kind, so the second keeps its built name.
  EXPECT_STREQ(lich->GetVariantName(1), "Power Lich");
}

TEST_F(MonsterKindTableTest, CountsThatHoldNoKindsOrRunPastTheBytesChangeNothingElse) {
  // Both counts mean no kinds, and 0 must not wrap round when one is taken off.
  for (u32 n : {0u, 1u}) {
    Record record(&t.game);
    record.U32(n);
    Read(record.Bytes(), 21);
    EXPECT_EQ(table.GetKind(1)->hpPercent, 6000) << n;
  }
  // A huge count of kinds and of variants ends with the record's bytes.
  Record record(&t.game);
  record.U32(0xFFFFFFFFu);
  // Read as kind 1's variant count; the bytes end here, before any stat.
  record.U32(0xFFFFFFFFu);
  Read(record.Bytes(), 21);
  EXPECT_STREQ(table.GetKind(1)->GetVariantName(0), "Lesser Spawn");
  EXPECT_EQ(table.GetKind(1)->hpPercent, 6000);
}

}  // namespace
