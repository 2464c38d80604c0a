// The 27 hirelings: a new game's table, placing them at inns, expiring the
// placements, and the roster record with 24 and 27 characters.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CharacterTestGame.h"
#include "content/Item.h"
#include "content/ItemCatalogue.h"
#include "content/ItemKind.h"
#include "content/ItemList.h"
#include "core/HirelingRoster.h"
#include "core/Map.h"
#include "core/World.h"
#include "mapobjects/MapArea.h"
#include "screens/GameScreens.h"

namespace {

// A roster on a game whose current world is "Varnok" with the map
// "city01" current and two inn areas.
class Roster : public ::testing::Test {
 protected:
  void SetUp() override {
    t.game.roster = &roster;
    roster.Init(&t.game);
    roster.CreateForNewGame();
    world.id = "Varnok";
    city.name = "city01";
    village.name = "village";
    world.currentMap = &city;
    t.game.currentWorld = &world;
    inn.id = 5;
    otherInn.id = 6;
  }
  void TearDown() override {
    t.game.roster = nullptr;
    t.game.currentWorld = nullptr;
    world.currentMap = nullptr;
  }
  void SetTime(u32 minutes) { AdventureScreenOf(t.game)->gameTime = minutes; }
  std::vector<std::string> Listed(MapArea& area) {
    Character* found[HirelingRoster::kMaxListedAtInn] = {};
    std::vector<std::string> names;
    const i32 n = roster.ListAtInn(&area, found);
    for (i32 i = 0; i < n; ++i) names.push_back(found[i]->name);
    return names;
  }
  i32 CountPlaced() const {
    i32 n = 0;
    for (Character* c : roster.characters) n += c && c->placed;
    return n;
  }
  std::vector<u8> Written(u32 version = 24) {
    RecordStream out;
    out.OpenForWrite(&t.game, nullptr, 0);
    roster.Write(out, version);
    return std::vector<u8>(out.Start(), out.Start() + out.Position());
  }
  i32 ReadInto(HirelingRoster& target, const std::vector<u8>& bytes, u32 version = 24) {
    RecordStream in;
    in.OpenForRead(&t.game, bytes.data(), (u32)bytes.size());
    return target.Read(in, version);
  }

  CharacterTestGame t;
  HirelingRoster roster;
  World world;
  Map city, village;
  MapArea inn, otherInn;
};

}  // namespace

