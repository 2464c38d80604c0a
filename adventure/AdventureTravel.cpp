// Moving the party between maps and back a step, opening the character
// screen on a container, and the plain hit of a bow shot. The travel list
// and its journeys are in TravelList.cpp.
#include "adventure/AdventureScreen.h"
#include "adventure/CharacterScreenRequest.h"
#include "content/Item.h"
#include "content/ItemCatalogue.h"
#include "content/ItemKind.h"
#include "content/ItemList.h"
#include "content/MonsterInstance.h"
#include "content/MonsterKind.h"
#include "content/MonsterKindTable.h"
#include "core/Character.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "core/Party.h"
#include "core/World.h"
#include "platform/SoundPlayer.h"
#include "mapobjects/MapArea.h"
#include "platform/Canvas.h"
#include "platform/RandomGenerator.h"
#include "platform/SystemWrappers.h"
#include "platform/TextHelpers.h"

namespace {

// The teleport circle, and the state of one that keeps its place as a
// travel destination.
const i32 kTeleportCircleKind = 47;
const u8 kGlobalCircleState = 255;
// The pause that lets the player see a flash, and the one after a step
// back: in ticks of 10 ms.
const u32 kFlashTicks = 30;
const u32 kStepBackTicks = 20;

}  // namespace

void AdventureScreen::FlipParity() {
  parityA ^= 1;
  parityB ^= 1;
  parityC ^= 1;
}

void AdventureScreen::MakeWorldMapCurrent(World* world, Map* map) {
  const i32 steps = world->SetCurrentMap(map);
  if (steps <= 0 || !map) return;
  game->BeginProgress(steps, "Loading...", 1);
  world->LoadMapImages();
  game->EndProgress();
}

void AdventureScreen::ForgetViewForMapChange() {
  // The flight, the hot spots and the front targets name the map left (its
  // monsters are freed with it); the animations they ran end with them, so
  // nothing holds the busy counter up on the new map.
  RemoveViewRecord(flyingEffect);
  hotSpotCount = 0;
  busyCounter = 0;
  busyMark = 0;
  ClearFrontTargets();
  roundFlag = 0;
  monstersTurnPending = 0;
}

u32 AdventureScreen::ChangeMap(const char* name, u32 flash, u32 darkFlash, u32 soundSwitch) {
  return ChangeMapWithSound(name, flash, darkFlash, soundSwitch, nullptr);
}

u32 AdventureScreen::ChangeMapWithSound(const char* name, u32 flash, u32 darkFlash, u32 soundSwitch,
                                        Sound* arrivalSound) {
  World* world = game ? game->currentWorld : nullptr;
  Map* map = nullptr;
  MapArea* place = world && name ? world->FindArea(name, map) : nullptr;
  if (!place || !map) return 0;
  if (!ArriveOnMap(world, map, place, 0, 0)) return 0;
  // The sounds belong to a trip that happens.
  if (arrivalSound && game->sound) game->sound->Play(arrivalSound);
  if (flash && darkFlash && soundSwitch) PlaySound(kSoundFall);
  if (flash && !darkFlash && !soundSwitch) PlaySound(kSoundSpellTeleport);
  if (flash) FlashView(darkFlash);
  // The flight was let go of on the way: nothing in flight can be stepped.
  RedrawView(1);
  return 1;
}

void AdventureScreen::FlashView(u32 dark) {
  if (!game || !game->canvas) return;
  game->canvas->FillRect(0, 0, kViewWidth, kViewHeight, game->colours[dark ? 0 : 1].Value());
  game->canvas->Present();
  SleepTicks(kFlashTicks);
}

u32 AdventureScreen::FindArrivalCell(Map* map, const MapArea* place, i32& x, i32& y) {
  if (!map) return 0;
  if (!place) return map->GetCell(x, y) ? 1 : 0;
  // The area array outlives a map's loading; its id is what the cells hold.
  i32 side = 0;
  if (!map->FindAreaCell(place->id, x, y, side)) return 0;
  // A monster's area shows on the monster's cell, which is no place for
  // the party to stand.
  const MapCell* cell = map->GetCell(x, y);
  return cell && (side >= 0 || cell->area == place->id) ? 1 : 0;
}

