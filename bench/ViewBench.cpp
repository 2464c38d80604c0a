// The cost of one redraw of the first-person view: DrawView (both painting
// passes, the kept background, the hot spots' first animation) and the
// Present that shows it, on a fixture map whose objects paint pictures of
// the sizes the view's depths use, and on the view tour of the built world.
// Run it with the plain frame copy of CanvasBench as the yardstick:
//   varnok_bench --benchmark_filter='View|PlainCopyOfAFrame'
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "adventure/AdventureScreen.h"
#include "bench/FrameYardstick.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObject.h"
#include "mapobjects/MapObjectRegistry.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "screens/GameScreens.h"
#include "support/ViewTour.h"
#include "support/ViewTourScene.h"

namespace {

// Picture sizes by depth, roughly those of the view's faces.
const i32 kFaceWidth[6] = {176, 106, 70, 47, 31, 21};
const i32 kFaceHeight[6] = {120, 96, 64, 43, 28, 19};

std::unique_ptr<Image> NoisyImage(i32 w, i32 h, u8 seed) {
  auto image = std::make_unique<Image>();
  image->AllocatePixels(w, h);
  for (i32 i = 0; i < w * h; ++i) image->pixels[i] = (u8)((i * 7 + seed) ^ (i >> 3));
  return image;
}

// A map object standing in for the real kinds: it paints a picture of its
// depth's size where a face of that column lies, opaque (walls, the
// backdrop) or keyed (things standing in a cell), and may record a hot spot
// as candles do.
class PainterObject : public MapObject {
 public:
  PainterObject(u32 opaque, u32 animated, u8 seed) : opaque_(opaque), animated_(animated) {
    for (i32 d = 0; d < 6; ++d) {
      faces_[d] = NoisyImage(kFaceWidth[d], kFaceHeight[d], seed);
      sides_[d] = NoisyImage(kFaceWidth[d] / 3 + 1, kFaceHeight[d], seed);
    }
  }

  void Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) override {
    if (face == 2) {
      adventure->DrawViewImageDefault(faces_[0].get(), AdventureScreen::kViewLeft, 0, (u32)parity, 0);
      return;
    }
    const i32 d = depth < 0 ? 0 : depth > 5 ? 5 : depth;
    const Image* image = face == 1 ? sides_[d].get() : faces_[d].get();
    const i32 x = AdventureScreen::kViewLeft + (AdventureScreen::kViewWidth - kFaceWidth[d]) / 2 +
                  (column - 2) * kFaceWidth[d];
    const i32 y = (AdventureScreen::kViewHeight - kFaceHeight[d]) / 2;
    adventure->DrawViewImage(image, x, y, (u32)parity, 0, 0, opaque_ ? 0 : 1);
    if (opaque_) adventure->TrimHotSpots(x, image->width, 0);
    if (animated_)
      adventure->AddViewHotSpot(this, area, cell, side, faces_[d].get(), d, column, face, x, y, x,
                                x + image->width, 0);
  }

  i32 Animate(MapArea* area, MapCell* cell, i32 side, Image* image, i32 depth, i32 column, i32 face, i32 x,
              i32 y) override {
    adventure->DrawViewImage(image, x, y, 0, 0, 0, 1);
    return 0;
  }

 private:
  u32 opaque_, animated_;
  std::unique_ptr<Image> faces_[6];
  std::unique_ptr<Image> sides_[6];
};

// A 12 x 12 town square: the party in the middle facing north, walls
// down both sides at varying depths, things in the open cells and two
// candles.
struct ViewFixture {
  static constexpr i32 kBackdrop = 1, kWall = 6, kThing = 70, kCandle = 71;

