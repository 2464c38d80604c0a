#include "kit/SoundQueue.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

// A sound of one level, 0 .. n-1 added so each sample tells where it came from.
std::vector<int16_t> Ramp(int16_t level, size_t n) {
  std::vector<int16_t> samples(n);
  for (size_t i = 0; i < n; ++i) samples[i] = static_cast<int16_t>(level + static_cast<int>(i));
  return samples;
}

// The old sound plays on from where the voice stands, each sample nearer
// silence, the last silent; the new one follows whole.
TEST(SoundQueue, AReplacedSoundFadesOutFromWhereItStands) {
  struct Case {
    const char* what;
    int channels;
    size_t stillQueued;  // samples of the first sound the voice has yet to play
    size_t fadeFrames;   // frames the fade takes: those left when fewer
  } cases[] = {
      {"mono, mid-sound", 1, 600, 110},
      {"stereo, mid-sound", 2, 1200, 110},
      {"only a few samples left", 1, 5, 5},
      {"a part frame at the end of the queue", 2, 7, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    kit::SoundQueue queue(c.channels, 110);
    const std::vector<int16_t> first = Ramp(8000, 2000), second = Ramp(-3000, 300);
    ASSERT_EQ(queue.Replace(0, first.data(), first.size()), first) << "nothing played before: the sound alone";
    const std::vector<int16_t> queued = queue.Replace(c.stillQueued, second.data(), second.size());
    const size_t fade = c.fadeFrames * c.channels;
    ASSERT_EQ(queued.size(), fade + second.size());
    EXPECT_EQ(std::vector<int16_t>(queued.begin() + fade, queued.end()), second);
    const size_t from = first.size() - c.stillQueued / c.channels * c.channels;  // where the voice stands
    for (size_t i = 0; i < fade; ++i) {
      SCOPED_TRACE(i);
      const int frame = int(i) / c.channels;
      EXPECT_NEAR(queued[i], first[from + i] * double(c.fadeFrames - 1 - frame) / c.fadeFrames, 1.0);
      if (i >= size_t(c.channels)) {
        EXPECT_LT(std::abs(queued[i]), std::abs(queued[i - c.channels]));
      }
    }
    for (int channel = 0; channel < c.channels; ++channel) EXPECT_EQ(queued[fade - 1 - channel], 0) << "ends silent";
  }
}

TEST(SoundQueue, ASoundPlayedOutOrEmptyLeavesNothingToFade) {
  kit::SoundQueue queue(1, 110);
  const std::vector<int16_t> first = Ramp(8000, 50), second = Ramp(100, 20);
  queue.Replace(0, first.data(), first.size());
  EXPECT_EQ(queue.Replace(0, second.data(), second.size()), second) << "played out: the new sound alone";
  EXPECT_EQ(queue.Replace(5000, nullptr, 0).size(), 20u) << "more queued than it put there: only its own faded";
  EXPECT_TRUE(queue.Replace(0, nullptr, 0).empty()) << "nothing left to play: nothing queued";
}

}  // namespace