TEST_F(Roster, ANewGameMakesTheTwentySevenWithTheirGearAndSpells) {
  struct Case {
    i32 slot;
    const char* name;
    u32 portraitId;
    u32 characterClass;
    u32 level;
    u32 pool;
    i32 items;
    i32 spells;
    i32 intelligence;  // the effective value, with bonuses
  };
  const Case cases[] = {
      {0, "O'Hara", 12, kClassSwordmaster, 1, kPoolLevel1, 4, 0, 3},
      {2, "Ketiara", 20, kClassBattlemage, 1, kPoolLevel1, 4, 1, 7},
      {7, "Seirenna", 28, kClassHighlander, 1, kPoolLevel1, 2, 0, 3},
      {10, "Cyssa", 5, kClassAdventurer, 5, kPoolLevel5, 4, 0, 5},
      {15, "Father Namentus", 42, kClassCleric, 5, kPoolLevel5, 4, 3, 11},
      {18, "Rumina Nea", 9, kClassMage, 10, kPoolLevel10, 7, 9, 23},
      {21, "Kran Kna Ta", 23, kClassCleric, 10, kPoolLevel10, 4, 6, 15},
      {24, "Astara", 57, kClassSwordmaster, 15, kPoolLevel15, 8, 0, 12},
      {25, "Drassus Dren", 59, kClassBattlemage, 15, kPoolLevel15, 6, 11, 38},
      {26, "Sorrath", 61, kClassHighlander, 15, kPoolLevel15, 7, 0, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Character* h = roster.At(c.slot);
    ASSERT_NE(h, nullptr);
    EXPECT_STREQ(h->name, c.name);
    EXPECT_EQ(roster.FindByPortrait(c.portraitId), h);
    EXPECT_EQ(h->characterClass, c.characterClass);
    EXPECT_EQ(h->level, c.level);
    EXPECT_NE(h->flags & c.pool, 0u);
    EXPECT_EQ(h->inventory->Count(), c.items);
    i32 known = 0;
    for (u32 id = 0; id < kCharacterSpellCount; ++id) known += h->KnowsSpell(id);
    EXPECT_EQ(known, c.spells);
    EXPECT_EQ(h->intelligence, c.intelligence);
  }
  for (i32 slot = 0; slot < HirelingRoster::kHirelingCount; ++slot) {
    Character* h = roster.At(slot);
    ASSERT_NE(h, nullptr) << slot;
    SCOPED_TRACE(h->name);
    // Full hit points as the attributes give them; gear comes after, so
    // an endurance bonus raises only the maximum.
    EXPECT_EQ(h->hp, h->baseEnd * 5);
    // Experience of the level, with up to a tenth more above level 1.
    const i64 need = t.party.GetXpForLevel(h->level, h->characterClass);
    EXPECT_GE(h->xp, need);
    EXPECT_LE(h->xp, need + need / 10);
    // Every starting item is worn when the wearer's sex may wear it, else
    // it waits in the pack; none is worth anything to a shop.
    for (i32 i = 0; i < h->inventory->Count(); ++i) {
      Item* item = h->inventory->At(i);
      const ItemKind* kind = t.game.items->GetKind(item->kind);
      ASSERT_NE(kind, nullptr);
      EXPECT_EQ(h->IsEquipped(item), kind->IsUsableBySex(h->IsMale())) << item->kind;
      EXPECT_EQ(t.Value(item), 0);
    }
  }
  EXPECT_EQ(roster.FindByPortrait(1), nullptr);
  // The one such item of the table: a helm for men given to a woman.
  Character* ine = roster.At(23);
  ASSERT_STREQ(ine->name, "Ine Yercese");
  EXPECT_EQ(ine->inventory->Count(), 5);
  EXPECT_EQ(ine->GetEquipped(kSlotHelm), nullptr);
}

TEST_F(Roster, InnsTakeFreeHirelingsOfTheirPoolOnly) {
  struct Case {
    const char* what;
    u32 innClass;
    i32 n;
    i32 hireFirst;  // slots hired before placing
    i32 killFirst;
    i32 placed;
  };
  const Case cases[] = {
      {"two of three late ones free", 4, 3, 24, -1, 2},
      {"three of ten", 1, 3, -1, -1, 3},
      {"an unknown class is the first pool", 9, 20, -1, 3, 9},
      {"none asked", 2, 0, -1, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    roster.CreateForNewGame();
    if (c.hireFirst >= 0) roster.MarkHired(roster.At(c.hireFirst));
    if (c.killFirst >= 0) roster.At(c.killFirst)->flags |= kCharacterDead;
    roster.PlaceInInn(&inn, c.innClass, c.n);
    EXPECT_EQ(CountPlaced(), c.placed);
    for (Character* h : roster.characters)
      if (h->placed) {
        EXPECT_FALSE(h->IsHired());
        EXPECT_FALSE(h->IsDead());
      }
  }
  // With every candidate placed already nobody is drawn: the generator
  // stays where it was.
  roster.CreateForNewGame();
  roster.PlaceInInn(&inn, 4, 3);
  SeedRandom(77);
  roster.PlaceInInn(&otherInn, 4, 3);
  const i32 next = DrawRandom();
  SeedRandom(77);
  EXPECT_EQ(next, DrawRandom());
  EXPECT_EQ(Listed(otherInn).size(), 0u);
}

TEST_F(Roster, APlacementLastsHalfADayAndBelongsToItsInnAndMap) {
  SetTime(1000);
  roster.SetPlacement(&inn, roster.At(0));
  roster.SetPlacement(&otherInn, roster.At(1));
  world.currentMap = &village;
  roster.SetPlacement(&inn, roster.At(2));  // the same area id, another map
  world.currentMap = &city;
  EXPECT_EQ(Listed(inn), (std::vector<std::string>{"O'Hara"}));
  EXPECT_EQ(Listed(otherInn), (std::vector<std::string>{"Trissa"}));
  world.currentMap = &village;
  EXPECT_EQ(Listed(inn), (std::vector<std::string>{"Ketiara"}));
  world.currentMap = &city;

  SetTime(1720);
  roster.ExpirePlacements();
  EXPECT_EQ(Listed(inn).size(), 1u);
  roster.MarkHired(roster.At(1));  // hiring ends the placement
  EXPECT_EQ(Listed(otherInn).size(), 0u);
  SetTime(1721);
  roster.ExpirePlacements();
  EXPECT_EQ(Listed(inn).size(), 0u);
  EXPECT_EQ(roster.At(0)->placed, 0u);
  EXPECT_TRUE(roster.At(0)->placedMap.IsEmpty());
  roster.MarkReleased(roster.At(1));
  EXPECT_FALSE(roster.At(1)->IsHired());

  // At most five are listed, in slot order.
  for (i32 slot = 0; slot < 8; ++slot) roster.SetPlacement(&inn, roster.At(slot));
  EXPECT_EQ(Listed(inn), (std::vector<std::string>{"O'Hara", "Trissa", "Ketiara", "Lord Bregennan", "Seynave"}));
}

TEST_F(Roster, TheRecordHoldsTwentySevenAndMakesTheLateOnesForTwentyFour) {
  roster.At(3)->xp = 777;
  roster.SetPlacement(&inn, roster.At(4));
  const std::vector<u8> full = Written();
  HirelingRoster copy;
  copy.Init(&t.game);
  ASSERT_EQ(ReadInto(copy, full), 1);
  for (i32 slot = 0; slot < HirelingRoster::kHirelingCount; ++slot) {
    SCOPED_TRACE(slot);
    ASSERT_NE(copy.At(slot), nullptr);
    EXPECT_STREQ(copy.At(slot)->name, roster.At(slot)->name);
    EXPECT_EQ(copy.At(slot)->xp, roster.At(slot)->xp);
    EXPECT_EQ(copy.At(slot)->maxHp, roster.At(slot)->maxHp);
    EXPECT_EQ(copy.At(slot)->inventory->Count(), roster.At(slot)->inventory->Count());
  }
  EXPECT_EQ(copy.At(3)->xp, 777);
  EXPECT_EQ(copy.At(4)->placed, 1u);

  // A save from before the late hirelings: they come new, with their gear
  // and spells.
  for (i32 slot = HirelingRoster::kEarlyHirelingCount; slot < HirelingRoster::kHirelingCount; ++slot) {
    delete roster.characters[slot];
    roster.characters[slot] = nullptr;
  }
  const std::vector<u8> early = Written();
  ASSERT_EQ(ReadInto(copy, early), 1);
  ASSERT_NE(copy.At(25), nullptr);
  EXPECT_STREQ(copy.At(25)->name, "Drassus Dren");
  EXPECT_EQ(copy.At(25)->inventory->Count(), 6);
  EXPECT_TRUE(copy.At(25)->KnowsSpell(24));
  EXPECT_EQ(copy.At(3)->xp, 777);
}

TEST_F(Roster, ARecordOfAnotherCountOrCutShortIsRefused) {
  for (u32 count : {0u, 1u, 23u, 25u, 26u, 28u, 0xFFFFFFFFu}) {
    std::vector<u8> bytes = Written();
    bytes[0] = (u8)(count >> 24);
    bytes[1] = (u8)(count >> 16);
    bytes[2] = (u8)(count >> 8);
    bytes[3] = (u8)count;
    HirelingRoster copy;
    copy.Init(&t.game);
    EXPECT_EQ(ReadInto(copy, bytes), 0) << count;
    for (Character* c : copy.characters) EXPECT_EQ(c, nullptr);
  }
  const std::vector<u8> bytes = Written();
  // Cuts at a spread of lengths, each read without passing the end.
  for (size_t n = 0; n < bytes.size(); n += 97) {
    std::vector<u8> cut(bytes.begin(), bytes.begin() + n);
    HirelingRoster copy;
    copy.Init(&t.game);
    EXPECT_EQ(ReadInto(copy, cut), 0) << n;
    EXPECT_EQ(copy.At(0), nullptr);
  }
}
