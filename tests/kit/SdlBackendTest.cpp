#include "kit/SdlBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <vector>

#include "kit/Keys.h"

namespace {

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}

// A RIFF WAVE image of 8-bit mono samples, as the game data stores them.
std::vector<uint8_t> Wave(uint32_t rate, uint32_t samples) {
  std::vector<uint8_t> wav = {'R', 'I', 'F', 'F'};
  Put32(wav, 36 + samples);
  for (char c : std::string("WAVEfmt ")) wav.push_back(uint8_t(c));
  Put32(wav, 16);
  Put16(wav, 1);  // PCM
  Put16(wav, 1);  // mono
  Put32(wav, rate);
  Put32(wav, rate);
  Put16(wav, 1);
  Put16(wav, 8);
  for (char c : std::string("data")) wav.push_back(uint8_t(c));
  Put32(wav, samples);
  for (uint32_t i = 0; i < samples; ++i) wav.push_back(uint8_t(128 + ((i / 10) % 2 ? 60 : -60)));
  return wav;
}

// Runs on SDL's dummy drivers, so it needs no display and no sound card.
TEST(SdlBackend, PlaysGoodSoundsAndSurvivesBrokenOnes) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::unique_ptr<kit::Backend> backend(kit::NewSdlBackend());
  ASSERT_NE(backend, nullptr);
  ASSERT_TRUE(backend->Open("Varnok", 176, 220)) << "SDL's dummy video driver opens no window";

  std::vector<uint16_t> frame(176 * 220, 0x07E0);
  backend->Present(frame.data(), 176, 220);
  backend->Present(frame.data(), 10, 10);  // a wrong size is ignored

  std::vector<uint8_t> wav = Wave(11025, 2000);
  backend->PlaySound(wav.data(), wav.size(), 1);
  std::vector<uint8_t> copy = wav;
  backend->PlaySound(copy.data(), copy.size(), 2);  // replaces the first
  copy.assign(copy.size(), 0xEE);                   // the backend kept its own copy

  for (size_t n = 0; n < wav.size() && n < 200; ++n) backend->PlaySound(wav.data(), n, 3);
  std::vector<uint8_t> lying = wav;
  lying[40] = lying[41] = lying[42] = 0xFF;  // data chunk claims far more than there is
  backend->PlaySound(lying.data(), lying.size(), 4);
  lying = wav;
  lying[22] = 0;  // no channels
  backend->PlaySound(lying.data(), lying.size(), 5);
  backend->PlaySound(nullptr, 100, 6);

  kit::Event event;
  while (backend->PollEvent(event)) {
  }
  backend->WaitEvent(1);
  uint32_t before = backend->TickCount();
  backend->Sleep(5);
  EXPECT_GE(backend->TickCount() - before, 5u);
  EXPECT_GT(backend->LocalSeconds(), 1117627200u);
  backend->Close();
  backend->Close();  // twice is harmless
}

// Keys by their SDL scancodes (USB usage numbers): the desktop's own keys
// come out as the kit's desktop keys, and Alt+Enter is never the action key.
TEST(SdlBackend, TheDesktopKeysAreF11AltEnterAndF12) {
  const int kReturn = 40, kEscape = 41, kKeypadEnter = 88, kF11 = 68, kF12 = 69, kE = 8, kA = 4;
  struct {
    int scancode;
    bool alt;
    uint32_t key;
  } cases[] = {
      {kF11, false, kit::kVkFullscreen}, {kF11, true, kit::kVkFullscreen},  {kReturn, true, kit::kVkFullscreen},
      {kKeypadEnter, true, kit::kVkFullscreen}, {kReturn, false, kit::kVkAction}, {kF12, false, kit::kVkScreenshot},
      {kEscape, true, kit::kVkBack},     {kE, false, kit::kVkStar},          {kA, false, kit::kVkNone},
      {-1, false, kit::kVkNone},         {100000, false, kit::kVkNone},
  };
  for (const auto& c : cases)
    EXPECT_EQ(kit::VirtualKeyOfScancode(c.scancode, c.alt), c.key) << c.scancode << (c.alt ? " with Alt" : "");
}

