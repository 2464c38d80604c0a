/*
 * Leads the party through a town door to a conversation, an inn or a shop. Using and bumping are
 * one action: OnBump reads the building and the opening hours from the area's state byte, then
 * either refuses or hands over to one of the Enter methods and returns its result. Inns and shops
 * are prepared on the way in, with hirelings placed or stock made only when needed. Stock lies in
 * a pile of the current map, tied to the door by the area's pile and time. The prisoner kind skips
 * building and hours and is entered as a house.
 */
#include "mapobjects/HouseDoorObject.h"

#include "content/ItemCatalogue.h"
#include "content/ItemKind.h"
#include "content/ItemList.h"
#include "core/AdventureServices.h"
#include "core/GameCore.h"
#include "core/HirelingRoster.h"
#include "core/Map.h"
#include "core/ScreenId.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectClassConstants.h"
#include "platform/RandomGenerator.h"
#include "platform/RecordIds.h"
#include "platform/TextHelpers.h"

namespace {

constexpr const char kEmptyText[] = "it's empty.";

// The item kinds a shop must sell from, by its building.
u32 RequiredItemFlags(u8 building) {
  switch (building) {
    case HouseDoorObject::kArmsShop: return kItemQuiver | kItemWeapon;
    case HouseDoorObject::kGoodsShop: return kItemGoods;
    case HouseDoorObject::kArmourShop: return kItemArmour;
    default: return 0;
  }
}

}  // namespace

HouseDoorObject::HouseDoorObject() { TakeClassConstants(ClassConstantsOf(kClassHouseDoor)); }

HouseDoorObject::~HouseDoorObject() { UnloadImages(); }

void HouseDoorObject::LoadImages(RemapSet* shade, RemapSet* second) {
  shadeSet = shade;
  if (loaded) return;
  u32 total = 0;
  // The prisoner is only ever seen through the door from the front.
  if (options == 1)
    sprites.LoadFront(game, imageId, shade, 1, total);
  else
    sprites.LoadAll(game, imageId, shade, 1, 1, total);
  imageBytes += (i32)total;
  loaded = 1;
}

void HouseDoorObject::UnloadImages() {
  sprites.Free();
  imageBytes = 0;
  loaded = 0;
}

void HouseDoorObject::InitArea(MapArea* area) {
  if (!area) return;
  if (kindId == kPrisonerKind) {
    delete[] area->text;
    area->text = StrDup("[03]?");
    return;
  }
  area->state = kNewDoorState;
}

WallMountedStyle HouseDoorObject::Style() const {
  WallMountedStyle style;
  style.placement = placement;
  style.faces = options == 1 ? WallMountedStyle::kFrontOnly : WallMountedStyle::kAllFaces;
  return style;
}

void HouseDoorObject::Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) {
  DrawWallMounted(*this, Style(), sprites, depth, column, face, side, cell);
}

i32 HouseDoorObject::OnUse(MapArea* area, MapCell* cell, u32* redraw) { return OnBump(area, cell, redraw); }

u8 HouseDoorObject::BuildingOf(const MapArea& area) const {
  return options == 1 ? (u8)kHouse : (u8)(area.state & kBuildingMask);
}

i32 HouseDoorObject::OnBump(MapArea* area, MapCell* cell, u32* redraw) {
  if (redraw) *redraw = 0;
  if (!adventure) return 0;
  // A door without an area is an empty house; the prisoner's stays silent.
  if (!area) return RefuseEntry(options != 1);
  if (!area->IsVisible()) return 0;
  // Cleared before the building is chosen, because EnterHouse and EnterInn store the area here and
  // a later reset would wipe it.
  adventure->SetNextScreenArguments(0, 0);
  const u8 building = BuildingOf(*area);
  if (building == kEmpty) return RefuseEntry(1);
  if (options != 1 && SaysClosed(*area)) return 0;
  switch (building) {
    case kHouse: return EnterHouse(area);
    case kInnA:
    case kInnB:
    case kInnC: return EnterInn(area);
    // The mask leaves 0 to 7, and with 0, 1, 2, 3 and 7 handled above, only the shops 4, 5 and 6
    // arrive here.
    default: return EnterShop(area);
  }
}

// Returns 1 after telling the party why it may not enter. A state of 9 (house, open by day) is
// refused at night. When the clock is neither day nor night, both tests fail and the door is open.
u32 HouseDoorObject::SaysClosed(const MapArea& area) {
  const char* closed = nullptr;
  if (adventure->IsDayTime() && !(area.state & kOpenByDay))
    closed = "It's closed in the day-time.";
  else if (adventure->IsNight() && !(area.state & kOpenByNight))
    closed = "It's closed in the night-time.";
  if (!closed) return 0;
  adventure->ShowMessageDefault(closed);
  adventure->PlaySound(kSoundDoorClosed);
  return 1;
}

i32 HouseDoorObject::RefuseEntry(u32 withSound) {
  adventure->ShowMessage(kEmptyText, game ? game->colours[1].Value() : 0);
  if (withSound) adventure->PlaySound(kSoundDoorClosed);
  return 0;
}

