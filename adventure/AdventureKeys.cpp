// The adventure screen's keys: which open box, overlay or command a key
// goes to, and the soft keys' labels for what stands ahead.
#include "adventure/AdventureScreen.h"

#include "core/GameCore.h"
#include "core/MapCell.h"
#include "core/Party.h"
#include "core/ScreenId.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObject.h"
#include "mapobjects/BarrelObject.h"
#include "mapobjects/BodyObject.h"
#include "mapobjects/BrickDoorObject.h"
#include "mapobjects/CrackObject.h"
#include "mapobjects/FruitBushObject.h"
#include "mapobjects/HerbFlowerObject.h"
#include "mapobjects/HouseDoorObject.h"
#include "mapobjects/PassageTreeObject.h"
#include "mapobjects/SceneryObject.h"
#include "mapobjects/SecretSwitchObject.h"
#include "mapobjects/StairsObject.h"
#include "mapobjects/WellObject.h"
#include "mapobjects/WindowObject.h"
#include "platform/Canvas.h"
#include "platform/Clock.h"
#include "platform/GameKey.h"

namespace {

// The soft keys' label colour.
ColourValue SoftKeyColour(GameCore* game) {
  const u8 index = game && game->canvas ? game->canvas->NearestColour(183, 123, 63) : 0;
  return MakeColourValue(183, 123, 63, index);
}

}  // namespace

u32 AdventureScreen::OnKey(u32 key, u32* extra) {
  // Any key, even one dropped, holds the ambient sounds back.
  lastKeySecond = NowSeconds();
  if (IsSameFrame()) return 0;
  MarkFrame();
  if (extra) *extra = 1;
  // Pound leaves for the title menu whatever is open: the boxes stay as
  // they are under it and wait for the player's return.
  if (key == kKeyPound) return LeaveForTitleMenu();
  if (HandleQuestionKey(key)) return 0;
  if (HandleMessageBoxKey(key)) {
    if (overlay == kOverlayChooseMember) ChooseSpellTargetKey(key);
    return 0;
  }
  if (travelListUp) return TravelListOnKey(key);
  // A shown message is dismissed by the first soft key or action key; the
  // arrows still move the party under it. The use that showed it may have
  // given a level (the magic stone): it is told as the message goes, as
  // every other dismissal tells it.
  if (messageShown && (key == kKeySoftLeft || key == kKeyAction || key == kKeySoftRight)) {
    ShowMessage("", MakeColourValue(200, 200, 200, game && game->canvas ? game->canvas->NearestColour(200, 200, 200) : 0));
    Draw();
    CheckLevelUp();
    return 0;
  }
  if (overlay != kOverlayNone) return OverlayOnKey(key);
  switch (key) {
    case kKeyUp: return MoveParty(kMoveForward);
    case kKeyDown: return MoveParty(kMoveBack);
    case kKeyLeft: return MoveParty(kMoveTurnLeft);
    case kKeyRight: return MoveParty(kMoveTurnRight);
    default: break;
  }
  // '1' to '4' choose a member; not while an animation runs or the
  // monsters' turn waits, since an arrow or spell in flight takes its
  // damage from the member who sent it.
  if (key >= kKeyDigit0 + 1 && key <= kKeyDigit0 + kPartySize) {
    if (IsHoldingPartyActions()) return 0;
    return SelectCharacter((i32)(key - kKeyDigit0 - 1), 1);
  }
  return SmallScreenOnKey(key);
}

u32 AdventureScreen::SmallScreenOnKey(u32 key) {
  switch (key) {
    case kKeyPound: return LeaveForTitleMenu();
    case kKeyStar:
      if (questionUp || messageBoxUp || travelListUp || messageShown || overlay != kOverlayNone) return 0;
      return ToggleAutomap();
    case kKeyAction: return ActionKeyOnKey();
    case kKeySoftLeft: return Attack();
    case kKeySoftRight: return CastCommand();
    default: return 0;  // '0', '5' to '9' and Back do nothing here
  }
}

u32 AdventureScreen::LeaveForTitleMenu() {
  // A save from the title menu keeps the view, not what is open over it.
  CaptureViewImage();
  // arg1 1 tells the title menu that a game is in progress.
  arg1 = 1;
  arg2 = 0;
  kept = 1;
  return kScreenTitle;
}

void AdventureScreen::ChooseSpellTargetKey(u32 key) {
  if (key < kKeyDigit0 + 1 || key > kKeyDigit0 + kPartySize) return;
  const i32 slot = (i32)(key - kKeyDigit0 - 1);
  Party* party = game ? game->party : nullptr;
  if (party && party->members[slot]) CastOnTargetCharacter(party->members[slot], slot);
}

