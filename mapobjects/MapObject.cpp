/*
 * Supplies the default behaviour that the object classes inherit and override. A class constructor
 * takes its constants, Init then connects the kind to the game's services, and from there events
 * go through OnEvent to one handler each, while scripts come in by method name through Query and
 * CallMethod. A name is turned into a bit and masked with what the class supports before a switch
 * acts on it. Since one object serves all placements of its kind, changes caused by a script go
 * into the MapArea passed in or into state blocks kept by the current map, not into the object.
 */
#include "mapobjects/MapObject.h"

#include <new>

#include "content/ItemList.h"
#include "core/AdventureServices.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "core/MapCell.h"
#include "core/World.h"
#include "mapobjects/BarrelObject.h"
#include "mapobjects/BodyObject.h"
#include "mapobjects/BrickDoorObject.h"
#include "mapobjects/ButtonObject.h"
#include "mapobjects/CrackObject.h"
#include "mapobjects/FruitBushObject.h"
#include "mapobjects/HerbFlowerObject.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectClassConstants.h"
#include "mapobjects/MapObjectRegistry.h"
#include "mapobjects/PassageTreeObject.h"
#include "mapobjects/SceneryObject.h"
#include "mapobjects/ScriptValueBridge.h"
#include "mapobjects/SecretSwitchObject.h"
#include "mapobjects/WellObject.h"
#include "mapobjects/WindowObject.h"
#include "platform/String.h"
#include "platform/TextHelpers.h"

namespace {

// States 254 and 255 are fixed: SetOn and SetOff leave them.
bool IsFixedState(u8 state) { return state == 254 || state == 255; }

// A new number value for a method result; none when it cannot be made.
void SetNumberResult(ScriptValue** result, i32 n) {
  // A caller may pass null when it does not want the value. Otherwise a new ScriptValue is stored
  // without freeing what the pointer held before, and it is null if the allocation fails.
  if (!result) return;
  ScriptValue* value = new (std::nothrow) ScriptValue;
  if (value) value->SetNumber(n);
  *result = value;
}

void SetTextResult(ScriptValue** result, const char* text) {
  if (!result) return;
  ScriptValue* value = new (std::nothrow) ScriptValue;
  if (value) value->SetText(text);
  *result = value;
}

void SetNoResult(ScriptValue** result) {
  if (result) *result = nullptr;
}

void ClearRedraw(u32* redraw) {
  if (redraw) *redraw = 0;
}

}  // namespace

// Leaves the object unconnected: until Init runs, adventure, game and registry are null, and the
// methods below that need them do nothing or answer 0 or null.
MapObject::MapObject()
    : canvas(nullptr),
      game(nullptr),
      registry(nullptr),
      imageLoader(nullptr),
      adventure(nullptr),
      imageId(0),
      shadeSet(nullptr),
      secondSet(nullptr),
      methodMask(0),
      queryMask(0),
      classCode(0),
      flags(0),
      traits(0),
      automapSymbol(0),
      moveStyle(0),
      category(0),
      kindId(0),
      loaded(0),
      needed(0),
      imageBytes(0),
      actionMask(0),
      name(nullptr),
      categoryName(nullptr),
      placement(0),
      options(0) {}

MapObject::~MapObject() {}

// Copies the fields of the row, so the object keeps no link to the table. The row's objectClass is
// not kept; afterwards a kind is recognised by its classCode.
void MapObject::TakeClassConstants(const MapObjectClassConstants& constants) {
  classCode = constants.classCode;
  flags = constants.flags;
  traits = constants.traits;
  actionMask = constants.actionMask;
  methodMask = constants.methodMask;
  queryMask = constants.queryMask;
  moveStyle = constants.moveStyle;
}

void MapObject::Init(GameCore* owner, i32 kind, u8 categoryNumber, i32 firstImageId, const char* kindName,
                     const char* kindCategoryName) {
  // The services are copied from the owner once, so they must be set there before the kinds are
  // initialised; a later change in the owner does not reach this object. A null owner leaves them
  // all null.
  game = owner;
  canvas = owner ? owner->canvas : nullptr;
  registry = owner ? owner->registry : nullptr;
  imageLoader = owner ? owner->imageLoader : nullptr;
  adventure = owner ? owner->adventure : nullptr;
  category = categoryNumber;
  imageId = firstImageId;
  kindId = kind;
  // Only the pointers are kept, so both strings must outlive the object.
  name = kindName;
  categoryName = kindCategoryName;
}

