// The Canvas's per-frame costs: presenting a frame (the RGB565 conversion,
// against a plain copy of the 38,720 palette indices as the yardstick) and
// full-screen blits.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "platform/Canvas.h"
#include "platform/RecordIds.h"

namespace {

// A created Canvas with a palette and a noisy frame; the kit's backend is
// the null one, so Present measures the conversion alone.
struct BenchCanvas {
  BenchCanvas() {
    canvas.Init(nullptr);
    canvas.Create(kBasePaletteRecord);
    for (int i = 0; i < 768; ++i) canvas.currentPalette[i] = (u8)(i * 37 + 11);
    canvas.BuildRgb565();
    u32 state = 1;
    for (int i = 0; i < Canvas::kPixelCount; ++i) {
      state = state * 1103515245u + 12345u;
      canvas.frameBuffer[i] = (u8)(state >> 16);
    }
  }
  Canvas canvas;
};

std::unique_ptr<Image> FullScreenImage() {
  auto image = std::make_unique<Image>();
  image->AllocatePixels(Canvas::kWidth, Canvas::kHeight);
  for (int i = 0; i < Canvas::kPixelCount; ++i) image->pixels[i] = (u8)((i * 7) ^ (i >> 5));
  return image;
}

void BM_PlainCopyOfAFrame(benchmark::State& state) {
  std::vector<u8> from(Canvas::kPixelCount, 3), to(Canvas::kPixelCount);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size());
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * Canvas::kPixelCount);
}
BENCHMARK(BM_PlainCopyOfAFrame);

// path: a PresentPath; the ways this processor lacks are skipped.
void BM_CanvasPresent(benchmark::State& state) {
  BenchCanvas bench;
  if (!ForcePresentPath((PresentPath)state.range(0))) {
    state.SkipWithError("not on this processor");
    return;
  }
  for (auto _ : state) {
    bench.canvas.changed = 1;
    bench.canvas.Present();
    benchmark::DoNotOptimize(bench.canvas.displayPixels);
    benchmark::ClobberMemory();
  }
  ForcePresentPath(kPresentByProcessor);
  state.SetBytesProcessed(state.iterations() * Canvas::kPixelCount);
}
BENCHMARK(BM_CanvasPresent)
    ->ArgName("path")
    ->Arg(kPresentByProcessor)
    ->Arg(kPresentPlainLookup)
    ->Arg(kPresentByteTables);

// Every fade step changes the palette before the frame is presented.
void BM_CanvasPresentAfterPaletteChange(benchmark::State& state) {
  BenchCanvas bench;
  for (auto _ : state) {
    bench.canvas.BuildRgb565();
    bench.canvas.changed = 1;
    bench.canvas.Present();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CanvasPresentAfterPaletteChange);

void BM_BlitFullScreen(benchmark::State& state) {
  BenchCanvas bench;
  auto image = FullScreenImage();
  for (auto _ : state) {
    bench.canvas.Blit(image.get(), 0, 0, (u32)state.range(0));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * Canvas::kPixelCount);
}
BENCHMARK(BM_BlitFullScreen)->Arg(0)->Arg(1);

void BM_BlitTransparentFullScreen(benchmark::State& state) {
  BenchCanvas bench;
  auto image = FullScreenImage();
  for (auto _ : state) {
    bench.canvas.BlitTransparent(image.get(), 0, 0, MakeColourValue(0, 0, 0, 7), 0);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * Canvas::kPixelCount);
}
BENCHMARK(BM_BlitTransparentFullScreen);

// A view at ratio 5 (4/5) of a picture large enough to cover the screen.
void BM_BlitScaledFullScreen(benchmark::State& state) {
  BenchCanvas bench;
  auto source = std::make_unique<Image>();
  source->AllocatePixels(220, 275);
  for (int i = 0; i < 220 * 275; ++i) source->pixels[i] = (u8)(i * 13);
  Image view;
  view.SetScaled(source.get(), 5, bench.canvas.identity);
  for (auto _ : state) {
    bench.canvas.BlitScaled(&view, 0, 0, 0);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * Canvas::kPixelCount);
}
BENCHMARK(BM_BlitScaledFullScreen);

}  // namespace
