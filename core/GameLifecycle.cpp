// A game's start and end: the new game in two calls (so that the caller can
// size the progress box between them), and the end that frees what it loaded.
#include "content/ItemCatalogue.h"
#include "content/MonsterKindTable.h"
#include "core/AbsentWorld.h"
#include "core/AdventureServices.h"
#include "core/ConversationServices.h"
#include "core/GameCore.h"
#include "core/HirelingRoster.h"
#include "core/Map.h"
#include "core/Party.h"
#include "core/World.h"
#include "mapobjects/MapObjectRegistry.h"

namespace {

// 06:00 of day 1.
constexpr u32 kStartTime = 360;
// A new game faces the party south.
constexpr i32 kStartFacing = 2;
// The steps of NewGame(0) besides the images: the roster, the party, the
// placing on the start.
constexpr i32 kNewGameSteps = 3;

}  // namespace

i32 GameCore::NewGame(u32 prepare) {
  if (!adventure || !roster || !party) return 0;
  if (worlds.Count() == 0 && !LoadWorlds()) return 0;
  World* main = worlds.Get(0);
  Map* start = nullptr;
  if (!main->FindArea(World::kStartArea, start) || !start) return 0;
  if (prepare) {
    currentWorld = main;
    adventure->SetGameTime(kStartTime);
    return kNewGameSteps + main->SetCurrentMap(start);
  }
  // Nothing of a game loaded before is carried into a new one.
  absentWorlds.DeleteAll();
  loadNotice.Reset();
  roster->CreateForNewGame();
  AdvanceProgress(1);
  party->StartNew();
  AdvanceProgress(1);
  currentWorld = main;
  adventure->SetGameTime(kStartTime);
  main->SetCurrentMap(start);  // already current after the first call
  main->LoadMapImages();
  adventure->SetCurrentMap(start);
  adventure->ChangeMap(World::kStartArea, 0, 0, 0);
  adventure->ComputeViewCells(kStartFacing);
  party->AddHomeDestination();
  AdvanceProgress(1);
  EndProgress();
  return 0;
}

i32 GameCore::StartNewGame() {
  const i32 steps = NewGame(1);
  if (steps <= 0) return 0;
  BeginProgress(steps, "Loading...", 0);
  NewGame(0);
  if (adventure) adventure->SetNextScreenArguments(0, 0);
  SetScreen(kScreenAdventure);
  return 1;
}

void GameCore::EndGame() {
  PopAllScreens();
  // What the screens keep open over the game names its cells, areas,
  // monsters, members and items, all about to go: the adventure screen's
  // view, boxes, lists and overlays, and a talk prepared and not shown. A
  // new game draws its first view before the screen is entered again.
  if (adventure) adventure->ForgetGame();
  if (conversation) conversation->DropTalk();
  if (roster) roster->Clear();
  if (party) party->Reset();
  FreeWorlds();
  absentWorlds.DeleteAll();
  loadNotice.Reset();
  if (items) {
    items->FreeInventoryImages();
    items->FreeEquippedImages();
  }
  if (monsterKinds) {
    monsterKinds->ClearNeeded();
    monsterKinds->UnloadUnneeded(nullptr);
  }
  if (registry) {
    registry->ClearNeeded();
    registry->UnloadUnneeded(nullptr);
  }
}
