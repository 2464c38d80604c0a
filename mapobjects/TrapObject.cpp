#include "mapobjects/TrapObject.h"

#include <cstdint>

#include "core/AdventureServices.h"
#include "core/GameCore.h"
#include "core/MapCell.h"
#include "core/Party.h"
#include "mapobjects/FloorPlacement.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectClassConstants.h"
#include "mapobjects/MapObjectRegistry.h"
#include "mapobjects/ViewSprites.h"
#include "platform/Image.h"
#include "platform/RecordIds.h"

namespace {

// How high the blades stand at each step, in 320 x 200 units: they shoot
// up, hold, and sink back.
const i32 kBladeHeights[TrapObject::kBladeSteps] = {12,  42,  82,  102, 122, 132, 132, 132, 132, 132, 122, 112,
                                                    102, 92,  82,  72,  62,  52,  42,  32,  22,  12,  2,   0};

// The five blades, offset from the top of the nearest one.
struct BladeSpot {
  i32 x;
  i32 dy;
};
const BladeSpot kBlades[] = {{51, 19}, {66, 4}, {90, 11}, {120, 0}, {138, 6}};

// The blades shoot up one step a tick, then move a step every two.
constexpr u8 kLastQuickFrame = 4;

// A level as the area's 16-bit value holds it.
i16 LevelValue(i32 level) { return (i16)(level > INT16_MAX ? INT16_MAX : level); }

}  // namespace

TrapObject::TrapObject() { TakeClassConstants(ClassConstantsOf(kClassTrap)); }

TrapObject::~TrapObject() { UnloadImages(); }

void TrapObject::Init(GameCore* owner, i32 kind, u8 categoryNumber, i32 firstImageId, const char* kindName,
                      const char* kindCategoryName) {
  MapObject::Init(owner, kind, categoryNumber, firstImageId, kindName, kindCategoryName);
  for (i32 i = 0; i < kBladeSteps; ++i) bladeHeight[i] = kBladeHeights[i] * 6 / 10;
}

void TrapObject::LoadImages(RemapSet* shade, RemapSet* second) {
  shadeSet = shade;
  if (loaded) return;
  u32 total = 0;
  if (game && IsRecordId(imageId)) game->LoadDistanceSprites(trapSprites, (u16)imageId, shade, 1, nullptr, total);
  if (game && IsRecordId(imageId + 1)) game->LoadSprite(blade, (u16)(imageId + 1), total);
  imageBytes += (i32)total;
  loaded = 1;
}

void TrapObject::UnloadImages() {
  trapSprites.Free();
  if (game) game->FreeSprite(blade);
  blade = nullptr;
  imageBytes = 0;
  loaded = 0;
}

void TrapObject::InitArea(MapArea* area) {
  if (area) area->value = 1;
}

void TrapObject::Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) {
  if (face != 0 || !adventure || !registry) return;
  auto* state = (TrapState*)FindOrCreateRuntimeState(area, sizeof(TrapState));
  if (depth == 0) {
    // The blades rise over the whole view; the hot spot makes Animate run
    // each tick while the party stands here.
    if (state && state->running) adventure->AddViewHotSpot(this, area, cell, side, nullptr, 0, 2, 0, 0, 0, 0, 320, 0);
    return;
  }
  const Image* trap = SpriteForDepth(trapSprites, depth);
  if (!trap) return;
  i32 x, y;
  FloorPlacement::Place(*registry, depth, column, 0, 0, trap->width, trap->height, x, y);
  adventure->DrawViewImage(trap, x, y, 0, ViewKeyColour(game), 0, 1);
}

u8 TrapObject::StepBlades(TrapState& state) {
  if (state.wait > 0) --state.wait;
  const u8 shown = state.frame < kBladeSteps ? state.frame : kBladeSteps - 1;
  if (state.wait == 0) {
    state.wait = state.frame <= kLastQuickFrame ? 1 : 2;
    if (++state.frame >= kBladeSteps) state.running = 0;
  }
  return shown;
}

i32 TrapObject::Animate(MapArea* area, MapCell* cell, i32 side, Image* image, i32 depth, i32 column, i32 face, i32 x,
                        i32 y) {
  auto* state = (TrapState*)FindRuntimeState(area);
  if (!state || !state->running) return 0;
  const u8 frame = StepBlades(*state);
  if (!blade || !adventure) return 0;
  const i32 top = kBladeBase - bladeHeight[frame];
  for (const BladeSpot& spot : kBlades)
    adventure->DrawViewImage(blade, spot.x, top + spot.dy, 0, ViewKeyColour(game), 0, 1);
  return 0;
}

i32 TrapObject::OnEnter(MapArea* area, MapCell* cell, u32* redraw) {
  if (redraw) *redraw = 0;
  if (!area || !area->IsVisible() || !game) return 0;
  if (area->value < 2 && game->party) area->value = LevelValue(game->party->GetMaxLevel());
  if (adventure) adventure->PlaySound(kSoundSpearTrap);
  // Hit points saturate where they are taken, so the largest level kills
  // rather than wrapping round.
  if (game->party) game->party->DamageAllLiving(((i32)area->value + 1) * 3);
  if (auto* state = (TrapState*)FindOrCreateRuntimeState(area, sizeof(TrapState))) {
    state->frame = 0;
    state->running = 1;
    state->wait = 1;
  }
  if (redraw) *redraw = 1;
  return 0;
}
