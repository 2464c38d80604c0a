#include "kit/Screenshot.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <vector>

#include "KitTestFolder.h"
#include "kit/Files.h"
#include "kit/Png.h"

namespace {

// 2005-06-01 12:00:00 and a second before the new year of 2024, both as
// local time counts them.
constexpr uint32_t kNoon = 1117627200u;
constexpr uint32_t kNewYearsEve = 1704067199u;

TEST(Screenshot, NamesSayTheDateAndTimeAndNeverRepeat) {
  struct {
    uint32_t seconds;
    int attempt;
    const char* name;
  } cases[] = {
      {kNoon, 1, "varnok-2005-06-01-120000.png"},
      {kNoon, 2, "varnok-2005-06-01-120000-2.png"},
      {kNoon + 3599, 1, "varnok-2005-06-01-125959.png"},
      {kNewYearsEve, 1, "varnok-2023-12-31-235959.png"},
      {kNewYearsEve + 1, 12, "varnok-2024-01-01-000000-12.png"},
  };
  for (const auto& c : cases) EXPECT_EQ(kit::ScreenshotName(c.seconds, c.attempt), c.name);
}

// Two shots in one second keep both; the folder is made for the user
// alone; what can't be written says why and writes nothing.
TEST(Screenshot, WritesTheFrameIntoScreenshotsBesideTheSaves) {
  KitTestFolder folder;
  std::vector<uint16_t> frame(176 * 220, 0xF800);  // red
  frame[0] = 0x001F;                                // one blue pixel in the corner
  std::string why;
  const std::string first = kit::WriteScreenshot(folder.path() + "/", kNoon, frame.data(), 176, 220, why);
  EXPECT_EQ(first, folder.File("screenshots/varnok-2005-06-01-120000.png")) << why;
  const std::string second = kit::WriteScreenshot(folder.path(), kNoon, frame.data(), 176, 220, why);
  EXPECT_EQ(second, folder.File("screenshots/varnok-2005-06-01-120000-2.png")) << why;
  std::vector<uint8_t> rgba;
  int width = 0, height = 0;
  ASSERT_TRUE(kit::ReadPngRgba(first.c_str(), rgba, width, height));
  EXPECT_EQ(width, 176);
  EXPECT_EQ(height, 220);
  EXPECT_EQ(std::vector<uint8_t>(rgba.begin(), rgba.begin() + 8), (std::vector<uint8_t>{0, 0, 255, 255, 255, 0, 0, 255}));
  struct stat info;
  ASSERT_EQ(stat(folder.File("screenshots").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);

  EXPECT_EQ(kit::WriteScreenshot(folder.path(), kNoon, nullptr, 176, 220, why), "");
  EXPECT_EQ(why, "nothing has been shown yet");
  FILE* plain = fopen(folder.File("plain").c_str(), "w");
  ASSERT_NE(plain, nullptr);
  fclose(plain);
  EXPECT_EQ(kit::WriteScreenshot(folder.File("plain"), kNoon, frame.data(), 176, 220, why), "");
  EXPECT_EQ(why, "Not a directory");
}

}  // namespace
