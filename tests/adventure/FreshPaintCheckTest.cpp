// The fresh-paint check itself: it names every screen the game makes, a
// paint it makes shows the view as the frame's own ticks would, and it
// holds the typed screens' frames once their text stands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adventure/AdventureScreen.h"
#include "content/MonsterInstance.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "core/MapCell.h"
#include "core/ScreenId.h"
#include "core/World.h"
#include "mapobjects/BrickDoorObject.h"
#include "mapobjects/DoorLeafState.h"
#include "mapobjects/RainObject.h"
#include "mapobjects/TeleportObject.h"
#include "platform/Canvas.h"
#include "platform/RandomGenerator.h"
#include "screens/GameScreens.h"
#include "screens/inn/InnScreen.h"
#include "support/FreshPaintScreens.h"
#include "support/OpenThingWalks.h"
#include "support/PlayDriver.h"
#include "support/TempDir.h"

namespace {

constexpr i32 kNorth = 0, kSouth = 2, kEast = 3;

// One check of the frame as it stands, its differences heard.
std::vector<std::string> DifferencesOfACheck(PlayDriver& driver) {
  std::vector<std::string> differences;
  driver.onFreshPaintDifference = [&differences](const std::string& difference) { differences.push_back(difference); };
  driver.CheckFreshPaint();
  return differences;
}

TEST(FreshPaintScreens, EveryScreenTheGameMakesIsCheckedOrSaysWhyNot) {
  PlayDriver driver;
  ASSERT_EQ(driver.Init(), 1);
  int made = 0;
  for (u32 id = 0; id < GameCore::kScreenSlots; ++id) {
    if (!driver.game.screens[id]) continue;
    ++made;
    const fresh_paint::ScreenEntry* entry = fresh_paint::ScreenEntryOf(id);
    ASSERT_NE(entry, nullptr) << "screen " << id << " is made by the game and named nowhere";
    EXPECT_TRUE(entry->uncheckedBecause == nullptr || *entry->uncheckedBecause) << entry->name;
  }
  EXPECT_GT(made, 0);
  for (const fresh_paint::ScreenEntry& entry : fresh_paint::Screens())
    EXPECT_NE(driver.game.ScreenFor(entry.id), nullptr) << entry.name << " is no screen the game makes";
}

// The cellar's two wolves in one cell seen from two cells off, under a
// box, each counted so that its next draw turns it: the step before a
// turn. Under a box no tick draws, so the frame keeps that pose; a paint
// that draws a monster once more than the frame did, or lets its own
// draw turn it, shows the other one.
TEST(MonsterPoseAtACheck, UnderABoxTheViewStandsInTheFramesPose) {
  PlayDriver driver;
  ASSERT_EQ(driver.Init(), 1);
  SeedRandom(5);
  ASSERT_EQ(driver.Start(), 1);
  AdventureScreen& adventure = *driver.Adventure();
  ASSERT_EQ(adventure.TravelToMapPosition("Varnok", "dungeon01", 10, 2), 1);
  adventure.currentMap->facing = kSouth;
  adventure.ShowMessageBox("A box over the view.");
  driver.Repaint();
  Map& map = *adventure.currentMap;
  int inView = 0;
  for (i32 i = 0; i < map.monsters.Count(); ++i)
    if (MonsterInstance* monster = map.monsters.Get(i); adventure.IsMonsterHotSpot(monster)) {
      monster->animCounter = 80;
      ++inView;
    }
  ASSERT_GT(inView, 0) << "no monster in view from (10, 2) facing south";
  const std::vector<std::string> differences = DifferencesOfACheck(driver);
  EXPECT_TRUE(differences.empty()) << differences.front();
}

// A wolf beside the party, out of the view, still owes the last frame of
// a hit's flash (a flash counts down only on the draws of the monster).
// A step back onto the cellar's asking hole shows the wolf front-left,
// its flash's last frame drawn and ended by that step's view, and the
// question holds the ticks: the frame keeps the wolf white. A paint that
// draws the wolf as its state stands now, the flash over, shows it plain.
TEST(MonsterFlashAtACheck, UnderTheHolesQuestionTheFlashsLastFrameStays) {
  PlayDriver driver;
  ASSERT_EQ(driver.Init(), 1);
  SeedRandom(5);
  ASSERT_EQ(driver.Start(), 1);
  AdventureScreen& adventure = *driver.Adventure();
  ASSERT_EQ(adventure.TravelToMapPosition("Varnok", "dungeon01", 15, 1), 1);
  adventure.currentMap->facing = kNorth;
  Map& map = *adventure.currentMap;
  // The cellar's two wolves share a cell; the second stands right of its
  // centre, the one the view shows from the hole.
  ASSERT_GT(map.monsters.Count(), 1);
  for (i32 i = 0; i < 2; ++i) {
    map.RemoveMonsterFromCell(map.monsters.Get(i));
    ASSERT_NE(map.PlaceMonster(map.monsters.Get(i), 14, 1), 0);
  }
  MonsterInstance* wolf = map.FindMonster(map.GetCell(14, 1)->monster[1]);
  ASSERT_NE(wolf, nullptr);
  wolf->flags |= MonsterInstance::kHitFlash;
  wolf->hitCountdown = 1;
  driver.Repaint();
  ASSERT_EQ(wolf->hitCountdown, 1) << "the wolf beside the party was drawn";
  std::vector<std::string> differences;
  driver.onFreshPaintDifference = [&differences](const std::string& difference) { differences.push_back(difference); };
  ASSERT_EQ(driver.Keys("down"), 1);
  ASSERT_EQ(driver.QuestionUp(), 1) << "the step back did not reach the asking hole";
  ASSERT_EQ(wolf->flags & MonsterInstance::kFlashBits, 0) << "the wolf's flash was not drawn out";
  EXPECT_TRUE(differences.empty()) << differences.front();
}

// The forest's magic circle, one column right of the road three cells
// ahead, its sparkles drawn; the rain as the test gives it.
TeleportState* BesideTheForestCircle(PlayDriver& driver, i32 weather) {
  AdventureScreen& adventure = *driver.Adventure();
  if (adventure.TravelToMapPosition("Varnok", "forest01", 8, 4) != 1) return nullptr;
  adventure.currentMap->facing = kEast;
  driver.game.currentWorld->weatherLevel = weather;
  driver.Repaint();
  Map& map = *adventure.currentMap;
  for (i32 i = 0; i < map.objectStates.Count(); ++i)
    if (MapObjectState* state = map.objectStates.Get(i); state->classCode == TeleportObject::kClassCode)
      return reinterpret_cast<TeleportState*>(state->block);
  return nullptr;
}

// Both circle periods (3 and 4 draws) divide this count: a draw at it
// moves the sparkles.
constexpr u8 kDrawThatMoves = 12;

// Under a box no tick draws, so the circle's sparkles stay where the last
// draw put them; a paint whose own draw moves them shows them elsewhere.
TEST(MagicCircleAtACheck, UnderABoxTheSparklesStandWhereTheFrameDrewThem) {
  PlayDriver driver;
  ASSERT_EQ(driver.Init(), 1);
  SeedRandom(5);
  ASSERT_EQ(driver.Start(), 1);
  TeleportState* circle = BesideTheForestCircle(driver, 0);
  ASSERT_NE(circle, nullptr) << "no circle drawn from the forest road";
  driver.Adventure()->ShowMessageBox("A box over the view.");
  driver.Repaint();
  circle->frame = kDrawThatMoves;
  const std::vector<std::string> differences = DifferencesOfACheck(driver);
  EXPECT_TRUE(differences.empty()) << differences.front();
}

// The rain's drops and the random numbers the new ones draw run on from
// the frame's: a paint on the rain's beat lets them fall a step (or two)
// on, and the next ticks' sparkles, moved by the numbers after the drops',
// stand elsewhere than the game's own ticks put them.
TEST(MagicCircleAtACheck, InTheRainTheTicksAfterAPaintMoveTheSparklesAsTheGamesOwn) {
  PlayDriver driver;
  ASSERT_EQ(driver.Init(), 1);
  SeedRandom(5);
  ASSERT_EQ(driver.Start(), 1);
  constexpr i32 kHeaviestRain = 150;
  TeleportState* circle = BesideTheForestCircle(driver, kHeaviestRain);
  ASSERT_NE(circle, nullptr) << "no circle drawn from the forest road";
  RainObject* rain = dynamic_cast<RainObject*>(driver.Adventure()->weatherObject);
  ASSERT_NE(rain, nullptr);
  // The next draw rains; the one after the next moves the sparkles.
  rain->tickCounter = 1;
  circle->frame = kDrawThatMoves - 1;
  const std::vector<std::string> differences = DifferencesOfACheck(driver);
  EXPECT_TRUE(differences.empty()) << differences.front();
}

// The town's brick door at (4, 11) seen from three cells north of it,
// its torches burning.
DoorLeafState* BeforeTheTownsDoor(PlayDriver& driver) {
  AdventureScreen& adventure = *driver.Adventure();
  if (adventure.TravelToMapPosition("Varnok", "city01", 4, 8) != 1) return nullptr;
  adventure.currentMap->facing = kSouth;
  driver.Repaint();
  Map& map = *adventure.currentMap;
  const MapCell* doorCell = map.GetCell(4, 11);
  for (i32 i = 0; doorCell && i < map.objectStates.Count(); ++i)
    if (MapObjectState* state = map.objectStates.Get(i);
        state->classCode == BrickDoorObject::kClassCode && state->areaId == doorCell->area)
      return reinterpret_cast<DoorLeafState*>(state->block);
  return nullptr;
}

// The frame's draw shows a flame's last tick and turns the torches to the
// next flame. Under a box no tick draws, so the frame keeps the flame it
// showed; a paint that draws the turned one shows the other.
TEST(BrickDoorAtACheck, UnderABoxTheTorchesBurnWithTheFramesFlame) {
  PlayDriver driver;
  ASSERT_EQ(driver.Init(), 1);
  SeedRandom(5);
  ASSERT_EQ(driver.Start(), 1);
  DoorLeafState* door = BeforeTheTownsDoor(driver);
  ASSERT_NE(door, nullptr) << "no brick door drawn from the town's street";
  driver.Adventure()->ShowMessageBox("A box over the view.");
  door->torchCountdown = 1;
  driver.Repaint();
  ASSERT_EQ(door->torchCountdown, DoorLeafState::kTorchTicks) << "the frame's draw did not turn the flame";
  const std::vector<std::string> differences = DifferencesOfACheck(driver);
  EXPECT_TRUE(differences.empty()) << differences.front();
}

}  // namespace

