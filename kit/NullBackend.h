#pragma once
#include "kit/Backend.h"

namespace kit {

// A machine with nothing attached: no display, no keys, no sound. Its clock
// is a counter that only Sleep moves, so unit tests are reproducible.
class NullBackend : public Backend {
 public:
  int Open(const char*, int, int) override { return 1; }
  void Close() override {}
  uint32_t TickCount() override { return now_ms_; }
  void Sleep(uint32_t ms) override { now_ms_ += ms; }
  uint32_t LocalSeconds() override { return kBaseSeconds + now_ms_ / 1000; }
  int PollEvent(Event&) override { return 0; }
  void WaitEvent(uint32_t maxMs) override { now_ms_ += maxMs; }
  void Present(const uint16_t*, int, int) override { ++presents_; }
  void PlaySound(const uint8_t*, size_t, uint32_t) override {}

  // Test hooks.
  void SetTickCount(uint32_t ms) { now_ms_ = ms; }
  int presents() const { return presents_; }

  // 2005-06-01 12:00:00, a fixed local time for reproducible runs.
  static constexpr uint32_t kBaseSeconds = 1117627200u;

 private:
  uint32_t now_ms_ = 0;
  int presents_ = 0;
};

}  // namespace kit
