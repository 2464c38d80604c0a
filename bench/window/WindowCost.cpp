// What the real window costs: shows frames that change every 30 ms tick
// (as an animated view would) for a number of seconds while pumping events
// like the game loop, four ways one after another: the SDL backend given
// whole frames; the backend given frames of which only a 16-row band
// changed (by PresentRows, as Present sends them); the two taking turns
// tick by tick, so that the machine's drift does not move their ratio; and
// a bare SDL program showing the same whole frames at the floor of what
// SDL allows: the framebuffer surface and one copy of a prepared frame. It prints the CPU time a shown frame
// costs the whole loop (the waiting and event pumping between frames
// included) and the CPU and wall time of the showing alone (the wall time
// includes waiting for the display to take the pixels), their ratios and
// the peak memory of the backend's runs.
//
//   varnok_window_bench [SECONDS] [SCALE]   (default 5 s each, scale 2;
//                                            run it on a display or Xvfb)
#include <sys/resource.h>
#include <time.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <SDL.h>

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

double ThreadCpuSeconds() {
  struct timespec now;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec + now.tv_nsec / 1e9;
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

// Frames like MakeFrames' first, except for a 16-row band that moves
// down a row a frame: what candles or a message bar change.
std::vector<std::vector<uint16_t>> MakeBandFrames(const std::vector<uint16_t>& base) {
  std::vector<std::vector<uint16_t>> frames(kFrameCount, base);
  for (int f = 0; f < kFrameCount; ++f)
    for (int y = 100 + f; y < 116 + f; ++y)
      for (int x = 0; x < kWidth; ++x) frames[f][y * kWidth + x] = static_cast<uint16_t>(x * 37 + f * 1001);
  return frames;
}

struct Run {
  long shown = 0;
  double cpu = 0;
  double wall = 0;
  double showCpu = 0;   // in the show calls alone
  double showWall = 0;
};

// Calls show(n) for frame n once a tick for the given seconds, after a
// second that settles the window, pumping events in between.
template <typename Pump, typename Wait, typename Show>
Run Measure(double seconds, Pump pump, Wait wait, Show show) {
  for (double start = WallSeconds(); WallSeconds() - start < 1.0;) {
    pump();
    show(0);
    wait(kTickMs);
  }
  Run run;
  double cpuStart = CpuSeconds(), wallStart = WallSeconds();
  double next = wallStart;
  while (WallSeconds() - wallStart < seconds) {
    pump();
    double now = WallSeconds();
    if (now >= next) {
      const double cpuBefore = ThreadCpuSeconds(), wallBefore = WallSeconds();
      show(run.shown++);
      run.showCpu += ThreadCpuSeconds() - cpuBefore;
      run.showWall += WallSeconds() - wallBefore;
      next = now + kTickMs / 1000.0;
    } else {
      wait(static_cast<uint32_t>((next - now) * 1000.0) + 1);
    }
  }
  run.cpu = CpuSeconds() - cpuStart;
  run.wall = WallSeconds() - wallStart;
  return run;
}

double PerFrameMs(const Run& run, double Run::*seconds = &Run::cpu) {
  return run.shown ? run.*seconds * 1000.0 / run.shown : 0.0;
}

void Print(const char* name, const Run& run) {
  std::printf("%-24s %5ld frames in %.1f s; a frame: loop CPU %.3f ms, showing CPU %.3f ms, wall %.3f ms\n", name,
              run.shown, run.wall, PerFrameMs(run), PerFrameMs(run, &Run::showCpu), PerFrameMs(run, &Run::showWall));
}

// a / b of one measure, per frame.
void PrintRatio(const char* name, const Run& a, const Run& b) {
  auto ratio = [&](double Run::*seconds) {
    const double below = PerFrameMs(b, seconds);
    return below > 0 ? PerFrameMs(a, seconds) / below : 0.0;
  };
  std::printf("%-24s loop CPU %.2f, showing CPU %.2f, wall %.2f\n", name, ratio(&Run::cpu), ratio(&Run::showCpu),
              ratio(&Run::showWall));
}

// Opens the SDL backend's window and measures show(backend, n) in it,
// pumping its events as the game loop does.
template <typename Show>
Run MeasureBackend(double seconds, int scale, Show show) {
  std::unique_ptr<kit::Backend> backend(kit::NewSdlBackend());
  if (backend) backend->SetWindowStart(scale, false);
  if (!backend || !backend->Open("Varnok", kWidth, kHeight)) {
    std::fprintf(stderr, "varnok_window_bench: no window\n");
    std::exit(1);
  }
  Run run = Measure(
      seconds,
      [&] {
        kit::Event event;
        while (backend->PollEvent(event)) {
        }
      },
      [&](uint32_t ms) { backend->WaitEvent(ms); }, [&](long n) { show(*backend, n); });
  backend->Close();
  return run;
}

// The backend, whole frames or by bands.
Run BackendRun(double seconds, int scale, const std::vector<std::vector<uint16_t>>& frames, bool bands) {
  return MeasureBackend(seconds, scale, [&](kit::Backend& backend, long n) {
    const std::vector<uint16_t>& frame = frames[n % kFrameCount];
    if (!bands) {
      backend.Present(frame.data(), kWidth, kHeight);
      return;
    }
    // The rows that differ from the frame before: the two bands' union.
    const int f = static_cast<int>(n % kFrameCount), before = static_cast<int>((n + kFrameCount - 1) % kFrameCount);
    const int first = std::min(100 + f, 100 + before), last = std::max(116 + f, 116 + before);
    backend.PresentRows(frame.data(), kWidth, kHeight, n == 0 ? 0 : first, n == 0 ? kHeight : last - first);
  });
}

// The backend given whole frames and 16-row bands taking turns, tick by
// tick, in one run: the machine's drift between runs does not move their
// ratio. Only the showing is measured, each kind on its own.
struct Turns {
  Run whole, band;
};

Turns TakingTurns(double seconds, int scale, const std::vector<std::vector<uint16_t>>& frames,
                  const std::vector<std::vector<uint16_t>>& bandFrames) {
  Turns turns;
  MeasureBackend(seconds, scale, [&](kit::Backend& backend, long n) {
    const int f = static_cast<int>((n / 2) % kFrameCount);
    const double cpuBefore = ThreadCpuSeconds(), wallBefore = WallSeconds();
    if (n % 2 == 0) {
      backend.Present(frames[f].data(), kWidth, kHeight);
    } else {
      backend.PresentRows(bandFrames[f].data(), kWidth, kHeight, 100 + f, 16);
    }
    if (n == 0) return;  // the settling frames and the first are not counted
    Run& kind = n % 2 == 0 ? turns.whole : turns.band;
    kind.showCpu += ThreadCpuSeconds() - cpuBefore;
    kind.showWall += WallSeconds() - wallBefore;
    ++kind.shown;
  });
  return turns;
}

// A bare SDL program at the floor of what showing a frame costs: the
// framebuffer hint the backend uses (so the window's surface is the
// window's own, not a renderer's texture), every frame scaled and
// converted to the surface's format before the run, and each tick one
// copy of a prepared frame into the surface and the window updated.
Run BareRun(double seconds, int scale, const std::vector<std::vector<uint16_t>>& frames) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) std::exit(1);
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth * scale,
                                        kHeight * scale, 0);
  SDL_Surface* screen = window ? SDL_GetWindowSurface(window) : nullptr;
  if (!screen) std::exit(1);
  std::vector<SDL_Surface*> prepared;
  for (const std::vector<uint16_t>& pixels : frames) {
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint16_t*>(pixels.data()), kWidth, kHeight,
                                                            16, kWidth * 2, SDL_PIXELFORMAT_RGB565);
    SDL_Surface* full = SDL_CreateRGBSurfaceWithFormat(0, screen->w, screen->h, 32, screen->format->format);
    if (!frame || !full) std::exit(1);
    SDL_BlitScaled(frame, nullptr, full, nullptr);
    SDL_FreeSurface(frame);
    prepared.push_back(full);
  }
  const size_t rowBytes = static_cast<size_t>(screen->w) * screen->format->BytesPerPixel;
  Run run = Measure(
      seconds,
      [&] {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
      },
      [&](uint32_t ms) { SDL_WaitEventTimeout(nullptr, static_cast<int>(ms)); },
      [&](long n) {
        const SDL_Surface* shown = prepared[n % prepared.size()];
        if (SDL_MUSTLOCK(screen)) SDL_LockSurface(screen);
        for (int y = 0; y < screen->h; ++y)
          std::memcpy(static_cast<uint8_t*>(screen->pixels) + y * screen->pitch,
                      static_cast<const uint8_t*>(shown->pixels) + y * shown->pitch, rowBytes);
        if (SDL_MUSTLOCK(screen)) SDL_UnlockSurface(screen);
        SDL_UpdateWindowSurface(window);
      });
  for (SDL_Surface* full : prepared) SDL_FreeSurface(full);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = argc > 1 ? std::atof(argv[1]) : 5.0;
  int scale = argc > 2 ? std::atoi(argv[2]) : 2;
  if (seconds <= 0 || scale < 1 || scale > 4) {
    std::fprintf(stderr, "usage: varnok_window_bench [SECONDS] [SCALE]\n");
    return 2;
  }
  std::vector<std::vector<uint16_t>> frames = MakeFrames();
  std::vector<std::vector<uint16_t>> bandFrames = MakeBandFrames(frames[0]);
  const Run whole = BackendRun(seconds, scale, frames, false);
  const Run bands = BackendRun(seconds, scale, bandFrames, true);
  const Turns turns = TakingTurns(seconds, scale, frames, bandFrames);
  const long peak = PeakKilobytes();
  const Run bare = BareRun(seconds, scale, frames);
  Print("backend, whole frames", whole);
  Print("backend, 16-row bands", bands);
  Print("SDL floor, whole frames", bare);
  PrintRatio("whole / SDL floor", whole, bare);
  PrintRatio("band / whole", bands, whole);
  std::printf("%-24s showing CPU %.2f, wall %.2f\n", "band / whole, in turns",
              PerFrameMs(turns.whole, &Run::showCpu) > 0
                  ? PerFrameMs(turns.band, &Run::showCpu) / PerFrameMs(turns.whole, &Run::showCpu)
                  : 0.0,
              PerFrameMs(turns.whole, &Run::showWall) > 0
                  ? PerFrameMs(turns.band, &Run::showWall) / PerFrameMs(turns.whole, &Run::showWall)
                  : 0.0);
  std::printf("peak memory (backend runs) %.1f MB\n", peak / 1024.0);
  return 0;
}
