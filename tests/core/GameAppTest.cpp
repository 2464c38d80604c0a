#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/GameApp.h"
#include "core/GameCore.h"
#include "kit/Files.h"
#include "kit/Host.h"
#include "kit/Keys.h"
#include "kit/NullBackend.h"
#include "platform/FileSystem.h"
#include "platform/GameKey.h"
#include "platform/SystemWrappers.h"
#include "screens/GameScreens.h"
#include "support/TempDir.h"
#include "support/TestGame.h"

namespace {

struct KeyCase {
  u32 virtualKey;
  u32 onDown;
  u32 onUp;
};

// Directions, action and digits act on key-down; Back, the soft keys, star
// and pound on key-up; everything else is dropped on both sides.
const KeyCase kKeyCases[] = {
    {kit::kVkDigit0, 48, 0},          {kit::kVkDigit9, 57, 0},
    {kit::kVkAction, kKeyAction, 0},  {kit::kVkLeft, kKeyLeft, 0},
    {kit::kVkUp, kKeyUp, 0},          {kit::kVkRight, kKeyRight, 0},
    {kit::kVkDown, kKeyDown, 0},      {kit::kVkBack, 0, kKeyBack},
    {kit::kVkSoftLeft, 0, kKeySoftLeft}, {kit::kVkSoftRight, 0, kKeySoftRight},
    {kit::kVkStar, 0, kKeyStar},      {kit::kVkPound, 0, kKeyPound},
    {65, 0, 0},                       {47, 0, 0},
    {58, 0, 0},                       {114, 0, 0},
};

TEST(GameAppKeys, TranslationTables) {
  for (const KeyCase& c : kKeyCases) {
    EXPECT_EQ(GameApp::TranslateKeyDown(c.virtualKey), c.onDown) << c.virtualKey;
    EXPECT_EQ(GameApp::TranslateKeyUp(c.virtualKey), c.onUp) << c.virtualKey;
  }
}

class TickPacing : public ::testing::Test {
 protected:
  void SetUp() override { app.game = &test.game; }
  void TearDown() override { app.game = nullptr; }

  // Calls the idle hook at the given tick count; returns the frames it ran.
  u32 IdleAt(u32 ms) {
    test.backend.SetTickCount(ms);
    u32 before = test.game.frameCounter;
    app.OnIdle();
    return test.game.frameCounter - before;
  }