i32 HouseDoorObject::EnterHouse(MapArea* area) {
  adventure->SetNextScreenArguments(0, (uintptr_t)area);
  if (traits & kTraitEventAfterScript) adventure->PlaySound(kSoundDoorEnter);
  adventure->WaitUnderNextScreen();
  return kScreenConversation;
}

i32 HouseDoorObject::EnterInn(MapArea* area) {
  RefreshInn(area);
  adventure->SetNextScreenArguments(0, (uintptr_t)area);
  adventure->PlaySound(kSoundDoorEnter);
  adventure->WaitUnderNextScreen();
  return kScreenInn;
}

i32 HouseDoorObject::EnterShop(MapArea* area) {
  ItemList* stock = StockShop(area);
  // No pile could be made for the stock: nothing to sell.
  if (!stock) return RefuseEntry(1);
  // The request names the first member present when none is active; our
  // class code tells the character screen that it is a shop.
  return (i32)adventure->OpenItemScreen(area, stock, this, kSoundDoorEnter);
}

HouseDoorObject::StockTier HouseDoorObject::StockTierOf(u8 state) {
  switch (state & kTierMask) {
    case 0x40: return {2, 3, 5, 2, {5, 4, 5, 5, 4, 6}};
    case 0x80: return {3, 4, 10, 3, {4, 4, 7, 4, 8, 7}};
    case 0xA0:
      // The best goods shop draws from one level lower than the others.
      if ((state & kBuildingMask) == kGoodsShop) return {3, 4, 20, 4, {6, 6, 8, 6, 10, 10}};
      return {4, 5, 20, 4, {6, 6, 8, 6, 10, 10}};
    default: return {1, 2, 1, 1, {5, 5, 3, 5, 2, 4}};
  }
}

// A new door's state 56 masks to 0x20 and so gives class 1, while 0x60 matches no tier and comes
// back as 96.
u32 HouseDoorObject::InnClassOf(u8 state) {
  switch (state & kTierMask) {
    case 0x20: return 1;
    case 0x40: return 2;
    case 0x80: return 3;
    case 0xA0: return 4;
    default: return state & kTierMask;
  }
}

ItemList* HouseDoorObject::StockShop(MapArea* area) {
  if (!area || !adventure) return nullptr;
  Map* map = adventure->CurrentMap();
  ItemList* pile = map ? map->FindPile(area->pile) : nullptr;
  // The pile must hold something as well as be under 12 hours old, so a sold-out shop is restocked
  // at the next visit. At exactly 12 hours the stock is replaced.
  if (pile && pile->Count() > 0 && adventure->GetHoursSince(area->time) < kRestockHours) return pile;
  if (!pile) pile = FindOrAddStockPile(area);
  if (!pile) return nullptr;
  area->time = adventure->GetGameTime();
  // An old pile is emptied and reused, so restocking takes no further pile id from the map.
  pile->Clear();
  FillStock(pile, area->state);
  return pile;
}

ItemList* HouseDoorObject::FindOrAddStockPile(MapArea* area) {
  Map* map = adventure->CurrentMap();
  if (!map) return nullptr;
  auto* pile = new ItemList(game);
  const i32 id = map->AddPile(pile);
  // Every pile id is taken: the map did not take the list.
  if (!id) {
    delete pile;
    return nullptr;
  }
  // The id is kept in the area so that StockShop can find the same pile on the next visit.
  area->pile = (u8)id;
  return pile;
}

void HouseDoorObject::FillStock(ItemList* pile, u8 state) {
  ItemCatalogue* catalogue = game ? game->items : nullptr;
  if (!catalogue) return;
  const u8 building = state & kBuildingMask;
  const u32 required = RequiredItemFlags(building);
  const StockTier tier = StockTierOf(state);
  catalogue->GenerateTreasure(pile, tier.levelA, 10 + Random(8), required, tier.magicChance, tier.enchantLevel, 0);
  if (building == kGoodsShop) {
    for (u32 variant = 0; variant < 6; ++variant) {
      // For a base of 5 this asks for Random(10) + 2 potions, and for exactly 2 when there is no
      // random generator.
      const i32 base = tier.potions[variant];
      catalogue->AddPotions(pile, variant, Random(2 * base) + base / 2);
    }
  } else {
    catalogue->GenerateTreasure(pile, tier.levelB, 3 + Random(3), required, tier.magicChance, tier.enchantLevel, 0);
  }
  if (building == kArmsShop)
    catalogue->AddArrows(pile, tier.levelA, tier.levelB, (i32)tier.enchantLevel, 2 + Random(2));
}

// Expired placements are dropped before the count, otherwise hirelings whose stay has ended could
// still make the inn look occupied. The array only receives the list; the returned count decides,
// and at 0 a group of 3 + Random(2) is requested.
void HouseDoorObject::RefreshInn(MapArea* area) {
  HirelingRoster* roster = game ? game->roster : nullptr;
  if (!area || !roster) return;
  roster->ExpirePlacements();
  Character* waiting[HirelingRoster::kMaxListedAtInn] = {};
  if (roster->ListAtInn(area, waiting) == 0) roster->PlaceInInn(area, InnClassOf(area->state), 3 + Random(2));
}

// Falls back to 0 without a generator, which leaves each count in the stock and inn code at its
// fixed part.
i32 HouseDoorObject::Random(i32 n) const { return game && game->random ? game->random->Next(n) : 0; }
