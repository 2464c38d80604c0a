// A talk the demo world has none of, played through the in-process driver
// (each settled frame held against a fresh paint): an add-on world built
// here from its source, beside the built data, whose one person says more
// than a page holds and asks a question whose answer ends the talk. Its
// test lives with the builder's, the one test program that links it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "adventure/AdventureScreen.h"
#include "adventure/AdventureScreensOf.h"
#include "adventure/ConversationScreen.h"
#include "core/GameCore.h"
#include "core/ScreenId.h"
#include "support/PlayDriver.h"
#include "support/TempDir.h"
#include "tools/DataBuilder.h"
#include "tools/WorldBuilder.h"

namespace {

constexpr const char* kWorldId = "Talkmoor";

const char kWorldFile[] =
    "title \"Talkmoor\"\n"
    "id \"Talkmoor\"\n"
    "format 21\n"
    "map moor01.map\n";

// One room; the party starts facing the teller in the north wall.
const char kMap[] =
    "map moor01\n"
    "title \"Talkmoor hut\"\n"
    "backdrop \"forest\"\n"
    "wall \"house wall 03\"\n"
    "legend \"#\" \"house wall 03\"\n"
    "legend S \"position\" area STARTGAME\n"
    "grid\n"
    "#####\n"
    "#.S.#\n"
    "#...#\n"
    "#####\n"
    "end\n"
    "side 2 0 south \"Man\" area teller\n"
    "area STARTGAME\n"
    "end\n"
    "area teller\n"
    "  text \"[01]Odo\"\n"
    "end\n"
    // Both answers end the talk: nothing follows the page that asks.
    "link teller talk\n"
    "  message(\"Odo the teller clears his throat. 'Long ago, before the town had a wall, the moor was a lake, "
    "and its keeper rowed the travellers across for a copper each. One winter the lake froze, and he walked them "
    "over the ice instead, for the same copper. When the thaw came he would not go back to his boat: he built a "
    "hut where the shore had been and waited for the ice. It never came again, and the lake went down to a "
    "moor. Some say he waits there still, and asks a copper of those who pass. Will you pay him?'\");\n"
    "  question(\"A copper\", \"Not I\");\n"
    "  nextstate(0);\n"
    "end\n";

// The built data and the add-on in a folder of their own; "" on failure.
std::string PlaceTheDataAndTheAddOn(const TempDir& dir) {
  const std::string data = dir.File("data"), source = dir.File("source");
  std::filesystem::create_directories(data);
  std::filesystem::create_directories(source);
  for (const char* built : {"VarnokData.pdb", "Varnok.pdb"})
    std::filesystem::copy_file(std::string(VARNOK_BIN_DIR) + "/" + built, data + "/" + built);
  std::ofstream(source + "/world.txt") << kWorldFile;
  std::ofstream(source + "/moor01.map") << kMap;
  GameCore* game = NewToolGame();
  const int built =
      TakeScramblePad(game, VARNOK_BIN_DIR) && BuildWorldDatabase(game, source, data + "/Talkmoor.pdb", kWorldId, 0);
  delete game;
  return built ? data : "";
}

// The teller's talk: its first page says "continue", the left soft key
// turns to the rest, whose answers stand on the soft keys; the first
// answer ends the talk, so "bye" takes their place, and closes it. Each
// state is the one a fresh paint of the talk draws.
TEST(TalkAddOnWalk, ALongTalkTurnsItsPageAndItsAnswerEndsIt) {
  TempDir dir;
  const std::string data = PlaceTheDataAndTheAddOn(dir);
  ASSERT_NE(data, "");
  PlayDriver driver;
  ASSERT_EQ(driver.Init(data), 1);
  ASSERT_EQ(driver.Start(), 1);
  AdventureScreen* adventure = driver.Adventure();
  ASSERT_EQ(adventure->TravelToMapPosition(kWorldId, "moor01", 2, 1), 1u);
  adventure->ComputeViewCells(0);
  driver.Repaint();
  driver.Ticks(2);

  ASSERT_EQ(driver.Keys("action tick"), 1);
  ASSERT_EQ(driver.CurrentScreenId(), (u32)kScreenConversation);
  const ConversationScreen& talk = *ConversationScreenOf(driver.game);
  EXPECT_EQ(talk.moreText, 1u) << "the words are longer than a page";
  ASSERT_EQ(driver.Keys("softleft"), 1);
  EXPECT_EQ(talk.moreText, 0u);
  EXPECT_EQ(talk.answerCount, 2);
  EXPECT_EQ(talk.continues, 0u);

  ASSERT_EQ(driver.Keys("softleft"), 1);
  ASSERT_EQ(driver.CurrentScreenId(), (u32)kScreenConversation);
  EXPECT_STREQ(talk.GetAnswer(), "A copper");
  EXPECT_EQ(talk.answerCount, 0);
  ASSERT_EQ(driver.Keys("softleft"), 1);
  EXPECT_EQ(driver.CurrentScreenId(), (u32)kScreenAdventure);
}

}  // namespace
