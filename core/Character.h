#pragma once
#include "platform/String.h"
#include "platform/Types.h"

class GameCore;
class Image;
class Item;
class ItemCatalogue;
class ItemList;
class RecordStream;
class Spell;

// The seven classes a character can have; any other value names none.
enum CharacterClass : u32 {
  kClassNone = 0,
  kClassAdventurer = 1,
  kClassKnight = 2,
  kClassHighlander = 3,
  kClassSwordmaster = 4,
  kClassCleric = 5,
  kClassMage = 6,
  kClassBattlemage = 7,
};
constexpr u32 kClassCount = 8;  // by class id; 0 holds no class

// Sex, hire, pool, death and hit-marker bits of a character.
enum CharacterFlags : u32 {
  kCharacterMale = 1,
  kCharacterFemale = 2,
  kCharacterHired = 4,        // a Party member
  kPoolLevel1 = 8,            // the hireling pools the inns draw from
  kPoolLevel5 = 16,
  kPoolLevel10 = 32,
  kCharacterDead = 64,
  kCharacterHitMarker = 128,  // the portrait shows the damage just taken
  kPoolLevel15 = 256,
};

// What the character screen marks as changed in Character::modified.
enum CharacterModified : u32 {
  kModifiedStr = 1,
  kModifiedDex = 2,
  kModifiedEnd = 4,
  kModifiedInt = 8,
  kModifiedMaxHp = 16,
  kModifiedMaxSp = 32,
  kModifiedArmourClass = 64,
  kModifiedDamage = 128,
};

// The fourteen equipment slots; an item goes to the slot its kind names,
// and kinds with a slot of kSlotCount or more are never equipped.
enum EquipmentSlot : u32 {
  kSlotUnused = 0,
  kSlotShield = 1,
  kSlotPants = 2,
  kSlotArmouredPants = 3,
  kSlotShirt = 4,
  kSlotBoots = 5,
  kSlotBodyArmour = 6,
  kSlotHelm = 7,
  kSlotGauntlets = 8,
  kSlotWeapon = 9,
  kSlotAmulet = 10,
  kSlotNecklace = 11,
  kSlotRing = 12,
  kSlotQuiver = 13,
};
constexpr u32 kSlotCount = 14;

// The Short Bow and the Long Bow: the two-handed weapons that shoot.
constexpr u8 kKindShortBow = 92;
constexpr u8 kKindLongBow = 93;

// The spells a character may know, by spell id.
constexpr u32 kCharacterSpellCount = 25;
// The highest level: the experience table ends there.
constexpr u32 kMaxCharacterLevel = 100;
// The first save format that stores the quiver slot.
constexpr u32 kQuiverSlotVersion = 20;

// The shared numbers of one class: the Party keeps one per class.
struct ClassRecord {
  enum Index : u32 {
    kXpFactor = 0,        // percent that scales the experience table
    kCaster = 1,          // 1 for the classes with spell points
    kUnused = 2,
    kSchoolHealing = 3,   // proficiency percent in the schools 1..4
    kSchoolProtection = 4,
    kSchoolCurse = 5,
    kSchoolAttack = 6,
    kUseAxes = 7,         // use percent of the item groups
    kUseSwords = 8,
    kUseDaggers = 9,
    kUseHeavyWeapons = 10,
    kUseHammers = 11,
    kUseHeavyArmour = 12,
    kValueCount = 13,
  };
  i32 values[kValueCount];
};

// One person who can travel with the party: a hireling of the roster, a
// member of the Party while hired. It owns its name, its cached portrait,
// its inventory and the items in it; the slots only point into the
// inventory. The inventory is held by pointer because the item list lives
// in a later folder than this header.
class Character {
 public:
  Character();
  ~Character();
  Character(const Character&) = delete;
  Character& operator=(const Character&) = delete;

  // ---- set-up and bookkeeping
  // Stores the identity (the name is copied) and takes the first school
  // the class casts; the class's record, null for an unknown class.
  const ClassRecord* Setup(GameCore* owner, u32 newFlags, u32 newPortraitId, const char* newName, u32 newClass);
  // A hireling of that level: its experience (with a random part above
  // level 1), attributes and full hit and spell points.
  void SetLevelAndAttributes(u32 newLevel, i32 newStr, i32 newDex, i32 newEnd, i32 newInt);
  // For a character read from a saved game.
  void Attach(GameCore* owner);
  // Loaded on first use and kept until FreePortrait.
  Image* GetPortrait();
  void FreePortrait();

  static const char* GetClassName(u32 classId);
  int IsCaster() const;
  // The class record's value for a spell school (1..4); 0 for any other.
  i32 GetClassValue(u32 school) const;
  // The Party's record for this character's class (a zero record when
  // there is no Party or no such class, so the rules never read outside).
  const ClassRecord& GetClassRecord() const;

