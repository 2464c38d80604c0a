/*
 * Turns a key into an answer, a closed message or a card choice, depending on what is open and
 * whether a card is moving. Answers and closing can return kScreenBack to leave the screen; 0
 * stays on it.
 */
#include "core/GameCore.h"
#include "core/Party.h"
#include "platform/RecordIds.h"
#include "screens/cards/CardGameScreen.h"

u32 CardGameScreen::OnKey(u32 key, u32*) {
  switch (CardScreenRules::ChooseKeyAction(key, question.open, message.open, moving, IsSameFrame())) {
    case kCardKeyAnswerYes: PlaySound(kSoundMessage); return AnswerYes();
    case kCardKeyAnswerNo: PlaySound(kSoundMessage); return AnswerNo();
    case kCardKeyCloseMessage:
      PlaySound(kSoundMessage);
      message.open = 0;
      if (game) game->tickHold = 0;
      Draw();
      arg1 = arg2 = 0;
      kept = 0;
      return kScreenBack;
    case kCardKeyAskGiveUp:
      PlaySound(kSoundMessage);
      // Both questions share the yes and no answers, so the kind must be set for them to tell
      // giving up from playing again.
      questionKind = kGiveUp;
      OpenQuestion("Do you want to give up?\rYou would lose your bet in this case.");
      Draw();
      return 0;
    case kCardKeyToHand: HandleCardKeys(key); return 0;
    default: return 0;
  }
}

void CardGameScreen::HandleCardKeys(u32 key) {
  int occupied[CardDuel::kHandSize];
  for (i32 i = 0; i < CardDuel::kHandSize; ++i) occupied[i] = duel.playerHand[i] != nullptr;
  const CardHandChoice choice = CardScreenRules::ChooseHandAction(key, occupied, selectedPlace);
  // The card played is the one at selectedPlace; choice.place matters only when selecting.
  if (choice.action == kHandPlay) {
    PlaySound(kSoundClick);
    PlaySelectedCard();
  } else if (choice.action == kHandSelect) {
    selectedPlace = choice.place;
    Draw();
    PlaySound(kSoundClick);
  }
}

u32 CardGameScreen::AnswerYes() {
  question.open = 0;
  const u32 kind = questionKind;
  // The kind is cleared before acting on it, so a new one set while LoseGame runs is not wiped
  // out.
  questionKind = kNoQuestion;
  if (kind == kGiveUp) {
    LoseGame();
  } else if (kind == kPlayAgain) {
    // Same opponent and bet; the player's hit points follow the card level
    // the last game may have changed.
    duel.Start(duel.opponentLevel, game && game->party ? game->party->cardLevel : duel.playerLevel);
    selectedPlace = -1;
    Draw();
  }
  return 0;
}

u32 CardGameScreen::AnswerNo() {
  question.open = 0;
  const u32 kind = questionKind;
  questionKind = kNoQuestion;
  // Refusing another game leaves the screen, while refusing to give up only redraws the table and
  // the game goes on.
  if (kind == kPlayAgain) {
    arg1 = arg2 = 0;
    kept = 0;
    return kScreenBack;
  }
  Draw();
  return 0;
}