void MapObject::InitEx(GameCore* owner, i32 kind, i32 firstImageId, const char* kindName,
                       const char* kindCategoryName, RemapSet* first, RemapSet* second) {
  // Kinds set up this way get category 0. The remap sets are stored at once, without waiting for
  // LoadImages.
  Init(owner, kind, 0, firstImageId, kindName, kindCategoryName);
  name = kindName;
  categoryName = kindCategoryName;
  shadeSet = first;
  secondSet = second;
}

void MapObject::LoadImages(RemapSet* shade, RemapSet* second) {
  shadeSet = shade;
  loaded = 1;
}

void MapObject::UnloadImages() {
  // shadeSet is kept; only the byte count and the loaded mark are reset.
  imageBytes = 0;
  loaded = 0;
}

void MapObject::InitArea(MapArea* area) {}

void MapObject::Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) {}

i32 MapObject::IsBlocking(MapArea* area) { return 0; }

void MapObject::MakeSolid() {}

Image* MapObject::GetTalkImage() { return nullptr; }

i32 MapObject::Animate(MapArea* area, MapCell* cell, i32 side, Image* image, i32 depth, i32 column, i32 face,
                       i32 x, i32 y) {
  return 0;
}

i32 MapObject::OnEvent(u32 action, MapArea* area, MapCell* cell, u32* redraw) {
  // The action is compared as a whole and not bit by bit, so exactly one handler runs. In the
  // default case redraw is not written and keeps the value the caller gave it.
  switch (action) {
    case kActionUse: return OnUse(area, cell, redraw);
    case kActionBump: return OnBump(area, cell, redraw);
    case kActionEnter: return OnEnter(area, cell, redraw);
    case kActionLeave: return OnLeave(area, cell, redraw);
    case kActionItemScreenClosed: return OnItemScreenClosed(area, cell, redraw);
    case kActionHit: return OnHit(area, cell, redraw);
    default: return 0;  // death, spell hit, talk and combinations have no handler
  }
}

i32 MapObject::OnUse(MapArea* area, MapCell* cell, u32* redraw) {
  ClearRedraw(redraw);
  return 0;
}

i32 MapObject::OnBump(MapArea* area, MapCell* cell, u32* redraw) {
  ClearRedraw(redraw);
  return 0;
}

i32 MapObject::OnEnter(MapArea* area, MapCell* cell, u32* redraw) {
  ClearRedraw(redraw);
  return 0;
}

i32 MapObject::OnLeave(MapArea* area, MapCell* cell, u32* redraw) {
  ClearRedraw(redraw);
  return 0;
}

i32 MapObject::OnItemScreenClosed(MapArea* area, MapCell* cell, u32* redraw) {
  ClearRedraw(redraw);
  return 0;
}

i32 MapObject::OnHit(MapArea* area, MapCell* cell, u32* redraw) {
  ClearRedraw(redraw);
  return 0;
}

i32 MapObject::OnPartyCell(MapArea* area, MapCell* cell, u32* redraw) {
  ClearRedraw(redraw);
  return 0;
}

i32 MapObject::Query(MapArea* area, const char* methodName, ScriptValue** result) {
  // Masking turns a method outside queryMask into 0, which ends in the default case. Queries have
  // a mask of their own, so a method that CallMethod accepts may still be refused here.
  u32 bit = MapObjectRegistry::FindScriptMethod(methodName) & queryMask;
  if (!area) return kMethodNotSupported;
  switch (bit) {
    case kMethodIsOpened:
    // Both names report the raw state and not just 0 or 1: a placement in state 254 answers 254.
    case kMethodIsOn: SetNumberResult(result, area->state); return kMethodDone;
    case kMethodIsVisible: SetNumberResult(result, area->IsVisible()); return kMethodDone;
    default: return kMethodNotSupported;
  }
}

