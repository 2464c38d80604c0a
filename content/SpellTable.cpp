/*
 * Holds the game's fixed spell data and turns it into live objects: colour variants, visual
 * effects and the spells that refer to them by number. Build creates all three in that order, and
 * the effects it makes have no pictures until LoadEffectImages runs. The getters then hand out
 * pointers to entries the table keeps, or null for a number out of range. Colours and spells are
 * counted from 0, effects from 1.
 */
#include "content/SpellTable.h"

#include "content/Item.h"
#include "content/SpellEffectBand.h"
#include "content/SpellEffectBolt.h"
#include "content/SpellEffectCloud.h"
#include "content/SpellEffectHit.h"
#include "content/SpellEffectIcons.h"
#include "content/SpellEffectRising.h"
#include "content/SpellEffectSprite.h"
#include "core/GameCore.h"
#include "platform/ColourVariant.h"
#include "platform/RecordIds.h"

namespace {

struct SpellColourRow {
  u32 remapId;
  const char* name;
};

// A spell's colour number is a position in this list, not a remap id: Detect mind's 4 picks the
// gray of 4342, although 4343 stands before it. SchoolColourEntry relies on the positions too, so
// a new colour belongs at the end.
const SpellColourRow kSpellColours[SpellTable::kColourCount] = {
    {0, "(none)"},   {4340, "green"}, {4341, "blue"}, {4343, "gold"},  {4342, "gray"}, {4344, "purple"},
    {4347, "gray"},  {4860, "gray"},  {4861, "green"}, {4862, "purple"}, {4863, "red"},
};

// The rows are filled by position, and neighbouring numbers share a type, so a swapped pair would
// compile unnoticed. Fireball's 2, 3, 140, 2, 0, 25, 25, 110, 165 reads as scroll level 2, book
// level 3, price 140, effect 2, colour 0, cost base 25, cost percent 25 and damage 110 to 165.
struct SpellRow {
  const char* name;
  const char* shortName;
  u32 school, flags, scrollLevel, bookLevel;
  i32 price;
  u32 effect, colour;
  i32 costBase, costPercent, damageMin, damageMax;
  u32 castSound, hitSound, scrollKey;
  const char* text;
};

// Whom the spells are cast on: the party, a member of it, or monsters
// far off or near, one or both of a cell, an area or a line of them.
constexpr u32 kOnParty = kSpellParty;
// Used by Heal, Cure poison, Raise dead and Cure paralysis, which need one member picked.
constexpr u32 kOnMember = kSpellParty | kSpellAsksMember;
// Each of the offensive sets joins one range flag with one target shape.
constexpr u32 kAtFarOne = kSpellOffensive | kSpellFar | kSpellOneMonster;
constexpr u32 kAtFarBoth = kSpellOffensive | kSpellFar | kSpellBothMonsters;
constexpr u32 kAtNearOne = kSpellOffensive | kSpellShort | kSpellOneMonster;
constexpr u32 kAtNearBoth = kSpellOffensive | kSpellShort | kSpellBothMonsters;
constexpr u32 kAtFarArea = kSpellOffensive | kSpellFar | kSpellArea;
constexpr u32 kAtFarLine = kSpellOffensive | kSpellFar | kSpellLine;

// A row's position is its spell id. Spell::CastAtMonster switches on these ids, and a monster's
// damage spells are recognised as the unbroken range 18 to 24, Sparks to Lightning bolt, so moving
// or inserting a row changes what spells do. An item's enchantment is matched against the same
// numbers. Row 0 is the plain hit: it has no school and no damage of its own, because its cast
// goes to ShootMonster.
const SpellRow kSpells[SpellTable::kSpellCount] = {
    {"", "", kSchoolNone, kSpellOffensive | kSpellOneMonster | kSpellPlainHit, 0, 0, 0, 10, 0, 0, 0, 0, 0, 6, 5, 0, ""},
    {"Detect mind", "Detect mind", kSchoolCurse, kAtFarBoth, 1, 1, 18, 1, 4, 20, 0, 0, 0, 2, 2, 116,
     "This spell detects an enemy's health state."},
    {"Bless", "Bless", kSchoolHealing, kOnParty, 1, 1, 35, 4, 0, 15, 0, 0, 0, 0, 0, 103,
     "Allows your party to cause more damage in combat."},
    {"Firewall", "Firewall", kSchoolProtection, kOnParty, 2, 3, 60, 4, 0, 25, 0, 0, 0, 0, 0, 110,
     "A part of the damage taken by characters will be applied to the attacker."},
    {"Stone skin", "Stone skin", kSchoolProtection, kOnParty, 2, 3, 70, 4, 0, 22, 0, 0, 0, 0, 0, 111,
     "Improves armor class for all characters in the party."},
    {"Berzerker", "Berzerker", kSchoolProtection, kOnParty, 2, 3, 50, 4, 0, 30, 0, 0, 0, 0, 0, 112,
     "This spell improves damage but reduces defense."},
    {"Remove curse", "Rem. curse", kSchoolHealing, kOnParty, 2, 3, 50, 4, 0, 20, 0, 0, 0, 0, 0, 104,
     "Allows the caster to remove the cursed state."},
    {"Hour of Gods", "Hour of Gods", kSchoolProtection, kOnParty, 3, 3, 122, 4, 0, 60, 0, 0, 0, 0, 0, 113,
     "Gives high protection to the party for one hour."},
    {"Heal", "Heal", kSchoolHealing, kOnMember, 1, 1, 20, 4, 2, 14, 50, 0, 0, 0, 0, 105,
     "It heals a selected character in the party."},
    {"Mass heal", "Mass heal", kSchoolHealing, kOnParty, 3, 3, 108, 4, 2, 28, 100, 0, 0, 0, 0, 106,
     "This spell heals every character in the party."},
    {"Cure poison", "Cure poison", kSchoolHealing, kOnMember, 2, 3, 20, 4, 2, 20, 0, 0, 0, 0, 0, 107,
     "This spell cures poison on a party character."},
    {"Mental shield", "Mental sh.", kSchoolProtection, kOnParty, 2, 3, 40, 4, 0, 30, 0, 0, 0, 0, 0, 114,
     "Reduces magical damage taken by party characters."},
    {"Teleport", "Teleport", kSchoolProtection, kSpellTeleport, 1, 2, 112, 0, 0, 40, 0, 0, 0, 0, 0, 115,
     "This spell teleports the party to known positions."},
    {"Raise dead", "Raise dead", kSchoolHealing, kOnMember, 3, 3, 250, 4, 2, 50, 0, 0, 0, 0, 0, 108,
     "Allows the caster to resurrect a dead character."},
    {"Clean Way", "Clean Way", kSchoolCurse, kAtFarOne, 2, 3, 40, 1, 5, 30, 0, 0, 0, 2, 0, 117,
     "This spell tries to spread away monsters."},
    {"Paralyze", "Paralyze", kSchoolCurse, kAtFarOne, 2, 3, 100, 1, 4, 25, 25, 0, 0, 2, 2, 118,
     "This spell causes one monster to be paralyzed."},
    {"Cure paralysis", "Cure para.", kSchoolHealing, kOnMember, 1, 2, 55, 4, 2, 20, 0, 0, 0, 0, 0, 109,
     "Allows the caster to remove paralyzed state."},
    {"Curse", "Curse", kSchoolCurse, kAtFarOne, 1, 2, 68, 1, 5, 20, 0, 0, 0, 2, 2, 119,
     "Lowers the damage and defense of an enemy."},
    {"Sparks", "Sparks", kSchoolAttack, kAtFarBoth, 1, 1, 40, 8, 0, 15, 10, 85, 100, 1, 1, 121,
     "It attacks enemies using lightning sparks."},
    {"Poison cloud", "Poison cloud", kSchoolAttack, kAtFarBoth | kSpellPoisons, 2, 3, 80, 3, 0, 20, 25, 68, 122,
     2, 3, 122, "Causes damage and the enemy remains poisoned."},
    {"Vampiric touch", "Vampiric t.", kSchoolCurse, kAtNearOne, 3, 3, 75, 9, 0, 30, 25, 90, 130, 4, 2, 120,
     "This spell drains hp from the enemy."},
    {"Harm undead", "Harm undead", kSchoolAttack, kAtFarOne, 3, 3, 120, 7, 0, 30, 25, 100, 157, 2, 2, 123,
     "It effectively damages undead enemies."},
    {"Fire blast", "Fire blast", kSchoolAttack, kAtNearBoth, 1, 1, 45, 5, 0, 10, 25, 69, 119, 5, 4, 124,
     "A flame blast for enemies within a short distance."},
    {"Fireball", "Fireball", kSchoolAttack, kAtFarArea, 2, 3, 140, 2, 0, 25, 25, 110, 165, 3, 1, 125,
     "Causes a huge blast for a group of enemies."},
    {"Lightning bolt", "Lightning b.", kSchoolAttack, kAtFarLine, 3, 3, 185, 6, 0, 30, 25, 120, 190, 1, 1, 126,
     "This spell damages every monster in the line of view."},
};

// The visual effects by number (a spell's effectId): the class that draws
// each, its first picture and, for a bolt, its frames.
enum EffectClass { kEffectCloud, kEffectSprite, kEffectIcons, kEffectBand, kEffectBolt, kEffectRising, kEffectHit };

// The frame count matters to bolts alone; the other classes carry 0.
struct EffectRow {
  EffectClass effectClass;
  u16 imageId;
  i32 frames;
};

// Effect n sits in row n - 1, since effect number 0 means none.
const EffectRow kEffects[SpellTable::kEffectCount] = {
    {kEffectCloud, kEffectCloudRecord, 0},                           // 1 Detect mind, Clean Way, Paralyze, Curse
    {kEffectSprite, kEffectFireballRecord, 0},                       // 2 Fireball
    {kEffectSprite, kEffectPoisonCloudRecord, 0},                    // 3 Poison cloud
    {kEffectIcons, kEffectIconFirstRecord, 0},                       // 4 healing and protection
    {kEffectBand, kFireBandFirstRecord, 0},                          // 5 Fire blast
    {kEffectBolt, kLightningBoltFirstRecord, kLightningBoltCount},   // 6 Lightning bolt
    {kEffectBolt, kHarmUndeadFirstRecord, kHarmUndeadCount},         // 7 Harm undead
    {kEffectBolt, kSparksFirstRecord, kSparksCount},                 // 8 Sparks
    {kEffectRising, kDrainRecord, 0},                                // 9 Vampiric touch
    {kEffectHit, kEffectHitRecord, 0},                               // 10 the plain hit
};

// The caller owns the new object. BuildEffects calls Init on the result at once, so every
// EffectClass value needs a case here.
SpellEffect* NewEffect(const EffectRow& row) {
  switch (row.effectClass) {
    case kEffectCloud: return new SpellEffectCloud;
    case kEffectSprite: return new SpellEffectSprite;
    case kEffectIcons: return new SpellEffectIcons;
    case kEffectBand: return new SpellEffectBand;
    case kEffectBolt: return new SpellEffectBolt(row.frames);
    case kEffectRising: return new SpellEffectRising;
    case kEffectHit: return new SpellEffectHit;
  }
  return nullptr;
}

// The loading box moves on after every second effect: five steps in all.
const i32 kEffectLoadSteps = 5;

// The colour entry each school's scroll icon is drawn with.
u32 SchoolColourEntry(u32 school) {
  // Entries 7, 9 and 10 are the gray, purple and red of 4860, 4862 and 4863. Healing shares the
  // default with items that have no school and is drawn without a remap.
  switch (school) {
    case kSchoolProtection: return 7;
    case kSchoolCurse: return 9;
    case kSchoolAttack: return 10;
    default: return 0;
  }
}

}  // namespace

