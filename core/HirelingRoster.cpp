// The 27 hirelings: a new game's table with their gear and spells, placing
// them at inns, and the roster record.
#include "core/HirelingRoster.h"

#include "content/Item.h"
#include "content/ItemCatalogue.h"
#include "content/ItemKind.h"
#include "core/AdventureServices.h"
#include "core/Character.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "core/World.h"
#include "mapobjects/MapArea.h"
#include "platform/RandomGenerator.h"
#include "platform/RecordStream.h"

namespace {

// A row's position in kHirelings is the hireling's slot. kGear names hirelings by that number, and
// the roster record keeps the same order, so moving a row would give its gear to someone else.
struct HirelingRow {
  const char* name;
  // One sex flag and one pool flag in a single value, as Setup takes them. PlaceInInn later tests
  // the pool bit in the character's flags.
  u32 sexAndPool;
  u32 portraitId;
  u32 characterClass;
  u32 level;
  i32 str, dex, end, intelligence;
};

constexpr u32 kMale = kCharacterMale, kFemale = kCharacterFemale;

// Slots 0..9 are level 1, 10..17 level 5, 18..23 level 10 and 24..26 level 15. The last three must
// stay at the end: a save with 24 characters fills slots 0..23, and rows 24..26 supply the rest.
const HirelingRow kHirelings[HirelingRoster::kHirelingCount] = {
    {"O'Hara", kMale | kPoolLevel1, 12, kClassSwordmaster, 1, 5, 5, 6, 3},
    {"Trissa", kFemale | kPoolLevel1, 14, kClassAdventurer, 1, 4, 5, 5, 6},
    {"Ketiara", kFemale | kPoolLevel1, 20, kClassBattlemage, 1, 3, 5, 6, 7},
    {"Lord Bregennan", kMale | kPoolLevel1, 21, kClassKnight, 1, 6, 6, 7, 4},
    {"Seynave", kFemale | kPoolLevel1, 22, kClassAdventurer, 1, 2, 5, 6, 7},
    {"Alessa", kFemale | kPoolLevel1, 24, kClassSwordmaster, 1, 5, 7, 6, 6},
    {"Father Asmodeus", kMale | kPoolLevel1, 26, kClassCleric, 1, 6, 6, 4, 8},
    {"Seirenna", kFemale | kPoolLevel1, 28, kClassHighlander, 1, 6, 7, 8, 3},
    {"Julius", kMale | kPoolLevel1, 37, kClassMage, 1, 4, 4, 4, 8},
    {"Thalas", kMale | kPoolLevel1, 44, kClassAdventurer, 1, 5, 5, 7, 3},
    {"Cyssa", kFemale | kPoolLevel5, 5, kClassAdventurer, 5, 6, 9, 10, 5},
    {"Nelly Narver", kFemale | kPoolLevel5, 31, kClassAdventurer, 5, 7, 10, 9, 6},
    {"Yezdagert", kMale | kPoolLevel5, 32, kClassSwordmaster, 5, 7, 11, 10, 4},
    {"Eola", kFemale | kPoolLevel5, 36, kClassBattlemage, 5, 6, 7, 9, 10},
    {"Ohelea", kFemale | kPoolLevel5, 41, kClassMage, 5, 4, 5, 8, 15},
    {"Father Namentus", kMale | kPoolLevel5, 42, kClassCleric, 5, 6, 8, 11, 11},
    {"The Unknown", kMale | kPoolLevel5, 50, kClassKnight, 5, 8, 8, 11, 6},
    {"Codric", kMale | kPoolLevel5, 52, kClassHighlander, 5, 9, 8, 14, 3},
    {"Rumina Nea", kFemale | kPoolLevel10, 9, kClassMage, 10, 9, 9, 12, 20},
    {"Malbordus", kMale | kPoolLevel10, 13, kClassBattlemage, 10, 10, 11, 15, 17},
    {"Aykesha", kFemale | kPoolLevel10, 18, kClassHighlander, 10, 15, 14, 22, 5},
    {"Kran Kna Ta", kMale | kPoolLevel10, 23, kClassCleric, 10, 9, 10, 20, 15},
    {"Sinistre", kMale | kPoolLevel10, 39, kClassSwordmaster, 10, 12, 17, 16, 8},
    {"Ine Yercese", kFemale | kPoolLevel10, 3, kClassAdventurer, 10, 16, 16, 14, 8},
    {"Astara", kFemale | kPoolLevel15, 57, kClassSwordmaster, 15, 19, 26, 24, 12},
    {"Drassus Dren", kMale | kPoolLevel15, 59, kClassBattlemage, 15, 13, 17, 20, 33},
    {"Sorrath", kMale | kPoolLevel15, 61, kClassHighlander, 15, 25, 17, 30, 7},
};

// One starting item: kind, variant and an optional enchantment (a spell id
// with that many charges, or a bonus code with that many points).
struct GearRow {
  u8 slot;  // the hireling's roster slot
  u8 kind;
  u8 variant;
  u8 enchantment;
  u8 amount;
};

// GiveStartingEquipment scans the whole table for each call, so rows need no grouping to be found.
// Within one slot the row order is the order in which the items are added and equipped.
const GearRow kGear[] = {
    {0, 16, 0, 0, 0}, {0, 48, 0, 0, 0}, {0, 42, 0, 0, 0}, {0, 23, 0, 0, 0},
    {1, 23, 0, 0, 0}, {1, 44, 0, 0, 0}, {1, 48, 0, 0, 0}, {1, 4, 0, 0, 0},
    {2, 11, 0, 20, 2}, {2, 39, 0, 0, 0}, {2, 48, 0, 0, 0}, {2, 46, 0, 0, 0},
    {3, 48, 0, 0, 0}, {3, 42, 0, 0, 0}, {3, 14, 0, 0, 0}, {3, 23, 0, 0, 0},
    {4, 48, 0, 0, 0}, {4, 1, 0, 0, 0}, {4, 40, 0, 0, 0}, {4, 45, 0, 0, 0},
    {5, 14, 0, 0, 0}, {5, 48, 0, 0, 0}, {5, 42, 0, 0, 0}, {5, 23, 0, 0, 0},
    {6, 40, 0, 0, 0}, {6, 42, 0, 0, 0}, {6, 11, 0, 8, 2}, {6, 48, 0, 0, 0},
    {7, 44, 1, 0, 0}, {7, 6, 0, 0, 0},
    {8, 12, 0, 18, 2}, {8, 39, 0, 0, 0}, {8, 48, 0, 0, 0}, {8, 42, 0, 0, 0},
    {9, 39, 0, 0, 0}, {9, 42, 0, 0, 0}, {9, 49, 0, 0, 0}, {9, 5, 0, 0, 0},
    {10, 5, 3, 0, 0}, {10, 48, 1, 0, 0}, {10, 43, 1, 0, 0}, {10, 24, 1, 0, 0},
    {11, 24, 1, 0, 0}, {11, 42, 0, 0, 0}, {11, 50, 1, 0, 0}, {11, 14, 1, 0, 0},
    {12, 23, 1, 0, 0}, {12, 39, 1, 0, 0}, {12, 50, 1, 0, 0}, {12, 43, 1, 0, 0}, {12, 9, 0, 0, 0},
    {13, 48, 1, 0, 0}, {13, 42, 0, 0, 0}, {13, 13, 0, 18, 6}, {13, 23, 1, 0, 0},
    {14, 48, 1, 0, 0}, {14, 11, 0, 4, 5}, {14, 40, 1, 0, 0}, {14, 43, 1, 0, 0},
    {15, 6, 1, 0, 0}, {15, 48, 1, 0, 0}, {15, 42, 0, 0, 0}, {15, 23, 1, 0, 0},
    {16, 17, 0, 0, 0}, {16, 42, 0, 0, 0}, {16, 3, 0, 0, 0}, {16, 49, 0, 0, 0}, {16, 35, 0, 0, 0},
    {17, 40, 1, 0, 0}, {17, 44, 1, 0, 0}, {17, 49, 1, 0, 0}, {17, 7, 0, 0, 0},
    {18, 13, 0, 19, 8}, {18, 48, 2, 0, 0}, {18, 45, 2, 0, 0}, {18, 63, 0, 132, 3},
    {18, 60, 0, 131, 4}, {18, 55, 0, 134, 10}, {18, 53, 1, 0, 0},
    {19, 24, 2, 0, 0}, {19, 43, 2, 0, 0}, {19, 50, 2, 0, 0}, {19, 13, 0, 23, 8}, {19, 34, 1, 0, 0},
    {20, 25, 2, 0, 0}, {20, 39, 2, 0, 0}, {20, 50, 2, 0, 0}, {20, 44, 2, 0, 0}, {20, 7, 1, 0, 0},
    {21, 49, 2, 0, 0}, {21, 42, 0, 0, 0}, {21, 6, 2, 0, 0}, {21, 23, 2, 0, 0},
    {22, 52, 2, 0, 0}, {22, 9, 1, 0, 0}, {22, 40, 2, 0, 0}, {22, 43, 2, 0, 0}, {22, 47, 2, 0, 0},
    {22, 20, 1, 0, 0},
    {23, 16, 3, 0, 0}, {23, 52, 2, 0, 0}, {23, 43, 2, 0, 0}, {23, 20, 2, 0, 0}, {23, 35, 1, 0, 0},
    {24, 9, 3, 0, 0}, {24, 30, 2, 0, 0}, {24, 22, 2, 0, 0}, {24, 38, 2, 0, 0}, {24, 52, 2, 0, 0},
    {24, 40, 2, 0, 0}, {24, 43, 2, 0, 0}, {24, 60, 0, 130, 5},
    {25, 25, 2, 0, 0}, {25, 43, 2, 0, 0}, {25, 50, 2, 0, 0}, {25, 63, 0, 132, 5}, {25, 13, 0, 24, 9},
    {25, 37, 0, 0, 0},
    {26, 2, 4, 0, 0}, {26, 47, 2, 0, 0}, {26, 19, 2, 0, 0}, {26, 39, 2, 0, 0}, {26, 50, 2, 0, 0},
    {26, 44, 2, 0, 0}, {26, 63, 0, 131, 5},
};

// The spells every hireling of a level and class starts with.
struct SpellRow {
  u32 level;
  u32 characterClass;
  // Entries a row leaves out are zero, and GiveStartingSpells passes over zeros. The longest list
  // here has 11 spells.
  u8 spells[12];  // ends at the first 0
};

// Each row is a complete list, not an addition to the lower levels: the level 5 battlemage has
// spell 5, the level 10 one does not. A class and level without a row, such as any swordmaster,
// starts with no spells.
const SpellRow kStartingSpells[] = {
    {1, kClassKnight, {8}},
    {1, kClassCleric, {8}},
    {1, kClassMage, {22}},
    {1, kClassBattlemage, {18}},
    {5, kClassKnight, {8}},
    {5, kClassCleric, {8, 2, 4}},
    {5, kClassBattlemage, {18, 17, 5}},
    {5, kClassMage, {22, 1, 19}},
    {10, kClassCleric, {8, 9, 10, 16, 5, 11}},
    {10, kClassBattlemage, {17, 20, 18, 19, 23}},
    {10, kClassMage, {8, 3, 12, 1, 17, 20, 18, 19, 22}},
    {15, kClassBattlemage, {14, 15, 17, 20, 1, 18, 19, 21, 22, 23, 24}},
};

// The pool an inn of each class draws from; any other class the first.
u32 PoolOfInnClass(u32 innClass) {
  switch (innClass) {
    case 2: return kPoolLevel5;
    case 3: return kPoolLevel10;
    case 4: return kPoolLevel15;
    default: return kPoolLevel1;
  }
}

}  // namespace

