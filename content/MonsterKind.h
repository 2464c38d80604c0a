#pragma once
#include "content/MonsterVariant.h"
#include "core/DistanceSprites.h"
#include "platform/String.h"
#include "platform/Types.h"

class GameCore;
class Image;
class Item;
class Map;
class MapArea;
class MonsterInstance;
class RemapSet;
class ScriptValue;
class Spell;
struct MapCell;

// One of the 25 monster species. Every monster in a map is a
// MonsterInstance naming its kind; the kind decides what it does and
// suffers (its attack, its spells, the damage it takes, its death), answers
// the scripts of its monsters' link areas, and owns the pictures its
// monsters are drawn with.
//
// Files: MonsterKind.cpp (set-up and names), MonsterCombat.cpp (attacks,
// damage, death), MonsterScripts.cpp (script methods and events),
// MonsterPictures.cpp (pictures, placement in the view, one frame's
// drawing).
class MonsterKind {
 public:
  // Bits of flags.
  enum Flag : u32 {
    kMirroredSecondFrame = 0x1,  // no second picture: frame 1 is frame 0 mirrored
    kMirroredAttack = 0x2,       // the attack picture is mirrored on frame 1
    kMelee = 0x4,
    kRanged = 0x8,  // its attack picture exists at every depth
    kUndead = 0x10,
    kPoisonous = 0x20,
    kOnFloorLine = 0x40,  // stands on the cell's floor line instead of floating
    kOpensDoors = 0x80,
    kDemonic = 0x100,
    kHitsPair = 0x200,
    kThief = 0x400,
    kPoisonBurst = 0x800,
  };
  static constexpr int kVariants = 10;
  static constexpr int kMaxSpells = 8;
  // Resistances per spell id 0..24; the last entry resists weapons.
  static constexpr int kResistances = 26;
  static constexpr int kWeaponResistance = 25;
  // The script methods every kind answers (ScriptMethods bits).
  static constexpr u32 kMethodMask = 0x01FFFE38;

  struct SpellChance {
    u8 spellId;
    u8 chance;
  };

  MonsterKind();
  ~MonsterKind();
  MonsterKind(const MonsterKind&) = delete;
  MonsterKind& operator=(const MonsterKind&) = delete;

  // --- Building (MonsterKindTable) ---
  // The talk position is kept at six tenths, the conversation's scale.
  void Setup(GameCore* owner, u32 id, u32 firstImage, u32 kindFlags, const char* speciesName, i32 talkAtX,
             i32 talkAtY, u32 hitSound);
  void AddVariant(const char* variantName, u8 variantColour, u8 variantLevel);
  void AddSpell(u8 spellId, u8 chance);
  // Pairs of (spell id, percent) ending with an id of 0; a later pair for
  // one id wins.
  void SetResistances(const i32* pairs);
  void SetStats(i32 damageMin, i32 damageMax, i32 hp, i32 xp, i32 armour, i32 spellPower);
  void SetPoisonChance(i32 percent);

  // --- Names (MonsterKind.cpp) ---
  // The current world's own name for the variant when it brings names,
  // else this kind's; variant 0 outside the list.
  const char* GetVariantName(i32 n) const;
  u8 GetVariantColour(i32 n) const;
  // Appends the monster's own name or its variant's name.
  void GetMonsterName(const MonsterInstance* monster, String& out) const;

  // --- Combat (MonsterCombat.cpp) ---
  // Melee damage (never below 0) and the poison it brings (0 none).
  i32 RollAttack(const MonsterInstance* monster, i32& outPoison);
  Spell* PickSpell();
  i32 DamageByWeapon(MonsterInstance* monster, Item* weapon, MapCell* cell, i32 damage);
  i32 DamageBySpell(MonsterInstance* monster, Spell* spell, MapCell* cell, i32 level, i32 damage);
  i32 ParalyzeMonster(MonsterInstance* monster, Spell* spell, MapCell* cell, i32 level, i32 rounds);
  i32 CurseMonster(MonsterInstance* monster, Spell* spell, MapCell* cell, i32 level, i32 rounds);
  void ApplyWeaponHit(MonsterInstance* monster);
  void ApplySpellHit(MonsterInstance* monster);
  // After every hit: 0 alive, 3 dying talk to show, -1 removed (freed).
  i32 KillMonster(MonsterInstance* monster, MapCell* cell);
  // Hit points of a monster of this kind at that level; what the kind was
  // built with for BuiltMaxHp (a world may change the percentage).
  i16 MaxHpAt(i32 atLevel) const;
  i16 BuiltMaxHpAt(i32 atLevel) const;

  // --- Scripts (MonsterScripts.cpp) ---
  u32 HasMethod(const char* methodName) const;
  u32 HasQuery(const char* queryName) const { return 0; }
  // 0 done, 17 not supported, 21 no monster linked to the area.
  i32 CallMethod(MapArea* area, const char* methodName, ScriptValue* a1, ScriptValue* a2, ScriptValue** outResult);
  i32 OnEvent(u32 action, MonsterInstance* monster, MapArea* area, MapCell* cell, ScriptValue** outResult);
  i32 NoAnswer();

  // --- Pictures and the view (MonsterPictures.cpp) ---
  void LoadImages(const RemapSet* remapSet);
  void UnloadImages();
  Image* GetTalkImage() const;
  void MarkNeeded() { needed = 1; }
  // Where the monster stands in the view at that depth, column and place
  // (1 and 3 sharing a cell, 2 alone), recorded as a monster hot spot.
  void PlaceMonsterInView(MonsterInstance* monster, MapArea* area, i32 depth, i32 column, i32 place, MapCell* cell);
  // One frame of the monster at the hot spot's position; advances its
  // animation and ends its attack pose.
  void DrawMonster(MonsterInstance* monster, i32 depth, i32 x, i32 y);
  // The record of the attack picture: after the second frame when the kind
  // has one.
  u32 AttackImageRecord() const;

  GameCore* game;
  u32 index;
  String name;
  u32 imageBase;
  u32 flags;
  i32 talkX, talkY;
  i32 damageMinPercent, damageMaxPercent;
  i32 armourPercent;
  i32 hpPercent;
  i32 xpPercent;
  i32 spellPowerPercent;
  i32 builtHpPercent;
  u32 attackSound;
  i32 poisonChance;
  // Which ambient sound a kind near the party makes: 0 none, 1 and 2 a
  // roar, 4 souls.
  u32 ambientClass;
  MonsterVariant variants[kVariants];
  u32 variantCount;
  u32 builtVariantCount;
  SpellChance spells[kMaxSpells];
  u32 spellCount;
  i8 resistance[kResistances];
  u32 methodMask;
  // Pictures: normal, second frame, attack; each entry 0 is depth 1.
  u32 imagesLoaded;
  u32 needed;
  const RemapSet* loadRemap;
  u32 imageBytes;
  DistanceSprites normalImages;
  DistanceSprites secondImages;
  DistanceSprites attackImages;
  // The hit being applied: scripts read and change it.
  i32 pendingDamage;
  String pendingSpellName;
  Spell* pendingSpell;
  String pendingWeaponTag;
  Item* pendingWeapon;
  i32 pendingLevel;

 private:
  // Runs the monster's link script for the action, in that output mode;
  // 1 when a link was found. mapChanged tells the caller that the script
  // made another map current, so the monster and its cell are gone.
  i32 RunLink(MonsterInstance* monster, u32 action, MapCell* cell, u32 outputMode, u32& mapChanged);
  void SetPendingSpell(Spell* spell, i32 level, i32 amount);
  void SetPendingWeapon(Item* weapon, i32 amount);
  Map* CurrentMap() const;
};
