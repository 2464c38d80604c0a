/*
 * Holds the state of one card game and changes it a turn step at a time. Start fixes the levels
 * and the bet, then the deal shuffles pointers to the constant table and gives both sides a hand.
 * A turn takes a card out of a hand, applies and discards it, lets the opponent score its own hand
 * and answer, takes poison, judges, and draws into the emptied places. The take steps remember the
 * places that the draw steps fill, so a take must come before its draw.
 */
#include "screens/cards/CardDuel.h"

#include "platform/RandomGenerator.h"
#include "platform/RecordIds.h"
#include "platform/String.h"

// In the order a new deal pushes them before the shuffle.
const Card CardDuel::kCards[kCardCount] = {
    {kCardFormToHuman, 0, "form\rto\rhuman", 7},
    {kCardFormToVampire, 0, "form\rto\rvamp.", 6},
    {kCardCurse, 0, "curse", 11},
    {kCardRemoveCurse, 0, "remove\rcurse", 12},
    {kCardHeal, 5, "heal\r5hp", 0},
    {kCardHeal, 5, "heal\r5hp", 0},
    {kCardHeal, 10, "heal\r10hp", 0},
    {kCardHeal, 10, "heal\r10hp", 0},
    {kCardHeal, 15, "heal\r15hp", 0},
    {kCardCurePoison, 0, "cure\rpoison", 8},
    {kCardCurePoison, 0, "cure\rpoison", 8},
    {kCardMentalShield, 0, "mental\rshield", 10},
    {kCardCurse, 0, "curse", 11},
    {kCardMentalShield, 0, "mental\rshield", 10},
    {kCardVampiricTouch, 10, "vamp.\rtouch\r10hp", 9},
    {kCardPoisonCloud, 1, "poison\rcloud\r4+1hp", 2},
    {kCardPoisonCloud, 1, "poison\rcloud\r4+1hp", 2},
    {kCardPoisonCloud, 2, "poison\rcloud\r6+2hp", 2},
    {kCardPoisonCloud, 3, "poison\rcloud\r8+3hp", 2},
    {kCardVampiricTouch, 4, "vamp.\rtouch\r4hp", 9},
    {kCardVampiricTouch, 6, "vamp.\rtouch\r6hp", 9},
    {kCardVampiricTouch, 8, "vamp.\rtouch\r8hp", 9},
    {kCardHarmUndead, 6, "harm\rundead\r6hp", 1},
    {kCardHarmUndead, 9, "harm\rundead\r9hp", 1},
    {kCardHarmUndead, 12, "harm\rundead\r12hp", 1},
    {kCardHarmUndead, 15, "harm\rundead\r15hp", 1},
    {kCardDamage, 4, "sparks\r4hp", 5},
    {kCardDamage, 8, "sparks\r8hp", 5},
    {kCardDamage, 3, "fire\rblast\r3hp", 4},
    {kCardDamage, 6, "fire\rblast\r6hp", 4},
    {kCardDamage, 6, "fireball\r6hp", 3},
    {kCardDamage, 12, "fireball\r12hp", 3},
    {kCardDamage, 7, "lightn.\rbolt\r7hp", 5},
    {kCardDamage, 14, "lightn.\rbolt\r14hp", 5},
    {kCardDispelOpponent, 0, "dispel\ron\ropp.", 13},
    {kCardDispelSelf, 0, "dispel\ron\rself", 13},
    {kCardFormToHuman, 0, "form\rto\rhuman", 7},
    {kCardFormToVampire, 0, "form\rto\rvamp.", 6},
};

namespace {
constexpr char kCoinSign = 9;
// These are percentages of a card's amount and are summed before use: a curse and a shield cancel
// out to 0, while a shielded vampire reaches -66.
constexpr i32 kCurseTerm = 33;
constexpr i32 kShieldTerm = -33;
constexpr i32 kVampireTerm = -33;
}  // namespace

CardPile::CardPile() : cards{}, count(0) {}

void CardPile::Push(const Card* card) {
  if (count < kCapacity) cards[count++] = card;
}

const Card* CardPile::Pop() { return count > 0 ? cards[--count] : nullptr; }

