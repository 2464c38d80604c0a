#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "kit/Png.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

class HeadlessRun : public ::testing::Test {
 protected:
  std::string Script(const std::string& text) {
    std::string path = dir.File("run.keys");
    std::ofstream(path) << text;
    return path;
  }
  int Run(const std::string& keys, std::vector<std::string> extra = {}) {
    std::vector<std::string> arguments = {"--headless", "--keys", keys, "--shots", dir.File("shots"),
                                          "--config", dir.File("settings.ini")};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return RunProgram("varnok", arguments, dir.File("output.txt"));
  }

  TempDir dir;
};

TEST_F(HeadlessRun, PlaysAScriptAndWritesItsShots) {
  EXPECT_EQ(Run(Script("wait 10\npress action\npress back\nwait 2\nshot start\nquit\n")), 0)
      << ReadText(dir.File("output.txt"));
  std::vector<uint8_t> rgba;
  int width = 0, height = 0;
  ASSERT_TRUE(kit::ReadPngRgba(dir.File("shots/start.png").c_str(), rgba, width, height));
  EXPECT_EQ(width, 176);
  EXPECT_EQ(height, 220);
  EXPECT_TRUE(std::filesystem::exists(dir.File("shots/sounds.log")));
}

TEST_F(HeadlessRun, AMalformedLineStopsTheRunAndNamesIt) {
  EXPECT_EQ(Run(Script("wait 1\npress sideways\n")), 2);
  EXPECT_NE(ReadText(dir.File("output.txt")).find(":2:"), std::string::npos) << ReadText(dir.File("output.txt"));
}

TEST_F(HeadlessRun, MissingGameDataIsAFatalError) {
  std::filesystem::create_directories(dir.File("empty"));
  EXPECT_EQ(Run(Script("wait 1\n"), {"--data", dir.File("empty")}), 1);
  EXPECT_NE(ReadText(dir.File("output.txt")).find("VarnokData"), std::string::npos);
}

}  // namespace