// Every slot starts null, so Clear and the delete in CreateHireling work before the roster was
// ever filled.
HirelingRoster::HirelingRoster() : characters{}, game(nullptr) {}

HirelingRoster::~HirelingRoster() { Clear(); }

// Must come before the roster is filled: characters are handed this pointer when made or read, and
// the gear comes from its catalogue.
void HirelingRoster::Init(GameCore* owner) { game = owner; }

// Deletes the characters and nulls their slots, so a second call does nothing. Pointers handed out
// earlier by At, FindByPortrait or ListAtInn dangle afterwards, so whoever holds one must drop it.
void HirelingRoster::Clear() {
  for (Character*& character : characters) {
    delete character;
    character = nullptr;
  }
}

// ------------------------------------------------------------ creation

void HirelingRoster::CreateForNewGame() {
  // The characters come first because both Give methods skip empty slots, and the spells are
  // chosen by the level and class a character already has.
  Clear();
  for (i32 slot = 0; slot < kEarlyHirelingCount; ++slot) CreateHireling(slot);
  CreateLateHirelings();
  GiveStartingEquipment(0, kHirelingCount - 1);
  GiveStartingSpells(0, kHirelingCount - 1);
}

// Makes the bare characters only. Both callers follow it with the gear and the spells for these
// slots.
void HirelingRoster::CreateLateHirelings() {
  for (i32 slot = kEarlyHirelingCount; slot < kHirelingCount; ++slot) CreateHireling(slot);
}

