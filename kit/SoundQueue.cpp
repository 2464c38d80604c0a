#include "kit/SoundQueue.h"

#include <algorithm>

namespace kit {

SoundQueue::SoundQueue(int channels, size_t fadeFrames)
    : channels_(channels < 1 ? 1 : channels), fade_frames_(fadeFrames) {}

const std::vector<int16_t>& SoundQueue::Replace(size_t stillQueued, const int16_t* next, size_t nextSamples) {
  const size_t channels = static_cast<size_t>(channels_);
  // Only what this queue put there can be faded; the voice may hold a
  // part frame at a boundary, so the rest starts on a whole frame.
  const size_t rest = std::min(stillQueued, queued_.size()) / channels * channels;
  const size_t from = queued_.size() - rest;
  const size_t frames = std::min(rest / channels, fade_frames_);
  std::vector<int16_t> replaced;
  replaced.reserve(frames * channels + (next ? nextSamples : 0));
  // Each frame a step nearer silence; the last one is silent.
  for (size_t frame = 0; frame < frames; ++frame) {
    const int64_t gain = static_cast<int64_t>(frames - 1 - frame);
    for (size_t channel = 0; channel < channels; ++channel) {
      const int64_t sample = queued_[from + frame * channels + channel];
      replaced.push_back(static_cast<int16_t>(sample * gain / static_cast<int64_t>(frames)));
    }
  }
  if (next) replaced.insert(replaced.end(), next, next + nextSamples);
  queued_.swap(replaced);
  return queued_;
}

}  // namespace kit