void CardPile::Swap(i32 p, i32 q) {
  if (p < 0 || q < 0 || p >= count || q >= count) return;
  const Card* held = cards[p];
  cards[p] = cards[q];
  cards[q] = held;
}

CardDuel::CardDuel()
    : playerHand{},
      opponentHand{},
      opponent{},
      player{},
      opponentLevel(1),
      playerLevel(1),
      bet(0),
      playerPlace(-1),
      opponentPlace(-1),
      random(nullptr) {}

void CardDuel::Init(RandomGenerator* source) { random = source; }

// Without a generator every draw is 0, so the shuffle swaps nothing and the pile keeps the order
// it was filled in.
i32 CardDuel::Random(i32 n) const { return random ? random->Next(n) : 0; }

u32 CardDuel::ReadLevel(u32 level) { return level >= 1 && level <= 4 ? level : 1; }

u32 CardDuel::BetForLevel(u32 level) {
  static const u32 kBets[4] = {50, 300, 1000, 2000};
  // ReadLevel keeps the index within 0..3; level 9, for example, reads the first bet.
  return kBets[ReadLevel(level) - 1];
}

// Level 1 gives 40 hit points and level 4 gives 100.
i32 CardDuel::HitPointsForLevel(u32 level) { return (i32)(ReadLevel(level) + 1) * 20; }

i32 CardDuel::Damage(i32 amount, i32 terms) {
  // Multiplying before dividing keeps the share: 12 with 33 gains 396 / 100 = 3 and hits for 15,
  // while 33 / 100 alone would be 0. With -66 the same 12 loses 7 and hits for 5.
  i32 damage = amount + (amount * terms) / 100;
  return damage < 0 ? 1 : damage;
}

void CardDuel::Start(u32 opponent, u32 partyCardLevel) {
  opponentLevel = ReadLevel(opponent);
  playerLevel = ReadLevel(partyCardLevel);
  bet = BetForLevel(opponentLevel);
  DealNewGame();
}

void CardDuel::ResetSide(CardSide* side, u32 level) {
  *side = CardSide{};
  side->hp = side->maxHp = HitPointsForLevel(level);
}

// Refills the pile from the whole table, so nothing has to be collected from the last game's
// hands. Dealing ten of the 38 cards leaves 28 to draw. The levels and the bet stay as Start set
// them.
void CardDuel::DealNewGame() {
  drawPile.Clear();
  discardPile.Clear();
  for (const Card& card : kCards) drawPile.Push(&card);
  ShuffleDrawPile();
  for (i32 i = 0; i < kHandSize; ++i) {
    playerHand[i] = drawPile.Pop();
    opponentHand[i] = drawPile.Pop();
  }
  playerPlace = -1;
  opponentPlace = -1;
  ResetSide(&player, playerLevel);
  ResetSide(&opponent, opponentLevel);
}

void CardDuel::ShuffleDrawPile() {
  for (i32 i = 0; i < kShuffleSwaps; ++i) {
    i32 p = Random(drawPile.Count());
    i32 q = Random(drawPile.Count());
    if (p != q) drawPile.Swap(p, q);
  }
}

// Only the target's state counts, never that of the side playing the card. Callers pass 0 for
// withVampire where being a vampire must not soften the hit.
i32 CardDuel::Terms(const CardSide& target, int withVampire) {
  i32 terms = 0;
  if (target.cursed) terms += kCurseTerm;
  if (target.shielded) terms += kShieldTerm;
  if (withVampire && target.vampire) terms += kVampireTerm;
  return terms;
}

void CardDuel::Take(CardSide* target, i32 damage) {
  if (damage <= 0) return;
  target->lastDamage = damage;
  target->hp -= damage;
}

void CardDuel::HealBy(CardSide* side, i32 amount) {
  side->hp += amount;
  if (side->hp > side->maxHp) side->hp = side->maxHp;
}