i32 MapObject::CallMethod(MapArea* area, const char* methodName, ScriptValue* a1, ScriptValue* a2,
                          ScriptValue** result) {
  u32 bit = MapObjectRegistry::FindScriptMethod(methodName) & methodMask;
  // Every method works on the placement: a call without one is refused
  // like an unknown method rather than run on nothing.
  if (bit == 0 || !area) return kMethodNotSupported;
  switch (bit) {
    case kMethodIsOpened:
    case kMethodIsOn: SetNumberResult(result, area->state); break;
    case kMethodOpen: OpenArea(area); SetNoResult(result); break;
    case kMethodClose: CloseArea(area); SetNoResult(result); break;
    case kMethodIsVisible: SetNumberResult(result, area->IsVisible()); break;
    // Clears bit 0 and keeps the others: flags 33 become 32, so a map object area stays marked as
    // one.
    case kMethodSetHidden: area->flags &= (u8)~MapArea::kVisible; SetNoResult(result); break;
    case kMethodSetVisible: area->flags |= MapArea::kVisible; SetNoResult(result); break;
    case kMethodSetOn:
      // A fixed state is skipped silently: the script still gets kMethodDone and can learn the
      // outcome only by asking for the state.
      if (!IsFixedState(area->state)) area->state = 1;
      SetNoResult(result);
      break;
    case kMethodSetOff:
      if (!IsFixedState(area->state)) area->state = 0;
      SetNoResult(result);
      break;
    // GetState and SetState work on the area's value field, while IsOn, SetOn and SetOff work on
    // its state field. The two do not affect each other.
    case kMethodGetState: SetNumberResult(result, area->value); break;
    // Only the low 16 bits are kept and are read as signed: 40000 is stored as -25536, and
    // GetState then answers that. A missing argument stores 0.
    case kMethodSetState: area->value = (i16)(u16)(a1 ? (u32)a1->number : 0u); break;
    case kMethodGetFilter: SetTextResult(result, "(none)"); break;
    case kMethodSetFilter: SetNoResult(result); break;
    case kMethodStoreTime:
      // Without adventure services the old time stays.
      if (adventure) area->time = adventure->GetGameTime();
      break;
    // Measured from the time that StoreTime left in the area. The answer is 0 when there are no
    // adventure services to ask.
    case kMethodGetHourDiff: SetNumberResult(result, adventure ? (i32)adventure->GetHoursSince(area->time) : 0); break;
    case kMethodGetMinDiff:
      SetNumberResult(result, adventure ? (i32)adventure->GetMinutesSince(area->time) : 0);
      break;
    case kMethodHaveItem: SetNumberResult(result, AreaHasItem(area, a1 ? a1->text.CStr() : nullptr)); break;
    case kMethodRun: Run(area); break;
    default: return kMethodNotSupported;  // the monsters' methods
  }
  return kMethodDone;
}

// Answers the method's bit itself, not 1, so test it for nonzero.
u32 MapObject::HasMethod(const char* methodName) { return MapObjectRegistry::FindScriptMethod(methodName) & methodMask; }

u32 MapObject::HasQuery(const char* methodName) { return MapObjectRegistry::FindScriptMethod(methodName) & queryMask; }

void MapObject::Run(MapArea* area) {}

void MapObject::ClearImage(Image** image) {
  // Only forgets the pointer and deletes nothing, so an image that still needs freeing must be
  // freed first.
  if (image) *image = nullptr;
}

void MapObject::ClearSpriteSet(Image* set[5]) {
  for (int i = 0; i < 5; ++i) set[i] = nullptr;
}

void MapObject::ClearImageTriple(Image* set[3]) {
  for (int i = 0; i < 3; ++i) set[i] = nullptr;
}

namespace {

// The door of the cell of the current map that shows the area, with that
// cell and its place; null when no cell shows it or the cell's main kind is
// not a brick door.
BrickDoorObject* DoorShowing(AdventureServices* adventure, MapObjectRegistry* registry, const MapArea* area,
                             MapCell*& cell, i32& x, i32& y) {
  // The search covers the current map only.
  if (!adventure || !registry || !area || !adventure->CurrentMap()) return nullptr;
  Map* map = adventure->CurrentMap();
  i32 side = -1;
  // Fills in the place and the side; the side is not used further, because the door is looked up
  // through the cell's main kind.
  if (!map->FindAreaCell(area->id, x, y, side)) return nullptr;
  cell = map->GetCell(x, y);
  if (!cell) return nullptr;
  MapObject* kind = registry->GetKind(cell->kind);
  // This check is what makes the static_cast below valid, since nothing tests the type at run
  // time. An object with this class code must therefore be a BrickDoorObject.
  if (!kind || kind->classCode != BrickDoorObject::kClassCode) return nullptr;
  return static_cast<BrickDoorObject*>(kind);
}

}  // namespace