  // ---- items
  void AddItem(Item* item);
  // Unequips it first; the caller owns the item afterwards.
  void RemoveItem(Item* item);
  int HasItemNamed(const char* tag) const;
  Item* TakeItemNamed(const char* tag);
  // 0 (and nothing changes) for an item whose kind has no slot below 14.
  int Equip(Item* item);
  void Unequip(Item* item);
  Item* GetEquipped(u32 slot) const;
  int IsEquipped(const Item* item) const;
  int HasTwoHandedWeapon() const;
  // An item a thief may take: untagged and not equipped; none after 100
  // draws or from an empty inventory.
  Item* TakeRandomItem();

  // ---- spells
  int KnowsSpell(u32 id) const;
  void LearnSpell(u32 id);

  // ---- use of items by class
  int CanUseEffectively(const Item* item) const;
  // The empty text when the class uses the item well; the sentence form
  // stands alone (a heavy-armour warning then holds one %s for the name).
  const char* GetUseWarning(const Item* item, u32 sentenceForm) const;

  // ---- derived values
  // Effective attributes, armour class, damage range and maximum points
  // from the base values, the equipment and the party's effects.
  void Recalculate();

  // ---- stored form (an element of the roster record)
  void Write(RecordStream& stream, u32 version);
  // 0 when the record is damaged (the stream failed, or a class or level
  // no table holds); the character is then not to be used.
  i32 Read(RecordStream& stream, u32 version);

  // ---- damage and death (each answers the damage actually taken)
  i32 TakeDamage(i32 n);
  // A monster's blow: the armour class comes off first.
  i32 TakeDamageArmored(i32 n);
  // A spell: intelligence comes off, then the resistance percent.
  i32 TakeDamageResisted(const Spell* spell, i32 n, i32 resistance);
  void Die();
  void RestartHitMarker();
  // 1 when the marker has just gone (the portrait is to be redrawn).
  int UpdateHitMarker();
  // The weapon in slot 9 (or none) and a damage roll in the range.
  Item* RollDamage(i32& outDamage) const;

  // ---- healing and points (none of these looks at the dead flag)
  void Heal(i32 n);
  // -1 heals half the maximum.
  void HealHp(i32 n);
  void RestoreHp();
  void RestoreSp();
  void RestoreHalfSp();
  // A potion's cure by kind 0..5; other kinds do nothing.
  void Cure(u32 kind);

  // ---- conditions
  void Poison(u8 strength);
  void PoisonTick();
  void CurePoison();
  void CureParalysis();
  void Resurrect();
  int IsDead() const { return (flags & kCharacterDead) != 0; }
  int IsParalyzed() const { return paralysed != 0; }
  u8 GetPoison() const { return poison; }
  int IsHired() const { return (flags & kCharacterHired) != 0; }
  int IsMale() const { return (flags & kCharacterMale) != 0; }

  // Heal, Cure poison, Raise dead and Cure paralysis on this member: 1
  // when it took effect.
  i32 ApplySpell(const Spell* spell, const Character* caster);

  // ---- experience and levels
  // Scripts and monsters hand in any amount: <= 0 is ignored, the sum
  // saturates.
  void AddXp(i64 n);
  int CanLevelUp() const;
  void SetXpToNextLevel();
  i32 LevelUp();
  // 0 str, 1 dex, 2 end, 3 int.
  void RaiseAttribute(u32 attribute);

  GameCore* game;
  ItemCatalogue* catalogue;
  u32 flags;
  u32 characterClass;
  i32 xp;
  u32 level;
  i32 baseStr, baseDex, baseEnd, baseInt;
  i32 str, dex, end, intelligence;
  i32 points;
  i32 strAllowance, dexAllowance, endAllowance, intAllowance;
  u32 firstSchool;  // 1..4, 5 when the class casts none
  i32 readySpell;   // spell id for quick casting, -1 none
  i32 armourClass;
  i32 damageMin, damageMax;
  u32 modified;     // CharacterModified bits
  u32 roundFlag;    // the member may still act in the current round
  char* name;       // owned, new[]
  u8 spells[kCharacterSpellCount];
  u8 poison;
  u8 poisonCountdown;
  u8 paralysed;
  i32 hp, sp;
  i32 maxHp, maxSp;
  u32 portraitId;   // also the hireling's key in the roster and the party
  Image* portrait;  // owned cache
  u32 placed;       // 1 while waiting at an inn
  String placedWorld;
  String placedMap;
  u32 placedArea;
  i32 placedTime;
  ItemList* inventory;  // owned
  Item* slots[kSlotCount];
  u32 shownDamage;
  u32 hitMarkerCountdown;

 private:
  // Applies damage already reduced: the marker, the hit points, death.
  i32 ApplyDamage(i32 d);
  // Read helpers: every stored value is checked before it is used.
  void ReadSlots(RecordStream& stream, u32 version);
};
