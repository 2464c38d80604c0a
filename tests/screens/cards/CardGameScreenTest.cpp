// The card table on the built data: entered from a kept screen, as the inn
// enters it, with the opponent's level in arg1; every way out returns there.
#include "screens/cards/CardGameScreen.h"
#include "screens/GameScreens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Party.h"
#include "platform/GameKey.h"
#include "platform/Image.h"
#include "platform/RandomGenerator.h"
#include "screens/ScreenTestFixture.h"
#include "support/GoldenFrame.h"

namespace {

class CardGameScreenTest : public ScreenTestFixture {
 protected:
  CardGameScreen& Cards() { return *CardGameScreenOf(game); }
  CardDuel& Duel() { return CardGameScreenOf(game)->duel; }
  // A new game's party sits down at the table, in the frame of entry.
  void SitDown(u32 level, u32 gold, u32 seed = 3) {
    StartGame();
    ASSERT_EQ(game.StartNewGame(), 1);
    game.party->gold = gold;
    host = game.current;
    host->arg1 = level;
    host->arg2 = 0;
    host->kept = 1;
    SeedRandom(seed);
    game.SetScreen(kScreenCards);
    ASSERT_EQ(game.current, CardGameScreenOf(game));
  }
  void RunMoves() {
    for (int i = 0; i < 200 && Cards().moving; ++i) game.Tick();
    ASSERT_EQ(Cards().moving, 0u);
  }
  std::vector<const Card*> Hands() {
    std::vector<const Card*> cards;
    for (i32 i = 0; i < CardDuel::kHandSize; ++i) {
      cards.push_back(Duel().playerHand[i]);
      cards.push_back(Duel().opponentHand[i]);
    }
    return cards;
  }
  Screen* host = nullptr;
};

TEST_F(CardGameScreenTest, EntryDealsForTheBetOfTheLevelAndIgnoresItsOwnFrame) {
  SitDown(2, 1000);
  EXPECT_EQ(Duel().bet, 300u);
  EXPECT_EQ(Duel().opponent.hp, 60);
  EXPECT_EQ(Duel().player.hp, 40);  // a new party's card level is 1
  EXPECT_EQ(Duel().drawPile.Count(), 28);
  Press('1');  // in the frame of entry
  EXPECT_EQ(Cards().selectedPlace, -1);
  for (u32 key : {(u32)'6', (u32)'0', (u32)kKeyUp, (u32)kKeyLeft, (u32)kKeyStar, (u32)kKeyPound,
                  (u32)kKeySoftLeft, (u32)kKeyBack, (u32)kKeyAction})
    Press(key);
  EXPECT_EQ(Cards().selectedPlace, -1);
  EXPECT_EQ(game.current, CardGameScreenOf(game));
  Press('4');
  EXPECT_EQ(Cards().selectedPlace, 3);
  Press('2');
  EXPECT_EQ(Cards().selectedPlace, 1);
  EXPECT_EQ(Cards().moving, 0u);
}

TEST_F(CardGameScreenTest, APlayedCardRunsTheWholeTurnAndGivingUpWaitsMeanwhile) {
  SitDown(2, 1000);
  ++game.frameCounter;
  const Card* played = Duel().playerHand[2];
  Press('3');
  Press(kKeyAction);
  EXPECT_EQ(Cards().moving, 1u);
  EXPECT_EQ(Duel().playerHand[2], nullptr);
  Press(kKeySoftRight);  // not during a flight
  EXPECT_EQ(Cards().question.open, 0u);
  RunMoves();
  EXPECT_EQ(Duel().discardPile.Count(), 2);
  EXPECT_EQ(Duel().discardPile.At(0), played);
  EXPECT_EQ(Duel().drawPile.Count(), 26);
  for (const Card* card : Hands()) EXPECT_NE(card, nullptr);
  EXPECT_EQ(Cards().selectedPlace, -1);
  EXPECT_EQ(Cards().question.open, 0u);
}

TEST_F(CardGameScreenTest, GivingUpAsksThenLosesTheBetAndPlayingAgainDealsAnew) {
  SitDown(2, 1000);
  ++game.frameCounter;
  const std::vector<const Card*> dealt = Hands();
  Press(kKeySoftRight);
  ASSERT_EQ(Cards().question.open, 1u);
  EXPECT_EQ(Cards().questionKind, CardGameScreen::kGiveUp);
  Press(kKeySoftRight);  // no: the same game goes on
  EXPECT_EQ(Cards().question.open, 0u);
  EXPECT_EQ(Hands(), dealt);
  Press(kKeySoftRight);
  Press(kKeySoftLeft);  // yes
  EXPECT_EQ(game.party->gold, 700u);
  ASSERT_EQ(Cards().question.open, 1u);
  EXPECT_EQ(Cards().questionKind, CardGameScreen::kPlayAgain);
  EXPECT_NE(std::string(Cards().question.text.CStr()).find("Do you want to play again?"), std::string::npos);
  Duel().player.hp = 3;
  Press(kKeySoftLeft);  // play again
  EXPECT_EQ(Cards().question.open, 0u);
  EXPECT_EQ(Duel().player.hp, 40);
  EXPECT_EQ(Duel().drawPile.Count(), 28);
  EXPECT_EQ(Duel().bet, 300u);
  EXPECT_NE(Hands(), dealt);
  Press(kKeySoftRight);
  Press(kKeySoftLeft);
  EXPECT_EQ(game.party->gold, 400u);
  Press(kKeySoftRight);  // no more
  EXPECT_EQ(game.current, host);
}

TEST_F(CardGameScreenTest, WithoutGoldForAnotherBetOnlyTheFarewellLeads) {
  SitDown(2, 300);
  ++game.frameCounter;
  Press(kKeySoftRight);
  Press(kKeySoftLeft);
  EXPECT_EQ(game.party->gold, 0u);
  ASSERT_EQ(Cards().message.open, 1u);
  EXPECT_NE(std::string(Cards().message.text.CStr()).find("Farewell!"), std::string::npos);
  for (u32 key : {(u32)kKeySoftLeft, (u32)kKeySoftRight, (u32)'1', (u32)kKeyBack}) Press(key);
  EXPECT_EQ(game.current, CardGameScreenOf(game));
  Press(kKeyAction);
  EXPECT_EQ(game.current, host);
  EXPECT_EQ(Cards().arg1, 0u);
}

TEST_F(CardGameScreenTest, AWinningCardEndsTheGameAndRaisesTheCardLevel) {
  SitDown(3, 50);
  ++game.frameCounter;
  Duel().playerHand[0] = &CardDuel::kCards[33];  // a 14-point bolt
  Duel().opponent.hp = 14;
  Press('1');
  Press('1');
  RunMoves();
  EXPECT_EQ(game.party->gold, 1050u);
  EXPECT_EQ(game.party->cardLevel, 3);
  EXPECT_EQ(Duel().discardPile.Count(), 1);  // the opponent played nothing
  ASSERT_EQ(Cards().question.open, 1u);
  EXPECT_NE(std::string(Cards().question.text.CStr()).find("higher level player"), std::string::npos);
}

// A card above the top edge: what lay under its visible rows comes back
// exactly, with no stale strip left at the top.
TEST_F(CardGameScreenTest, TheSaveUnderAFlyingCardKeepsItsRealPlace) {
  SitDown(1, 100);
  CardGameScreen& cards = Cards();
  if (!cards.saveUnder) cards.saveUnder = game.canvas->NewImage(32, 52);
  Canvas& canvas = *game.canvas;
  for (i32 i = 0; i < canvas.width * canvas.height; ++i) canvas.frameBuffer[i] = (u8)(i % 7);
  const std::vector<u8> before = Frame();
  for (i32 y : {-30, 142}) {
    SCOPED_TRACE(y);
    cards.SaveUnderFlyingCard(34, y);
    canvas.FillRect(34, y, 32, 52, 3);
    cards.RestoreUnderFlyingCard();
    EXPECT_EQ(Frame(), before);
  }
}

// Without the card face nothing of a card is drawn, and the game still runs.
TEST_F(CardGameScreenTest, AMissingCardFaceDrawsNoCardsButThePlayGoesOn) {
  SitDown(1, 100);
  ++game.frameCounter;
  delete Cards().cardImage;
  Cards().cardImage = nullptr;
  Cards().Draw();
  Press('5');
  Press(kKeyAction);
  RunMoves();
  EXPECT_EQ(Duel().drawPile.Count(), 26);
}

TEST_F(CardGameScreenTest, ADealtTableLooksAsItDid) {
  SitDown(2, 1000, 11);
  EXPECT_TRUE(golden::MatchesGolden("cards", "dealt", *game.canvas));
}

}  // namespace
