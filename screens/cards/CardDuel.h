#pragma once
#include "platform/Types.h"

class RandomGenerator;
class String;

// What a card does; the codes are those of the card table.
enum CardEffect : u32 {
  kCardFormToHuman = 1,
  kCardFormToVampire = 2,
  kCardCurse = 3,
  kCardRemoveCurse = 4,
  kCardHeal = 5,
  kCardCurePoison = 6,
  kCardMentalShield = 7,
  kCardDamage = 8,
  kCardPoisonCloud = 9,
  kCardVampiricTouch = 10,
  kCardHarmUndead = 11,
  kCardDispelSelf = 12,
  kCardDispelOpponent = 13,
};

// One spell card. The 38 cards are a constant table; piles and hands only
// point at them, so nothing ever frees a card.
struct Card {
  u32 effect;
  i32 amount;        // hit points, healing or poison level; 0 when none
  const char* label;  // '\r' breaks its lines
  u32 picture;       // 0..13
};

// The draw or discard pile. It can never hold more than the whole deck, so a
// fixed array of the deck's size serves; a push beyond it is dropped.
class CardPile {
 public:
  static constexpr i32 kCapacity = 38;
  CardPile();
  void Clear() { count = 0; }
  void Push(const Card* card);
  const Card* Pop();  // nullptr when empty
  i32 Count() const { return count; }
  const Card* At(i32 i) const { return i >= 0 && i < count ? cards[i] : nullptr; }
  void Swap(i32 p, i32 q);

 private:
  const Card* cards[kCapacity];
  i32 count;
};

// One side of the duel. hp may fall below 0; lastDamage and poisonShown
// hold what the screen still has to show, 0 once shown.
struct CardSide {
  i32 hp;
  i32 maxHp;
  i32 poison;  // hit points lost at the end of every turn
  u32 cursed;
  u32 shielded;
  u32 vampire;
  i32 lastDamage;
  i32 poisonShown;
};

// How a turn stands after its poison has been taken.
enum CardTurnOutcome : u32 { kTurnGoesOn = 0, kTurnWon = 1, kTurnLost = 2 };

// The rules of the card duel at an inn: the deck and its piles, the deal,
// the effects and their damage, the opponent's choice, the end of a game,
// the bet and the party's card level. It draws nothing and keeps no timer:
// the card screen calls the turn's steps between its animations, and plays
// the sound slot an effect or a result names (kNoCardSound for none).
class CardDuel {
 public:
  static constexpr i32 kCardCount = 38;
  static constexpr i32 kHandSize = 5;
  static constexpr i32 kShuffleSwaps = 5000;
  static constexpr i32 kNoCardSound = -1;
  static const Card kCards[kCardCount];

  CardDuel();
  void Init(RandomGenerator* source);

  // A level outside 1..4 (an inn of an unknown class, a corrupt save) plays
  // as level 1, so bets, hit points and the card level stay in range.
  static u32 ReadLevel(u32 level);
  static u32 BetForLevel(u32 level);
  static i32 HitPointsForLevel(u32 level);
  // n + n*k/100, truncated toward zero; a negative result hits for 1.
  static i32 Damage(i32 amount, i32 terms);

  // A new game against this opponent, with the party's card level.
  void Start(u32 opponent, u32 partyCardLevel);
  void DealNewGame();
  void ShuffleDrawPile();

  // Discards the card and applies it; returns the sound slot to play.
  i32 ApplyCardEffect(const Card* card, CardSide* target, CardSide* own);
  // The opponent's best place (the lower on ties); -1 and nullptr when its
  // hand holds nothing.
  void ChooseOpponentCard(i32* place, const Card** card);
  // One card's worth to the opponent now; draws a random number only for
  // the cases that use one.
  i32 ScoreOpponentCard(const Card* card);
  i32 CountInOpponentHand(u32 effect) const;
  i32 CountInDrawPileAndPlayerHand(u32 effect) const;

  // The turn's steps in their order. The card leaves its place, which stays
  // empty until that side draws.
  const Card* TakePlayerCard(i32 place);
  const Card* TakeOpponentCard();  // chooses; nullptr when the hand is empty
  // Poison at the end of the turn; 1 when either side was poisoned.
  int TakePoison();
  // The player falling comes first: a turn in which both fall is lost.
  CardTurnOutcome JudgeTurn() const;
  const Card* DrawForPlayer();    // into the place the player emptied
  const Card* DrawForOpponent();  // into the place the opponent emptied
  // After the opponent's draw: the discards, reversed, become the new pile.
  void RefillDrawPileIfEmpty();
  // A whole turn without the screen's pauses, for callers without one.
  CardTurnOutcome PlayTurn(i32 place);

  // Settle the bet and the card level and compose the result text;
  // return the sound slot. Gold saturates both ways.
  i32 WinGame(u32* gold, u8* cardLevel, String* text) const;
  i32 LoseGame(u32* gold, u8* cardLevel, String* text) const;
  // The result's tail; 1 when the gold covers another game (a question).
  int AppendAfterResult(u32 gold, String* text) const;

  const Card* playerHand[kHandSize];
  const Card* opponentHand[kHandSize];
  CardPile drawPile;
  CardPile discardPile;
  CardSide opponent;
  CardSide player;
  u32 opponentLevel;
  u32 playerLevel;
  u32 bet;
  i32 playerPlace;    // the place the player last played from
  i32 opponentPlace;  // the place the opponent last played from

 private:
  i32 Random(i32 n) const;
  i32 ScoreByPlayerHp(i32 amount, i32 third, i32 twoThirds, i32 belowMax, i32 atMax) const;
  static void Take(CardSide* target, i32 damage);
  static i32 Terms(const CardSide& target, int withVampire);
  static void HealBy(CardSide* side, i32 amount);
  void ResetSide(CardSide* side, u32 level);
  const Card* DrawInto(const Card** hand, i32 place);

  RandomGenerator* random;
};