// The slot indexes the table and the roster unchecked, so it must lie in 0..26. A character
// already in the slot is deleted and replaced.
void HirelingRoster::CreateHireling(i32 slot) {
  const HirelingRow& row = kHirelings[slot];
  delete characters[slot];
  Character* character = new Character;
  character->Setup(game, row.sexAndPool, row.portraitId, row.name, row.characterClass);
  character->SetLevelAndAttributes(row.level, row.str, row.dex, row.end, row.intelligence);
  characters[slot] = character;
}

// Both bounds are inclusive. Without a catalogue nobody gets gear, and a row whose item can't be
// created is skipped while the others go on.
void HirelingRoster::GiveStartingEquipment(i32 first, i32 last) {
  ItemCatalogue* catalogue = game ? game->items : nullptr;
  if (!catalogue) return;
  for (const GearRow& row : kGear) {
    Character* character = At(row.slot);
    if (row.slot < first || row.slot > last || !character) continue;
    Item* item = catalogue->CreateItem(row.kind, row.variant);
    if (!item) continue;
    // Set before GetItemStats is called, so that the value it works out is that of the finished
    // item.
    item->enchantment = row.enchantment;
    item->amount = row.amount;
    // Starting gear is worth nothing to a shop.
    i32 ac = 0, low = 0, high = 0, value = 0;
    // Only the value is used here; the other three are outputs the call demands. An item valued at
    // 120 gets a valueBonus of -120, which brings the sum to 0.
    GetItemStats(catalogue->GetKind(row.kind), item, ac, low, high, value);
    item->valueBonus = -value;
    character->AddItem(item);
    // Gear the wearer's sex may not wear stays in the pack, as a load
    // would leave it: a new game and its save must agree.
    const ItemKind* kind = catalogue->GetKind(row.kind);
    if (kind && kind->IsUsableBySex(character->IsMale())) character->Equip(item);
  }
}

