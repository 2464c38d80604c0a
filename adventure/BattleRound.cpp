// Battle rounds: a round of the party opened by a blow, a shot or a cast,
// each able member acting once, the hand-over to the next one, the end of
// the party's turn and the scheduling of the monsters' turn that follows.
// Who acts next is BattleRules' decision.
#include "adventure/AdventureScreen.h"
#include "adventure/BattleRules.h"
#include "core/Character.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "core/Party.h"

namespace {

bool NamesSlot(i32 slot) { return slot >= 0 && slot < kPartySize; }

bool IsAble(const Character* member) { return member && !member->IsDead() && !member->IsParalyzed(); }

}  // namespace

void AdventureScreen::StartRound(i32 slot) {
  Party* party = game ? game->party : nullptr;
  if (roundFlag || !party) return;
  roundFlag = 1;
  for (Character* member : party->members)
    if (member) member->roundFlag = 1;
  turnMarker = slot;
  RedrawPartySlots();
  DrawCompass();
}

void AdventureScreen::NextActor() {
  Party* party = game ? game->party : nullptr;
  if (!party) return;
  const i32 slot = BattleRules::NextActorSlot(*party, activeCharacter);
  if (slot >= 0) {
    SetActiveCharacter(slot);
    RedrawPartySlots();
    return;
  }
  // Everyone has acted: the turn ends, unless a message waits to be read.
  if (!messageShown) EndTurn();
}

u32 AdventureScreen::EndTurn() {
  if (messageShown) {
    ShowMessage(nullptr, defaultMessageColour);
    RedrawView();
  }
  if (!CheckLevelUp()) PlaySound(kSoundMessage);
  roundFlag = 0;
  AddGameMinute();
  DrawBottomPanel();
  StartMonstersTurn(kEndTurnMonstersDelay);
  return 0;
}

u32 AdventureScreen::EndRoundIfClear() {
  // Monsters beside the party do not hold the round: only one straight
  // ahead can be struck.
  if (currentMap && currentMap->StepsToMonsterAhead()) return 0;
  roundFlag = 0;
  SetActiveCharacter(-1);
  DrawBottomPanel();
  CheckLevelUpAfterTheReport();
  return 1;
}

void AdventureScreen::HandOverAfterAnimations() {
  if (!roundFlag) {
    RedrawPartySlots();
    ShowWhatTheAnimationChanged();
    return;
  }
  if (!EndRoundIfClear()) NextActor();
}

void AdventureScreen::ShowWhatTheAnimationChanged() {
  // A door's state is set when its leaf comes to rest, after the view's
  // paint drew the action key's label and the mini map. An opened door
  // lets the party see the cells beyond it, as the next paint would.
  if (currentMap) currentMap->MarkExplored(currentMap->partyX, currentMap->partyY);
  DrawMiniMapPanel();
  DrawSoftKeys();
}

void AdventureScreen::FixTurnMarker() {
  Party* party = game ? game->party : nullptr;
  if (!party || !NamesSlot(turnMarker) || IsAble(party->members[turnMarker])) return;
  turnMarker = party->GetFirstMemberIndex(1);
}

void AdventureScreen::FixActiveCharacter() {
  Party* party = game ? game->party : nullptr;
  if (!party || !NamesSlot(activeCharacter) || party->members[activeCharacter]) return;
  activeCharacter = party->GetFirstMemberIndex(1);
}

void AdventureScreen::SetActiveCharacter(i32 slot) {
  // The spell book shows the member who acts: its rows follow the member.
  activeCharacter = NamesSlot(slot) ? slot : -1;
  Party* party = game ? game->party : nullptr;
  if (party && activeCharacter >= 0) BuildSpellList(party->members[activeCharacter]);
}

void AdventureScreen::StartMonstersTurn(u32 delay) {
  monstersTurnPending = 1;
  monstersTurnDelay = delay;
  demonicKindNear = 0;
  nextMonster = 0;
}

void AdventureScreen::EndMonstersTurn() {
  Party* party = game ? game->party : nullptr;
  // The damage numbers of the turn stay on the portraits a while.
  if (party) party->RestartHitMarkers();
  FixTurnMarker();
  if (NamesSlot(turnMarker)) SetActiveCharacter(turnMarker);
  RedrawPartySlots();
  DrawSoftKeys();
  monstersTurnPending = 0;
  monstersTurnDelay = 0;
  nextMonster = 0;
}

u32 AdventureScreen::IsPartyDisabled() const {
  const Party* party = game ? game->party : nullptr;
  return party && party->IsDisabled() ? 1 : 0;
}

u32 AdventureScreen::IsPartyFallenOutsideATurn() const {
  // A party of nobody (a scene set up without members) has had no fall.
  const Party* party = game ? game->party : nullptr;
  if (!party || !party->CountMembers()) return 0;
  return !IsMonstersTurnPending() && !busyCounter && !flyingEffect && IsPartyDisabled();
}

AdventureScreen::PartyHitPoints AdventureScreen::ReadPartyHitPoints() const {
  PartyHitPoints hitPoints{};
  const Party* party = game ? game->party : nullptr;
  if (!party) return hitPoints;
  for (i32 slot = 0; slot < kPartySize; ++slot)
    if (party->members[slot]) hitPoints[slot] = party->members[slot]->hp;
  return hitPoints;
}

u32 AdventureScreen::ChooseActiveMemberIfNone() {
  Party* party = game ? game->party : nullptr;
  if (!party) return 0;
  if (activeCharacter >= 0 && activeCharacter < kPartySize && party->members[activeCharacter]) return 0;
  FixTurnMarker();
  const u32 occupied = turnMarker >= 0 && turnMarker < kPartySize && party->members[turnMarker];
  SetActiveCharacter(occupied ? turnMarker : party->GetFirstMemberIndex(1));
  RedrawPartySlots();
  // The chosen member's keys come back with the frame: "attack" and "cast".
  DrawSoftKeys();
  return 1;
}
