#include "adventure/AdventureScreen.h"
#include "content/ItemList.h"
#include "core/Character.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "core/MapCell.h"
#include "core/Party.h"
#include "mapobjects/MapArea.h"
#include "platform/RecordIds.h"
#include "screens/GameScreens.h"
#include "screens/character/CharacterScreen.h"

u32 CharacterScreen::Close() {
  arg1 = 0;
  arg2 = 0;
  AdventureScreen* adventure = game ? AdventureScreenOf(*game) : nullptr;
  if (adventure) adventure->activeCharacter = activeIndex;
  SettleItemSource();
  // A pile is the map's from here on and may go with it.
  if (items && items->pileId) items = nullptr;
  PlayScreenSound(kSoundMessage);
  if (adventure && adventure->NotifyItemScreenClosed()) {
    // The conversation replaces this screen; the adventure screen stays
    // under it on the stack.
    arg1 = 0;
    arg2 = 0;
    kept = 0;
    return kScreenConversation;
  }
  return kScreenBack;
}

void CharacterScreen::SettleItemSource() {
  if (!items) return;
  AdventureScreen* adventure = game ? AdventureScreenOf(*game) : nullptr;
  Map* map = adventure ? adventure->currentMap : nullptr;
  if (items->Count() == 0) {
    // A pile the map holds while no map is current can't be let go safely.
    if (items->pileId && !map) return;
    if (items->pileId) {
      map->DetachPile(items);
      SetSourcePileId(0);
    }
    delete items;
    items = nullptr;
    return;
  }
  if (items->pileId) return;
  const i32 id = map ? map->NewPileId() : 0;
  if (!id) {
    MoveSourceIntoPack();
    return;
  }
  items->pileId = (u8)id;
  map->AttachPile(items);
  SetSourcePileId((u8)id);
}

void CharacterScreen::SetSourcePileId(u8 id) {
  const u8 old = items ? items->pileId : 0;
  AdventureScreen* adventure = game ? AdventureScreenOf(*game) : nullptr;
  u8* place = nullptr;
  if (area) {
    place = &area->pile;
  } else if (adventure) {
    MapCell* cell = adventure->PartyCell();
    place = cell ? &cell->pile : nullptr;
  }
  if (!place) return;
  // Clearing leaves another pile's id alone.
  if (id == 0 && *place != old) return;
  *place = id;
}

void CharacterScreen::MoveSourceIntoPack() {
  Character* carrier = activeMember;
  for (i32 slot = 0; !carrier && party && slot < 4; ++slot) carrier = party->members[slot];
  if (!carrier) return;  // nobody to carry them: the list stays as it is
  while (items->Count() > 0) carrier->AddItem(items->RemoveAt(0));
  delete items;
  items = nullptr;
}
