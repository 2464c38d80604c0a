#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/Types.h"

class Canvas;

// Golden frames: a drawn 176 x 220 frame is known by one 64-bit hash of its
// 38,720 palette indices followed by the 768 bytes of the palette it is
// shown with (FNV-1a, 64-bit). Each test suite keeps its expected hashes in
// tests/golden/SUITE.txt, one "name hash" line per frame (the hash as 16
// hex digits). See tests/golden/README.md.
//
// On a mismatch, or a frame with no expected hash yet, the frame is written
// through its palette as golden/NAME.actual.png in the build folder and the
// check fails.
// With the environment variable VARNOK_UPDATE_GOLDEN=1 the actual hash is
// written into SUITE.txt instead and the check passes.
namespace golden {

constexpr int kFrameWidth = 176;
constexpr int kFrameHeight = 220;
constexpr int kFramePixels = kFrameWidth * kFrameHeight;
constexpr int kPaletteBytes = 768;

// FNV-1a 64 over the frame's indices, then the palette's bytes.
u64 FrameHash(const u8* pixels, const u8* palette);

// Compares the frame with the hash stored under name in SUITE.txt.
::testing::AssertionResult MatchesGolden(const std::string& suite, const std::string& name, const u8* pixels,
                                         const u8* palette);
// The Canvas's frame buffer with its current palette.
::testing::AssertionResult MatchesGolden(const std::string& suite, const std::string& name, const Canvas& canvas);

// A fixed palette for scenes that need no game data: indices 0..215 are
// the 6 x 6 x 6 colour cube (red slowest, steps of 51; 0 black, 215 white),
// 216..255 a grey ramp from 6 to 240.
void MakeTestPalette(u8 palette[kPaletteBytes]);
// Makes the test palette a created Canvas's base and current palette, with
// its ink indices and display lookup.
void UseTestPalette(Canvas& canvas);

// Writes a frame through its palette as an RGB PNG; false when it can't.
bool WriteFramePng(const std::string& path, const u8* pixels, const u8* palette);

// Where the expected files lie (in the source tree).
std::string GoldenDir();
// Where the pictures of failed frames go (in the build folder).
std::string ActualDir();

}  // namespace golden