u32 AdventureScreen::TravelListOnKey(u32 key) {
  DrawTravelList();
  if (key == kKeyAction)
    AcceptTravelChoice();
  else if (key == kKeySoftRight)
    CancelTravelList();
  else if (TravelListKey(key))
    DrawTravelList();
  return 0;
}

u32 AdventureScreen::OverlayOnKey(u32 key) {
  if (overlay == kOverlayAutomap) return AutomapOnKey(key);
  if (overlay == kOverlaySpellBook) return SpellBookOnKey(key);
  return 0;  // a party spell's animation or a spell's target choice
}

u32 AdventureScreen::ActionKeyOnKey() {
  if (roundFlag) return EndTurn();
  MapCell* own = GetViewCell(2, 0);
  if (own && own->pile) return OpenFloorPile();
  MapObject* object = nullptr;
  if (QueryInteract(kActionUse, GetViewCell(2, 1), kTargetObject | kTargetWall, &object) && object)
    return ActOnFrontCell();
  return 0;
}

u32 AdventureScreen::IsHoldingPartyActions() { return busyCounter || IsMonstersTurnPending() ? 1 : 0; }

AdventureScreen::SoftKeyLabels AdventureScreen::ChooseSoftKeyLabels() {
  if (questionUp) return {"yes", "", "no", 0, 1};
  if (messageBoxUp) return {"", "ok", "", 0, 1};
  if (travelListUp) return {"", "ok", "cancel", 0, 1};
  if (overlay == kOverlaySpellBook) return {"category", "select", "cancel", 5, 1};
  if (overlay == kOverlayAutomap) return {"", "center", "close", 0, 1};
  if (messageShown) return {"", "ok", "", 0, 1};
  Party* party = game ? game->party : nullptr;
  const u32 memberActive =
      party && activeCharacter >= 0 && activeCharacter < kPartySize && party->members[activeCharacter];
  SoftKeyLabels labels = {memberActive ? "attack" : "", "", memberActive ? "cast" : "", 0, 1};
  if (roundFlag)
    labels.middle = "end turn";
  else if (GetViewCell(2, 0) && GetViewCell(2, 0)->pile)
    labels.middle = "pick up";
  else
    ChooseFrontCellLabel(labels);
  return labels;
}

void AdventureScreen::ChooseFrontCellLabel(SoftKeyLabels& labels) {
  MapObject* object = nullptr;
  MapCell* front = GetViewCell(2, 1);
  const u32 action = QueryInteract(kActionUse, front, kTargetObject | kTargetWall, &object);
  if (!action || !object) {
    labels.middle = "*- map";
    labels.middleTab = 0;
    return;
  }
  const i32 code = object->classCode;
  if (action == kActionTalk) {
    labels.middle = "talk";
  } else if (action == kActionBump) {
    if (code == HouseDoorObject::kClassCode || code == PassageTreeObject::kClassCode)
      labels.middle = "enter";
    else if (code == StairsObject::kClassCode)
      labels.middle = static_cast<StairsObject*>(object)->direction == 1 ? "go up" : "go down";
    else
      labels.middle = "go";
  } else {
    switch (code) {
      case WellObject::kClassCode: labels.middle = "drink"; break;
      case SceneryObject::kClassCode:  // and stands and statues
      case BodyObject::kClassCode:     // and wall decorations
      case WindowObject::kClassCode:
      case BarrelObject::kClassCode:
      case FruitBushObject::kClassCode:
      case SecretSwitchObject::kClassCode:
      case CrackObject::kClassCode:
      case HerbFlowerObject::kClassCode: labels.middle = "examine"; break;
      case PassageTreeObject::kClassCode: labels.middle = "enter"; break;
      case BrickDoorObject::kClassCode: {
        // A door says what the use would do to it.
        MapArea* area = CellArea(front);
        labels.middle = !area ? "" : area->state != 0 ? "close" : "open";
        break;
      }
      default: labels.middle = "use"; break;
    }
  }
}

void AdventureScreen::DrawSoftKeys() {
  if (!game) return;
  softKeysFromBeforeMessage = 0;
  game->DrawSoftKeyBar();
  const SoftKeyLabels labels = ChooseSoftKeyLabels();
  const ColourValue colour = SoftKeyColour(game);
  if (*labels.left) game->DrawSoftKey(colour, labels.left, kSoftKeyLeft, 0, 1);
  if (*labels.middle) game->DrawSoftKey(colour, labels.middle, kSoftKeyCentre, labels.middleOffset, labels.middleTab);
  if (*labels.right) game->DrawSoftKey(colour, labels.right, kSoftKeyRight, 0, 1);
  softKeysAsDrawn.Keep(game->canvas);
}