  ViewFixture() {
    game.canvas = new Canvas;
    game.canvas->Init(&game);
    game.canvas->Create(3000);
    for (int i = 0; i < 768; ++i) game.canvas->currentPalette[i] = (u8)(i * 37 + 11);
    game.canvas->BuildRgb565();
    PutScreen(game, new AdventureScreen);
    adventure = AdventureScreenOf(game);
    adventure->Init(&game);
    game.registry = new MapObjectRegistry;
    game.registry->kinds = new MapObject*[MapObjectRegistry::kKindSlots]();
    Add(kBackdrop, new PainterObject(1, 0, 3));
    Add(kWall, new PainterObject(1, 0, 9));
    Add(kThing, new PainterObject(0, 0, 17));
    Add(kCandle, new PainterObject(0, 1, 29));

    map.Init(&game);
    map.width = map.height = 12;
    map.cells = new MapCell[144]();
    map.AllocExplored();
    map.defaultKinds[Map::kBackdrop].kind = kBackdrop;
    map.defaultKinds[Map::kWallBlock].kind = kWall;
    map.partyX = 6;
    map.partyY = 10;
    for (i32 y = 0; y < 12; ++y) {
      if (y % 3 != 0) map.GetCell(4, y)->kind = kWall;
      if (y % 4 != 1) map.GetCell(8, y)->kind = kWall;
    }
    map.GetCell(6, 2)->kind = kWall;
    map.GetCell(7, 7)->kind = kThing;
    map.GetCell(5, 5)->kind = kThing;
    map.GetCell(6, 6)->kind = kCandle;
    map.GetCell(3, 6)->kind = kCandle;
    adventure->SetCurrentMap(&map);
  }
  ~ViewFixture() { game.Shutdown(); }

  void Add(i32 kind, MapObject* object) {
    object->adventure = adventure;
    game.registry->kinds[kind] = object;
  }

  GameCore game;
  Map map;
  AdventureScreen* adventure = nullptr;
};

void BM_ViewDrawView(benchmark::State& state) {
  ViewFixture view;
  for (auto _ : state) {
    view.adventure->DrawView(0);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ViewDrawView);

void BM_ViewDrawViewAndPresent(benchmark::State& state) {
  ViewFixture view;
  for (auto _ : state) {
    view.adventure->DrawView(0);
    view.game.canvas->Present();
    benchmark::DoNotOptimize(view.game.canvas->displayPixels);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ViewDrawViewAndPresent);

// A tick between paints: the kept background back and the hot spots drawn
// again over it.
void BM_ViewTickOverKeptPaint(benchmark::State& state) {
  ViewFixture view;
  view.adventure->DrawView(0);
  for (auto _ : state) {
    view.adventure->UpdateView(0, 0);
    benchmark::ClobberMemory();
  }
  state.counters["hotSpots"] = view.adventure->hotSpotCount;
}
BENCHMARK(BM_ViewTickOverKeptPaint);

// The real thing: the game on the built data, the party on the first 12
// stops of the view tour (the golden frames' places), one redraw each.
constexpr int kBenchedTourStops = 12;
static_assert(kBenchedTourStops <= kViewTourStops, "the tour has the stops benched");

void BM_ViewTourDrawViewAndPresent(benchmark::State& state) {
  const ViewTourStop& stop = kViewTour[state.range(0)];
  ViewTourScene scene;
  if (!scene.Init() || !scene.SetUp(stop)) {
    state.SkipWithError("no built data in " VARNOK_BIN_DIR);
    return;
  }
  Canvas* canvas = scene.game.canvas;
  for (auto _ : state) {
    scene.Adventure()->DrawView(0);
    canvas->changed = 1;
    canvas->Present();
    benchmark::DoNotOptimize(canvas->displayPixels);
    benchmark::ClobberMemory();
  }
  state.SetLabel(stop.name);
}
BENCHMARK(BM_ViewTourDrawViewAndPresent)->DenseRange(0, kBenchedTourStops - 1);

// A tick of an animated stop shown (the kept view put back where the last
// tick drew, the hot spots, flames or rain drawn again, the frame shown),
// against a whole-frame Present of the same frame.
void BM_ViewTourTickAndPresent(benchmark::State& state) {
  const char* name = state.range(0) == 0 ? "corridor_even" : state.range(0) == 1 ? "fire_trap" : "forest_road";
  const ViewTourStop* stop = nullptr;
  for (const ViewTourStop& each : kViewTour)
    if (std::strcmp(each.name, name) == 0) stop = &each;
  ViewTourScene scene;
  if (!stop || !scene.Init() || !scene.SetUp(*stop)) {
    state.SkipWithError("no built data in " VARNOK_BIN_DIR);
    return;
  }
  Canvas* canvas = scene.game.canvas;
  scene.Adventure()->DrawView(0);
  canvas->Present();
  RunAgainstWholePresent(state, *canvas, [&] {
    scene.AdvanceTicks(20, 1000);
    scene.Adventure()->UpdateView(0, 0);
    canvas->Present();
  });
  state.SetLabel(name);
}
BENCHMARK(BM_ViewTourTickAndPresent)->DenseRange(0, 2);

}  // namespace