void MapObject::OpenArea(MapArea* area) {
  MapCell* cell = nullptr;
  i32 x = 0, y = 0;
  // The door found may be a different object from this one: the method can be called on whatever
  // kind the area has, and the cell decides which door moves. The door object is shared by its
  // kind, so it is handed the area, the cell and the place it is to act on.
  if (BrickDoorObject* door = DoorShowing(adventure, registry, area, cell, x, y)) door->Open(area, cell, x, y);
}

void MapObject::CloseArea(MapArea* area) {
  MapCell* cell = nullptr;
  i32 x = 0, y = 0;
  if (BrickDoorObject* door = DoorShowing(adventure, registry, area, cell, x, y)) door->Close(area, cell, x, y);
}

i32 MapObject::AreaHasItem(MapArea* area, const char* tag) {
  // Pile 0 means that the area has no pile.
  if (!area || area->pile == 0 || !game) return 0;
  const World* world = game->currentWorld;
  Map* map = world ? world->currentMap : nullptr;
  ItemList* pile = map ? map->FindPile(area->pile) : nullptr;
  if (!pile) return 0;
  // Tags carry their world's id, so a script names an item of its own
  // world by its short tag.
  String qualified;
  // The world cannot be null here, because the pile was found through its map.
  QualifyItemTag(tag, world->id.CStr(), qualified);
  return pile->FindByTag(qualified.CStr()) ? 1 : 0;
}

void MapObject::QualifyItemTag(const char* tag, const char* worldId, String& out) {
  // Cleared first, so a null tag gives an empty result and a reused string keeps nothing old.
  out.Clear();
  if (!tag) return;
  // With worldId "w1", the tag "key" becomes "w1@key", while "w2@key" stays as it is, so a script
  // can name an item of another world.
  if (StrIndexOfChar(tag, '@') < 0) {
    out.Append(worldId ? worldId : "");
    out.AppendChar('@');
  }
  out.Append(tag);
}

const char* MapObject::NothingDoneText() const {
  // A switch cannot hold one code twice, so classes that share a code are named only in the
  // remarks beside the cases. A class added with a code of its own gets the default text until it
  // is listed here.
  switch (classCode) {
    case CrackObject::kClassCode:
    case BodyObject::kClassCode:  // and wall decorations
    case FruitBushObject::kClassCode:
    case HerbFlowerObject::kClassCode:
    case SecretSwitchObject::kClassCode:
    case SceneryObject::kClassCode:  // and stands and statues
    case WindowObject::kClassCode:
    case BarrelObject::kClassCode: return "Nothing found.";
    case BrickDoorObject::kClassCode:
    case WellObject::kClassCode:
    case PassageTreeObject::kClassCode:
    case ButtonObject::kClassCode:  // and levers
      return nullptr;
    default: return "Nothing happens.";
  }
}

void* MapObject::FindRuntimeState(const MapArea* area) {
  // Blocks are found by class code and area id, so an area with id 0, the value that Reset gives,
  // has none.
  if (!area || area->id == 0 || !adventure || !adventure->CurrentMap()) return nullptr;
  return adventure->CurrentMap()->FindObjectState(classCode, area->id);
}

void* MapObject::FindOrCreateRuntimeState(const MapArea* area, u32 size) {
  if (!area || area->id == 0 || !adventure || !adventure->CurrentMap() || size == 0) return nullptr;
  Map* map = adventure->CurrentMap();
  void* state = map->FindObjectState(classCode, area->id);
  // The size matters only when the block is created. An existing block is returned as it is, so
  // all callers for one class code must agree on the size and layout.
  return state ? state : map->AddObjectState(classCode, area->id, size);
}
