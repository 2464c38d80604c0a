#include <gtest/gtest.h>

#include "mapobjects/MapObject.h"
#include "mapobjects/MapObjectRegistry.h"
#include "mapobjects/ScriptMethods.h"
#include "platform/TextHelpers.h"

namespace {

class Registry : public ::testing::Test {
 protected:
  void SetUp() override { registry.Build(nullptr); }
  MapObjectRegistry registry;
};

TEST_F(Registry, NamesItsColourVariantsByRecord) {
  EXPECT_EQ(registry.GetColour(0), nullptr);
  EXPECT_EQ(registry.GetColour(173), nullptr);
  EXPECT_EQ(registry.GetColour(-1), nullptr);
  EXPECT_STREQ(registry.colours[0].name, "(none)");
  EXPECT_EQ(registry.colours[0].id, 0u);
  struct Expected {
    int n;
    u32 id;
    const char* name;
  };
  for (Expected e : {Expected{1, 5500, "green"}, Expected{42, 5622, "green"}, Expected{43, 5750, "red"},
                     Expected{44, 5751, "gray"}, Expected{45, 5630, "gray"}, Expected{133, 5612, "purple"},
                     Expected{136, 4710, "blue"}, Expected{171, 4842, "red"}, Expected{172, 4870, "dark!"}}) {
    ColourVariant* colour = registry.GetColour(e.n);
    ASSERT_NE(colour, nullptr) << e.n;
    EXPECT_EQ(colour->id, e.id) << e.n;
    EXPECT_STREQ(colour->name, e.name) << e.n;
    // Without game data every table is missing, which draws unchanged.
    EXPECT_EQ(colour->Table(), nullptr);
  }
}

TEST_F(Registry, FindsScriptMethodsIgnoringCase) {
  EXPECT_EQ(MapObjectRegistry::FindScriptMethod("GETHP"), 0x1000000u);
  EXPECT_EQ(MapObjectRegistry::FindScriptMethod("isopened"), 0x1u);
  EXPECT_EQ(MapObjectRegistry::FindScriptMethod("addhp"), 0x400000u);
  EXPECT_EQ(MapObjectRegistry::FindScriptMethod("GetMinDiff"), 0x8000u);
  EXPECT_EQ(MapObjectRegistry::FindScriptMethod(""), 0u);
  EXPECT_EQ(MapObjectRegistry::FindScriptMethod("Opened"), 0u);
  EXPECT_EQ(MapObjectRegistry::FindScriptMethod(nullptr), 0u);
  // The table holds its own copies, AddHp twice.
  int addHp = 0;
  for (const ScriptMethodName& entry : registry.methodNames) {
    ASSERT_NE(entry.name, nullptr);
    EXPECT_EQ(MapObjectRegistry::FindScriptMethod(entry.name), entry.bit) << entry.name;
    if (StrCmp(entry.name, "AddHp") == 0) ++addHp;
  }
  EXPECT_EQ(addHp, 2);
}

TEST_F(Registry, GeometryReadsPastDepthFiveStayInTheTables) {
  EXPECT_EQ(registry.GetGeometry(0, 1), 168);
  EXPECT_EQ(registry.GetGeometry(9, 1), 102);
  EXPECT_EQ(registry.GetGeometry(11, 5), 20);
  // One flat array: depth 6 of a table is depth 0 of the next one.
  EXPECT_EQ(registry.GetGeometry(0, 6), -12);
  EXPECT_EQ(registry.GetGeometry(1, 6), 0);
  EXPECT_EQ(registry.GetGeometry(10, 6), 0);
  // Past the last table's end the last value answers, never memory beyond.
  EXPECT_EQ(registry.GetGeometry(11, 6), 20);
  EXPECT_EQ(registry.GetGeometry(11, 1000), 20);
  EXPECT_EQ(registry.GetGeometry(12, 0), 20);
  EXPECT_EQ(registry.GetGeometry(-1, 0), 216);
  EXPECT_EQ(registry.GetGeometry(3, -1), 0);
}

// Marks the kinds of a map, as the world does, and counts what waits.
i32 ChangeMap(MapObjectRegistry& registry, std::initializer_list<int> kinds, RemapSet* shade) {
  registry.ClearNeeded();
  for (int kind : kinds) registry.GetKind(kind)->MarkNeeded();
  return registry.UnloadUnneeded(shade);
}

TEST_F(Registry, LoadsOnlyWhatAMapNeedsWithItsShading) {
  RemapSet* dungeon = &registry.remapSets[0];
  RemapSet* forest = &registry.remapSets[5];
  EXPECT_EQ(ChangeMap(registry, {20, 48, 17, 55}, dungeon), 4);
  registry.LoadNeeded(dungeon, nullptr);
  for (int kind : {20, 48, 17, 55}) {
    EXPECT_EQ(registry.GetKind(kind)->loaded, 1);
    EXPECT_EQ(registry.GetKind(kind)->shadeSet, dungeon);
  }
  EXPECT_EQ(registry.GetKind(49)->loaded, 0);

  // The same kinds with the same shading: nothing to do.
  EXPECT_EQ(ChangeMap(registry, {20, 48, 17, 55}, dungeon), 0);
  EXPECT_EQ(registry.GetKind(48)->loaded, 1);

  // Another map: kinds it drops are unloaded, kept ones stay.
  EXPECT_EQ(ChangeMap(registry, {20, 48, 49}, dungeon), 1);
  EXPECT_EQ(registry.GetKind(17)->loaded, 0);
  EXPECT_EQ(registry.GetKind(48)->loaded, 1);
  registry.LoadNeeded(dungeon, nullptr);

  // Another shading reloads every needed kind.
  EXPECT_EQ(ChangeMap(registry, {20, 48, 49}, forest), 3);
  registry.LoadNeeded(forest, forest);
  EXPECT_EQ(registry.GetKind(49)->shadeSet, forest);

  // The end of a game unloads everything.
  registry.ClearNeeded();
  EXPECT_EQ(registry.UnloadUnneeded(nullptr), 0);
  for (int id = 1; id <= 166; ++id) EXPECT_EQ(registry.GetKind(id)->loaded, 0) << id;
}

TEST(RegistryRecords, ShadingSetsAndVariantsHaveTheirRecordIds) {
  EXPECT_EQ(ShadingSetRecord(0), 5300u);
  EXPECT_EQ(ShadingSetRecord(5), 5325u);
  EXPECT_EQ(ShadingSetRecord(6), 5335u);
  EXPECT_EQ(ShadingSetRecord(7), 0u);
  EXPECT_EQ(ColourVariantRecord(172), 4870u);
  EXPECT_EQ(ColourVariantRecord(0), 0u);
  EXPECT_STREQ(ColourVariantName(0), "(none)");
  EXPECT_EQ(ColourVariantName(173), nullptr);
}

}  // namespace
