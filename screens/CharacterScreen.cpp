#include "screens/CharacterScreen.h"

#include "adventure/CharacterScreenRequest.h"
#include "content/ItemList.h"

void CharacterScreen::Init(GameCore* owner) { game = owner; }

void CharacterScreen::Enter(uintptr_t a1, uintptr_t a2) {
  Screen::Enter(a1, a2);
  // The request is the screen's to delete; a list that is no map's pile
  // (an empty container's new list) goes with it.
  auto* request = (CharacterScreenRequest*)a2;
  if (request && request->items && !request->items->pileId) delete request->items;
  delete request;
  arg2 = 0;
}