SpellTable::SpellTable() : game(nullptr), colours(nullptr), effects{} {}

// Deleting an effect also frees its pictures, through its virtual destructor.
SpellTable::~SpellTable() {
  DeleteEffects();
  delete[] colours;
}

// May run again: the old colours and effects are deleted first, so pointers got earlier from
// GetColour or GetEffect are dead afterwards. The spells are refilled in place. Pictures loaded
// before are gone with their effects and have to be loaded anew.
void SpellTable::Build(GameCore* game_) {
  game = game_;
  delete[] colours;
  colours = new ColourVariant[kColourCount];
  for (u32 i = 0; i < kColourCount; ++i) {
    colours[i].Set(kSpellColours[i].remapId, kSpellColours[i].name);
    // Entry 0 draws without remapping: it has no table to load.
    if (i > 0 && game) colours[i].Load(game->canvas);
  }
  // Effects and colours exist before the first spell is initialised, and each spell gets its table
  // pointer before Init is called.
  BuildEffects();
  for (u32 id = 0; id < kSpellCount; ++id) {
    const SpellRow& row = kSpells[id];
    Spell& spell = spells[id];
    spell.table = this;
    spell.Init(game, id, row.flags, row.school, row.scrollLevel, row.bookLevel, row.price, row.effect, row.colour,
               row.name, row.shortName, row.text, row.damageMin, row.damageMax, row.costBase, row.costPercent,
               row.castSound, row.hitSound, row.scrollKey);
  }
}

