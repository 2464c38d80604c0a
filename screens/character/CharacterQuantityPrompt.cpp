/*
 * Asks how many pieces of a stack to give, drop, sell or buy. OpenQuantityPrompt sets the view,
 * the limit and a starting amount of 1; HandleQuantityKeys then passes each key to StepQuantity
 * and redraws, backs out or runs the command that belongs to the view. The view also picks the
 * question's verb, so it must be set before the prompt is drawn.
 */
#include "content/Item.h"
#include "content/ItemKind.h"
#include "core/GameCore.h"
#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "platform/RecordIds.h"
#include "screens/character/CharacterScreen.h"
#include "screens/character/TransferRules.h"

using namespace TransferRules;

namespace {

// What stands in the box.
const i32 kQuestionX1 = 26, kQuestionY1 = 30, kQuestionX2 = 150, kQuestionY2 = 80;
const i32 kUpArrowX = 104, kUpArrowY = 82, kDownArrowX = 104, kDownArrowY = 98;
const i32 kDigitBoxY = 88, kDigitBoxW = 16, kDigitBoxH = 18;
const i32 kTensX = 60, kOnesX = 80;
const i32 kDigitTop = 92, kDigitBottom = 110, kDigitWidth = 19;
const u32 kFont = 1;

}  // namespace

void CharacterScreen::OpenQuantityPrompt(u32 promptView) {
  view = promptView;
  // With no valid cell selected the limit is worked out for a single piece.
  quantityMax = QuantityLimit(selectedCell >= 0 && selectedCell < cellCount ? cellSize[selectedCell] : 1);
  quantity = 1;
  DrawQuantityPrompt();
}

u32 CharacterScreen::HandleQuantityKeys(u32 key, u32* extra) {
  (void)extra;
  const QuantityStep step = StepQuantity(key, quantity, quantityMax);
  if (step.verdict == kQuantityIgnored) return 0;
  PlayScreenSound(kSoundMessage);
  // Stored before the verdict is acted on, because the commands below are not passed an amount.
  quantity = step.quantity;
  if (step.verdict == kQuantityChanged) {
    DrawQuantityPrompt();
    return 0;
  }
  if (step.verdict == kQuantityCancelled) {
    // Buying goes back to the shop's goods; giving, dropping and selling go back to the items
    // page.
    view = view == kViewBuyAmount ? kViewShopGoods : kViewItems;
    Draw();
    return 0;
  }
  switch (view) {
    case kViewGiveAmount:
      // Repaints the page while view is still kViewGiveAmount, which clears the prompt box away
      // before the command runs.
      Draw();
      return GiveCommand();
    case kViewDropAmount: return DropItem();
    case kViewSellAmount: return SellItem();
    case kViewBuyAmount: return BuyItem();
    default: return 0;
  }
}

void CharacterScreen::DrawQuantityPrompt() {
  if (game) game->DrawFramedBox(kPromptBoxX, kPromptBoxY, kPromptBoxW, kPromptBoxH, 1);
  String name, question;
  // Scrolls are named by NameOfStack instead of NameOfItem, and the question is told which case it
  // has.
  const u32 scrolls = selectedItem && selectedItem->kind == kKindScroll;
  if (scrolls) NameOfStack(selectedItem, name);
  else NameOfItem(selectedItem, name);
  FormatPromptQuestion(question, scrolls, name.CStr(), PromptVerb(view));
  if (fonts) {
    fonts->Select(kFont, colours[kMessageGrey], colours[kTextBackground]);
    fonts->DrawTextBox(kQuestionX1, kQuestionY1, kQuestionX2, kQuestionY2, question.CStr(), Fonts::kCentred, 0,
                       nullptr, nullptr);
  }
  if (canvas && game) {
    if (game->listUp) canvas->BlitTransparent(game->listUp, kUpArrowX, kUpArrowY, colours[kWhite], 0);
    if (game->listDown) canvas->BlitTransparent(game->listDown, kDownArrowX, kDownArrowY, colours[kWhite], 0);
  }
  if (canvas) {
    canvas->Frame(kTensX, kDigitBoxY, kDigitBoxW, kDigitBoxH, 1, colours[kMessageGrey]);
    canvas->Frame(kOnesX, kDigitBoxY, kDigitBoxW, kDigitBoxH, 1, colours[kMessageGrey]);
  }
  if (fonts) {
    String tens, ones;
    // Each box takes one digit, so 7 shows as 0 and 7, and 42 as 4 and 2. The amount must stay
    // below 100, as 100 would put 10 in the tens box.
    tens.Format("%01u", (u32)(quantity / 10));
    ones.Format("%01u", (u32)(quantity % 10));
    fonts->Select(kFont, colours[kRed], colours[kTextBackground]);
    fonts->DrawCentred(kTensX, kDigitTop, kTensX + kDigitWidth, kDigitBottom, tens.CStr(), 0, nullptr, nullptr);
    fonts->DrawCentred(kOnesX, kDigitTop, kOnesX + kDigitWidth, kDigitBottom, ones.CStr(), 0, nullptr, nullptr);
  }
  DrawSoftKeys();
}
