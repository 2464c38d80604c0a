// A monster kind as the host of its monsters' scripts: the methods a
// script calls on a monster's link area, and the kind's own handling of an
// action (the script built-in default()).
#include "content/MonsterInstance.h"
#include "content/MonsterKind.h"
#include "core/AdventureServices.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "core/ScriptValue.h"
#include "core/World.h"
#include "mapobjects/InteractAction.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObject.h"
#include "mapobjects/MapObjectRegistry.h"
#include "mapobjects/ScriptMethods.h"
#include "platform/TextHelpers.h"

namespace {

void NumberResult(ScriptValue** result, i32 n) {
  if (!result) return;
  *result = new ScriptValue;
  (*result)->SetNumber(n);
}

void TextResult(ScriptValue** result, const char* text) {
  if (!result) return;
  *result = new ScriptValue;
  (*result)->SetText(text);
}

i32 NumberOf(const ScriptValue* value) { return value ? value->number : 0; }
const char* TextOf(const ScriptValue* value) { return value ? value->text.CStr() : ""; }

// The methods that act on the monster standing for the area.
constexpr u32 kMonsterMethods = kMethodMove | kMethodSetDamage | kMethodGetDamage | kMethodGetSpell |
                                kMethodIsWeapon | kMethodAddHp | kMethodSetFullHp | kMethodGetHp;

}  // namespace

u32 MonsterKind::HasMethod(const char* methodName) const {
  return methodMask & MapObjectRegistry::FindScriptMethod(methodName);
}

i32 MonsterKind::CallMethod(MapArea* area, const char* methodName, ScriptValue* a1, ScriptValue* a2,
                            ScriptValue** outResult) {
  const u32 bit = methodMask & MapObjectRegistry::FindScriptMethod(methodName);
  if (!bit || !area) return kMethodNotSupported;
  Map* map = CurrentMap();
  MonsterInstance* monster = map ? map->FindMonsterByArea(area->id) : nullptr;
  if ((bit & kMonsterMethods) && !monster) return kMethodNoMonster;
  // A dead monster's hit points no longer change, and read as 0.
  const int alive = area->state == 0;
  switch (bit) {
    case kMethodIsVisible: NumberResult(outResult, area->IsVisible()); break;
    case kMethodSetHidden: area->flags &= (u8)~MapArea::kVisible; break;
    case kMethodSetVisible: area->flags |= MapArea::kVisible; break;
    case kMethodGetState: NumberResult(outResult, area->value); break;
    case kMethodSetState: area->value = (i16)(u16)(u32)NumberOf(a1); break;
    case kMethodGetFilter: TextResult(outResult, "(none)"); break;
    case kMethodSetFilter: break;
    case kMethodIsDead: NumberResult(outResult, area->state); break;
    case kMethodMove: return map->MoveMonsterToArea(area, TextOf(a1)) ? kMethodDone : kMethodNoMonster;
    case kMethodSetDamage: pendingDamage = NumberOf(a1); break;
    case kMethodGetDamage: NumberResult(outResult, pendingDamage); break;
    case kMethodGetSpell: TextResult(outResult, pendingSpellName.CStr()); break;
    case kMethodIsWeapon: {
      // Qualified with the world's id as item tags are, unless the name
      // already names its world; tags compare ignoring case.
      String tag;
      const World* world = game ? game->currentWorld : nullptr;
      MapObject::QualifyItemTag(TextOf(a1), world ? world->id.CStr() : "", tag);
      NumberResult(outResult, StrICmp(tag.CStr(), pendingWeaponTag.CStr()) == 0);
      break;
    }
    case kMethodAddHp: {
      const i64 hp = (i64)monster->hp + NumberOf(a1);
      if (alive) monster->hp = (i16)(hp < -32768 ? -32768 : hp > 32767 ? 32767 : hp);
      break;
    }
    case kMethodSetFullHp:
      if (alive) monster->hp = monster->maxHp;
      break;
    case kMethodGetHp: NumberResult(outResult, alive ? monster->hp : 0); break;
    default: return kMethodNotSupported;  // the timer methods: in the mask, not supported
  }
  return kMethodDone;
}

i32 MonsterKind::OnEvent(u32 action, MonsterInstance* monster, MapArea* area, MapCell* cell,
                         ScriptValue** outResult) {
  if (outResult) *outResult = nullptr;
  if (action == kActionSpellHit) ApplySpellHit(monster);
  else if (action == kActionHit) ApplyWeaponHit(monster);
  return 0;
}

i32 MonsterKind::NoAnswer() {
  if (AdventureServices* adventure = game ? game->adventure : nullptr) adventure->ShowMessageDefault("no answer.");
  return 0;
}
