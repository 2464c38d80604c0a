// A headless run never reads or writes the player's own settings: without
// --config it plays with a settings file of its own.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// The title's "Start New Game", the intro skipped, two steps in the town:
// each step is a sound.
const char kWalkKeys[] = "wait 120\npress action\nwait 5\npress soft2\nwait 10\npress up\nwait 2\npress up\nwait 2\nquit\n";
// The player's own settings: a silent game, a darker screen, a comment.
const char kPlayersSettings[] = "# mine\nStartSound=0\nGamma=90\n";

class PlayerSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ofstream(dir.File("run.keys")) << kWalkKeys;
    for (const char* folder : {"home/.config/varnok", "xdg/varnok", "tmp"}) fs::create_directories(dir.File(folder));
    for (const std::string& file : {PlayersFile(), dir.File("home/.config/varnok/settings.ini")}) {
      std::ofstream(file) << kPlayersSettings;
      chmod(file.c_str(), 0600);
    }
  }
  std::string PlayersFile() const { return dir.File("xdg/varnok/settings.ini"); }
  int Run(std::vector<std::string> extra) {
    std::vector<std::string> arguments = {"--headless", "--keys",  dir.File("run.keys"), "--shots",
                                          dir.File("shots"), "--saves", dir.File("saves")};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    const std::string home = dir.File("home"), xdg = dir.File("xdg"), tmp = dir.File("tmp");
    return RunProgram("varnok", arguments, dir.File("output.txt"),
                      {{"HOME", home.c_str()}, {"XDG_CONFIG_HOME", xdg.c_str()}, {"TMPDIR", tmp.c_str()}}, 60);
  }
  std::string Sounds() const { return ReadText(dir.File("shots/sounds.log")); }

  TempDir dir;
};

TEST_F(PlayerSettings, AHeadlessRunWithoutConfigLeavesThePlayersFileAndItsValuesAlone) {
  ASSERT_EQ(Run({}), 0) << ReadText(dir.File("output.txt"));
  EXPECT_NE(Sounds(), "") << "the player's StartSound=0 was taken";
  for (const char* folder : {"xdg/varnok", "home/.config/varnok"}) {
    SCOPED_TRACE(folder);
    const std::string file = dir.File(std::string(folder) + "/settings.ini");
    EXPECT_EQ(ReadText(file), kPlayersSettings);
    struct stat info;
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.File(folder)), {}), 1) << "nothing was written beside it";
  }
  EXPECT_TRUE(fs::is_empty(dir.File("tmp"))) << "the run's own folder is gone";
}

// The same file named with --config is the run's: its StartSound=0 is
// in effect, so the walk is silent.
TEST_F(PlayerSettings, TheFileNamedWithConfigIsTheOneUsed) {
  ASSERT_EQ(Run({"--config", PlayersFile()}), 0) << ReadText(dir.File("output.txt"));
  EXPECT_EQ(Sounds(), "");
}

}  // namespace
