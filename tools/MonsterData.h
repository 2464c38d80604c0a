#pragma once
#include <string>
#include <vector>

#include "content/MonsterKindTableData.h"
#include "platform/RecordIds.h"
#include "platform/Types.h"

class GameCore;

// What the builder needs of the 25 monster kinds, read from the game's own
// table of them (content/MonsterKindTableData.cpp), so the world sources'
// kind names and the main world's monster data record always agree with
// what the game builds.
constexpr int kMonsterKindCount = kMonsterKindRowCount;
constexpr int kMaxMonsterVariants = 10;

// The kind named so (as the game names the species, any case), or the
// number 1..25; 0 when neither.
int FindMonsterKindId(const std::string& name);
// Kind 1..25; null for any other id.
const MonsterKindRow* MonsterKindDataFor(int id);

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
