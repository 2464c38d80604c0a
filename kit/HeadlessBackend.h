#pragma once
#include <string>
#include <vector>

#include "kit/Backend.h"
#include "kit/KeyScript.h"

namespace kit {

// Runs the game without a window: time moves only when the game sleeps or
// waits, keys come from a KeyScript, frames are kept and written as PNG on
// `shot`, and every sound is logged by its tag. The script's end (or `quit`)
// is a quit request.
class HeadlessBackend : public Backend {
 public:
  static constexpr uint32_t kTickMs = 30;

  HeadlessBackend(const KeyScript& script, const std::string& shotsDir);

  int Open(const char* title, int width, int height) override;
  void Close() override;
  uint32_t TickCount() override { return now_ms_; }
  void Sleep(uint32_t ms) override { now_ms_ += ms; }
  uint32_t LocalSeconds() override;
  int PollEvent(Event& event) override;
  void WaitEvent(uint32_t maxMs) override;
  void Present(const uint16_t* pixels, int width, int height) override;
  void PlaySound(const uint8_t* wav, size_t size, uint32_t tag) override;
  const uint16_t* LastFrame(int& width, int& height) override;

  // What the run produced, for tests and for the sound log.
  const std::vector<uint16_t>& last_frame() const { return frame_; }
  const std::vector<std::string>& sound_log() const { return sound_log_; }
  int presents() const { return presents_; }
  // 0 when a shot could not be written.
  int ok() const { return ok_; }

 private:
  void RunCommandsDue();

  std::vector<KeyCommand> commands_;
  size_t next_ = 0;
  std::string shots_dir_;
  uint32_t now_ms_ = 0;
  uint32_t wait_until_ms_ = 0;
  // Set when WaitEvent reached the end of a wait: the game's idle call at
  // that moment (the tick the wait was for) comes before the next command.
  bool idle_first_ = false;
  std::vector<Event> queued_;
  size_t queued_next_ = 0;
  std::vector<uint16_t> frame_;
  int frame_width_ = 0;
  int frame_height_ = 0;
  int presents_ = 0;
  std::vector<std::string> sound_log_;
  int ok_ = 1;
};

}  // namespace kit