namespace {

// Where a typed screen's pictures stand: no tick draws there once the
// page is finished, so what a frame lost there stays lost.
constexpr i32 kPictureRowsFrom = 20, kPictureRows = 8;

void ToTheIntrosFirstPage(PlayDriver& driver) {
  ASSERT_EQ(driver.Keys("action tick5 action tick5"), 1);
  ASSERT_EQ(driver.CurrentScreenId(), (u32)kScreenIntro);
}

void ToTheEndingsFirstPage(PlayDriver& driver) {
  ASSERT_EQ(driver.Start(), 1);
  ASSERT_TRUE(BeforeTheWokenEndingCircle(driver));
  ASSERT_EQ(driver.Keys(kIntoTheEndingCircle), 1);
  ASSERT_EQ(driver.CurrentScreenId(), (u32)kScreenEnding);
}

void ToTheGameOver(PlayDriver& driver) {
  ASSERT_EQ(driver.Start(), 1);
  driver.game.SetScreen(kScreenGameOver);
  ASSERT_EQ(driver.Keys("tick"), 1);
  ASSERT_EQ(driver.CurrentScreenId(), (u32)kScreenGameOver);
}

struct TypedScreen {
  const char* name;
  void (*reach)(PlayDriver&);
  const char* place;
};

// The intro's and the ending's pages wait, finished, for the player (the
// pause is on), and the game-over screen's message stands once all is
// shown: every tick draws the text whole again. Those frames are held
// against a fresh paint; one that lost what its Draw paints is caught.
TEST(TypedScreensAtACheck, AFinishedPageIsHeldAgainstAFreshPaint) {
  const TypedScreen screens[] = {{"intro", ToTheIntrosFirstPage, "intro/page"},
                                 {"ending", ToTheEndingsFirstPage, "ending/page"},
                                 {"game over", ToTheGameOver, "game over"}};
  for (const TypedScreen& screen : screens) {
    SCOPED_TRACE(screen.name);
    PlayDriver driver;
    ASSERT_EQ(driver.Init(), 1);
    ASSERT_NO_FATAL_FAILURE(screen.reach(driver));
    std::vector<std::string> differences;
    driver.onFreshPaintDifference = [&differences](const std::string& difference) {
      differences.push_back(difference);
    };
    ASSERT_EQ(driver.Keys("tick500"), 1);
    EXPECT_TRUE(differences.empty()) << differences.front();
    EXPECT_GT(driver.freshPaintsByPlace[screen.place], 0) << "the finished page was not checked";

    u8* rows = driver.game.canvas->frameBuffer + kPictureRowsFrom * Canvas::kWidth;
    for (i32 i = 0; i < kPictureRows * Canvas::kWidth; ++i) rows[i] = (u8)(rows[i] + 1);
    driver.CheckFreshPaint();
    EXPECT_EQ(differences.size(), 1u) << "a frame that lost its pictures passes";
  }
}

}  // namespace

