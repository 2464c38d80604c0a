#pragma once
#include <string>
#include <vector>

#include "platform/RecordIds.h"
#include "platform/Types.h"

class GameCore;

// The builder's copy of the 25 monster kinds as the game builds them: the
// names the world sources use for them, their combat percentages and their
// name variants. The monster data record of the main world restates it, so
// writing the record changes nothing in the game; an add-on world starts
// its own name tables from it.
constexpr int kMonsterKindCount = 25;
constexpr int kMaxMonsterVariants = 10;
// The record of a maps database that holds the monster data.
constexpr u16 kMonsterDataRecord = 10001;

struct MonsterVariantData {
  const char* name;
  u8 colour;
  u8 level;
};

struct MonsterKindData {
  u8 id;
  const char* name;
  // Percentages of the monster's level.
  u32 damageMin, damageMax, hp, xp, armour, spellPower;
  u8 variantCount;
  MonsterVariantData variants[kMaxMonsterVariants];
};

extern const MonsterKindData kMonsterKindData[kMonsterKindCount];

// The kind named so (as the game names the species, any case), or the
// number 1..25; 0 when neither.
int FindMonsterKindId(const std::string& name);
// Kind 1..25; null for any other id.
const MonsterKindData* MonsterKindDataFor(int id);

// One world's own name variant of a kind (an add-on's name tables).
struct OwnMonsterVariant {
  int kind = 0;
  int index = 0;
  std::string name;
  int colour = 0;
  int level = 1;
  int line = 0;
};

// The main world's record: the kinds' percentages and variants as built.
std::vector<u8> MainMonsterDataRecord(GameCore* game, i32 format);
// An add-on's record: the variant tables of every kind, the built ones
// with the world's own variants put in their places.
std::vector<u8> AddonMonsterDataRecord(GameCore* game, i32 format, const std::vector<OwnMonsterVariant>& own);
