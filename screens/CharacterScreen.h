#pragma once
#include "core/Screen.h"

// The character screen: items, status, spells, quests, containers and shops.
// Its behaviour comes with its own rules; until then any key steps back,
// and the request it is opened on is let go at once.
class CharacterScreen : public PlaceholderScreen {
 public:
  void Init(GameCore* owner);
  void Enter(uintptr_t a1, uintptr_t a2) override;
};
