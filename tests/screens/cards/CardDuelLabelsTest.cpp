// A new game walked from its start to the town inn and seated at the card
// table, the duel played card by card: at every turn, while the table
// stands still, each card of the player's hand and the discard pile's top
// show every line of their labels on the parchment under their pictures,
// read off the frame the card screen draws in the state the play left it
// in. A line stands whole there but where a wide word runs over its
// card's side, under the hand's next card (drawn later) or into a
// neighbour's label (the quirks list the wide words).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameCore.h"
#include "core/ScreenId.h"
#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/RandomGenerator.h"
#include "screens/GameScreens.h"
#include "screens/cards/CardGameScreen.h"
#include "screens/cards/CardLabelArea.h"
#include "support/DrawnText.h"
#include "support/OpenThingWalks.h"
#include "support/PlayDriver.h"

namespace {

constexpr u32 kSeed = 0x5EED;
constexpr int kTurnLimit = 60;
constexpr const char* kToTheCardTable = "7 softleft tick40";

// A card face up on the table: where its face stands, its middle column,
// and the columns in which no other label can show: from its face's left
// edge when the hand holds a card before it (whose label runs up to it),
// up to the furthest the next card's label reaches when the hand holds
// one after it (that card's face covers the rest).
struct FaceUpCard {
  const Card* card;
  CardPoint at;
  i32 middle;
  i32 aloneFrom, aloneTo;
  std::string place;
};

// The player's hand and the discard pile's top, as the table shows them
// while no card is raised.
std::vector<FaceUpCard> FaceUpCards(const CardGameScreen& table) {
  std::vector<FaceUpCard> shown;
  const Card* const* hand = table.duel.playerHand;
  const i32 half = table.cardImage->width / 2;
  for (i32 i = 0; i < CardDuel::kHandSize; ++i) {
    if (!hand[i]) continue;
    const CardPoint at = CardScreenRules::PlayerPlace(i);
    const bool beforeHeld = i > 0 && hand[i - 1], nextHeld = i + 1 < CardDuel::kHandSize && hand[i + 1];
    shown.push_back({hand[i], at, at.x + half, beforeHeld ? at.x : 0,
                     nextHeld ? CardScreenRules::PlayerPlace(i + 1).x - kLabelSpill : Canvas::kWidth,
                     "hand place " + std::to_string(i + 1)});
  }
  const CardPile& discard = table.duel.discardPile;
  if (discard.Count() > 0) {
    const i32 layers = CardScreenRules::PileLayers(discard.Count());
    const CardPoint at = {CardScreenRules::kDiscardPile.x + layers, CardScreenRules::kDiscardPile.y - layers};
    shown.push_back({discard.At(discard.Count() - 1), at, at.x + half, 0, Canvas::kWidth, "discard pile"});
  }
  return shown;
}

std::vector<std::string> LinesOf(const char* label) {
  std::vector<std::string> lines(1);
  for (const char* at = label; *at; ++at) {
    if (*at == '\r') lines.emplace_back();
    else lines.back() += *at;
  }
  return lines;
}

// Why the line does not show inside the area; empty when it does. Its
// longest run of glyphs found whole there stands for the line: a run of
// two glyphs at least (or the whole line), found at one place only and
// over the card's middle column, as a line centred on the card takes it.
// A glyph outside the run is let off only where it reaches out of the
// card's columns of its own, into a neighbour's face or label.
std::string LineMisfit(const DrawnText& drawn, const std::vector<u8>& text, const std::string& line,
                       const TextBox& area, const FaceUpCard& shown) {
  const i32 n = (i32)line.size();
  // Glyph k's first column and the column after its last, from the line's left edge.
  auto glyphLeft = [&](i32 k) { return drawn.WidthOf(line.substr(0, k + 1)) - drawn.WidthOf(line.substr(k, 1)); };
  auto glyphEnd = [&](i32 k) { return drawn.WidthOf(line.substr(0, k + 1)); };
  for (i32 length = n; length >= 2 || length == n; --length)
    for (i32 first = 0; first + length <= n; ++first) {
      const std::string run = line.substr(first, length);
      const std::vector<TextPlace> places = drawn.Find(text, run, area);
      if (places.size() != 1 || places[0].x > shown.middle || places[0].x + drawn.WidthOf(run) <= shown.middle)
        continue;
      const i32 lineLeft = places[0].x - glyphLeft(first);
      std::string misfit;
      if (first > 0 && lineLeft + glyphLeft(first - 1) >= shown.aloneFrom)
        misfit += " \"" + line.substr(0, first) + "\" is missing at its start";
      if (first + length < n && lineLeft + glyphEnd(first + length) <= shown.aloneTo)
        misfit += " \"" + line.substr(first + length) + "\" is missing at its end";
      if (misfit.empty()) return "";
      return "\"" + line + "\" shows only \"" + run + "\" whole, at (" + std::to_string(places[0].x) + ", " +
             std::to_string(places[0].y) + "):" + misfit;
    }
  return "\"" + line + "\" shows no run of its letters whole";
}

// The first place of the hand that holds a card; 0 for an empty hand.
i32 FirstHeldPlace(const CardGameScreen& table) {
  for (i32 i = 0; i < CardDuel::kHandSize; ++i)
    if (table.duel.playerHand[i]) return i;
  return 0;
}

TEST(CardDuelLabels, EveryFaceUpCardsLabelStandsUnderItsPictureThroughAPlayedDuel) {
  PlayDriver driver;
  ASSERT_EQ(driver.Init(), 1);
  ASSERT_EQ(driver.Start(), 1);
  SeedRandom(kSeed);
  ASSERT_EQ(driver.Keys(kIntoTheTownInn), 1);
  ASSERT_EQ(driver.CurrentScreenId(), kScreenInn);
  ASSERT_EQ(driver.Keys(kToTheCardTable), 1);
  ASSERT_EQ(driver.CurrentScreenId(), kScreenCards);

  GameCore& game = driver.game;
  game.fonts->Select(Fonts::kMedium, game.colours[0].Value(), game.colours[1].Value());
  DrawnText drawn(game.canvas, game.fonts->current, game.colours[1].index);
  int turns = 0, threeLineLabels = 0;
  for (; turns < kTurnLimit; ++turns) {
    CardGameScreen* table = CardGameScreenOf(game);
    if (driver.CurrentScreenId() != kScreenCards || !table || table->question.open || table->message.open) break;
    ASSERT_NE(table->cardImage, nullptr);
    ASSERT_EQ(table->moving, 0u) << "turn " << turns;
    ASSERT_EQ(table->selectedPlace, -1) << "turn " << turns;
    const std::vector<u8> text = drawn.TextPixels([&] { table->Draw(); });
    for (const FaceUpCard& shown : FaceUpCards(*table)) {
      const std::vector<std::string> lines = LinesOf(shown.card->label);
      SCOPED_TRACE("turn " + std::to_string(turns) + ", \"" + lines[0] + "...\" on " + shown.place);
      const Image* picture = table->pictures[shown.card->picture];
      ASSERT_NE(picture, nullptr);
      const i32 pictureFoot = shown.at.y + 2 + picture->height - 1;
      const TextBox area = LabelArea(shown.at, pictureFoot, *table->cardImage);
      for (const std::string& line : lines)
        EXPECT_EQ(LineMisfit(drawn, text, line, area, shown), "")
            << "under the picture, which ends at the card's row " << pictureFoot - shown.at.y;
      threeLineLabels += lines.size() == 3;
    }
    const std::string digit(1, (char)('1' + FirstHeldPlace(*table)));
    ASSERT_EQ(driver.Keys((digit + " " + digit + " tick60").c_str()), 1);
  }
  EXPECT_GT(turns, 0);
  EXPECT_LT(turns, kTurnLimit) << "the duel did not end";
  EXPECT_GT(threeLineLabels, 0) << "no three-line label was met";
}

}  // namespace
