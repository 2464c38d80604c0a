// The adventure screen's calls into parts that are still to come: each
// answers as that part would with nothing to do (no box open, no turn
// pending ...). Later parts replace these bodies with their own files.
#include "adventure/AdventureScreen.h"

// The status area and the party spells.
void AdventureScreen::AnimatePartySpell() {}

// The spell book.
void AdventureScreen::DrawSpellBook(i32 x, i32 y) {}

// Battles: the round's hand-over and the scheduling of the monsters' turn.
void AdventureScreen::HandOverAfterAnimations() {}
void AdventureScreen::FixActiveCharacter() {}
void AdventureScreen::StartMonstersTurn(u32 delay) {
  monstersTurnPending = 1;
  monstersTurnDelay = delay;
  demonicKindNear = 0;
  nextMonsterIndex = 0;
}
u32 AdventureScreen::EndTurn() { return 0; }
u32 AdventureScreen::Attack() { return 0; }
u32 AdventureScreen::CastCommand() { return 0; }
void AdventureScreen::CastOnTargetCharacter(Character* member, i32 slot) {}
void AdventureScreen::PaySpellCost() { spellCostPending = 0; }
u32 AdventureScreen::SpellBookOnKey(u32 key) { return 0; }
u32 AdventureScreen::EndRoundIfClear() { return 1; }
void AdventureScreen::NextActor() {}

// The front targets named by the status area: the monsters straight ahead,
// kept in view order. Attacks give them their full rule.
void AdventureScreen::ClearFrontTargets() { frontTargetCount = 0; }
void AdventureScreen::AddFrontTarget(const char* name, MonsterInstance* monster, i32 depth) {
  if (frontTargetCount >= (u32)kMaxFrontTargets) return;
  frontTargets[frontTargetCount] = monster;
  frontTargetDepths[frontTargetCount] = depth;
  ++frontTargetCount;
}