// Compares each character's own level and class with every row, and both must match exactly. Of
// the late hirelings only slot 25, the level 15 battlemage, finds a row; slots 24 and 26 learn
// nothing.
void HirelingRoster::GiveStartingSpells(i32 first, i32 last) {
  for (i32 slot = first; slot <= last; ++slot) {
    Character* character = At(slot);
    if (!character) continue;
    for (const SpellRow& row : kStartingSpells) {
      if (row.level != character->level || row.characterClass != character->characterClass) continue;
      for (u8 id : row.spells)
        if (id) character->LearnSpell(id);
    }
  }
}

// ------------------------------------------------------------- queries

Character* HirelingRoster::FindByPortrait(u32 portraitId) const {
  // The first match in slot order wins. The portrait ids in kHirelings all differ, so in a roster
  // made from the table there is at most one.
  for (Character* character : characters)
    if (character && character->portraitId == portraitId) return character;
  return nullptr;
}

Character* HirelingRoster::At(i32 slot) const {
  // An index out of range and an empty slot both give null, so callers have one case to test.
  return slot >= 0 && slot < kHirelingCount ? characters[slot] : nullptr;
}

// --------------------------------------------------------- hire and inns

void HirelingRoster::MarkHired(Character* character) {
  // A hired character gives up the place at the inn, so PlaceInInn and ListAtInn both leave them
  // out from now on.
  if (!character) return;
  character->flags |= kCharacterHired;
  ClearPlacement(character);
}

