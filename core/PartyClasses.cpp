// The tables every character reads through the Party: the experience
// table, the class records and the effect levels. Placeholder bodies.
#include "core/Party.h"

void Party::FillClassTables() {}

const ClassRecord& Party::GetClassRecord(u32 classId) const {
  static const ClassRecord none = {};
  return classId < kClassCount ? classRecords[classId] : none;
}

i64 Party::GetXpForLevel(u32 forLevel, u32 classId) const { return kUnreachableXp; }

u8 Party::GetEffect(u32 id) const { return id < kPartyEffectCount ? effectLevel[id] : 0; }
