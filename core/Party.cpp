// The party: members and formation, gold, experience, effects, damage to
// the party, rest and the stored record. Placeholder bodies until the
// party's rules are built: each does nothing and answers 0 or none.
#include "core/Party.h"

#include "mapobjects/MapArea.h"

Party::Party()
    : ownArea(new MapArea()),
      members{},
      game(nullptr),
      adventure(nullptr),
      catalogue(nullptr),
      host(nullptr),
      roster(nullptr),
      xpTable{},
      classRecords{},
      destinations(10),
      characterView(0),
      gold(0),
      effectLevel{},
      effectDuration{},
      cardLevel(0),
      quests(10) {}

Party::~Party() { Destroy(); }

void Party::Destroy() {
  quests.Reset();
  destinations.Reset();
  delete ownArea;
  ownArea = nullptr;
}

void Party::SetUp(GameCore* owner) {
  game = owner;
  FillClassTables();
}
void Party::StartNew() {}
void Party::Reset() {}

void Party::AddMember(Character* character) {}
void Party::RemoveMember(Character* character) {}
i32 Party::CountMembers() const { return 0; }
Character* Party::GetFirstMember(u32 onlyAble) const { return nullptr; }
i32 Party::GetFirstMemberIndex(u32 onlyAble) const { return -1; }
int Party::IsDisabled() const { return 0; }
i32 Party::GetMaxLevel() const { return 0; }
i32 Party::GetMaxLivingLevel() const { return 0; }
i32 Party::GetMaxLivingInt() const { return 0; }
i32 Party::GetAverageLivingLevel() const { return 0; }
Character* Party::GetRandomLivingMember() const { return nullptr; }
void Party::RecalculateAll() {}
void Party::RestartHitMarkers() {}
i32 Party::LevelUpMembers(u32& outFlags) {
  outFlags = 0;
  return 0;
}

int Party::HasGold(u32 n) const { return 0; }
void Party::AddGold(i64 n, u32 show, u32 found) {}
void Party::PayGold(u32 n, u32 show) {}
void Party::AddXp(i64 n, u32 show) {}

void Party::SetEffect(u32 id, i32 effectLevelValue) {}
void Party::ClearEffect(u32 id) {}
void Party::ClearEffects() {}
void Party::TickEffects() {}
i32 Party::CastSpell(const Spell* spell, Character* caster) { return 0; }
i32 Party::CastOnMember(const Spell* spell, Character* caster, Character* target) { return 0; }
i32 Party::BlessAndUncurse(i32 blessLevel) { return 0; }
void Party::ApplyHourOfGods(i32 effectLevelValue) {}
void Party::TryCurse(i32 curseLevel) {}
void Party::TryParalyseMember(i32 attackLevel) {}

void Party::TakeHit(const Spell* spell, i32 power, i32 damage) {}
void Party::GetFormationTargets(u32 direction, Character* outMembers[4]) const {
  for (i32 i = 0; i < 4; ++i) outMembers[i] = nullptr;
}
void Party::DamageByFormation(i32 damage, u32 direction, i32& outTotal) { outTotal = 0; }
Character* Party::PickByFormation(u32 direction) const { return nullptr; }
Character* Party::DamageOneByFormation(i32 damage, u32 direction, i32& outTaken) {
  outTaken = 0;
  return nullptr;
}
void Party::DamageAllLiving(i32 n) {}
void Party::FallDamage() {}
Item* Party::StealItem() { return nullptr; }

void Party::HealAll(i32 n) {}
void Party::RestoreHpAll() {}
void Party::RestoreSpAll() {}
void Party::PoisonAll(u8 strength) {}
void Party::CurePoisonAll() {}
i32 Party::ReviveAll() { return 0; }
i32 Party::RestAtInn(u32& outAnyCured) {
  outAnyCured = 0;
  return 0;
}

void Party::Save(RecordStream& stream, u32 version) {}
i32 Party::Load(RecordStream& stream, u32 version) { return 0; }