u32 AdventureScreen::ArriveOnMap(World* world, Map* map, const MapArea* place, i32 x, i32 y) {
  if (!game || !world || !map) return 0;
  World* worldLeft = game->currentWorld;
  Map* left = worldLeft ? worldLeft->currentMap : nullptr;
  // A cell of the map the party stands on is checked before anything
  // changes; one elsewhere only once its map is loaded.
  if (map == left && !FindArrivalCell(map, place, x, y)) return 0;
  const i32 facing = left ? left->facing : map->facing;

  ForgetViewForMapChange();
  if (world != worldLeft) {
    // Only the current world keeps a map loaded. A map the other world
    // still holds (from a saved game) is made current afresh, so that its
    // pictures are loaded with the shared kinds.
    if (worldLeft) worldLeft->UnloadCurrentMap();
    world->UnloadCurrentMap();
    game->currentWorld = world;
  }
  // The world unloads the map left unless it is the destination.
  MakeWorldMapCurrent(world, map);
  if (!FindArrivalCell(map, place, x, y)) {
    // No cell shows the place (a monster's area, an area never placed), or
    // the cell lies off the map: the party goes back where it stood.
    if (world != worldLeft) {
      world->UnloadCurrentMap();
      game->currentWorld = worldLeft;
    }
    ReturnToMapLeft(worldLeft, left, facing);
    return 0;
  }

  SetCurrentMap(map);
  map->partyX = x;
  map->partyY = y;
  // Sets the facing kept from the map left and marks the cells around
  // explored.
  ComputeViewCells(facing);
  previousX = x;
  previousY = y;
  CheckArrivalTeleport(map, x, y);
  FlipParity();
  return 1;
}

void AdventureScreen::ReturnToMapLeft(World* world, Map* map, i32 facing) {
  if (world) MakeWorldMapCurrent(world, map);
  SetCurrentMap(map);
  if (map) ComputeViewCells(facing);
  RedrawView(1);
}

void AdventureScreen::CheckArrivalTeleport(Map* map, i32 x, i32 y) {
  const MapCell* cell = map ? map->GetCell(x, y) : nullptr;
  if (!cell || cell->kind != kTeleportCircleKind || cell->area == 0) return;
  const MapArea* area = map->FindArea(cell->area);
  if (area && area->state == kGlobalCircleState && area->name) RememberTravelDestination(map, area->name);
}

void AdventureScreen::StepBack() {
  Map* map = currentMap;
  if (!map) return;
  // A previous cell off the map (damaged or from another map) leaves the
  // party where it stands rather than outside every cell.
  if (map->GetCell(previousX, previousY)) {
    map->partyX = previousX;
    map->partyY = previousY;
  }
  FlipParity();
  SetCurrentMap(map);
  ComputeViewCells(map->facing);
  SleepTicks(kStepBackTicks);
  RedrawView(1);
}

u32 AdventureScreen::OpenContainer(MapArea* area, MapObject* owner) {
  ItemList* items = area && area->pile && currentMap ? currentMap->FindPile(area->pile) : nullptr;
  if (!items) items = new ItemList(game);
  return OpenItemScreen(area, items, owner, kSoundMessage);
}

u32 AdventureScreen::OpenItemScreen(MapArea* area, ItemList* items, MapObject* owner, u32 soundSlot) {
  CharacterScreenRequest* request = NewItemScreenRequest(area, items, owner);
  PlaySound(soundSlot);
  return HandToCharacterScreen(request);
}

u32 AdventureScreen::HandToCharacterScreen(CharacterScreenRequest* request) {
  // The character screen takes the request; this screen waits under it.
  arg1 = 0;
  arg2 = (uintptr_t)request;
  kept = 1;
  return kScreenCharacter;
}

void AdventureScreen::RememberTravelDestination(Map* map, const char* place) {
  World* world = game ? game->currentWorld : nullptr;
  if (!world || !map || !place || !game->party) return;
  game->party->AddTravelDestination(world->id.CStr(), map->name.CStr(), place);
}

