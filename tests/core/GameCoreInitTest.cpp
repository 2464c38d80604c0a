#include <gtest/gtest.h>

#include <fstream>

#include "core/GameCore.h"
#include "kit/Host.h"
#include "kit/NullBackend.h"
#include "platform/Canvas.h"
#include "platform/SoundPlayer.h"
#include "screens/GameScreens.h"
#include "screens/LogoScreen.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

// GameCore started on the data the build made, with a settings file of
// the test's own.
class GameCoreStart : public ::testing::Test {
 protected:
  void SetUp() override {
    savedFolder = kit::ProgramFolder();
    savedSettings = kit::SettingsPath();
    kit::SetProgramFolder(VARNOK_BIN_DIR);
    kit::SetSettingsPath(dir.File("settings.ini"));
    kit::SetCurrent(&backend);
  }
  void TearDown() override {
    kit::SetCurrent(nullptr);
    kit::SetProgramFolder(savedFolder);
    kit::SetSettingsPath(savedSettings);
  }
  void Settings(const char* text) { std::ofstream(dir.File("settings.ini")) << text; }

  TempDir dir;
  kit::NullBackend backend;
  std::string savedFolder, savedSettings;
};

TEST_F(GameCoreStart, BuildsEverythingAndEndsOnTheLogoScreen) {
  GameCore game;
  ASSERT_EQ(game.Init(7, GameScreens::Shared()), 1);
  EXPECT_EQ(game.firstStart, 1u);
  EXPECT_EQ(game.deviceMode, 7u);
  EXPECT_EQ(game.current, (Screen*)LogoScreenOf(game));
  EXPECT_NE(game.scrambleTable, nullptr);
  EXPECT_NE(game.fonts, nullptr);
  EXPECT_NE(game.registry, nullptr);
  EXPECT_NE(game.frameFill, nullptr) << "the interface images load";
  EXPECT_NE(game.softKeyLeft, nullptr);
  for (Image* icon : game.schoolIcons) EXPECT_NE(icon, nullptr);
  // The shared colours are the palette's own entries.
  EXPECT_EQ(game.colours[0].index, game.canvas->NearestColour(0, 0, 0));
  EXPECT_EQ(game.colours[1].index, game.canvas->NearestColour(255, 255, 255));
  EXPECT_EQ(game.settings.startMode, 3u) << "a first start";
  EXPECT_EQ(game.settings.gamma, 100u);
  EXPECT_FALSE(game.sound->IsMuted());
  EXPECT_EQ(game.IsGameInProgress(), 0) << "no world before a game starts: nothing to save";
}

TEST_F(GameCoreStart, StartModeAndStartSoundFromTheSettings) {
  struct Case {
    const char* settings;
    u32 startMode;
    int muted;
  } cases[] = {
      {"StartMode=2\n", 3, 0},
      {"StartMode=1\nStartSound=0\n", 1, 1},
      {"StartMode=3\nStartSound=1\n", 3, 0},
  };
  for (const Case& c : cases) {
    Settings(c.settings);
    GameCore game;
    ASSERT_EQ(game.Init(7, GameScreens::Shared()), 1);
    EXPECT_EQ(game.settings.startMode, c.startMode) << c.settings;
    EXPECT_EQ(game.sound->IsMuted(), c.muted) << c.settings;
  }
}

// Game data that is missing, or opens but lacks a record the game reads,
// stops the start: the program would run on a black screen.
TEST_F(GameCoreStart, MissingOrUnusableGameDataStopsTheStart) {
  std::string noRecords(80, '\0');  // a header of creator "Varn" and a record count of 0
  noRecords.replace(60, 8, "dataVarn");
  struct Case {
    const char* what;
    std::string bytes;  // of VarnokData.pdb; empty: no file at all
  } cases[] = {
      {"missing", ""},
      {"no records", noRecords},
      {"a maps database under the name", ReadText(std::string(VARNOK_BIN_DIR) + "/Frostmere.pdb")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir data;
    if (!c.bytes.empty()) std::ofstream(data.File("VarnokData.pdb"), std::ios::binary) << c.bytes;
    kit::SetProgramFolder(data.path() + "/");
    GameCore game;
    EXPECT_EQ(game.Init(7, GameScreens::Shared()), 0);
    EXPECT_EQ(game.canvas, nullptr) << "nothing is drawn without the data";
  }
}

}  // namespace
