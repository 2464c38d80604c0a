#pragma once
#include <cstdint>

#include "kit/Backend.h"

namespace kit {

// A real window: the frame scaled by a whole factor (the largest that fits
// the desktop, at most 4, or a smaller one asked for), nearest-neighbour,
// fullscreen on request, keys mapped to the engine's
// virtual keys, one audio voice. Waits for events instead of spinning.
// With a GPU the frame goes through an accelerated renderer; without one
// it is drawn straight into the window's surface, which costs a fraction
// of a millisecond where a software GL stack costs several.
class SdlBackend : public Backend {
 public:
  SdlBackend();
  ~SdlBackend() override;

  int Open(const char* title, int width, int height) override;
  void Close() override;
  uint32_t TickCount() override;
  void Sleep(uint32_t ms) override;
  uint32_t LocalSeconds() override;
  int PollEvent(Event& event) override;
  void WaitEvent(uint32_t maxMs) override;
  void Present(const uint16_t* pixels, int width, int height) override;
  // Copies and redraws only the rows that changed, and tells the desktop
  // only their rectangle.
  void PresentRows(const uint16_t* pixels, int width, int height, int firstRow, int rowCount) override;
  void PlaySound(const uint8_t* wav, size_t size, uint32_t tag) override;
  void SetWindowStart(int scale, bool fullscreen) override;
  void SetFullscreen(bool on) override;
  bool IsFullscreen() override;
  int WindowScale() override;
  const uint16_t* LastFrame(int& width, int& height) override;

 private:
  bool MakeWindow(const char* title, int width, int height);
  // Refusing software, a GL renderer that rasterises on the CPU is dropped
  // and the window made anew for the surface.
  bool OpenRenderer(uint32_t flags, bool refuseSoftware);
  bool OpenSurface();
  bool LayOutSurface();
  // Rows [firstRow, firstRow + rowCount) of the kept frame, or all of it
  // after a layout change.
  void DrawSurface(int firstRow, int rowCount);
  void ShowFrame();
  void ShowRows(int firstRow, int rowCount);

  struct State;
  State* state_;
};

// Starts SDL's video on a display the user can see: 1 when it did (video
// stays up for Open); otherwise prints "varnok: no display (is DISPLAY or
// WAYLAND_DISPLAY set?)" and answers 0. SDL's windowless drivers count as
// no display unless SDL_VIDEODRIVER asked for them.
int ConnectDisplay();

// SDL's video drivers that show nothing (dummy, offscreen, evdev): SDL
// falls back on them when no display answers.
bool IsWindowlessDriver(const char* driver);

// The engine's key for a key of the keyboard by its SDL scancode (the USB
// usage number: 40 Enter, 68 F11, 69 F12), with Alt held or not; kVkNone
// for a key the game doesn't use.
uint32_t VirtualKeyOfScancode(int scancode, bool altHeld);

// 1 when this build has the SDL backend.
int HaveSdl();
// A new SDL backend, or null when the build has none.
Backend* NewSdlBackend();

}  // namespace kit
