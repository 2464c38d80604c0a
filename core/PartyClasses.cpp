// The tables every character reads through the Party: the experience
// table, the class records and the effect levels.
#include "core/Party.h"

namespace {

// Experience for levels 1..30; the levels above follow from running sums.
const u32 kFirstLevels[30] = {
    0,       400,     900,     1500,    2500,    4000,    7000,    11000,   17000,   25000,
    40000,   60000,   90000,   130000,  180000,  240000,  320000,  420000,  570000,  730000,
    920000,  1150000, 1410000, 1700000, 2020000, 2370000, 2750000, 3170000, 3630000, 4130000,
};

// By class id; the meaning of each column is ClassRecord::Index.
const ClassRecord kClassRecords[kClassCount] = {
    {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {{100, 0, 0, 0, 0, 0, 0, 100, 100, 100, 100, 100, 100}},  // Adventurer
    {{120, 1, 0, 70, 0, 0, 0, 100, 125, 75, 100, 100, 100}},  // Knight
    {{110, 0, 0, 0, 0, 0, 0, 100, 100, 50, 100, 100, 50}},    // Highlander
    {{110, 0, 0, 0, 0, 0, 0, 50, 125, 120, 75, 75, 50}},      // Swordmaster
    {{120, 1, 0, 100, 90, 0, 0, 125, 75, 75, 75, 120, 50}},   // Cleric
    {{130, 1, 0, 40, 100, 90, 90, 75, 75, 75, 50, 75, 50}},   // Mage
    {{130, 1, 0, 0, 0, 100, 100, 100, 100, 100, 75, 100, 75}},  // Battlemage
};

}  // namespace

void Party::FillClassTables() {
  xpTable[0] = 0;
  for (u32 level = 1; level <= 30; ++level) xpTable[level] = kFirstLevels[level - 1];
  // Each step grows by a step that itself grows, faster every ten levels.
  u32 sum = 4570000, step = 580000, growth = 40000;
  for (u32 level = 31; level <= kMaxCharacterLevel; ++level) {
    xpTable[level] = sum;
    sum += step;
    step += growth;
    if (level - 1 > 30 && (level - 1) % 10 == 0) growth += 20000;
  }
  for (u32 c = 0; c < kClassCount; ++c) classRecords[c] = kClassRecords[c];
}

const ClassRecord& Party::GetClassRecord(u32 classId) const {
  static const ClassRecord none = {};
  return classId < kClassCount ? classRecords[classId] : none;
}

i64 Party::GetXpForLevel(u32 forLevel, u32 classId) const {
  // The table ends at level 100: nothing above it can be reached.
  if (forLevel < 1 || forLevel > kMaxCharacterLevel) return kUnreachableXp;
  return (i64)xpTable[forLevel] * GetClassRecord(classId).values[ClassRecord::kXpFactor] / 100;
}

u8 Party::GetEffect(u32 id) const { return id < kPartyEffectCount ? effectLevel[id] : 0; }
