// Everything the party does to a cell goes through Interact: it finds
// what takes the action (the wall side facing the party, a monster, the
// cell's object) and runs the placement's script or the taker's handler.
#include "adventure/AdventureScreen.h"

#include "adventure/AdventureScreensOf.h"
#include "adventure/CharacterScreenRequest.h"
#include "adventure/ConversationScreen.h"
#include "content/ItemList.h"
#include "content/MonsterInstance.h"
#include "content/MonsterKind.h"
#include "content/MonsterKindTable.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "core/MapCell.h"
#include "core/Party.h"
#include "core/ScreenId.h"
#include "core/ScriptContext.h"
#include "core/ScriptEngine.h"
#include "core/ScriptValue.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapLink.h"
#include "mapobjects/MapObject.h"

u32 AdventureScreen::Interact(u32 action, MapCell* cell, u32 targets, u32 queryOnly, MapObject** outObject) {
  if (outObject) *outObject = nullptr;
  if (!cell || !currentMap) return 0;
  InteractTaker taker;
  const u32 found = ((targets & kTargetWall) && FindWallTaker(action, cell, taker)) ||
                    ((targets & kTargetMonster) && FindMonsterTaker(action, cell, taker)) ||
                    ((((targets & kTargetObject) && cell->kind != wallKind) || (targets & kTargetObjectOrWall)) &&
                     FindObjectTaker(action, cell, taker));
  if (!found) {
    if (action == kActionHit && !queryOnly) PlaySound(kSoundHitMiss);
    return 0;
  }
  if (queryOnly) {
    if (outObject) *outObject = taker.object;
    return taker.action;
  }
  u32 handled = 0;
  u32 result = 0;
  if (taker.object && (taker.object->flags & MapObject::kFlagUseIsTalk) && taker.action == kActionTalk) {
    // A talking person takes a talk as its use, and its use opens the
    // conversation; no script stands in for that.
    result = (u32)taker.object->OnEvent(kActionUse, taker.area, cell, &handled);
  } else if (taker.monster && taker.action == kActionTalk) {
    // Monsters speak only through their death script.
    result = (u32)taker.kind->NoAnswer();
  } else {
    MapLink* link = taker.area ? currentMap->FindLink(taker.area->id, (i32)taker.action) : nullptr;
    result = link ? RunTakerScript(taker, link, cell, &handled) : RunTakerHandler(taker, cell, &handled);
  }
  if (handled) {
    RedrawView();
  } else if (messageShown) {
    DrawMessageBar();
    softKeysFromBeforeMessage = 1;
  } else if (questionUp) {
    DrawQuestion();
  }
  return result;
}

u32 AdventureScreen::QueryInteract(u32 action, MapCell* cell, u32 targets, MapObject** outObject) {
  return Interact(action, cell, targets, 1, outObject);
}

u32 AdventureScreen::FindWallTaker(u32 action, MapCell* cell, InteractTaker& taker) {
  if (cell->kind != wallKind) return 0;
  const i32 side = backDirection & 3;
  MapObject* object = KindObject(cell->sideKind[side]);
  // A side kind that names no object takes nothing, with an area or not.
  if (!object) return 0;
  if (cell->sideArea[side] == 0) {
    // A bare wall face takes every action as it comes.
    taker.action = action;
    taker.object = object;
    return 1;
  }
  MapArea* area = currentMap->FindArea(cell->sideArea[side]);
  if (!area || !area->IsVisible()) return 0;
  return TakeByMask(object, area, action, taker);
}

u32 AdventureScreen::FindMonsterTaker(u32 action, MapCell* cell, InteractTaker& taker) {
  MonsterInstance* monster = cell->monster[0] ? currentMap->FindMonster(cell->monster[0]) : nullptr;
  if (!monster) return 0;
  MonsterKind* kind = game && game->monsterKinds ? game->monsterKinds->GetKind(monster->kind) : nullptr;
  if (!kind) return 0;
  // A use of a monster is an attempt to talk to it.
  const u32 taken = action == kActionUse ? kActionTalk : action;
  if (taken != kActionTalk && taken != kActionSpellHit && taken != kActionMonsterDeath && taken != kActionHit) return 0;
  taker.action = taken;
  taker.monster = monster;
  taker.kind = kind;
  taker.area = monster->link ? currentMap->FindArea(monster->link) : nullptr;
  return 1;
}

