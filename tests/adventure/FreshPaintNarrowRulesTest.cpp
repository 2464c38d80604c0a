// The fresh-paint check leaves of the adventure screen's frame only what
// the game's own redraw rules leave, and draws in its copy what the frame
// holds that a paint does not (the automap's scroll, the rain's standing
// drops, what the last tick drew under the spell book). Each walk below
// stands where a rule of the check applies, or nearly: a redraw left out
// there (an area of the frame spoiled) must be reported, where the rule
// before was wide enough to pass over it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "adventure/AdventureScreen.h"
#include "core/AdventureServices.h"
#include "core/Character.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "core/Party.h"
#include "core/World.h"
#include "mapobjects/RainObject.h"
#include "platform/Blob.h"
#include "platform/Canvas.h"
#include "platform/DrawableName.h"
#include "support/OpenThingWalks.h"
#include "support/PlayDriver.h"
#include "support/SpoiledFrame.h"

namespace {

using fresh_paint::Area;

// Rain at its heaviest, and the level-up box that opens when the party
// next comes back to the view.
void HeavyRainAndANextLevel(PlayDriver& driver) {
  driver.game.currentWorld->weatherLevel = 150;
  ANextLevelEarned(driver);
}

// The whole map explored while the full automap is open, and nothing
// drawn: the map's own ticks scroll the tiles it was opened with.
void TheWholeMapExploredUnseen(PlayDriver& driver) {
  Map& map = *driver.Adventure()->currentMap;
  for (i32 y = 0; y < map.height; ++y)
    for (i32 x = 0; x < map.width; ++x) map.MarkExplored(x, y);
}

struct SpoiledWalk {
  OpenThingWalk walk;
  // A redraw left out: an area of the frame spoiled (outside every rule
  // that holds), or, where the next ticks would mend the area by
  // themselves, a change of the state the frame does not show.
  Area spoiled;
  void (*unseenChange)(PlayDriver&);
  // What the frame shows there, which a fresh paint draws too.
  const char* shows;
};

void PrintTo(const SpoiledWalk& spoiled, std::ostream* out) { PrintTo(spoiled.walk, out); }

class FreshPaintNarrowRules : public ::testing::TestWithParam<SpoiledWalk> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(driver.Init());
    ASSERT_TRUE(driver.Start());
  }
  PlayDriver driver;
};

// The walk's own frames are held against a fresh paint as it goes (the
// driver fails on any difference); then a redraw is left out.
TEST_P(FreshPaintNarrowRules, ReportARedrawLeftOutBesideTheRule) {
  const SpoiledWalk& spoiled = GetParam();
  ASSERT_TRUE(PlayOpenThingWalk(driver, spoiled.walk));
  constexpr Area kNothing = {0, 0, 0, 0};
  EXPECT_EQ(DifferenceOverASpoiledArea(driver, kNothing), "") << "the walk ends on a frame a paint draws";
  if (spoiled.unseenChange) spoiled.unseenChange(driver);
  EXPECT_NE(DifferenceOverASpoiledArea(driver, spoiled.spoiled), "") << spoiled.shows;
}

const SpoiledWalk kSpoiledWalks[] = {
    {{"the town well's words, shown with a paint of the view", "STARTGAME", 0, nullptr, "up action", kMessageBar},
     {60, 205, 56, 12},
     nullptr,
     "the soft keys' \"ok\" under a message that came with the view"},
    {{"the spell book", "STARTGAME", 2, ReadyToTeleport, "softright", kSpellBook},
     {2, 2, 8, 8},
     nullptr,
     "the view left of the book, where nothing moves"},
    {{"the level-up box in the forest's rain", "forestroad", 3, HeavyRainAndANextLevel, "pound tick action tick",
      kMessageBox},
     {0, 0, 8, 8},
     nullptr,
     "the view beside the box, between the drops"},
    {{"the automap scrolled away from the party", "STARTGAME", 2, nullptr, "star left left up up", kAutomap},
     {0, 0, 0, 0},
     TheWholeMapExploredUnseen,
     "the map at its scroll, every cell explored"},
};

INSTANTIATE_TEST_SUITE_P(Walks, FreshPaintNarrowRules, ::testing::ValuesIn(kSpoiledWalks));

// The book's cast key closes the book and redraws the screen, then finds
// the spell points short: its message comes over the legend that redraw
// drew, and the check holds the legend under it to what that drawing of
// the legend left (as under the message of an interaction that handled
// nothing), where every frame of the walk is held against a fresh paint
// as it goes.
TEST(FreshPaintNarrowRulesByTheMessage, ACastRefusedForItsSpellPointsLeavesTheLegendAsItWas) {
  PlayDriver driver;
  ASSERT_TRUE(driver.Init());
  ASSERT_TRUE(driver.Start());
  const OpenThingWalk book = {"the spell book", "STARTGAME", 2, ReadyToTeleport, "softright", kSpellBook};
  ASSERT_TRUE(PlayOpenThingWalk(driver, book));
  driver.game.party->members[0]->sp = 0;
  ASSERT_EQ(driver.Keys("action"), 1);
  EXPECT_EQ(driver.MessageText(), "Not enough sp.");
  EXPECT_EQ(driver.Adventure()->softKeysFromBeforeMessage, 1u) << "the legend stays as the redraw before left it";
}

