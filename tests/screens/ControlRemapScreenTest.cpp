/*
 * Checks how stored control codes map to action indices, and that codes survive a load and save of
 * the settings even when they map to no action. The first test calls the lookup alone; the second
 * goes through the settings file and a started game.
 */
#include <gtest/gtest.h>

#include "core/GameCore.h"
#include "kit/Host.h"
#include "platform/Settings.h"
#include "screens/ControlRemapScreen.h"
#include "screens/GameScreens.h"
#include "support/BuiltDataFixture.h"

namespace {

TEST(ControlBindings, ACodeOutsideTheTableIsNone) {
  struct Case {
    u32 code;
    i32 index;
  };
  // Index 0 means no action. 3010, just past a known code, and the largest u32 must both give it.
  const Case cases[] = {{0, 0}, {1000, 1}, {1002, 3}, {3006, 7}, {3009, 14}, {3010, 0}, {77, 0}, {0xFFFFFFFFu, 0}};
  for (const Case& c : cases) EXPECT_EQ(ControlRemapScreen::ActionIndexFor(c.code), c.index) << c.code;
}

class ControlBindingSettings : public BuiltDataFixture {};

// Nothing in this layout edits the bindings: whatever the file holds, a
// code of the table or not, goes back into it unchanged.
TEST_F(ControlBindingSettings, SavingTheSettingsKeepsEveryBinding) {
  const std::string path = kit::SettingsPath();
  const u32 stored[ControlRemapScreen::kControls] = {1000, 1004, 1002, 1006, 3006, 3001,
                                                     3000, 77,   0,    3009, 123456, 3008};
  for (int i = 0; i < ControlRemapScreen::kControls; ++i)
    ASSERT_TRUE(WriteSettingDword(path.c_str(), ("Key" + std::to_string(i + 1)).c_str(), stored[i]));
  // The file has to be written first, as starting the game reads the bindings from it.
  StartGame();
  EXPECT_EQ(ControlRemapScreenOf(game)->currentActions[0], 1);
  EXPECT_EQ(ControlRemapScreenOf(game)->currentActions[7], 0) << "77 is no action";
  EXPECT_EQ(ControlRemapScreenOf(game)->currentActions[9], 14);
  game.SaveSettings();
  // 77 became index 0 on loading, so a save rebuilt from the indices would lose it. The default
  // 999 is not among the stored codes, so a missing key fails too.
  for (int i = 0; i < ControlRemapScreen::kControls; ++i)
    EXPECT_EQ(ReadSettingDword(path.c_str(), ("Key" + std::to_string(i + 1)).c_str(), 999), stored[i]) << i;
}

}  // namespace
