#pragma once
#include "core/Screen.h"

// The character screen: items, status, spells, quests, containers and shops.
// Its behaviour comes with its own rules; until then it takes no keys.
class CharacterScreen : public PlaceholderScreen {
 public:
  void Init(GameCore* owner);
};
