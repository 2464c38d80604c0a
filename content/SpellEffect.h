#pragma once
#include "platform/Types.h"

class Canvas;
class ColourVariant;
class GameCore;
class Image;
class MapObjectRegistry;
class RemapSet;
class SpellTable;

// A view point where an effect's picture has its top-left corner.
struct EffectPlace {
  i32 x;
  i32 y;
};

// The picture of a spell in the first-person view: a bolt or a ball flying
// from the caster toward the target, a cloud over the target, a band of
// flames, a rising drain, a weapon's hit. The SpellTable owns one object
// per visual effect and every spell points at one; the adventure screen
// moves it through the view depths (or through its own steps) and the
// effect draws itself with the spell's colour. The virtual operations keep
// this order.
class SpellEffect {
 public:
  SpellEffect();
  virtual ~SpellEffect();
  SpellEffect(const SpellEffect&) = delete;
  SpellEffect& operator=(const SpellEffect&) = delete;

  // Keeps the game with its SpellTable, Canvas and MapObjectRegistry, the
  // first image record and the parameter. Loads nothing.
  virtual void Init(GameCore* game, u32 imageId, u32 parameter);
  // Remembers the remap set, and builds the pictures with it unless they
  // are built: a second load only changes the remembered set.
  virtual void LoadImages(const RemapSet* remapSet) = 0;
  // Frees the pictures when they are built.
  virtual void UnloadImages() = 0;
  // Draws the effect at view depth d (or animation step d) through the
  // colour's remap; no colour draws the picture's own colours.
  virtual void Draw(i32 depthOrStep, i32 xOffset, const ColourVariant* colour) = 0;
  // An effect with an animation of its own in the cell it reached answers
  // nonzero here and plays it through StepAnimation; the base has none.
  virtual u32 StartAnimation(i32 stepOffset, i32 xOffset, const ColourVariant* colour);
  // One step of that animation; 1 when it is done. The base is done at once.
  virtual u32 StepAnimation(i32 stepOffset, i32 xOffset, const ColourVariant* colour);

  // Draws the picture centred on the view's line at depth d, standing a
  // little above the floor; nothing without a picture.
  void DrawAtDepth(i32 d, i32 xOffset, const Image* picture, const ColourVariant* colour, u32 mirrored);
  // The picture at DrawAtDepth's point and four more times, shifted half
  // its size to each corner: one cloud of five puffs.
  void DrawFive(i32 d, i32 xOffset, const Image* picture, const ColourVariant* colour);

  // The rules of the drawing above, for a w x h picture. The sprite entry
  // of depth d: entry 4 (the smallest) serves depth 5 and beyond.
  static i32 SpriteEntry(i32 d);
  static EffectPlace PlaceAtDepth(const MapObjectRegistry* registry, i32 d, i32 w, i32 h, i32 xOffset);
  // The five points of DrawFive, around the point at.
  static void PlaceFive(EffectPlace at, i32 w, i32 h, EffectPlace out[5]);

  GameCore* game;
  SpellTable* table;
  Canvas* canvas;
  MapObjectRegistry* registry;  // the view geometry
  u32 imageId;
  u32 parameter;
  u32 imageBytes;  // pixels held by the pictures
  const RemapSet* loadRemap;
  u32 loaded;

 protected:
  // Draws one picture with its top-left corner at view (x, y), cut to the
  // view clip, with the white key through the colour's remap; the remap is
  // reset afterwards.
  void DrawInView(const Image* picture, i32 x, i32 y, const ColourVariant* colour, u32 mirrored);
  // The start of every LoadImages: keeps the set; 1 when the pictures are
  // to be built now (they are then counted as loaded).
  u32 BeginLoad(const RemapSet* remapSet);
  // The start of every UnloadImages: 1 when there are pictures to free
  // (they are then counted as gone).
  u32 BeginUnload();
};
