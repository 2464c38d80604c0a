/*
 * Places a spell's picture in the first-person view and draws it there in the spell's colour. A
 * draw call works out a top-left point from the registry's geometry tables and hands it to
 * DrawInView, which sets the canvas remap, draws and resets it. Init has to run first: the game,
 * canvas and registry pointers start out null, and until then drawing does nothing. Subclasses
 * open their loading and freeing with BeginLoad and BeginUnload, which share the loaded flag.
 */
#include "content/SpellEffect.h"

#include "core/AdventureServices.h"
#include "core/DistanceSprites.h"
#include "core/GameCore.h"
#include "mapobjects/MapObjectRegistry.h"
#include "platform/Canvas.h"
#include "platform/Image.h"

namespace {

// The geometry tables the effects are placed by: the width and left x of
// the centre column's front face, the floor band's height and top.
const i32 kFaceWidthTable = 0;
const i32 kFaceLeftTable = 1;
const i32 kFloorHeightTable = 8;
const i32 kFloorTopTable = 10;
// At the party's own row an effect stands on this line; each depth
// farther lifts it three rows more above the floor of the depth before.
const i32 kOwnRowBottom = 120;
const i32 kLiftDepths = 6;
const i32 kLiftPerDepth = 3;

}  // namespace

SpellEffect::SpellEffect()
    : game(nullptr),
      table(nullptr),
      canvas(nullptr),
      registry(nullptr),
      imageId(0),
      parameter(0),
      imageBytes(0),
      loadRemap(nullptr),
      loaded(0) {}

SpellEffect::~SpellEffect() {}

void SpellEffect::Init(GameCore* owner, u32 firstImageId, u32 value) {
  game = owner;
  table = owner ? owner->spells : nullptr;
  canvas = owner ? owner->canvas : nullptr;
  registry = owner ? owner->registry : nullptr;
  imageId = firstImageId;
  parameter = value;
}

u32 SpellEffect::StartAnimation(i32 stepOffset, i32 xOffset, const ColourVariant* colour) { return 0; }

u32 SpellEffect::StepAnimation(i32 stepOffset, i32 xOffset, const ColourVariant* colour) { return 1; }

i32 SpellEffect::SpriteEntry(i32 d) { return d < DistanceSprites::kDepths - 1 ? d : DistanceSprites::kDepths - 1; }

// Without geometry the answer is x 0 at the own-row height, and xOffset has no effect.
EffectPlace SpellEffect::PlaceAtDepth(const MapObjectRegistry* geometry, i32 d, i32 w, i32 h, i32 xOffset) {
  EffectPlace at{0, kOwnRowBottom - h};
  if (!geometry) return at;
  if (d >= 1) {
    // The base line is the floor top of depth d - 1 less a third of that floor's height; the
    // picture's height and the lift then come off it. The lift is 15 rows at depth 1, 9 at depth 3
    // and 0 at depth 6.
    at.y = geometry->GetGeometry(kFloorTopTable, d - 1) - geometry->GetGeometry(kFloorHeightTable, d - 1) / 3 - h -
           (kLiftDepths - d) * kLiftPerDepth;
  }
  at.x = geometry->GetGeometry(kFaceLeftTable, d) + (geometry->GetGeometry(kFaceWidthTable, d) - w) / 2 + xOffset;
  return at;
}

// A 40 x 20 picture at (70, 50) gives (70, 50), (90, 60), (50, 60), (90, 40) and (50, 40).
void SpellEffect::PlaceFive(EffectPlace at, i32 w, i32 h, EffectPlace out[5]) {
  out[0] = at;
  out[1] = EffectPlace{at.x + w / 2, at.y + h / 2};
  out[2] = EffectPlace{at.x - w / 2, at.y + h / 2};
  out[3] = EffectPlace{at.x + w / 2, at.y - h / 2};
  out[4] = EffectPlace{at.x - w / 2, at.y - h / 2};
}

void SpellEffect::DrawAtDepth(i32 d, i32 xOffset, const Image* picture, const ColourVariant* colour, u32 mirrored) {
  if (!picture) return;
  const EffectPlace at = PlaceAtDepth(registry, d, picture->width, picture->height, xOffset);
  DrawInView(picture, at.x, at.y, colour, mirrored);
}

void SpellEffect::DrawFive(i32 d, i32 xOffset, const Image* picture, const ColourVariant* colour) {
  if (!picture) return;
  EffectPlace places[5];
  PlaceFive(PlaceAtDepth(registry, d, picture->width, picture->height, xOffset), picture->width, picture->height,
            places);
  for (const EffectPlace& at : places) DrawInView(picture, at.x, at.y, colour, 0);
}

void SpellEffect::DrawInView(const Image* picture, i32 x, i32 y, const ColourVariant* colour, u32 mirrored) {
  AdventureServices* adventure = game ? game->adventure : nullptr;
  if (!picture || !adventure || !canvas) return;
  canvas->SetRemapFrom(colour);
  adventure->DrawViewImage(picture, x, y, mirrored, game->colours[1].Value(), 0, 1);
  // The remap is state of the canvas, not of this effect, so it must not outlast the picture.
  canvas->ResetRemap();
}

u32 SpellEffect::BeginLoad(const RemapSet* remapSet) {
  loadRemap = remapSet;
  if (loaded) return 0;
  loaded = 1;
  imageBytes = 0;
  return 1;
}

// The flag is cleared before the caller frees, so a second unload, such as the one from a
// destructor, finds nothing to do.
u32 SpellEffect::BeginUnload() {
  if (!loaded) return 0;
  loaded = 0;
  imageBytes = 0;
  return 1;
}
