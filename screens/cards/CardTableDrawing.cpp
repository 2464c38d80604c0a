/*
 * Paints the duel as its CardDuel stands at the moment of the call. DrawTable covers the whole
 * play area first and then adds numbers, side states, hands and piles, so the other methods need
 * not erase what they drew before. One card image serves both sides of a card: a face gets a
 * picture and a label on top, a back is drawn through a grey remap. The remap and the letter
 * spacing are state shared with later drawing, so whoever sets them puts them back.
 */
#include <algorithm>

#include "core/GameCore.h"
#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "screens/cards/CardGameScreen.h"

using namespace CardScreenRules;

namespace {
// The tiled area ends at this row; DrawTable fills the strip below it with black.
constexpr i32 kTableHeight = 204;
constexpr i32 kScreenWidth = 176;
constexpr i32 kPictureWidth = 19;
}  // namespace

void CardGameScreen::DrawTable() {
  if (!canvas || !game) return;
  // Without its tile the table is cleared, so no other screen shows through.
  if (tableTile) canvas->TileFill(0, 0, kScreenWidth, kTableHeight, tableTile);
  else canvas->FillRect(0, 0, kScreenWidth, kTableHeight, colours[kBlack]);
  // Covers the 16 rows from 204 to 219, which the tile does not reach.
  canvas->FillRect(0, kTableHeight, kScreenWidth, 220 - kTableHeight, colours[kBlack]);
  if (fonts) {
    fonts->Select(Fonts::kMedium, colours[kWhite], colours[kBlack]);
    for (i32 i = 0; i < CardDuel::kHandSize; ++i) {
      String digit;
      digit.Format("%d", (int)(i + 1));
      GameCore::UseAltDigitsB(digit);
      // The number shares its card's column: place 2 shows a 3 centred between x 67 and 101, and
      // PlayerPlace(2) also starts at x 67.
      fonts->DrawCentred(1 + kPlaceSpacing * i, 124, 35 + kPlaceSpacing * i, 138, digit.CStr(), 0, nullptr, nullptr);
    }
  }
  DrawSideStatus(duel.player, 138, 43, 1);
  DrawSideStatus(duel.opponent, 0, 35, 0);
  DrawPlayerHand();
  DrawOpponentHand();
  DrawDrawPile();
  DrawDiscardPile();
}

void CardGameScreen::DrawCardFace(const Card* card, i32 x, i32 y, int resting) {
  // The label and picture are placed relative to the card image, so without it nothing at all is
  // drawn.
  if (!card || !canvas || !HasCardImage()) return;
  const i32 w = cardImage->width;
  canvas->BlitTransparent(cardImage, x, y, colours[kWhite], 0);
  // A picture index of 14 or more, or a picture that did not load, leaves a face with only its
  // label.
  if (card->picture < 14 && pictures[card->picture])
    canvas->BlitTransparent(pictures[card->picture], x + (w - kPictureWidth) / 2, y + 2, colours[kWhite], 0);
  if (!fonts) return;
  fonts->Select(Fonts::kMedium, colours[resting ? kRestingLabel : kMovingLabel], colours[kCardBackground]);
  // DrawCardLabel both measures and draws, so the spacing must be 0 for the whole call; it goes
  // back to 1 afterwards for other text.
  fonts->SetSpacing(0);
  DrawCardLabel(card->label, x, y, w);
  fonts->SetSpacing(1);
}