// own is the side that played the card and target the other one, so the two sides' plays pass them
// in opposite order. A null card changes nothing, which lets a turn go on without an answer.
i32 CardDuel::ApplyCardEffect(const Card* card, CardSide* target, CardSide* own) {
  if (!card || !target || !own) return kNoCardSound;
  // The discard comes before the switch because some effects return early: a card that does
  // nothing must still come back with the next refill.
  discardPile.Push(card);
  switch (card->effect) {
    case kCardFormToHuman: own->vampire = 0; return kSoundCardCure;
    // Clearing the poison here, together with the cloud's early return below, keeps the rule that
    // a vampire never carries poison.
    case kCardFormToVampire: own->vampire = 1; own->poison = 0; return kSoundCardCure;
    case kCardCurse: target->cursed = 1; return kSoundCardCure;
    case kCardRemoveCurse: own->cursed = 0; return kSoundCardCure;
    case kCardHeal: HealBy(own, card->amount); return kSoundCardCure;
    case kCardCurePoison: own->poison = 0; return kSoundCardCure;
    case kCardMentalShield: own->shielded = 1; return kSoundCardCure;
    case kCardDamage: Take(target, Damage(card->amount, Terms(*target, 1))); return kSoundSpellHit2;
    case kCardPoisonCloud:
      if (target->vampire) return kNoCardSound;
      // Amount 3 hits for 2 * (3 + 1) = 8 before the percentages, then leaves poison 3.
      Take(target, Damage(2 * (card->amount + 1), Terms(*target, 0)));
      // Poison does not add up: a cloud of 1 on a side with poison 2 leaves it at 2.
      if (card->amount > target->poison) target->poison = card->amount;
      return kSoundSpellHitPoison;
    case kCardVampiricTouch: {
      if (!own->vampire) return kNoCardSound;
      // The healing follows the damage after percentages, not the card's amount: 10 against a
      // shielded vampire drains 4 and heals 4.
      i32 drained = Damage(card->amount, Terms(*target, 1));
      Take(target, drained);
      if (drained > 0) HealBy(own, drained);
      return kSoundSpellHit2;
    }
    case kCardHarmUndead:
      if (!target->vampire) return kNoCardSound;
      // The target is a vampire here, so its usual reduction is left out; a shield or a curse
      // still counts.
      Take(target, Damage(card->amount, Terms(*target, 0)));
      return kSoundSpellHit2;
    case kCardDispelSelf: own->shielded = 0; own->cursed = 0; return kSoundCardCure;
    case kCardDispelOpponent: target->cursed = 0; target->shielded = 0; return kSoundCardCure;
    default: return kNoCardSound;
  }
}

i32 CardDuel::CountInOpponentHand(u32 effect) const {
  i32 n = 0;
  for (const Card* card : opponentHand) n += card && card->effect == effect;
  return n;
}

// Counts what the player holds or may still draw. Discards are left out, so the number falls as
// cards are played and rises again after a refill.
i32 CardDuel::CountInDrawPileAndPlayerHand(u32 effect) const {
  i32 n = 0;
  for (i32 i = 0; i < drawPile.Count(); ++i) {
    const Card* card = drawPile.At(i);
    n += card && card->effect == effect;
  }
  for (const Card* card : playerHand) n += card && card->effect == effect;
  return n;
}

// The rows of the score table that rank a card by how hurt the player is.
i32 CardDuel::ScoreByPlayerHp(i32 amount, i32 third, i32 twoThirds, i32 belowMax,
                              i32 atMax) const {
  // With 40 hit points at most, the limits are 13 and 26, so exactly 13 already falls in the
  // second row. atMax is returned without amount, so against an unhurt player weak and strong
  // cards of one effect score alike.
  if (player.hp < player.maxHp / 3) return amount + third;
  if (player.hp < (2 * player.maxHp) / 3) return amount + twoThirds;
  if (player.hp < player.maxHp) return amount + belowMax;
  return atMax;
}

