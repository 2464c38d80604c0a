#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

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
  WriteFile("");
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

// A settings file kept elsewhere (in a dotfiles folder, say) and linked in:
// the write lands in the file the link leads to, the link stays a link, and
// the comments and names the game doesn't know are kept as they were.
TEST_F(SettingsFile, AWriteThroughALinkKeepsTheLinkAndEveryLineItDoesNotSet) {
  std::filesystem::create_directories(dir.File("dotfiles"));
  std::filesystem::create_directories(dir.File("config/varnok"));
  const std::string target = dir.File("dotfiles/varnok.ini");
  std::ofstream(target) << "# my settings\n"
                           "Gamma=90\n"
                           "Theme=dark\n"
                           "\n"
                           "  an odd line\n"
                           "StartSound=0\r\n"
                           "Gamma=95\n";
  std::filesystem::create_symlink("../../dotfiles/varnok.ini", path);

  TestServices game;
  LoadSettings(&game);
  EXPECT_EQ(game.settings.gamma, 95u) << "the last line of a name counts";
  EXPECT_EQ(game.settings.startSound, 0u);
  game.settings.gamma = 120;
  game.settings.startSound = 1;
  SaveSettings(&game);

  EXPECT_TRUE(std::filesystem::is_symlink(path));
  std::ifstream in(target);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text.rfind("# my settings\nGamma=120\nTheme=dark\n\n  an odd line\nStartSound=1\r\nGamma=120\n", 0), 0u)
      << text;
  EXPECT_NE(text.find("\nKey12=0\n"), std::string::npos) << "the values it lacked are added";
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.File("dotfiles")), {}), 1)
      << "no temporary file is left";

  TestServices loaded;
  LoadSettings(&loaded);
  EXPECT_EQ(loaded.settings.gamma, 120u);
  EXPECT_EQ(loaded.settings.startSound, 1u);
  EXPECT_EQ(ReadSettingDword(path.c_str(), "Theme", 7), 7u) << "not a number: read as its default";
}

// Only the default file's folder is made (a first start); a path given
// with --config is never the start of a folder chain.
TEST_F(SettingsFile, OnlyTheDefaultFolderIsMade) {
  TestServices game;
  SaveSettings(&game);
  EXPECT_FALSE(std::filesystem::exists(dir.File("config"))) << "the given path's folder was made";

  const char* savedConfig = getenv("XDG_CONFIG_HOME");
  std::string saved = savedConfig ? savedConfig : "";
  setenv("XDG_CONFIG_HOME", dir.File("xdg").c_str(), 1);
  kit::SetSettingsPath("");
  SaveSettings(&game);
  EXPECT_TRUE(std::filesystem::exists(dir.File("xdg/varnok/settings.ini")));
  if (savedConfig) setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  else unsetenv("XDG_CONFIG_HOME");
}

// A file too large to be a settings file of ours gives the defaults and is
// never replaced by them.
// Each failed operation is said once: the start's read and the writes
// after it, which fail for the same reason.
TEST_F(SettingsFile, AnOversizedFileIsLeftAlone) {
  WriteFile("Gamma=90\n" + std::string((1u << 20), '#'));
  TestServices game;
  testing::internal::CaptureStderr();
  LoadSettings(&game);
  EXPECT_EQ(game.settings.gamma, 100u);
  SaveSettings(&game);
  SaveSettings(&game);
  const std::string head = "varnok: settings file " + path + ": is larger than 1 MB; ";
  EXPECT_EQ(testing::internal::GetCapturedStderr(), head + "the defaults are used and the file is left as it is\n" +
                                                        head + "the settings are not saved\n");
  EXPECT_EQ(std::filesystem::file_size(path), 9u + (1u << 20));
}

// A pipe named as the settings file is refused at once (nobody may ever
// write to it) and is still a pipe after a save.
TEST_F(SettingsFile, APipeIsRefusedWithoutWaitingAndLeftAlone) {
  std::filesystem::create_directories(path.substr(0, path.rfind('/')));
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  TestServices game;
  LoadSettings(&game);
  EXPECT_EQ(game.settings.gamma, 100u);
  SaveSettings(&game);
  EXPECT_TRUE(std::filesystem::is_fifo(path));
}

}  // namespace

