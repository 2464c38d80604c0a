/*
 * Turns keys, hand places and step numbers into actions, positions and image strips by integer
 * arithmetic alone, keeping no state; ChooseKeyAction filters a key first, and kCardKeyToHand
 * marks those meant for ChooseHandAction.
 */
#include "screens/cards/CardScreenRules.h"

#include "platform/GameKey.h"

namespace CardScreenRules {

CardKeyAction ChooseKeyAction(u32 key, int questionOpen, int messageOpen, int cardMoving, int entryFrame) {
  if (cardMoving || entryFrame) return kCardKeyIgnored;
  if (questionOpen) {
    if (key == kKeySoftLeft) return kCardKeyAnswerYes;
    if (key == kKeySoftRight) return kCardKeyAnswerNo;
    return kCardKeyIgnored;
  }
  if (messageOpen) return key == kKeyAction ? kCardKeyCloseMessage : kCardKeyIgnored;
  if (key == kKeySoftRight) return kCardKeyAskGiveUp;
  return kCardKeyToHand;
}

// A digit selects its card and, pressed again, plays it; the action key plays the selected card.
// Empty places are skipped, so a selection left on one plays nothing.
CardHandChoice ChooseHandAction(u32 key, const int occupied[5], i32 selected) {
  for (i32 i = 0; i < 5; ++i) {
    if (!occupied[i]) continue;
    const u32 digit = (u32)('1' + i);
    if (i == selected && (key == kKeyAction || key == digit)) return {kHandPlay, i};
    if (key == digit) return {kHandSelect, i};
  }
  return {kHandNothing, -1};
}

CardPoint PlayerPlace(i32 place) { return {1 + kPlaceSpacing * place, kHandY}; }

CardPoint OpponentPlace(i32 place) { return {1 + kPlaceSpacing * place, kOpponentHandY}; }

CardPoint FlightPoint(CardPoint from, CardPoint to, i32 step) {
  // Multiplying first makes step 8 land exactly: from x 1 to 90 it adds 89, where 89 / 8 * 8 would
  // add 88.
  return {from.x + ((to.x - from.x) * step) / kFlightSteps, from.y + ((to.y - from.y) * step) / kFlightSteps};
}

i32 PileLayers(i32 count) { return (count > 0 ? count : 0) / 8 + 1; }

TurnStrips TurnStage(i32 stage, i32 h) {
  switch (stage) {
    // For height 60, stage 1 joins rows 0-19 and 40-59 into 40 rows from top 10; stage 3 leaves 12
    // rows from top 24, still centred.
    case 1: return {h / 3, 2 * h / 3, h / 6, 1};
    case 2: return {h / 6, 5 * h / 6, h / 3, 1};
    case 3: return {h / 10, 9 * h / 10, 2 * h / 5, 1};
    case 4: return {h / 6, 5 * h / 6, h / 3, 0};
    case 5: return {h / 3, 2 * h / 3, h / 6, 0};
    default: return {0, 0, 0, 0};
  }
}

}  // namespace CardScreenRules
