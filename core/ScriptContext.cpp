#include "core/ScriptContext.h"

#include "content/MonsterKind.h"
#include "content/MonsterKindTable.h"
#include "core/AdventureServices.h"
#include "core/ConversationServices.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "core/MapCell.h"
#include "core/Party.h"
#include "core/ScriptEngine.h"
#include "core/ScriptValue.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObject.h"
#include "mapobjects/MapObjectRegistry.h"
#include "mapobjects/ScriptMethods.h"
#include "platform/TextHelpers.h"

namespace {
const char* const kThisName = "(this)";
const char* const kPartyName = "party";
}  // namespace

ScriptContext::ScriptContext()
    : game(nullptr),
      registry(nullptr),
      monsterKinds(nullptr),
      world(nullptr),
      map(nullptr),
      running(nullptr),
      action(0),
      cell(nullptr),
      outputMode(kOutputMessageBar),
      handled(0),
      answerText(),
      worldMaps_(nullptr),
      worldMapCount_(0),
      startMap_(nullptr),
      startCells_(nullptr),
      cellIndex_(-1) {}

ScriptContext::~ScriptContext() {}

void ScriptContext::Init(GameCore* owner) {
  game = owner;
  registry = owner ? owner->registry : nullptr;
  monsterKinds = owner ? owner->monsterKinds : nullptr;
  handled = 0;
}

Map* ScriptContext::CurrentMapOfGame() const {
  // The adventure screen knows the map the party is on.
  AdventureServices* adventure = game ? game->adventure : nullptr;
  return adventure ? adventure->CurrentMap() : nullptr;
}

i32 ScriptContext::Prepare(MapArea* runningArea, u32 runningAction, MapCell* metCell, u32 mode) {
  if (game && game->scriptEngine && game->scriptEngine->IsRunning()) return 0;
  world = game ? game->currentWorld : nullptr;
  map = CurrentMapOfGame();
  running = runningArea;
  action = runningAction;
  cell = metCell;
  outputMode = mode;
  handled = 0;
  startMap_ = map;
  startCells_ = map ? map->cells : nullptr;
  cellIndex_ = -1;
  if (map && map->cells && metCell) {
    const i64 cells = (i64)map->width * (i64)map->height;
    const i64 index = metCell - map->cells;
    if (index >= 0 && index < cells) cellIndex_ = index;
  }
  return 1;
}

void ScriptContext::SetWorldMaps(Map* const* list, i32 count) {
  worldMaps_ = count > 0 ? list : nullptr;
  worldMapCount_ = count > 0 ? count : 0;
}

int ScriptContext::IsStartMapCurrent() const {
  return startMap_ == CurrentMapOfGame() && (!startMap_ || startMap_->cells || !startCells_);
}

MapCell* ScriptContext::LiveCell() const {
  if (cellIndex_ < 0) return cell;
  // The met cell lay in the start map's grid: a grid that was freed or
  // replaced while the script ran is not touched again.
  if (startMap_ != CurrentMapOfGame() || !startMap_->cells) return nullptr;
  if (cellIndex_ >= (i64)startMap_->width * (i64)startMap_->height) return nullptr;
  return &startMap_->cells[cellIndex_];
}

// ------------------------------------------------------------------ names

ScriptContext::AreaKind ScriptContext::KindOf(const MapArea* area) {
  if (!area) return kAreaNone;
  if (area->flags & MapArea::kMapObjectArea) return kAreaMapObject;
  if (area->flags & MapArea::kMonsterArea) return kAreaMonster;
  if (area->flags & MapArea::kPartyArea) return kAreaParty;
  return kAreaNone;
}

MapObject* ScriptContext::ObjectKindOf(const MapArea* area) const {
  return registry && area ? registry->GetKind(area->kind) : nullptr;
}

MapArea* ScriptContext::FindWorldArea(const char* areaName) const {
  if (worldMaps_) {
    for (i32 i = 0; i < worldMapCount_; ++i)
      if (Map* each = worldMaps_[i])
        if (MapArea* area = each->FindAreaByName(areaName)) return area;
    return nullptr;
  }
  return map ? map->FindAreaByName(areaName) : nullptr;
}