u32 AdventureScreen::FindObjectTaker(u32 action, MapCell* cell, InteractTaker& taker) {
  MapArea* area = cell->area ? currentMap->FindArea(cell->area) : nullptr;
  // Hidden placements take nothing: their cells behave as if empty.
  if (!area || !area->IsVisible()) return 0;
  MapObject* object = KindObject(cell->kind);
  if (!object) return 0;
  return TakeByMask(object, area, action, taker);
}

u32 AdventureScreen::TakeByMask(MapObject* object, MapArea* area, u32 action, InteractTaker& taker) {
  const u32 remapped = RemapUse(object, action);
  if (!(object->actionMask & remapped)) return 0;
  taker.action = remapped;
  taker.object = object;
  taker.area = area;
  return 1;
}

u32 AdventureScreen::RemapUse(const MapObject* object, u32 action) {
  if (action != kActionUse) return action;
  if (object->flags & MapObject::kFlagUseIsBump) return kActionBump;
  if (object->flags & MapObject::kFlagUseIsTalk) return kActionTalk;
  return action;
}

u32 AdventureScreen::RunTakerScript(const InteractTaker& taker, MapLink* link, MapCell* cell, u32* handled) {
  ScriptContext* context = game ? game->scriptContext : nullptr;
  // A script already running refuses the preparation: nothing runs then.
  if (!context || !game->scriptEngine ||
      !game->PrepareScript(taker.area, taker.action, cell, ScriptContext::kOutputMessageBar))
    return 0;
  Map* mapBefore = currentMap;
  if (link->text)
    game->scriptEngine->RunSource(link->text, context);
  else
    game->scriptEngine->RunTokens(&link->tokens, context);
  // The script may have moved the party to another map, whose load freed
  // the cell: what follows belongs to the placement left behind.
  if (currentMap != mapBefore || !context->IsStartMapCurrent()) {
    *handled = 1;
    return 0;
  }
  if (!taker.monster && !context->handled) {
    if (taker.object->traits & MapObject::kTraitEventAfterScript) {
      // The interaction asks for no screen after a script: a screen the
      // object's own handling asked for is let go.
      u32 unused = 0;
      DropScreenResult((u32)taker.object->OnEvent(taker.action, taker.area, cell, &unused));
    } else if (taker.object->traits & MapObject::kTraitDoorSound) {
      PlayDoorSound();
    } else if (taker.action == kActionHit) {
      PlayHitSound(1);
    }
  }
  *handled = 1;
  // Whatever the script did, the interaction itself asks for no screen.
  return 0;
}

u32 AdventureScreen::RunAreaScript(MapArea* area, u32 action, MapCell* cell) {
  // A conversation entered without a partner has nothing to run.
  MapLink* link = area && currentMap ? currentMap->FindLink(area->id, (i32)action) : nullptr;
  if (!link) return 0;
  if (!link->text && link->tokens.Count() == 0) return 1;
  ScriptContext* context = game ? game->scriptContext : nullptr;
  // A script already running refuses the preparation: nothing runs then.
  if (!context || !game->scriptEngine ||
      !game->PrepareScript(area, action, cell, ScriptContext::kOutputConversation))
    return 0;
  if (link->text) return (u32)game->scriptEngine->RunSource(link->text, context);
  return (u32)game->scriptEngine->RunTokens(&link->tokens, context);
}

u32 AdventureScreen::RunTakerHandler(const InteractTaker& taker, MapCell* cell, u32* handled) {
  Map* mapBefore = currentMap;
  const u32 messagesBefore = messagesShown;
  u32 result = 0;
  if (taker.monster) {
    ScriptValue* value = nullptr;
    result = (u32)taker.kind->OnEvent(taker.action, taker.monster, taker.area, cell, &value);
    delete value;
    return result;
  }
  result = (u32)taker.object->OnEvent(taker.action, taker.area, cell, handled);
  // A handler that took the party elsewhere had an effect.
  if (currentMap != mapBefore) return result;
  if (!messageShown && !questionUp && taker.action == kActionUse && result == 0) {
    ShowNothingDone(taker.object, messagesBefore);
    *handled = 1;
  }
  return result;
}

