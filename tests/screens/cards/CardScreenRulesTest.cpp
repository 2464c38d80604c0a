/*
 * Drives the card table's rule functions with plain values, so no screen, canvas or game has to
 * exist. One table picks what a key leads to from the open box, a running move and the entry flag;
 * the next settles what a key that reaches the hand does with it. The rest pins the integer
 * arithmetic behind flying cards, pile heights and the turning of a card.
 */
#include <gtest/gtest.h>

#include "platform/GameKey.h"
#include "screens/cards/CardScreenRules.h"

namespace {

using namespace CardScreenRules;

// The entry flag outranks even an open question: the left soft key answers yes at entry 0 but is
// ignored at entry 1. A running move blocks both giving up and the digits.
TEST(CardScreenRules, KeysGoToTheOpenBoxElseToGivingUpOrTheHand) {
  struct Case {
    u32 key;
    int question, message, moving, entry;
    CardKeyAction action;
  } cases[] = {
      {kKeySoftLeft, 1, 0, 0, 0, kCardKeyAnswerYes},   {kKeySoftRight, 1, 0, 0, 0, kCardKeyAnswerNo},
      {kKeyAction, 1, 0, 0, 0, kCardKeyIgnored},       {'1', 1, 0, 0, 0, kCardKeyIgnored},
      {kKeyAction, 0, 1, 0, 0, kCardKeyCloseMessage},  {kKeySoftRight, 0, 1, 0, 0, kCardKeyIgnored},
      {kKeyBack, 0, 1, 0, 0, kCardKeyIgnored},         {kKeySoftRight, 0, 0, 0, 0, kCardKeyAskGiveUp},
      {kKeySoftRight, 0, 0, 1, 0, kCardKeyIgnored},    {'3', 0, 0, 1, 0, kCardKeyIgnored},
      {kKeyAction, 0, 0, 0, 1, kCardKeyIgnored},       {kKeySoftLeft, 1, 0, 0, 1, kCardKeyIgnored},
      {'3', 0, 0, 0, 0, kCardKeyToHand},               {kKeySoftLeft, 0, 0, 0, 0, kCardKeyToHand},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.key << " q" << c.question << " m" << c.message << " mv" << c.moving);
    EXPECT_EQ(ChooseKeyAction(c.key, c.question, c.message, c.moving, c.entry), c.action);
  }
}

// Digits count from 1 and places from 0, so '3' with place 2 selected plays that card. A refused
// key reports place -1, even when another card is selected, as '2' on the empty second place
// shows.
TEST(CardScreenRules, ADigitSelectsItsCardAndTheSelectedOnePlays) {
  const int full[5] = {1, 1, 1, 1, 1};
  const int holed[5] = {1, 0, 1, 1, 1};
  struct Case {
    u32 key;
    const int* hand;
    i32 selected;
    CardHandAction action;
    i32 place;
  } cases[] = {
      {'1', full, -1, kHandSelect, 0},   {'5', full, 2, kHandSelect, 4},   {'3', full, 2, kHandPlay, 2},
      {kKeyAction, full, 2, kHandPlay, 2}, {kKeyAction, full, -1, kHandNothing, -1},
      {'2', holed, -1, kHandNothing, -1}, {'2', holed, 0, kHandNothing, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.key << " selected " << c.selected);
    CardHandChoice choice = ChooseHandAction(c.key, c.hand, c.selected);
    EXPECT_EQ(choice.action, c.action);
    EXPECT_EQ(choice.place, c.place);
  }
  // None of the other keys touches the hand.
  for (u32 key : {(u32)'6', (u32)'7', (u32)'8', (u32)'9', (u32)'0', (u32)kKeyUp, (u32)kKeyDown, (u32)kKeyLeft,
                  (u32)kKeyRight, (u32)kKeyStar, (u32)kKeyPound, (u32)kKeySoftLeft, (u32)kKeyBack}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(ChooseHandAction(key, full, 1).action, kHandNothing);
  }
}

// Whole-pixel steps added up would miss the target: from y 142 to 52, -90/8 truncates to -11, and
// eight of those end at 54. Step 8 must land on 52 exactly.
TEST(CardScreenRules, CardsFlyInEightStepsBetweenTheirPlaces) {
  struct Case {
    CardPoint from, to;
    i32 step;
    CardPoint at;
  } cases[] = {
      {PlayerPlace(3), kTableCentre, 0, {100, 142}},  {PlayerPlace(3), kTableCentre, 1, {99, 131}},
      {PlayerPlace(3), kTableCentre, 8, {90, 52}},    {OpponentPlace(0), kTableCentre, 0, {1, -30}},
      {OpponentPlace(0), kTableCentre, 3, {34, 0}},   {OpponentPlace(4), kTableCentre, 5, {107, 21}},
      {kDrawPileStart, OpponentPlace(4), 1, {53, 42}},  // -82/8 truncates toward zero
      {kDrawPileStart, PlayerPlace(0), 8, {1, 142}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from.x << "," << c.from.y << " step " << c.step);
    CardPoint at = FlightPoint(c.from, c.to, c.step);
    EXPECT_EQ(at.x, c.at.x);
    EXPECT_EQ(at.y, c.at.y);
  }
}

// A pile has count / 8 + 1 layers, so an empty one still has 1 and 28 cards have 4. For a height
// of 52, stages 4 and 5 mirror 2 and 1 without the grey, and stage 6 is all zeros, past the last
// strip.
TEST(CardScreenRules, PilesShowALayerPerEightCardsAndCardsTurnInFiveStrips) {
  struct Layers {
    i32 count, layers;
  } layers[] = {{0, 1}, {7, 1}, {8, 2}, {28, 4}, {38, 5}};
  for (const Layers& c : layers) EXPECT_EQ(PileLayers(c.count), c.layers) << c.count;
  struct Stage {
    i32 stage;
    TurnStrips strips;
  } stages[] = {
      {1, {17, 34, 8, 1}}, {2, {8, 43, 17, 1}}, {3, {5, 46, 20, 1}},
      {4, {8, 43, 17, 0}}, {5, {17, 34, 8, 0}}, {6, {0, 0, 0, 0}},
  };
  for (const Stage& c : stages) {
    SCOPED_TRACE(c.stage);
    TurnStrips s = TurnStage(c.stage, 52);
    EXPECT_EQ(s.rows, c.strips.rows);
    EXPECT_EQ(s.secondRow, c.strips.secondRow);
    EXPECT_EQ(s.top, c.strips.top);
    EXPECT_EQ(s.greyed, c.strips.greyed);
  }
}

}  // namespace
