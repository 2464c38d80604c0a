#include "kit/Screenshot.h"

#include <cstdio>
#include <ctime>

#include "kit/Files.h"
#include "kit/Png.h"

namespace kit {

namespace {

// More shots than anyone takes in one second; past it the name repeats
// and the shot is refused rather than written over another.
constexpr int kMaxAttempts = 100;

}  // namespace

std::string ScreenshotName(uint32_t localSeconds, int attempt) {
  const time_t seconds = static_cast<time_t>(localSeconds);
  struct tm when = {};
  gmtime_r(&seconds, &when);  // the seconds already count local time
  char name[64];
  std::snprintf(name, sizeof name, "varnok-%04d-%02d-%02d-%02d%02d%02d", when.tm_year + 1900, when.tm_mon + 1,
                when.tm_mday, when.tm_hour, when.tm_min, when.tm_sec);
  std::string text = name;
  if (attempt > 1) {
    text += '-';
    text += std::to_string(attempt);
  }
  text += ".png";
  return text;
}

std::string WriteScreenshot(const std::string& folder, uint32_t localSeconds, const uint16_t* frame, int width,
                            int height, std::string& error) {
  error.clear();
  if (!frame || width <= 0 || height <= 0) {
    error = "nothing has been shown yet";
    return "";
  }
  std::string shots = folder.empty() ? "screenshots" : folder;
  if (!folder.empty()) shots += shots.back() == '/' ? "screenshots" : "/screenshots";
  if (!MakePrivateFolder(shots.c_str(), error)) return "";
  for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
    const std::string path = shots + "/" + ScreenshotName(localSeconds, attempt);
    if (FileExists(path.c_str())) continue;
    if (WritePngRgb565(path.c_str(), frame, width, height)) return path;
    error = "the picture could not be written";
    return "";
  }
  error = "too many screenshots in one second";
  return "";
}

}  // namespace kit
