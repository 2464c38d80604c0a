#include "support/FreshPaintHeld.h"

#include <memory>
#include <string>
#include <vector>

#include "adventure/AdventureScreen.h"
#include "adventure/AdventureScreensOf.h"
#include "core/GameCore.h"
#include "core/Party.h"
#include "mapobjects/RainObject.h"
#include "platform/Blob.h"
#include "platform/Canvas.h"
#include "screens/GameScreens.h"
#include "screens/character/CharacterScreen.h"
#include "screens/inn/InnRules.h"
#include "screens/inn/InnScreen.h"
#include "support/FreshPaintRules.h"

namespace fresh_paint {
namespace {

using DrawAgain = std::function<void(GameCore&)>;

AdventureScreen* CurrentAdventure(GameCore& game) {
  AdventureScreen* adventure = AdventureScreenOf(game);
  return adventure && game.current == adventure ? adventure : nullptr;
}

// While a box is up "the view does not animate", and under the open spell
// book only the book is redrawn: the rain's drops stay as the last tick
// before them drew them, where a paint lets new ones fall at random. The
// copy paints without the rain and puts the frame's drops back over the
// paint: a pixel a streak recoloured (once, or twice where two streaks
// cross) from what the paint holds there.
class HeldRain {
 public:
  HeldRain(AdventureScreen& adventure, RainObject& rain, const u8* frame)
      : adventure_(adventure), weather_(adventure.weatherObject), frame_(frame, frame + kViewPixels) {
    for (int i = 0; i < RainObject::kStreakTables; ++i)
      tables_.push_back(rain.streakTables[i] ? rain.streakTables[i]->data : nullptr);
  }

  void PutBackOver(u8* painted) const {
    adventure_.weatherObject = weather_;
    for (size_t i = 0; i < frame_.size(); ++i)
      if (frame_[i] != painted[i] && IsAStreakOver(painted[i], frame_[i])) painted[i] = frame_[i];
  }

 private:
  static constexpr size_t kViewPixels = (size_t)AdventureServices::kViewWidth * AdventureServices::kViewHeight;

  u8 Recoloured(const u8* table, u8 pixel) const { return table ? table[pixel] : pixel; }

  int IsAStreakOver(u8 painted, u8 shown) const {
    for (const u8* first : tables_) {
      const u8 once = Recoloured(first, painted);
      if (once == shown) return 1;
      for (const u8* second : tables_)
        if (Recoloured(second, once) == shown) return 1;
    }
    return 0;
  }

