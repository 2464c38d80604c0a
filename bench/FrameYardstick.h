#pragma once
// The yardsticks the frame benchmarks measure against in the same run: a
// plain copy of a frame and a whole-frame Present on the path in force.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#include "platform/Canvas.h"

// The fastest of a few batches of plain copies of a frame, in ns per copy.
inline double FrameCopyNanoseconds() {
  std::vector<u8> from(Canvas::kPixelCount, 3), to(Canvas::kPixelCount);
  constexpr int kCopies = 2000;
  double best = 1e30;
  for (int batch = 0; batch < 5; ++batch) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kCopies; ++i) {
      std::memcpy(to.data(), from.data(), from.size());
      benchmark::DoNotOptimize(to.data());
      benchmark::ClobberMemory();
    }
    const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count() / kCopies);
  }
  return best;
}

// Runs draw once per iteration; the ns each took.
template <typename Draw>
double NanosecondsPerDraw(benchmark::State& state, Draw draw) {
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    draw();
    benchmark::ClobberMemory();
  }
  const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
  return state.iterations() ? took.count() / (double)state.iterations() : 0;
}

// Runs draw once per iteration and sets the yardstick counters.
template <typename Draw>
void RunAgainstFrameCopy(benchmark::State& state, Draw draw) {
  const double copy = FrameCopyNanoseconds();
  const double perCall = NanosecondsPerDraw(state, draw);
  state.counters["frame_copy_ns"] = copy;
  state.counters["copies"] = perCall / copy;
  state.SetBytesProcessed(state.iterations() * Canvas::kPixelCount);
}

// The fastest of a few batches of whole-frame Presents on the path in
// force, in ns per frame.
inline double WholePresentNanoseconds(Canvas& canvas) {
  constexpr int kFrames = 200;
  double best = 1e30;
  for (int batch = 0; batch < 5; ++batch) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i) {
      canvas.ShowWholeFrame();
      canvas.Present();
      benchmark::ClobberMemory();
    }
    const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count() / kFrames);
  }
  return best;
}

// Runs draw once per iteration on the path in force and reports the cost in
// whole-frame Presents of that path (whole_frames) and in plain copies of a
// frame (copies); the processor's own path is put back afterwards.
template <typename Draw>
void RunAgainstWholePresent(benchmark::State& state, Canvas& canvas, Draw draw) {
  const double whole = WholePresentNanoseconds(canvas);
  const double copy = FrameCopyNanoseconds();
  const double perCall = NanosecondsPerDraw(state, draw);
  ForcePresentPath(kPresentByProcessor);
  state.counters["whole_ns"] = whole;
  state.counters["whole_frames"] = perCall / whole;
  state.counters["copies"] = perCall / copy;
}
