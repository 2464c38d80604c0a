/*
 * Checks the card duel's rules with no screen and no game around them, from single sums up to
 * whole turns and the settling of the bet. Some tests call the static sums directly, one applies
 * cards on a bare duel, and the others deal a duel through the fixture, overwrite its hands, piles
 * or sides, and then make the call they check. The fixture seeds the random numbers before it
 * deals, so a test gets the same deal on each run. Most results are tables of cases, where each
 * row starts from a state of its own.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/RandomGenerator.h"
#include "platform/RecordIds.h"
#include "platform/String.h"
#include "screens/cards/CardDuel.h"

namespace {

// A duel dealt with a fixed seed, both sides at level 1.
struct DuelFixture {
  // The duel is handed this source's address, so both live in one fixture, the source declared
  // first and destroyed last.
  RandomGenerator random;
  CardDuel duel;
  explicit DuelFixture(u32 seed = 7, u32 opponent = 1, u32 cardLevel = 1) {
    // Seeding has to come before the deal: Start shuffles, and a seed set after it would leave the
    // pile's order to whatever ran earlier.
    SeedRandom(seed);
    duel.Init(&random);
    duel.Start(opponent, cardLevel);
  }
};

// Builds one side of a duel with maxHp fixed at 40, whatever the hp. The braces zero the remaining
// fields, which is why the tests can expect a lastDamage of 0 on a side that nothing has hit.
CardSide Side(i32 hp, u32 cursed = 0, u32 shielded = 0, u32 vampire = 0, i32 poison = 0) {
  CardSide side{};
  side.hp = hp;
  side.maxHp = 40;
  side.cursed = cursed;
  side.shielded = shielded;
  side.vampire = vampire;
  side.poison = poison;
  return side;
}

// The terms are a percentage of the amount, cut towards zero before it is added: 14 with -66 gives
// -9.24, cut to -9, so 5. Cutting the finished sum instead (4.76) would give 4, so this row pins
// the order of the steps. The last row pins the floor of 1.
TEST(CardDuel, DamageAddsAThirdPerTermTruncatedAndNeverBelowOne) {
  struct Case {
    i32 amount, terms, damage;
  } cases[] = {
      {14, 33, 18}, {14, -66, 5}, {3, -66, 2}, {14, 0, 14}, {7, -33, 5}, {-5, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.amount << " k " << c.terms);
    EXPECT_EQ(CardDuel::Damage(c.amount, c.terms), c.damage);
  }
}

// Curse on the target adds 33 to the terms, shield and vampire form take 33 off each: a bolt of 14
// does 18 on a cursed side, 5 on a shielded vampire, and 14 where curse and shield cancel. Harm
// undead leaves out the vampire's reduction: 12 on a cursed vampire does 12 + 3 = 15. The cloud
// rows fit a base of twice the amount plus 2, so 3 does 8, and 2 on a cursed side does 6 + 1 = 7.
// Poison keeps the stronger of the old and new values.
TEST(CardDuel, EveryEffectActsOnItsSideAndNamesItsSound) {
  const i32 kNone = CardDuel::kNoCardSound;
  struct Case {
    const char* what;
    Card card;
    // The target is the side across the table from whoever plays the card; own is the player of
    // the card, whom cures, shields and forms act on.
    CardSide target, own;
    CardSide targetAfter, ownAfter;  // hp, cursed, shielded, vampire, poison
    i32 targetDamage;
    i32 sound;
  } cases[] = {
      {"human", {1, 0, "", 7}, Side(40), Side(40, 0, 0, 1), Side(40), Side(40), 0, kSoundCardCure},
      {"vampire cures poison", {2, 0, "", 6}, Side(40), Side(40, 0, 0, 0, 3), Side(40), Side(40, 0, 0, 1), 0, kSoundCardCure},
      {"curse", {3, 0, "", 11}, Side(40), Side(40), Side(40, 1), Side(40), 0, kSoundCardCure},
      {"remove curse", {4, 0, "", 12}, Side(40, 1), Side(40, 1), Side(40, 1), Side(40), 0, kSoundCardCure},
      {"heal at full", {5, 15, "", 0}, Side(40), Side(40), Side(40), Side(40), 0, kSoundCardCure},
      {"heal stops at max", {5, 10, "", 0}, Side(40), Side(35), Side(40), Side(40), 0, kSoundCardCure},
      {"heal", {5, 5, "", 0}, Side(40), Side(20), Side(40), Side(25), 0, kSoundCardCure},
      {"cure poison", {6, 0, "", 8}, Side(40), Side(40, 0, 0, 0, 2), Side(40), Side(40), 0, kSoundCardCure},
      {"shield", {7, 0, "", 10}, Side(40), Side(40), Side(40), Side(40, 0, 1), 0, kSoundCardCure},
      {"bolt on cursed", {8, 14, "", 5}, Side(40, 1), Side(40), Side(22, 1), Side(40), 18, kSoundSpellHit2},
      {"bolt on shielded vampire", {8, 14, "", 5}, Side(40, 0, 1, 1), Side(40), Side(35, 0, 1, 1), Side(40), 5, kSoundSpellHit2},
      {"blast on shielded vampire", {8, 3, "", 4}, Side(40, 0, 1, 1), Side(40), Side(38, 0, 1, 1), Side(40), 2, kSoundSpellHit2},
      {"curse and shield cancel", {8, 14, "", 5}, Side(40, 1, 1), Side(40), Side(26, 1, 1), Side(40), 14, kSoundSpellHit2},
      {"cloud", {9, 3, "", 2}, Side(40), Side(40), Side(32, 0, 0, 0, 3), Side(40), 8, kSoundSpellHitPoison},
      {"weaker cloud keeps poison", {9, 1, "", 2}, Side(40, 0, 0, 0, 3), Side(40), Side(36, 0, 0, 0, 3), Side(40), 4, kSoundSpellHitPoison},
      {"cloud on cursed", {9, 2, "", 2}, Side(40, 1), Side(40), Side(33, 1, 0, 0, 2), Side(40), 7, kSoundSpellHitPoison},
      {"cloud on vampire", {9, 3, "", 2}, Side(40, 0, 0, 1), Side(40), Side(40, 0, 0, 1), Side(40), 0, kNone},
      {"touch by human", {10, 10, "", 9}, Side(40), Side(20), Side(40), Side(20), 0, kNone},
      {"touch by vampire", {10, 8, "", 9}, Side(40), Side(20, 0, 0, 1), Side(32), Side(28, 0, 0, 1), 8, kSoundSpellHit2},
      {"touch heals to max", {10, 10, "", 9}, Side(40, 1), Side(35, 0, 0, 1), Side(27, 1), Side(40, 0, 0, 1), 13, kSoundSpellHit2},
      {"harm undead on human", {11, 15, "", 1}, Side(40), Side(40), Side(40), Side(40), 0, kNone},
      {"harm undead on cursed vampire", {11, 12, "", 1}, Side(40, 1, 0, 1), Side(40), Side(25, 1, 0, 1), Side(40), 15, kSoundSpellHit2},
      {"dispel self", {12, 0, "", 13}, Side(40, 1, 1), Side(40, 1, 1), Side(40, 1, 1), Side(40), 0, kSoundCardCure},
      {"dispel opponent", {13, 0, "", 13}, Side(40, 1, 1), Side(40, 1, 1), Side(40), Side(40, 1, 1), 0, kSoundCardCure},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new duel for each row, neither initialised nor dealt, so its discard pile starts empty and
    // the count of 1 below can come only from this card.
    CardDuel duel;
    // The effect writes through the two pointers, so it works on copies and the table's rows stay
    // as written.
    CardSide target = c.target, own = c.own;
    EXPECT_EQ(duel.ApplyCardEffect(&c.card, &target, &own), c.sound);
    EXPECT_EQ(duel.discardPile.Count(), 1);  // discarded even when it does nothing
    // The pile holds pointers to cards, not copies, so identity is compared; a card has to outlive
    // the piles and hands that name it.
    EXPECT_EQ(duel.discardPile.At(0), &c.card);
    const CardSide* got[2] = {&target, &own};
    const CardSide* want[2] = {&c.targetAfter, &c.ownAfter};
    for (int s = 0; s < 2; ++s) {
      SCOPED_TRACE(s == 0 ? "target" : "own");
      EXPECT_EQ(got[s]->hp, want[s]->hp);
      EXPECT_EQ(got[s]->cursed, want[s]->cursed);
      EXPECT_EQ(got[s]->shielded, want[s]->shielded);
      EXPECT_EQ(got[s]->vampire, want[s]->vampire);
      EXPECT_EQ(got[s]->poison, want[s]->poison);
    }
    EXPECT_EQ(target.lastDamage, c.targetDamage);
    EXPECT_EQ(own.lastDamage, 0);
  }
}

// The deck has 38 cards: five to each hand leaves 28. The two levels run in opposite directions so
// that a mix-up of the sides would show: at level 1 the opponent has (1 + 1) * 20 = 40 hp and the
// player, on card level 4, has 100.
TEST(CardDuel, ANewDealLeaves28InThePileAndFiveInEachHand) {
  for (u32 level = 1; level <= 4; ++level) {
    DuelFixture f(11, level, 5 - level);
    EXPECT_EQ(f.duel.drawPile.Count(), 28);
    EXPECT_EQ(f.duel.discardPile.Count(), 0);
    std::set<const Card*> seen;
    for (i32 i = 0; i < CardDuel::kHandSize; ++i) {
      seen.insert(f.duel.playerHand[i]);
      seen.insert(f.duel.opponentHand[i]);
    }
    for (i32 i = 0; i < 28; ++i) seen.insert(f.duel.drawPile.At(i));
    EXPECT_EQ(seen.size(), 38u);  // every card once
    // A single null would pass as one of the 38 distinct pointers, so it is ruled out on its own.
    EXPECT_EQ(seen.count(nullptr), 0u);
    EXPECT_EQ(f.duel.opponent.hp, (i32)(level + 1) * 20);
    EXPECT_EQ(f.duel.opponent.maxHp, f.duel.opponent.hp);
    EXPECT_EQ(f.duel.player.hp, (i32)(6 - level) * 20);
    EXPECT_EQ(f.duel.bet, CardDuel::BetForLevel(level));
  }
  DuelFixture a(1), b(2);
  int same = 0;
  // Counts the places where both piles hold the same card. Some may match by chance, so only a
  // full match of 28 fails.
  for (i32 i = 0; i < 28; ++i) same += a.duel.drawPile.At(i) == b.duel.drawPile.At(i);
  EXPECT_LT(same, 28);  // the shuffle depends on the source
}

// A level outside the range is read as 1 and not clamped to the nearest: 5 plays with a bet of 50
// and 40 hp, not with level 4's 2000 and 100.
TEST(CardDuel, LevelsOutsideOneToFourPlayAsOne) {
  struct Case {
    u32 level, read, bet;
    i32 hp;
  } cases[] = {
      {1, 1, 50, 40}, {2, 2, 300, 60}, {3, 3, 1000, 80}, {4, 4, 2000, 100},
      {0, 1, 50, 40}, {5, 1, 50, 40},  {0x60, 1, 50, 40}, {255, 1, 50, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(CardDuel::ReadLevel(c.level), c.read);
    EXPECT_EQ(CardDuel::BetForLevel(c.level), c.bet);
    EXPECT_EQ(CardDuel::HitPointsForLevel(c.level), c.hp);
  }
  // Both levels out of range at once, to show that the deal itself goes through the same reading
  // and not only the static functions.
  DuelFixture corrupt(3, 0xE0, 200);
  EXPECT_EQ(corrupt.duel.player.hp, 40);
  EXPECT_EQ(corrupt.duel.opponent.hp, 40);
  EXPECT_EQ(corrupt.duel.bet, 50u);
}

// Both sides of 40 hp; a score of -1 stands for the random 10..19.
TEST(CardDuel, TheOpponentScoresEachCardByTheSidesStates) {
  // The scores are seen from the opponent's seat: opp is the side that would play the card, pl the
  // side it would hit. Thresholds use whole division, so of 40 hp a third is 13 and two thirds is
  // 26, and hp equal to a threshold falls in the band above it. The heal rows show how the amount
  // joins in: 80 + 5 below a third, 70 + 10 below two thirds, 50 + 15 below the maximum.
  struct Case {
    const char* what;
    u32 effect;
    i32 amount;
    CardSide opp, pl;
    i32 score;
  } cases[] = {
      {"human as human", 1, 0, Side(40), Side(40), 30},
      {"vampire when vampire", 2, 0, Side(40, 0, 0, 1), Side(40), 30},
      {"vampire when poisoned", 2, 0, Side(40, 0, 0, 0, 2), Side(40), 90},
      {"curse on cursed", 3, 0, Side(40), Side(40, 1), 25},
      {"curse", 3, 0, Side(40), Side(40), 65},
      {"remove curse", 4, 0, Side(40, 1), Side(40), 66},
      {"remove no curse", 4, 0, Side(40), Side(40), 34},
      {"heal below a third", 5, 5, Side(12), Side(40), 85},
      {"heal at a third", 5, 5, Side(13), Side(40), 75},  // 40/3 = 13
      {"heal below two thirds", 5, 10, Side(25), Side(40), 80},
      {"heal at two thirds", 5, 10, Side(26), Side(40), 60},
      {"heal below max", 5, 15, Side(39), Side(40), 65},
      {"heal at max", 5, 15, Side(40), Side(40), -1},
      {"cure poison", 6, 0, Side(40, 0, 0, 0, 3), Side(40), 89},
      {"cure no poison", 6, 0, Side(40), Side(40), -1},
      {"shield", 7, 0, Side(40), Side(40), 62},
      {"shield again", 7, 0, Side(40, 0, 1), Side(40), -1},
      {"damage below a third", 8, 14, Side(40), Side(12), 94},
      {"damage below two thirds", 8, 14, Side(40), Side(25), 89},
      {"damage below max", 8, 14, Side(40), Side(39), 84},
      {"damage at max", 8, 14, Side(40), Side(40), 65},
      {"damage on vampire", 8, 14, Side(40), Side(39, 0, 0, 1), 74},
      {"cloud on vampire", 9, 3, Side(40), Side(10, 0, 0, 1), -1},
      {"cloud below a third", 9, 3, Side(40), Side(10), 93},
      {"cloud at max", 9, 3, Side(40), Side(40), 75},
      {"touch as human", 10, 8, Side(40), Side(10), -1},
      {"touch below two thirds", 10, 8, Side(40, 0, 0, 1), Side(20), 103},
      {"touch at max", 10, 8, Side(40, 0, 0, 1), Side(40), 75},
      {"undead on human", 11, 9, Side(40), Side(10), -1},
      {"undead below max", 11, 9, Side(40), Side(30, 0, 0, 1), 89},
      {"dispel self cursed shielded", 12, 0, Side(40, 1, 1), Side(40), 30},
      {"dispel self plain", 12, 0, Side(40), Side(40), 30},
      {"dispel self shielded", 12, 0, Side(40, 0, 1), Side(40), 10},
      {"dispel opponent cursed", 13, 0, Side(40), Side(40, 1), 10},
      {"dispel opponent shielded", 13, 0, Side(40), Side(40, 0, 1), 70},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DuelFixture f;
    // The sides are replaced after the deal, so the hp and flags that Start gave them have no part
    // in the score.
    f.duel.opponent = c.opp;
    f.duel.player = c.pl;
    Card card{c.effect, c.amount, "", 0};
    i32 score = f.duel.ScoreOpponentCard(&card);
    if (c.score < 0) {
      // A useless card scores a random number, so only its bounds can be checked. They lie below
      // the 25 and more of most useful cards, though the two dispel rows at 10 can lose to it.
      EXPECT_GE(score, 10);
      EXPECT_LE(score, 19);
    } else {
      EXPECT_EQ(score, c.score);
    }
  }
}

// Scores of the form cards depend on the cards still around, so both hands and the draw pile are
// filled by hand with known cards.
TEST(CardDuel, TheFormCardsWeighWhatThePlayerCouldStillPlay) {
  DuelFixture f;
  const Card* bolt = &CardDuel::kCards[33];
  const Card* heal = &CardDuel::kCards[4];
  const Card* touch = &CardDuel::kCards[14];
  // The dealt pile would add damage cards of its own to the count; it is emptied and refilled with
  // exactly six bolts.
  f.duel.drawPile.Clear();
  for (i32 i = 0; i < CardDuel::kHandSize; ++i) f.duel.playerHand[i] = heal;
  for (i32 i = 0; i < CardDuel::kHandSize; ++i) f.duel.opponentHand[i] = bolt;
  for (int i = 0; i < 6; ++i) f.duel.drawPile.Push(bolt);
  f.duel.discardPile.Push(bolt);  // neither discards nor the opponent's hand count
  EXPECT_EQ(f.duel.CountInDrawPileAndPlayerHand(kCardDamage), 6);
  EXPECT_EQ(f.duel.CountInOpponentHand(kCardDamage), 5);
  Card human{kCardFormToHuman, 0, "", 7}, vampire{kCardFormToVampire, 0, "", 6};
  f.duel.opponent.vampire = 1;
  EXPECT_EQ(f.duel.ScoreOpponentCard(&human), 70);
  // One bolt in the player's hand makes 6 + 1 = 7 damage cards still to fear. That lowers the
  // human card from 70 to 60 here, and the vampire card from 88 to 86 below.
  f.duel.playerHand[0] = bolt;  // seven threats
  EXPECT_EQ(f.duel.ScoreOpponentCard(&human), 60);
  f.duel.opponent.vampire = 0;
  EXPECT_EQ(f.duel.ScoreOpponentCard(&vampire), 86);
  f.duel.playerHand[0] = heal;
  EXPECT_EQ(f.duel.ScoreOpponentCard(&vampire), 88);
  // Two of the opponent's bolts become touches, which work only for a vampire, so the vampire card
  // rises from 88 to 93.
  f.duel.opponentHand[1] = f.duel.opponentHand[3] = touch;
  EXPECT_EQ(f.duel.ScoreOpponentCard(&vampire), 93);
}

// In the first row the curses at places 1 and 3 tie at 65 and the lower place wins; in the second
// a later curse still beats an earlier shield at 62. Empty places are passed over.
TEST(CardDuel, TheOpponentPlaysItsBestCardTheLowerPlaceOnTies) {
  const Card* curse = &CardDuel::kCards[2];       // 65
  const Card* removeCurse = &CardDuel::kCards[3];  // 34
  const Card* shield = &CardDuel::kCards[11];      // 62
  struct Case {
    const Card* hand[5];
    i32 place;
  } cases[] = {
      {{removeCurse, curse, shield, curse, removeCurse}, 1},
      {{shield, removeCurse, shield, nullptr, curse}, 4},
      {{nullptr, shield, nullptr, shield, nullptr}, 1},
      {{nullptr, nullptr, nullptr, nullptr, nullptr}, -1},
  };
  for (const Case& c : cases) {
    DuelFixture f;
    for (i32 i = 0; i < 5; ++i) f.duel.opponentHand[i] = c.hand[i];
    // Both outputs start with values that an empty hand must not leave behind, so the last row
    // proves that the call writes -1 and null.
    i32 place = 9;
    const Card* card = curse;
    f.duel.ChooseOpponentCard(&place, &card);
    EXPECT_EQ(place, c.place);
    EXPECT_EQ(card, c.place >= 0 ? c.hand[c.place] : nullptr);
  }
}

// The order within a turn is the player's card, the opponent's card, then poison. The player drops
// to 10 - 14 = -4, which is kept below zero, and the opponent falls only to the poison; with both
// down the turn counts as lost.
TEST(CardDuel, ATurnInWhichBothSidesFallIsLost) {
  DuelFixture f;
  const Card* bolt = &CardDuel::kCards[33];
  for (i32 i = 0; i < 5; ++i) f.duel.playerHand[i] = f.duel.opponentHand[i] = bolt;
  f.duel.player.hp = 10;
  f.duel.opponent.hp = 15;
  f.duel.opponent.poison = 1;
  EXPECT_EQ(f.duel.PlayTurn(2), kTurnLost);  // 15 - 14 = 1, poison takes it to 0
  EXPECT_EQ(f.duel.opponent.hp, 0);
  EXPECT_EQ(f.duel.player.hp, -4);
  EXPECT_EQ(f.duel.opponent.poisonShown, 1);
  EXPECT_EQ(f.duel.player.poisonShown, 0);
  EXPECT_EQ(f.duel.drawPile.Count(), 28);  // nobody draws after the end
}

// The bolt's 14 takes the opponent to exactly 0, which is enough to win. The player's untouched 40
// hp shows that neither the answering bolt nor the poison of 3 was applied, and the empty first
// place shows that no card was drawn.
TEST(CardDuel, AWinningCardEndsTheTurnBeforeTheOpponentAndThePoison) {
  DuelFixture f;
  const Card* bolt = &CardDuel::kCards[33];
  for (i32 i = 0; i < 5; ++i) f.duel.playerHand[i] = f.duel.opponentHand[i] = bolt;
  f.duel.opponent.hp = 14;
  f.duel.player.poison = 3;
  EXPECT_EQ(f.duel.PlayTurn(0), kTurnWon);
  EXPECT_EQ(f.duel.player.hp, 40);
  EXPECT_EQ(f.duel.player.poisonShown, 0);
  EXPECT_EQ(f.duel.discardPile.Count(), 1);
  EXPECT_EQ(f.duel.playerHand[0], nullptr);
  for (const Card* card : f.duel.opponentHand) EXPECT_EQ(card, bolt);
}

// A turn discards two cards and draws two. After turn 13 the pile holds 2 and the discards 26;
// turn 14 draws those last two, and the 28 discards go back into the pile at once, not at the next
// draw. Turn 15 then leaves 26 and 2.
TEST(CardDuel, ThePileRunsOutAfterTurn14AndIsRebuiltFromTheDiscards) {
  DuelFixture f(5);
  for (int turn = 1; turn <= 15; ++turn) {
    SCOPED_TRACE(turn);
    // Both sides are refilled before each turn, so that no card or poison can end the duel before
    // the pile runs out.
    for (CardSide* side : {&f.duel.player, &f.duel.opponent}) side->hp = side->maxHp = 1000;
    for (i32 i = 0; i < 5; ++i) {
      ASSERT_NE(f.duel.playerHand[i], nullptr);
      ASSERT_NE(f.duel.opponentHand[i], nullptr);
    }
    ASSERT_EQ(f.duel.PlayTurn(turn % 5), kTurnGoesOn);
    i32 left = 28 - 2 * turn;
    EXPECT_EQ(f.duel.drawPile.Count(), turn < 14 ? left : turn == 14 ? 28 : 26);
    EXPECT_EQ(f.duel.discardPile.Count(), turn < 14 ? 2 * turn : turn == 14 ? 0 : 2);
  }
}

// The winner of a higher-level match takes the opponent's level outright, from 1 to 3 and not one
// step up, and a loss to a lower level drops the player to it, from 4 to 2. The bet follows the
// opponent's level. Gold stops at both ends instead of wrapping: 100 less a bet of 300 is 0. A
// stored level out of range is written back as 1.
TEST(CardDuel, WinningAndLosingSettleTheBetAndTheCardLevel) {
  struct Case {
    bool win;
    u32 opponent, gold;
    u8 level;
    u32 goldAfter;
    u8 levelAfter;
    i32 sound;
    const char* text;
  } cases[] = {
      {true, 3, 10, 1, 1010, 3, kSoundLevelAdvance,
       "You win!\r\rThe bet is yours, 1000\t.\r"
       "You won against a higher level player, so your new level will be 3.\r"},
      {true, 2, 10, 4, 310, 4, kSoundMessage, "You win!\r\rThe bet is yours, 300\t.\r"},
      {true, 4, 0xFFFFFF00u, 4, 0xFFFFFFFFu, 4, kSoundMessage,  // saturates
       "You win!\r\rThe bet is yours, 2000\t.\r"},
      {true, 1, 0, 0, 50, 1, kSoundMessage, "You win!\r\rThe bet is yours, 50\t.\r"},  // corrupt level
      {false, 2, 500, 4, 200, 2, kSoundMessage,
       "You lose!\r\rYou lost your bet, 300\t.\r"
       "You lose against a lower level player, so your new level will be 2.\r"},
      {false, 4, 2500, 1, 500, 1, kSoundMessage, "You lose!\r\rYou lost your bet, 2000\t.\r"},
      {false, 2, 100, 200, 0, 1, kSoundMessage, "You lose!\r\rYou lost your bet, 300\t.\r"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    DuelFixture f(1, c.opponent, c.level);
    // Gold and level are changed in place through pointers, so each row works on copies; the
    // return value is the sound to play.
    u32 gold = c.gold;
    u8 level = c.level;
    String text;
    i32 sound = c.win ? f.duel.WinGame(&gold, &level, &text) : f.duel.LoseGame(&gold, &level, &text);
    EXPECT_EQ(sound, c.sound);
    EXPECT_EQ(gold, c.goldAfter);
    EXPECT_EQ(level, c.levelAfter);
    EXPECT_STREQ(text.CStr(), c.text);
  }
}

// An opponent of level 2 sets a bet of 300, so 300 gold is just enough and 299 is not. The text is
// added after what is already there, as the leading x and y show, so the result's message can be
// written first.
TEST(CardDuel, AnotherGameIsOfferedOnlyWhileTheGoldCoversTheBet) {
  DuelFixture f(1, 2);
  String text("x");
  EXPECT_EQ(f.duel.AppendAfterResult(300, &text), 1);
  EXPECT_STREQ(text.CStr(), "xDo you want to play again?");
  text = "y";
  EXPECT_EQ(f.duel.AppendAfterResult(299, &text), 0);
  EXPECT_STREQ(text.CStr(), "yYou don't have enough gold to play again. Farewell!");
}

}  // namespace
