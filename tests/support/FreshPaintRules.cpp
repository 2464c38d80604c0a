#include "support/FreshPaintRules.h"

#include <cstdlib>
#include <cstring>

#include "adventure/AdventureScreen.h"
#include "adventure/AdventureScreensOf.h"
#include "core/Character.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "platform/Canvas.h"
#include "screens/GameScreens.h"
#include "screens/inn/InnRules.h"
#include "screens/character/CharacterOpening.h"
#include "screens/character/CharacterScreen.h"
#include "screens/character/CharacterFrameRules.h"

namespace fresh_paint {
namespace {

constexpr i32 kSoftKeyBarTop = 203;
constexpr i32 kSoftKeyBarHeight = Canvas::kHeight - kSoftKeyBarTop;
constexpr i32 kViewHeight = 120;
constexpr i32 kAutomapViewportX = 12, kAutomapViewportY = 30, kAutomapViewportSize = 152;
// The character screen's page, its message line and the gold line under it.
constexpr i32 kCharacterPageHeight = 120;
constexpr i32 kCharacterGoldX = 43, kCharacterGoldY = 188, kCharacterGoldW = 89, kCharacterGoldH = 13;

const AdventureScreen* CurrentAdventure(const GameCore& game) {
  const AdventureScreen* adventure = AdventureScreenOf(game);
  return adventure && game.current == adventure ? adventure : nullptr;
}

// A use of the cell ahead that handled nothing redraws only the message
// bar when it shows a message: the soft-key legend stays as the last full
// paint left it.
int MessageShownOnTheAdventureScreen(const GameCore& game) {
  const AdventureScreen* adventure = CurrentAdventure(game);
  return adventure && adventure->messageShown;
}

// While the spell book is open the view's per-tick work redraws the book
// and nothing that moves: a full paint under the open book draws the view
// without its animated things (a flame, a monster), which the frame keeps
// as the last animation left them around the book.
int SpellBookOpenOverTheView(const GameCore& game) {
  const AdventureScreen* adventure = CurrentAdventure(game);
  return adventure && adventure->overlay == AdventureScreen::kOverlaySpellBook;
}

// While a box is up the view stands still, its rain too; a full paint
// lets new drops fall, where the frame keeps those of the last tick.
int RainStandsStillUnderABox(const GameCore& game) {
  const AdventureScreen* adventure = CurrentAdventure(game);
  return adventure && adventure->weatherObject && adventure->OpenViewBox();
}

// The full automap keeps the scroll the arrows gave it; a full redraw of
// the screen opens it again centred on the party.
int AutomapScrolledAwayFromTheParty(const GameCore& game) {
  const AdventureScreen* adventure = CurrentAdventure(game);
  if (!adventure || adventure->overlay != AdventureScreen::kOverlayAutomap || !adventure->currentMap) return 0;
  return adventure->automapCentreX != adventure->currentMap->partyX ||
         adventure->automapCentreY != adventure->currentMap->partyY;
}

const InnScreen* CurrentInn(const GameCore& game) {
  const InnScreen* inn = InnScreenOf(game);
  return inn && game.current == inn ? inn : nullptr;
}

// The arrows over the hirelings and a member's digit paint a summary over
// the inn's text area without making it the area's text: a full redraw
// shows the inn's last words there again.
int SummaryShownAtTheInn(const GameCore& game) {
  const InnScreen* inn = CurrentInn(game);
  if (!inn) return 0;
  if (inn->state == InnRules::kStateHirelings)
    return inn->hirelingCursor >= 0 && inn->hirelingCursor < inn->hirelingCount;
  return inn->state == InnRules::kStateMemberSelected && inn->adventure && inn->adventure->activeCharacter >= 0;
}

const CharacterScreen* CurrentCharacterScreen(const GameCore& game) {
  const CharacterScreen* screen = CharacterScreenOf(game);
  return screen && game.current == screen ? screen : nullptr;
}

// On the status and quests pages, and the spells page while no spell is
// chosen, the title line draws the party's gold line under the message,
// while a message or a whole redraw of those pages clears it: the gold
// line shows whether the title was the last thing written there.
int GoldLineFollowsTheTitleLine(const GameCore& game) {
  const CharacterScreen* screen = CurrentCharacterScreen(game);
  if (!screen || !CharacterFrameRules::ShowsGoldWithTitle(screen->view)) return 0;
  if (CharacterOpening::ShowsGoldLine(screen->view, screen->isShop)) return 0;
  return screen->view != kViewSpells || !screen->activeMember || screen->activeMember->readySpell < 0;
}

// The quantity prompt's box is drawn over the page and the message line
// as they were; a whole redraw of the screen in a prompt draws no box, no
// grid under it, and the give prompt's question in the message line.
int QuantityPromptOpen(const GameCore& game) {
  const CharacterScreen* screen = CurrentCharacterScreen(game);
  return screen && screen->view >= kViewGiveAmount && screen->view <= kViewBuyAmount;
}

// While the receiver of a gift is chosen, the items page stays as it was
// under the question; a whole redraw would lay the pack out one item a
// place, without the stacks.
int ReceiverOfAGiftChosen(const GameCore& game) {
  const CharacterScreen* screen = CurrentCharacterScreen(game);
  return screen && screen->view == kViewGiveTo;
}

// A single item bought or sold redraws the grid and the message, not the
// soft keys: when the last goods (or the member's last item) went, "buy"
// (or "sell") stays on the action key with nothing under the cursor.
int ShopGridLeftWithoutACursor(const GameCore& game) {
  const CharacterScreen* screen = CurrentCharacterScreen(game);
  return screen && screen->isShop && (screen->view == kViewShopGoods || screen->view == kViewItems) &&
         !screen->selectedItem;
}

}  // namespace

const std::vector<Rule>& Rules() {
  static const std::vector<Rule> rules = {
      {"the soft keys are left as they were under a message", MessageShownOnTheAdventureScreen, 0, kSoftKeyBarTop,
       Canvas::kWidth, kSoftKeyBarHeight},
      {"the view's animated things stay as they were around the open spell book", SpellBookOpenOverTheView, 0, 0,
       Canvas::kWidth, kViewHeight},
      {"the rain stands still under an open box", RainStandsStillUnderABox, 0, 0, Canvas::kWidth, kViewHeight},
      {"the full automap keeps its scroll until the screen is redrawn", AutomapScrolledAwayFromTheParty,
       kAutomapViewportX, kAutomapViewportY, kAutomapViewportSize, kAutomapViewportSize},
      {"the inn's summary stands over its last words until the area is drawn anew", SummaryShownAtTheInn,
       InnRules::kTextX, InnRules::kTextY, InnRules::kTextW, InnRules::kSummaryBottom - InnRules::kTextY},
      {"the character screen's gold line follows its title line on the status, spells and quests pages",
       GoldLineFollowsTheTitleLine, kCharacterGoldX, kCharacterGoldY, kCharacterGoldW, kCharacterGoldH},
      {"the quantity prompt is drawn over the page as it was", QuantityPromptOpen, 0, 0, Canvas::kWidth,
       kCharacterPageHeight},
      {"the quantity prompt is drawn over the message line as it was", QuantityPromptOpen, CharacterScreen::kMessageX,
       CharacterScreen::kMessageY, CharacterScreen::kMessageW, CharacterScreen::kMessageH},
      {"the shop's soft keys stay as they were when the last item under the cursor is traded",
       ShopGridLeftWithoutACursor, 0, kSoftKeyBarTop, Canvas::kWidth, kSoftKeyBarHeight},
      {"the items page stays under the question who receives a gift", ReceiverOfAGiftChosen, 0, 0, Canvas::kWidth,
       kCharacterPageHeight},
  };
  return rules;
}

int RulesOn() {
  static const int on = [] {
    const char* setting = std::getenv("VARNOK_FRESH_PAINT_RULES");
    return !(setting && std::strcmp(setting, "0") == 0);
  }();
  return on;
}

std::vector<u8> AreasLeftAsTheyWere(const GameCore& game) {
  std::vector<u8> left((size_t)Canvas::kPixelCount, 0);
  if (!RulesOn()) return left;
  for (const Rule& rule : Rules()) {
    if (!rule.holds(game)) continue;
    for (i32 y = rule.y; y < rule.y + rule.height && y < Canvas::kHeight; ++y)
      for (i32 x = rule.x; x < rule.x + rule.width && x < Canvas::kWidth; ++x)
        left[(size_t)(y * Canvas::kWidth + x)] = 1;
  }
  return left;
}

}  // namespace fresh_paint
