/*
 * Writes items and piles into memory, reads them back and compares both the fields and the raw
 * bytes. Older layouts are read from byte arrays spelled out by hand. The number given to Load or
 * SerializeOld is the version of the data and selects the layout: Load takes the flagged form at
 * 24 and 30 and the plain form at 10 and 23. The streams also record failure and position, which
 * show whether a reader used exactly the bytes it should.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ItemTestGame.h"
#include "platform/RecordStream.h"

namespace {

class ItemRecordTest : public ::testing::Test {
 protected:
  ItemTestGame t;

  std::vector<u8> Write(Item& item) {
    RecordStream stream;
    stream.OpenForWrite(&t.game, nullptr, 0);
    item.Save(stream);
    // Copies the bytes out, since the stream that holds them ends with this function.
    return std::vector<u8>(stream.Start(), stream.Start() + stream.Position());
  }
  std::vector<u8> Write(ItemList& list) {
    SeedRandom(4);  // the same scramble keys every time
    RecordStream stream;
    stream.OpenForWrite(&t.game, nullptr, 0);
    list.Save(stream);
    return std::vector<u8>(stream.Start(), stream.Start() + stream.Position());
  }
};

TEST_F(ItemRecordTest, FlaggedFormWritesOnlyWhatIsSet) {
  Item* plain = t.Make(14, 1);
  // The five bytes are kind, variant, colour, gender use and a flag byte. The flag byte is 0
  // because no optional field is set.
  EXPECT_EQ(Write(*plain), (std::vector<u8>{14, 1, 0, 3, 0}));
  plain->name = CopyItemText("");  // an empty name is not written
  EXPECT_EQ(Write(*plain).size(), 5u);
  delete plain;

  Item* full = t.Make(11, 0);
  full->name = CopyItemText("Rod");
  full->tag = CopyItemText("2@$x");
  full->damageMinBonus = 1;
  full->damageMaxBonus = 2;
  full->acBonus = 3;
  full->valueBonus = -400;
  full->enchantment = 20;
  full->amount = 2;
  std::vector<u8> bytes = Write(*full);
  // Name, tag, the four bonuses, enchantment and amount are all set, one bit each, which fills the
  // byte.
  EXPECT_EQ(bytes[4], 0xff);
  Item back;
  // Gives the item a name beforehand, to show that loading replaces old text.
  back.name = CopyItemText("stale");
  RecordStream in;
  in.OpenForRead(&t.game, bytes.data(), (u32)bytes.size());
  back.Load(in, 24);
  EXPECT_FALSE(in.Failed());
  EXPECT_EQ(in.Position(), bytes.size());
  EXPECT_STREQ(back.name, "Rod");
  EXPECT_STREQ(back.tag, "2@$x");
  EXPECT_EQ(back.kind, 11);
  EXPECT_EQ(back.damageMinBonus, 1);
  EXPECT_EQ(back.damageMaxBonus, 2);
  EXPECT_EQ(back.acBonus, 3);
  EXPECT_EQ(back.valueBonus, -400);
  EXPECT_EQ(back.enchantment, 20);
  EXPECT_EQ(back.amount, 2);
  // Reading a plain item over it clears every absent field.
  const u8 bare[] = {14, 1, 0, 3, 0};
  in.OpenForRead(&t.game, bare, sizeof bare);
  back.Load(in, 30);
  EXPECT_EQ(back.name, nullptr);
  EXPECT_EQ(back.tag, nullptr);
  EXPECT_EQ(back.valueBonus, 0);
  EXPECT_EQ(back.enchantment, 0);
  delete full;
}

TEST_F(ItemRecordTest, PlainAndOldFormsFromFixedBytes) {
  // name "Axe" (the older plain text form), empty tag, colour 5, kind 1,
  // variant 0, bonuses 1, 2, 3 and value 500 (aligned to 4), gender 3,
  // enchantment 129 and amount 2.
  const u8 plain[] = {'A', 'x', 'e', 0, 0, 5, 1, 0, 1, 2, 3, 0, 0, 0, 1, 0xf4, 3, 129, 2};
  Item item;
  RecordStream in;
  in.OpenForRead(&t.game, plain, sizeof plain);
  item.Load(in, 23);
  EXPECT_FALSE(in.Failed());
  EXPECT_STREQ(item.name, "Axe");
  // An empty text in the data becomes a null pointer, not an empty string.
  EXPECT_EQ(item.tag, nullptr);
  EXPECT_EQ(item.colour, 5);
  EXPECT_EQ(item.kind, 1);
  EXPECT_EQ(item.damageMinBonus, 1);
  EXPECT_EQ(item.damageMaxBonus, 2);
  EXPECT_EQ(item.acBonus, 3);
  // The bonus bytes end at offset 10, so one padding byte moves the value to offset 12. There 0,
  // 0, 1, 0xf4 are read high byte first: 256 + 244 = 500.
  EXPECT_EQ(item.valueBonus, 500);
  EXPECT_EQ(item.genderUse, 3);
  EXPECT_EQ(item.enchantment, 129);
  EXPECT_EQ(item.amount, 2);

  // A bonus byte of 255 clears the four bonuses the item held.
  const u8 noBonus[] = {0, 0, 0, 14, 1, 255, 3, 0, 0};
  in.OpenForRead(&t.game, noBonus, sizeof noBonus);
  // Loads into the item used above, whose bonuses are not 0, so the zeros below prove that they
  // were cleared. With 255 no value follows, and therefore no padding either.
  item.Load(in, 10);
  EXPECT_FALSE(in.Failed());
  EXPECT_EQ(item.name, nullptr);
  EXPECT_EQ(item.damageMinBonus, 0);
  EXPECT_EQ(item.acBonus, 0);
  EXPECT_EQ(item.valueBonus, 0);
  EXPECT_EQ(item.kind, 14);
  EXPECT_EQ(in.Position(), sizeof noBonus);

  // The old form of version 2 has no enchantment and amount.
  const u8 old[] = {0, 0, 0, 70, 3, 255, 3};
  Item potion;
  in.OpenForRead(&t.game, old, sizeof old);
  potion.SerializeOld(in, 2);
  EXPECT_FALSE(in.Failed());
  EXPECT_EQ(potion.kind, 70);
  EXPECT_EQ(potion.variant, 3);
  EXPECT_EQ(in.Position(), sizeof old);
}

TEST_F(ItemRecordTest, PileRoundTripKeepsStoredOrder) {
  ItemList list(&t.game);
  list.pileId = 7;
  list.cellX = 3;
  list.cellY = -1;
  list.AddMoney(250);
  Item* sword = t.Make(14, 2);
  sword->tag = CopyItemText("1@blade");
  list.Insert(sword);
  Item* quiver = t.Make(kKindQuiver, 2);
  quiver->amount = 20;
  list.Insert(quiver);
  std::vector<u8> bytes = Write(list);
  // Pile id, padding, the count, the cell.
  EXPECT_EQ(std::vector<u8>(bytes.begin(), bytes.begin() + 10), (std::vector<u8>{7, 0, 0, 0, 0, 0, 0, 3, 3, 255}));
  ItemList back(&t.game);
  RecordStream in;
  in.OpenForRead(&t.game, bytes.data(), (u32)bytes.size());
  back.Load(in, 24);
  EXPECT_FALSE(in.Failed());
  EXPECT_EQ(back.pileId, 7);
  EXPECT_EQ(back.cellX, 3);
  // The cell is stored in single signed bytes: -1 is written as 255 and must come back as -1.
  EXPECT_EQ(back.cellY, -1);
  ASSERT_EQ(back.Count(), 3);
  EXPECT_EQ(back.At(0)->valueBonus, 250);
  EXPECT_STREQ(back.At(1)->tag, "1@blade");
  EXPECT_EQ(back.At(1)->variant, 2);
  EXPECT_EQ(back.At(2)->amount, 20);
  // Byte equality works only because Write sets the same random seed before each save.
  EXPECT_EQ(Write(back), bytes);
}

TEST_F(ItemRecordTest, ReadersDropUnknownKindsAndVariantsAndMendTheRest) {
  // Five flagged items: kind 0, kind 95, Sword variant 9 (it has six),
  // Sword with colour 200 and enchantment 60, and a good potion.
  const u8 pile[] = {1, 0, 0, 0, 0, 0, 0, 5, 2, 4,
                     0, 0, 0, 3, 0,
                     95, 0, 0, 3, 0,
                     14, 9, 0, 3, 0,
                     14, 1, 200, 3, 64, 60,
                     70, 3, 19, 3, 0};
  ItemList list(&t.game);
  RecordStream in;
  in.OpenForRead(&t.game, pile, sizeof pile);
  // The bytes of a rejected item must still be read in full, or the items after it would be read
  // from the wrong offset. Of five items the Sword with the bad colour and enchantment and the
  // potion remain; the Sword gets its variant's colour and no enchantment.
  list.Load(in, 24);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.At(0)->kind, 14);
  EXPECT_EQ(list.At(0)->colour, t.Kind(14)->GetVariantColour(1));
  EXPECT_EQ(list.At(0)->enchantment, 0);
  EXPECT_EQ(list.At(1)->kind, kKindPotion);

  // The old pile form places what it keeps in display order: version 5
  // with its cell, a potion, an item of kind 0 and money.
  const u8 old[] = {9, 0, 0, 0, 0, 0, 0, 3, 4, 5,
                    0, 0, 0, 70, 0, 255, 3, 0, 0,
                    0, 0, 0, 0, 0, 255, 3, 0, 0,
                    0, 0, 0, 91, 0, 255, 3, 0, 0};
  ItemList oldList(&t.game);
  in.OpenForRead(&t.game, old, sizeof old);
  // Money comes last in the data but first in the list, so this reader inserts by display order,
  // whereas Load keeps the stored order.
  oldList.SerializeOld(in, 5);
  EXPECT_FALSE(in.Failed());
  EXPECT_EQ(oldList.cellX, 4);
  EXPECT_EQ(oldList.cellY, 5);
  ASSERT_EQ(oldList.Count(), 2);
  EXPECT_EQ(oldList.At(0)->kind, kKindMoney);
  EXPECT_EQ(oldList.At(1)->kind, kKindPotion);

  // Before version 5 the cell is not stored.
  const u8 older[] = {9, 0, 0, 0, 0, 0, 0, 0};
  ItemList olderList(&t.game);
  in.OpenForRead(&t.game, older, sizeof older);
  olderList.SerializeOld(in, 4);
  // With no cell in the data, the list must end up with -1 and not with a byte taken from whatever
  // follows.
  EXPECT_EQ(olderList.cellX, -1);
  EXPECT_EQ(olderList.Count(), 0);
}

TEST_F(ItemRecordTest, TruncatedAndHugeCountsEndWithTheRecord) {
  ItemList list(&t.game);
  list.AddMoney(5);
  list.Insert(t.Make(14, 1));
  std::vector<u8> bytes = Write(list);
  // Cuts the record at every length from 0 to one byte short, so the end falls inside each field
  // in turn. No cut may yield more items than the two saved.
  for (size_t cut = 0; cut < bytes.size(); ++cut) {
    ItemList back(&t.game);
    RecordStream in;
    in.OpenForRead(&t.game, bytes.data(), (u32)cut);
    back.Load(in, 24);
    EXPECT_LE(back.Count(), 2);
  }
  const u8 huge[] = {1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 0, 0, 14, 1, 0, 3, 0};
  ItemList back(&t.game);
  RecordStream in;
  in.OpenForRead(&t.game, huge, sizeof huge);
  // The count claims 0xffffffff items but the bytes hold one. Reading must stop when the stream
  // fails, keep the complete item and not trust the count for the length of the loop.
  back.Load(in, 24);
  EXPECT_EQ(back.Count(), 1);
  EXPECT_TRUE(in.Failed());
  ItemList old(&t.game);
  in.OpenForRead(&t.game, huge, sizeof huge);
  old.SerializeOld(in, 5);
  EXPECT_LE(old.Count(), 1);
}

TEST_F(ItemRecordTest, AssignCopiesTextsAndNumbers) {
  Item* source = t.Make(kKindQuiver, 3);
  source->name = CopyItemText("Mine");
  source->amount = 9;
  Item copy;
  copy.tag = CopyItemText("old");
  copy.Assign(*source);
  EXPECT_STREQ(copy.name, "Mine");
  // The pointers must differ, because each item owns its text and would otherwise free the same
  // memory.
  EXPECT_NE(copy.name, source->name);
  // The source has no tag, so the one the copy held before must go.
  EXPECT_EQ(copy.tag, nullptr);
  EXPECT_EQ(copy.amount, 9);
  EXPECT_EQ(copy.variant, 3);
  // Freeing the old texts before copying would destroy the source here, as both are the same item.
  copy.Assign(copy);  // onto itself: kept
  EXPECT_STREQ(copy.name, "Mine");
  delete source;
}

}  // namespace
