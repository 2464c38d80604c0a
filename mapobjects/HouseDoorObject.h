#pragma once
#include "mapobjects/MapObject.h"
#include "mapobjects/WallMountedPlacement.h"
#include "mapobjects/WallMountedSprites.h"

class ItemList;

// The door of a building in a town: a house whose people talk, an inn or a
// shop, as its area's state says; also the prisoner kind (options 1), who
// always talks and is seen only from the front.
// Kinds 1, 2, 3, 11, 57, 125.
class HouseDoorObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 13;
  // The prisoner kind's own code, which the registry gives it.
  static constexpr i32 kPrisonerClassCode = 39;
  static constexpr i32 kPrisonerKind = 11;

  // The area's state byte: the building in bits 0-2, the opening hours in
  // bits 3 and 4, the shop's or inn's tier in bits 5-7.
  enum Building : u8 {
    kEmpty = 0,
    kHouse = 1,
    kInnA = 2,
    kInnB = 3,
    kArmsShop = 4,    // also sells quivers of arrows
    kGoodsShop = 5,   // also sells potions
    kArmourShop = 6,
    kInnC = 7,
  };
  static constexpr u8 kBuildingMask = 7;
  static constexpr u8 kOpenByDay = 8;
  static constexpr u8 kOpenByNight = 16;
  static constexpr u8 kTierMask = 0xE0;
  // A newly placed door: empty, open day and night, tier 1.
  static constexpr u8 kNewDoorState = 56;
  // A shop's stock is kept this long before it is made anew.
  static constexpr u32 kRestockHours = 12;

  // What a shop of a tier stocks: the treasure levels of the main and the
  // second draw, the chance of a magic item, the enchantment level, and the
  // base count of each of the six potion variants.
  struct StockTier {
    u32 levelA, levelB;
    i32 magicChance;
    u32 enchantLevel;
    i32 potions[6];
  };

  HouseDoorObject();
  ~HouseDoorObject() override;
  void LoadImages(RemapSet* shade, RemapSet* second) override;
  void UnloadImages() override;
  void InitArea(MapArea* area) override;
  void Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) override;
  i32 OnUse(MapArea* area, MapCell* cell, u32* redraw) override;
  i32 OnBump(MapArea* area, MapCell* cell, u32* redraw) override;

  // The shop's stock, the current map's pile of the area: kept while it
  // holds something and is younger than kRestockHours, else made anew.
  // Null when the map can take no more piles.
  ItemList* StockShop(MapArea* area);
  // Hirelings placed at the inn when none wait there.
  void RefreshInn(MapArea* area);

  // The building a door leads into: always a house for the prisoner.
  u8 BuildingOf(const MapArea& area) const;
  static StockTier StockTierOf(u8 state);
  // The hireling class of an inn's tier; patterns without a tier pass
  // their masked bits.
  static u32 InnClassOf(u8 state);
  WallMountedStyle Style() const;

  WallMountedSprites sprites;

 private:
  u32 SaysClosed(const MapArea& area);
  i32 RefuseEntry(u32 withSound);
  i32 EnterHouse(MapArea* area);
  i32 EnterInn(MapArea* area);
  i32 EnterShop(MapArea* area);
  // The pile the stock goes in: the area's, or a new one of the map.
  ItemList* FindOrAddStockPile(MapArea* area);
  void FillStock(ItemList* pile, u8 state);
  i32 Random(i32 n) const;
};
