#pragma once
#include "platform/Types.h"

class AdventureServices;
class Character;
class ColourVariant;
class GameCore;
class MapArea;
class MonsterInstance;
class MonsterKind;
struct MapCell;
class SpellEffect;
class SpellTable;

// What the adventure and character screens do with a spell.
enum SpellFlags : u32 {
  kSpellParty = 0x1,          // acts on the party
  kSpellOffensive = 0x2,      // cast at monsters
  kSpellAsksMember = 0x4,     // asks for a target member of the party
  kSpellTeleport = 0x8,
  kSpellFar = 0x10,
  kSpellShort = 0x20,
  kSpellPoisons = 0x40,
  kSpellOneMonster = 0x100,
  kSpellBothMonsters = 0x200,
  kSpellArea = 0x400,         // the 3 x 3 cells around the target
  kSpellLine = 0x800,         // every monster in the line of view
  kSpellPlainHit = 0x1000,
};

enum SpellSchool : u32 {
  kSchoolNone = 0,
  kSchoolHealing = 1,
  kSchoolProtection = 2,
  kSchoolCurse = 3,
  kSchoolAttack = 4,
};

// One of the 25 spells of the SpellTable: id 0 is the plain hit of a weapon
// shot, 1..24 the castable spells. A plain record: the table fills it once.
class Spell {
 public:
  Spell();

  // Sets every field and looks the effect and the colour up in `table`,
  // which the SpellTable sets before it calls this.
  void Init(GameCore* game, u32 id, u32 flags, u32 school, u32 scrollLevel, u32 bookLevel, i32 price,
            u32 effectId, u32 colourIndex, const char* name, const char* shortName, const char* text,
            i32 damageMinPercent, i32 damageMaxPercent, i32 costBase, i32 costPercent, u32 castSound,
            u32 hitSound, u32 scrollKey);

  // The spell points a cast costs a caster of `level` whose class gives
  // `proficiency` per cent for the spell's school: the base cost, plus what
  // the missing proficiency adds on top.
  i32 GetCost(i32 level, i32 proficiency) const;
  // The same cost with the proficiency the Party's record of the class
  // gives for the spell's school (none for a class or school no record
  // holds). power is the figure the cost grows with: the game passes the
  // caster's Intelligence.
  i32 GetPower(i32 power, u32 classId) const;

  // --- Where the spell lands (SpellCasting.cpp) ---
  // A party member's spell reaching a monster: what the monster's kind
  // answered (the damage or rounds it took), 0 for a spell that does
  // nothing to monsters. Its damage and rounds go by the caster's
  // Intelligence, as its cost and the spells page do. Deaths are not decided here: the landing checks
  // every monster it reached once all are hit. A hit script may move the
  // party, which frees the monster and its cell: the caller looks the
  // monster up again before it uses it.
  i32 CastAtMonster(Character* caster, MonsterInstance* monster, MapCell* cell, u32 twoThirds);
  // A monster's spell reaching the party, at the monster's level, its
  // strength set by the kind's spell power.
  void ApplyToParty(i32 level, const MonsterKind* kind);
  void HitPartyFromMonster(const MonsterInstance* monster);
  // A trap's spell reaching the party; the trap's area value is its level.
  void HitPartyFromObject(const MapArea* area);

  // The damage range at `level`, and one roll inside it; with twoThirds
  // the roll is cut to two thirds (the outer cells of an area spell).
  void GetDamageRange(i32 level, i32& outMin, i32& outMax) const;
  i32 RollDamage(i32 level, u32 twoThirds) const;

  // The spell's picture in the view, through its effect: drawn at a depth
  // (or animation step) with the given colour, or the spell's own when
  // none is given; the start of its own animation where it stops (nonzero
  // when it has one) and one step of it (1 when done). A spell without an
  // effect (Teleport) draws nothing, has no animation and is done at once.
  void DrawEffect(i32 depthOrStep, i32 xOffset, const ColourVariant* colourOrNone = nullptr);
  u32 StartEffect(i32 stepOffset, i32 xOffset);
  u32 StepEffect(i32 stepOffset, i32 xOffset);

  GameCore* game;
  SpellTable* table;
  AdventureServices* adventure;
  u32 id;
  u32 flags;
  u32 school;
  u32 scrollLevel;
  u32 bookLevel;
  i32 price;
  u32 scrollKey;
  u32 castSound;
  u32 hitSound;
  i32 costBase;
  i32 costPercent;
  i32 damageMinPercent;
  i32 damageMaxPercent;
  u32 effectId;
  SpellEffect* effect;
  u32 colourIndex;
  ColourVariant* colour;
  const char* name;
  const char* shortName;
  const char* text;
};
