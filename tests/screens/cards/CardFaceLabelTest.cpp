// Every card of the deck shows its whole label on the parchment under its
// picture, read off the frame the card screen draws on the built data: in
// each place of the hand, raised as the selected card, and on top of the
// discard pile.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameCore.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "screens/GameScreens.h"
#include "screens/ScreenTestFixture.h"
#include "screens/cards/CardGameScreen.h"
#include "screens/cards/CardLabelArea.h"
#include "support/DrawnText.h"

namespace {

// Where a card stands on the table and how the screen shows it there.
struct CardStand {
  std::string name;
  i32 handPlace;  // -1: on the discard pile
  bool raised;
};

class CardFaceLabel : public ScreenTestFixture {
 protected:
  void SetUp() override {
    ScreenTestFixture::SetUp();
    StartGame();
    ASSERT_EQ(game.StartNewGame(), 1);
    // Seated as the inn seats the party: the opponent's level in arg1.
    game.current->arg1 = 1;
    game.current->arg2 = 0;
    game.current->kept = 1;
    game.SetScreen(kScreenCards);
    cards = CardGameScreenOf(game);
    ASSERT_NE(cards, nullptr);
    ASSERT_EQ(game.current, cards);
    ASSERT_NE(cards->cardImage, nullptr);
    game.fonts->Select(Fonts::kMedium, game.colours[0].Value(), game.colours[1].Value());
    drawn = std::make_unique<DrawnText>(game.canvas, game.fonts->current, game.colours[1].index);
  }
  void TearDown() override {
    drawn.reset();
    ScreenTestFixture::TearDown();
  }

  // The table with the card alone in the player's hand or alone on the
  // discard pile; returns where the card's face stands.
  CardPoint Show(const Card* card, const CardStand& stand) {
    CardDuel& duel = cards->duel;
    for (const Card*& held : duel.playerHand) held = nullptr;
    duel.discardPile.Clear();
    cards->selectedPlace = -1;
    CardPoint at = {};
    if (stand.handPlace < 0) {
      duel.discardPile.Push(card);
      const i32 layers = CardScreenRules::PileLayers(1);
      at = {CardScreenRules::kDiscardPile.x + layers, CardScreenRules::kDiscardPile.y - layers};
    } else {
      duel.playerHand[stand.handPlace] = card;
      at = CardScreenRules::PlayerPlace(stand.handPlace);
      if (stand.raised) {
        cards->selectedPlace = stand.handPlace;
        at.y = CardScreenRules::kRaisedHandY;
      }
    }
    cards->Draw();
    return at;
  }

  // The lowest frame row the card's picture takes, found by drawing the
  // unlabelled card with and without its picture; -1 when they match.
  i32 PictureFoot(const Card& card, const CardStand& stand) {
    const Card bare = {card.effect, card.amount, nullptr, card.picture};
    const Card blank = {card.effect, card.amount, nullptr, 14};
    const CardPoint at = Show(&bare, stand);
    const std::vector<u8> with = Frame();
    Show(&blank, stand);
    const std::vector<u8> without = Frame();
    i32 foot = -1;
    for (i32 y = at.y; y < at.y + cards->cardImage->height && y < game.canvas->height; ++y)
      for (i32 x = at.x; x < at.x + cards->cardImage->width; ++x)
        if (with[y * game.canvas->width + x] != without[y * game.canvas->width + x]) foot = y;
    return foot;
  }

  CardGameScreen* cards = nullptr;
  std::unique_ptr<DrawnText> drawn;
};

// The label's every text pixel lies under the picture's last row, above
// the card's bottom edge and no further over its sides than the widest
// words run, and the frame shows all of its ink: a first line drawn over
// the picture's dark ground reads as nothing there.
TEST_F(CardFaceLabel, EveryCardsLabelStandsWholeUnderItsPicture) {
  std::vector<CardStand> stands;
  for (i32 i = 0; i < CardDuel::kHandSize; ++i) {
    stands.push_back({"hand place " + std::to_string(i + 1), i, false});
    stands.push_back({"raised in place " + std::to_string(i + 1), i, true});
  }
  stands.push_back({"discard pile", -1, false});
  for (const Card& card : CardDuel::kCards) {
    for (const CardStand& stand : stands) {
      const std::string label = card.label;
      SCOPED_TRACE("\"" + label + "\" on " + stand.name);
      const i32 foot = PictureFoot(card, stand);
      ASSERT_GE(foot, 0) << "no picture drawn";
      CardPoint at = {};
      auto draw = [&](const char* text) {
        const Card shown = {card.effect, card.amount, text, card.picture};
        at = Show(&shown, stand);
      };
      draw(" ");
      EXPECT_EQ(drawn->Misfit(draw, label, {LabelArea(at, foot, *cards->cardImage)}), "")
          << "the picture ends at row " << foot - at.y << " of the card";
    }
  }
}

}  // namespace
