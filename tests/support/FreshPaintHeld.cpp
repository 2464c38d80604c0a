#include "support/FreshPaintHeld.h"

#include <algorithm>
#include <bitset>
#include <memory>
#include <string>
#include <vector>

#include "adventure/AdventureScreen.h"
#include "adventure/AdventureScreensOf.h"
#include "core/GameCore.h"
#include "core/Party.h"
#include "core/SoftKeysAsDrawn.h"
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
// frame's drops are put back in the copy's paint where they fell (the
// pixels the rain's last drawing recoloured, as the canvas keeps them):
// a pixel that as many streaks as crossed it recoloured, one after the
// other, from what the paint holds there.
class HeldRain {
 public:
  HeldRain(RainObject& rain, const Canvas& canvas)
      : frame_(canvas.frameBuffer, canvas.frameBuffer + kViewPixels), streaksOver_(kViewPixels, 0) {
    for (int i = 0; i < RainObject::kStreakTables; ++i)
      tables_.push_back(rain.streakTables[i] ? rain.streakTables[i]->data : nullptr);
    for (i32 i = 0; i < canvas.dropPixelCount; ++i)
      if (const u16 pixel = canvas.dropPixels[i]; pixel < kViewPixels) {
        if (!streaksOver_[pixel]) fell_.push_back(pixel);
        ++streaksOver_[pixel];
      }
  }

  void PutBackOver(u8* painted) const {
    for (const u16 pixel : fell_)
      if (frame_[pixel] != painted[pixel] && IsRecolouredBy(streaksOver_[pixel], painted[pixel], frame_[pixel]))
        painted[pixel] = frame_[pixel];
  }

 private:
  static constexpr size_t kViewPixels = (size_t)AdventureServices::kViewWidth * AdventureServices::kViewHeight;

  u8 Recoloured(const u8* table, u8 pixel) const { return table ? table[pixel] : pixel; }

  // Whether that many streaks, each of any length, turn the painted
  // colour into the one shown.
  int IsRecolouredBy(int streaks, u8 painted, u8 shown) const {
    std::bitset<256> reached;
    reached.set(painted);
    for (int streak = 0; streak < streaks; ++streak) {
      std::bitset<256> next;
      for (int colour = 0; colour < 256; ++colour)
        if (reached.test(colour))
          for (const u8* table : tables_) next.set(Recoloured(table, (u8)colour));
      reached = next;
    }
    return reached.test(shown) ? 1 : 0;
  }

  std::vector<u8> frame_;
  // The streaks over each pixel of the view, and the pixels with any.
  std::vector<u8> streaksOver_;
  std::vector<u16> fell_;
  std::vector<const u8*> tables_;
};

// The rain when it stands still over the view: under a box or the book.
RainObject* RainStandingStill(GameCore& game) {
  AdventureScreen* adventure = CurrentAdventure(game);
  if (!adventure || !adventure->currentMap) return nullptr;
  if (!adventure->OpenViewBox() && adventure->overlay != AdventureScreen::kOverlaySpellBook) return nullptr;
  return dynamic_cast<RainObject*>(adventure->weatherObject);
}

// Stands in for the standing rain in the copy's paint. Where the rain
// falls in a paint (over the view and what moves in it, before the bar or
// the status area, the effect icons and an open box), it puts the frame's
// drops back, and what the paint draws after goes over them as it went
// over them in the frame, so the box and the bar are compared whole.
// Under the book a paint lets no rain fall: the drops go back over the
// paint, and the book and what the tick drew under it again over them.
class RainsMoment : public MapObject {
 public:
  RainsMoment(RainObject& rain, Canvas& canvas) : rain_(rain), canvas_(canvas), held_(rain, canvas) {}

  i32 Animate(MapArea*, MapCell*, i32, Image*, i32, i32, i32, i32, i32) override {
    held_.PutBackOver(canvas_.frameBuffer);
    fellInThePaint_ = 1;
    return 0;
  }

  // After the paint: the rain itself again, for the ticks after.
  void EndThePaint(AdventureScreen& painted) {
    if (!fellInThePaint_) held_.PutBackOver(canvas_.frameBuffer);
    painted.weatherObject = &rain_;
  }

 private:
  RainObject& rain_;
  Canvas& canvas_;
  HeldRain held_;
  u32 fellInThePaint_ = 0;
};

DrawAgain KeepTheRain(GameCore& game) {
  if (!RainStandingStill(game)) return nullptr;
  // The view spans whole rows of the frame.
  static_assert(AdventureServices::kViewWidth == Canvas::kWidth, "the view is as wide as the frame");
  return [](GameCore& copy) {
    AdventureScreen* painted = CurrentAdventure(copy);
    RainsMoment* moment = painted ? dynamic_cast<RainsMoment*>(painted->weatherObject) : nullptr;
    if (!moment) return;
    moment->EndThePaint(*painted);
    delete moment;
  };
}