void SpellTable::BuildEffects() {
  DeleteEffects();
  // Slot 0 stays null, so that a spell's effect number can index the array directly.
  for (u32 n = 1; n <= kEffectCount; ++n) {
    effects[n] = NewEffect(kEffects[n - 1]);
    effects[n]->Init(game, kEffects[n - 1].imageId, 0);
  }
}

void SpellTable::DeleteEffects() {
  // Covers the empty slot 0 as well, as deleting null does nothing. Clearing each pointer lets
  // BuildEffects and the destructor both call this without a double delete.
  for (SpellEffect*& effect : effects) {
    delete effect;
    effect = nullptr;
  }
}

// Effects whose pictures are already built only take the new remap set, yet the progress still
// advances.
void SpellTable::LoadEffectImages(const RemapSet* remapSet) {
  for (u32 n = 1; n <= kEffectCount; ++n) {
    if (effects[n]) effects[n]->LoadImages(remapSet);
    // True for n = 1, 3, 5, 7 and 9, which makes the five steps of kEffectLoadSteps. A change in
    // the number of effects has to keep the two in agreement.
    if (n % 2 == 1 && game) game->AdvanceProgress(1);
  }
}

i32 SpellTable::UnloadEffectImages() {
  for (SpellEffect* effect : effects) {
    if (effect) effect->UnloadImages();
  }
  // The number of steps a following LoadEffectImages will advance, whether or not anything was
  // freed here.
  return kEffectLoadSteps;
}

// Id 0 is valid and gives the plain hit; 25 and above give null.
Spell* SpellTable::GetSpell(u32 id) { return id < kSpellCount ? &spells[id] : nullptr; }

// Teleport has effect number 0 and so gets null here; callers have to expect that.
SpellEffect* SpellTable::GetEffect(u32 n) { return n >= 1 && n <= kEffectCount ? effects[n] : nullptr; }

// Also null before Build, when there are no colours yet.
ColourVariant* SpellTable::GetColour(u32 n) { return colours && n < kColourCount ? &colours[n] : nullptr; }

ColourVariant* SpellTable::GetSchoolColour(const Item* item) {
  // An item without an enchantment, or with a bonus code or a value that
  // names no spell, has no school: it is drawn with entry 0 instead of
  // reading a spell that does not exist.
  u32 school = 0;
  // Spell 0 is left out because an enchantment of 0 means none. An item enchanted with 23,
  // Fireball, finds the attack school and gets entry 10, red; one with 8, Heal, gets entry 0.
  if (item && item->enchantment >= 1 && item->enchantment < kSpellCount) school = spells[item->enchantment].school;
  return GetColour(SchoolColourEntry(school));
}
