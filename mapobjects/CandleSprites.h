#pragma once
#include "core/DistanceSprites.h"
#include "platform/Types.h"

class GameCore;
class Image;
class MapArea;
class MapObject;
class RemapSet;
struct MapCell;

// The run-time state of one placed candle, a block of the current map's
// object states: created zeroed on the candle's first draw, kept until the
// map is unloaded. Its first byte is the area id, as every block's is.
struct CandleState {
  u8 areaId;
  u8 frame;   // flame frame: each flame picture shows for kTicksPerFlame ticks
  u32 depth;  // depth of the last draw
};

// A candle's pictures: the candle itself and its flame pictures, each as
// distance copies, and the per-tick drawing both candle classes share.
class CandleSprites {
 public:
  static constexpr int kMaxFlames = 4;
  static constexpr i32 kTicksPerFlame = 3;

  CandleSprites() = default;
  CandleSprites(const CandleSprites&) = delete;
  CandleSprites& operator=(const CandleSprites&) = delete;

  // The candle from imageId, the flames from the records after it, all
  // shaded as they are (shift 0). Adds the pixels made to total.
  void Load(GameCore* game, i32 imageId, i32 flamePictures, const RemapSet* shade, u32& total);
  void Free();
  // A candle kind's LoadImages and UnloadImages: the pictures with the
  // kind's loading bookkeeping (shade kept, loaded once, bytes counted).
  void LoadFor(MapObject& kind, i32 flamePictures, RemapSet* shade);
  void UnloadFor(MapObject& kind);

  // The candle picture for view depth 1..5; null for none.
  Image* Candle(i32 depth) const { return candle.At(depth - 1); }
  Image* Flame(i32 flame, i32 depth) const;

  // The candle at (x, y), remapped by the cell's colour, then the flame of
  // that frame flameDy lower, unremapped.
  void DrawCandle(MapObject& owner, const MapCell* cell, const Image* image, i32 depth, i32 x, i32 y, i32 flameDy,
                  i32 frame) const;
  // One tick of a recorded candle: drawn with its state's frame, which
  // then steps on and wraps after every flame has shown. Nothing at depth
  // 0 or for a candle without its state.
  void Animate(MapObject& owner, MapArea* area, const MapCell* cell, const Image* image, i32 depth, i32 x, i32 y,
               i32 flameDy) const;
  // Finds or makes the candle's state and restarts its flame; null without
  // an area or a current map.
  static CandleState* StartFlame(MapObject& owner, const MapArea* area, i32 depth);

  DistanceSprites candle;
  DistanceSprites flames[kMaxFlames];
  i32 flameCount = 0;
};
