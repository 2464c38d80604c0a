// The Canvas's per-frame costs: presenting a frame (the RGB565 conversion,
// against a plain copy of the 38,720 palette indices as the yardstick) and
// full-screen blits. Each blit also reports a plain frame copy timed in
// the same run beside it (frame_copy_ns) and its own cost in such copies
// (copies).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "bench/FrameYardstick.h"
#include "platform/BlitRows.h"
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

// A table that changes every index, as a distance shade or a colour variant.
const u8* ChangingTable() {
  static u8 table[256];
  for (int i = 0; i < 256; ++i) table[i] = (u8)(i * 5 + 3);
  return table;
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
  RunAgainstFrameCopy(state, [&] {
    bench.canvas.ShowWholeFrame();
    bench.canvas.Present();
    benchmark::DoNotOptimize(bench.canvas.displayPixels);
  });
  ForcePresentPath(kPresentByProcessor);
}
BENCHMARK(BM_CanvasPresent)
    ->ArgName("path")
    ->Arg(kPresentByProcessor)
    ->Arg(kPresentPlainLookup)
    ->Arg(kPresentByteTables);

// path; rows: the height of a band that changes every frame (a candle, the
// message bar, a name tag), at the top, middle or bottom (where 0, 1, 2)
// of the frame. Reports the frame's cost in whole-frame Presents of the
// same path (whole_frames) and in plain copies of a frame (copies).
void BM_CanvasPresentChangedBand(benchmark::State& state) {
  BenchCanvas bench;
  if (!ForcePresentPath((PresentPath)state.range(0))) {
    state.SkipWithError("not on this processor");
    return;
  }
  const i32 rows = (i32)state.range(1);
  const i32 top = state.range(2) == 0 ? 0 : state.range(2) == 1 ? (Canvas::kHeight - rows) / 2 : Canvas::kHeight - rows;
  u8 colour = 0;
  RunAgainstWholePresent(state, bench.canvas, [&] {
    bench.canvas.FillRect(0, top, Canvas::kWidth, rows, MakeColourValue(0, 0, 0, ++colour));
    bench.canvas.Present();
  });
}
BENCHMARK(BM_CanvasPresentChangedBand)
    ->ArgNames({"path", "rows", "where"})
    ->Args({kPresentByProcessor, 16, 0})
    ->Args({kPresentByProcessor, 16, 1})
    ->Args({kPresentByProcessor, 16, 2})
    ->Args({kPresentPlainLookup, 16, 1})
    ->Args({kPresentByteTables, 16, 1});

// The adventure view's tick: its kept top 120 rows put back where the
// last tick drew (a 16-row band), the band drawn again, the frame shown.
void BM_CanvasPresentRestoredView(benchmark::State& state) {
  BenchCanvas bench;
  if (!ForcePresentPath((PresentPath)state.range(0))) {
    state.SkipWithError("not on this processor");
    return;
  }
  std::vector<u8> view(120 * Canvas::kWidth);
  bench.canvas.KeepRows(view.data(), 120);
  u8 colour = 0;
  RunAgainstWholePresent(state, bench.canvas, [&] {
    bench.canvas.PutBackRows(view.data(), 120);
    bench.canvas.FillRect(40, 60, 30, 16, MakeColourValue(0, 0, 0, ++colour));
    bench.canvas.Present();
  });
}
BENCHMARK(BM_CanvasPresentRestoredView)->ArgName("path")->Arg(kPresentByProcessor)->Arg(kPresentPlainLookup);

// Every fade step changes the palette before the frame is presented.
void BM_CanvasPresentAfterPaletteChange(benchmark::State& state) {
  BenchCanvas bench;
  for (auto _ : state) {
    bench.canvas.BuildRgb565();
    bench.canvas.ShowWholeFrame();
    bench.canvas.Present();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CanvasPresentAfterPaletteChange);

// The blit loops forced for one benchmark (path: a BlitPath; 0 the
// processor's choice, 2 the 16-pixel loops the processor's choice was
// before AVX2), then given back.
struct ForcedBlitPath {
  explicit ForcedBlitPath(i64 path) { ForceBlitPath((BlitPath)path); }
  ~ForcedBlitPath() { ForceBlitPath(kBlitByProcessor); }
};

// mirror; remap 1 draws through a table that changes every index.
void BM_BlitFullScreen(benchmark::State& state) {
  BenchCanvas bench;
  ForcedBlitPath forced(state.range(2));
  auto image = FullScreenImage();
  if (state.range(1)) bench.canvas.SetRemap(ChangingTable());
  RunAgainstFrameCopy(state, [&] { bench.canvas.Blit(image.get(), 0, 0, (u32)state.range(0)); });
}
BENCHMARK(BM_BlitFullScreen)
    ->ArgNames({"mirror", "remap", "path"})
    ->Args({0, 0, kBlitByProcessor})
    ->Args({1, 0, kBlitByProcessor})
    ->Args({1, 0, kBlitSixteen})
    ->Args({0, 1, kBlitByProcessor});

void BM_BlitTransparentFullScreen(benchmark::State& state) {
  BenchCanvas bench;
  ForcedBlitPath forced(state.range(1));
  auto image = FullScreenImage();
  RunAgainstFrameCopy(state, [&] {
    bench.canvas.BlitTransparent(image.get(), 0, 0, MakeColourValue(0, 0, 0, 7), (u32)state.range(0));
  });
}
BENCHMARK(BM_BlitTransparentFullScreen)
    ->ArgNames({"mirror", "path"})
    ->Args({0, kBlitByProcessor})
    ->Args({1, kBlitByProcessor})
    ->Args({0, kBlitSixteen})
    ->Args({1, kBlitSixteen});

// A view at ratio 5 (4/5) of a picture large enough to cover the screen;
// shaded 1 gives the view a colour table that changes every index.
void BM_BlitScaledFullScreen(benchmark::State& state) {
  BenchCanvas bench;
  auto source = std::make_unique<Image>();
  source->AllocatePixels(220, 275);
  for (int i = 0; i < 220 * 275; ++i) source->pixels[i] = (u8)(i * 13);
  Image view;
  view.SetScaled(source.get(), 5, state.range(1) ? ChangingTable() : bench.canvas.identity);
  ForcedBlitPath forced(state.range(2));
  RunAgainstFrameCopy(state, [&] { bench.canvas.BlitScaled(&view, 0, 0, (u32)state.range(0)); });
}
BENCHMARK(BM_BlitScaledFullScreen)
    ->ArgNames({"mirror", "shaded", "path"})
    ->Args({0, 0, kBlitByProcessor})
    ->Args({1, 0, kBlitByProcessor})
    ->Args({0, 1, kBlitByProcessor})
    ->Args({0, 0, kBlitSixteen})
    ->Args({1, 0, kBlitSixteen});

}  // namespace
