#include "support/FreshPaintRules.h"

#include <cstdlib>
#include <cstring>

#include "adventure/AdventureScreen.h"
#include "adventure/AdventureScreensOf.h"
#include "core/AdventureServices.h"
#include "core/Character.h"
#include "core/GameCore.h"
#include "platform/Canvas.h"
#include "screens/GameScreens.h"
#include "screens/character/CharacterFrameRules.h"
#include "screens/character/CharacterOpening.h"
#include "screens/character/CharacterScreen.h"

namespace fresh_paint {
namespace {

// View x 0 stands 8 pixels left of the frame's first column.
constexpr i32 kViewLeftOfFrame = AdventureServices::kViewLeft;
// The character screen's page, its message line and the gold line under it.
constexpr Area kCharacterPage = {0, 0, Canvas::kWidth, 120};
constexpr Area kCharacterGoldLine = {43, 188, 89, 13};
constexpr Area kCharacterMessageLine = {CharacterScreen::kMessageX, CharacterScreen::kMessageY,
                                        CharacterScreen::kMessageW, CharacterScreen::kMessageH};

// The parts of a framed box (x, y, w, h) that its drawing covers: its
// edges stand 3 pixels in from its corner, its fill 6; the corners and the
// ring outside the edges keep what was under the box.
void AddFramedBoxDrawn(i32 x, i32 y, i32 w, i32 h, std::vector<Area>& areas) {
  constexpr i32 kEdgeInset = 3, kEdgeWidth = 3, kFillInset = 6;
  areas.push_back({x, y + kEdgeInset, w, kEdgeWidth, 0});
  areas.push_back({x, y + h - kFillInset, w, kEdgeWidth, 0});
  areas.push_back({x + kEdgeInset, y, kEdgeWidth, h, 0});
  areas.push_back({x + w - kFillInset, y, kEdgeWidth, h, 0});
  areas.push_back({x + kFillInset, y + kFillInset, w - 2 * kFillInset, h - 2 * kFillInset, 0});
}

const AdventureScreen* CurrentAdventure(const GameCore& game) {
  const AdventureScreen* adventure = AdventureScreenOf(game);
  return adventure && game.current == adventure ? adventure : nullptr;
}

// While the spell book is open the view's per-tick work redraws the book
// and nothing that moves: a full paint under the open book draws the view
// without its animated things (a flame, a monster), which the frame keeps
// as the last animation left them. Only their own spans of the view are
// left; the book, the rest of the view and the panel are compared.
std::vector<Area> AnimatedThingsAroundTheOpenSpellBook(const GameCore& game) {
  const AdventureScreen* adventure = CurrentAdventure(game);
  if (!adventure || adventure->overlay != AdventureScreen::kOverlaySpellBook) return {};
  std::vector<Area> spans;
  for (u32 i = 0; i < adventure->hotSpotCount; ++i) {
    const ViewRecord& spot = adventure->hotSpots[i];
    spans.push_back({spot.xFrom - kViewLeftOfFrame, 0, spot.xTo - spot.xFrom, AdventureServices::kViewHeight});
  }
  return spans;
}

const CharacterScreen* CurrentCharacterScreen(const GameCore& game) {
  const CharacterScreen* screen = CharacterScreenOf(game);
  return screen && game.current == screen ? screen : nullptr;
}

// On the status and quests pages, and the spells page while no spell is
// chosen, the title line draws the party's gold line under the message,
// while a message or a whole redraw of those pages clears it: the gold
// line shows whether the title was the last thing written there.
std::vector<Area> GoldLineAfterTheTitleLine(const GameCore& game) {
  const CharacterScreen* screen = CurrentCharacterScreen(game);
  if (!screen || !CharacterFrameRules::ShowsGoldWithTitle(screen->view)) return {};
  if (CharacterOpening::ShowsGoldLine(screen->view, screen->isShop)) return {};
  if (screen->view == kViewSpells && screen->activeMember && screen->activeMember->readySpell >= 0) return {};
  return {kCharacterGoldLine};
}

// The quantity prompt's box is drawn over the page and the message line
// as they were; a whole redraw of the screen in a prompt draws no box, no
// grid under it, and the give prompt's question in the message line. The
// check's copy draws the prompt over its paint (FreshPaintHeld), so the
// box itself, with its question and digits, is compared.
std::vector<Area> PageAndMessageLineUnderTheQuantityPrompt(const GameCore& game) {
  const CharacterScreen* screen = CurrentCharacterScreen(game);
  if (!screen || screen->view < kViewGiveAmount || screen->view > kViewBuyAmount) return {};
  std::vector<Area> areas = {kCharacterPage, kCharacterMessageLine};
  AddFramedBoxDrawn(CharacterScreen::kPromptBoxX, CharacterScreen::kPromptBoxY, CharacterScreen::kPromptBoxW,
                    CharacterScreen::kPromptBoxH, areas);
  return areas;
}

}  // namespace

const std::vector<Rule>& Rules() {
  static const std::vector<Rule> rules = {
      {"the view's animated things stay as they were around the open spell book", AnimatedThingsAroundTheOpenSpellBook},
      {"the character screen's gold line follows its title line on the status, spells and quests pages",
       GoldLineAfterTheTitleLine},
      {"the quantity prompt is drawn over the page and the message line as they were",
       PageAndMessageLineUnderTheQuantityPrompt},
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

std::vector<u8> AreasLeftAsTheyWere(const GameCore& game, int rulesOn) {
  std::vector<u8> left((size_t)Canvas::kPixelCount, 0);
  if (!rulesOn) return left;
  for (const Rule& rule : Rules()) {
    // An area drawn anew takes back only what its own rule left.
    std::vector<u8> leftByRule((size_t)Canvas::kPixelCount, 0);
    for (const Area& area : rule.areasLeft(game))
      for (i32 y = area.y < 0 ? 0 : area.y; y < area.y + area.height && y < Canvas::kHeight; ++y)
        for (i32 x = area.x < 0 ? 0 : area.x; x < area.x + area.width && x < Canvas::kWidth; ++x)
          leftByRule[(size_t)(y * Canvas::kWidth + x)] = area.left;
    for (size_t i = 0; i < left.size(); ++i) left[i] |= leftByRule[i];
  }
  return left;
}

std::vector<std::string> RulesThatHoldNow(const GameCore& game) {
  std::vector<std::string> names;
  for (const Rule& rule : Rules())
    for (const Area& area : rule.areasLeft(game))
      if (area.left) {
        names.push_back(rule.name);
        break;
      }
  return names;
}

}  // namespace fresh_paint