namespace {

unsigned ModeOf(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 ? unsigned(info.st_mode & 07777) : 0u;
}

std::string TextOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

size_t CountOf(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Each failed write is said once however often the game saves (at every
// change and at the end), with the reason, and the file stays as it was.
TEST_F(SettingsFile, AFailedWriteIsSaidOnceWithItsReason) {
  struct Case {
    const char* what;
    std::string name;  // the settings file's name in its folder
    unsigned fileMode;  // 0: no file there
    unsigned folderMode;
    const char* reason;
  } cases[] = {
      {"a read-only file", "settings.ini", 0444, 0755, "is read-only"},
      {"a read-only folder", "settings.ini", 0644, 0555, "its folder is read-only"},
      {"a new file in a read-only folder", "settings.ini", 0, 0555, "its folder is read-only"},
      {"a name over 255 bytes", std::string(256, 'n'), 0, 0755, "File name too long"},
  };
  int number = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string folder = dir.File("failing" + std::to_string(++number));
    std::filesystem::create_directories(folder);
    const std::string file = folder + "/" + c.name;
    kit::SetSettingsPath(file);
    if (c.fileMode) {
      std::ofstream(file) << "Gamma=90\n";
      chmod(file.c_str(), c.fileMode);
    }
    chmod(folder.c_str(), c.folderMode);
    TestServices game;
    testing::internal::CaptureStderr();
    LoadSettings(&game);
    game.settings.gamma = 120;
    SaveSettings(&game);
    SaveSettings(&game);
    EXPECT_FALSE(WriteSettingDword(file.c_str(), "Fullscreen", 1));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "varnok: settings file " + file + ": " + c.reason + "; the settings are not saved\n");
    if (c.fileMode) {
      EXPECT_EQ(TextOf(file), "Gamma=90\n");
      EXPECT_EQ(ModeOf(file), c.fileMode);
    }
    chmod(folder.c_str(), 0755);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), c.fileMode ? 1 : 0)
        << "nothing is left beside it";
    std::filesystem::remove_all(folder);
  }
}

// A failure said once is said again when it comes back after a write that
// worked.
TEST_F(SettingsFile, AFailureIsSaidAgainAfterAWriteThatWorked) {
  WriteFile("Gamma=90\n");
  const std::string folder = path.substr(0, path.rfind('/'));
  TestServices game;
  testing::internal::CaptureStderr();
  chmod(folder.c_str(), 0555);
  SaveSettings(&game);
  chmod(folder.c_str(), 0755);
  SaveSettings(&game);
  chmod(folder.c_str(), 0555);
  SaveSettings(&game);
  chmod(folder.c_str(), 0755);
  EXPECT_EQ(CountOf(testing::internal::GetCapturedStderr(), "its folder is read-only"), 2u);
}

// A file of exactly 1 MB is read, and a write that would carry it past the
// limit its reader keeps is refused and said: the next start still reads
// it, and nothing of it is dropped to make room.
TEST_F(SettingsFile, AWriteThatWouldPassTheReadersLimitIsRefused) {
  const std::string head = "Gamma=90\n#";
  const std::string text = head + std::string((1u << 20) - head.size() - 1, '#') + "\n";
  ASSERT_EQ(text.size(), 1u << 20);
  WriteFile(text);
  TestServices game;
  LoadSettings(&game);
  EXPECT_EQ(game.settings.gamma, 90u) << "a file of exactly 1 MB is read";
  game.settings.gamma = 120;
  testing::internal::CaptureStderr();
  SaveSettings(&game);
  SaveSettings(&game);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "varnok: settings file " + path + ": would grow larger than 1 MB; the settings are not saved\n");
  EXPECT_EQ(TextOf(path), text);

  // A write that keeps it within the limit (the value changed in its line)
  // goes through.
  const std::string full = head + std::string((1u << 20) - head.size() - 1 - 10, '#') + "\n";
  WriteFile(full);
  EXPECT_TRUE(WriteSettingDword(path.c_str(), "Gamma", 120));
  EXPECT_EQ(ReadSettingDword(path.c_str(), "Gamma", 100), 120u);
}

// A private settings file stays private, and a shared one shared, whatever
// the umask says.
TEST_F(SettingsFile, TheNewFileKeepsTheOldOnesMode) {
  for (unsigned mode : {0600u, 0640u, 0666u}) {
    WriteFile("Gamma=90\n");
    chmod(path.c_str(), mode);
    TestServices game;
    SaveSettings(&game);
    EXPECT_EQ(ModeOf(path), mode);
    EXPECT_EQ(ReadSettingDword(path.c_str(), "Gamma", 0), 100u) << "it was written";
  }
}

// Run as root over a player's settings (sudo -E, or --config into the
// player's folder), the file written stays the player's, with its group
// and mode: the player can still read it.
TEST_F(SettingsFile, AFileWrittenByRootStaysThePlayers) {
  ASSERT_EQ(geteuid(), 0u) << "this test writes over another user's settings as root: run it as root, as CI does";
  WriteFile("Gamma=90\n");
  ASSERT_EQ(chown(path.c_str(), 4711, 4713), 0);
  ASSERT_EQ(chmod(path.c_str(), 0600), 0);
  TestServices game;
  SaveSettings(&game);
  struct stat info;
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, 4711u);
  EXPECT_EQ(info.st_gid, 4713u);
  EXPECT_EQ(info.st_mode & 07777, 0600u);
  EXPECT_EQ(ReadSettingDword(path.c_str(), "Gamma", 0), 100u) << "it was written";
}

// A name of the longest length a folder takes is written, though the
// file beside it would be longer.
TEST_F(SettingsFile, ANameOfTheLongestLengthIsWritten) {
  const std::string folder = path.substr(0, path.rfind('/'));
  std::filesystem::create_directories(folder);
  const std::string longest = folder + "/" + std::string(255, 'n');
  EXPECT_TRUE(WriteSettingDword(longest.c_str(), "Gamma", 120));
  EXPECT_EQ(ReadSettingDword(longest.c_str(), "Gamma", 100), 120u);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

}  // namespace
