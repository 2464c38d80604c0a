// What a player is told on the screen when a save loads with less than it
// stored: the notice in the message box over the view, page by page as the
// action key turns them, each page whole and above the party's panel, and
// the keys that wait while a page is left to show. The saves are the
// game's own, changed as a damaged file or an update of an
// add-on changes them, and loaded from the title menu.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "adventure/AdventureScreen.h"
#include "core/GameCore.h"
#include "core/HirelingRoster.h"
#include "core/Party.h"
#include "core/ScreenId.h"
#include "platform/GameKey.h"
#include "platform/String.h"
#include "support/MessageBoxPages.h"
#include "support/PlayDriver.h"
#include "support/StoredWorldStates.h"

namespace {

using Records = StoredWorldStates::Records;

// A cell no map of the demo worlds reaches.
constexpr i32 kOffEveryMap = 1000;

class LoadNoticePages : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(driver.Init(), 1);
    ASSERT_EQ(driver.Start(), 1);
  }

  // The game saved in slot 1, its save changed, and loaded from the title
  // menu over the game: "Load Game", yes to the question, slot 1.
  void SaveChangeAndLoad(const std::function<void(StoredWorldStates&)>& change) {
    ASSERT_EQ(driver.game.SaveGame(1), 1);
    Records records = SlotRecords(driver.game, 1);
    StoredWorldStates stored(&driver.game, records);
    change(stored);
    stored.Put();
    WriteSlot(driver.game, 1, records);
    LoadSlotOne();
  }
  void LoadSlotOne() {
    ASSERT_EQ(driver.Keys("pound tick down down action tick softleft tick action tick"), 1);
    ASSERT_EQ(driver.CurrentScreenId(), (u32)kScreenAdventure);
  }

  std::vector<std::string> ReadPages() { return ReadMessageBoxPages(driver); }

  PlayDriver driver;
};

TEST_F(LoadNoticePages, FiftySixWorldsInTheHistoryTellWhatTheNextSaveDropsFirst) {
  SaveChangeAndLoad(FiftySixWorlds);
  EXPECT_EQ(ReadPages(), kFiftySixWorldsPages);
}

TEST_F(LoadNoticePages, AMissingAddOnAndAMapResetAreBothShown) {
  SaveChangeAndLoad([](StoredWorldStates& stored) {
    stored.AddGoneWorld("Ghost", "Frostmere");
    stored.MapOf("Frostmere", "frost01").x = kOffEveryMap;
  });
  EXPECT_EQ(ReadPages(),
            (std::vector<std::string>{
                "The party's place on the map Frostmere shore (frost01) of the world Frostmere lay off that map. It is "
                "moved to the map's start.",
                "The world has changed since the save was made, or the save is damaged. The world Ghost of this game "
                "is missing. Its state is kept for its return."}));
}

TEST_F(LoadNoticePages, ThreeMapsResetAreAllNamed) {
  SaveChangeAndLoad([](StoredWorldStates& stored) {
    stored.MapOf("Frostmere", "frost01").x = kOffEveryMap;
    stored.MapOf("Frostmere", "frost02").y = kOffEveryMap;
    stored.MapOf("Varnok", "dungeon01").x = -1;
  });
  EXPECT_EQ(ReadPages(),
            (std::vector<std::string>{
                "The party's place on the map Cellar (dungeon01) of the world Varnok lay off that map. It is moved to "
                "the map's start.",
                "The party's places on the maps Frostmere shore (frost01), Ice cave (frost02) of the world Frostmere "
                "lay off those maps.",
                "Each is moved to its map's start. The worlds have changed since the save was made, or the save is "
                "damaged."}));
  EXPECT_EQ(driver.MapName(), "city01") << "the party's own place was sound";
}

// An update of the add-on renamed the ice cave the party stood in: the
// party stands on the add-on's start place, as a new game would stand it
// on the main world's.
TEST_F(LoadNoticePages, ThePartysMapGoneStandsItOnItsWorldsStart) {
  SaveChangeAndLoad([](StoredWorldStates& stored) {
    stored.currentWorld = "Frostmere";
    StoredWorldStates::StoredWorld& frostmere = stored.WorldOf("Frostmere");
    frostmere.currentMap = 1;
    ASSERT_EQ(frostmere.maps.at(1).name, "frost02");
    frostmere.maps.at(1).name = "frost09";
    frostmere.maps.at(1).x = 5;
    frostmere.maps.at(1).y = 4;
  });
  EXPECT_EQ(driver.MapName(), "frost01");
  EXPECT_EQ(driver.PartyX(), 2);
  EXPECT_EQ(driver.PartyY(), 3);
  EXPECT_EQ(ReadPages(), (std::vector<std::string>{"The map frost09 of the world Frostmere, where the party stood, is "
                                                     "gone. The party stands at the world's start, in Frostmere "
                                                     "shore."}));
}

