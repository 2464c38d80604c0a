// A character: set-up, items and equipment, use by class, the derived
// values and the stored form. The rules that change it in play are in
// CharacterRules.cpp.
#include "core/Character.h"

#include "content/Item.h"
#include "content/ItemCatalogue.h"
#include "content/ItemKind.h"
#include "content/ItemList.h"
#include "core/GameCore.h"
#include "core/Party.h"
#include "platform/Image.h"
#include "platform/RandomGenerator.h"
#include "platform/RecordIds.h"
#include "platform/RecordStream.h"

namespace {

i32 SaturatedI32(i64 n) { return n < INT32_MIN ? INT32_MIN : n > INT32_MAX ? INT32_MAX : (i32)n; }

// The weapon groups a class uses more or less well, in the order both the
// damage scaling and the use warnings take them; heavy weapons last.
struct WeaponGroup {
  u32 flag;
  u32 index;
};
// JudgeUse loops to one less than this to leave out the heavy weapons, so their row must stay
// last.
constexpr i32 kWeaponGroupCount = 5;
const WeaponGroup kWeaponGroups[kWeaponGroupCount] = {{kItemAxes, ClassRecord::kUseAxes},
                                                      {kItemDaggers, ClassRecord::kUseDaggers},
                                                      {kItemHammers, ClassRecord::kUseHammers},
                                                      {kItemSwords, ClassRecord::kUseSwords},
                                                      {kItemHeavyWeapons, ClassRecord::kUseHeavyWeapons}};

const char* const kClassNames[kClassCount] = {
    "", "Adventurer", "Knight", "Highlander", "Swordmaster", "Cleric", "Mage", "Battlemage",
};

// The school the class casts first: the lowest with a proficiency.
u32 FirstSchoolOf(const ClassRecord& record) {
  // Healing is tried first, so a class with proficiency only in the third and fourth schools gets
  // 3.
  for (u32 school = 1; school <= 4; ++school)
    if (record.values[ClassRecord::kSchoolHealing + school - 1] != 0) return school;
  // 5 stands for no school at all; Read accepts it as a valid stored value.
  return 5;
}

// How well the class uses an item, as GetUseWarning words it.
enum ItemUse { kUseWell, kUseTooHeavy, kUseIneffective };

// The first finding wins, and an item is used well only when the class has at least 100 in each
// group that applies. An unknown kind counts as used well, so it brings no warning.
ItemUse JudgeUse(const ItemKind* kind, const ClassRecord& record, u32 characterClass) {
  if (!kind) return kUseWell;
  const i32* use = record.values;
  if ((kind->flags & kItemHeavyArmour) && use[ClassRecord::kUseHeavyArmour] < 100)
    return characterClass == kClassHighlander ? kUseIneffective : kUseTooHeavy;
  if (kind->slot != kSlotWeapon) return kUseWell;
  if ((kind->flags & kItemHeavyWeapons) && use[ClassRecord::kUseHeavyWeapons] < 100) return kUseTooHeavy;
  // The heavy weapons were judged first: the other groups warn otherwise.
  for (i32 g = 0; g < kWeaponGroupCount - 1; ++g)
    if ((kind->flags & kWeaponGroups[g].flag) && use[kWeaponGroups[g].index] < 100) return kUseIneffective;
  return kUseWell;
}

// A weapon's damage scaled by the class's use of each group it is in, one
// group after the other, in this order.
i32 ScaleWeaponDamage(i32 value, const ItemKind* kind, const ClassRecord& record) {
  // An item in two groups is scaled twice, and each division drops its fraction: 15 at 50 and then
  // 50 percent becomes 7, then 3. The product is taken in 64 bits so that a large percentage
  // cannot overflow it.
  for (const WeaponGroup& group : kWeaponGroups) {
    const i32 percent = record.values[group.index];
    if ((kind->flags & group.flag) && percent != 100) value = (i32)((i64)value * percent / 100);
  }
  return value;
}

int IsBow(const Item* item) { return item && (item->kind == kKindShortBow || item->kind == kKindLongBow); }

}  // namespace