// Before the copy paints, while its frame is the one shown.
void LetTheFramesDropsFallInThePaint(GameCore& copy) {
  if (RainObject* rain = RainStandingStill(copy); rain && copy.canvas)
    CurrentAdventure(copy)->weatherObject = new RainsMoment(*rain, *copy.canvas);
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
// redraw opens it again centred on the party: the copy draws the map
// again as the game's own whole drawing of it does, at the frame's centre
// (the scroll follows from the centre), not at the scroll the last
// drawing recorded.
DrawAgain KeepTheAutomapsScroll(GameCore& game) {
  AdventureScreen* adventure = CurrentAdventure(game);
  if (!adventure || adventure->overlay != AdventureScreen::kOverlayAutomap) return nullptr;
  const i32 centreX = adventure->automapCentreX, centreY = adventure->automapCentreY;
  return [=](GameCore& copy) {
    AdventureScreen* painted = CurrentAdventure(copy);
    if (!painted || painted->overlay != AdventureScreen::kOverlayAutomap) return;
    painted->automapCentreX = centreX;
    painted->automapCentreY = centreY;
    painted->DrawAutomapFrame();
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

// While the receiver of a gift is chosen, the items page stays under the
// question as it was when the question opened: the items page's own
// drawing, stacks and counts included (the check held that frame too),
// where a whole redraw of the screen at the question lays the pack out
// one item a place. The copy draws the items page and opens the question
// over it, as the give key does from an item's key popup.
DrawAgain KeepTheItemsPageUnderTheReceiversQuestion(GameCore& game) {
  CharacterScreen* screen = CharacterScreenOf(game);
  if (!screen || game.current != screen || screen->view != kViewGiveTo) return nullptr;
  return [](GameCore& copy) {
    CharacterScreen* painted = CharacterScreenOf(copy);
    painted->view = kViewItems;
    painted->Draw();
    painted->view = kViewGiveTo;
    painted->StartGive();
  };
}

// The soft-key row as the screen's last drawing of its legend left it,
// drawn over the copy's paint.
DrawAgain TheLegendAsDrawn(const SoftKeysAsDrawn& legend) {
  constexpr size_t kRowPixels = (size_t)Canvas::kWidth * SoftKeysAsDrawn::kRows;
  auto pixels = std::make_shared<std::vector<u8>>(legend.Pixels(), legend.Pixels() + kRowPixels);
  return [pixels](GameCore& copy) {
    std::copy(pixels->begin(), pixels->end(), copy.canvas->frameBuffer + (size_t)SoftKeysAsDrawn::kTop * Canvas::kWidth);
  };
}

// A use of the cell ahead that handled nothing redraws only the message
// bar when it shows a message, the spell book's cast key redraws the
// screen before it tells that the spell points fall short, and a refusal
// the bar alone tells draws no legend: the soft-key legend stays as its
// last drawing left it, naming what the keys did before the message came.
// Every other message comes with a paint of the view, which draws the
// legend.
DrawAgain KeepTheLegendFromBeforeTheMessage(GameCore& game) {
  AdventureScreen* adventure = CurrentAdventure(game);
  if (!adventure || !adventure->messageShown || !adventure->softKeysFromBeforeMessage) return nullptr;
  return TheLegendAsDrawn(adventure->softKeysAsDrawn);
}

// A single item bought or sold redraws the grid and the message, not the
// soft keys: when it was the last goods (or the member's last item), "buy"
// (or "sell") stays on the action key with nothing under the cursor. A
// trade that leaves an item under the cursor leaves the labels as they
// are due, and the paint's are compared.
DrawAgain KeepTheShopsLegendFromBeforeTheTrade(GameCore& game) {
  CharacterScreen* screen = CharacterScreenOf(game);
  if (!screen || game.current != screen || !screen->isShop || !screen->softKeysFromBeforeTrade || screen->selectedItem)
    return nullptr;
  if (screen->view != kViewShopGoods && screen->view != kViewItems) return nullptr;
  return TheLegendAsDrawn(screen->softKeysAsDrawn);
}

// A drawing held again: its name, what it keeps of the game (nothing
// changed there), and what the copy's paint must leave out for it.
struct HeldDrawing {
  const char* name;
  DrawAgain (*keep)(GameCore& game);
  void (*readyThePaint)(GameCore& copy) = nullptr;
};

constexpr HeldDrawing kHeldDrawings[] = {
    {"the rain's drops", KeepTheRain, LetTheFramesDropsFallInThePaint},
    {"what the tick drew under the book", KeepWhatTheTickDrewUnderTheBook},
    {"the box over the book", KeepTheMessageBoxOverTheBook},
    {"the automap at the frame's centre", KeepTheAutomapsScroll},
    {"the inn's summary", KeepTheInnsSummary},
    {"the quantity prompt", KeepTheQuantityPrompt},
    {"the items page under the question who receives a gift", KeepTheItemsPageUnderTheReceiversQuestion},
    {"the soft keys from before the message", KeepTheLegendFromBeforeTheMessage},
    {"the shop's soft keys from before the last item traded", KeepTheShopsLegendFromBeforeTheTrade},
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
