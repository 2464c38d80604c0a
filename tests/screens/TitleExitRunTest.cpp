#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

// The whole program: "Exit Game" and yes end the run there, before the
// rest of the key script, with status 0.
TEST(TitleExitRun, YesToExitGameEndsTheProgram) {
  TempDir dir;
  const std::string keys = dir.File("run.keys");
  std::ofstream(keys) << "wait 2\npress action\nwait 2\nshot title\n"
                         "press down\npress down\npress down\npress action\nwait 2\nshot asked\n"
                         "press soft1\nwait 5\nshot after\nquit\n";
  const int status = RunProgram("varnok",
                                {"--headless", "--keys", keys, "--shots", dir.File("shots"), "--config",
                                 dir.File("settings.ini")},
                                dir.File("output.txt"));
  EXPECT_EQ(status, 0) << ReadText(dir.File("output.txt"));
  EXPECT_TRUE(std::filesystem::exists(dir.File("shots/asked.png")));
  EXPECT_FALSE(std::filesystem::exists(dir.File("shots/after.png"))) << "the run went on after yes";
}

}  // namespace
