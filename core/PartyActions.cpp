// The methods scripts call on the object "party", and the item rules
// behind them.
#include "content/Item.h"
#include "content/ItemCatalogue.h"
#include "content/ItemKind.h"
#include "content/ItemList.h"
#include "core/AdventureServices.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "core/Party.h"
#include "core/ScriptContext.h"
#include "core/ScriptValue.h"
#include "core/World.h"
#include "mapobjects/InteractAction.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObject.h"
#include "mapobjects/MapObjectRegistry.h"
#include "platform/TextHelpers.h"

namespace {

// By PartyAction; index 0 names none.
constexpr const char* kActionNameTable[kPartyActionCount] = {
    "",           "move",        "movequestion", "haveitem",  "removeitem",  "receiveitem", "addquest",  "solvequest",
    "isquestsolved", "founditem", "receivexp",   "checkgold", "receivegold", "removegold",  "foundgold",
};
constexpr char kWorldSeparator = '@';
constexpr u32 kWhite = 1;

// A value a script did not pass reads as the empty text and the number 0.
const char* TextOf(const ScriptValue* value) { return value ? value->text.CStr() : ""; }
i32 NumberOf(const ScriptValue* value) { return value ? value->number : 0; }

void Answer(ScriptValue** result, i32 yes) {
  if (result) *result = new ScriptValue(ScriptValue::FromNumber(yes ? 1 : 0));
}

}  // namespace

void Party::FillActionNames() {
  for (u32 i = 0; i < kPartyActionCount; ++i) actionNames[i].Assign(kActionNameTable[i]);
}

int Party::IsAction(const char* actionName) const {
  // The fixed table answers, so scripts compile against a party that was
  // never set up (the data builder's).
  if (!actionName || !*actionName) return kActionNone;
  for (u32 i = 1; i < kPartyActionCount; ++i)
    if (StrICmp(actionName, kActionNameTable[i]) == 0) return (int)i;
  return kActionNone;
}

i32 Party::RunAction(MapArea* running, const char* actionName, ScriptValue* a1, ScriptValue* a2,
                     ScriptValue** result) {
  switch (IsAction(actionName)) {
    case kActionMove: MoveTo(running, TextOf(a1)); break;
    case kActionMoveQuestion: AskToMove(running, TextOf(a1), TextOf(a2)); break;
    case kActionHaveItem: Answer(result, HasItem(TextOf(a1))); break;
    case kActionRemoveItem: Answer(result, RemoveItem(TextOf(a1))); break;
    case kActionReceiveItem: Answer(result, TakeItemFromArea(running, TextOf(a1), 0)); break;
    case kActionAddQuest: AddQuest(TextOf(a1), TextOf(a2)); break;
    case kActionSolveQuest: SolveQuest(TextOf(a1)); break;
    case kActionIsQuestSolved: Answer(result, IsQuestSolved(TextOf(a1))); break;
    case kActionFoundItem: Answer(result, TakeItemFromArea(running, TextOf(a1), 1)); break;
    case kActionReceiveXp: AddXp(NumberOf(a1), 1); break;
    case kActionCheckGold: Answer(result, HasGold((u32)NumberOf(a1))); break;
    case kActionReceiveGold: AddGold(NumberOf(a1), 1, 0); break;
    case kActionRemoveGold:
      // A negative price would read as a huge one and empty the purse.
      if (NumberOf(a1) > 0) PayGold((u32)NumberOf(a1), 1);
      break;
    case kActionFoundGold: AddGold(NumberOf(a1), 1, 1); break;
    default: break;
  }
  return 0;
}

// How a map object's script moves the party: as its kind travels (a
// teleport flashes, a fall flashes dark); monsters and the party itself
// travel plainly.
void Party::MoveStyleOf(const MapArea* running, u32& outFlash, u32& outFall) const {
  outFlash = outFall = 0;
  if (!running || !(running->flags & MapArea::kMapObjectArea) || !game || !game->registry) return;
  const MapObject* kind = game->registry->GetKind(running->kind);
  if (!kind) return;
  outFlash = kind->moveStyle != MapObject::kMovePlain;
  outFall = kind->moveStyle == MapObject::kMoveFall;
}

void Party::MoveTo(const MapArea* running, const char* areaName) {
  if (!adventure) return;
  u32 flash = 0, fall = 0;
  MoveStyleOf(running, flash, fall);
  adventure->ChangeMap(areaName, flash, fall, fall);
}

void Party::AskToMove(const MapArea* running, const char* areaName, const char* question) {
  if (!adventure) return;
  u32 flash = 0, fall = 0;
  MoveStyleOf(running, flash, fall);
  // Declining on the cell that asked puts the party back where it came from.
  const u32 stepBack = host && host->action == kActionEnter;
  adventure->ShowQuestion(question, areaName, stepBack, flash, fall, fall);
}

void Party::QualifyTag(const char* tag, String& outTag) const {
  outTag.Assign(tag ? tag : "");
  const World* world = game ? game->currentWorld : nullptr;
  if (outTag.IsEmpty() || outTag.FindChar(kWorldSeparator) >= 0 || !world) return;
  outTag.Assign(world->id);
  outTag.AppendChar(kWorldSeparator);
  outTag.Append(tag);
}

int Party::HasItem(const char* tag) const {
  String qualified;
  QualifyTag(tag, qualified);
  for (const Character* member : members)
    if (member && member->HasItemNamed(qualified.CStr())) return 1;
  return 0;
}

i32 Party::RemoveItem(const char* tag) {
  String qualified;
  QualifyTag(tag, qualified);
  for (Character* member : members) {
    if (!member || !member->HasItemNamed(qualified.CStr())) continue;
    Item* taken = member->TakeItemNamed(qualified.CStr());
    delete taken;
    return taken != nullptr;
  }
  return 0;
}

void Party::GiveItem(Item* item) {
  if (!item) return;
  // Somebody carries it even when nobody can act: the first living
  // member, else the first of all.
  Character* taker = GetFirstMember(1);
  for (Character* member : members)
    if (!taker && member && !member->IsDead()) taker = member;
  if (!taker) taker = GetFirstMember(0);
  if (taker) {
    taker->AddItem(item);
  } else {
    delete item;  // a party of nobody has nowhere to keep it
  }
}

i32 Party::TakeItemFromArea(MapArea* area, const char* tag, u32 found) {
  Map* map = adventure ? adventure->CurrentMap() : nullptr;
  ItemList* pile = area && area->pile && map ? map->FindPile(area->pile) : nullptr;
  if (!pile) return 0;
  String qualified;
  QualifyTag(tag, qualified);
  const Item* source = pile->FindByTag(qualified.CStr());
  Character* taker = GetFirstMember(1);
  if (!source || !taker) return 0;
  // The container keeps its own: scripts guard a second gift by its state.
  Item* copy = new Item;
  copy->Assign(*source);
  taker->AddItem(copy);
  String itemName;
  u32 enchanted = 0, quest = 0;
  GetItemName(catalogue ? catalogue->GetKind(copy->kind) : nullptr, copy, itemName, enchanted, quest);
  String text;
  text.Format("You %s: %s.\r", found ? "found" : "received", itemName.CStr());
  ShowPartyMessage(text.CStr(), kWhite);
  return 1;
}
