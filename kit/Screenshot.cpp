#include "kit/Screenshot.h"

#include "kit/Files.h"
#include "kit/Png.h"

namespace kit {

namespace {

// More shots than anyone takes in one second; past it the name repeats
// and the shot is refused rather than written over another.
constexpr int kMaxAttempts = 100;

}  // namespace

std::string ScreenshotName(uint32_t localSeconds, int attempt) {
  std::string text = "varnok-" + DateAndTimeName(localSeconds);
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
