#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/GameCore.h"
#include "core/Map.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectKinds.h"
#include "mapobjects/MapObjectRegistry.h"
#include "platform/Blob.h"
#include "platform/PalmDatabase.h"
#include "platform/RecordIds.h"
#include "platform/RecordStream.h"
#include "support/ViewTour.h"
#include "tools/DataBuilder.h"

namespace {

// The maps of the built demo world, read as the game reads them; map m
// keeps its records from 100 + 10 m.
class BuiltWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    game = NewToolGame();
    PalmDatabase data;
    data.Init(game);
    ASSERT_TRUE(data.Open((std::string(VARNOK_BIN_DIR) + "/VarnokData.pdb").c_str()));
    game->scrambleTable = data.GetRecord(kScramblePadRecord);
    data.Close();
    registry.Build(nullptr);
    game->registry = &registry;
    PalmDatabase world;
    world.Init(game);
    ASSERT_TRUE(world.Open((std::string(VARNOK_BIN_DIR) + "/Varnok.pdb").c_str()));
    for (u16 base = 100; Blob* header = world.GetRecord(base); base = (u16)(base + 10)) {
      delete header;
      auto map = std::make_unique<Map>();
      map->Init(game);
      Read(world, *map, base + 0, &Map::ReadHeader);
      Read(world, *map, base + 1, &Map::SerializeCells);
      Read(world, *map, base + 2, &Map::SerializeAreas);
      maps.push_back(std::move(map));
    }
    world.Close();
  }
  void TearDown() override {
    maps.clear();
    game->registry = nullptr;
    delete game;
  }
  void Read(PalmDatabase& world, Map& map, u32 id, i32 (Map::*reader)(RecordStream&, i32)) {
    Blob* record = world.GetRecord((u16)id);
    ASSERT_NE(record, nullptr) << id;
    RecordStream stream;
    stream.OpenForRead(game, record->data, record->size);
    EXPECT_TRUE((map.*reader)(stream, 21)) << id;
    delete record;
  }
  Map* MapNamed(const char* name) {
    for (auto& map : maps)
      if (std::strcmp(map->name.CStr(), name) == 0) return map.get();
    return nullptr;
  }
  // The kinds a map places: main, overlay, side and decoration kinds.
  static void AddPlacedKinds(const Map& map, std::set<int>& kinds) {
    for (i32 i = 0; i < map.width * map.height; ++i) {
      const MapCell& cell = map.cells[i];
      for (int kind : {cell.kind, cell.overlayKind}) kinds.insert(kind);
      for (int s = 0; s < MapCell::kSides; ++s) {
        kinds.insert(cell.sideKind[s]);
        kinds.insert(cell.decoration[s]);
      }
    }
    kinds.erase(0);
  }
  // The kinds the 30 cells of a stop's view hold where the view asks them
  // to draw: main and overlay kinds, the side facing the party and, in the
  // outer columns, the side toward the party's line (the own column's right).
  static void AddKindsInView(Map& map, const ViewTourStop& stop, std::set<int>& kinds) {
    MapCell* view[Map::kViewCells];
    i32 sideDx, sideDy, forwardDx, forwardDy;
    map.GetViewCells(stop.facing, stop.x, stop.y, sideDx, sideDy, forwardDx, forwardDy, view);
    const int back = (stop.facing + 2) & 3, left = (stop.facing + 1) & 3, right = (stop.facing + 3) & 3;
    for (int i = 0; i < Map::kViewCells; ++i) {
      const MapCell* cell = view[i];
      if (cell == &map.blankCell) continue;
      kinds.insert(cell->kind);
      kinds.insert(cell->overlayKind);
      for (int s : {back, i % 5 > 2 ? left : right}) {
        kinds.insert(cell->sideKind[s]);
        kinds.insert(cell->decoration[s]);
      }
    }
    kinds.erase(0);
  }

  GameCore* game = nullptr;
  MapObjectRegistry registry;
  std::vector<std::unique_ptr<Map>> maps;
};

// Each stop stands where a party can stand: on a map of the world, on an
// open cell of it, with a facing and parity bits the screen can hold and
// the area it opens on that map.
TEST_F(BuiltWorld, EveryViewTourStopIsAPlaceThePartyCanStand) {
  ASSERT_GE(kViewTourStops, 12);
  std::set<std::string> names;
  for (const ViewTourStop& stop : kViewTour) {
    SCOPED_TRACE(stop.name);
    EXPECT_TRUE(names.insert(stop.name).second) << "two stops of one name";
    Map* map = MapNamed(stop.map);
    ASSERT_NE(map, nullptr);
    MapCell* cell = map->GetCell(stop.x, stop.y);
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(map->IsCellBlocked(cell, 1));
    EXPECT_GE(stop.facing, 0);
    EXPECT_LE(stop.facing, 3);
    EXPECT_LE(stop.parityA | stop.parityB | stop.parityC, 1u);
    if (stop.openArea) {
      EXPECT_NE(map->FindAreaByName(stop.openArea), nullptr) << stop.openArea;
    }
    EXPECT_EQ(stop.weather > 0, map->defaultKinds[Map::kWeather].kind != 0) << "rain only where the map has it";
  }
}

// A kind placed on a demo map that no stop has in view would go unseen by
// the golden frames and the contact sheet.
TEST_F(BuiltWorld, TheViewTourHasEveryPlacedKindInView) {
  std::set<int> placed, inView;
  for (auto& map : maps) AddPlacedKinds(*map, placed);
  for (const ViewTourStop& stop : kViewTour)
    if (Map* map = MapNamed(stop.map)) AddKindsInView(*map, stop, inView);
  for (int kind : placed) {
    const MapObjectKindInfo* info = MapObjectKindInfoFor(kind);
    EXPECT_TRUE(inView.count(kind)) << "kind " << kind << " \"" << (info ? info->name : "?")
                                    << "\" is in no stop's view";
  }
  std::set<std::string> toured;
  for (const ViewTourStop& stop : kViewTour) toured.insert(stop.map);
  for (auto& map : maps) EXPECT_TRUE(toured.count(map->name.CStr())) << map->name.CStr() << " has no stop";
}

}  // namespace
