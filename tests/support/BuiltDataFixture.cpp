#include "support/BuiltDataFixture.h"
#include "screens/GameScreens.h"

#include "kit/Host.h"

void BuiltDataFixture::SetUp() {
  savedFolder = kit::ProgramFolder();
  savedSettings = kit::SettingsPath();
  kit::SetProgramFolder(VARNOK_BIN_DIR);
  kit::SetSettingsPath(dir.File("settings.ini"));
  kit::SetCurrent(&backend);
}

void BuiltDataFixture::TearDown() {
  if (started) game.Shutdown();
  kit::SetCurrent(nullptr);
  kit::SetProgramFolder(savedFolder);
  kit::SetSettingsPath(savedSettings);
}

void BuiltDataFixture::StartGame() {
  // A test that starts over (one game per case) lets go of the last one.
  if (started) game.Shutdown();
  started = false;
  ASSERT_EQ(game.Init(7, GameScreens::Shared()), 1);
  started = true;
}
