#pragma once
#include "platform/Types.h"

// The rows the kind table builds its 25 kinds from (MonsterKindTableData.cpp).
struct MonsterVariantRow {
  const char* name;
  u8 colour;
  u8 level;
};

struct MonsterSpellRow {
  u8 spellId;
  u8 chance;
};

struct MonsterKindRow {
  u32 id;
  const char* name;
  u32 imageBase;
  u32 flags;
  i32 talkX, talkY;  // as drawn at full size; the kind keeps six tenths
  u32 attackSound;
  i32 damageMinPercent, damageMaxPercent, hpPercent, xpPercent, armourPercent, spellPowerPercent;
  i32 poisonChance;  // 0: not set
  const MonsterVariantRow* variants;
  i32 variantCount;
  const MonsterSpellRow* spells;
  i32 spellCount;
  const i32* resistances;  // (spell id, percent) pairs ending with 0, 0
};

constexpr int kMonsterKindRowCount = 25;
extern const MonsterKindRow kMonsterKindRows[kMonsterKindRowCount];
