/*
 * Plays a turn on screen as a chain of card moves: the player's card, the opponent's answer, the
 * player's draw and the opponent's draw. StartMove sets up a move, AnimateStep paints one step of
 * it, and the Step method of the current phase ends it when its last step is done. The rules
 * change only at the end of a move, when the card takes effect or enters a hand, and that end
 * starts the next move or settles the game.
 */
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/RecordIds.h"
#include "platform/SystemWrappers.h"
#include "screens/cards/CardGameScreen.h"

using namespace CardScreenRules;

namespace {
constexpr i32 kLastFlightStep = kFlightSteps;    // the step at the end point
constexpr i32 kLastTurnStep = kFlightSteps + 6;  // turn-over stages 1..6 follow
}  // namespace

// A move redraws the table once, then paints only the card: each step puts
// back what lay under it and saves what lies under its next place.
void CardGameScreen::StartMove(u32 movePhase, CardPoint start, CardPoint end, const Card* card) {
  moving = 1;
  step = 0;
  phase = movePhase;
  from = start;
  to = end;
  flyingCard = card;
  // The table must be drawn before the first save, or the patch would hold old pixels. That save
  // also gives the restore at the start of AnimateStep something valid to put back.
  Draw();
  SaveUnderFlyingCard(from.x, from.y);
  AnimateStep();
  PlaySound(kSoundCard);
}

void CardGameScreen::PlaySelectedCard() {
  const i32 place = selectedPlace;
  const Card* card = duel.TakePlayerCard(place);
  if (!card) return;
  StartMove(kPlayerCard, PlayerPlace(place), kTableCentre, card);
}

void CardGameScreen::StartOpponentPlay() {
  const Card* card = duel.TakeOpponentCard();
  if (!card) {  // an empty hand: the turn goes on without its card
    // flyingCard still holds the player's card here; without clearing it, that card would be
    // applied and discarded a second time.
    flyingCard = nullptr;
    FinishOpponentCard();
    return;
  }
  StartMove(kOpponentCard, OpponentPlace(duel.opponentPlace), kTableCentre, card);
}

void CardGameScreen::StartPlayerDraw() {
  // The card is popped directly instead of through DrawForPlayer, which would put it in the hand
  // before its flight.
  StartMove(kPlayerDraw, kDrawPileStart, PlayerPlace(duel.playerPlace), duel.drawPile.Pop());
}

void CardGameScreen::StartOpponentDraw() {
  StartMove(kOpponentDraw, kDrawPileStart, OpponentPlace(duel.opponentPlace), duel.drawPile.Pop());
}

void CardGameScreen::DrawFlyingCard(i32 x, i32 y) {
  if (phase == kPlayerCard) DrawCardFace(flyingCard, x, y, 0);
  else DrawCardBack(x, y);
}

void CardGameScreen::AnimateStep() {
  // Restoring comes before the next save, since the two places may overlap and the save would
  // otherwise pick up the card itself.
  RestoreUnderFlyingCard();
  if (step <= kLastFlightStep) {
    const CardPoint at = FlightPoint(from, to, step);
    SaveUnderFlyingCard(at.x, at.y);
    DrawFlyingCard(at.x, at.y);
    if (canvas) canvas->Present();
  } else {
    // The card turns over where it landed, so the patch saved at the last flight step still serves
    // and no new one is taken.
    DrawCardTurn(flyingCard, to.x, to.y, step - kLastFlightStep);
    if (canvas) canvas->Present();
    SleepTicks(10);
  }
  ++step;
}

void CardGameScreen::StepPlayerCard() {
  AnimateStep();
  // The player's card flies face up and needs no turning. AnimateStep has already advanced step,
  // so this is true once the end point has been painted.
  if (step > kLastFlightStep) FinishPlayerCard();
}

void CardGameScreen::StepOpponentCard() {
  AnimateStep();
  if (step > kLastTurnStep) FinishOpponentCard();
}

void CardGameScreen::StepPlayerDraw() {
  AnimateStep();
  if (step <= kLastTurnStep) return;
  moving = 0;
  if (duel.playerPlace >= 0 && duel.playerPlace < CardDuel::kHandSize) duel.playerHand[duel.playerPlace] = flyingCard;
  selectedPlace = -1;
  RedrawAndPresent(10);
  StartOpponentDraw();
}

void CardGameScreen::StepOpponentDraw() {
  AnimateStep();
  // The opponent's new card stays face down, so its move ends without the turn-over stages.
  if (step <= kLastFlightStep) return;
  moving = 0;
  if (duel.opponentPlace >= 0 && duel.opponentPlace < CardDuel::kHandSize)
    duel.opponentHand[duel.opponentPlace] = flyingCard;
  RedrawAndPresent(10);
  duel.RefillDrawPileIfEmpty();
  RedrawAndPresent(0);
}

void CardGameScreen::FinishPlayerCard() {
  moving = 0;
  PlaySound(duel.ApplyCardEffect(flyingCard, &duel.opponent, &duel.player));
  RedrawAndPresent(100);
  // The damage has been on screen since the redraw above; clearing it and drawing again takes it
  // off.
  if (duel.opponent.lastDamage) {
    duel.opponent.lastDamage = 0;
    RedrawAndPresent(20);
  }
  if (duel.opponent.hp > 0) StartOpponentPlay();
  else WinGame();
}

void CardGameScreen::FinishOpponentCard() {
  moving = 0;
  PlaySound(duel.ApplyCardEffect(flyingCard, &duel.player, &duel.opponent));
  RedrawAndPresent(100);
  if (duel.player.lastDamage) {
    duel.player.lastDamage = 0;
    RedrawAndPresent(20);
  }
  // Poison is taken even when the opponent had no card to play, and before judging, so it can
  // decide the game.
  if (duel.TakePoison()) {
    RedrawAndPresent(50);
    duel.player.poisonShown = duel.opponent.poisonShown = 0;
    RedrawAndPresent(20);
  }
  switch (duel.JudgeTurn()) {
    case kTurnLost: LoseGame(); break;
    case kTurnWon: WinGame(); break;
    default: StartPlayerDraw(); break;
  }
}

// The real y is kept even above the top edge: the canvas clips both ways,
// so the rows under the visible part come back exactly.
void CardGameScreen::SaveUnderFlyingCard(i32 x, i32 y) {
  saveX = x;
  saveY = y;
  if (canvas && saveUnder && saveUnder->pixels) canvas->CopyOut(x, y, saveUnder->pixels, saveUnder->width, saveUnder->height);
}

void CardGameScreen::RestoreUnderFlyingCard() {
  if (canvas && saveUnder && saveUnder->pixels) canvas->Blit(saveUnder, saveX, saveY, 0);
}