// The inventory exists from the start but has no game until Attach gives it one. Level and class
// stay 0 until Setup and SetLevelAndAttributes, or Read, fill them.
Character::Character()
    : game(nullptr),
      catalogue(nullptr),
      flags(0),
      characterClass(0),
      xp(0),
      level(0),
      baseStr(0),
      baseDex(0),
      baseEnd(0),
      baseInt(0),
      str(0),
      dex(0),
      end(0),
      intelligence(0),
      points(0),
      strAllowance(0),
      dexAllowance(0),
      endAllowance(0),
      intAllowance(0),
      firstSchool(1),
      readySpell(-1),
      armourClass(0),
      damageMin(0),
      damageMax(0),
      modified(0),
      roundFlag(0),
      name(nullptr),
      spells{},
      poison(0),
      poisonCountdown(0),
      paralysed(0),
      hp(0),
      sp(0),
      maxHp(0),
      maxSp(0),
      portraitId(0),
      portrait(nullptr),
      placed(0),
      placedArea(0),
      placedTime(0),
      inventory(new ItemList(nullptr)),
      slots{},
      shownDamage(0),
      hitMarkerCountdown(0) {}

// The slots are not deleted here: they only point at items that the inventory holds.
Character::~Character() {
  delete[] name;
  delete portrait;
  delete inventory;
}

// ------------------------------------------------------------ set-up

const ClassRecord* Character::Setup(GameCore* owner, u32 newFlags, u32 newPortraitId, const char* newName,
                                    u32 newClass) {
  // Attach comes first because GetClassRecord below finds the class's record through the game's
  // party.
  Attach(owner);
  flags = newFlags;
  portraitId = newPortraitId;
  delete[] name;
  name = CopyItemText(newName);
  characterClass = newClass;
  firstSchool = FirstSchoolOf(GetClassRecord());
  // An unknown class gives null, yet the fields above have been set all the same.
  return newClass >= 1 && newClass < kClassCount ? &GetClassRecord() : nullptr;
}

// Needs Setup first, since the experience threshold depends on the class as well as the level. The
// character starts with full hp and sp.
void Character::SetLevelAndAttributes(u32 newLevel, i32 newStr, i32 newDex, i32 newEnd, i32 newInt) {
  level = newLevel < 1 ? 1 : newLevel > kMaxCharacterLevel ? kMaxCharacterLevel : newLevel;
  const i64 need = game && game->party ? game->party->GetXpForLevel(level, characterClass) : 0;
  // The marker for an unreachable level is tested in 64 bits, before the cast; such a level starts
  // with 0 experience.
  xp = need == Party::kUnreachableXp ? 0 : (i32)need;
  // Above level 1 a random part, drawn from a tenth of the threshold, is added: a threshold of
  // 2000 draws with 200.
  if (level != 1 && game && game->random) xp += game->random->Next(xp / 10);
  str = baseStr = newStr;
  dex = baseDex = newDex;
  end = baseEnd = newEnd;
  intelligence = baseInt = newInt;
  // This must run before hp and sp are set, as it works out the maxima they are copied from.
  Recalculate();
  hp = maxHp;
  sp = maxSp;
}

// The catalogue is copied from the owner here, so Attach must run again if the owner's catalogue
// is replaced. Without one no item has a kind, and Equip refuses everything.
void Character::Attach(GameCore* owner) {
  game = owner;
  catalogue = owner ? owner->items : nullptr;
  inventory->game = owner;
}

Image* Character::GetPortrait() {
  // The picture is loaded on first use and kept until FreePortrait; a load that gave none is tried
  // again at the next call. The character owns it, so callers must not delete it.
  if (!portrait && game) portrait = game->LoadPortrait((i32)portraitId);
  return portrait;
}

void Character::FreePortrait() {
  delete portrait;
  portrait = nullptr;
}

const char* Character::GetClassName(u32 classId) { return classId < kClassCount ? kClassNames[classId] : ""; }

