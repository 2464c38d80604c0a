/*
 * Keeps a floor switch's state in step with what stands on its cell and draws the matching plate.
 * Entering, leaving and closing the item screen all go through Recompute, which works the state
 * out afresh instead of counting arrivals and departures. The first two compare the state before
 * and after to choose the sound or the redraw, and Draw picks its pictures by that same state.
 */
#include "mapobjects/FloorSwitchObject.h"

#include "content/Item.h"
#include "content/ItemCatalogue.h"
#include "content/ItemKind.h"
#include "content/ItemList.h"
#include "core/AdventureServices.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "core/MapCell.h"
#include "mapobjects/FloorPlacement.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectClassConstants.h"
#include "mapobjects/MapObjectRegistry.h"
#include "mapobjects/ViewSprites.h"
#include "platform/Image.h"
#include "platform/RecordIds.h"

FloorSwitchObject::FloorSwitchObject() { TakeClassConstants(ClassConstantsOf(kClassFloorSwitch)); }

FloorSwitchObject::~FloorSwitchObject() { UnloadImages(); }

void FloorSwitchObject::LoadImages(RemapSet* shade, RemapSet* second) {
  shadeSet = shade;
  if (loaded) return;
  u32 total = 0;
  // Both ids must be valid or neither set is loaded, so the switch never has pictures for just one
  // of its states.
  if (game && IsRecordId(imageId) && IsRecordId(imageId + 1)) {
    game->LoadDistanceSprites(raisedSprites, (u16)imageId, shade, 1, nullptr, total);
    game->LoadDistanceSprites(pressedSprites, (u16)(imageId + 1), shade, 1, nullptr, total);
  }
  imageBytes += (i32)total;
  loaded = 1;
}

void FloorSwitchObject::UnloadImages() {
  raisedSprites.Free();
  pressedSprites.Free();
  imageBytes = 0;
  loaded = 0;
}

u8 FloorSwitchObject::IsPressedBy(const MapCell& cell, u32 partyStandsThere, u32 pileHasHeavyItem) {
  if (cell.monster[0] || partyStandsThere) return 1;
  // A pile counts only through its weight, so light items alone leave the switch released.
  return cell.pile && pileHasHeavyItem ? 1 : 0;
}

u32 FloorSwitchObject::PileHasHeavyItem(u8 pileId) const {
  Map* map = adventure ? adventure->CurrentMap() : nullptr;
  const ItemList* pile = map && pileId ? map->FindPile(pileId) : nullptr;
  if (!pile || !game || !game->items) return 0;
  for (i32 i = 0; i < pile->Count(); ++i) {
    const Item* item = pile->At(i);
    const ItemKind* kind = item ? game->items->GetKind(item->kind) : nullptr;
    // One item without the light flag is enough; an item whose kind isn't found doesn't count.
    if (kind && !(kind->flags & kItemLight)) return 1;
  }
  return 0;
}

void FloorSwitchObject::Recompute(MapArea* area, MapCell* cell) {
  if (!area || !area->IsVisible() || !cell) return;
  // Asks where the party is now, so the callers must run after it has moved; while it is still on
  // the cell, a switch being left would stay pressed.
  const u32 party = adventure && adventure->PartyViewCell() == cell ? 1 : 0;
  area->state = IsPressedBy(*cell, party, PileHasHeavyItem(cell->pile));
}

i32 FloorSwitchObject::OnEnter(MapArea* area, MapCell* cell, u32* redraw) {
  if (redraw) *redraw = 0;
  if (!area) return 0;
  const u8 before = area->state;
  Recompute(area, cell);
  // Sounds only on the change from released to pressed, so stepping onto a switch that a monster
  // or item already holds down is silent.
  if (before == 0 && area->state && adventure) adventure->PlaySound(kSoundFloorButtonDown);
  return 0;
}

i32 FloorSwitchObject::OnLeave(MapArea* area, MapCell* cell, u32* redraw) {
  if (redraw) *redraw = 0;
  if (!area) return 0;
  const u8 before = area->state;
  Recompute(area, cell);
  if (redraw && area->state != before) *redraw = 1;
  // Played on every step off a released switch, changed or not.
  if (area->state == 0 && adventure) adventure->PlaySound(kSoundFloorButtonUp);
  return 0;
}

i32 FloorSwitchObject::OnItemScreenClosed(MapArea* area, MapCell* cell, u32* redraw) {
  if (redraw) *redraw = 0;
  Recompute(area, cell);
  return 0;
}

void FloorSwitchObject::Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) {
  if (depth < 1 || face != 0 || !adventure || !registry) return;
  const DistanceSprites& set = area && area->state ? pressedSprites : raisedSprites;
  const Image* image = SpriteForDepth(set, depth);
  if (!image) return;
  i32 x, y;
  // Passes no options and no raises, so the plate keeps to the floor band. In the fourth row the
  // shift below then moves column 0 right by 6 and column 4 left by 6.
  FloorPlacement::Place(*registry, depth, column, 0, 0, image->width, image->height, x, y);
  // The plates of the fourth row close in towards the middle.
  if (depth == 4) x -= (column - 2) * 3;
  adventure->DrawViewImage(image, x, y, 0, ViewKeyColour(game), cell ? cell->variant : 0, 1);
}
