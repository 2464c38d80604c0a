/*
 * Checks the table of map object kinds and the registry built from it against a second,
 * hand-written account of the same values. What a kind should look like is put together in two
 * steps: the row of its class in kClassConstants, then the changes ExpectedFor() makes for single
 * kinds. The table itself is tested first for its ids, classes and name lookups, and those tests
 * need no registry. The others each build a fresh registry without a game and compare its objects
 * with the table, with the expected constants and with its shading sets. A change to a class
 * constructor or to the builder therefore has to be repeated here.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "mapobjects/BackgroundObject.h"
#include "mapobjects/MapObject.h"
#include "mapobjects/MapObjectKinds.h"
#include "mapobjects/MapObjectRegistry.h"
#include "mapobjects/StairsObject.h"

namespace {

// What each class's constructor gives its kinds.
struct ClassConstants {
  MapObjectClass objectClass;
  i32 classCode;
  u32 flags;
  u32 traits;
  // The three masks are compared as whole values, so a bit too many fails just as a missing one
  // does.
  u32 actionMask;
  u32 methodMask;
  u32 queryMask;
  i32 moveStyle;
};
// One row for each class, found by its first field, so the order of the rows does not matter. The
// values are those before any change for a single kind; such changes belong in ExpectedFor().
const ClassConstants kClassConstants[] = {
    {kClassHouseDoor, 13, 0x5020000, 137, 136, 0xFE38, 0x8, 0},
    {kClassRoof, 7, 0x400, 0, 0, 0x0, 0x0, 0},
    {kClassScenery, 2, 0x80000002, 2, 6, 0xFE38, 0x8, 0},
    {kClassWall, 11, 0x4020, 2, 8, 0xFE38, 0x8, 0},
    {kClassWindow, 18, 0x100000, 1, 9, 0xFE38, 0x8, 0},
    {kClassBody, 5, 0x10, 5, 9, 0xFE38, 0x8, 0},
    {kClassWallDecoration, 5, 0x80, 1, 9, 0xFE38, 0x8, 0},
    {kClassSign, 6, 0x200, 1, 0, 0x0, 0x0, 0},
    {kClassBrickDoor, 17, 0x80000060, 26, 265, 0xFE3F, 0x9, 0},
    {kClassBackground, 1, 0x80000001, 0, 0, 0x0, 0x0, 0},
    {kClassRoad, 8, 0x80000800, 2, 6, 0xFE38, 0x8, 0},
    {kClassHole, 23, 0x80000002, 10, 6, 0xFE38, 0x8, 2},
    {kClassFruitBush, 27, 0x80000002, 2, 1, 0xFE38, 0x8, 0},
    {kClassTree, 9, 0x1000, 2, 9, 0xFE38, 0x8, 0},
    {kClassShelf, 4, 0x14000008, 9, 33, 0x200FE38, 0x8, 0},
    {kClassShelf02, 4, 0x14000100, 13, 33, 0x200FE38, 0x8, 0},
    // Stairs and ladders; the exit hole (kind 123) is checked on its own.
    {kClassStairs, 37, 0x1000010, 13, 9, 0xFE38, 0x8, 0},
    {kClassButton, 3, 0x4, 73, 1, 0xFFF8, 0x48, 0},
    {kClassLever, 3, 0x80004, 73, 1, 0xFFF8, 0x48, 0},
    {kClassTeleport, 14, 0x40002, 10, 2, 0xFFF8, 0x48, 1},
    {kClassRain, 10, 0x2000, 0, 0, 0x0, 0x0, 0},
    {kClassDoorFrame, 16, 0x8000, 0, 0, 0x0, 0x0, 0},
    {kClassPosition, 19, 0x80000000, 10, 0, 0xE600, 0x0, 0},
    {kClassBarrel, 21, 0x400000, 1, 0, 0x0, 0x0, 0},
    {kClassCrack, 35, 0x80, 1, 265, 0xFE38, 0x8, 0},
    {kClassWeb, 30, 0x80800020, 26, 265, 0xFE38, 0x8, 0},
    {kClassSpellTrap, 28, 0x80000002, 10, 6, 0xFE38, 0x8, 0},
    {kClassCandle01, 20, 0x400000, 9, 0, 0x1838, 0x8, 0},
    {kClassHerbFlower, 41, 0x80000002, 2, 7, 0xFE38, 0x8, 0},
    {kClassPassageTree, 40, 0x81000002, 10, 9, 0xFE38, 0x8, 2},
    {kClassTreeGroup, 12, 0x80010000, 2, 9, 0xFE38, 0x8, 0},
    {kClassCandle02, 20, 0x80000002, 10, 0, 0x1838, 0x8, 0},
    {kClassWallTrap, 26, 0x80, 9, 9, 0x400F838, 0x8, 0},
    {kClassStatue, 2, 0x4C000002, 14, 9, 0xFE38, 0x8, 0},
    {kClassWell, 29, 0x10, 13, 9, 0xFE38, 0x8, 0},
    {kClassTrap, 32, 0x80000002, 10, 6, 0xFFF8, 0x48, 0},
    {kClassStand, 2, 0xC000002, 14, 41, 0x200FE38, 0x8, 0},
    {kClassSphereStand, 24, 0x2, 10, 1, 0xFE38, 0x8, 0},
    {kClassFloorSwitch, 22, 0x80000002, 74, 38, 0xE7F8, 0x48, 0},
    {kClassSphereMarker, 34, 0x0, 0, 0, 0x0, 0x0, 0},
    {kClassEgg, 25, 0x400000, 9, 257, 0xFE38, 0x8, 0},
    {kClassSecretSwitch, 31, 0x4, 73, 1, 0xE7F8, 0x48, 0},
    {kClassNpc, 33, 0x6400000, 9, 128, 0xFE38, 0x8, 0},
    {kClassWallOfForce, 36, 0x40002, 26, 2, 0xFFF8, 0x48, 0},
    {kClassMapExit, 38, 0x80040002, 10, 2, 0xE600, 0x0, 0},
};

// Returns null for a class without a row. The table test looks for exactly that, and ExpectedFor()
// relies on there being a row.
const ClassConstants* ConstantsOf(MapObjectClass objectClass) {
  for (const ClassConstants& constants : kClassConstants) {
    if (constants.objectClass == objectClass) return &constants;
  }
  return nullptr;
}

// The class constants with the builder's changes for the kinds that differ.
ClassConstants ExpectedFor(const MapObjectKindInfo& kind) {
  // Works on a copy, so the changes for one kind do not reach the next kind of the same class.
  ClassConstants expected = *ConstantsOf(kind.objectClass);
  switch (kind.id) {
    // Of all the rows only the house door's traits hold the bit 128; taking it away turns 137 into
    // 9.
    case 11: expected.classCode = 39; expected.flags |= 0x80000000; expected.traits &= ~128u; break;
    case 28: case 30: expected.flags |= 0x20000000; break;
    // These kinds gain the bits that let them act like shelves: a method mask of 0xFE38 becomes
    // 0x200FE38, the value in the rows of the shelves and the stand.
    case 60: case 61: case 71: case 72:
      expected.flags |= 0x14000000;
      expected.actionMask |= 33;
      expected.methodMask |= 0x2000000;
      break;
    // Flags and traits are replaced here, not added to, while everything else still comes from the
    // row of the class.
    case 123: expected.flags = 0x1000080; expected.traits = 9; break;
    case 134: case 135: expected.actionMask = 9; break;
    default: break;
  }
  static const std::set<int> kSolidScenery = {64, 65, 66, 73, 75, 107, 108, 109, 113, 128, 131, 132, 134, 135, 141};
  // Runs after the switch, so 134 and 135 pass through both and keep their 9. For a plain scenery
  // row the action mask goes from 6 to (6 & ~6) | 9 = 9, and the flags from 0x80000002 to 2.
  if (kSolidScenery.count(kind.id)) {
    expected.actionMask = (expected.actionMask & ~6u) | 9;
    expected.flags &= ~0x80000000u;
  }
  return expected;
}

class BuiltRegistry : public ::testing::Test {
 protected:
  // Each test gets a registry of its own, built with a null game, so no object can have been
  // marked or loaded by an earlier test.
  void SetUp() override { registry.Build(nullptr); }
  MapObjectRegistry registry;
};

// The id has to be the index plus one, which lets a kind be found by position. Ids 0, -1 and 167,
// just outside the table, must give null.
TEST(MapObjectKindTable, HoldsEveryIdOnceWithItsClassConstantsKnown) {
  const MapObjectKindInfo* table = MapObjectKindTable();
  std::set<int> classesUsed;
  for (int i = 0; i < kMapObjectKindCount; ++i) {
    EXPECT_EQ(table[i].id, i + 1);
    EXPECT_TRUE(table[i].name && *table[i].name);
    EXPECT_TRUE(table[i].categoryName && *table[i].categoryName);
    EXPECT_NE(ConstantsOf(table[i].objectClass), nullptr) << (int)table[i].id;
    classesUsed.insert(table[i].objectClass);
    EXPECT_EQ(MapObjectKindInfoFor(i + 1), &table[i]);
  }
  // The set drops repeats, so equal counts mean that no class is left without a kind.
  EXPECT_EQ((int)classesUsed.size(), (int)kMapObjectClassCount);
  EXPECT_EQ(MapObjectKindInfoFor(0), nullptr);
  EXPECT_EQ(MapObjectKindInfoFor(167), nullptr);
  EXPECT_EQ(MapObjectKindInfoFor(-1), nullptr);
}

// When two kinds share a name and no category is given, the lower id wins: 20, not 48, for the
// blue bricks. A category that does not fit gives null even though the name exists.
TEST(MapObjectKindTable, FindsKindsByNameIgnoringCaseAndByCategory) {
  EXPECT_EQ(FindMapObjectKind("house door 01")->id, 1);
  EXPECT_EQ(FindMapObjectKind("POOL 01")->id, 79);
  EXPECT_EQ(FindMapObjectKind("wall of force")->id, 158);
  // The two names a wall and a backdrop share.
  EXPECT_EQ(FindMapObjectKind("blue bricks")->id, 20);
  EXPECT_EQ(FindMapObjectKind("blue bricks", "wall")->id, 48);
  EXPECT_EQ(FindMapObjectKind("brown bricks", "bg")->id, 165);
  EXPECT_EQ(FindMapObjectKind("brown bricks", "wall")->id, 49);
  EXPECT_EQ(FindMapObjectKind("blue bricks", "door"), nullptr);
  EXPECT_EQ(FindMapObjectKind("no such kind"), nullptr);
  EXPECT_EQ(FindMapObjectKind(nullptr), nullptr);
  // Every name finds its kind, given its category.
  const MapObjectKindInfo* table = MapObjectKindTable();
  // Compares addresses, so two kinds with both name and category alike would fail: one search can
  // return only one of them.
  for (int i = 0; i < kMapObjectKindCount; ++i) {
    EXPECT_EQ(FindMapObjectKind(table[i].name, table[i].categoryName), &table[i]) << table[i].name;
  }
}

// The first group of checks takes its values straight from the table, the second from
// ExpectedFor(). The trace names the kind, as one wrong constant usually shows up in every kind of
// its class.
TEST_F(BuiltRegistry, EveryKindIsBuiltAsTheCatalogueSays) {
  const MapObjectKindInfo* table = MapObjectKindTable();
  for (int i = 0; i < kMapObjectKindCount; ++i) {
    const MapObjectKindInfo& kind = table[i];
    SCOPED_TRACE(std::string("kind ") + std::to_string(kind.id) + " " + kind.name);
    MapObject* object = registry.GetKind(kind.id);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->kindId, kind.id);
    EXPECT_STREQ(object->name, kind.name);
    EXPECT_STREQ(object->categoryName, kind.categoryName);
    EXPECT_EQ(object->imageId, kind.imageId);
    EXPECT_EQ(object->options, kind.options);
    EXPECT_EQ(object->placement, kind.placement);
    EXPECT_EQ(object->automapSymbol, kind.automapSymbol);
    EXPECT_EQ(object->registry, &registry);
    // Building the registry only creates the objects. Marking a kind as needed and loading it are
    // later steps, so both start at 0.
    EXPECT_EQ(object->loaded, 0);
    EXPECT_EQ(object->needed, 0);
    ClassConstants expected = ExpectedFor(kind);
    EXPECT_EQ(object->classCode, expected.classCode);
    EXPECT_EQ(object->flags, expected.flags);
    EXPECT_EQ(object->traits, expected.traits);
    EXPECT_EQ(object->actionMask, expected.actionMask);
    EXPECT_EQ(object->methodMask, expected.methodMask);
    EXPECT_EQ(object->queryMask, expected.queryMask);
    EXPECT_EQ(object->moveStyle, expected.moveStyle);
  }
}

// Pins down single kinds by number, without going through the table, so a shift of the table's
// rows that kept its ids in order would still be noticed.
TEST_F(BuiltRegistry, AnswersTheKindsOtherCodeUsesDirectly) {
  EXPECT_EQ(registry.GetKind(0), nullptr);
  EXPECT_EQ(registry.GetKind(167), nullptr);
  EXPECT_EQ(registry.GetKind(-1), nullptr);
  EXPECT_STREQ(registry.GetKind(166)->name, "green bricks");
  EXPECT_EQ(registry.GetKind(166)->classCode, 11);
  EXPECT_STREQ(registry.GetKind(42)->categoryName, "stars up");
  EXPECT_EQ(registry.GetKind(46)->imageId, 7300);
  EXPECT_EQ(registry.GetKind(86)->imageId, 7310);
  for (int id : {51, 56, 150, 158, 160}) EXPECT_EQ(registry.GetKind(id)->imageId, 0) << id;
  EXPECT_STREQ(registry.GetKind(153)->name, "Man");

  // The column is an obstacle: used and bumped, not entered, and it hides
  // the pile of its cell.
  MapObject* column = registry.GetKind(64);
  EXPECT_EQ(column->actionMask & (kActionUse | kActionBump), (u32)(kActionUse | kActionBump));
  EXPECT_EQ(column->actionMask & (kActionEnter | kActionLeave), 0u);
  EXPECT_EQ(column->flags & MapObject::kFlagPileReachable, 0u);

  // The casts are unchecked and hold only while these three ids remain stairs kinds.
  EXPECT_EQ(static_cast<StairsObject*>(registry.GetKind(42))->direction, 1u);
  EXPECT_EQ(static_cast<StairsObject*>(registry.GetKind(43))->direction, 2u);
  EXPECT_EQ(static_cast<StairsObject*>(registry.GetKind(123))->inCell, 0u);
}

// The numbers are indices into the registry's remapSets, with -1 for no second set. The backdrops
// point into that array and hold no copies, so several can share a set: 20, 25 and 165 all use set
// 0.
TEST_F(BuiltRegistry, GivesTheBackdropsTheirShadingSets) {
  struct Expected {
    int kind;
    int first, second;
  };
  for (Expected e : {Expected{20, 0, -1}, Expected{21, 5, 5}, Expected{22, 1, 2}, Expected{25, 0, -1},
                     Expected{87, 6, -1}, Expected{165, 0, -1}}) {
    MapObject* backdrop = registry.GetKind(e.kind);
    EXPECT_EQ(backdrop->shadeSet, &registry.remapSets[e.first]) << e.kind;
    EXPECT_EQ(backdrop->secondSet, e.second < 0 ? nullptr : &registry.remapSets[e.second]) << e.kind;
    EXPECT_EQ(backdrop->category, 0) << e.kind;
  }
  // The city backdrop keeps a pair for the day and one for the night. After building it stands on
  // the day pair: its shadeSet, checked above, is set 1, the same as dayFirst.
  BackgroundObject* city = static_cast<BackgroundObject*>(registry.GetKind(22));
  EXPECT_EQ(city->nightFirst, &registry.remapSets[3]);
  EXPECT_EQ(city->nightSecond, &registry.remapSets[4]);
  EXPECT_EQ(city->dayFirst, &registry.remapSets[1]);
  BackgroundObject* forest = static_cast<BackgroundObject*>(registry.GetKind(21));
  // Null means that the forest has no night set, unlike the city.
  EXPECT_EQ(forest->nightFirst, nullptr);
}

}  // namespace