// With the flag and the placement both gone, the character is waiting nowhere and can be drawn by
// PlaceInInn at once.
void HirelingRoster::MarkReleased(Character* character) {
  if (!character) return;
  character->flags &= ~(u32)kCharacterHired;
  ClearPlacement(character);
}

// World and map are taken from the game's current place, not from the inn, so the inn must be an
// area of the current map. An earlier placement is overwritten, and whether the character is hired
// or dead is left to the caller.
void HirelingRoster::SetPlacement(MapArea* inn, Character* character) {
  if (!inn || !character) return;
  character->placed = 1;
  character->placedWorld.Assign(CurrentWorldId());
  character->placedMap.Assign(CurrentMapName());
  character->placedArea = inn->id;
  // The start of the wait, from which ExpirePlacements measures.
  character->placedTime = CurrentGameTime();
}

void HirelingRoster::ClearPlacement(Character* character) {
  if (!character) return;
  character->placed = 0;
  character->placedWorld.Clear();
  character->placedMap.Clear();
  character->placedArea = 0;
  character->placedTime = 0;
}

// Collects the free hirelings of the pool, then draws among them at random until enough are
// placed. Someone waiting at another inn is not free. The inn's present guests are not counted, so
// a second call adds up to n more.
void HirelingRoster::PlaceInInn(MapArea* inn, u32 innClass, i32 n) {
  if (!inn || n < 1) return;
  const u32 pool = PoolOfInnClass(innClass);
  // Room for the whole roster, so the collecting loop needs no bound check.
  Character* candidates[kHirelingCount] = {};
  i32 count = 0;
  for (Character* character : characters)
    if (character && !character->IsHired() && !character->IsDead() && !character->placed && (character->flags & pool))
      candidates[count++] = character;
  if (count == 0) return;
  // Never more than there are candidates: with n = 5 and 3 free hirelings, 3 are wanted. As long
  // as the loop runs, someone is still left to draw.
  const i32 wanted = n < count ? n : count;
  i32 placedNow = 0;
  // Draws may repeat. A candidate already chosen is known by the placed mark SetPlacement left,
  // and costs one draw. The limit of 1000 ends the loop whatever the generator returns, if need be
  // with fewer placed than wanted.
  for (i32 draw = 0; draw < 1000 && placedNow < wanted; ++draw) {
    // Without a random generator the first candidate is drawn each time, so just one hireling is
    // placed.
    Character* candidate = candidates[game && game->random ? game->random->Next(count) : 0];
    if (candidate->placed) continue;
    SetPlacement(inn, candidate);
    ++placedNow;
  }
}

