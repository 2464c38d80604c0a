#pragma once
// A party in a small game: the map contents' test game (catalogues, the
// script host and engine, one current map) inside the world "Varnok", and
// a set-up Party whose members are plain characters the fixture owns.
#include <memory>
#include <string>
#include <vector>

#include "content/Item.h"
#include "content/ItemList.h"
#include "core/Character.h"
#include "core/Party.h"
#include "core/World.h"
#include "support/MapContentsTestGame.h"

class PartyTestGame : public MapContentsTestGame {
 public:
  PartyTestGame() {
    world.id.Assign("Varnok");
    // The fixture's map stands in the world; the fixture keeps it.
    world.maps.Push(&map);
    game.currentWorld = &world;
    party = new Party;
    game.party = party;  // the game deletes it
    party->SetUp(&game);
  }
  ~PartyTestGame() {
    game.currentWorld = nullptr;
    world.maps.Pop();  // a world deletes its maps
  }

  // A living member with the hit points, armour class and intelligence,
  // put in the slot (the party's own order is bypassed on purpose, so
  // that any formation can be built).
  Character* Member(i32 slot, i32 hp = 100, i32 armour = 0, i32 intelligence = 0) {
    characters.push_back(std::make_unique<Character>());
    Character* c = characters.back().get();
    c->hp = c->maxHp = hp;
    c->armourClass = armour;
    c->intelligence = intelligence;
    c->portraitId = (u32)(10 + slot);
    party->members[slot] = c;
    return c;
  }
  Character* DeadMember(i32 slot) {
    Character* c = Member(slot, 0);
    c->flags |= kCharacterDead;
    return c;
  }
  Item* Tagged(u32 kind, const char* tag, const char* name = nullptr) {
    Item* item = Make(kind, 0);
    item->tag = CopyItemText(tag);
    if (name) item->name = CopyItemText(name);
    return item;
  }

  World world;
  Party* party = nullptr;
  std::vector<std::unique_ptr<Character>> characters;
};