MapArea* ScriptContext::FindObject(const char* objectName) {
  if (!objectName) return nullptr;
  if (StrICmp(objectName, kThisName) == 0) return running;
  if (StrICmp(objectName, kPartyName) == 0) return PartyArea();
  return FindWorldArea(objectName);
}

i32 ScriptContext::HasObject(const char* objectName) { return FindObject(objectName) != nullptr; }

u32 ScriptContext::HasMethod(MapArea* area, const char* methodName) {
  switch (KindOf(area)) {
    case kAreaMapObject: {
      MapObject* kind = ObjectKindOf(area);
      return kind ? kind->HasMethod(methodName) : 0;
    }
    case kAreaMonster: return MonsterHasMethod(area, methodName);
    case kAreaParty: return PartyHasMethod(area, methodName);
    default: return 0;
  }
}

u32 ScriptContext::HasQuery(MapArea* area, const char* propertyName) {
  // Monster kinds answer no property, and the party none either.
  if (KindOf(area) != kAreaMapObject) return 0;
  MapObject* kind = ObjectKindOf(area);
  return kind ? kind->HasQuery(propertyName) : 0;
}

u32 ScriptContext::HasMethodByName(const char* objectName, const char* methodName) {
  return HasMethod(FindObject(objectName), methodName);
}

u32 ScriptContext::HasQueryByName(const char* objectName, const char* propertyName) {
  return HasQuery(FindObject(objectName), propertyName);
}

// ------------------------------------------------------------------ calls

i32 ScriptContext::CallMethod(const char* objectName, const char* methodName, ScriptValue* a1, ScriptValue* a2,
                              ScriptValue** result) {
  MapArea* area = objectName ? FindObject(objectName) : running;
  switch (KindOf(area)) {
    case kAreaMapObject: {
      MapObject* kind = ObjectKindOf(area);
      // A kind number no object answers to refuses every method.
      return kind ? kind->CallMethod(area, methodName, a1, a2, result) : kMethodNotSupported;
    }
    case kAreaMonster: return MonsterCallMethod(area, methodName, a1, a2, result);
    case kAreaParty: return PartyCallMethod(area, methodName, a1, a2, result);
    default: return kMethodDone;
  }
}

i32 ScriptContext::ReadProperty(const char* objectName, const char* propertyName, ScriptValue** result) {
  return kMethodNotSupported;
}

// --------------------------------------------------------------- built-ins

void ScriptContext::RunDefaultAction() {
  handled = 1;
  // After a script moved the party to another map its object's own
  // handling would act on a map that is gone: it is not run then.
  if (!IsStartMapCurrent()) return;
  switch (KindOf(running)) {
    case kAreaMapObject:
      if (MapObject* kind = ObjectKindOf(running)) {
        u32 redraw = 0;
        const u32 screen = (u32)kind->OnEvent(action, running, LiveCell(), &redraw);
        // default() answers nothing: a screen the handling asked for (a
        // shop's request, the kept flag) is let go rather than left behind.
        if (screen && game && game->adventure) game->adventure->DropScreenResult(screen);
      }
      break;
    case kAreaMonster:
      // A monster that is no longer there has no handling to run.
      if (MonsterInstance* monster = FindMonster(running)) MonsterDefaultAction(running, monster, LiveCell());
      break;
    default: break;
  }
}

void ScriptContext::ShowMessage(const char* text, ColourValue colour) {
  if (outputMode == kOutputMessageBar) {
    if (AdventureServices* adventure = game ? game->adventure : nullptr) adventure->ShowMessage(text, colour);
  } else if (outputMode == kOutputConversation) {
    AppendConversationText(text);
  }
}

void ScriptContext::OpenDialog(const char* partnerName) {
  if (KindOf(running) != kAreaMapObject) return;
  // The colour the object is drawn in: its side's variant when a side
  // shows it, else the cell's own.
  u32 variant = 0;
  i32 x = 0, y = 0, side = -1;
  if (map && map->FindAreaCell(running->id, x, y, side)) {
    if (const MapCell* shown = map->GetCell(x, y))
      variant = side >= 0 && side < MapCell::kSides ? shown->sideVariant[side] : shown->variant;
  }
  outputMode = kOutputConversation;
  StartConversation(partnerName, variant);
}