// An update of the add-on that walls up the cell a save holds for the
// party, on the map it stands on: the cave cut from nine columns to seven
// makes a stored (6, 3) its east wall, and a pine planted on the shore
// stands on (3, 2). The party stands on that map's start (the cave has no
// STARTGAME: its first open cell, the stairs up), the notice names the
// world and the map, and the party walks on from there.
TEST_F(LoadNoticePages, APartysPlaceWalledUpByAnUpdateIsMovedToTheMapsStart) {
  const struct {
    const char* what;
    int map;  // in Frostmere's list
    const char* name;
    const char* title;
    i32 x, y, facing;
    i32 startX, startY, steppedX, steppedY;
  } cases[] = {
      {"the cave's east wall", 1, "frost02", "Ice cave", 6, 3, 2, 1, 1, 1, 2},
      {"a pine on the shore", 0, "frost01", "Frostmere shore", 3, 2, 0, 2, 3, 2, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SaveChangeAndLoad([&](StoredWorldStates& stored) {
      stored.currentWorld = "Frostmere";
      StoredWorldStates::StoredWorld& frostmere = stored.WorldOf("Frostmere");
      frostmere.currentMap = c.map;
      StoredWorldStates::StoredMap& map = frostmere.maps.at((size_t)c.map);
      ASSERT_EQ(map.name, c.name);
      map.x = c.x;
      map.y = c.y;
      map.facing = c.facing;
    });
    EXPECT_EQ(driver.MapName(), c.name);
    EXPECT_EQ(driver.PartyX(), c.startX);
    EXPECT_EQ(driver.PartyY(), c.startY);
    EXPECT_EQ(ReadPages(), (std::vector<std::string>{std::string("The party's place on the map ") + c.title + " (" +
                                                         c.name +
                                                         ") of the world Frostmere is a cell no party can stand on. "
                                                         "It is moved to the map's start.",
                                                     "The world has changed since the save was made, or the save "
                                                     "is damaged."}));
    ASSERT_EQ(driver.Keys("up"), 1);
    EXPECT_EQ(driver.PartyX(), c.steppedX) << "a step from the start";
    EXPECT_EQ(driver.PartyY(), c.steppedY);
  }
}

// World ids are the add-on makers' own, of any length: ids wider than the
// box, with no space to break at, go on by characters on the next line,
// and every sentence after them is still shown, on a page of its own when
// the box is full: what the next save drops, the advice to copy the slot's
// file, the worlds missing and what is kept of them.
TEST_F(LoadNoticePages, WorldIdsWiderThanTheBoxGoOnOnTheNextLine) {
  SaveChangeAndLoad([](StoredWorldStates& stored) {
    for (int n = 0; n < 54; ++n)
      stored.AddGoneWorld("Northernicefieldsexpan" + std::string(n < 10 ? "0" : "") + std::to_string(n), "Frostmere");
  });
  EXPECT_EQ(ReadPages(),
            (std::vector<std::string>{
                "A saved game holds at most 55 worlds: the next save drops the state of Northernicefieldsexpan\r53.",
                "To keep it, copy VarnokSave1.pdb aside before the next save.",
                "The worlds Northernicefieldsexpan\r00, Northernicefieldsexpan\r01, Northernicefieldsexpan\r02,",
                "Northernicefieldsexpan\r03, Northernicefieldsexpan\r04 and 49 more of this game are missing. The "
                "others' states are kept for their return."}));
}

// A save whose history holds worlds of these ids, gone from the game, and
// what its load shows and says.
struct LineEndsInIds {
  const char* name;
  std::vector<std::string> ids;
  std::vector<std::string> pages;
  std::string said;  // on stderr
};

void PrintTo(const LineEndsInIds& ids, std::ostream* out) { *out << ids.name; }

class LineEndsInWorldIds : public LoadNoticePages, public ::testing::WithParamInterface<LineEndsInIds> {};

// World ids are the add-on makers' own, of any bytes: a line feed or a
// carriage return in one (which the font takes for the end of the box's
// text, or of a line) is drawn as a mark, and every sentence after it is
// shown: what the next save drops, the advice to copy the slot's file, the
// list of missing worlds and what is kept. stderr names them as stored.
TEST_P(LineEndsInWorldIds, EndNoSentenceOfTheNotice) {
  const LineEndsInIds& c = GetParam();
  testing::internal::CaptureStderr();
  SaveChangeAndLoad([&](StoredWorldStates& stored) {
    for (const std::string& id : c.ids) stored.AddGoneWorld(id, "Frostmere");
  });
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find(c.said), std::string::npos) << said;
  EXPECT_EQ(ReadPages(), c.pages);
}