// Recalculate gives spell points to these classes alone; the others have a maximum of 0.
int Character::IsCaster() const {
  return characterClass == kClassKnight || characterClass == kClassCleric || characterClass == kClassMage ||
         characterClass == kClassBattlemage;
}

i32 Character::GetClassValue(u32 school) const {
  if (school < 1 || school > 4) return 0;
  // Schools 1 to 4 are found at values 3 to 6 of the record.
  return GetClassRecord().values[school + 2];
}

const ClassRecord& Character::GetClassRecord() const {
  // Callers always get a record to refer to. With this one all percentages are 0, so weapons of
  // any group do no damage and heavy armour protects nothing.
  static const ClassRecord none = {};
  return game && game->party ? game->party->GetClassRecord(characterClass) : none;
}

// ------------------------------------------------------------- items

void Character::AddItem(Item* item) { inventory->Insert(item); }

void Character::RemoveItem(Item* item) {
  if (!item) return;
  // The item leaves its slot before it leaves the inventory; otherwise the slot would point at an
  // item the character no longer has, and its bonuses would stay counted.
  if (IsEquipped(item)) Unequip(item);
  inventory->Remove(item);
}

int Character::HasItemNamed(const char* tag) const { return tag && tag[0] && inventory->FindByTag(tag); }

// The item comes back detached from the character, worn or not, and is the caller's to keep or
// free. Null when no item has the tag.
Item* Character::TakeItemNamed(const char* tag) {
  Item* item = tag && tag[0] ? inventory->FindByTag(tag) : nullptr;
  RemoveItem(item);
  return item;
}

// Answers 0 and changes nothing when the item cannot be worn. Class and sex are not tested here; a
// poor class use only lowers the values that Recalculate works out.
int Character::Equip(Item* item) {
  ItemKind* kind = item && catalogue ? catalogue->GetKind(item->kind) : nullptr;
  // Slot 0 is never worn and there are only 14 slots; an item outside the
  // inventory would be left behind in its slot when its owner frees it.
  if (!kind || kind->slot == kSlotUnused || kind->slot >= kSlotCount || inventory->IndexOf(item) < 0) return 0;
  // A bow needs both hands: it and a shield exclude each other.
  if (IsBow(item)) slots[kSlotShield] = nullptr;
  // Only a bow gives way to the shield; any other weapon stays in hand.
  if (kind->slot == kSlotShield && IsBow(slots[kSlotWeapon])) slots[kSlotWeapon] = nullptr;
  // The item worn here before is merely no longer worn: it stays in the inventory.
  slots[kind->slot] = item;
  Recalculate();
  return 1;
}

void Character::Unequip(Item* item) {
  ItemKind* kind = item && catalogue ? catalogue->GetKind(item->kind) : nullptr;
  if (!kind || kind->slot >= kSlotCount) return;
  // Only the slot holding this item: another item of its slot stays worn.
  if (slots[kind->slot] == item) slots[kind->slot] = nullptr;
  // The bonuses of the item just taken off are still in the derived values until this runs.
  Recalculate();
}

Item* Character::GetEquipped(u32 slot) const { return slot < kSlotCount ? slots[slot] : nullptr; }

// Compares the pointer, not the kind: of two equal daggers only the one in the slot counts as
// worn.
int Character::IsEquipped(const Item* item) const {
  ItemKind* kind = item && catalogue ? catalogue->GetKind(item->kind) : nullptr;
  return kind && kind->slot < kSlotCount && slots[kind->slot] == item;
}

int Character::HasTwoHandedWeapon() const { return IsBow(slots[kSlotWeapon]); }

// Takes an item that is neither worn nor tagged out of the inventory and hands it to the caller.
// Derived values need no update, since nothing worn is taken.
Item* Character::TakeRandomItem() {
  const i32 count = inventory->Count();
  if (count < 1 || !game || !game->random) return nullptr;
  // The draws are bounded because every item may be worn or tagged. Null can therefore also come
  // from bad luck, when few of many items qualify.
  for (i32 draw = 0; draw < 100; ++draw) {
    const i32 index = game->random->Next(count);
    Item* item = inventory->At(index);
    if (!item || (item->tag && item->tag[0]) || IsEquipped(item)) continue;
    return inventory->RemoveAt(index);
  }
  return nullptr;
}

