// The party's steps and turns on the grid, and the three cell events a
// step sends: leaving a cell, entering one, bumping into the cell ahead.
#include "adventure/AdventureScreen.h"
#include "adventure/AdventureScreensOf.h"
#include "adventure/CharacterScreenRequest.h"
#include "adventure/ConversationScreen.h"
#include "content/ItemList.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "core/Party.h"
#include "mapobjects/InteractAction.h"
#include "platform/Canvas.h"

namespace {

const char kRoundRefusal[] = "The party is in a round. You can't move until you finish the turn.";

// The cell kinds with a step sound of their own, and the backdrops that
// choose one for every other kind.
const i32 kRockFloorKind = 26;
const i32 kGroundFloorKind = 27;
const i32 kDungeonBackdrops[] = {20, 25};
const i32 kNatureBackdrops[] = {21, 87};

bool IsOneOf(i32 kind, const i32 (&kinds)[2]) { return kind == kinds[0] || kind == kinds[1]; }

}  // namespace

u32 AdventureScreen::MoveParty(u32 direction) {
  if (!currentMap || direction > kMoveBack || IsMoveRefused()) return 0;
  const u32 hidMessage = messageShown && !roundFlag;
  if (hidMessage) ShowMessage(nullptr, defaultMessageColour);
  const bool turn = direction == kMoveTurnLeft || direction == kMoveTurnRight;
  if (roundFlag && !turn) {
    ShowMessage(kRoundRefusal, game->colours[1].Value());
    RedrawView();
    return 0;
  }
  if (game && game->party) game->party->RestartHitMarkers();
  previousX = currentMap->partyX;
  previousY = currentMap->partyY;
  if (turn) return TurnParty(direction == kMoveTurnLeft ? 1 : 3);
  Map* map = currentMap;
  const u32 result = direction == kMoveForward ? StepForward() : StepBackward();
  // A step that went nowhere (into an obstacle, a bump that did nothing)
  // draws nothing: the bar it hid is taken off the view all the same.
  if (hidMessage && currentMap == map && map->partyX == previousX && map->partyY == previousY) RedrawView();
  return result;
}

u32 AdventureScreen::IsMoveRefused() const {
  return busyCounter || questionUp || travelListUp || messageBoxUp || IsMonstersTurnPending();
}

u32 AdventureScreen::TurnParty(i32 quarterTurns) {
  // The new facing's view cells, which also mark what the party now sees.
  ComputeViewCells(currentMap->facing + quarterTurns);
  DrawCompass();
  FlipParity();
  return DrawView(0);
}

u32 AdventureScreen::StepForward() {
  Map* map = currentMap;
  // The steps follow the facing the map holds (a load or a map change may
  // have set it since the view was last computed).
  ComputeViewCells(map->facing);
  MapCell* ahead = map->GetCell(map->partyX + forwardDx, map->partyY + forwardDy);
  if (!ahead) return 0;
  if (map->IsCellBlocked(ahead, 1)) return BumpFrontCell();
  return TakeStep(forwardDx, forwardDy);
}

u32 AdventureScreen::StepBackward() {
  Map* map = currentMap;
  const i32 facing = map->facing;
  const u32 seenBefore = map->ExploredCount();
  // Looking back marks the cells behind as seen, as the party turns to
  // check its way before it steps.
  ComputeViewCells(facing + 2);
  const i32 dx = forwardDx, dy = forwardDy;
  MapCell* behind = map->GetCell(map->partyX + dx, map->partyY + dy);
  const i32 blocked = behind ? map->IsCellBlocked(behind, 1) : 1;
  ComputeViewCells(facing);
  // Backing into an obstacle or off the map does nothing: no bump. Only
  // the mini map is drawn again when the look back marked cells (a
  // monster behind blocks the step, not the look past it), so that it
  // shows what the party has now seen.
  if (!behind || blocked) {
    if (map->ExploredCount() != seenBefore && overlay != kOverlayAutomap) DrawMiniMapPanel();
    return 0;
  }
  ClearFrontTargets();
  return TakeStep(dx, dy);
}

