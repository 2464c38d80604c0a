#pragma once
#include <cstdint>
#include <string>

namespace kit {

// The file name of a screenshot taken at localSeconds (local time counted
// as Backend::LocalSeconds counts it): varnok-YYYY-MM-DD-HHMMSS.png, and
// from the second attempt on varnok-YYYY-MM-DD-HHMMSS-N.png, so shots of
// the same second never replace each other.
std::string ScreenshotName(uint32_t localSeconds, int attempt);

// Writes a width x height RGB565 frame as PNG into folder's screenshots/
// (made, for this user alone, when missing) under the first name of the
// rule that is free. The path written; empty, and why in error, when it
// could not be written.
std::string WriteScreenshot(const std::string& folder, uint32_t localSeconds, const uint16_t* frame, int width,
                            int height, std::string& error);

}  // namespace kit