// ------------------------------------------------------------ spells

int Character::KnowsSpell(u32 id) const { return id < kCharacterSpellCount && spells[id]; }

void Character::LearnSpell(u32 id) {
  if (id < kCharacterSpellCount) spells[id] = 1;
}

// -------------------------------------------------- use of items by class

int Character::CanUseEffectively(const Item* item) const {
  ItemKind* kind = item && catalogue ? catalogue->GetKind(item->kind) : nullptr;
  return JudgeUse(kind, GetClassRecord(), characterClass) == kUseWell;
}

// Without sentenceForm the text starts with a space and stands in brackets, ready to follow other
// text. An empty text means there is nothing to warn of.
const char* Character::GetUseWarning(const Item* item, u32 sentenceForm) const {
  ItemKind* kind = item && catalogue ? catalogue->GetKind(item->kind) : nullptr;
  const int male = IsMale();
  switch (JudgeUse(kind, GetClassRecord(), characterClass)) {
    case kUseIneffective:
      if (sentenceForm) return male ? "He cannot use it effectively!" : "She cannot use it effectively!";
      return male ? " (He cannot use it effectively!)" : " (She cannot use it effectively!)";
    case kUseTooHeavy:
      // Unlike the other texts, this one is a format: the caller has to fill in the %s.
      if (sentenceForm) return "It would be a bit heavy for %s!";
      return male ? " (it's a bit heavy for him!)" : " (it's a bit heavy for her!)";
    case kUseWell: break;
  }
  return "";
}

// ----------------------------------------------------- derived values

