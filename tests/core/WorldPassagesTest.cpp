// The demo worlds' ways from place to place, on the built data: every hole,
// exit, passage tree, circle and stair whose text names a target leads to an
// area that exists, and the places that each way of travelling needs stand
// with the states their rules read.
#include <gtest/gtest.h>

#include <string>

#include "core/Map.h"
#include "core/World.h"
#include "mapobjects/MapArea.h"
#include "support/BuiltDataFixture.h"

namespace {

constexpr u8 kHole01 = 28, kHole03 = 30, kHole01Up = 143, kHole03Up = 144, kMapExit = 160, kPassageTree = 105,
             kTeleport = 47, kStairUp = 42, kStairDown = 43, kLadder = 159, kExitHole = 123, kHouseWall02 = 7;

bool IsPassageKind(u8 kind) {
  for (u8 passage : {kHole01, kHole03, kHole01Up, kHole03Up, kMapExit, kPassageTree, kTeleport, kStairUp, kStairDown,
                     kLadder, kExitHole})
    if (kind == passage) return true;
  return false;
}

class WorldPassages : public BuiltDataFixture {
 protected:
  void SetUp() override {
    BuiltDataFixture::SetUp();
    StartGame();
    ASSERT_EQ(game.LoadWorlds(), 1);
  }
  // The area of that name in the world of that id, with its map.
  MapArea* Find(const char* worldId, const char* areaName, Map*& map) {
    map = nullptr;
    World* world = game.FindWorldById(worldId);
    return world ? world->FindArea(areaName, map) : nullptr;
  }
};

// The target is the text before the first '#'; a text that begins with one
// leads nowhere on purpose, so a demo world has none.
TEST_F(WorldPassages, EveryTargetNamesAnAreaOfItsWorld) {
  int passages = 0;
  for (i32 w = 0; w < game.worlds.Count(); ++w) {
    World* world = game.worlds.Get(w);
    for (i32 m = 0; m < world->maps.Count(); ++m) {
      Map* map = world->maps.Get(m);
      for (i32 a = 0; a < map->areaCount; ++a) {
        const MapArea& area = map->areas[a];
        if (!IsPassageKind(area.kind) || !area.text || !*area.text) continue;
        const std::string text = area.text;
        const std::string target = text.substr(0, text.find('#'));
        SCOPED_TRACE(std::string(map->name.CStr()) + " " + (area.name ? area.name : "?") + " \"" + text + "\"");
        ASSERT_FALSE(target.empty());
        Map* targetMap = nullptr;
        EXPECT_NE(world->FindArea(target.c_str(), targetMap), nullptr);
        ++passages;
      }
    }
  }
  EXPECT_GT(passages, 0);
}

// Each way of travelling the game knows, at least once in the demo worlds,
// and the loose wall that a bump brings down.
TEST_F(WorldPassages, EachKindOfPassageStandsWhereTheWalkFindsIt) {
  struct Case {
    const char* world;
    const char* area;
    const char* map;
    u8 kind;
    u8 state;
    const char* text;
    bool visible;
  };
  const Case cases[] = {
      {"Varnok", "fallhole", "dungeon01", kHole01, 48, "dungeon02", true},
      {"Varnok", "askhole", "dungeon01", kHole01, 255, "dungeon02#Climb down into the hole?", true},
      {"Varnok", "slowhole", "dungeon01", kHole01, 0x31, "dungeon02", true},
      {"Varnok", "wingstairs", "dungeon02", kStairUp, 0, "cellarwing", true},
      {"Varnok", "forestexit", "forest01", kMapExit, 0, "towngate#Go back to the town?", true},
      {"Varnok", "oldtree", "forest01", kPassageTree, 0, "forestroad", true},
      {"Varnok", "city01", "city01", kTeleport, 255, "", true},
      {"Varnok", "forestcircle", "forest01", kTeleport, 1, "city01#Step into the circle?", true},
      // The ending circle: the name is the one the game ends the journey by.
      {"Varnok", "journeysend", "dungeon02", kTeleport, 1, "", false},
      {"Frostmere", "homecircle", "frost01", kTeleport, 254, "", true},
      // Not the town's wall kind (house wall 01), so a bump reaches it.
      {"Varnok", "loosewall", "city01", kHouseWall02, 0, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.area);
    Map* map = nullptr;
    MapArea* area = Find(c.world, c.area, map);
    ASSERT_NE(area, nullptr);
    EXPECT_STREQ(map->name.CStr(), c.map);
    EXPECT_EQ(area->kind, c.kind);
    EXPECT_EQ(area->state, c.state);
    EXPECT_EQ(std::string(area->text ? area->text : ""), c.text);
    EXPECT_EQ(area->IsVisible() != 0, c.visible);
  }
}

// The main world's travel circles list the add-on beside the main world
// only when both are of one travel group.
TEST_F(WorldPassages, TheAddonSharesTheMainWorldsTravelGroup) {
  World* main = game.FindWorldById("Varnok");
  World* addon = game.FindWorldById("Frostmere");
  ASSERT_NE(main, nullptr);
  ASSERT_NE(addon, nullptr);
  EXPECT_EQ(addon->travelGroup, main->travelGroup);
}

}  // namespace
