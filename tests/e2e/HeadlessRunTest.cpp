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

// The game data and both worlds copied into a folder of the test's own, so
// that the saves a run writes there are the test's alone.
class NewGameRun : public HeadlessRun {
 protected:
  std::string DataFolder(bool withWorlds) {
    const std::string data = dir.File("data");
    std::filesystem::create_directories(data);
    std::vector<std::string> names = {"VarnokData.pdb"};
    if (withWorlds) names.insert(names.end(), {"Varnok.pdb", "Frostmere.pdb"});
    for (const std::string& name : names)
      std::filesystem::copy_file(std::string(VARNOK_BIN_DIR) + "/" + name, data + "/" + name);
    return data;
  }
};

TEST_F(NewGameRun, BeginsInTheGameInsteadOfOnTheLogo) {
  const std::string data = DataFolder(true);
  const std::string keys = Script("wait 5\nshot first\nquit\n");
  ASSERT_EQ(Run(keys, {"--data", data}), 0) << ReadText(dir.File("output.txt"));
  std::vector<uint8_t> logo, game;
  int width = 0, height = 0;
  ASSERT_TRUE(kit::ReadPngRgba(dir.File("shots/first.png").c_str(), logo, width, height));
  ASSERT_EQ(Run(keys, {"--start-new-game", "--data", data}), 0) << ReadText(dir.File("output.txt"));
  ASSERT_TRUE(kit::ReadPngRgba(dir.File("shots/first.png").c_str(), game, width, height));
  EXPECT_NE(game, logo);
  // Quitting a game that has only just begun still keeps it.
  EXPECT_TRUE(std::filesystem::exists(data + "/VarnokSave0.pdb"));
}

TEST_F(NewGameRun, WithoutAWorldTheRunStopsAndSavesNothing) {
  const std::string data = DataFolder(false);
  EXPECT_EQ(Run(Script("wait 5\nquit\n"), {"--start-new-game", "--data", data}), 1);
  EXPECT_FALSE(std::filesystem::exists(data + "/VarnokSave0.pdb"));
}

}  // namespace