// A dead or paralysed member's blow or cast is refused by the bar alone:
// nothing is redrawn, so the legend under the refusal still offers
// "attack" and "cast", and the check holds the row to the legend's last
// drawing then.
TEST(FreshPaintNarrowRulesByTheMessage, ARefusalForAMemberWhoCannotActLeavesTheLegendAsItWas) {
  struct Case {
    const char* key;
    int dead;  // else paralysed
    const char* message;
  };
  const Case cases[] = {{"softleft", 1, " is dead."},
                        {"softright", 1, " is dead."},
                        {"softleft", 0, " is paralyzed."},
                        {"softright", 0, " is paralyzed."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + c.message);
    PlayDriver driver;
    ASSERT_TRUE(driver.Init());
    ASSERT_TRUE(driver.Start());
    // A second member keeps the party standing: a party nobody in can act
    // goes to the game over at the next tick.
    ASSERT_TRUE(HireASecondMember(driver));
    Character& member = *driver.game.party->members[0];
    if (c.dead) member.flags |= kCharacterDead;
    else member.paralysed = 3;
    driver.Repaint();
    ASSERT_EQ(driver.Keys(c.key), 1);
    EXPECT_EQ(driver.MessageText(), std::string(DrawableName::Of(member.name).CStr()) + c.message);
    EXPECT_EQ(driver.Adventure()->softKeysFromBeforeMessage, 1u) << "the legend stays as the last redraw left it";
  }
}

// The book opened by the right soft key over a box's last page, and a
// key the book does not act on (its one spell's row stays chosen): the
// box is drawn again first, over the book, and nothing draws the book
// after it. A paint draws the book over the box; the check's copy draws
// the box again over its paint, only while the box lies over the book.
TEST(FreshPaintNarrowRulesByTheBox, AKeyTheBookLeavesShowsTheBoxOverIt) {
  PlayDriver driver;
  ASSERT_TRUE(driver.Init());
  ASSERT_TRUE(driver.Start());
  ReadyToTeleport(driver);
  ANextLevelEarned(driver);
  ASSERT_EQ(driver.Keys("pound tick action tick"), 1);
  ASSERT_TRUE(IsOpen(driver, kMessageBox));
  ASSERT_EQ(driver.Keys("softright"), 1);
  ASSERT_TRUE(IsOpen(driver, kSpellBook));
  EXPECT_EQ(driver.Adventure()->messageBoxOverSpellBook, 0u) << "the book opens over the box";
  ASSERT_EQ(driver.Keys("up"), 1);
  EXPECT_EQ(driver.Adventure()->messageBoxOverSpellBook, 1u) << "the key drew the box over the book";
  ASSERT_EQ(driver.Keys("1"), 1);
  EXPECT_EQ(driver.Adventure()->messageBoxOverSpellBook, 0u) << "the member's book is opened again over the box";
}

}  // namespace

