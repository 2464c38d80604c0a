/*
 * Sets up the parts of a game that item tests need and wraps the item functions in short calls.
 * The wrappers find the kind through the item itself, supply locals for the output parameters and
 * return the one result a test wants to compare.
 */
#pragma once
#include "content/Item.h"
#include "content/ItemCatalogue.h"
#include "content/ItemKind.h"
#include "content/ItemList.h"
#include "content/SpellTable.h"
#include "platform/ColourVariant.h"
#include "platform/RandomGenerator.h"
#include "platform/String.h"
#include "support/TestGame.h"

// A game with the spell table and the item catalogue built (without game
// data: the colours have no remap tables) and a random generator seeded
// for each test.
class ItemTestGame : public TestGame {
 public:
  ItemTestGame() {
    SeedRandom(1);
    game.random = new RandomGenerator;
    game.spells = new SpellTable;
    game.spells->Build(&game);
    game.items = new ItemCatalogue;
    game.items->Init(&game);
  }
  ~ItemTestGame() {
    // Torn down in the reverse of the building order. The base class destructor runs after this
    // body and finds these pointers null.
    delete game.items;
    game.items = nullptr;
    delete game.spells;
    game.spells = nullptr;
    delete game.random;
    game.random = nullptr;
  }

  ItemKind* Kind(u32 id) { return game.items->GetKind(id); }
  // The caller owns the returned item and must delete it.
  Item* Make(u32 kind, u32 variant) { return game.items->CreateItem(kind, variant); }

  std::string Name(const Item* item) {
    String text;
    u32 enchanted = 0, quest = 0;
    GetItemName(Kind(item->kind), item, text, enchanted, quest);
    return text.CStr();
  }
  std::string Describe(const Item* item, u32 withValue = 1) {
    String text;
    u32 enchanted = 0, quest = 0;
    GetItemDescription(Kind(item->kind), item, text, enchanted, quest, withValue);
    return text.CStr();
  }
  i32 Value(const Item* item) {
    i32 ac, low, high, value;
    GetItemStats(Kind(item->kind), item, ac, low, high, value);
    return value;
  }
};
