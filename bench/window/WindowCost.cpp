// What the real window costs: opens the SDL backend, shows a frame that
// changes every 30 ms tick (as an animated view would) for a number of
// seconds while pumping events like the game loop, and prints the CPU time
// per shown frame, the share of one core and the peak memory.
//
//   varnok_window_bench [SECONDS]     (default 10; run it on a display)
#include <sys/resource.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "kit/Backend.h"
#include "kit/SdlBackend.h"

namespace {

constexpr int kWidth = 176;
constexpr int kHeight = 220;
constexpr uint32_t kTickMs = 30;
constexpr int kFrameCount = 8;

double CpuSeconds() {
  struct rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

long PeakKilobytes() {
  struct rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

double WallSeconds() {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec + now.tv_nsec / 1e9;
}

// Frames made up front, each different in every pixel from the one before,
// so the loop measures the showing and nothing else.
std::vector<std::vector<uint16_t>> MakeFrames() {
  std::vector<std::vector<uint16_t>> frames(kFrameCount);
  for (int f = 0; f < kFrameCount; ++f) {
    frames[f].resize(kWidth * kHeight);
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        frames[f][y * kWidth + x] = static_cast<uint16_t>(((x + f * 5) & 31) << 11 | ((y + f * 7) & 63) << 5 | f * 4);
  }
  return frames;
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
  if (seconds <= 0) {
    std::fprintf(stderr, "usage: varnok_window_bench [SECONDS]\n");
    return 2;
  }
  std::unique_ptr<kit::Backend> backend(kit::NewSdlBackend());
  if (!backend || !backend->Open("Varnok", kWidth, kHeight)) {
    std::fprintf(stderr, "varnok_window_bench: no window\n");
    return 1;
  }
  std::vector<std::vector<uint16_t>> frames = MakeFrames();
  // The first second settles the window (mapping, first exposes).
  for (uint32_t start = backend->TickCount(); backend->TickCount() - start < 1000;) {
    kit::Event event;
    while (backend->PollEvent(event)) {
    }
    backend->Present(frames[0].data(), kWidth, kHeight);
    backend->WaitEvent(kTickMs);
  }

  double cpuStart = CpuSeconds(), wallStart = WallSeconds();
  long shown = 0;
  uint32_t next = backend->TickCount();
  while (WallSeconds() - wallStart < seconds) {
    kit::Event event;
    while (backend->PollEvent(event)) {
    }
    uint32_t now = backend->TickCount();
    if (static_cast<int32_t>(now - next) >= 0) {
      backend->Present(frames[shown % kFrameCount].data(), kWidth, kHeight);
      ++shown;
      next = now + kTickMs;
    } else {
      backend->WaitEvent(next - now);
    }
  }
  double cpu = CpuSeconds() - cpuStart, wall = WallSeconds() - wallStart;
  backend->Close();
  std::printf("frames shown      %ld in %.1f s\n", shown, wall);
  std::printf("CPU per frame     %.3f ms\n", shown ? cpu * 1000.0 / shown : 0.0);
  std::printf("share of a core   %.2f %%\n", wall > 0 ? cpu * 100.0 / wall : 0.0);
  std::printf("peak memory       %.1f MB\n", PeakKilobytes() / 1024.0);
  return 0;
}