  TestGame test;
  GameApp app{GameScreens::Shared()};
};

TEST_F(TickPacing, ThirtyMillisecondsFromTheEndOfTheLastTick) {
  app.lastTick = 0;
  EXPECT_EQ(IdleAt(29), 0u);
  EXPECT_EQ(IdleAt(30), 1u);
  // The mark is taken after the tick, then the hook sleeps 1 ms.
  EXPECT_EQ(app.lastTick, 30u);
  EXPECT_EQ(test.backend.TickCount(), 31u);
  EXPECT_EQ(IdleAt(59), 0u);
  EXPECT_EQ(IdleAt(60), 1u);
  // No catching up: a long gap still runs one tick.
  EXPECT_EQ(IdleAt(500), 1u);
  EXPECT_EQ(IdleAt(501), 0u);
}

TEST_F(TickPacing, ACounterThatWrapsRestartsTheCount) {
  app.lastTick = 0xFFFFFFF0u;
  EXPECT_EQ(IdleAt(5), 0u) << "wrapped: the mark moves to the new value";
  EXPECT_EQ(app.lastTick, 5u);
  EXPECT_EQ(IdleAt(34), 0u);
  EXPECT_EQ(IdleAt(35), 1u);
}

TEST_F(TickPacing, WaitHintLetsTheLoopSleepUntilTheNextTick) {
  app.lastTick = 100;
  test.backend.SetTickCount(110);
  EXPECT_EQ(app.IdleWaitMs(), 20u);
  test.backend.SetTickCount(140);
  EXPECT_EQ(app.IdleWaitMs(), 0u);
}

// Quitting from inside the game ends the kit's loop: Run gives status 0 to
// main, and the stop hook, which writes the automatic save, has run.
TEST(GameAppQuit, QuitApplicationEndsTheRunThroughTheStopHook) {
  class QuitOnFirstTick : public GameApp {
   public:
    QuitOnFirstTick() : GameApp(GameScreens::Shared()) {}
    void OnIdle() override {
      GameApp::OnIdle();
      if (game && game->frameCounter > 0) QuitApplication();
    }
    void OnStop() override {
      stoppedWithGame = game != nullptr;
      GameApp::OnStop();
    }
    bool stoppedWithGame = false;
  };
  TempDir dir;
  const std::string savedFolder = kit::ProgramFolder(), savedSettings = kit::SettingsPath();
  kit::SetProgramFolder(VARNOK_BIN_DIR);
  kit::SetSettingsPath(dir.File("settings.ini"));
  kit::NullBackend backend;
  kit::SetCurrent(&backend);
  QuitOnFirstTick app;
  EXPECT_EQ(app.Run(backend, "Varnok", 176, 220), 0);
  EXPECT_TRUE(app.stoppedWithGame);
  EXPECT_EQ(app.game, nullptr);
  kit::SetCurrent(nullptr);
  kit::SetProgramFolder(savedFolder);
  kit::SetSettingsPath(savedSettings);
}

// The automatic save at the program's end on a disk that fails as each of
// the file system's fault switches has it fail: said on stderr, status 1,
// and the old automatic save left as it was; a disk that works saves, 0.
TEST(GameAppQuit, AFailedSaveAtTheEndIsSaidAndEndsWithStatusOne) {
  struct Case {
    const char* what;
    void (*fault)(FileSystem&);
    int status;
    std::string firstLine;  // after "varnok: the game could not be saved in DIR: "
  } cases[] = {
      {"a disk that works", [](FileSystem&) {}, 0, ""},
      {"a full disk", [](FileSystem& files) { files.writeBudget = 100; }, 1, "No space left on device"},
      {"a disk that can't sync", [](FileSystem& files) { files.failSync = 1; }, 1, "Input/output error"},
      {"a read-only folder", [](FileSystem& files) { files.failRename = 1; }, 1, "Read-only file system"},
  };
  class QuitInAGame : public GameApp {
   public:
    QuitInAGame() : GameApp(GameScreens::Shared()) {}
    void OnIdle() override {
      GameApp::OnIdle();
      if (!game || game->frameCounter == 0) return;
      ASSERT_TRUE(game->StartNewGame());
      fault(*game->fileSystem);
      QuitApplication();
    }
    void (*fault)(FileSystem&) = nullptr;
  };
  const std::string savedFolder = kit::ProgramFolder(), savedSettings = kit::SettingsPath(),
                    savedSaves = kit::SaveFolder();
  kit::SetProgramFolder(VARNOK_BIN_DIR);
  // One run that quits in a game, in a folder of its own: what it said and
  // the automatic save it left.
  auto quitInAGame = [](const std::string& folder, void (*fault)(FileSystem&), std::string& said) {
    kit::SetSettingsPath(folder + "/settings.ini");
    kit::SetSaveFolder(folder);
    kit::NullBackend backend;
    kit::SetCurrent(&backend);
    QuitInAGame app;
    app.fault = fault;
    testing::internal::CaptureStderr();
    const int status = app.Run(backend, "Varnok", 176, 220);
    said = testing::internal::GetCapturedStderr();
    kit::SetCurrent(nullptr);
    return status;
  };
  auto fileText = [](const std::string& path) {
    std::stringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
  };
  // The earlier game is a save of the program's own (one it can't read
  // would be kept aside first), told apart by a pixel of its picture.
  std::string earlier;
  {
    TempDir first;
    std::string said;
    ASSERT_EQ(quitInAGame(first.path(), [](FileSystem&) {}, said), 0) << said;
    earlier = fileText(first.File("VarnokSave0.pdb"));
    ASSERT_GT(earlier.size(), 200u);
    const size_t header = ((size_t)(u8)earlier[78] << 24) | ((size_t)(u8)earlier[79] << 16) |
                          ((size_t)(u8)earlier[80] << 8) | (u8)earlier[81];
    earlier.at(header + 12 + 100) ^= 1;
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    std::ofstream(dir.File("VarnokSave0.pdb"), std::ios::binary) << earlier;
    std::string said;
    const int status = quitInAGame(dir.path(), c.fault, said);
    EXPECT_EQ(status, c.status);
    const std::string expected = c.firstLine.empty() ? "" : "varnok: the game could not be saved in " + dir.path() +
                                                              ": " + c.firstLine;
    EXPECT_EQ(said.substr(0, said.find('\n')), expected);
    const std::string kept = fileText(dir.File("VarnokSave0.pdb"));
    if (c.status) {
      EXPECT_EQ(kept, earlier);
    } else {
      EXPECT_NE(kept, earlier);
    }
    EXPECT_EQ(kit::ListFiles(dir.path().c_str(), "*.pdb*"), (std::vector<std::string>{"VarnokSave0.pdb"}))
        << "nothing written beside it stays";
  }
  kit::SetProgramFolder(savedFolder);
  kit::SetSettingsPath(savedSettings);
  kit::SetSaveFolder(savedSaves);
}

}  // namespace