u32 AdventureScreen::TakeStep(i32 dx, i32 dy) {
  Map* map = currentMap;
  const i32 fromX = map->partyX, fromY = map->partyY;
  // The minute passes on the cell left: the hour's work (night pictures,
  // respawns) is done before the party moves.
  AddGameMinute();
  map->partyX += dx;
  map->partyY += dy;
  map->MarkExplored(map->partyX, map->partyY);
  parityB ^= 1;
  parityC ^= 1;
  RedrawView();
  // The new view is on the display before the cell events act.
  if (game && game->canvas) game->canvas->Present();
  DropScreenResult(LeaveCell(fromX, fromY));
  // The leave event moved the party to another map: the cell it was to
  // enter belongs to the map left.
  if (currentMap != map) return 0;
  const u32 entered = EnterCell();
  if (entered) return entered;
  StartMonstersTurn(kMonstersTurnDelay);
  return 0;
}

u32 AdventureScreen::EnterCell() {
  PlayStepSound();
  MapCell* cell = PartyCell();
  if (!cell) return 0;
  return OpenRequestedConversation(Interact(kActionEnter, cell, kTargetObject, 0, nullptr));
}

u32 AdventureScreen::LeaveCell(i32 x, i32 y) {
  MapCell* cell = currentMap ? currentMap->GetCell(x, y) : nullptr;
  if (!cell) return 0;
  return OpenRequestedConversation(Interact(kActionLeave, cell, kTargetObjectOrWall, 0, nullptr));
}

u32 AdventureScreen::BumpFrontCell() {
  // The cell ahead as the view has it (depth 1 of the party's line).
  MapCell* cell = currentMap ? GetViewCell(2, 1) : nullptr;
  if (!cell) return 0;
  return OpenRequestedConversation(
      Interact(kActionBump, cell, kTargetObject | kTargetWall | kTargetMonster, 0, nullptr));
}

u32 AdventureScreen::IsConversationOpening() const {
  const ConversationScreen* talk = game ? ConversationScreenOf(*game) : nullptr;
  return talk && (talk->IsStarted() || talk->openRequest) ? 1 : 0;
}

u32 AdventureScreen::OpenRequestedConversation(u32 result) {
  if (!IsConversationOpening()) return result;
  kept = 1;
  return kScreenConversation;
}

void AdventureScreen::DropScreenResult(u32 id) {
  // A conversation a script opened is shown by the next event's check,
  // which needs the kept flag and the arguments as they are.
  if (!id || IsConversationOpening()) return;
  // A character screen that will not open leaves its request to nobody.
  if (id == kScreenCharacter) {
    auto* request = (CharacterScreenRequest*)arg2;
    if (request && request->items && !request->items->pileId) delete request->items;
    delete request;
  }
  kept = 0;
  arg1 = 0;
  arg2 = 0;
}

void AdventureScreen::PlayStepSound() {
  // A party stood off the map (a damaged save, a lost return point) walks
  // on nothing: no sound.
  const MapCell* cell = PartyCell();
  if (cell) PlaySound(ChooseStepSound(cell->kind, backdropKind, parityC));
}

u32 AdventureScreen::ChooseStepSound(i32 cellKind, i32 backdropKind, u32 parityC) {
  u32 first = kSoundStepGround, second = kSoundStepGround2;
  if (cellKind == kRockFloorKind) {
    first = kSoundStepRock;
    second = kSoundStepRock2;
  } else if (cellKind != kGroundFloorKind && IsOneOf(backdropKind, kDungeonBackdrops)) {
    first = kSoundStepDungeon;
    second = kSoundStepDungeon2;
  } else if (cellKind != kGroundFloorKind && IsOneOf(backdropKind, kNatureBackdrops)) {
    first = kSoundStepNature;
    second = kSoundStepNature2;
  }
  return parityC ? second : first;
}