namespace {

// The pixels of the view, by index, that the rain's last drawing
// recoloured.
std::vector<u8> WhereTheDropsFell(const Canvas& canvas) {
  std::vector<u8> fell((size_t)Canvas::kPixelCount, 0);
  for (i32 i = 0; i < canvas.dropPixelCount; ++i) fell[canvas.dropPixels[i]] = 1;
  return fell;
}

// Whether the table recolours some pixel of the area.
int RecoloursSome(const Canvas& canvas, const Area& area, const u8* table) {
  for (i32 y = area.y; y < area.y + area.height; ++y)
    for (i32 x = area.x; x < area.x + area.width; ++x)
      if (const u8 pixel = canvas.frameBuffer[y * Canvas::kWidth + x]; table[pixel] != pixel) return 1;
  return 0;
}

// A patch of the view left of the box that no drop fell on, where the
// table recolours some pixel.
Area ADryPatchLeftOfTheBox(const Canvas& canvas, const ViewBoxLayout& box, const u8* table) {
  constexpr i32 kSide = 4;
  const std::vector<u8> fell = WhereTheDropsFell(canvas);
  for (i32 top = 0; top + kSide <= AdventureServices::kViewHeight; ++top)
    for (i32 left = 0; left + kSide <= box.x; ++left) {
      const Area patch = {left, top, kSide, kSide};
      int dry = 1;
      for (i32 y = top; y < top + kSide; ++y)
        for (i32 x = left; x < left + kSide; ++x) dry &= !fell[(size_t)(y * Canvas::kWidth + x)];
      if (dry && RecoloursSome(canvas, patch, table)) return patch;
    }
  return {0, 0, 0, 0};
}

// Under a box the rain stands as its last drawing left it, and a paint
// lets no drop fall: the check's copy puts the frame's drops back where
// they fell only, before the box and the bar are drawn over them. A frame
// recoloured as a streak recolours, over the box or over a patch of the
// view no drop fell on, is reported. A key the box does not answer draws
// the box again, and the rain stays under it.
TEST(FreshPaintNarrowRulesInTheRain, AStreaksColourPassesOnlyWhereADropFell) {
  PlayDriver driver;
  ASSERT_TRUE(driver.Init());
  ASSERT_TRUE(driver.Start());
  const OpenThingWalk walk = {"the level-up box in the forest's rain, and a key it leaves", "forestroad", 3,
                              HeavyRainAndANextLevel, "pound tick action tick left", kMessageBox};
  ASSERT_TRUE(PlayOpenThingWalk(driver, walk));
  const RainObject* rain = dynamic_cast<const RainObject*>(driver.Adventure()->weatherObject);
  ASSERT_TRUE(rain && rain->streakTables[0]) << "no rain in the forest";
  ASSERT_GT(driver.game.canvas->dropPixelCount, 0) << "no drop fell";
  const u8* streak = rain->streakTables[0]->data;
  const ViewBoxLayout& box = driver.Adventure()->messageBox;
  const Area inTheBox = {box.x + box.width / 2 - 8, box.y + box.height / 2 - 4, 16, 8};
  ASSERT_TRUE(RecoloursSome(*driver.game.canvas, inTheBox, streak)) << "the streak leaves the box's colours";
  EXPECT_NE(DifferenceOverARecolouredArea(driver, inTheBox, streak), "") << "the box";
  const Area dry = ADryPatchLeftOfTheBox(*driver.game.canvas, box, streak);
  ASSERT_GT(dry.width, 0) << "every patch left of the box is wet";
  EXPECT_NE(DifferenceOverARecolouredArea(driver, dry, streak), "") << "the view where no drop fell";
}

// The rain's only streaks, that many, falling one over another below the
// question's box: the rain as heavy as that and staying so, each streak
// of three segments at the same place.
constexpr i32 kStreakLength = 3;
template <i32 kStreaks>
void StreaksOverOneAnother(PlayDriver& driver) {
  World& world = *driver.game.currentWorld;
  world.weatherLevel = world.weatherTarget = kStreaks;
  world.weatherStep = 0;
  world.weatherSteps = 1000;
  Canvas& canvas = *driver.game.canvas;
  for (i32 i = 0; i < kStreaks; ++i) {
    canvas.particleX[i] = 120;
    canvas.particleY[i] = 64;
    canvas.particleLength[i] = kStreakLength;
  }
}

// Each streak over a pixel recolours it again, so where streaks cross the
// frame shows the colour recoloured as many times: the check's copy puts
// that back, and a pixel recoloured more often than streaks fell there
// (the rain drawn again over its own drops) is reported. The walk steps
// onto the forest's exit and presses a key its question does not answer.
TEST(FreshPaintNarrowRulesInTheRain, AStreaksColourPassesAsOftenAsStreaksFellThere) {
  struct Case {
    const char* name;
    void (*streaks)(PlayDriver&);
    int recolouredAgain;
  };
  const Case cases[] = {{"three streaks over one another", StreaksOverOneAnother<3>, 0},
                        {"a streak recoloured again", StreaksOverOneAnother<1>, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayDriver driver;
    ASSERT_TRUE(driver.Init());
    ASSERT_TRUE(driver.Start());
    const OpenThingWalk walk = {"the forest's exit in the rain", "forestroad", 1, c.streaks, "up down", kQuestion};
    ASSERT_TRUE(PlayOpenThingWalk(driver, walk));
    const Canvas& canvas = *driver.game.canvas;
    constexpr i32 kPixelsOfAStreak = kStreakLength * 3;
    const i32 streaks = driver.game.currentWorld->weatherLevel;
    ASSERT_EQ(canvas.dropPixelCount, streaks * kPixelsOfAStreak) << "a streak left the view";
    const i32 top = canvas.dropPixels[0];
    for (i32 i = 0; i < canvas.dropPixelCount; ++i)
      ASSERT_EQ(canvas.dropPixels[i], canvas.dropPixels[i % kPixelsOfAStreak]) << "the streaks fell apart";
    const Area firstSegment = {top % Canvas::kWidth, top / Canvas::kWidth, 1, 3};
    ASSERT_GE(firstSegment.y, driver.Adventure()->questionBox.y + driver.Adventure()->questionBox.height + 5)
        << "the streaks fell behind the box";
    const RainObject* rain = dynamic_cast<const RainObject*>(driver.Adventure()->weatherObject);
    ASSERT_TRUE(rain && rain->streakTables[2]) << "no rain in the forest";
    const u8* shortStreak = rain->streakTables[2]->data;
    ASSERT_TRUE(RecoloursSome(canvas, firstSegment, shortStreak)) << "the streak leaves the view's colours there";
    if (c.recolouredAgain) EXPECT_NE(DifferenceOverARecolouredArea(driver, firstSegment, shortStreak), "");
    else EXPECT_EQ(DifferenceOverASpoiledArea(driver, {0, 0, 0, 0}), "");
  }
}

}  // namespace
