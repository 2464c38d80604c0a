#include "support/FreshPaintRules.h"

#include "adventure/AdventureScreen.h"
#include "adventure/AdventureScreensOf.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "platform/Canvas.h"
#include "screens/GameScreens.h"
#include "screens/inn/InnRules.h"

namespace fresh_paint {
namespace {

constexpr i32 kSoftKeyBarTop = 203;
constexpr i32 kSoftKeyBarHeight = Canvas::kHeight - kSoftKeyBarTop;
constexpr i32 kAutomapViewportX = 12, kAutomapViewportY = 30, kAutomapViewportSize = 152;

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

}  // namespace

const std::vector<Rule>& Rules() {
  static const std::vector<Rule> rules = {
      {"the soft keys are left as they were under a message", MessageShownOnTheAdventureScreen, 0, kSoftKeyBarTop,
       Canvas::kWidth, kSoftKeyBarHeight},
      {"the full automap keeps its scroll until the screen is redrawn", AutomapScrolledAwayFromTheParty,
       kAutomapViewportX, kAutomapViewportY, kAutomapViewportSize, kAutomapViewportSize},
      {"the inn's summary stands over its last words until the area is drawn anew", SummaryShownAtTheInn,
       InnRules::kTextX, InnRules::kTextY, InnRules::kTextW, InnRules::kSummaryBottom - InnRules::kTextY},
  };
  return rules;
}

std::vector<u8> AreasLeftAsTheyWere(const GameCore& game) {
  std::vector<u8> left((size_t)Canvas::kPixelCount, 0);
  for (const Rule& rule : Rules()) {
    if (!rule.holds(game)) continue;
    for (i32 y = rule.y; y < rule.y + rule.height && y < Canvas::kHeight; ++y)
      for (i32 x = rule.x; x < rule.x + rule.width && x < Canvas::kWidth; ++x)
        left[(size_t)(y * Canvas::kWidth + x)] = 1;
  }
  return left;
}

}  // namespace fresh_paint