std::vector<std::string> FiftyFourIdsWithLineEnds() {
  std::vector<std::string> ids;
  for (int n = 0; n < 54; ++n)
    ids.push_back(n == 0 ? "North\r\nern" : n == 53 ? "South\nern" : "Ghost" + std::to_string(n));
  return ids;
}

const LineEndsInIds kLineEndsInIds[] = {
    {"OneWorldMissing",
     {"North\nern"},
     {"The world North?ern of this game is missing. Its state is kept for its return."},
     "The world North\nern of this game is missing."},
    {"AWorldOfACarriageReturn",
     {"North\rern"},
     {"The world North?ern of this game is missing. Its state is kept for its return."},
     "The world North\rern of this game is missing."},
    {"FiftySixWorlds",
     FiftyFourIdsWithLineEnds(),
     {"A saved game holds at most 55 worlds: the next save drops the state of South?ern. To keep it, copy "
      "VarnokSave1.pdb aside before the next save.",
      "The worlds North??ern, Ghost1, Ghost2, Ghost3, Ghost4 and 49 more of this game are missing. The others' "
      "states are kept for their return."},
     "the next save drops the state of South\nern. To keep it"},
};

INSTANTIATE_TEST_SUITE_P(Ids, LineEndsInWorldIds, ::testing::ValuesIn(kLineEndsInIds),
                         [](const ::testing::TestParamInfo<LineEndsInIds>& info) { return info.param.name; });

// A key that would open something over the notice, pressed while it has a
// page left, and what the key does when it acts.
struct KeyOverTheNotice {
  const char* name;
  const char* keys;
  bool (*acted)(PlayDriver& driver);
};

void PrintTo(const KeyOverTheNotice& key, std::ostream* out) { *out << key.keys; }

class KeysOverALoadNotice : public LoadNoticePages, public ::testing::WithParamInterface<KeyOverTheNotice> {};

// In the cellar wing with a second member and the wolves ahead, a load
// whose notice has two pages: while a page is left, each key that would
// open something over the box waits (the right soft key's spell book, the
// left soft key's blow that starts a round, a member's digit, the chosen
// member's opening her page), since under any of them the action key would
// turn the notice's pages unseen; the action key then shows both pages
// whole. On the last page the same key does what it does over any box.
TEST_P(KeysOverALoadNotice, WaitWhileItHasAPageLeftAndActOnItsLast) {
  const KeyOverTheNotice& key = GetParam();
  AdventureScreen& screen = *driver.Adventure();
  ASSERT_EQ(screen.ChangeMap("cellarwing", 0, 0, 0), 1u);
  screen.ComputeViewCells(1);
  driver.Repaint();
  driver.Ticks(2);
  driver.game.party->AddMember(driver.game.roster->At(1));
  driver.Repaint();
  ASSERT_EQ(driver.Keys("up left up"), 1);
  SaveChangeAndLoad(FiftySixWorlds);
  const i32 chosen = screen.activeCharacter;
  ASSERT_GE(chosen, 0);
  ASSERT_EQ(driver.Keys(key.keys), 1);
  EXPECT_FALSE(key.acted(driver)) << "the key waits";
  EXPECT_EQ(driver.CurrentScreenId(), (u32)kScreenAdventure);
  EXPECT_EQ(screen.overlay, (u32)AdventureScreen::kOverlayNone);
  EXPECT_EQ(screen.roundFlag, 0u);
  EXPECT_EQ(screen.activeCharacter, chosen);
  EXPECT_EQ(ReadPages(), kFiftySixWorldsPages);

  LoadSlotOne();
  driver.Press(kKeyAction);
  ASSERT_TRUE(driver.MessageBoxUp()) << "the last page";
  ASSERT_EQ(driver.Keys(key.keys), 1);
  EXPECT_TRUE(key.acted(driver)) << "on the last page the key acts as over any box";
}

const KeyOverTheNotice kKeysOverTheNotice[] = {
    {"TheRightSoftKeysSpellBook", "softright",
     [](PlayDriver& driver) { return driver.Adventure()->overlay == AdventureScreen::kOverlaySpellBook; }},
    {"TheLeftSoftKeysBlowThatStartsARound", "softleft",
     [](PlayDriver& driver) { return driver.Adventure()->roundFlag == 1; }},
    {"TheChosenMembersDigitAndHerPage", "1",
     [](PlayDriver& driver) { return driver.CurrentScreenId() == kScreenCharacter; }},
    {"AnotherMembersDigit", "2", [](PlayDriver& driver) { return driver.Adventure()->activeCharacter == 1; }},
};

INSTANTIATE_TEST_SUITE_P(Keys, KeysOverALoadNotice, ::testing::ValuesIn(kKeysOverTheNotice),
                         [](const ::testing::TestParamInfo<KeyOverTheNotice>& info) { return info.param.name; });

}  // namespace
