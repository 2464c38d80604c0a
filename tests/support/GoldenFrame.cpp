/*
 * Checks a 256-colour frame against a hash recorded in a text file, with one file a suite and one
 * line a frame. Pixels and palette go into one hash, whose hex text is compared with the line of
 * the same name. On a mismatch or a missing line the frame is written as a PNG under the build
 * tree and the failure names its path. With the update flag set, the line is stored anew instead
 * and the check passes. A palette computed here can be put on a canvas first, so that its colours
 * need no loaded data.
 */
#include "support/GoldenFrame.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "kit/Png.h"
#include "platform/Canvas.h"

namespace golden {
namespace {

// The 64-bit FNV-1a starting value and prime. The recorded hashes rest on both, so a change to
// either makes the stored lines mismatch.
constexpr u64 kFnvOffset = 0xcbf29ce484222325ull;
constexpr u64 kFnvPrime = 0x100000001b3ull;

// Takes the hash so far, so buffers can be chained: two hashed in turn give the same value as the
// two joined. The product wraps modulo 2^64, which the hash relies on.
u64 Fnv1a(u64 hash, const u8* bytes, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    hash ^= bytes[i];
    hash *= kFnvPrime;
  }
  return hash;
}

std::string HashText(u64 hash) {
  // Sixteen hex digits and the terminating zero. Hashes are compared as text, so the padding
  // matters: 0x2a becomes 000000000000002a.
  char text[17];
  std::snprintf(text, sizeof(text), "%016llx", (unsigned long long)hash);
  return text;
}

std::string SuiteFile(const std::string& suite) { return GoldenDir() + "/" + suite + ".txt"; }
std::string ActualPng(const std::string& name) { return ActualDir() + "/" + name + ".actual.png"; }

bool UpdateRequested() {
  const char* flag = std::getenv("VARNOK_UPDATE_GOLDEN");
  return flag && std::strcmp(flag, "1") == 0;
}

// The "name hash" lines of a suite file, in file order.
std::vector<std::pair<std::string, std::string>> ReadSuite(const std::string& suite) {
  std::vector<std::pair<std::string, std::string>> entries;
  // A suite file that does not exist yields no lines, so its frames fail as having no expected
  // hash until an update run writes it.
  std::ifstream in(SuiteFile(suite));
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string name, hash;
    // Fields split at white space, so a frame's name must contain none: "inn main" would be read
    // back as the name "inn" with the hash "main".
    if (fields >> name >> hash && name[0] != '#') entries.emplace_back(name, hash);
  }
  return entries;
}

// Replaces the whole file, so the caller must pass all the suite's entries and not just the
// changed one.
bool WriteSuite(const std::string& suite, const std::vector<std::pair<std::string, std::string>>& entries) {
  std::ofstream out(SuiteFile(suite), std::ios::trunc);
  for (const auto& entry : entries) out << entry.first << ' ' << entry.second << '\n';
  return (bool)out;
}

bool WriteActual(const std::string& name, const u8* pixels, const u8* palette) {
  std::error_code ignored;  // a missing folder shows as the write failing
  std::filesystem::create_directories(ActualDir(), ignored);
  return WriteFramePng(ActualPng(name), pixels, palette);
}

}  // namespace

bool WriteFramePng(const std::string& path, const u8* pixels, const u8* palette) {
  std::vector<u8> rgb((size_t)kFramePixels * 3);
  // Each pixel is an index into three-byte palette entries: index 5 copies palette bytes 15 to 17.
  for (int i = 0; i < kFramePixels; ++i) std::memcpy(&rgb[(size_t)i * 3], palette + pixels[i] * 3, 3);
  return kit::WritePngRgb(path.c_str(), rgb.data(), kFrameWidth, kFrameHeight) != 0;
}

void MakeTestPalette(u8 palette[kPaletteBytes]) {
  // A cube of six levels a channel, 51 apart, with blue changing fastest. Entry 47 gives red 47 /
  // 36 = 1, green 7 % 6 = 1 and blue 47 % 6 = 5, so (51, 51, 255).
  for (int i = 0; i < 216; ++i) {
    palette[i * 3] = (u8)(i / 36 * 51);
    palette[i * 3 + 1] = (u8)(i / 6 % 6 * 51);
    palette[i * 3 + 2] = (u8)(i % 6 * 51);
  }
  // The last 40 entries are greys in steps of 6, from 6 at entry 216 to 240 at entry 255.
  for (int i = 216; i < 256; ++i) std::memset(palette + i * 3, 6 * (i - 215), 3);
}

void UseTestPalette(Canvas& canvas) {
  u8 palette[kPaletteBytes];
  MakeTestPalette(palette);
  canvas.basePalette.CopyFrom(palette);
  if (canvas.currentPalette) std::memcpy(canvas.currentPalette, palette, kPaletteBytes);
  canvas.BuildRgb565();
  // These indexes mean something only within one palette, so they are looked up again after the
  // palette has been replaced.
  canvas.blackIndex = canvas.NearestColour(0, 0, 0);
  canvas.grey83Index = canvas.NearestColour(83, 83, 83);
  canvas.grey171Index = canvas.NearestColour(171, 171, 171);
}

std::string GoldenDir() { return std::string(VARNOK_SOURCE_DIR) + "/tests/golden"; }

std::string ActualDir() { return std::string(VARNOK_BUILD_DIR) + "/golden"; }

// The palette counts too: the same pixels under other colours give another hash, even if the
// changed entry is used by no pixel.
u64 FrameHash(const u8* pixels, const u8* palette) {
  return Fnv1a(Fnv1a(kFnvOffset, pixels, kFramePixels), palette, kPaletteBytes);
}

::testing::AssertionResult MatchesGolden(const std::string& suite, const std::string& name, const u8* pixels,
                                         const u8* palette) {
  if (!pixels || !palette) return ::testing::AssertionFailure() << name << ": no frame to compare";
  const std::string actual = HashText(FrameHash(pixels, palette));
  auto entries = ReadSuite(suite);
  std::string* expected = nullptr;
  // With duplicate names the last line wins. The pointer reaches into entries, so the vector must
  // not grow while it is in use; below, it grows only when no line was found.
  for (auto& entry : entries)
    if (entry.first == name) expected = &entry.second;

  if (UpdateRequested()) {
    if (expected)
      *expected = actual;
    else
      entries.emplace_back(name, actual);
    if (!WriteSuite(suite, entries)) return ::testing::AssertionFailure() << "cannot write " << SuiteFile(suite);
    std::remove(ActualPng(name).c_str());
    return ::testing::AssertionSuccess();
  }
  if (expected && *expected == actual) {
    std::remove(ActualPng(name).c_str());  // a picture of an old failure
    return ::testing::AssertionSuccess();
  }
  // Written before the message is put together, as the message tells whether it worked. A failed
  // write changes only the wording; the check fails either way.
  const bool written = WriteActual(name, pixels, palette);
  auto failure = ::testing::AssertionFailure();
  failure << "golden frame " << name << " of " << SuiteFile(suite) << ": ";
  if (expected)
    failure << "expected " << *expected << ", got " << actual;
  else
    failure << "no expected hash (got " << actual << ")";
  failure << (written ? "; frame written to " : "; could not write ") << ActualPng(name)
          << "; after an intended change rerun with VARNOK_UPDATE_GOLDEN=1";
  return failure;
}

::testing::AssertionResult MatchesGolden(const std::string& suite, const std::string& name, const Canvas& canvas) {
  return MatchesGolden(suite, name, canvas.frameBuffer, canvas.currentPalette);
}

}  // namespace golden
