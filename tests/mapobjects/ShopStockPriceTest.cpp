// The shops of the demo worlds, on the built data: whatever a shop stocks
// costs something at that shop's prices. Each shop's state is stocked on
// the town's shop door again and again, a new stock every twelve hours,
// so that every kind and variant its tier draws comes up.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "adventure/AdventureScreen.h"
#include "content/Item.h"
#include "content/ItemCatalogue.h"
#include "content/ItemKind.h"
#include "content/ItemList.h"
#include "core/Map.h"
#include "core/World.h"
#include "mapobjects/HouseDoorObject.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectRegistry.h"
#include "platform/String.h"
#include "screens/character/CharacterOpening.h"
#include "screens/character/ShopRules.h"
#include "support/TownFixture.h"

namespace {

constexpr u32 kRestockMinutes = 12 * 60;
constexpr int kStockings = 300;

class ShopStockPrices : public TownFixture {
 protected:
  // The state of every shop door of the demo worlds, with where it stands.
  std::set<std::pair<u8, std::string>> DemoShops() {
    std::set<std::pair<u8, std::string>> shops;
    for (i32 w = 0; w < game.worlds.Count(); ++w) {
      World* world = game.worlds.Get(w);
      for (i32 m = 0; m < world->maps.Count(); ++m) {
        const Map* map = world->maps.Get(m);
        for (i32 a = 0; a < map->areaCount; ++a) {
          const MapArea& area = map->areas[a];
          MapObject* kind = game.registry->GetKind(area.kind);
          if (!kind || kind->classCode != HouseDoorObject::kClassCode) continue;
          const u8 building = static_cast<HouseDoorObject*>(kind)->BuildingOf(area);
          if (building != HouseDoorObject::kArmsShop && building != HouseDoorObject::kGoodsShop &&
              building != HouseDoorObject::kArmourShop)
            continue;
          shops.insert({area.state, std::string(world->id.CStr()) + "/" + map->name.CStr() + " " +
                                        (area.name ? area.name : "?")});
        }
      }
    }
    return shops;
  }
  std::string NameOf(const Item* item) {
    String name;
    u32 enchanted = 0, quest = 0;
    GetItemName(game.items->GetKind(item->kind), item, name, enchanted, quest);
    return name.CStr();
  }
};

TEST_F(ShopStockPrices, NoShopOfTheDemoWorldsStocksAnythingForNothing) {
  Begin();
  MapArea* door = town->FindAreaByName("shopdoor");
  ASSERT_NE(door, nullptr);
  auto* doorKind = static_cast<HouseDoorObject*>(game.registry->GetKind(door->kind));
  ASSERT_NE(doorKind, nullptr);
  const auto shops = DemoShops();
  ASSERT_GE(shops.size(), 3u) << "the armourer, the fine armoury and the herbalist";
  for (const auto& [state, where] : shops) {
    SCOPED_TRACE(where);
    const u32 factor = CharacterOpening::ShopTermsOf(state).priceFactor;
    door->state = state;
    std::set<std::string> free;
    int stocked = 0;
    for (int round = 0; round < kStockings; ++round) {
      adventure->gameTime += kRestockMinutes;
      ItemList* stock = doorKind->StockShop(door);
      ASSERT_NE(stock, nullptr);
      for (i32 i = 0; i < stock->Count(); ++i) {
        const Item* item = stock->At(i);
        i32 ac = 0, low = 0, high = 0, value = 0;
        GetItemStats(game.items->GetKind(item->kind), item, ac, low, high, value);
        if (ShopBuyingPrice(value, factor) == 0) free.insert(NameOf(item));
        ++stocked;
      }
    }
    EXPECT_GT(stocked, 0);
    for (const std::string& name : free) ADD_FAILURE() << "stocks " << name << " for 0";
  }
}

}  // namespace