void AdventureScreen::PlayDoorSound() {
  // The door's script says whether it stayed shut.
  const u32 mode = game && game->scriptContext ? game->scriptContext->outputMode : 0;
  u32 locked = 0;
  if (mode == ScriptContext::kOutputMessageBar)
    locked = messageShown && message.FindNoCase("locked") >= 0;
  else if (mode == ScriptContext::kOutputConversation && ConversationScreenOf(*game))
    locked = ConversationScreenOf(*game)->pendingText.FindNoCase("locked") >= 0;
  PlaySound(locked ? kSoundDoorClosed : kSoundDoorEnter);
}

u32 AdventureScreen::ActOnFrontCell() {
  if (messageShown) {
    ShowMessage("", game ? game->colours[1].Value() : 0);
    RedrawView();
    CheckLevelUp();
    return 0;
  }
  // A use while an animation runs or the monsters wait could change the
  // map under them.
  if (IsHoldingPartyActions()) return 0;
  const u32 result = Interact(kActionUse, GetViewCell(2, 1), kTargetObject | kTargetWall | kTargetMonster, 0, nullptr);
  // A dialog() in the script opened a talk as well as a dying monster.
  if (IsConversationOpening()) {
    kept = 1;
    return kScreenConversation;
  }
  RedrawPartySlots();
  return result;
}

u32 AdventureScreen::OpenFloorPile() {
  if (messageShown) {
    ShowMessage("", game ? game->colours[1].Value() : 0);
    RedrawView();
    if (!CheckLevelUp()) PlaySound(kSoundMessage);
    return 0;
  }
  if (messageBoxUp || travelListUp || !currentMap) return 0;
  if (IsHoldingPartyActions()) return 0;
  MapCell* cell = GetViewCell(2, 0);
  if (!cell || !cell->pile) return ActOnFrontCell();
  if (IsFloorPileCovered(cell)) return 0;
  ItemList* items = currentMap->FindPile(cell->pile);
  if (!items) {
    items = new ItemList(game);
    items->cellX = (i8)currentMap->partyX;
    items->cellY = (i8)currentMap->partyY;
  }
  CharacterScreenRequest* request = NewItemScreenRequest(nullptr, items, backgroundObject);
  PlaySound(kSoundMessage);
  return HandToCharacterScreen(request);
}

u32 AdventureScreen::IsFloorPileCovered(MapCell* cell) {
  MapObject* object = cell ? KindObject(cell->kind) : nullptr;
  return object && !(object->flags & MapObject::kFlagPileReachable) && IsShown(CellArea(cell)) ? 1 : 0;
}

CharacterScreenRequest* AdventureScreen::NewItemScreenRequest(MapArea* area, ItemList* items, MapObject* owner) {
  // A member index that names no one (none yet, or a slot left empty)
  // becomes the first slot that holds a character.
  Party* party = game ? game->party : nullptr;
  const int named = party && activeCharacter >= 0 && activeCharacter < kPartySize && party->members[activeCharacter];
  if (party && !named) {
    activeCharacter = -1;
    for (i32 slot = 0; slot < kPartySize && activeCharacter < 0; ++slot)
      if (party->members[slot]) activeCharacter = slot;
  }
  // The saved game's thumbnail: the view itself, not a box or an overlay over it.
  CaptureViewImage();
  CharacterScreenRequest* request = new CharacterScreenRequest;
  request->withItems = 1;
  request->memberIndex = activeCharacter;
  request->area = area;
  request->items = items;
  request->owner = owner;
  return request;
}

u32 AdventureScreen::NotifyItemScreenClosed() {
  MapCell* cell = currentMap ? GetViewCell(2, 1) : nullptr;
  if (!cell) return 0;
  const u32 wasKept = kept;
  const u32 result = Interact(kActionItemScreenClosed, cell, kTargetWall | kTargetObjectOrWall, 0, nullptr);
  const u32 opened = IsConversationOpening();
  // This screen waits under the character screen: another screen a
  // handler asked for can't open from here, and the wait goes on.
  if (!opened) DropScreenResult(result);
  kept = wasKept;
  return opened;
}
