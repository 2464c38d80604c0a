// The random treasure of a map's containers, drawn when the map is first
// loaded.
#include "content/ItemCatalogue.h"
#include "content/ItemList.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObject.h"
#include "mapobjects/MapObjectRegistry.h"
#include "platform/RandomGenerator.h"

namespace {

// What a container's treasure draws from: the item kinds it must have and
// the ones it must not.
const u32 kTreasureRequired = 32;
const u32 kTreasureExcluded = 2048;

i32 Random(GameCore* game, i32 n) { return game && game->random ? game->random->Next(n) : 0; }

// The gold of a treasure level, drawn only when the gold roll wins.
i32 GoldFor(GameCore* game, i32 level) {
  switch (level) {
    case 1: return (Random(game, 4) + 2) * 10;
    case 2: return (Random(game, 11) + 5) * 20;
    case 3: return (Random(game, 7) + 4) * 100;
    case 4: return (Random(game, 10) + 1) * 1000;
    default: return (Random(game, 10) + 1) * 2000;
  }
}

}  // namespace

void Map::FillTreasure(MapArea* area) {
  if (!area) return;
  const i32 level = area->state;
  ItemList* container = area->pile ? FindPile(area->pile) : nullptr;
  if (!container) {
    const i32 id = NewPileId();
    // Every pile id is taken: the container stays empty rather than
    // holding a pile no id can find.
    if (!id) return;
    container = new ItemList(game);
    container->pileId = (u8)id;
    AttachPile(container);
    area->pile = (u8)id;
  }
  const i32 potions = Random(game, 2) + 1;
  const i32 goldRoll = Random(game, 100);
  const i32 itemCount = level >= 3 && level <= 5 ? Random(game, 2) + 1 : 1;
  if (level < 1 || level > 5) return;
  if (ItemCatalogue* catalogue = game ? game->items : nullptr) {
    catalogue->GenerateTreasure(container, (u32)level, itemCount, kTreasureRequired, 0, 0, kTreasureExcluded);
    catalogue->AddRandomPotions(container, level == 1 ? 1 : 2, potions);
  }
  if (goldRoll < 50) container->AddMoney(GoldFor(game, level));
}

void Map::FillAllTreasures() {
  if (!cells || !registry) return;
  for (i32 y = 0; y < height; ++y) {
    for (i32 x = 0; x < width; ++x) {
      const MapCell& cell = cells[(i64)width * y + x];
      for (i32 side = 0; side < MapCell::kSides; ++side) {
        MapObject* kind = registry->GetKind(cell.sideKind[side]);
        if (!kind || !(kind->flags & MapObject::kFlagTreasure)) continue;
        MapArea* area = FindArea(cell.sideArea[side]);
        if (area && area->state) FillTreasure(area);
      }
    }
  }
}
