#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "kit/Png.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

class HeadlessRun : public ::testing::Test {
 protected:
  std::string Script(const std::string& text) {
    std::string path = dir.File("run.keys");
    std::ofstream(path) << text;
    return path;
  }
  int Run(const std::string& keys, std::vector<std::string> extra = {}) {
    std::vector<std::string> arguments = {"--headless", "--keys", keys, "--shots", dir.File("shots"),
                                          "--config", dir.File("settings.ini")};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return RunProgram("varnok", arguments, dir.File("output.txt"));
  }

  TempDir dir;
};

TEST_F(HeadlessRun, PlaysAScriptAndWritesItsShots) {
  EXPECT_EQ(Run(Script("wait 10\npress action\npress back\nwait 2\nshot start\nquit\n")), 0)
      << ReadText(dir.File("output.txt"));
  std::vector<uint8_t> rgba;
  int width = 0, height = 0;
  ASSERT_TRUE(kit::ReadPngRgba(dir.File("shots/start.png").c_str(), rgba, width, height));
  EXPECT_EQ(width, 176);
  EXPECT_EQ(height, 220);
  EXPECT_TRUE(std::filesystem::exists(dir.File("shots/sounds.log")));
}

TEST_F(HeadlessRun, AMalformedLineStopsTheRunAndNamesIt) {
  EXPECT_EQ(Run(Script("wait 1\npress sideways\n")), 2);
  EXPECT_NE(ReadText(dir.File("output.txt")).find(":2:"), std::string::npos) << ReadText(dir.File("output.txt"));
}

TEST_F(HeadlessRun, MissingGameDataIsAFatalError) {
  std::filesystem::create_directories(dir.File("empty"));
  EXPECT_EQ(Run(Script("wait 1\n"), {"--data", dir.File("empty")}), 1);
  EXPECT_NE(ReadText(dir.File("output.txt")).find("VarnokData"), std::string::npos);
}

// The game data and both worlds copied into a folder of the test's own;
// the saves go into another (--saves), never beside the data.
class NewGameRun : public HeadlessRun {
 protected:
  std::vector<std::string> Folders(const std::string& data) { return {"--data", data, "--saves", saves}; }
  const std::string saves = dir.File("saves");

  std::string DataFolder() {
    const std::string data = dir.File("data");
    std::filesystem::create_directories(data);
    for (const char* name : {"VarnokData.pdb", "Varnok.pdb", "Frostmere.pdb"})
      std::filesystem::copy_file(std::string(VARNOK_BIN_DIR) + "/" + name, data + "/" + name);
    return data;
  }
};

// The logo, the title's "Start New Game", the intro skipped, the town: then
// out by the east gate into the forest, where the birds sing by day.
// Quitting a game in progress keeps it in the automatic save.
TEST_F(NewGameRun, FromTheLogoThroughTheTitleAndTheIntroIntoTheForest) {
  const std::string data = DataFolder();
  std::string keys = "wait 120\nshot title\npress action\nwait 5\npress soft2\nwait 10\nshot town\n";
  for (const char* key : {"left", "up", "up", "up", "up", "up", "up", "left", "up", "up", "up", "right", "up", "up",
                          "up"})
    keys += std::string("press ") + key + "\nwait 4\n";
  keys += "wait 800\nshot forest\nquit\n";
  ASSERT_EQ(Run(Script(keys), Folders(data)), 0) << ReadText(dir.File("output.txt"));
  std::vector<uint8_t> title, town, forest;
  int width = 0, height = 0;
  ASSERT_TRUE(kit::ReadPngRgba(dir.File("shots/title.png").c_str(), title, width, height));
  ASSERT_TRUE(kit::ReadPngRgba(dir.File("shots/town.png").c_str(), town, width, height));
  ASSERT_TRUE(kit::ReadPngRgba(dir.File("shots/forest.png").c_str(), forest, width, height));
  EXPECT_NE(town, title);
  EXPECT_NE(forest, town);
  const std::string sounds = ReadText(dir.File("shots/sounds.log"));
  EXPECT_NE(sounds.find(" 8920\n"), std::string::npos) << "the forest's birds by day:\n" << sounds;
  EXPECT_TRUE(std::filesystem::exists(saves + "/VarnokSave0.pdb"));
  EXPECT_FALSE(std::filesystem::exists(data + "/VarnokSave0.pdb")) << "the data's folder is no place to write";
}