  AdventureScreen& adventure_;
  MapObject* weather_;
  std::vector<u8> frame_;
  std::vector<const u8*> tables_;
};

// The rain when it stands still over the view: under a box or the book.
RainObject* RainStandingStill(GameCore& game) {
  AdventureScreen* adventure = CurrentAdventure(game);
  if (!adventure || !adventure->currentMap) return nullptr;
  if (!adventure->OpenViewBox() && adventure->overlay != AdventureScreen::kOverlaySpellBook) return nullptr;
  return dynamic_cast<RainObject*>(adventure->weatherObject);
}

DrawAgain KeepTheRain(GameCore& game) {
  RainObject* rain = RainStandingStill(game);
  if (!rain) return nullptr;
  AdventureScreen* adventure = CurrentAdventure(game);
  // The view spans whole rows of the frame.
  static_assert(AdventureServices::kViewWidth == Canvas::kWidth, "the view is as wide as the frame");
  auto held = std::make_shared<HeldRain>(*adventure, *rain, game.canvas->frameBuffer);
  return [held](GameCore& copy) { held->PutBackOver(copy.canvas->frameBuffer); };
}

// The view's per-tick work draws the party's effect icons and the
// message bar or the status area over the view; under the open spell book
// it redraws the book alone, so those of the last tick before the book
// stay, where a paint under the book draws none. The copy draws them over
// its paint, and what came over them since (an open box, the book) again.
DrawAgain KeepWhatTheTickDrewUnderTheBook(GameCore& game) {
  AdventureScreen* adventure = CurrentAdventure(game);
  if (!adventure || adventure->overlay != AdventureScreen::kOverlaySpellBook) return nullptr;
  return [](GameCore& copy) {
    AdventureScreen* painted = CurrentAdventure(copy);
    if (!painted || painted->overlay != AdventureScreen::kOverlaySpellBook) return;
    constexpr i32 kBookX = 18, kBookY = 20;
    painted->DrawPartyEffectIcons();
    painted->DrawMessageBarOrStatusArea();
    if (const u32 box = painted->OpenViewBox()) painted->DrawViewBox(box);
    painted->DrawSpellBook(kBookX, kBookY);
  };
}

// Every key under the message box draws the box again before the key
// acts, and a key the open spell book does not answer (an arrow at an end
// of its list, an empty page) leaves the box over the book; a whole paint
// draws the book over the box. The copy draws the box again, last.
DrawAgain KeepTheMessageBoxOverTheBook(GameCore& game) {
  AdventureScreen* adventure = CurrentAdventure(game);
  if (!adventure || adventure->overlay != AdventureScreen::kOverlaySpellBook) return nullptr;
  if (adventure->OpenViewBox() != AdventureScreen::kMessageBox || !adventure->messageBoxOverSpellBook) return nullptr;
  return [](GameCore& copy) {
    if (AdventureScreen* painted = CurrentAdventure(copy)) painted->DrawMessageBox();
  };
}

// The full automap keeps the scroll the arrows gave it, where a whole
// redraw opens it again centred on the party: the copy scrolls its paint
// back to where the frame stood.
DrawAgain KeepTheAutomapsScroll(GameCore& game) {
  AdventureScreen* adventure = CurrentAdventure(game);
  if (!adventure || adventure->overlay != AdventureScreen::kOverlayAutomap) return nullptr;
  const i32 centreX = adventure->automapCentreX, centreY = adventure->automapCentreY;
  const i32 scrollX = adventure->automapScrollX, scrollY = adventure->automapScrollY;
  return [=](GameCore& copy) {
    AdventureScreen* painted = CurrentAdventure(copy);
    if (!painted || painted->overlay != AdventureScreen::kOverlayAutomap) return;
    painted->automapCentreX = centreX;
    painted->automapCentreY = centreY;
    painted->automapScrollX = scrollX;
    painted->automapScrollY = scrollY;
    painted->DrawAutomapMarker();
  };
}

// The arrows over the hirelings and a member's digit paint a summary over
// the inn's text area without making it the area's text, so a whole
// redraw shows the inn's last words there: the copy paints the same
// summary over its paint.
DrawAgain KeepTheInnsSummary(GameCore& game) {
  InnScreen* inn = InnScreenOf(game);
  if (!inn || game.current != inn) return nullptr;
  if (inn->state == InnRules::kStateHirelings && inn->hirelingCursor >= 0 && inn->hirelingCursor < inn->hirelingCount)
    return [](GameCore& copy) {
      InnScreen* painted = InnScreenOf(copy);
      painted->ShowCharacterSummary(painted->hirelings[painted->hirelingCursor], 0);
    };
  const i32 member = inn->adventure ? inn->adventure->activeCharacter : -1;
  if (inn->state == InnRules::kStateMemberSelected && inn->party && member >= 0 && member < kPartySize &&
      inn->party->members[member])
    return [member](GameCore& copy) {
      InnScreen* painted = InnScreenOf(copy);
      painted->ShowCharacterSummary(painted->party->members[member], 1);
    };
  return nullptr;
}

// The quantity prompt is a box over the page as it was, and a whole
// redraw of the screen draws no box: the copy draws the prompt, digits
// and all, over its paint.
DrawAgain KeepTheQuantityPrompt(GameCore& game) {
  CharacterScreen* screen = CharacterScreenOf(game);
  if (!screen || game.current != screen || screen->view < kViewGiveAmount || screen->view > kViewBuyAmount)
    return nullptr;
  return [](GameCore& copy) { CharacterScreenOf(copy)->DrawQuantityPrompt(); };
}

// The rain's drops are put back over a paint made without them.
void StopTheRainForThePaint(GameCore& copy) {
  if (RainStandingStill(copy)) CurrentAdventure(copy)->weatherObject = nullptr;
}

// A drawing held again: its name, what it keeps of the game (nothing
// changed there), and what the copy's paint must leave out for it.
struct HeldDrawing {
  const char* name;
  DrawAgain (*keep)(GameCore& game);
  void (*readyThePaint)(GameCore& copy) = nullptr;
};

constexpr HeldDrawing kHeldDrawings[] = {
    {"the rain's drops", KeepTheRain, StopTheRainForThePaint},
    {"what the tick drew under the book", KeepWhatTheTickDrewUnderTheBook},
    {"the box over the book", KeepTheMessageBoxOverTheBook},
    {"the automap's scroll", KeepTheAutomapsScroll},
    {"the inn's summary", KeepTheInnsSummary},
    {"the quantity prompt", KeepTheQuantityPrompt},
};

}  // namespace

std::function<void(GameCore&)> KeepWhatTheFrameHolds(GameCore& game, int rulesOn) {
  if (!rulesOn) return [](GameCore&) {};
  std::vector<DrawAgain> held;
  std::vector<void (*)(GameCore&)> ready;
  for (const HeldDrawing& drawing : kHeldDrawings)
    if (DrawAgain drawAgain = drawing.keep(game)) {
      held.push_back(std::move(drawAgain));
      if (drawing.readyThePaint) ready.push_back(drawing.readyThePaint);
    }
  for (void (*readyThePaint)(GameCore&) : ready) readyThePaint(game);
  return [held](GameCore& copy) {
    for (const DrawAgain& drawAgain : held) drawAgain(copy);
  };
}

std::vector<std::string> HeldDrawingsNow(GameCore& game) {
  std::vector<std::string> names;
  for (const HeldDrawing& drawing : kHeldDrawings)
    if (drawing.keep(game)) names.push_back(drawing.name);
  return names;
}

}  // namespace fresh_paint
