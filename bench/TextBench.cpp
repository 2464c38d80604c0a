// Text layout and drawing: a 400-character paragraph wrapped to 160 pixels.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "core/GameCore.h"
#include "platform/Canvas.h"
#include "platform/FontGlyphTable.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/RecordIds.h"

namespace {

// A Canvas and Fonts on a strip of solid glyph cells: drawing costs the
// same whatever the ink looks like.
struct TextScene {
  TextScene() {
    canvas.Init(&game);
    canvas.Create(kBasePaletteRecord);
    game.canvas = &canvas;
    game.colours[1] = {255, 255, 255, 215};
    fonts.Build(&game);
    Image* strip = new Image;
    strip->AllocatePixels(kMediumStripWidth, kMediumStripHeight);
    // The count runs on from row to row, so every third pixel of the whole strip (0, 3, 6 and so
    // on) gets 215 and the rest the canvas's black.
    for (i32 i = 0; i < kMediumStripWidth * kMediumStripHeight; ++i)
      strip->pixels[i] = (i % 3 == 0) ? 215 : canvas.blackIndex;
    fonts.fonts[Fonts::kMedium].image = strip;
    fonts.Select(1, MakeColourValue(200, 200, 200, 7), MakeColourValue(51, 51, 51, 9));
    const char* words[] = {"the ", "party ", "walks ", "into ", "a ", "dark ", "forest, ", "where ", "old ",
                           "trees ", "whisper. "};
    // One round of the eleven words is 61 characters, so six rounds give 366 and seven more words
    // 402. The resize then cuts the text to exactly 400, which leaves it ending in "forest".
    for (int i = 0; paragraph.size() < 400; ++i) paragraph += words[i % 11];
    paragraph.resize(400);
  }
  // The canvas is declared after the game and so destroyed before it; the game must not keep a
  // pointer to it.
  ~TextScene() { game.canvas = nullptr; }

  GameCore game;
  Canvas canvas;
  Fonts fonts;
  std::string paragraph;
};

void BM_DrawWrappedParagraph(benchmark::State& state) {
  TextScene scene;
  i32 lines = 0;
  for (auto _ : state) {
    lines = scene.fonts.DrawTextBox(8, 4, 168, 216, scene.paragraph.c_str(), 0, 0, nullptr, nullptr);
    benchmark::DoNotOptimize(scene.canvas.frameBuffer[0]);
  }
  state.counters["lines"] = lines;
  // An item is one character, so the rate reads as characters per second.
  state.SetItemsProcessed(state.iterations() * 400);
}
BENCHMARK(BM_DrawWrappedParagraph);

void BM_MeasureWrappedParagraph(benchmark::State& state) {
  TextScene scene;
  for (auto _ : state) {
    i32 widest = 0, lines = 0;
    // The width is that of the box drawn above, 168 - 8 = 160.
    scene.fonts.MeasureWrapped(scene.paragraph.c_str(), 160, &widest, &lines);
    benchmark::DoNotOptimize(lines);
  }
  state.SetItemsProcessed(state.iterations() * 400);
}
BENCHMARK(BM_MeasureWrappedParagraph);

}  // namespace