// Each line of the label (they are broken by CR) stands centred over the
// card by its width measured without spacing, as a wrapped, centred box
// would place it. A line is drawn on its own: a word wider than the card
// would make the wrap take all the rest of the label as one line, its CR
// drawn as a glyph and the whole centred on its first letter, far to the
// side of the card.
void CardGameScreen::DrawCardLabel(const char* label, i32 x, i32 y, i32 w) {
  if (!label) return;
  i32 lines = 1;
  for (const char* at = label; *at; ++at) lines += *at == '\r';
  const i32 lineHeight = fonts->LineHeight();
  // Centres the block of lines in a band 31 high that starts 25 below the card's top. Two lines of
  // height 10 start at y + 30: (31 - 20) / 2 gives 5, plus 25.
  i32 top = y + (31 - lines * lineHeight) / 2 + 25;
  for (const char* line = label; *line; top += lineHeight) {
    const i32 width = fonts->TextWidth(line);
    // A line wider than the first place's card still starts on the screen.
    const i32 left = std::max(x + (w - 5 - width) / 2, 0);
    fonts->DrawTextBox(left, top, left + width + 1, top + lineHeight, line, Fonts::kSingleLine, 0, nullptr, nullptr);
    while (*line && *line != '\r') ++line;
    // Steps over the CR only; at the end of the label the pointer stays on the terminator, which
    // ends the loop.
    if (*line) ++line;
  }
}

// The caller sets the grey remap where a back is shown greyed.
void CardGameScreen::DrawCardBack(i32 x, i32 y) {
  if (canvas && HasCardImage()) canvas->BlitTransparent(cardImage, x, y, colours[kWhite], 0);
}

void CardGameScreen::DrawPlayerHand() {
  for (i32 i = 0; i < CardDuel::kHandSize; ++i) {
    // The selected card is left for last, so that it lies over its neighbours.
    if (i == selectedPlace || !duel.playerHand[i]) continue;
    const CardPoint at = PlayerPlace(i);
    DrawCardFace(duel.playerHand[i], at.x, at.y, 1);
  }
  // The selected card stands 6 higher, at 136 instead of 142. If its place is empty, DrawCardFace
  // gets null and draws nothing.
  if (selectedPlace >= 0 && selectedPlace < CardDuel::kHandSize)
    DrawCardFace(duel.playerHand[selectedPlace], PlayerPlace(selectedPlace).x, kRaisedHandY, 0);
}

void CardGameScreen::DrawOpponentHand() {
  if (!canvas || !game) return;
  // One remap serves the whole row of backs; without the reset after the loop, the piles drawn
  // next would come out grey too.
  canvas->SetRemapFrom(game->allGray);
  for (i32 i = 0; i < CardDuel::kHandSize; ++i) {
    const CardPoint at = OpponentPlace(i);
    if (duel.opponentHand[i]) DrawCardBack(at.x, at.y);
  }
  canvas->ResetRemap();
}

void CardGameScreen::DrawDrawPile() {
  if (!canvas || !game) return;
  if (duel.drawPile.Count() == 0) {
    if (emptyPile) canvas->BlitTransparent(emptyPile, kDrawPile.x, kDrawPile.y, colours[kWhite], 0);
    return;
  }
  if (!HasCardImage()) return;
  canvas->SetRemapFrom(game->allGray);
  // Each layer is shifted one pixel right and up: 17 cards give 3 layers, at (45, 55), (46, 54)
  // and (47, 53).
  const i32 layers = PileLayers(duel.drawPile.Count());
  for (i32 k = 0; k < layers; ++k)
    canvas->BlitTransparent(cardImage, kDrawPile.x + k, kDrawPile.y - k, colours[kWhite], (u32)(k & 1));
  canvas->ResetRemap();
}

void CardGameScreen::DrawDiscardPile() {
  if (!canvas) return;
  if (duel.discardPile.Count() == 0) {
    if (emptyPile) canvas->BlitTransparent(emptyPile, kDiscardPile.x, kDiscardPile.y, colours[kWhite], 0);
    return;
  }
  if (!HasCardImage()) return;
  const i32 layers = PileLayers(duel.discardPile.Count());
  for (i32 k = 0; k < layers; ++k)
    canvas->BlitTransparent(cardImage, kDiscardPile.x + k, kDiscardPile.y - k, colours[kWhite], (u32)(k & 1));
  // The last card of the pile lies face up one step beyond the layers: with 9 cards there are 2
  // layers, the upper at (94, 54), and this card is at (95, 53).
  DrawCardFace(duel.discardPile.At(duel.discardPile.Count() - 1), kDiscardPile.x + layers, kDiscardPile.y - layers, 0);
}

