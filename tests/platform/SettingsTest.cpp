#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "kit/Host.h"
#include "platform/Settings.h"
#include "support/TempDir.h"
#include "support/TestServices.h"

namespace {

class SettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = kit::SettingsPath();
    path = dir.File("config/varnok/settings.ini");
    kit::SetSettingsPath(path);
  }
  void TearDown() override { kit::SetSettingsPath(saved); }

  void WriteFile(const std::string& text) {
    std::string folder = path.substr(0, path.rfind('/'));
    std::filesystem::create_directories(folder);
    std::ofstream(path) << text;
  }

  TempDir dir;
  std::string path;
  std::string saved;
};

TEST_F(SettingsFile, FirstStartGivesTheDefaults) {
  TestServices game;
  LoadSettings(&game);
  EXPECT_EQ(game.settings.gamma, 100u);
  EXPECT_EQ(game.settings.startSound, 1u);
  EXPECT_EQ(game.settings.startMode, 0u);
  EXPECT_EQ(game.settings.startUnsolved + game.settings.arrowMap + game.settings.mapRotate +
                game.settings.volume,
            0u);
  for (u32 key : game.settings.keys) EXPECT_EQ(key, 0u);
}

TEST_F(SettingsFile, EveryValueRoundTrips) {
  TestServices game;
  GameSettings& s = game.settings;
  s.startMode = 1;
  s.startSound = 0;
  s.startUnsolved = 1;
  s.arrowMap = 1;
  s.mapRotate = 1;
  s.gamma = 130;
  for (int i = 0; i < 12; ++i) s.keys[i] = 100 + i;
  s.volume = 4000000000u;
  SaveSettings(&game);

  TestServices loaded;
  LoadSettings(&loaded);
  const GameSettings& l = loaded.settings;
  EXPECT_EQ(l.startMode, 1u);
  EXPECT_EQ(l.startSound, 0u);
  EXPECT_EQ(l.startUnsolved, 1u);
  EXPECT_EQ(l.arrowMap, 1u);
  EXPECT_EQ(l.mapRotate, 1u);
  EXPECT_EQ(l.gamma, 130u);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(l.keys[i], 100u + i);
  EXPECT_EQ(l.volume, 4000000000u);
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp")) << "written through a temporary file";
}

TEST_F(SettingsFile, GarbledValuesReadAsTheirDefaults) {
  WriteFile("Gamma=12x\nStartSound=-1\nKey3=99999999999\nMapRotate=1\n=5\nnonsense\n\xff\xfe\n");
  TestServices game;
  LoadSettings(&game);
  EXPECT_EQ(game.settings.gamma, 100u);
  EXPECT_EQ(game.settings.startSound, 1u);
  EXPECT_EQ(game.settings.keys[2], 0u);
  EXPECT_EQ(game.settings.mapRotate, 1u) << "the good line still counts";
}

TEST_F(SettingsFile, OneValueIsWrittenWithoutLosingTheOthers) {
  WriteFile("Gamma=90\nStartSound=0\n");
  ASSERT_TRUE(WriteSettingDword(path.c_str(), "Gamma", 120));
  EXPECT_EQ(ReadSettingDword(path.c_str(), "Gamma", 100), 120u);
  EXPECT_EQ(ReadSettingDword(path.c_str(), "StartSound", 1), 0u);
  EXPECT_EQ(ReadSettingDword(path.c_str(), "Missing", 7), 7u);
}

}  // namespace
