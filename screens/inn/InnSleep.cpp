// A night at the inn: the price asked, paid, the fade of the night and the
// waking eight game hours later, or the game's end when nobody woke.
#include "adventure/AdventureScreen.h"
#include "core/GameCore.h"
#include "core/Party.h"
#include "mapobjects/HouseDoorObject.h"
#include "mapobjects/MapObjectRegistry.h"
#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "platform/SystemWrappers.h"
#include "screens/inn/InnScreen.h"

using namespace InnRules;

namespace {

// The door kind whose prototype refreshes an inn's waiting hirelings.
constexpr i32 kHouseDoorKind = 1;

}  // namespace

u32 InnScreen::SleepCommand() {
  if (state == kStateSleepAsked) {
    StartSleeping();
  } else {
    AskToSleep();
    PlayInnSound(kSoundMessage);
  }
  return 0;
}

void InnScreen::AskToSleep() {
  state = kStateMain;
  hirelingCursor = -1;
  ClearActiveCharacter();
  Draw();
  SleepOffer offer;
  OfferSleep(innClass, party ? party->gold : 0, offer);
  if (!offer.ask) {
    ShowMessage(offer.text.CStr(), Fonts::kMedium, colours[kMessageText]);
    return;
  }
  state = kStateSleepAsked;
  PlayInnSound(kSoundMessage);
  OpenQuestion(offer.text.CStr());
  Draw();
}

void InnScreen::StartSleeping() {
  state = kStateSleeping;
  if (party) party->PayGold(NightPriceOf(innClass), 0);
  Draw();
  // GameCore drops keys while the fade runs; Tick wakes the party after it.
  if (canvas) canvas->StartFade();
  PlayInnSound(kSoundSleep);
}

u32 InnScreen::WakeUp() {
  state = kStateMain;
  u32 onlyCured = 0;
  const i32 anyAlive = party ? party->RestAtInn(onlyCured) : 0;
  DrawPartyPanel();
  if (!anyAlive) {
    if (canvas) canvas->Present();
    SleepTicks(100);
    arg1 = 1;
    arg2 = 0;
    kept = 0;
    return kScreenGameOver;
  }
  if (adventure) adventure->AddGameHours(kNightHours);
  ShowMessage(WakeUpText(onlyCured), Fonts::kMedium, colours[kMessageText]);
  MapObject* door = game && game->registry ? game->registry->GetKind(kHouseDoorKind) : nullptr;
  if (door && door->classCode == HouseDoorObject::kClassCode) static_cast<HouseDoorObject*>(door)->RefreshInn(innArea);
  RefillHirelings();
  hirelingCursor = -1;
  Draw();
  return 0;
}
