#include "core/World.h"

#include "content/MonsterVariant.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "platform/PalmDatabase.h"

MonsterVariantTable::MonsterVariantTable()
    : game(nullptr), kindId(0), entries(new MonsterVariant[kEntries]), count(0) {}

MonsterVariantTable::~MonsterVariantTable() { delete[] entries; }

World::World()
    : game(nullptr),
      registry(nullptr),
      monsterKinds(nullptr),
      spells(nullptr),
      items(nullptr),
      database(nullptr),
      format(0),
      travelGroup(0),
      requiredMajor(1),
      requiredMinor(5),
      weatherLevel(0),
      weatherTarget(100),
      weatherStep(0),
      weatherSteps(0),
      weatherDelay(0),
      maps(10),
      currentMap(nullptr),
      saveBase(0),
      customNames(0),
      variantTables(new MonsterVariantTable[kVariantTables]) {}

World::~World() {
  currentMap = nullptr;
  maps.DeleteAll();
  delete[] variantTables;
  if (database) database->Close();
  delete database;
}

void World::Init(GameCore* owner) {
  game = owner;
  registry = owner ? owner->registry : nullptr;
  monsterKinds = owner ? owner->monsterKinds : nullptr;
  spells = owner ? owner->spells : nullptr;
  items = owner ? owner->items : nullptr;
  for (int k = 0; k < kVariantTables; ++k) {
    variantTables[k].game = owner;
    variantTables[k].kindId = (u32)k;
  }
}

const char* World::GetMonsterVariantName(u32 kind, i32 n) const {
  if (kind < 1 || kind >= (u32)kVariantTables) return "?";
  const MonsterVariantTable& table = variantTables[kind];
  const MonsterVariant& entry = table.entries[n >= 0 && n < table.count ? n : 0];
  return entry.name ? entry.name : "";
}
