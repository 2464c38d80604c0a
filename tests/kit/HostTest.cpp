/*
 * Tests how the host layer finds its folders and lets only one instance run. The folder tests
 * change environment variables or call a setter, compare the path that comes back, then restore
 * what was there, because this state belongs to the whole process and later tests share it. The
 * lock tests fork, since the lock is held between processes, and learn the outcome through exit
 * codes and pipes.
 */
#include "kit/Host.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "KitTestFolder.h"

namespace {

TEST(Host, ProgramFolderEndsWithSlash) {
  std::string own = kit::ProgramFolder();
  ASSERT_FALSE(own.empty());
  EXPECT_EQ(own.back(), '/');
  EXPECT_EQ(own.front(), '/');

  // These 329 characters end without a slash and must come back whole with one added, so a short
  // fixed buffer would fail here.
  kit::SetProgramFolder("/opt/a very long folder name/" + std::string(300, 'x'));
  EXPECT_EQ(kit::ProgramFolder(), "/opt/a very long folder name/" + std::string(300, 'x') + "/");
  // A slash already at the end is not doubled.
  kit::SetProgramFolder("/data/");
  EXPECT_EQ(kit::ProgramFolder(), "/data/");
  kit::SetProgramFolder(own);
}

TEST(Host, SettingsPathFollowsXdgThenHome) {
  // getenv gives null for an unset variable, and std::string must not be built from null.
  std::string savedConfig = getenv("XDG_CONFIG_HOME") ? getenv("XDG_CONFIG_HOME") : "";
  std::string savedHome = getenv("HOME") ? getenv("HOME") : "";
  setenv("XDG_CONFIG_HOME", "/cfg", 1);
  setenv("HOME", "/home/player", 1);
  EXPECT_EQ(kit::SettingsPath(), "/cfg/varnok/settings.ini");
  setenv("XDG_CONFIG_HOME", "", 1);
  EXPECT_EQ(kit::SettingsPath(), "/home/player/.config/varnok/settings.ini");
  setenv("XDG_CONFIG_HOME", "relative", 1);  // not absolute: ignored
  EXPECT_EQ(kit::SettingsPath(), "/home/player/.config/varnok/settings.ini");
  // A path given outright wins over both variables and is returned unchanged.
  kit::SetSettingsPath("/tmp/given.ini");
  EXPECT_EQ(kit::SettingsPath(), "/tmp/given.ini");
  kit::SetSettingsPath("");
  setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);
  setenv("HOME", savedHome.c_str(), 1);
}

TEST(Host, SavesFollowXdgDataThenHome) {
  std::string savedData = getenv("XDG_DATA_HOME") ? getenv("XDG_DATA_HOME") : "";
  std::string savedHome = getenv("HOME") ? getenv("HOME") : "";
  setenv("HOME", "/home/player", 1);
  struct {
    const char* dataHome;
    const char* folder;
  } cases[] = {
      {"/data", "/data/varnok/"},
      {"", "/home/player/.local/share/varnok/"},
      {"relative", "/home/player/.local/share/varnok/"},  // not absolute: ignored
  };
  for (const auto& c : cases) {
    setenv("XDG_DATA_HOME", c.dataHome, 1);
    EXPECT_EQ(kit::DefaultSaveFolder(), c.folder) << c.dataHome;
  }
  // DefaultSaveFolder only proposes a folder: SaveFolder stays empty until one is set, so earlier
  // tests must not leave one chosen.
  EXPECT_EQ(kit::SaveFolder(), "") << "nothing chosen: the names stay bare";
  kit::SetSaveFolder("/given");
  EXPECT_EQ(kit::SaveFolder(), "/given/");
  kit::SetSaveFolder("");
  setenv("XDG_DATA_HOME", savedData.c_str(), 1);
  setenv("HOME", savedHome.c_str(), 1);
}

// Without XDG_RUNTIME_DIR the lock lives in the user's own cache folder,
// never under a name in /tmp that another user could take first; a lock
// file left by a game that is gone never blocks a start. Only children take
// the lock, so this process stays free of it for the tests after.
TEST(Host, WithoutARuntimeFolderTheLockIsInTheUsersOwnFolder) {
  KitTestFolder folder;
  std::string savedRuntime = getenv("XDG_RUNTIME_DIR") ? getenv("XDG_RUNTIME_DIR") : "";
  std::string savedHome = getenv("HOME") ? getenv("HOME") : "";
  // With both variables gone the lookup falls back to HOME, which points into the test folder.
  unsetenv("XDG_RUNTIME_DIR");
  unsetenv("XDG_CACHE_HOME");
  setenv("HOME", folder.path().c_str(), 1);
  auto takeLockInAChild = [] {
    pid_t child = fork();
    if (child == 0) _exit(kit::AcquireSingleInstance("varnok-test") ? 0 : 1);  // takes it and dies
    int status = 0;
    // child > 0 is checked first: after a failed fork, waitpid(-1) would wait for any child.
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  };
  EXPECT_TRUE(takeLockInAChild());
  struct stat info;
  EXPECT_EQ(stat(folder.File(".cache/varnok/varnok-test.lock").c_str(), &info), 0) << "not where it belongs";
  ASSERT_EQ(stat(folder.File(".cache/varnok").c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, getuid());
  // The mask covers group and others: mode 0700 leaves 0, while 0755 leaves 055 and fails.
  EXPECT_EQ(info.st_mode & 077, 0u) << "the folder is the user's alone";
  EXPECT_TRUE(takeLockInAChild()) << "the leftover lock blocked the start";
  setenv("HOME", savedHome.c_str(), 1);
  if (!savedRuntime.empty()) setenv("XDG_RUNTIME_DIR", savedRuntime.c_str(), 1);
}

TEST(Host, SecondInstanceIsRefusedWhileTheFirstRuns) {
  KitTestFolder folder;
  // Set before the fork, so parent and child look for the lock in the same folder.
  setenv("XDG_RUNTIME_DIR", folder.path().c_str(), 1);
  int ready[2], release[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(release), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    char held = kit::AcquireSingleInstance("varnok-test") ? '1' : '0';
    if (write(ready[1], &held, 1) != 1) _exit(3);
    char go;
    // Blocks with the lock held until the parent has made its own attempt.
    if (read(release[0], &go, 1) != 1) _exit(4);
    _exit(0);
  }
  char held = 0;
  // Waits for the child's report; without it the parent could take the lock first.
  ASSERT_EQ(read(ready[0], &held, 1), 1);
  EXPECT_EQ(held, '1');
  EXPECT_FALSE(kit::AcquireSingleInstance("varnok-test"));
  ASSERT_EQ(write(release[1], "x", 1), 1);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // The first instance is gone, so the lock is free again.
  EXPECT_TRUE(kit::AcquireSingleInstance("varnok-test"));
  for (int fd : {ready[0], ready[1], release[0], release[1]}) close(fd);
}

}  // namespace