namespace {

// Without a world to start in, the intro shows why where its page stood,
// and waits for the key that leads to the title: a paint shows the same.
TEST(TypedScreensAtACheck, TheIntrosNoticeWithoutAWorldIsWhatAPaintShows) {
  PlayDriver driver;
  ASSERT_EQ(driver.Init(), 1);
  ASSERT_NO_FATAL_FAILURE(ToTheIntrosFirstPage(driver));
  TempDir empty;
  driver.game.folder.Assign(empty.path().c_str());
  ASSERT_EQ(driver.Keys("softright"), 1);
  ASSERT_EQ(driver.CurrentScreenId(), (u32)kScreenIntro);
  EXPECT_GT(driver.freshPaintsByPlace["intro/no world"], 0);
}

}  // namespace

namespace {

// The hirelings' row of the inn with a key's cursor on it: the
// bartender's next step draws the row again, so the frame after two ticks
// hides a cursor that the key left where it was. Away from the bartender
// the frame must show a fresh paint at once.
TEST(InnAtACheck, ACursorTheBartendersNextStepWouldMoveIsCaughtAtOnce) {
  PlayDriver driver;
  ASSERT_EQ(driver.Init(), 1);
  ASSERT_EQ(driver.Start(), 1);
  driver.Adventure()->ComputeViewCells(2);
  driver.Repaint();
  driver.Ticks(2);
  ASSERT_EQ(driver.Keys(kIntoTheTownInn), 1);
  ASSERT_EQ(driver.CurrentScreenId(), (u32)kScreenInn);
  ASSERT_EQ(driver.Keys("6 right right left"), 1);
  InnScreen* inn = InnScreenOf(driver.game);
  ASSERT_GT(inn->hirelingCount, 1);
  ASSERT_EQ(inn->hirelingCursor, 0) << "the cursor went there and back";
  EXPECT_GT(driver.freshPaintsByPlace["inn/hirelings"], 0);

  // The frame as a key that moved the cursor without drawing the row
  // would leave it.
  inn->hirelingCursor = 1;
  inn->DrawHirelings();
  inn->hirelingCursor = 0;
  EXPECT_EQ(DifferencesOfACheck(driver).size(), 1u) << "a frame with the cursor left behind passes";
}

}  // namespace
