#pragma once
#include "content/Spell.h"
#include "platform/Types.h"

class ColourVariant;
class GameCore;
class Item;
class RemapSet;
class SpellEffect;

// The game's 25 spells, built in code at start, with the 11 spell colours
// and the 10 visual effects.
class SpellTable {
 public:
  static constexpr u32 kSpellCount = 25;
  static constexpr u32 kColourCount = 11;
  static constexpr u32 kEffectCount = 10;

  SpellTable();
  ~SpellTable();
  SpellTable(const SpellTable&) = delete;
  SpellTable& operator=(const SpellTable&) = delete;

  // The colours (each loading its remap table at once), the effects (their
  // pictures are loaded with a map), then the spells.
  void Build(GameCore* game);

  // Every effect's pictures, shaded with the map's remap set; the loading
  // box advances one step after every second effect. Freeing them answers
  // the steps a reload will take.
  void LoadEffectImages(const RemapSet* remapSet);
  i32 UnloadEffectImages();

  // Null for an id of 25 or more.
  Spell* GetSpell(u32 id);
  // Effect 1..10; null otherwise (and before Build).
  SpellEffect* GetEffect(u32 n);
  // Colour entry below 11; null otherwise.
  ColourVariant* GetColour(u32 n);
  // The colour of the school of the spell an item's enchantment names,
  // for the scroll icons of the character screen: entry 0 (no remap) for
  // healing and for anything that names no spell.
  ColourVariant* GetSchoolColour(const Item* item);

  GameCore* game;
  ColourVariant* colours;  // owned array of kColourCount
  SpellEffect* effects[kEffectCount + 1];  // slot 0 unused; owned
  Spell spells[kSpellCount];

 private:
  void BuildEffects();
  void DeleteEffects();
};
