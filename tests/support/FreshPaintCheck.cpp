#include "support/FreshPaintCheck.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "adventure/AdventureScreen.h"
#include "adventure/AdventureScreensOf.h"
#include "core/GameCore.h"
#include "core/Character.h"
#include "core/Map.h"
#include "core/Party.h"
#include "core/Screen.h"
#include "kit/Png.h"
#include "mapobjects/RainObject.h"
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
#include "support/FreshPaintHeld.h"
#include "support/FreshPaintRules.h"
#include "support/PaintInACopy.h"

namespace fresh_paint {
namespace {

struct CheckedScreen {
  u32 id;
  const char* name;
};

// The screens that paint themselves whole. The logo and the intro are
// animations from their first frame to their last; the game-over screen
// and the key remapping are drawn over what came before.
constexpr CheckedScreen kCheckedScreens[] = {
    {kScreenAdventure, "adventure"}, {kScreenConversation, "conversation"}, {kScreenCharacter, "character"},
    {kScreenInn, "inn"},             {kScreenCards, "cards"},               {kScreenTitle, "title"},
    {kScreenSaveLoad, "save/load"},  {kScreenHelp, "help"},                 {kScreenEnding, "ending"}};

const CheckedScreen* CurrentCheckedScreen(const GameCore& game) {
  if (!game.current) return nullptr;
  for (const CheckedScreen& screen : kCheckedScreens)
    if (game.ScreenFor(screen.id) == game.current) return &screen;
  return nullptr;
}

const char* AdventureUnsettled(const AdventureScreen& adventure) {
  if (adventure.busyCounter) return "an animation of the view runs";
  if (adventure.flyingEffect) return "an arrow or a spell flies";
  if (adventure.IsMonstersTurnPending()) return "the monsters' turn is pending";
  if (adventure.overlay == AdventureScreen::kOverlayPartySpell) return "a party spell's icons animate";
  return nullptr;
}

// Two ticks: the inn's bartender takes a step every second one.
constexpr int kTicksThatMayMove = 2;
constexpr u32 kTickSeed = 12345;

// What the ticks step on their own between two frames: the view's
// animated things (a well's water frame, a flame's, a door leaf's), kept
// as bytes, the rain's beat and the damage numbers on the portraits.
struct TickedSteps {
  std::vector<std::vector<u8>> objectSteps;
  u32 rainTicks = 0;
  struct HitMarker {
    u32 shown, countdown, damage;
  };
  HitMarker hitMarkers[kPartySize] = {};
};

RainObject* RainOf(const GameCore& game) {
  const AdventureScreen* adventure = AdventureScreenOf(game);
  return adventure ? dynamic_cast<RainObject*>(adventure->weatherObject) : nullptr;
}

TickedSteps KeepTickedSteps(const GameCore& game, const Map& map) {
  TickedSteps kept;
  if (const RainObject* rain = RainOf(game)) kept.rainTicks = rain->tickCounter;
  for (i32 i = 0; i < map.objectStates.Count(); ++i) {
    const MapObjectState* state = map.objectStates.Get(i);
    const u8* bytes = (const u8*)state->block;
    kept.objectSteps.emplace_back(bytes, bytes + state->size);
  }
  for (i32 slot = 0; slot < kPartySize; ++slot)
    if (const Character* member = game.party ? game.party->members[slot] : nullptr)
      kept.hitMarkers[slot] = {member->flags & kCharacterHitMarker, member->hitMarkerCountdown, member->shownDamage};
  return kept;
}

void PutBackTickedSteps(GameCore& game, Map& map, const TickedSteps& kept) {
  if (RainObject* rain = RainOf(game)) rain->tickCounter = kept.rainTicks;
  for (i32 i = 0; i < map.objectStates.Count() && (size_t)i < kept.objectSteps.size(); ++i)
    std::copy(kept.objectSteps[(size_t)i].begin(), kept.objectSteps[(size_t)i].end(),
              (u8*)map.objectStates.Get(i)->block);
  for (i32 slot = 0; slot < kPartySize; ++slot) {
    Character* member = game.party ? game.party->members[slot] : nullptr;
    if (!member) continue;
    member->flags = (member->flags & ~(u32)kCharacterHitMarker) | kept.hitMarkers[slot].shown;
    member->hitMarkerCountdown = kept.hitMarkers[slot].countdown;
    member->shownDamage = kept.hitMarkers[slot].damage;
  }
}

// A full paint starts the view's animations again from their first frame
// (a well's water, a candle's flame, a trap's sparkles) and counts the
// damage numbers down; the frame shows them at the steps the ticks since
// took them to. The fresh paint is made at those steps: the animation
// clock takes none of its own, and once the view is painted its animated
// things are drawn again, over the view as the paint left it, from the
// steps they had, which they keep for the ticks after.
void PaintWholeAtTheFramesStep(GameCore& game) {
  AdventureScreen* adventure = AdventureScreenOf(game);
  if (!adventure || game.current != adventure || !adventure->currentMap) {
    game.current->Draw();
    return;
  }
  adventure->lastStepFrame = game.frameCounter;
  Map& map = *adventure->currentMap;
  const TickedSteps steps = KeepTickedSteps(game, map);
  adventure->Draw();
  if (adventure->currentMap != &map) return;
  PutBackTickedSteps(game, map, steps);
  if (adventure->overlay != AdventureScreen::kOverlayNone) return;
  adventure->RestoreViewBackground();
  adventure->AnimateFreshPaint(0);
  PutBackTickedSteps(game, map, steps);
  adventure->RedrawPartySlots();
  if (adventure->OpenViewBox()) adventure->DrawViewBox(adventure->OpenViewBox());
}

// The fresh paint, and over it what the game's own partial redraws keep
// on the frame that a whole paint does not draw.
void PaintAtTheFramesStep(GameCore& game) {
  const std::function<void(GameCore&)> drawAgain = KeepWhatTheFrameHolds(game);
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
  if (const IntroScreen* intro = IntroScreenOf(game); intro && current == intro && intro->typing)
    return "the intro types its text";
  if (const EndingScreen* ending = EndingScreenOf(game); ending && current == ending && ending->typing)
    return "the ending types its text";
  if (const GameOverScreen* over = GameOverScreenOf(game); over && current == over && over->typing)
    return "the game-over screen types its text";
  if (const CardGameScreen* cards = CardGameScreenOf(game); cards && current == cards && cards->moving)
    return "a card flies";
  if (const InnScreen* inn = InnScreenOf(game); inn && current == inn && inn->state == InnRules::kStateSleeping)
    return "the party sleeps";
  return nullptr;
}

int Applies(const GameCore& game) { return CurrentCheckedScreen(game) && !Unsettled(game) ? 1 : 0; }

std::string CheckedPlace(const GameCore& game) {
  const CheckedScreen* screen = CurrentCheckedScreen(game);
  if (!screen) return "";
  std::string place = screen->name;
  if (const AdventureScreen* adventure = AdventureScreenOf(game); adventure && game.current == adventure) {
    if (adventure->overlay != AdventureScreen::kOverlayNone) place += "/overlay " + std::to_string(adventure->overlay);
    else if (adventure->OpenViewBox()) place += "/box " + std::to_string(adventure->OpenViewBox());
  } else if (const CharacterScreen* character = CharacterScreenOf(game); character && game.current == character) {
    place += "/view " + std::to_string(character->view);
  } else if (const InnScreen* inn = InnScreenOf(game); inn && game.current == inn) {
    place += "/state " + std::to_string(inn->state);
  }
  return place;
}

std::string Difference(GameCore& game, const std::function<void()>& tick) {
  if (!Applies(game)) return "";
  const CheckedScreen* screen = CurrentCheckedScreen(game);
  const std::vector<u8> shown(game.canvas->frameBuffer, game.canvas->frameBuffer + Canvas::kPixelCount);
  const CopiedPaint painted = PaintInACopy(game, PaintAtTheFramesStep);
  if (!painted.failure.empty()) return std::string("the ") + screen->name + " screen's fresh paint: " + painted.failure;
  const std::vector<u8> ignored = AreasLeftAsTheyWere(game);
  if (!Differs(shown, painted.frame, ignored)) return "";
  // What the next ticks draw by themselves (a bartender's frames, a
  // flame's, the rain) may not be in a paint, or be in it at another
  // step: the frame the ticks make of the game as it stands is held
  // against the frame the same ticks make after a fresh paint, both
  // drawing the same random numbers.
  const auto ticks = [&tick](GameCore&) {
    SeedRandom(kTickSeed);
    for (int i = 0; i < kTicksThatMayMove; ++i) tick();
  };
  const CopiedPaint ticked = PaintInACopy(game, ticks);
  const CopiedPaint paintedAndTicked = PaintInACopy(game, [&ticks](GameCore& copy) {
    PaintAtTheFramesStep(copy);
    ticks(copy);
  });
  for (const CopiedPaint* copy : {&ticked, &paintedAndTicked})
    if (!copy->failure.empty()) return std::string("the ") + screen->name + " screen's next ticks: " + copy->failure;
  std::string difference = Describe(screen->name, ticked.frame, paintedAndTicked.frame, ignored);
  if (!difference.empty()) {
    static int dumped = 0;
    Dump(game, ticked.frame, paintedAndTicked.frame, ++dumped);
  }
  return difference;
}

}  // namespace fresh_paint
