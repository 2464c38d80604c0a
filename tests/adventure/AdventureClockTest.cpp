#include <gtest/gtest.h>

#include <string>

#include "adventure/AdventureScreen.h"
#include "adventure/ViewTestGame.h"
#include "core/Map.h"
#include "core/Party.h"
#include "mapobjects/BackgroundObject.h"
#include "screens/GameScreens.h"
#include "support/BuiltDataFixture.h"

namespace {

// A kind whose pictures are shaded by the backdrop's tables: it notes
// where the party stood and the set it was loaded with each time it loads.
class ShadedKindProbe : public MapObject {
 public:
  ShadedKindProbe(i32 kind, AdventureScreen* screen) {
    kindId = kind;
    adventure = screen;
    needed = 1;
  }
  void LoadImages(RemapSet* shade, RemapSet* second) override {
    MapObject::LoadImages(shade, second);
    ++loads;
    loadedAtY = adventure->CurrentMap()->partyY;
  }
  i32 loads = 0;
  i32 loadedAtY = -1;
};

// A view game on a 3 x 3 map with the party at the bottom facing north,
// a backdrop (kind 22) with day and night tables, and one shaded kind
// loaded with the day's.
class ClockTestGame : public ViewTestGame {
 public:
  static constexpr i32 kBackdropKind = 22, kShadedKind = 30;
  ClockTestGame() {
    MakeMap(3, 3, 1, 1, 2);
    backdrop = new BackgroundObject;
    backdrop->kindId = kBackdropKind;
    backdrop->adventure = adventure;
    backdrop->SetOptions(1);
    backdrop->dayFirst = &day[0];
    backdrop->daySecond = &day[1];
    backdrop->SetNightRemapSets(&night[0], &night[1]);
    backdrop->shadeSet = &day[0];
    game.registry->kinds[kBackdropKind] = backdrop;
    shaded = new ShadedKindProbe(kShadedKind, adventure);
    shaded->LoadImages(&day[0], &day[1]);
    shaded->loads = 0;
    game.registry->kinds[kShadedKind] = shaded;
    map.defaultKinds[Map::kBackdrop].kind = kBackdropKind;
    adventure->SetCurrentMap(&map);
    adventure->ComputeViewCells(0);
  }
  RemapSet day[2], night[2];
  BackgroundObject* backdrop = nullptr;
  ShadedKindProbe* shaded = nullptr;
};

}  // namespace

TEST(AdventureClockTest, TheClockReadsAsDaysHoursAndMinutes) {
  struct Case {
    u32 minutes;
    const char* text;
    u32 day, hour, minute;
    const char* amPm;
    u32 dayTime;
  };
  const Case cases[] = {
      {360, "Day 1, 6:00 am", 1, 6, 0, "am", 1},    {750, "Day 1, 12:30 pm", 1, 12, 30, "pm", 1},
      {1440, "Day 2, 0:00 am", 2, 0, 0, "am", 0},   {1439, "Day 1, 11:59 pm", 1, 23, 59, "pm", 0},
      {359, "Day 1, 5:59 am", 1, 5, 59, "am", 0},   {1319, "Day 1, 9:59 pm", 1, 21, 59, "pm", 1},
      {1320, "Day 1, 10:00 pm", 1, 22, 0, "pm", 0}, {15, "Day 1, 0:15 am", 1, 0, 15, "am", 0},
  };
  AdventureScreen adventure;
  for (const Case& c : cases) {
    adventure.gameTime = c.minutes;
    String text;
    GameCore::DescribeGameTime(c.minutes, text);
    EXPECT_STREQ(text.CStr(), c.text) << c.minutes;
    EXPECT_EQ(adventure.GetGameDay(), c.day) << c.minutes;
    EXPECT_EQ(adventure.GetGameHour(), c.hour) << c.minutes;
    EXPECT_EQ(adventure.GetGameMinute(), c.minute) << c.minutes;
    EXPECT_STREQ(adventure.GetAmPmText(), c.amPm) << c.minutes;
    EXPECT_EQ(adventure.IsDayTime(), c.dayTime) << c.minutes;
    EXPECT_EQ(adventure.IsNight(), 1 - c.dayTime) << c.minutes;
  }
  // A stored time ahead of the clock is no time ago, not a huge one.
  adventure.gameTime = 600;
  EXPECT_EQ(adventure.GetMinutesSince(480), 120u);
  EXPECT_EQ(adventure.GetHoursSince(480), 2u);
  EXPECT_EQ(adventure.GetMinutesSince(601), 0u);
  EXPECT_EQ(adventure.GetHoursSince(5000), 0u);
}