void Character::Recalculate() {
  // Everything is rebuilt from the base attributes, so repeated calls never add a bonus twice. It
  // has to run after a change to the slots, the base attributes or the party's effects. Current hp
  // and sp are left alone, even above a lowered maximum.
  const ClassRecord& record = GetClassRecord();
  str = baseStr;
  dex = baseDex;
  end = baseEnd;
  intelligence = baseInt;
  i32 extraHp = 0, extraSp = 0, itemAc = 0, weaponMin = 0, weaponMax = 0;
  for (u32 slot = 1; slot < kSlotCount; ++slot) {
    const Item* item = slots[slot];
    ItemKind* kind = item && catalogue ? catalogue->GetKind(item->kind) : nullptr;
    if (!kind) continue;
    // Codes 129 to 134 are the bonuses Enchant puts on items; other enchantments change nothing
    // here. Enchant already multiplied hp and sp amounts by five, so they are added as they stand.
    switch (item->enchantment) {
      case 129: str += item->amount; break;
      case 130: dex += item->amount; break;
      case 131: end += item->amount; break;
      case 132: intelligence += item->amount; break;
      case 133: extraHp += item->amount; break;
      case 134: extraSp += item->amount; break;
      default: break;
    }
    i32 ac = 0, low = 0, high = 0, value = 0;
    GetItemStats(kind, item, ac, low, high, value);
    // Heavy armour of 9 at a class use of 50 percent protects for 4.
    if (kind->flags & kItemHeavyArmour) ac = ac * record.values[ClassRecord::kUseHeavyArmour] / 100;
    itemAc += ac;
    // Armour counts from every slot, but damage from the weapon slot alone.
    if (slot == kSlotWeapon) {
      weaponMin += ScaleWeaponDamage(low, kind, record);
      weaponMax += ScaleWeaponDamage(high, kind, record);
    }
  }
  modified = 0;
  if (str != baseStr) modified |= kModifiedStr;
  if (dex != baseDex) modified |= kModifiedDex;
  if (end != baseEnd) modified |= kModifiedEnd;
  if (intelligence != baseInt) modified |= kModifiedInt;

  Party* party = game ? game->party : nullptr;
  const i32 bless = party ? party->GetEffect(kEffectBless) : 0;
  const i32 stone = party ? party->GetEffect(kEffectStoneSkin) : 0;
  // Berserk is weakened before use: 9 counts as 8, and 1 becomes 0, which is no effect at all.
  const i32 berserk = party ? party->GetEffect(kEffectBerserk) * 8 / 9 : 0;
  const i32 curse = party ? party->GetEffect(kEffectCurse) : 0;

  // With strength 15 and dexterity 10 this gives 5 + 2 + 1 = 8, but the maximum below only 1 + 3 +
  // 2 = 6. The limits applied after the weapon is added put the two in order.
  damageMin = str / 3 + dex / 5 + 1;
  damageMax = dex / 6 + str / 4 + 2;
  // A blessing of 12 adds 3 to the minimum and 2 to the maximum.
  if (bless) {
    damageMin += bless / 6 + 1;
    damageMax += bless / 7 + 1;
    modified |= kModifiedDamage;
  }
  if (berserk) {
    damageMin += berserk / 6 + 1;
    damageMax += berserk / 7 + 1;
    modified |= kModifiedDamage;
  }
  if (curse) {
    damageMin -= curse / 5 + 1;
    damageMax -= curse / 6 + 1;
    modified |= kModifiedDamage;
  }
  // Weapon damage joins after the effects, already scaled by the class's use, so neither changes
  // the other.
  damageMin += weaponMin;
  damageMax += weaponMax;
  if (damageMin < 0) damageMin = 0;
  // The maximum ends at least one above the minimum: 8 and 6 become 8 and 9.
  if (damageMax <= damageMin) damageMax = damageMin + 1;

  // Strength 14, dexterity 12 and endurance 16 give 2 + 3 + 2 + 1 = 8.
  armourClass = str / 7 + dex / 4 + end / 8 + 1;
  if (stone) {
    // Stone skin adds at most 5: a strength of 10 gives 3, and 16 or more gives 5.
    armourClass += (stone / 4 < 4 ? stone / 4 : 4) + 1;
    modified |= kModifiedArmourClass;
  }
  if (berserk) {
    armourClass -= berserk / 7 + 1;
    modified |= kModifiedArmourClass;
  }
  if (curse) {
    armourClass -= curse / 5 + 1;
    modified |= kModifiedArmourClass;
  }
  // Worn armour is added before the lower limit of 1, so it can make up for a curse that took the
  // value below that.
  armourClass += itemAc;
  if (armourClass < 1) armourClass = 1;

  // Attributes read from a save may be any 32-bit value: sum in 64 bits.
  maxHp = SaturatedI32((i64)end * 5 + extraHp);
  if (extraHp) modified |= kModifiedMaxHp;
  // Other classes keep 0, and a spell point bonus they wear neither counts nor marks the value as
  // modified. A caster with intelligence 12 and a bonus of 10 gets 82.
  maxSp = 0;
  if (IsCaster()) {
    maxSp = SaturatedI32((i64)intelligence * 6 + extraSp);
    if (extraSp) modified |= kModifiedMaxSp;
  }
}

// -------------------------------------------------------- stored form

namespace {

// Values a record stores as U32 that the character holds signed.
void SignedAsU32(RecordStream& stream, i32& value) {
  // The copy serves both directions: U32 writes it or replaces it. The bits are unchanged, so -1
  // is stored as 0xFFFFFFFF and comes back as -1.
  u32 raw = (u32)value;
  stream.U32(raw);
  value = (i32)raw;
}

// The fields both directions move alike: everything before the
// inventory, in stored order.
void TransferStatus(RecordStream& stream, Character& c, u32& spellCount) {
  // The order of these calls is the save format: a field moved, added or resized here makes
  // existing saves unreadable.
  stream.U32(c.flags);
  stream.U32(c.characterClass);
  stream.I32(c.xp);
  stream.U32(c.level);
  // Only base attributes are stored; the totals with bonuses are left to Recalculate.
  i32* attributes[] = {&c.baseStr,      &c.baseDex,      &c.baseEnd,      &c.baseInt,     &c.points,
                       &c.strAllowance, &c.dexAllowance, &c.endAllowance, &c.intAllowance};
  for (i32* value : attributes) SignedAsU32(stream, *value);
  stream.U32(c.firstSchool);
  SignedAsU32(stream, c.readySpell);
  stream.U32(c.roundFlag);
  stream.ScrambledText(&c.name);
  stream.CountedBytes(spellCount, c.spells, kCharacterSpellCount);
  stream.U8(c.poison);
  stream.U8(c.poisonCountdown);
  stream.U8(c.paralysed);
  SignedAsU32(stream, c.hp);
  SignedAsU32(stream, c.sp);
  stream.U32(c.portraitId);
  stream.U32(c.placed);
  stream.ScrambledString(c.placedWorld);
  stream.ScrambledString(c.placedMap);
  stream.U32(c.placedArea);
  stream.I32(c.placedTime);
}

// Saves before the quiver existed hold 13 slot indices.
u32 StoredSlots(u32 version) { return version >= kQuiverSlotVersion ? kSlotCount : kSlotCount - 1; }

}  // namespace

