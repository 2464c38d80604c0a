#pragma once
#include "adventure/AdventureScreen.h"
#include "content/SpellTable.h"
#include "core/GameCore.h"
#include "mapobjects/MapObjectRegistry.h"
#include "platform/Canvas.h"
#include "screens/GameScreens.h"
#include "support/BuiltDataFixture.h"

// Spells by id, for the effect each shows.
enum EffectSpellId : u32 {
  kPlainHit = 0,
  kHeal = 8,
  kBless = 2,
  kTeleport = 12,
  kParalyze = 15,
  kCurse = 17,
  kSparks = 18,
  kPoisonCloud = 19,
  kVampiricTouch = 20,
  kHarmUndead = 21,
  kFireBlast = 22,
  kFireball = 23,
  kLightningBolt = 24,
};

// The game started on the data the build made, the effects' pictures
// loaded with the dungeon's shading.
class SpellEffectFixture : public BuiltDataFixture {
 protected:
  void SetUp() override {
    BuiltDataFixture::SetUp();
    StartGame();
    canvas = game.canvas;
    adventure = AdventureScreenOf(game);
    spells = game.spells;
    spells->LoadEffectImages(&game.registry->remapSets[kDungeonShading]);
  }

  static constexpr int kDungeonShading = 0;

  Spell* SpellOf(u32 id) { return spells->GetSpell(id); }

  Canvas* canvas = nullptr;
  AdventureScreen* adventure = nullptr;
  SpellTable* spells = nullptr;
};