void ScriptContext::NextPage(i32 n) {
  if (outputMode == kOutputConversation) ContinueConversation(n);
}

void ScriptContext::NextState(i32 n) {
  if (outputMode == kOutputConversation) EndConversation(n);
}

void ScriptContext::AddAnswers(const char* first, const char* second) {
  if (outputMode != kOutputConversation) return;
  if (first && *first) AddConversationAnswer(first);
  if (second && *second) AddConversationAnswer(second);
}

const char* ScriptContext::GetAnswer() {
  answerText.Assign(outputMode == kOutputConversation ? ConversationAnswer() : "");
  return answerText.CStr();
}

// ------------------------------------------------------------------ routes
//
// The party answers through the game, the monster kinds and the
// conversation screen through their own.

MapArea* ScriptContext::PartyArea() const {
  // The Party's own MapArea; none while there is no Party.
  return game && game->party ? game->party->ownArea : nullptr;
}

MonsterInstance* ScriptContext::FindMonster(const MapArea* area) const {
  // The monster standing for the area on the map the party is on now.
  Map* current = CurrentMapOfGame();
  return area && current ? current->FindMonsterByArea(area->id) : nullptr;
}

MonsterKind* ScriptContext::MonsterKindOf(const MapArea* area) const {
  return monsterKinds && area ? monsterKinds->GetKind(area->kind) : nullptr;
}

u32 ScriptContext::MonsterHasMethod(MapArea* area, const char* methodName) const {
  MonsterKind* kind = MonsterKindOf(area);
  return kind ? kind->HasMethod(methodName) : 0;
}

i32 ScriptContext::MonsterCallMethod(MapArea* area, const char* methodName, ScriptValue* a1, ScriptValue* a2,
                                     ScriptValue** result) {
  // The kind answers for a monster that is gone too: its area still says
  // whether it died, and the methods that need the monster answer 21.
  MonsterKind* kind = MonsterKindOf(area);
  if (!kind) return FindMonster(area) ? kMethodNotSupported : kMethodNoMonster;
  return kind->CallMethod(area, methodName, a1, a2, result);
}

void ScriptContext::MonsterDefaultAction(MapArea* area, MonsterInstance* monster, MapCell* metCell) {
  MonsterKind* kind = MonsterKindOf(area);
  if (!kind) return;
  ScriptValue* out = nullptr;
  kind->OnEvent(action, monster, area, metCell, &out);
  delete out;
}

u32 ScriptContext::PartyHasMethod(MapArea* area, const char* methodName) const {
  return game ? game->PartyHasMethod(area, methodName) : 0;
}

i32 ScriptContext::PartyCallMethod(MapArea* area, const char* methodName, ScriptValue* a1, ScriptValue* a2,
                                   ScriptValue** result) {
  // Any other party-flagged area answers as done.
  return game ? game->PartyCallMethod(area, running, methodName, a1, a2, result) : kMethodDone;
}

void ScriptContext::StartConversation(const char* partnerName, u32 variant) {
  MapObject* kind = ObjectKindOf(running);
  Image* talkImage = kind ? kind->GetTalkImage() : nullptr;
  if (ConversationServices* conversation = game ? game->conversation : nullptr)
    conversation->StartConversation(running, partnerName, talkImage, (u8)variant, action);
}

void ScriptContext::AppendConversationText(const char* text) {
  if (ConversationServices* conversation = game ? game->conversation : nullptr) conversation->AppendText(text);
}

void ScriptContext::AddConversationAnswer(const char* text) {
  if (ConversationServices* conversation = game ? game->conversation : nullptr) conversation->AddAnswer(text);
}

const char* ScriptContext::ConversationAnswer() const {
  ConversationServices* conversation = game ? game->conversation : nullptr;
  return conversation ? conversation->GetAnswer() : "";
}

void ScriptContext::ContinueConversation(i32 n) {
  if (ConversationServices* conversation = game ? game->conversation : nullptr) conversation->ContinueConversation(n);
}

void ScriptContext::EndConversation(i32 n) {
  if (ConversationServices* conversation = game ? game->conversation : nullptr) conversation->EndConversation(n);
}