// A game saved from the title's menu into slot 1 and the program left;
// started again, the automatic save's offer declined and slot 1 loaded
// through the load screen, the game looks as it did when it was saved.
TEST_F(NewGameRun, AGameSavedInSlotOneComesBackAsItWas) {
  const std::string data = DataFolder();
  std::string save = "wait 120\npress action\nwait 5\npress soft2\nwait 10\nshot before\n";
  save += "press pound\nwait 3\n";                                         // the title, over the game
  save += "press down\npress down\npress down\npress action\nwait 3\n";  // "Save Game"
  save += "press action\nwait 3\nshot saved\npress action\nwait 3\n";    // slot 1, "Game saved."
  save += "press down\npress down\npress down\npress down\npress down\npress action\nwait 2\n";
  save += "press soft1\nwait 2\n";  // "Exit Game", yes: the program ends here
  ASSERT_EQ(Run(Script(save), Folders(data)), 0) << ReadText(dir.File("output.txt"));
  ASSERT_TRUE(std::filesystem::exists(saves + "/VarnokSave1.pdb"));
  ASSERT_TRUE(std::filesystem::exists(saves + "/VarnokSave0.pdb")) << "leaving a game keeps it";

  std::string load = "wait 120\npress soft2\nwait 2\n";                 // no to the automatic save
  load += "press down\npress action\nwait 3\npress action\nwait 10\n";  // "Load Game", slot 1
  load += "shot after\nquit\n";
  ASSERT_EQ(Run(Script(load), Folders(data)), 0) << ReadText(dir.File("output.txt"));
  std::vector<uint8_t> before, saved, after;
  int width = 0, height = 0;
  ASSERT_TRUE(kit::ReadPngRgba(dir.File("shots/before.png").c_str(), before, width, height));
  ASSERT_TRUE(kit::ReadPngRgba(dir.File("shots/saved.png").c_str(), saved, width, height));
  ASSERT_TRUE(kit::ReadPngRgba(dir.File("shots/after.png").c_str(), after, width, height));
  EXPECT_NE(saved, before) << "the save screen's message was shown";
  EXPECT_EQ(after, before) << "the loaded game shows the view and party it was saved with";
}

// The title's right soft key mutes every sound: steps in the town are
// silent, and the log of sounds played stays empty.
TEST_F(NewGameRun, SoundsMutedOnTheTitleStaySilentInTheGame) {
  const std::string data = DataFolder();
  const std::string keys =
      "wait 120\npress soft2\nwait 2\nshot muted\npress action\nwait 5\npress soft2\nwait 10\n"
      "press up\nwait 2\npress up\nwait 2\npress 1\nwait 2\nquit\n";
  ASSERT_EQ(Run(Script(keys), Folders(data)), 0) << ReadText(dir.File("output.txt"));
  EXPECT_EQ(ReadText(dir.File("shots/sounds.log")), "");
}

// Run as `varnok | true`: the screenshot key's line finds its output closed
// and is dropped, twice, and the game goes on to quit with its automatic
// save, as it would with somebody reading.
TEST_F(NewGameRun, AClosedOutputDropsItsLinesAndTheGameGoesOn) {
  const std::string data = DataFolder();
  const std::string keys =
      "wait 120\npress action\nwait 5\npress soft2\nwait 10\n"  // the title, the intro, the town
      "press screenshot\nwait 2\npress up\nwait 2\npress screenshot\nwait 2\nquit\n";
  std::vector<std::string> arguments = {"--headless", "--keys", Script(keys), "--config", dir.File("settings.ini")};
  for (const std::string& folder : Folders(data)) arguments.push_back(folder);
  ASSERT_EQ(RunProgramWithClosedOutput("varnok", arguments, dir.File("errors.txt")), 0)
      << ReadText(dir.File("errors.txt"));
  EXPECT_TRUE(std::filesystem::exists(saves + "/VarnokSave0.pdb"));
  int shots = 0;
  for (const auto& entry : std::filesystem::directory_iterator(saves + "/screenshots"))
    shots += entry.is_regular_file();
  EXPECT_EQ(shots, 2);
}

}  // namespace