void HirelingRoster::ExpirePlacements() {
  // Held in 64 bits so that the subtraction below can't overflow.
  const i64 now = CurrentGameTime();
  for (Character* character : characters) {
    if (!character || !character->placed || character->IsHired() || character->IsDead()) continue;
    // Strictly longer than the limit: a hireling placed at minute 360 still waits at 1080 and is
    // free from 1081.
    if (now - character->placedTime > kPlacementMinutes) ClearPlacement(character);
  }
}

// Fills the array from the front and returns how many entries are valid; the rest are left
// untouched. The roster keeps ownership. Overdue placements are still listed, so ExpirePlacements
// has to run first if they should be gone.
i32 HirelingRoster::ListAtInn(MapArea* inn, Character* outCharacters[kMaxListedAtInn]) const {
  if (!inn) return 0;
  const char* worldId = CurrentWorldId();
  const char* mapName = CurrentMapName();
  i32 count = 0;
  for (Character* character : characters) {
    if (count == kMaxListedAtInn) break;
    if (!character || !character->placed || character->IsDead() || character->IsHired()) continue;
    // The area id counts only together with its world and map; an area with the same id on another
    // map is not this inn.
    if (character->placedArea != inn->id || !character->placedWorld.Equals(worldId) ||
        !character->placedMap.Equals(mapName))
      continue;
    outCharacters[count++] = character;
  }
  return count;
}

void HirelingRoster::FreePortraitsIfLowMemory() {
  if (!game || !game->IsLowMemory()) return;
  for (Character* character : characters)
    if (character) character->FreePortrait();
}

// ---------------------------------------------------------- the record

void HirelingRoster::Write(RecordStream& stream, u32 version) {
  // Empty slots are left out and no slot number is written, so Read can restore the slots by order
  // alone. It accepts only 24 or 27 characters, which means the roster should be full when it is
  // written.
  u32 count = 0;
  for (Character* character : characters) count += character != nullptr;
  stream.U32(count);
  for (Character* character : characters)
    if (character) character->Write(stream, version);
}

i32 HirelingRoster::Read(RecordStream& stream, u32 version) {
  // Emptied before anything is read, so that each failure return leaves an empty roster and not a
  // mixture of two games.
  Clear();
  u32 count = 0;
  stream.U32(count);
  // Only this program's two roster sizes fill every slot exactly.
  if (stream.Failed() || (count != (u32)kEarlyHirelingCount && count != (u32)kHirelingCount)) return 0;
  for (u32 slot = 0; slot < count; ++slot) {
    Character* character = new Character;
    character->Attach(game);
    // Stored before it is read, so that the Clear on failure frees this character along with the
    // earlier ones.
    characters[slot] = character;
    if (!character->Read(stream, version)) {
      Clear();
      return 0;
    }
    character->Recalculate();
  }
  // An older save: slots 0..23 keep the gear and spells they were saved with. Both ranges start at
  // 24, since starting at 0 would hand the loaded hirelings their starting gear a second time.
  if (count == (u32)kEarlyHirelingCount) {
    CreateLateHirelings();
    GiveStartingEquipment(kEarlyHirelingCount, kHirelingCount - 1);
    GiveStartingSpells(kEarlyHirelingCount, kHirelingCount - 1);
  }
  return 1;
}

// ------------------------------------------------- the current place

const char* HirelingRoster::CurrentWorldId() const {
  // Points into the world's own string, so use or copy it at once. The fallback spares callers a
  // null test.
  return game && game->currentWorld ? game->currentWorld->id.CStr() : "";
}

const char* HirelingRoster::CurrentMapName() const {
  World* world = game ? game->currentWorld : nullptr;
  return world && world->currentMap ? world->currentMap->name.CStr() : "";
}

i32 HirelingRoster::CurrentGameTime() const {
  // With no adventure the time counts as 0, so no placement made at a later time expires.
  return game && game->adventure ? (i32)game->adventure->GetGameTime() : 0;
}
