#include "support/FreshPaintCheck.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "adventure/AdventureScreen.h"
#include "adventure/AdventureScreensOf.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "core/Screen.h"
#include "core/AdventureServices.h"
#include "kit/Png.h"
#include "mapobjects/BrickDoorObject.h"
#include "mapobjects/DoorLeafState.h"
#include "platform/Image.h"
#include "platform/Canvas.h"
#include "platform/RandomGenerator.h"
#include "screens/EndingScreen.h"
#include "screens/GameOverScreen.h"
#include "screens/GameScreens.h"
#include "screens/IntroScreen.h"
#include "screens/TitleScreen.h"
#include "screens/cards/CardGameScreen.h"
#include "screens/character/CharacterScreen.h"
#include "screens/inn/InnRules.h"
#include "screens/inn/InnScreen.h"
#include "support/FrameClock.h"
#include "support/FreshPaintHeld.h"
#include "support/FreshPaintRules.h"
#include "support/FreshPaintScreens.h"
#include "support/PaintInPlace.h"

namespace fresh_paint {
namespace {

const ScreenEntry* CurrentCheckedScreen(const GameCore& game) {
  const ScreenEntry* screen = CurrentScreenEntry(game);
  return screen && !screen->uncheckedBecause ? screen : nullptr;
}

const char* AdventureUnsettled(const AdventureScreen& adventure) {
  if (adventure.busyCounter) return "an animation of the view runs";
  if (adventure.flyingEffect) return "an arrow or a spell flies";
  // A box holds the monsters' turn until it is answered: the frame under
  // it is what the player meets, a step into the circle's travel list or
  // a question included.
  if (adventure.IsMonstersTurnPending() && !adventure.OpenViewBox()) return "the monsters' turn is pending";
  if (adventure.overlay == AdventureScreen::kOverlayPartySpell) return "a party spell's icons animate";
  return nullptr;
}

// A typed page settles once it is finished and waits for the player, as
// it does with the pause on: every tick then draws it whole again. With
// the pause off a finished page turns by itself a second later.
int PageWaits(const TypedText& text, i32 pause) { return text.IsComplete() && pause; }

// Two ticks: the inn's bartender takes a step every second one.
constexpr int kTicksThatMayMove = 2;
constexpr u32 kTickSeed = 12345;

// The fresh paint is the game's own Draw of the current screen. On the
// adventure screen it is made at the frame's step: what the ticks step by
// themselves (FrameClock) is held and put back around it, and after it
// the view's animated things are drawn again at the frame's steps, as the
// game's own ticks draw them.
void PaintWholeAtTheFramesStep(GameCore& game) {
  AdventureScreen* adventure = AdventureScreenOf(game);
  if (!adventure || game.current != adventure || !adventure->currentMap) {
    game.current->Draw();
    return;
  }
  const Map* map = adventure->currentMap;
  const FrameClock frames = FrameClock::Of(game);
  frames.PutBackForAPaint(game);
  adventure->Draw();
  if (adventure->currentMap != map) return;
  // The game's Draw starts the view's animations again from their first
  // step (a flame, a well's water) and draws each monster once more, a
  // step on: at the frame's steps, over the view as the paint left it,
  // they are drawn as a tick draws them. An overlay draws none of them.
  const int overNothing = adventure->overlay == AdventureScreen::kOverlayNone;
  if (overNothing) {
    frames.PutBackForAPaint(game);
    adventure->RestoreViewBackground();
    adventure->AnimateFreshPaint(0);
  }
  // Every refresh of the view counts the portraits' damage numbers down,
  // under the book and the target choice too: a number at its last tick
  // is gone from the paint, where under a box no tick takes it from the
  // frame. The panel's slots show them as the frame holds them, drawn
  // over what is above them as the game's Draw lays its panel; only with
  // nothing over the view does an open box go back over the panel's top
  // rows. The ticks after the paint run on from the frame's values.
  frames.PutBack(game);
  adventure->RedrawPartySlots();
  if (const u32 box = adventure->OpenViewBox(); box && overNothing) adventure->DrawViewBox(box);
}

// The fresh paint, and over it what the game's own partial redraws keep
// on the frame that a whole paint does not draw (with the rules on).
void PaintAtTheFramesStep(GameCore& game, int rulesOn) {
  const std::function<void(GameCore&)> drawAgain = KeepWhatTheFrameHolds(game, rulesOn);
  PaintWholeAtTheFramesStep(game);
  drawAgain(game);
}

// Three panels side by side: the frame as the game draws it, after a
// fresh paint, and the pixels that differ in white over a darkened paint.
void Dump(const GameCore& game, const std::vector<u8>& shown, const std::vector<u8>& painted, int number) {
  const char* folder = std::getenv("VARNOK_FRESH_PAINT_DUMP");
  if (!folder || !*folder) return;
  constexpr int kPanels = 3, kWidth = Canvas::kWidth * kPanels;
  std::vector<u8> rgb((size_t)kWidth * Canvas::kHeight * 3);
  const u8* palette = game.canvas->currentPalette;
  for (int y = 0; y < Canvas::kHeight; ++y)
    for (int x = 0; x < Canvas::kWidth; ++x) {
      const size_t i = (size_t)(y * Canvas::kWidth + x);
      const int differs = shown[i] != painted[i];
      u8* row = &rgb[((size_t)y * kWidth) * 3];
      for (int c = 0; c < 3; ++c) {
        row[(size_t)x * 3 + c] = palette[shown[i] * 3 + c];
        row[(size_t)(x + Canvas::kWidth) * 3 + c] = palette[painted[i] * 3 + c];
        row[(size_t)(x + 2 * Canvas::kWidth) * 3 + c] = differs ? 255 : (u8)(palette[painted[i] * 3 + c] / 4);
      }
    }
  const std::string name = std::to_string(getpid()) + "-" + std::to_string(number) + ".png";
  kit::WritePngRgb((std::string(folder) + "/" + name).c_str(), rgb.data(), kWidth, Canvas::kHeight);
}

// A door's leaf in view that moves on while the view's busy count is let
// go (the watchdog freed the party before it came to rest): the tick that
// brings it to rest sets the door's state and draws the mini map and the
// soft keys after it, and a paint, which takes the leaf's next step, may
// show that tick's panel already.
int ADoorLeafMovesInView(const AdventureScreen& adventure) {
  const Map& map = *adventure.currentMap;
  for (i32 i = 0; i < map.objectStates.Count(); ++i) {
    const MapObjectState* state = map.objectStates.Get(i);
    if (state->classCode != BrickDoorObject::kClassCode || state->size < sizeof(DoorLeafState)) continue;
    const DoorLeafState& door = *reinterpret_cast<const DoorLeafState*>(state->block);
    if (door.IsMoving() && adventure.IsAreaHotSpot(door.area)) return 1;
  }
  return 0;
}

// The pixels a check passes over, and with them the places the ticks draw
// by themselves: the adventure screen's bare view (flames, water, a
// monster's flash, the rain) and the panel a moving door's leaf draws as
// it comes to rest, the inn's bartender, and a typed page's text, which
// every tick draws whole again and a Draw leaves out. Only there may a
// frame stand at another step than a paint until the next ticks.
std::vector<u8> PassedOverWhereThingsMove(const GameCore& game, const std::vector<u8>& ignored) {
  std::vector<u8> passedOver(ignored);
  const auto passOver = [&passedOver](i32 left, i32 top, i32 width, i32 height) {
    for (i32 y = std::max(top, 0); y < std::min(top + height, (i32)Canvas::kHeight); ++y)
      for (i32 x = std::max(left, 0); x < std::min(left + width, (i32)Canvas::kWidth); ++x)
        passedOver[(size_t)(y * Canvas::kWidth + x)] = 1;
  };
  const auto passOverText = [&passOver](i32 left, i32 top, i32 right, i32 bottom) {
    passOver(left, top, right - left, bottom - top);
  };
  // Over the view a box holds the ticks, and the open book is all they
  // draw, none of the moving things: only the bare view moves by itself.
  if (const AdventureScreen* adventure = AdventureScreenOf(game); adventure && game.current == adventure &&
                                                                   adventure->overlay == AdventureScreen::kOverlayNone &&
                                                                   !adventure->OpenViewBox()) {
    passOver(0, 0, AdventureServices::kViewWidth, AdventureServices::kViewHeight);
    if (ADoorLeafMovesInView(*adventure)) {
      // The mini map's square with its frame's edge left of it and under
      // it, and the soft keys' bar.
      constexpr i32 kMiniMapEdge = 2;
      passOver(AdventureScreen::kMiniMapX - kMiniMapEdge, AdventureScreen::kMiniMapY,
               AdventureScreen::kMiniMapSide + kMiniMapEdge, AdventureScreen::kMiniMapSide + kMiniMapEdge);
      passOver(kSoftKeyBar.x, kSoftKeyBar.y, kSoftKeyBar.width, kSoftKeyBar.height);
    }
  }
  if (const IntroScreen* intro = IntroScreenOf(game); intro && game.current == intro)
    passOverText(IntroScreen::kTextLeft, IntroScreen::kTextTop, IntroScreen::kTextRight, IntroScreen::kTextBottom);
  if (const EndingScreen* ending = EndingScreenOf(game); ending && game.current == ending)
    passOverText(EndingScreen::kTextLeft, EndingScreen::kTextTop, EndingScreen::kTextRight, EndingScreen::kTextBottom);
  if (const GameOverScreen* over = GameOverScreenOf(game); over && game.current == over)
    passOverText(GameOverScreen::kTextLeft, GameOverScreen::kTextTop, GameOverScreen::kTextRight,
                 GameOverScreen::kTextBottom);
  if (const InnScreen* inn = InnScreenOf(game); inn && game.current == inn) {
    const Image* frame = inn->openRoom ? inn->roomFrames[0] : inn->counterFrames[0];
    if (frame && inn->openRoom) passOver(InnScreen::kRoomBartenderX, InnScreen::kRoomBartenderY, frame->width, frame->height);
    else if (frame) passOver(InnScreen::kCounterBartenderX, InnScreen::kCounterBartenderY, frame->width, frame->height);
  }
  return passedOver;
}

int Differs(const std::vector<u8>& shown, const std::vector<u8>& painted, const std::vector<u8>& ignored) {
  for (size_t i = 0; i < shown.size(); ++i)
    if (!ignored[i] && shown[i] != painted[i]) return 1;
  return 0;
}

std::string Describe(const char* screen, const std::vector<u8>& shown, const std::vector<u8>& painted,
                     const std::vector<u8>& ignored) {
  int first = -1, count = 0, top = Canvas::kHeight, bottom = -1;
  for (int i = 0; i < Canvas::kPixelCount; ++i) {
    if (ignored[(size_t)i] || shown[(size_t)i] == painted[(size_t)i]) continue;
    if (first < 0) first = i;
    ++count;
    const int y = i / Canvas::kWidth;
    if (y < top) top = y;
    if (y > bottom) bottom = y;
  }
  if (first < 0) return "";
  return std::string("the ") + screen + " screen's frame differs from a fresh paint first at (" +
         std::to_string(first % Canvas::kWidth) + ", " + std::to_string(first / Canvas::kWidth) + "), " +
         std::to_string(count) + " pixels in rows " + std::to_string(top) + " to " + std::to_string(bottom);
}

int dumpsWritten = 0;

std::string DifferenceWithTheRules(GameCore& game, const std::function<void()>& tick, int rulesOn) {
  const ScreenEntry* screen = CurrentCheckedScreen(game);
  const std::vector<u8> shown(game.canvas->frameBuffer, game.canvas->frameBuffer + Canvas::kPixelCount);
  const CopiedPaint painted = PaintInPlace(game, [rulesOn](GameCore& copy) { PaintAtTheFramesStep(copy, rulesOn); });
  if (!painted.failure.empty()) return std::string("the ") + screen->name + " screen's fresh paint: " + painted.failure;
  const std::vector<u8> ignored = AreasLeftAsTheyWere(game, rulesOn);
  if (!Differs(shown, painted.frame, ignored)) return "";
  // Away from what moves by itself the frame must show the paint at once:
  // a stale pixel there that a tick would mend (the bartender's steps draw
  // the hirelings' row and the box again) is one the player meets.
  const std::string beforeTheTicks = Describe(screen->name, shown, painted.frame, PassedOverWhereThingsMove(game, ignored));
  if (!beforeTheTicks.empty()) {
    Dump(game, shown, painted.frame, ++dumpsWritten);
    return beforeTheTicks;
  }
  // What the next ticks draw by themselves (a bartender's frames, a
  // flame's, the rain) may not be in a paint, or be in it at another
  // step: the frame the ticks make of the game as it stands is held
  // against the frame the same ticks make after a fresh paint, both
  // drawing the same random numbers.
  const auto ticks = [&tick](GameCore&) {
    SeedRandom(kTickSeed);
    for (int i = 0; i < kTicksThatMayMove; ++i) tick();
  };
  const CopiedPaint ticked = PaintInPlace(game, ticks);
  const CopiedPaint paintedAndTicked = PaintInPlace(game, [&ticks, rulesOn](GameCore& copy) {
    PaintAtTheFramesStep(copy, rulesOn);
    ticks(copy);
  });
  for (const CopiedPaint* copy : {&ticked, &paintedAndTicked})
    if (!copy->failure.empty()) return std::string("the ") + screen->name + " screen's next ticks: " + copy->failure;
  std::string difference = Describe(screen->name, ticked.frame, paintedAndTicked.frame, ignored);
  if (!difference.empty()) {
    Dump(game, ticked.frame, paintedAndTicked.frame, ++dumpsWritten);
  }
  return difference;
}

// Names what stands where a difference found with the rules off lies:
// the rules and the drawings held again that hold now, when with them on
// the frame shows a fresh paint; else that none explains it.
std::string WhatTheRulesSay(GameCore& game, const std::function<void()>& tick) {
  if (!DifferenceWithTheRules(game, tick, 1).empty()) return " (no rule explains it)";
  std::string names;
  for (const std::vector<std::string>& list : {RulesThatHoldNow(game), HeldDrawingsNow(game)})
    for (const std::string& name : list) names += (names.empty() ? "" : "; ") + name;
  return " (with the rules on it passes: " + names + ")";
}

}  // namespace

const char* Unsettled(const GameCore& game) {
  if (game.canvas && game.canvas->fading) return "a colour fade runs";
  const Screen* current = game.current;
  if (!current) return "no screen is current";
  if (const AdventureScreen* adventure = AdventureScreenOf(game); adventure && current == adventure)
    return AdventureUnsettled(*adventure);
  // "Exit Game" lets go of the title's menu and pictures: the program ends
  // after this key, and nobody sees the frame it leaves.
  if (const TitleScreen* title = TitleScreenOf(game); title && current == title && !title->menu)
    return "the title has ended the program";
  if (const IntroScreen* intro = IntroScreenOf(game);
      intro && current == intro && intro->typing && !PageWaits(intro->text, intro->pause))
    return "the intro types its page or turns it by itself";
  if (const EndingScreen* ending = EndingScreenOf(game);
      ending && current == ending && ending->typing && !PageWaits(ending->text, ending->pauseOn))
    return "the ending types its page or turns it by itself";
  if (const GameOverScreen* over = GameOverScreenOf(game); over && current == over && over->typing && !over->allShown)
    return "the game-over screen types its text";
  if (const CardGameScreen* cards = CardGameScreenOf(game); cards && current == cards && cards->moving)
    return "a card flies";
  if (const InnScreen* inn = InnScreenOf(game); inn && current == inn && inn->state == InnRules::kStateSleeping)
    return "the party sleeps";
  return nullptr;
}

int Applies(const GameCore& game) { return CurrentCheckedScreen(game) && !Unsettled(game) ? 1 : 0; }

std::string CheckedPlace(const GameCore& game) { return CurrentCheckedScreen(game) ? PlaceName(game) : ""; }

std::string Difference(GameCore& game, const std::function<void()>& tick) {
  if (!Applies(game)) return "";
  std::string difference = DifferenceWithTheRules(game, tick, RulesOn());
  if (!difference.empty() && !RulesOn()) difference += WhatTheRulesSay(game, tick);
  return difference;
}

}  // namespace fresh_paint