void Character::Write(RecordStream& stream, u32 version) {
  u32 spellCount = kCharacterSpellCount;
  TransferStatus(stream, *this, spellCount);
  // The inventory goes before the slots, which are stored as positions in it and can only be
  // resolved once its items are loaded.
  inventory->Save(stream, version);
  for (u32 slot = 0; slot < StoredSlots(version); ++slot) {
    // The third item of the inventory is stored as 2, and an empty slot as -1.
    u32 index = (u32)(slots[slot] ? inventory->IndexOf(slots[slot]) : -1);
    stream.U32(index);
  }
  stream.U32(shownDamage);
  stream.U32(hitMarkerCountdown);
}

i32 Character::Read(RecordStream& stream, u32 version) {
  // The slots are emptied before the inventory, so that none is left pointing at an item of the
  // old one.
  for (Item*& slot : slots) slot = nullptr;
  inventory->Clear();
  // An empty stored text leaves a String as it was.
  placedWorld.Clear();
  placedMap.Clear();
  u32 spellCount = 0;
  TransferStatus(stream, *this, spellCount);
  inventory->Load(stream, version);
  // Needs the catalogue from Attach; without it every slot stays empty. Recalculate is not called
  // by Read, so the derived values are out of date until the caller runs it.
  ReadSlots(stream, version);
  stream.U32(shownDamage);
  stream.U32(hitMarkerCountdown);
  // Class and level index the class records and the experience table,
  // and the portrait number names an image record.
  if (stream.Failed() || spellCount != kCharacterSpellCount) return 0;
  // These checks come after the fields were filled, so a character for which Read answers 0 is
  // already partly overwritten and must not be used.
  if (characterClass < 1 || characterClass >= kClassCount) return 0;
  if (level < 1 || level > kMaxCharacterLevel) return 0;
  if (portraitId < 1 || portraitId > kPortraitCount) return 0;
  // A bad first school is put right rather than refused, as it can be worked out again from the
  // class, which was checked above.
  if (firstSchool < 1 || firstSchool > 5) firstSchool = FirstSchoolOf(GetClassRecord());
  return 1;
}

void Character::ReadSlots(RecordStream& stream, u32 version) {
  for (u32 slot = 0; slot < StoredSlots(version); ++slot) {
    u32 raw = 0;
    // The index is read before any test, so a refused slot does not shift the ones after it.
    stream.U32(raw);
    Item* item = (i32)raw >= 0 ? inventory->At((i32)raw) : nullptr;
    ItemKind* kind = item && catalogue ? catalogue->GetKind(item->kind) : nullptr;
    // An item is worn only in its own slot, once, and when the
    // character's sex may wear it; slot 0 is never worn.
    // Since a kind has one slot, no item can then be worn twice.
    if (!kind || slot == kSlotUnused || kind->slot != slot || !kind->IsUsableBySex(IsMale())) continue;
    // The slot is set directly, not through Equip, which would recalculate for each item.
    slots[slot] = item;
  }
  // Sorting waits until all indices have become pointers, because they count positions in the
  // order the items were loaded.
  inventory->Resort();
}
