// The quest log, the travel destinations and the return point.
#include "core/GameCore.h"
#include "core/Map.h"
#include "core/Party.h"
#include "core/ScriptContext.h"
#include "core/World.h"
#include "platform/TextHelpers.h"

namespace {

// The id is matched against the current world's, so home is offered only there.
constexpr const char* kMainWorldId = "Varnok";
constexpr const char* kHomeMap = "city01";
// The shared light grey.
constexpr u32 kQuestNewsColour = 8;

// Turns null into "", so comparisons, StrDup and Assign below always get a real string.
const char* TextOrEmpty(const char* text) { return text ? text : ""; }

// Title is left out: two places differing only in title count as one.
int SamePlace(const TravelDestination& place, const char* worldId, const char* mapName, const char* placeName) {
  return place.worldId.Equals(worldId) && place.mapName.Equals(mapName) && place.placeName.Equals(placeName);
}

}  // namespace

QuestEntry::QuestEntry() : name(nullptr), text(nullptr), solved(0) {}
// The entry owns both texts, so whatever is stored in them must come from new[]; null is harmless
// to delete[].
QuestEntry::~QuestEntry() {
  delete[] name;
  delete[] text;
}

// Compares names with StrICmp, so case is ignored, and a null name finds an entry whose name is
// null or empty.
QuestEntry* Party::FindQuest(const char* questName) const {
  const char* wanted = TextOrEmpty(questName);
  for (i32 i = 0; i < quests.Count(); ++i) {
    QuestEntry* quest = quests.Get(i);
    if (StrICmp(TextOrEmpty(quest->name), wanted) == 0) return quest;
  }
  return nullptr;
}

// A quest already logged only gets its text replaced: no message, no second entry, and solved
// keeps its value. So one that SolveQuest logged first stays solved when it is given later.
void Party::AddQuest(const char* questName, const char* questText) {
  if (QuestEntry* known = FindQuest(questName)) {
    delete[] known->text;
    known->text = StrDup(TextOrEmpty(questText));
    return;
  }
  ShowPartyMessage("\r\r(You have a new quest.)", kQuestNewsColour);
  QuestEntry* quest = new QuestEntry;
  quest->name = StrDup(TextOrEmpty(questName));
  quest->text = StrDup(TextOrEmpty(questText));
  quests.Push(quest);
}

void Party::SolveQuest(const char* questName) {
  QuestEntry* quest = FindQuest(questName);
  if (!quest) {
    // A quest solved before anybody gave it is logged solved, quietly.
    quest = new QuestEntry;
    quest->name = StrDup(TextOrEmpty(questName));
    // Stays empty until AddQuest finds the entry by name and fills it in.
    quest->text = StrDup("");
    quests.Push(quest);
  }
  quest->solved = 1;
}

// An unknown quest answers 0, the same as one logged but unsolved.
int Party::IsQuestSolved(const char* questName) const {
  const QuestEntry* quest = FindQuest(questName);
  return quest && quest->solved;
}

void Party::ClearQuests() { quests.Reset(); }

void Party::AddTravelDestination(const char* worldId, const char* mapName, const char* placeName) {
  TravelDestination* place = new TravelDestination;
  place->worldId.Assign(TextOrEmpty(worldId));
  place->mapName.Assign(TextOrEmpty(mapName));
  place->placeName.Assign(TextOrEmpty(placeName));
  World* world = game ? game->currentWorld : nullptr;
  // The title is looked up in the current world, whatever worldId says; with no game, world or
  // such map it stays unset.
  if (const Map* map = world ? world->FindMap(TextOrEmpty(mapName)) : nullptr) place->title.Assign(map->title);
  AppendDestination(place);
}

// Takes over place: it is either pushed or, as a duplicate, deleted, so the caller must not use it
// afterwards.
void Party::AppendDestination(TravelDestination* place) {
  for (i32 i = 0; i < destinations.Count(); ++i) {
    if (!SamePlace(*destinations.Get(i), place->worldId.CStr(), place->mapName.CStr(), place->placeName.CStr()))
      continue;
    delete place;
    return;
  }
  destinations.Push(place);
}

void Party::AddHomeDestination() {
  const World* world = game ? game->currentWorld : nullptr;
  // The map name doubles as the place name. Repeated calls add nothing, because AppendDestination
  // drops the duplicate.
  if (world && world->id.Equals(kMainWorldId)) AddTravelDestination(kMainWorldId, kHomeMap, kHomeMap);
}

void Party::ClearTravelDestinations() { destinations.Reset(); }

void Party::SetReturnPoint(const char* worldId, const char* mapName, i32 x, i32 y) {
  returnPoint.worldId.Assign(TextOrEmpty(worldId));
  returnPoint.mapName.Assign(TextOrEmpty(mapName));
  returnPoint.x = x;
  returnPoint.y = y;
}

// No return point is stored as empty names with cell -1, -1.
void Party::ClearReturnPoint() { SetReturnPoint("", "", -1, -1); }