// Every card scores at least 10; R, the fresh random score, is drawn only by
// the rows that use it, so the draws follow the places in order.
i32 CardDuel::ScoreOpponentCard(const Card* card) {
  const i32 a = card->amount;
  switch (card->effect) {
    case kCardFormToHuman:
      if (!opponent.vampire) return 30;
      // Many attacks still to come that a vampire withstands better make turning human less
      // attractive.
      return CountInDrawPileAndPlayerHand(kCardDamage) + CountInDrawPileAndPlayerHand(kCardPoisonCloud) > 6 ? 60 : 70;
    case kCardFormToVampire:
      if (opponent.vampire) return 30;
      if (opponent.poison > 0) return opponent.poison + 88;
      if (CountInOpponentHand(kCardVampiricTouch) > 1) return 93;
      return CountInDrawPileAndPlayerHand(kCardDamage) + CountInDrawPileAndPlayerHand(kCardPoisonCloud) +
                         CountInDrawPileAndPlayerHand(kCardHarmUndead) > 6 ? 86 : 88;
    case kCardCurse: return player.cursed ? 25 : 65;
    case kCardRemoveCurse: return opponent.cursed ? 66 : 34;
    case kCardHeal:
      if (opponent.hp < opponent.maxHp / 3) return a + 80;
      if (opponent.hp < (2 * opponent.maxHp) / 3) return a + 70;
      if (opponent.hp < opponent.maxHp) return a + 50;
      return Random(10) + 10;
    case kCardCurePoison: return opponent.poison > 0 ? opponent.poison + 86 : Random(10) + 10;
    case kCardMentalShield: return opponent.shielded ? Random(10) + 10 : 62;
    case kCardDamage: {
      // An 8 point card against a human player at 10 of 40 scores 8 + 20 + 60 = 88, and against a
      // vampire 78.
      i32 b = player.vampire ? 10 : 20;
      return ScoreByPlayerHp(a + b, 60, 55, 50, b + 45);
    }
    case kCardPoisonCloud:
      return player.vampire ? Random(10) + 10 : ScoreByPlayerHp(a, 90, 85, 80, 75);
    case kCardVampiricTouch:
      return opponent.vampire ? ScoreByPlayerHp(2 * (a + 1), 86, 85, 80, 75) : Random(10) + 10;
    case kCardHarmUndead:
      return player.vampire ? ScoreByPlayerHp(a, 90, 85, 80, 75) : Random(10) + 10;
    // Losing the shield counts against the card: cursed alone scores 50, shielded alone 10, and
    // both or neither 30.
    case kCardDispelSelf: return (opponent.cursed ? 50 : 30) - (opponent.shielded ? 20 : 0);
    // The reverse holds here: a shielded player scores 70, a cursed one 10, both 50 and neither
    // 30.
    case kCardDispelOpponent: return (player.cursed ? 10 : 30) + (player.shielded ? 40 : 0);
    default: return 0;
  }
}

void CardDuel::ChooseOpponentCard(i32* place, const Card** card) {
  i32 bestPlace = -1;
  i32 bestScore = 0;
  for (i32 i = 0; i < kHandSize; ++i) {
    if (!opponentHand[i]) continue;
    i32 score = ScoreOpponentCard(opponentHand[i]);
    // Starting from 0, a card with an unknown effect scores 0 and is never chosen.
    if (score > bestScore) {
      bestScore = score;
      bestPlace = i;
    }
  }
  if (place) *place = bestPlace;
  if (card) *card = bestPlace >= 0 ? opponentHand[bestPlace] : nullptr;
}

// A refused place changes nothing, not even playerPlace. Otherwise the place is remembered, so
// that the later draw fills the same gap.
const Card* CardDuel::TakePlayerCard(i32 place) {
  if (place < 0 || place >= kHandSize || !playerHand[place]) return nullptr;
  const Card* card = playerHand[place];
  playerHand[place] = nullptr;
  playerPlace = place;
  return card;
}

const Card* CardDuel::TakeOpponentCard() {
  const Card* card = nullptr;
  // With an empty hand this sets opponentPlace to -1, which makes DrawForOpponent do nothing
  // afterwards.
  ChooseOpponentCard(&opponentPlace, &card);
  if (card) opponentHand[opponentPlace] = nullptr;
  return card;
}

// Both sides lose their points before anyone is judged. The poison itself stays and is taken again
// each turn until a card clears it.
int CardDuel::TakePoison() {
  if (player.poison <= 0 && opponent.poison <= 0) return 0;
  player.hp -= player.poison;
  opponent.hp -= opponent.poison;
  player.poisonShown = player.poison;
  opponent.poisonShown = opponent.poison;
  return 1;
}