TEST(AdventureClockTest, AMinuteDoesTheHoursWorkOnlyOnTheHourAndANightAlways) {
  ClockTestGame t;
  AdventureScreen& adventure = *t.adventure;
  t.game.party = new Party;
  Party& party = *t.game.party;
  party.SetEffect(0, 3);
  party.effectDuration[0] = 100;
  t.map.visitTime = 7;

  adventure.gameTime = 600;
  adventure.AddGameMinute();
  EXPECT_EQ(adventure.gameTime, 601u);
  EXPECT_EQ(party.effectDuration[0], 99) << "every minute counts the effects down";
  EXPECT_EQ(t.map.visitTime, 7u) << "not a full hour";

  adventure.gameTime = 659;
  adventure.AddGameMinute();
  EXPECT_EQ(t.map.visitTime, 660u);
  EXPECT_EQ(party.effectDuration[0], 98);

  // Eight hours at the inn: the effects tick once, not 480 times, and the
  // full hour's work runs though 10:23 + 8 h is no full hour.
  adventure.gameTime = 623;
  adventure.AddGameHours(8);
  EXPECT_EQ(adventure.gameTime, 623u + 480u);
  EXPECT_EQ(party.effectDuration[0], 97);
  EXPECT_EQ(t.map.visitTime, 1103u);
}

TEST(AdventureClockTest, TheStepIntoTheNightReloadsThePicturesBeforeThePartyMoves) {
  ClockTestGame t;
  AdventureScreen& adventure = *t.adventure;
  // 21:58 to 21:59: no full hour, nothing reloads.
  adventure.gameTime = 1318;
  EXPECT_EQ(adventure.MoveParty(AdventureScreen::kMoveForward), 0u);
  EXPECT_EQ(t.map.partyY, 1);
  EXPECT_EQ(t.shaded->loads, 0);
  // The step's monsters' turn runs out: its delay, then a step with no monster.
  for (int tick = 0; tick < 3; ++tick) EXPECT_EQ(adventure.RunMonstersTurnTick(), 0u);
  EXPECT_EQ(adventure.IsMonstersTurnPending(), 0u);

  EXPECT_EQ(adventure.MoveParty(AdventureScreen::kMoveBack), 0u);
  EXPECT_EQ(adventure.gameTime, 1320u);
  EXPECT_EQ(t.backdrop->shadeSet, &t.night[0]);
  EXPECT_EQ(t.shaded->loads, 1);
  EXPECT_EQ(t.shaded->shadeSet, &t.night[0]);
  EXPECT_EQ(t.shaded->loadedAtY, 1) << "the party was still on the cell it left";
  EXPECT_EQ(t.map.partyY, 2);
  EXPECT_STREQ(t.game.progress.text.CStr(), "night-time...");
  EXPECT_EQ(t.game.progress.active, 0u);
}

TEST(AdventureClockTest, AMapWithoutARealBackdropKeepsItsPicturesOnTheHour) {
  ClockTestGame t;
  AdventureScreen& adventure = *t.adventure;
  // Some other kind where the backdrop belongs.
  t.AddKind(ClockTestGame::kBackdropKind);
  adventure.SetCurrentMap(&t.map);
  adventure.gameTime = 1319;
  adventure.AddGameMinute();
  EXPECT_EQ(t.shaded->loads, 0);
  EXPECT_STREQ(t.game.progress.text.CStr(), "");
  EXPECT_EQ(t.map.visitTime, 1320u) << "the rest of the hour's work still runs";
}

namespace {

class TownClock : public BuiltDataFixture {};

}  // namespace

TEST_F(TownClock, TheTownTurnsToItsNightTablesAtTenInTheEvening) {
  StartGame();
  ASSERT_GE(game.NewGame(1), 3);
  game.NewGame(0);
  AdventureScreen* adventure = AdventureScreenOf(game);
  Map* town = adventure->currentMap;
  ASSERT_NE(town, nullptr);
  auto* backdrop = static_cast<BackgroundObject*>(adventure->backgroundObject);
  ASSERT_NE(backdrop, nullptr);
  ASSERT_EQ(backdrop->classCode, BackgroundObject::kClassCode);
  ASSERT_EQ(backdrop->shadeSet, backdrop->dayFirst);
  // Turn until the way ahead is open.
  for (int turns = 0; turns < 4; ++turns) {
    MapCell* ahead = town->GetCell(town->partyX + adventure->forwardDx, town->partyY + adventure->forwardDy);
    if (ahead && !town->IsCellBlocked(ahead, 1)) break;
    adventure->MoveParty(AdventureScreen::kMoveTurnLeft);
  }
  const i32 x = town->partyX, y = town->partyY;
  adventure->gameTime = 22 * 60 - 1;
  adventure->MoveParty(AdventureScreen::kMoveForward);
  EXPECT_NE(town->partyX * 1000 + town->partyY, x * 1000 + y) << "the party stepped";
  EXPECT_EQ(adventure->gameTime, 22u * 60u);
  EXPECT_EQ(backdrop->shadeSet, backdrop->nightFirst);
  EXPECT_STREQ(game.progress.text.CStr(), "night-time...");
  EXPECT_EQ(game.progress.active, 0u);
}
