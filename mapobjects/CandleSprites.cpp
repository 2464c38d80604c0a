/*
 * Loads, draws and animates a candle with its flames for the candle classes that own a
 * CandleSprites. The pictures are shared by all candles of a kind, while each placed candle's
 * frame lives in a run-time state found through its area. StartFlame creates or resets that state
 * when a candle is drawn, and Animate then paints one frame per call and advances it.
 */
#include "mapobjects/CandleSprites.h"

#include "core/AdventureServices.h"
#include "core/GameCoreDrawing.h"
#include "core/MapCell.h"
#include "mapobjects/MapObject.h"
#include "mapobjects/ViewSprites.h"
#include "mapobjects/WallMountedPlacement.h"
#include "platform/Image.h"

// The flame count is clamped to 0..kMaxFlames, which keeps the loop inside the flames array. A
// flame whose id is rejected still counts, so its turn in the cycle remains.
void CandleSprites::Load(GameCore* game, i32 imageId, i32 flamePictures, const RemapSet* shade, u32& total) {
  flameCount = flamePictures < 0 ? 0 : (flamePictures > kMaxFlames ? kMaxFlames : flamePictures);
  if (!game) return;
  if (IsRecordId(imageId)) game->LoadDistanceSprites(candle, (u16)imageId, shade, 0, nullptr, total);
  for (i32 k = 0; k < flameCount; ++k) {
    const i32 flameId = imageId + 1 + k;
    if (IsRecordId(flameId)) game->LoadDistanceSprites(flames[k], (u16)flameId, shade, 0, nullptr, total);
  }
}

void CandleSprites::Free() {
  candle.Free();
  for (DistanceSprites& flame : flames) flame.Free();
}

// Depths start at 1 and copies at 0, so depth 1 reads copy 0.
Image* CandleSprites::Flame(i32 flame, i32 depth) const {
  return flame >= 0 && flame < flameCount ? flames[flame].At(depth - 1) : nullptr;
}

void CandleSprites::Animate(MapObject& owner, MapArea* area, const MapCell* cell, const Image* image, i32 depth,
                            i32 x, i32 y, i32 flameDy) const {
  if (depth == 0 || !owner.adventure) return;
  CandleState* state = static_cast<CandleState*>(owner.FindRuntimeState(area));
  if (!state) return;
  // Three flames make a cycle of 9: frames 0 to 2 show flame 0, 3 to 5 flame 1, 6 to 8 flame 2,
  // and then the frame returns to 0.
  const i32 cycle = flameCount * kTicksPerFlame;
  // The frame lives in a block anyone may have left behind: keep it in range.
  if (state->frame >= cycle) state->frame = 0;
  DrawCandle(owner, cell, image, depth, x, y, flameDy, state->frame);
  state->frame = (u8)(state->frame + 1 >= cycle ? 0 : state->frame + 1);
}

// The flame is drawn second so that it lies over the candle. Without a cell the candle is drawn
// with variant 0.
void CandleSprites::DrawCandle(MapObject& owner, const MapCell* cell, const Image* image, i32 depth, i32 x, i32 y,
                               i32 flameDy, i32 frame) const {
  if (!owner.adventure) return;
  const ColourValue key = ViewKeyColour(owner.game);
  if (image) owner.adventure->DrawViewImage(image, x, y, 0, key, cell ? cell->variant : 0, 1);
  if (const Image* flame = Flame(frame / kTicksPerFlame, depth)) {
    owner.adventure->DrawViewImage(flame, x, y + flameDy, 0, key, 0, 1);
  }
}

// An existing state is reused, so every redraw sends the flame back to its first picture.
CandleState* CandleSprites::StartFlame(MapObject& owner, const MapArea* area, i32 depth) {
  CandleState* state = static_cast<CandleState*>(owner.FindOrCreateRuntimeState(area, sizeof(CandleState)));
  if (!state) return nullptr;
  state->depth = (u32)depth;
  state->frame = 0;
  return state;
}

// The new shade set is kept even if the pictures are already loaded, but they are not loaded again
// with it.
void CandleSprites::LoadFor(MapObject& kind, i32 flamePictures, RemapSet* shade) {
  kind.shadeSet = shade;
  if (kind.loaded) return;
  u32 total = 0;
  Load(kind.game, kind.imageId, flamePictures, shade, total);
  kind.imageBytes += (i32)total;
  kind.loaded = 1;
}

void CandleSprites::UnloadFor(MapObject& kind) {
  Free();
  kind.imageBytes = 0;
  kind.loaded = 0;
}