CardTurnOutcome CardDuel::JudgeTurn() const {
  if (player.hp < 1) return kTurnLost;
  if (opponent.hp <= 0) return kTurnWon;
  return kTurnGoesOn;
}

const Card* CardDuel::DrawInto(const Card** hand, i32 place) {
  // The place is checked before the pop, so a refused draw, such as one into a full place, loses
  // no card from the pile.
  if (place < 0 || place >= kHandSize || hand[place]) return nullptr;
  hand[place] = drawPile.Pop();
  return hand[place];
}

const Card* CardDuel::DrawForPlayer() { return DrawInto(playerHand, playerPlace); }

const Card* CardDuel::DrawForOpponent() { return DrawInto(opponentHand, opponentPlace); }

// Each full turn draws two cards, so the 28 left after the deal last 14 turns and run out on the
// opponent's draw. The 28 cards played by then form the next pile, while the ten in the hands stay
// there.
void CardDuel::RefillDrawPileIfEmpty() {
  if (drawPile.Count() > 0) return;
  while (const Card* card = discardPile.Pop()) drawPile.Push(card);
  ShuffleDrawPile();
}

CardTurnOutcome CardDuel::PlayTurn(i32 place) {
  const Card* played = TakePlayerCard(place);
  if (!played) return kTurnGoesOn;
  ApplyCardEffect(played, &opponent, &player);
  // The opponent must be checked before it answers, or a beaten opponent could still heal itself
  // or strike back.
  if (opponent.hp <= 0) return kTurnWon;
  if (const Card* answer = TakeOpponentCard()) ApplyCardEffect(answer, &player, &opponent);
  TakePoison();
  CardTurnOutcome outcome = JudgeTurn();
  if (outcome != kTurnGoesOn) return outcome;
  DrawForPlayer();
  DrawForOpponent();
  RefillDrawPileIfEmpty();
  return kTurnGoesOn;
}

i32 CardDuel::WinGame(u32* gold, u8* cardLevel, String* text) const {
  // The sum needs 64 bits: 4294967000 plus a bet of 2000 would wrap round to a small number in 32,
  // and here stops at 4294967295 instead.
  u64 sum = (u64)*gold + bet;
  *gold = sum > 0xFFFFFFFFull ? 0xFFFFFFFFu : (u32)sum;
  text->Format("You win!\r\rThe bet is yours, %u%c.\r", bet, kCoinSign);
  // Only a win over a higher level raises the card level, straight to the opponent's: level 1
  // beating level 3 becomes 3. Otherwise the level is written back through ReadLevel, so a stored
  // 0 becomes 1.
  if (ReadLevel(*cardLevel) >= opponentLevel) {
    *cardLevel = (u8)ReadLevel(*cardLevel);
    return kSoundMessage;
  }
  text->AppendFormat("You won against a higher level player, so your new level will be %u.\r",
                     opponentLevel);
  *cardLevel = (u8)opponentLevel;
  return kSoundLevelAdvance;
}

i32 CardDuel::LoseGame(u32* gold, u8* cardLevel, String* text) const {
  *gold = *gold > bet ? *gold - bet : 0;
  text->Format("You lose!\r\rYou lost your bet, %u%c.\r", bet, kCoinSign);
  // The mirror of a win: level 3 losing to level 1 drops to 1, while level 1 losing to level 3
  // stays at 1.
  if (ReadLevel(*cardLevel) > opponentLevel) {
    text->AppendFormat("You lose against a lower level player, so your new level will be %u.\r",
                       opponentLevel);
    *cardLevel = (u8)opponentLevel;
  } else {
    *cardLevel = (u8)ReadLevel(*cardLevel);
  }
  return kSoundMessage;
}

int CardDuel::AppendAfterResult(u32 gold, String* text) const {
  // This expects the gold after settling; exactly the bet is enough for another game. The text is
  // appended, so the result must have been composed first.
  if (gold < bet) {
    text->Append("You don't have enough gold to play again. Farewell!");
    return 0;
  }
  text->Append("Do you want to play again?");
  return 1;
}