void CardGameScreen::DrawSideStatus(const CardSide& side, i32 x, i32 y, int isPlayer) {
  if (!canvas || !fonts) return;
  fonts->Select(Fonts::kMedium, colours[kStatusText], colours[kStatusBackground]);
  fonts->DrawCentred(x, y, x + 40, y + 20, isPlayer ? "you" : "opp.", 0, nullptr, nullptr);
  const i32 y2 = y + 16;
  Image* figure = side.vampire ? vampireFigure : humanFigure;
  if (figure) canvas->BlitTransparent(figure, x + 3, y2, colours[kWhite], 0);
  if (side.lastDamage || side.poisonShown) {
    // Damage takes precedence over poison, and the number below follows the same choice, so splash
    // and number belong together.
    Image* splash = side.lastDamage ? hitSplash : poisonSplash;
    if (splash) canvas->BlitTransparent(splash, x + 3, y2, colours[kWhite], 0);
    String number;
    number.Format("%u", (unsigned)(side.lastDamage ? side.lastDamage : side.poisonShown));
    GameCore::UseAltDigitsA(number);
    fonts->DrawCentred(x + 3, y2 + 10, x + 36, y2 + 16, number.CStr(), 0, nullptr, nullptr);
  }
  const i32 y3 = y2 + 36;
  String hp;
  // A side beaten below zero shows 0; a negative value cast to unsigned would print as a huge
  // number.
  hp.Format("hp: %u", (unsigned)(side.hp > 0 ? side.hp : 0));
  GameCore::UseAltDigitsA(hp);
  fonts->DrawCentred(x, y3, x + 40, y3 + 20, hp.CStr(), 0, nullptr, nullptr);
  // The order must match marks: curse, shield, poison. Each mark has its own column 13 wide, so a
  // missing one leaves a gap and the others do not shift.
  const u32 shown[3] = {side.cursed, side.shielded, (u32)(side.poison > 0)};
  for (i32 i = 0; i < 3; ++i)
    if (shown[i] && marks[i]) canvas->BlitTransparent(marks[i], x + 13 * i, y3 + 14, colours[kWhite], 0);
}

void CardGameScreen::DrawCardTurn(const Card* card, i32 x, i32 y, i32 stage) {
  if (!canvas || !game) return;
  // Stages 1 to 5 are the turn itself; from 6 on the card lies open with picture and label.
  if (stage >= 6) {
    DrawCardFace(card, x, y, 0);
  } else if (HasCardImage()) {
    const TurnStrips strips = TurnStage(stage, cardImage->height);
    if (strips.greyed) canvas->SetRemapFrom(game->allGray);
    canvas->BlitPartTransparent(cardImage, x, y + strips.top, 0, 0, cardImage->width, strips.rows, colours[kWhite], 0);
    // The second strip goes right under the first, which hides the card's middle rows. At height
    // 60, stage 2 puts rows 0-9 at y + 20 and rows 50-59 at y + 30.
    canvas->BlitPartTransparent(cardImage, x, y + strips.top + strips.rows, 0, strips.secondRow, cardImage->width,
                                strips.rows, colours[kWhite], 0);
    if (strips.greyed) canvas->ResetRemap();
  }
}

void CardGameScreen::DrawSoftKeys() {
  if (!game) return;
  game->DrawSoftKeyBar();
  const ColourValue ink = colours[kSoftKeyText];
  if (question.open) {
    game->DrawSoftKey(ink, "yes", kSoftKeyLeft, 0, 1);
    game->DrawSoftKey(ink, "no", kSoftKeyRight, 0, 1);
  } else if (message.open) {
    game->DrawSoftKey(ink, "ok", kSoftKeyCentre, 0, 1);
  } else {
    // The key is offered only with a selection, as ChooseHandAction plays nothing on the action
    // key without one.
    if (selectedPlace >= 0) game->DrawSoftKey(ink, "play", kSoftKeyCentre, 0, 1);
    game->DrawSoftKey(ink, "give up", kSoftKeyRight, 0, 1);
  }
}