// The window opens at the scale the settings asked for when it fits, goes
// fullscreen and back keeping that scale, and hands out its last frame.
TEST(SdlBackend, TheWindowKeepsItsScaleThroughFullscreen) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::unique_ptr<kit::Backend> backend(kit::NewSdlBackend());
  ASSERT_NE(backend, nullptr);
  int width = 0, height = 0;
  EXPECT_EQ(backend->LastFrame(width, height), nullptr) << "no window, no frame";
  EXPECT_EQ(backend->WindowScale(), 0);
  backend->SetWindowStart(2, false);
  ASSERT_TRUE(backend->Open("Varnok", 176, 220)) << "SDL's dummy video driver opens no window";
  EXPECT_EQ(backend->WindowScale(), 2);
  EXPECT_FALSE(backend->IsFullscreen());
  backend->SetFullscreen(true);
  EXPECT_TRUE(backend->IsFullscreen());
  EXPECT_EQ(backend->WindowScale(), 2) << "the scale of the window to come back to";
  backend->SetFullscreen(false);
  EXPECT_FALSE(backend->IsFullscreen());
  std::vector<uint16_t> frame(176 * 220, 0x001F);
  backend->Present(frame.data(), 176, 220);
  const uint16_t* last = backend->LastFrame(width, height);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(width, 176);
  EXPECT_EQ(height, 220);
  EXPECT_EQ(std::vector<uint16_t>(last, last + frame.size()), frame);
  backend->Close();
}

// The window backend's one window, found by SDL's window ids.
SDL_Window* OpenWindow() {
  for (Uint32 id = 1; id < 1000; ++id)
    if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
  return nullptr;
}

std::vector<uint8_t> SurfaceBytes(SDL_Window* window) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) return {};
  const uint8_t* at = static_cast<const uint8_t*>(surface->pixels);
  return std::vector<uint8_t>(at, at + static_cast<size_t>(surface->pitch) * surface->h);
}

// A frame presented by its changed rows leaves the window's pixels exactly
// as the whole frame presented would: bands at both edges, one row, all.
TEST(SdlBackend, ChangedRowsDrawTheWindowAsTheWholeFrameWould) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::unique_ptr<kit::Backend> backend(kit::NewSdlBackend());
  backend->SetWindowStart(2, false);
  ASSERT_TRUE(backend->Open("Varnok", 176, 220)) << "SDL's dummy video driver opens no window";
  SDL_Window* window = OpenWindow();
  ASSERT_NE(window, nullptr);
  ASSERT_NE(SDL_GetWindowSurface(window), nullptr) << "the dummy driver's window has no surface";
  std::vector<uint16_t> before(176 * 220), after(176 * 220);
  for (size_t i = 0; i < before.size(); ++i) {
    before[i] = uint16_t(i * 40503u);
    after[i] = uint16_t(i * 2654435761u >> 7);
  }
  struct Band {
    int first, count;
  } bands[] = {{0, 16}, {204, 16}, {100, 1}, {0, 1}, {219, 1}, {0, 220}};
  for (const Band& band : bands) {
    SCOPED_TRACE(band.first);
    std::vector<uint16_t> frame = before;
    std::copy(after.begin() + band.first * 176, after.begin() + (band.first + band.count) * 176,
              frame.begin() + band.first * 176);
    backend->Present(frame.data(), 176, 220);
    const std::vector<uint8_t> whole = SurfaceBytes(window);
    backend->Present(before.data(), 176, 220);
    ASSERT_NE(SurfaceBytes(window), whole);
    backend->PresentRows(frame.data(), 176, 220, band.first, band.count);
    EXPECT_EQ(SurfaceBytes(window), whole);
    int width = 0, height = 0;
    const uint16_t* last = backend->LastFrame(width, height);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(std::vector<uint16_t>(last, last + frame.size()), frame);
  }
  backend->PresentRows(after.data(), 176, 220, 210, 20);  // rows past the frame: ignored
  backend->PresentRows(after.data(), 176, 220, -1, 5);
  backend->Close();
}

}  // namespace
