#pragma once
#include <cstdint>

#include "kit/Backend.h"

namespace kit {

// A real window: the frame scaled by a whole factor (the largest that fits
// the desktop, at most 4), nearest-neighbour, keys mapped to the engine's
// virtual keys, one audio voice. Waits for events instead of spinning.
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
  void PlaySound(const uint8_t* wav, size_t size, uint32_t tag) override;

 private:
  struct State;
  State* state_;
};

// 1 when this build has the SDL backend.
int HaveSdl();
// A new SDL backend, or null when the build has none.
Backend* NewSdlBackend();

}  // namespace kit
