#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kit {

// What the sound voice has queued: 16-bit samples, frames of `channels`.
// A sound that replaces another doesn't cut it (a cut is a click): the
// samples that follow in the old one play on for a few milliseconds,
// faded to silence, and the new one starts after them.
class SoundQueue {
 public:
  // fadeFrames: the length of the fade, in frames.
  SoundQueue(int channels, size_t fadeFrames);

  // The samples to queue in place of the queue's rest, of which the voice
  // has still stillQueued samples to play: the fade of the old sound from
  // where it stands, then next. Kept as the queue's content.
  const std::vector<int16_t>& Replace(size_t stillQueued, const int16_t* next, size_t nextSamples);

 private:
  int channels_;
  size_t fade_frames_;
  std::vector<int16_t> queued_;  // what the last Replace queued
};

}  // namespace kit
