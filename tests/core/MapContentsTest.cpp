#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "content/Item.h"
#include "content/ItemKind.h"
#include "support/MapContentsTestGame.h"

namespace {

const i32 kBlockKind = 60;  // a kind whose IsBlocking says yes
const i32 kDoorKind = 61;
const i32 kWebKind = 62;
const i32 kChestKind = 63;

class BlockingObject : public MapObject {
 public:
  i32 IsBlocking(MapArea* area) override { return 1; }
};

class MapContents : public ::testing::Test {
 protected:
  MapContentsTestGame t;
  Map& map = t.MakeMap(7, 7, 6, 3, 3);

  void Block(i32 x, i32 y) {
    if (!t.game.registry->kinds[kBlockKind]) t.game.registry->kinds[kBlockKind] = new BlockingObject;
    map.GetCell(x, y)->kind = kBlockKind;
  }
  std::pair<i32, i32> At(const MonsterInstance* m) { return {m->x, m->y}; }
  ItemList* NewPile(u8 id) {
    ItemList* pile = new ItemList(&t.game);
    pile->pileId = id;
    map.AttachPile(pile);
    return pile;
  }
};

TEST_F(MapContents, PlacingTakesAFreeSlotOrANeighbourButNeverThePartysCell) {
  MonsterInstance* a = t.AddMonster(1, 14, 3, 1, 1);
  MonsterInstance* b = t.AddMonster(2, 14, 3, 1, 1);
  EXPECT_EQ(map.GetCell(1, 1)->monster[0], 1);
  EXPECT_EQ(map.GetCell(1, 1)->monster[1], 2);
  // A third monster goes to one of the eight neighbours.
  MonsterInstance* c = t.AddMonster(3, 14, 3, 1, 1);
  EXPECT_NE(At(c), At(a));
  EXPECT_LE(std::abs(c->x - 1), 1);
  EXPECT_LE(std::abs(c->y - 1), 1);
  EXPECT_EQ(map.GetCell(c->x, c->y)->monster[0], 3);
  // Placed on the party's cell: a neighbour, every time.
  for (u8 id = 10; id < 30; ++id) {
    MonsterInstance* m = t.AddMonster(id, 14, 3, 3, 3);
    EXPECT_NE(At(m), std::make_pair(3, 3)) << (int)id;
    map.RemoveMonsterFromCell(m);
  }
  EXPECT_EQ(map.GetCell(3, 3)->monster[0], 0);
  (void)b;
}

TEST_F(MapContents, ACellBesideThePartyWithEveryOtherNeighbourTakenPlacesNothing) {
  // (4, 3) is full and blocked all round except for the party's cell (3, 3).
  for (i32 y = 2; y <= 4; ++y)
    for (i32 x = 3; x <= 5; ++x)
      if (!(x == 3 && y == 3) && !(x == 4 && y == 3)) Block(x, y);
  t.AddMonster(1, 14, 3, 4, 3);
  t.AddMonster(2, 14, 3, 4, 3);
  for (u32 seed = 1; seed <= 8; ++seed) {
    SeedRandom(seed);
    MonsterInstance* m = t.AddMonster((u8)(10 + seed), 14, 3, 4, 3);
    EXPECT_EQ(map.GetCell(3, 3)->monster[0], 0) << seed;
    EXPECT_EQ(map.PlaceMonster(m, 4, 3), 0);
  }
  MonsterInstance lost;
  lost.id = 40;
  EXPECT_EQ(map.PlaceMonster(&lost, 9, 9), 0);  // no such cell
}

TEST_F(MapContents, RemovingTheFirstOfTwoMovesTheSecondDown) {
  MonsterInstance* a = t.AddMonster(1, 14, 3, 1, 1);
  MonsterInstance* b = t.AddMonster(2, 14, 3, 1, 1);
  map.RemoveMonsterFromCell(a);
  EXPECT_EQ(map.GetCell(1, 1)->monster[0], 2);
  EXPECT_EQ(map.GetCell(1, 1)->monster[1], 0);
  map.RemoveMonsterFromCell(b);
  EXPECT_EQ(map.GetCell(1, 1)->monster[0], 0);
}

TEST_F(MapContents, PushingBackUsesTheFarOpenCellAndKeepsAMonsterThatFitsNowhere) {
  // North of the party at (3, 3): (3, 2) and (3, 1) open, (3, 0) blocked.
  Block(3, 0);
  MonsterInstance* pushed = t.AddMonster(1, 14, 3, 3, 2);
  map.PushMonstersBack();
  EXPECT_EQ(At(pushed), std::make_pair(3, 1));
  EXPECT_EQ(map.GetCell(3, 2)->monster[0], 0);

  // Only (3, 2) is open ahead, full, its neighbours blocked: the monster
  // beyond the block at (3, 0) fits nowhere and stays in its own cell.
  t.MakeMap(7, 7, 6, 3, 3);
  for (i32 x = 2; x <= 4; ++x) Block(x, 1);
  for (i32 x : {2, 4}) {
    Block(x, 2);
    Block(x, 3);
  }
  t.AddMonster(1, 14, 3, 3, 2);
  t.AddMonster(2, 14, 3, 3, 2);
  MonsterInstance* stuck = t.AddMonster(3, 14, 3, 3, 0);
  map.PushMonstersBack();
  EXPECT_EQ(At(stuck), std::make_pair(3, 0));
  EXPECT_EQ(map.GetCell(3, 0)->monster[0], 3);
  EXPECT_EQ(map.GetCell(3, 2)->monster[0] + map.GetCell(3, 2)->monster[1], 1 + 2);
}

TEST_F(MapContents, PileIdsCountUpThenReuseTheLowestFreeAndEndAtZero) {
  for (i32 expected = 1; expected <= 255; ++expected) ASSERT_EQ(map.NewPileId(), expected);
  EXPECT_EQ(map.NewPileId(), 1);  // 256th: none in use, the lowest
  for (i32 id = 1; id <= 255; ++id)
    if (id != 77) NewPile((u8)id);
  EXPECT_EQ(map.NewPileId(), 77);
  NewPile(77);
  EXPECT_EQ(map.NewPileId(), 0);
  // Every caller refuses then and keeps what it had.
  ItemList* extra = new ItemList(&t.game);
  EXPECT_EQ(map.AddPile(extra), 0);
  EXPECT_EQ(map.piles.Count(), 255);
  delete extra;
  t.Area(1).state = 2;
  map.FillTreasure(&t.Area(1));
  EXPECT_EQ(t.Area(1).pile, 0);
  EXPECT_EQ(map.piles.Count(), 255);
  // A damaged counter hands out no id twice.
  Map fresh;
  fresh.Init(&t.game);
  fresh.nextPileId = -4;
  ItemList* taken = new ItemList(&t.game);
  taken->pileId = 1;
  fresh.AttachPile(taken);
  EXPECT_EQ(fresh.NewPileId(), 2);
}

TEST_F(MapContents, LootMovesIntoTheCellsPileAndSurvivesWhenNoIdIsLeft) {
  MonsterInstance* m = t.AddMonster(1, 14, 3, 1, 1);
  ItemList* loot = NewPile(9);
  loot->Insert(t.Make(1, 0));
  m->lootPile = 9;
  map.nextPileId = 20;
  map.DropMonsterLoot(m, map.GetCell(1, 1));
  EXPECT_EQ(m->lootPile, 0);
  EXPECT_EQ(map.FindPile(9), nullptr);
  ItemList* floor = map.FindPile(map.GetCell(1, 1)->pile);
  ASSERT_NE(floor, nullptr);
  EXPECT_EQ(floor->pileId, 20);
  EXPECT_EQ(floor->Count(), 1);
  EXPECT_EQ((u8)floor->cellX, 1);

  // All 255 ids taken: the loot pile itself lies down in the cell.
  map.ClearPiles();
  for (i32 id = 1; id <= 255; ++id) NewPile((u8)id);
  MonsterInstance* n = t.AddMonster(2, 14, 3, 5, 5);
  map.FindPile(40)->Insert(t.Make(1, 0));
  n->lootPile = 40;
  map.DropMonsterLoot(n, map.GetCell(5, 5));
  EXPECT_EQ(map.GetCell(5, 5)->pile, 40);
  EXPECT_EQ(map.FindPile(40)->Count(), 1);
  EXPECT_EQ(n->lootPile, 0);
  // An empty loot pile stays with its monster.
  n->lootPile = 41;
  map.DropMonsterLoot(n, map.GetCell(5, 4));
  EXPECT_EQ(n->lootPile, 41);
}

// The oldest worlds name each pile's cell by the id in the cell alone.
TEST_F(MapContents, OldWorldPilesKeepTheCellThatAlreadyNamesThem) {
  map.GetCell(2, 5)->pile = 7;
  map.GetCell(4, 4)->pile = 9;  // taken by another pile
  RecordStream out;
  out.OpenForWrite(nullptr, nullptr, 0);
  i32 count = 2, counter = 12;
  out.I32(count);
  out.I32(counter);
  for (u8 id : {7, 8}) {
    u32 items = 0;
    out.U8(id);
    out.U32(items);
  }
  RecordStream in;
  in.OpenForRead(nullptr, out.Start(), out.Position());
  EXPECT_EQ(map.SerializePiles(in, 4), 1);
  EXPECT_EQ(map.nextPileId, 12);
  ItemList* seven = map.FindPile(7);
  ASSERT_NE(seven, nullptr);
  EXPECT_EQ((u8)seven->cellX, 2);
  EXPECT_EQ((u8)seven->cellY, 5);
  EXPECT_EQ((u8)map.FindPile(8)->cellX, 255);
  // A cell that holds another pile refuses.
  EXPECT_EQ(map.PutPileInCell(map.FindPile(8), 4, 4), 0);
  EXPECT_EQ((u8)map.FindPile(8)->cellX, 255);
  EXPECT_EQ(map.PutPileInCell(seven, 2, 5), 1);
}

// The map database's monster form at each format, and what the reader
// keeps: no kind outside 1..25, no id 0, no repeated id, no monster whose
// link area is dead.
TEST_F(MapContents, MapRecordMonstersAtEachFormat) {
  struct Stored {
    u8 id, kind, link, x, y, loot, level;
  };
  const Stored stored[] = {{1, 14, 0, 1, 1, 0, 4}, {2, 0, 0, 2, 2, 0, 4},  {3, 26, 0, 2, 2, 0, 4},
                           {0, 14, 0, 2, 2, 0, 4}, {1, 14, 0, 5, 5, 0, 4}, {4, 13, 2, 5, 1, 6, 10},
                           {5, 13, 3, 0, 6, 0, 2}};
  t.Area(2).state = 1;  // monster 4's link area: dead
  for (i32 format : {0, 4, 5, 24}) {
    SCOPED_TRACE(format);
    t.MakeMap(7, 7, 6, 3, 3);
    t.Area(2).state = 1;
    NewPile(6);
    RecordStream out;
    out.OpenForWrite(nullptr, nullptr, 0);
    i32 count = 7, extra = 5;
    out.I32(count);
    out.I32(extra);
    for (const Stored& s : stored) {
      MonsterInstance m;
      m.id = s.id;
      m.kind = s.kind;
      m.link = s.link;
      m.x = s.x;
      m.y = s.y;
      m.lootPile = format > 0 ? s.loot : 0;
      m.level = s.level;
      m.TransferMapData(out, format);
    }
    RecordStream in;
    in.OpenForRead(nullptr, out.Start(), out.Position());
    EXPECT_EQ(map.SerializeMonsters(in, format), 1);
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_EQ(map.monsterExtra, 5);
    ASSERT_EQ(map.monsters.Count(), 2);
    MonsterInstance* first = map.monsters.Get(0);
    EXPECT_EQ(first->id, 1);
    EXPECT_EQ(first->maxHp, t.Kind(14)->MaxHpAt(4));
    EXPECT_EQ(first->hp, first->maxHp);
    EXPECT_LT(first->animCounter, 80);
    EXPECT_EQ(map.GetCell(1, 1)->monster[0], 1);
    EXPECT_EQ(map.monsters.Get(1)->id, 5);
    EXPECT_EQ(map.GetCell(0, 6)->monster[0], 5);
    // The dead monster's loot went with it (when the form carries loot).
    EXPECT_EQ(map.FindPile(6) == nullptr, format > 0);
  }
}

TEST_F(MapContents, SavedMonstersSkipTheDeadAndComeBackUnplaced) {
  MonsterInstance* alive = t.AddMonster(1, 14, 4, 1, 1, 1);
  MonsterInstance* dying = t.AddMonster(2, 14, 4, 2, 2, 2);
  alive->hp = 3;
  alive->SetCurse(6, 2);
  dying->hp = 0;
  t.Area(2).state = 1;  // its dying talk is open
  RecordStream out;
  out.OpenForWrite(nullptr, nullptr, 0);
  map.WriteMonsters(out, 24);

  t.MakeMap(7, 7, 6, 3, 3);
  RecordStream in;
  in.OpenForRead(nullptr, out.Start(), out.Position());
  EXPECT_EQ(map.ReadMonsters(in, 24), 1);
  ASSERT_EQ(map.monsters.Count(), 1);
  MonsterInstance* back = map.monsters.Get(0);
  EXPECT_EQ(back->hp, 3);
  EXPECT_EQ(back->curseAmount, 6);
  EXPECT_EQ(back->maxHp, t.Kind(14)->MaxHpAt(4));
  EXPECT_EQ(map.GetCell(1, 1)->monster[0], 0);
  map.PlaceAll();
  EXPECT_EQ(map.GetCell(1, 1)->monster[0], 1);

  // A world that changed the kind's hit points: full by the old measure is
  // full by the new one; hurt stays hurt.
  MonsterKind* wolf = t.Kind(14);
  RecordStream twice;
  twice.OpenForWrite(nullptr, nullptr, 0);
  back->hp = wolf->MaxHpAt(10);
  back->level = 10;
  MonsterInstance hurt;
  hurt.id = 3;
  hurt.kind = 14;
  hurt.level = 10;
  hurt.hp = 5;
  i32 count = 2, extra = 1;
  twice.I32(count);
  twice.I32(extra);
  back->Write(twice);
  hurt.Write(twice);
  wolf->hpPercent = wolf->builtHpPercent * 2;
  t.MakeMap(7, 7, 6, 3, 3);
  RecordStream again;
  again.OpenForRead(nullptr, twice.Start(), twice.Position());
  map.ReadMonsters(again, 24);
  ASSERT_EQ(map.monsters.Count(), 2);
  EXPECT_EQ(map.monsters.Get(0)->hp, wolf->MaxHpAt(10));
  EXPECT_EQ(map.monsters.Get(1)->hp, 5);
  wolf->hpPercent = wolf->builtHpPercent;
}

TEST_F(MapContents, SnapshotsKeepTheSaveFormsByteForByte) {
  t.game.random->Next(1);
  delete t.game.random;  // no random text keys: the bytes repeat
  t.game.random = nullptr;
  MonsterInstance* named = t.AddMonster(1, 14, 4, 1, 1);
  named->name = StrDup(std::string(300, 'x').c_str());
  named->flags = MonsterInstance::kOwnName;
  t.AddMonster(2, 13, 9, 5, 5)->Poison(3);
  ItemList* pile = NewPile(4);
  for (int i = 0; i < 40; ++i) pile->Insert(t.Make(1, 0));
  map.PutPileInCell(pile, 2, 2);

  map.SnapshotMonsters();
  map.SnapshotPiles();
  EXPECT_EQ(map.monsters.Count(), 0);
  EXPECT_EQ(map.piles.Count(), 0);
  ASSERT_NE(map.monsterSnapshot, nullptr);
  const std::vector<u8> monsters(map.monsterSnapshot, map.monsterSnapshot + map.monsterSnapshotSize);
  const std::vector<u8> piles(map.pileSnapshot, map.pileSnapshot + map.pileSnapshotSize);
  map.RestoreMonsters();
  map.RestorePiles();
  EXPECT_EQ(map.monsterSnapshot, nullptr);
  ASSERT_EQ(map.monsters.Count(), 2);
  EXPECT_STREQ(map.monsters.Get(0)->name, std::string(300, 'x').c_str());
  EXPECT_EQ(map.piles.Get(0)->Count(), 40);
  map.SnapshotMonsters();
  map.SnapshotPiles();
  EXPECT_EQ(std::vector<u8>(map.monsterSnapshot, map.monsterSnapshot + map.monsterSnapshotSize), monsters);
  EXPECT_EQ(std::vector<u8>(map.pileSnapshot, map.pileSnapshot + map.pileSnapshotSize), piles);
  // Bytes given from a save are kept as they are.
  map.SetMonsterSnapshot(piles.data(), (u32)piles.size());
  EXPECT_EQ(std::vector<u8>(map.monsterSnapshot, map.monsterSnapshot + map.monsterSnapshotSize), piles);
}

TEST_F(MapContents, TheExploredRecordOfAnotherSizeIsIgnored) {
  map.MarkExplored(3, 3);
  RecordStream out;
  out.OpenForWrite(nullptr, nullptr, 0);
  map.WriteExplored(out);
  const std::vector<u8> saved = WrittenBytes(out);
  ASSERT_EQ(saved.size(), 8u + 7u);
  map.AllocExplored();
  struct Case {
    const char* name;
    std::vector<u8> bytes;
    u32 explored;
  };
  std::vector<u8> longer = saved;
  longer[3] = 8;
  longer[7] = 8;
  longer.push_back(0xFF);
  std::vector<u8> mismatched = saved;
  mismatched[7] = 6;
  const Case cases[] = {{"longer", longer, 0},
                        {"lengths disagree", mismatched, 0},
                        {"cut short", std::vector<u8>(saved.begin(), saved.begin() + 10), 0},
                        {"the map's own", saved, 1}};
  for (const Case& c : cases) {
    map.AllocExplored();
    RecordStream in;
    in.OpenForRead(nullptr, c.bytes.data(), (u32)c.bytes.size());
    map.ReadExplored(in);
    EXPECT_EQ(map.IsExplored(3, 3), c.explored) << c.name;
    EXPECT_EQ(map.IsExplored(0, 0), 0u) << c.name;
  }
}

TEST_F(MapContents, ClearLinesStopAtClosedDoorsAndLeaveWebsWhole) {
  t.AddKind(kDoorKind, 0, MapObject::kFlagDoor);
  t.AddKind(kWebKind, 0, MapObject::kFlagBurns);
  MonsterInstance* ahead = t.AddMonster(1, 14, 3, 3, 1);
  EXPECT_EQ(map.ClearStepsTo(ahead->x, ahead->y), 2);
  map.GetCell(3, 2)->kind = kDoorKind;
  map.GetCell(3, 2)->area = 1;
  EXPECT_EQ(map.ClearStepsTo(3, 1), 0);
  t.Area(1).state = 1;  // opened
  EXPECT_EQ(map.ClearStepsTo(3, 1), 2);
  // A web between lets the look through and is not set alight by it; a
  // flight is.
  map.GetCell(3, 2)->kind = kWebKind;
  t.Area(1).state = 0;
  EXPECT_EQ(map.ClearStepsTo(3, 1), 2);
  EXPECT_EQ(t.Area(1).state, 0);
  t.adventure->IsEffectBlocked(map.GetCell(3, 2));
  EXPECT_EQ(t.Area(1).state, 1);
  // Off the party's lines, its own cell and seven away: 0.
  struct Case {
    i32 x, y, steps;
  };
  for (const Case& c : {Case{4, 1, 0}, Case{3, 3, 0}, Case{6, 3, 3}, Case{0, 3, 3}, Case{3, 10, 0}})
    EXPECT_EQ(map.ClearStepsTo(c.x, c.y), c.steps) << c.x << "," << c.y;
  // A map the game does not show answers 0.
  Map alone;
  alone.Init(nullptr);
  EXPECT_EQ(alone.ClearStepsTo(1, 0), 0);
  EXPECT_EQ(alone.StepsToMonsterAhead(), 0);
}

TEST_F(MapContents, StepsAheadFollowTheFacing) {
  t.Face(3);  // east
  t.AddMonster(1, 14, 3, 5, 3);
  EXPECT_EQ(map.StepsToMonsterAhead(), 2);
  EXPECT_EQ(map.StepsAlongFacing(6, 0), 3);  // only x counts facing east
  EXPECT_EQ(map.StepsAlongFacing(3, 0), 0);
  EXPECT_EQ(map.StepsToCell(4, 3, -1), 1);
  EXPECT_EQ(map.StepsToCell(4, 3, 1), 1);  // the west side faces the party
  EXPECT_EQ(map.StepsToCell(4, 3, 3), 0);
  EXPECT_EQ(map.StepsToCell(4, 4, -1), 0);
  EXPECT_EQ(map.IsNextToParty(4, 4), 1);
  EXPECT_EQ(map.IsNextToParty(3, 3), 1);
  EXPECT_EQ(map.IsNextToParty(5, 3), 0);
}

// The treasure of a container drawn in its order: the potions, the gold
// roll and (levels 3 to 5) the item count come first; then the items, the
// potions and the gold. Each level's table is five entries here, so every
// draw shows: a Crown (33), a Hand Axe (1, not light: refused), a Necklace
// (55), a Spellbook (69, light but left out) and a Sun Amulet (58); an
// item is entry Random(5). Potions are Random(6) until the variant's level
// is 1 in a level-1 chest, else 2 (level 1: Mana 0, Cure poison 1,
// Healing 3; level 2: Full mana 2, Remove paralysis 4, Full healing 5).
// The draws listed are the C generator's from the row's seed, already
// taken modulo (seed 1 draws 41, 18467, 6334: 2 potions, roll 67, item 4).
TEST_F(MapContents, TreasureDrawsInItsOrder) {
  const u8 kCrown = 33, kHandAxe = 1, kNecklace = 55, kSunAmulet = 58;
  for (TreasureTable& table : t.game.items->treasure) {
    table.Clear();
    for (u8 kind : {kCrown, kHandAxe, kNecklace, kKindSpellbook, kSunAmulet}) table.Add(kind, 0, 0, 0);
  }
  using Kinds = std::vector<std::pair<u8, u8>>;  // kind, variant
  struct Case {
    i32 level;
    u32 seed;
    Kinds items;
    std::vector<u8> potions;  // variants
    i32 gold;  // 0: the roll was no gold
  };
  const Case cases[] = {
      // 2 potions, roll 67, item 4; potions 4, 5, 4 refused, then 0, 0.
      {1, 1, {{kSunAmulet, 0}}, {0, 0}, 0},
      // 2 potions, roll 16; item 3 refused, then 0; potions 0, 0; gold
      // (2 + 2) x 10.
      {1, 2, {{kCrown, 0}}, {0, 0}, 40},
      // 1 potion, roll 96; item 4; potion 1 refused, then 5.
      {2, 3, {{kSunAmulet, 0}}, {5}, 0},
      // 2 potions, roll 45; item 4; potions 2, 5; gold (4 + 5) x 20.
      {2, 4, {{kSunAmulet, 0}}, {2, 5}, 180},
      // 2 potions, roll 67, 1 item: 0; potions 5, 4.
      {3, 1, {{kCrown, 0}}, {5, 4}, 0},
      // 2 potions, roll 22, 2 items: 0, 1 and 1 refused, 2; potions 4, 1
      // refused, 4; gold (2 + 4) x 100.
      {3, 7, {{kCrown, 0}, {kNecklace, 0}}, {4, 4}, 600},
      // 2 potions, roll 45, 2 items: 1 refused, 0, 4; potions 1 refused, 2,
      // 4; gold (0 + 1) x 1000.
      {4, 4, {{kCrown, 0}, {kSunAmulet, 0}}, {2, 4}, 1000},
      // 1 potion, roll 73, 2 items: 0, 1 refused, 4; potion 4.
      {4, 6, {{kCrown, 0}, {kSunAmulet, 0}}, {4}, 0},
      // 1 potion, roll 48, 1 item: 4; potion 5; gold (3 + 1) x 2000.
      {5, 11, {{kSunAmulet, 0}}, {5}, 8000},
      // 1 potion, roll 70, 2 items: 3 refused, 0, 3 refused, 2; potion 5.
      {5, 8, {{kCrown, 0}, {kNecklace, 0}}, {5}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " seed " << c.seed);
    t.MakeMap(3, 3, 1, 1, 1);
    t.Area(1).state = (u8)c.level;
    SeedRandom(c.seed);
    map.FillTreasure(&t.Area(1));
    ItemList* got = map.FindPile(t.Area(1).pile);
    ASSERT_NE(got, nullptr);
    Kinds items;
    std::vector<u8> potions;
    i32 gold = 0;
    for (i32 i = 0; i < got->Count(); ++i) {
      const Item* item = got->At(i);
      if (item->kind == kKindMoney) gold += item->valueBonus;
      else if (item->kind == kKindPotion) potions.push_back(item->variant);
      else items.push_back({item->kind, item->variant});
    }
    // The pile keeps its own order; what was drawn is compared as a set.
    Kinds wantItems = c.items;
    std::vector<u8> wantPotions = c.potions;
    for (auto* list : {&items, &wantItems}) std::sort(list->begin(), list->end());
    for (auto* list : {&potions, &wantPotions}) std::sort(list->begin(), list->end());
    EXPECT_EQ(items, wantItems);
    EXPECT_EQ(potions, wantPotions);
    EXPECT_EQ(gold, c.gold);
  }
}

TEST_F(MapContents, EveryTreasureHolderSideWithAStateIsFilled) {
  t.AddKind(kChestKind, 0, MapObject::kFlagTreasure);
  map.GetCell(0, 0)->sideKind[1] = kChestKind;
  map.GetCell(0, 0)->sideArea[1] = 1;
  map.GetCell(2, 0)->sideKind[0] = kChestKind;
  map.GetCell(2, 0)->sideArea[0] = 2;  // state 0: empty on purpose
  map.GetCell(4, 0)->sideKind[2] = kChestKind;
  map.GetCell(4, 0)->sideArea[2] = 99;  // no such area
  t.Area(1).state = 1;
  map.FillAllTreasures();
  EXPECT_NE(t.Area(1).pile, 0);
  EXPECT_EQ(t.Area(2).pile, 0);
  EXPECT_EQ(map.piles.Count(), 1);
}

}  // namespace
