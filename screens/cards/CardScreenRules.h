#pragma once
#include "platform/Types.h"

// Where the card screen puts things and what a key does there; the rules
// take their inputs and draw nothing.

struct CardPoint {
  i32 x;
  i32 y;
};

// What a key asks of the card screen, in the order the screen tries them.
enum CardKeyAction : u32 {
  kCardKeyIgnored = 0,
  kCardKeyAnswerYes,
  kCardKeyAnswerNo,
  kCardKeyCloseMessage,
  kCardKeyAskGiveUp,
  kCardKeyToHand,  // a digit or the action key for the hand
};

// What a key does to the player's hand.
enum CardHandAction : u32 { kHandNothing = 0, kHandSelect, kHandPlay };

struct CardHandChoice {
  CardHandAction action;
  i32 place;
};

namespace CardScreenRules {

constexpr i32 kPlaceSpacing = 33;
constexpr i32 kHandY = 142;
constexpr i32 kRaisedHandY = 136;
// The opponent's hand sits above the top edge: only the backs' lower part shows.
constexpr i32 kOpponentHandY = -30;
constexpr CardPoint kTableCentre = {90, 52};
constexpr CardPoint kDrawPileStart = {42, 52};
constexpr CardPoint kDrawPile = {45, 55};
constexpr CardPoint kDiscardPile = {93, 55};
constexpr i32 kFlightSteps = 8;  // steps 0..8, the last at the end point

CardKeyAction ChooseKeyAction(u32 key, int questionOpen, int messageOpen, int cardMoving, int entryFrame);
// occupied[i] tells whether place i holds a card; selected is -1 for none.
CardHandChoice ChooseHandAction(u32 key, const int occupied[5], i32 selected);

CardPoint PlayerPlace(i32 place);
CardPoint OpponentPlace(i32 place);
// from + (to - from) * step / 8, truncated toward zero.
CardPoint FlightPoint(CardPoint from, CardPoint to, i32 step);
// A pile of n cards is drawn as n / 8 + 1 layers.
i32 PileLayers(i32 count);

// One stage (1..5) of a card turning over: two strips of the card image,
// `rows` high, from row 0 and from row `secondRow`, drawn from y + top.
struct TurnStrips {
  i32 rows;
  i32 secondRow;
  i32 top;
  int greyed;
};
TurnStrips TurnStage(i32 stage, i32 cardHeight);

}  // namespace CardScreenRules
