// The 27 hirelings: a new game's table, placing at inns and the roster
// record. Placeholder bodies until they are built.
#include "core/HirelingRoster.h"

#include "core/Character.h"

HirelingRoster::HirelingRoster() : characters{}, game(nullptr) {}
HirelingRoster::~HirelingRoster() { Clear(); }

void HirelingRoster::Init(GameCore* owner) { game = owner; }
void HirelingRoster::Clear() {
  for (Character*& character : characters) {
    delete character;
    character = nullptr;
  }
}

void HirelingRoster::CreateForNewGame() {}
void HirelingRoster::CreateLateHirelings() {}
Character* HirelingRoster::FindByPortrait(u32 portraitId) const { return nullptr; }
Character* HirelingRoster::At(i32 slot) const {
  return slot >= 0 && slot < kHirelingCount ? characters[slot] : nullptr;
}

void HirelingRoster::MarkHired(Character* character) {}
void HirelingRoster::MarkReleased(Character* character) {}
void HirelingRoster::SetPlacement(MapArea* inn, Character* character) {}
void HirelingRoster::ClearPlacement(Character* character) {}
void HirelingRoster::PlaceInInn(MapArea* inn, u32 innClass, i32 n) {}
void HirelingRoster::ExpirePlacements() {}
i32 HirelingRoster::ListAtInn(MapArea* inn, Character* outCharacters[kMaxListedAtInn]) const { return 0; }
void HirelingRoster::FreePortraitsIfLowMemory() {}

void HirelingRoster::Write(RecordStream& stream, u32 version) {}
i32 HirelingRoster::Read(RecordStream& stream, u32 version) { return 0; }

void HirelingRoster::CreateHireling(i32 slot) {}
void HirelingRoster::GiveStartingEquipment(i32 first, i32 last) {}
void HirelingRoster::GiveStartingSpells(i32 first, i32 last) {}
const char* HirelingRoster::CurrentWorldId() const { return ""; }
const char* HirelingRoster::CurrentMapName() const { return ""; }
i32 HirelingRoster::CurrentGameTime() const { return 0; }
