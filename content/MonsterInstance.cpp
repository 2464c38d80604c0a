/*
 * Keeps one monster's state and moves it through a RecordStream in two layouts: a save form with
 * hit points and conditions, and a map form without them. The calls in Write and Read must match
 * field by field, as the values carry no labels, while TransferMapData uses one list of calls for
 * both directions. Between rounds, TickStatus wears down what Poison, SetCurse and SetParalysis
 * put on.
 */
#include "content/MonsterInstance.h"

#include "platform/RecordStream.h"

// Overwrites name without freeing it, as the constructor needs for a raw record; a record that
// already owns a name has to go through FreeName first.
void MonsterInstance::Init() {
  id = kind = variant = 0;
  name = nullptr;
  colour = flags = link = 0;
  x = y = 0;
  level = lootPile = 0;
  hp = maxHp = 11;
  animCounter = frame = hitCountdown = shownFlashing = 0;
  curseAmount = curseRounds = paralysisRounds = 0;
  poisonStrength = poisonRounds = 0;
}

void MonsterInstance::FreeName() {
  delete[] name;
  name = nullptr;
}

int MonsterInstance::IsPlaceable() const { return id != 0 && kind >= kMinKind && kind <= kMaxKind; }

void MonsterInstance::Write(RecordStream& stream) {
  stream.U8(id);
  stream.U8(kind);
  stream.U8(variant);
  stream.ScrambledText(&name);
  stream.U8(colour);
  // The pose and the flash belong to the moment the monster was drawn.
  u8 storedFlags = flags & (u8)~kTransientFlags;
  stream.U8(storedFlags);
  stream.U8(link);
  stream.U8(x);
  stream.U8(y);
  stream.U8(lootPile);
  stream.U8(level);
  // maxHp is in neither stored form, so Read leaves it as it was, 11 on a fresh record.
  stream.I16(hp);
  if (!HasConditions()) {
    u8 none = kNoConditions;
    stream.U8(none);
    return;
  }
  // A curse of 255 would read back as "no conditions": one less keeps the
  // other conditions.
  u8 curse = curseAmount == kNoConditions ? (u8)(kNoConditions - 1) : curseAmount;
  stream.U8(curse);
  stream.U8(curseRounds);
  stream.U8(paralysisRounds);
  stream.U8(poisonStrength);
  stream.U8(poisonRounds);
}

int MonsterInstance::Read(RecordStream& stream) {
  stream.U8(id);
  stream.U8(kind);
  stream.U8(variant);
  stream.ScrambledText(&name);
  stream.U8(colour);
  stream.U8(flags);
  flags &= (u8)~kTransientFlags;
  stream.U8(link);
  stream.U8(x);
  stream.U8(y);
  stream.U8(lootPile);
  stream.U8(level);
  stream.I16(hp);
  u8 condition = kNoConditions;
  stream.U8(condition);
  if (condition == kNoConditions) {
    curseAmount = curseRounds = paralysisRounds = poisonStrength = poisonRounds = 0;
  } else {
    curseAmount = condition;
    stream.U8(curseRounds);
    stream.U8(paralysisRounds);
    stream.U8(poisonStrength);
    stream.U8(poisonRounds);
  }
  animCounter = frame = hitCountdown = shownFlashing = 0;
  return !stream.Failed() && IsPlaceable();
}

int MonsterInstance::TransferMapData(RecordStream& stream, i32 version) {
  stream.U8(id);
  stream.U8(kind);
  stream.U8(variant);
  stream.ScrambledText(&name);
  stream.U8(colour);
  stream.U8(flags);
  if (!stream.IsWriting()) flags &= (u8)~kTransientFlags;
  stream.U8(link);
  if (version < 5) {
    // Two bytes of the oldest worlds that no rule reads.
    u8 unused = 0;
    stream.U8(unused);
    stream.U8(unused);
  }
  stream.U8(x);
  stream.U8(y);
  // Version 0 has no loot byte, so lootPile keeps its earlier value, 0 after Init.
  if (version > 0) stream.U8(lootPile);
  stream.U8(level);
  return !stream.Failed() && IsPlaceable();
}

void MonsterInstance::SetCurse(u8 amount, u8 rounds) {
  curseAmount = amount;
  curseRounds = rounds;
}

void MonsterInstance::SetParalysis(u8 rounds) { paralysisRounds = rounds; }

void MonsterInstance::Poison(u8 strength) {
  if (strength > poisonStrength) poisonStrength = strength;
  poisonRounds = 3;
}

void MonsterInstance::TickStatus() {
  // Strength 2 with 3 rounds costs 2 points on four ticks, as the tick that finds the rounds at 0
  // still hurts before it lowers the strength; strength 1 then costs 1 on four more, 12 in all.
  if (poisonStrength) {
    hp = hp > poisonStrength ? (i16)(hp - poisonStrength) : (i16)1;
    StartHitFlash();
    if (poisonRounds) {
      --poisonRounds;
    } else {
      --poisonStrength;
      if (poisonStrength) poisonRounds = 3;
    }
  }
  if (paralysisRounds) --paralysisRounds;
  // The curse ends one round after its rounds ran out.
  if (curseRounds) --curseRounds;
  else curseAmount = 0;
}

i32 MonsterInstance::GetHealthState(i32& outPercent) const {
  const i32 maximum = maxHp ? maxHp : 1;
  i32 percent = (i32)hp * 100 / maximum;
  outPercent = percent < 0 ? 0 : percent > 100 ? 100 : percent;
  // The bounds are whole tenths of maxHp, not outPercent: with maxHp 11 they are 7 and 3, so 8 is
  // healthy, 7 to 4 hurt and 3 badly hurt.
  if (hp > maxHp * 7 / 10) return 0;
  if (hp <= maxHp * 3 / 10) return 2;
  return 1;
}

bool MonsterInstance::IsNear(i32 cellX, i32 cellY) const {
  const i32 dx = (i32)x - cellX, dy = (i32)y - cellY;
  return dx >= -5 && dx <= 5 && dy >= -5 && dy <= 5;
}

bool MonsterInstance::IsAdjacent(i32 cellX, i32 cellY) const {
  const i32 dx = (i32)x - cellX, dy = (i32)y - cellY;
  return (dx == 0 && (dy == 1 || dy == -1)) || (dy == 0 && (dx == 1 || dx == -1));
}

void MonsterInstance::FlipFrame() {
  // Swaps 0 and 1, which holds only while frame is one of these: 2 would wrap to 255.
  frame = (u8)(1 - frame);
  animCounter = 1;
}
