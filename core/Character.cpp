// A character: set-up, items and equipment, use by class, the derived
// values and the stored form. Placeholder bodies until they are built.
#include "core/Character.h"

#include "content/ItemList.h"
#include "platform/Image.h"

Character::Character()
    : game(nullptr),
      catalogue(nullptr),
      flags(0),
      characterClass(0),
      xp(0),
      level(0),
      baseStr(0), baseDex(0), baseEnd(0), baseInt(0),
      str(0), dex(0), end(0), intelligence(0),
      points(0),
      strAllowance(0), dexAllowance(0), endAllowance(0), intAllowance(0),
      firstSchool(1),
      readySpell(-1),
      armourClass(0),
      damageMin(0), damageMax(0),
      modified(0),
      roundFlag(0),
      name(nullptr),
      spells{},
      poison(0),
      poisonCountdown(0),
      paralysed(0),
      hp(0), sp(0),
      maxHp(0), maxSp(0),
      portraitId(0),
      portrait(nullptr),
      placed(0),
      placedArea(0),
      placedTime(0),
      inventory(new ItemList(nullptr)),
      slots{},
      shownDamage(0),
      hitMarkerCountdown(0) {}

Character::~Character() {
  delete[] name;
  delete portrait;
  delete inventory;
}

const ClassRecord* Character::Setup(GameCore* owner, u32 newFlags, u32 newPortraitId, const char* newName,
                                    u32 newClass) {
  return nullptr;
}
void Character::SetLevelAndAttributes(u32 newLevel, i32 newStr, i32 newDex, i32 newEnd, i32 newInt) {}
void Character::Attach(GameCore* owner) {}
Image* Character::GetPortrait() { return nullptr; }
void Character::FreePortrait() {}

const char* Character::GetClassName(u32 classId) { return ""; }
int Character::IsCaster() const { return 0; }
i32 Character::GetClassValue(u32 school) const { return 0; }
const ClassRecord& Character::GetClassRecord() const {
  static const ClassRecord none = {};
  return none;
}

void Character::AddItem(Item* item) {}
void Character::RemoveItem(Item* item) {}
int Character::HasItemNamed(const char* tag) const { return 0; }
Item* Character::TakeItemNamed(const char* tag) { return nullptr; }
int Character::Equip(Item* item) { return 0; }
void Character::Unequip(Item* item) {}
Item* Character::GetEquipped(u32 slot) const { return nullptr; }
int Character::IsEquipped(const Item* item) const { return 0; }
int Character::HasTwoHandedWeapon() const { return 0; }
Item* Character::TakeRandomItem() { return nullptr; }

int Character::KnowsSpell(u32 id) const { return 0; }
void Character::LearnSpell(u32 id) {}

int Character::CanUseEffectively(const Item* item) const { return 1; }
const char* Character::GetUseWarning(const Item* item, u32 sentenceForm) const { return ""; }

void Character::Recalculate() {}

void Character::Write(RecordStream& stream, u32 version) {}
i32 Character::Read(RecordStream& stream, u32 version) { return 0; }
void Character::ClearSlotsHolding(const Item* item) {}
void Character::ReadSlots(RecordStream& stream, u32 version) {}
