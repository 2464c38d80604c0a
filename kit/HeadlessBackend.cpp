/*
 * Drives the game from a key script on a virtual clock and keeps what it shows and plays.
 * PollEvent hands out queued events and, once the queue is empty, has RunCommandsDue refill it
 * from the script; WaitEvent moves the clock towards the end of the script's current wait. Present
 * and PresentRows set the frame that a later shot writes, and Close writes the sound log. A folder
 * or file that cannot be written clears ok_, and the run goes on.
 */
#include "kit/HeadlessBackend.h"

#include <cstdio>

#include "kit/Files.h"
#include "kit/NullBackend.h"
#include "kit/Png.h"

namespace kit {

namespace {

// The clock is a 32-bit counter like the phone's; comparing by difference
// keeps "has the wait ended" right across a wrap.
bool Reached(uint32_t now, uint32_t mark) { return static_cast<int32_t>(now - mark) >= 0; }

}  // namespace

HeadlessBackend::HeadlessBackend(const KeyScript& script, const std::string& shotsDir)
    : commands_(script.commands()), shots_dir_(shotsDir) {}

int HeadlessBackend::Open(const char* title, int width, int height) {
  frame_width_ = width > 0 ? width : 0;
  frame_height_ = height > 0 ? height : 0;
  // Until the game presents, a shot shows a black screen of the right size.
  frame_.assign(static_cast<size_t>(frame_width_) * frame_height_, 0);
  shown_ = nullptr;
  if (!shots_dir_.empty() && !MakeDirectories(shots_dir_.c_str())) {
    std::fprintf(stderr, "varnok: cannot create the shots folder %s\n", shots_dir_.c_str());
    ok_ = 0;
  }
  return 1;
}

void HeadlessBackend::Close() {
  if (shots_dir_.empty()) return;
  std::string text;
  for (const std::string& line : sound_log_) text += line + "\n";
  std::string path = shots_dir_ + "/sounds.log";
  if (!WriteWholeFileAtomic(path.c_str(), text.data(), text.size())) {
    std::fprintf(stderr, "varnok: cannot write %s\n", path.c_str());
    ok_ = 0;
  }
}

// Follows the virtual clock in whole seconds: at 2999 ms it is the base plus 2.
uint32_t HeadlessBackend::LocalSeconds() { return NullBackend::kBaseSeconds + now_ms_ / 1000; }

void HeadlessBackend::RunCommandsDue() {
  // One command at a time: the game handles the keys of a press before a
  // later `shot` looks at the frame.
  while (queued_next_ == queued_.size() && next_ < commands_.size() &&
         Reached(now_ms_, wait_until_ms_)) {
    const KeyCommand& command = commands_[next_++];
    switch (command.kind) {
      case KeyCommand::Wait:
        // Counted from the clock as it stands, not from the previous mark: `wait 10` run at 600 ms
        // ends at 900 ms.
        wait_until_ms_ = now_ms_ + command.value * kTickMs;
        break;
      case KeyCommand::Press:
        queued_.push_back({EventType::KeyDown, command.value});
        queued_.push_back({EventType::KeyUp, command.value});
        break;
      case KeyCommand::Down:
        queued_.push_back({EventType::KeyDown, command.value});
        break;
      case KeyCommand::Up:
        queued_.push_back({EventType::KeyUp, command.value});
        break;
      case KeyCommand::Shot: {
        if (shots_dir_.empty()) break;  // no folder given: shots are not wanted
        std::string path = shots_dir_ + "/" + command.name + ".png";
        if (!WritePngRgb565(path.c_str(), ShownPixels(), frame_width_, frame_height_)) {
          std::fprintf(stderr, "varnok: line %d: cannot write %s\n", command.line, path.c_str());
          ok_ = 0;
        }
        break;
      }
      case KeyCommand::Quit:
        // Skips the rest of the script and leaves no wait running, so the PollEvent under way goes
        // on to return Quit.
        next_ = commands_.size();
        wait_until_ms_ = now_ms_;
        break;
    }
  }
}

int HeadlessBackend::PollEvent(Event& event) {
  if (idle_first_ && queued_next_ == queued_.size()) {
    idle_first_ = false;
    return 0;
  }
  if (queued_next_ == queued_.size()) {
    queued_.clear();
    queued_next_ = 0;
    RunCommandsDue();
  }
  if (queued_next_ < queued_.size()) {
    event = queued_[queued_next_++];
    return 1;
  }
  // A `wait` at the script's end still runs out before Quit is given.
  if (next_ >= commands_.size() && Reached(now_ms_, wait_until_ms_)) {
    event = Event{EventType::Quit, 0};
    return 1;
  }
  return 0;
}

void HeadlessBackend::WaitEvent(uint32_t maxMs) {
  if (queued_next_ < queued_.size()) return;
  if (!Reached(now_ms_, wait_until_ms_)) {
    // The step is cut at the mark: with 20 ms left, a maxMs of 50 moves the clock by 20.
    uint32_t left = wait_until_ms_ - now_ms_;
    now_ms_ += maxMs < left ? maxMs : left;
    idle_first_ = Reached(now_ms_, wait_until_ms_);
    return;
  }
  // No wait runs: the next command, or the quit at the script's end, is
  // due now, so there is nothing to wait for.
}

void HeadlessBackend::Present(const uint16_t* pixels, int width, int height) {
  if (!pixels || width <= 0 || height <= 0) return;
  shown_ = nullptr;
  frame_width_ = width;
  frame_height_ = height;
  frame_.assign(pixels, pixels + static_cast<size_t>(width) * height);
  ++presents_;
}

void HeadlessBackend::PresentRows(const uint16_t* pixels, int width, int height, int firstRow, int rowCount) {
  if (!pixels || width <= 0 || height <= 0) return;
  // The pixels are not copied, so they must stay valid until FrameLeaving or the next present; the
  // whole frame counts, whatever rows are named.
  shown_ = pixels;
  frame_width_ = width;
  frame_height_ = height;
  ++presents_;
}

// Must come before the presenter changes or frees the buffer, as the copy is read from it here.
// Any other pointer is ignored: that frame is no longer the one shown.
void HeadlessBackend::FrameLeaving(const uint16_t* pixels) {
  if (!shown_ || pixels != shown_) return;
  frame_.assign(shown_, shown_ + static_cast<size_t>(frame_width_) * frame_height_);
  shown_ = nullptr;
}

std::vector<uint16_t> HeadlessBackend::last_frame() const {
  const uint16_t* pixels = ShownPixels();
  return std::vector<uint16_t>(pixels, pixels + static_cast<size_t>(frame_width_) * frame_height_);
}

const uint16_t* HeadlessBackend::LastFrame(int& width, int& height) {
  width = frame_width_;
  height = frame_height_;
  if (shown_) return shown_;
  // Null when the copy is empty, as after Open with a zero width or height.
  return frame_.empty() ? nullptr : frame_.data();
}

void HeadlessBackend::PlaySound(const uint8_t* wav, size_t size, uint32_t tag) {
  sound_log_.push_back(std::to_string(now_ms_) + " " + std::to_string(tag));
}

}  // namespace kit
