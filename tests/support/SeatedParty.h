#pragma once
#include "core/Character.h"
#include "core/Party.h"
#include "support/MapContentsTestGame.h"

// Four members of one class seated in a party of the test game, each with
// 50 hit points, the front left member active and the view facing north;
// a test then gives them what it needs. Release hands the members back
// before they go, so the party frees none of them.
struct SeatedParty {
  void Seat(MapContentsTestGame& t, u32 characterClass) {
    t.game.party = &party;
    party.SetUp(&t.game);
    const char* names[] = {"Ann", "Bo", "Cy", "Di"};
    for (i32 i = 0; i < kPartySize; ++i) {
      members[i].Setup(&t.game, kCharacterMale, 1, names[i], characterClass);
      members[i].hp = members[i].maxHp = 50;
      party.members[i] = &members[i];
    }
    t.adventure->ComputeViewCells(0);
    t.adventure->activeCharacter = 0;
  }
  void Release(MapContentsTestGame& t) {
    for (Character*& member : party.members) member = nullptr;
    t.game.party = nullptr;
  }

  Party party;
  Character members[kPartySize];
};
