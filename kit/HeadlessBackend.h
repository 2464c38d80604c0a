#pragma once
#include <string>
#include <vector>

#include "kit/Backend.h"
#include "kit/KeyScript.h"

namespace kit {

// Runs the game without a window: time moves only when the game sleeps or
// waits, keys come from a KeyScript, frames are kept and written as PNG on
// `shot`, and every sound is logged by its tag. A frame given by
// PresentRows is kept as the presenter's pointer and copied only when the
// presenter lets go of it: most frames are never shot. The script's end (or `quit`)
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
  void PresentRows(const uint16_t* pixels, int width, int height, int firstRow, int rowCount) override;
  void FrameLeaving(const uint16_t* pixels) override;
  void PlaySound(const uint8_t* wav, size_t size, uint32_t tag) override;
  const uint16_t* LastFrame(int& width, int& height) override;

  // What the run produced, for tests and for the sound log.
  std::vector<uint16_t> last_frame() const;
  const std::vector<std::string>& sound_log() const { return sound_log_; }
  int presents() const { return presents_; }
  // 0 when a shot could not be written.
  int ok() const { return ok_; }

 private:
  void RunCommandsDue();
  // The frame shown last: the presenter's pixels while they are kept, else
  // the copy.
  const uint16_t* ShownPixels() const { return shown_ ? shown_ : frame_.data(); }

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
  const uint16_t* shown_ = nullptr;  // the presenter's pixels, or null: frame_
  int frame_width_ = 0;
  int frame_height_ = 0;
  int presents_ = 0;
  std::vector<std::string> sound_log_;
  int ok_ = 1;
};

}  // namespace kit
