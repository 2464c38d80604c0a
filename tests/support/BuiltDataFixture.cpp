#include "support/BuiltDataFixture.h"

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
  // A test that starts a second game begins afresh: Init on a started game
  // would drop every service of the first without freeing it.
  if (started) game.Shutdown();
  started = false;
  ASSERT_EQ(game.Init(7), 1);
  started = true;
}
