// The quest log, the travel destinations and the return point.
// Placeholder bodies until they are built.
#include "core/Party.h"

QuestEntry::QuestEntry() : name(nullptr), text(nullptr), solved(0) {}
QuestEntry::~QuestEntry() {
  delete[] name;
  delete[] text;
}

QuestEntry* Party::FindQuest(const char* questName) const { return nullptr; }
void Party::AddQuest(const char* questName, const char* questText) {}
void Party::SolveQuest(const char* questName) {}
int Party::IsQuestSolved(const char* questName) const { return 0; }
void Party::ClearQuests() {}

void Party::AddTravelDestination(const char* worldId, const char* mapName, const char* placeName) {}
void Party::AddHomeDestination() {}
void Party::ClearTravelDestinations() {}
void Party::SetReturnPoint(const char* worldId, const char* mapName, i32 x, i32 y) {}
void Party::ClearReturnPoint() {}
