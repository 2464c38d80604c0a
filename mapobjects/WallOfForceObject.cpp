/*
 * Shows a wall of force as a curtain of rising sparks and turns back a party that walks into it.
 * Draw registers a hot spot and creates the area's spark state; Animate later finds that state,
 * moves the sparks on every second tick and paints them. Animate never creates the state, so
 * nothing appears before Draw has run. The area's state switches the whole effect: at 0 no sparks
 * are drawn and nobody is pushed back.
 */
#include "mapobjects/WallOfForceObject.h"

#include <cstring>

#include "core/AdventureServices.h"
#include "core/GameCore.h"
#include "core/MapCell.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectClassConstants.h"
#include "mapobjects/MapObjectRegistry.h"
#include "mapobjects/ViewSprites.h"
#include "platform/Image.h"
#include "platform/RandomGenerator.h"
#include "platform/RecordIds.h"

namespace {

// The geometry tables the wall reads, by their number.
enum Table : i32 { kWidth = 0, kLeft = 1, kHeight = 9, kTop = 11 };

// The farthest depth the wall is drawn at: one farther would stand on a
// face beyond the view's geometry.
constexpr i32 kFarthestDepth = 4;

// Without a generator the roll is 0, which puts a spark at the start of its range.
i32 RandomBelow(RandomGenerator* random, i32 n) { return random ? random->Next(n) : 0; }

}  // namespace

WallOfForceObject::WallOfForceObject() { TakeClassConstants(ClassConstantsOf(kClassWallOfForce)); }

WallOfForceObject::~WallOfForceObject() { UnloadImages(); }

void WallOfForceObject::Init(GameCore* owner, i32 kind, u8 categoryNumber, i32 firstImageId, const char* kindName,
                             const char* kindCategoryName) {
  MapObject::Init(owner, kind, categoryNumber, firstImageId, kindName, kindCategoryName);
  random = owner ? owner->random : nullptr;
}

void WallOfForceObject::LoadImages(RemapSet* shade, RemapSet* second) {
  shadeSet = shade;
  if (loaded) return;
  u32 total = 0;
  if (game && IsRecordId(secondImageId))
    game->LoadDistanceSprites(sparkSprites, (u16)secondImageId, shade, 0, nullptr, total);
  imageBytes += (i32)total;
  loaded = 1;
}

void WallOfForceObject::UnloadImages() {
  sparkSprites.Free();
  imageBytes = 0;
  loaded = 0;
}

void WallOfForceObject::InitArea(MapArea* area) {
  if (area) area->state = 1;
}

void WallOfForceObject::Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) {
  if (depth < 1 || depth > kFarthestDepth || !area || area->state == 0 || !adventure || !registry) return;
  // The far face of a cell stands where the front face one cell farther would, so a wall at depth
  // 2 is placed with the geometry of depth 3.
  const i32 x = (column - 2) * registry->GetGeometry(kWidth, depth + 1) + registry->GetGeometry(kLeft, depth + 1);
  const i32 y = registry->GetGeometry(kTop, depth + 1);
  adventure->AddViewHotSpot(this, area, cell, -1, nullptr, depth, column, 0, x, y, x,
                            x + registry->GetGeometry(kWidth, depth), 0);
  auto* state = (WallOfForceState*)FindOrCreateRuntimeState(area, sizeof(WallOfForceState));
  if (!state) return;
  state->colour = cell ? cell->variant : 0;
  // The colour is refreshed before this test, so a redraw in the same place can recolour the
  // sparks without restarting them.
  if (state->depth == (u32)depth && state->column == (u32)column && state->cell == cell) return;
  state->depth = (u32)depth;
  state->column = (u32)column;
  state->cell = cell;
  // An even frame makes the next Animate place the cleared sparks before it paints. Starting on an
  // odd one would paint them all at (0, 0) first.
  state->frame = 0;
  std::memset(state->sparkX, 0, sizeof(state->sparkX));
  std::memset(state->sparkY, 0, sizeof(state->sparkY));
}

void WallOfForceObject::MoveSparks(WallOfForceState& s, i32 depth, i32 x, i32 y) {
  const i32 rise = registry->GetGeometry(kHeight, depth + 1);
  const i32 step = rise / 20;
  // The sparks start in overlapping ranges a third of a slot apart. A face 160 wide gives a slot
  // of 18, so ranges begin every 6 pixels; the last, for spark 23, begins at 138 and ends by 156,
  // inside the face.
  const i32 slot = registry->GetGeometry(kWidth, depth + 1) * 9 / 10 / 8;
  for (i32 i = 0; i < WallOfForceState::kSparks; ++i) {
    const i32 left = x + i * slot / 3;
    if (s.sparkX[i] == 0 && s.sparkY[i] == 0) {
      s.sparkX[i] = left + RandomBelow(random, slot);
      s.sparkY[i] = y + RandomBelow(random, rise);
      continue;
    }
    s.sparkY[i] -= step;
    // A spark that rose past the top is born again near the bottom.
    if (s.sparkY[i] < y) {
      s.sparkX[i] = left + RandomBelow(random, slot);
      // Rebirth uses the lowest tenth of the height: for a rise of 100 the spark starts 90 or more
      // below the top, then climbs 5 per move.
      s.sparkY[i] = y + RandomBelow(random, rise / 10) + rise * 9 / 10;
    }
  }
}

i32 WallOfForceObject::Animate(MapArea* area, MapCell* cell, i32 side, Image* image, i32 depth, i32 column, i32 face,
                               i32 x, i32 y) {
  if (depth < 1 || depth > kFarthestDepth || !area || area->state == 0 || !adventure || !registry) return 0;
  auto* state = (WallOfForceState*)FindRuntimeState(area);
  // A kind without spark pictures shows nothing.
  const Image* spark = SpriteForDepth(sparkSprites, depth);
  if (!state || !spark) return 0;
  // The counter is a byte and wraps from 255 to 0, which keeps odd and even ticks alternating.
  if ((state->frame & 1) == 0) MoveSparks(*state, depth, x, y);
  for (i32 i = 0; i < WallOfForceState::kSparks; ++i)
    adventure->DrawViewImage(spark, state->sparkX[i], state->sparkY[i], 0, ViewKeyColour(game), state->colour, 1);
  ++state->frame;
  return 0;
}

i32 WallOfForceObject::OnEnter(MapArea* area, MapCell* cell, u32* redraw) {
  // A hidden area returns before redraw is touched, and the party is let through. In the cases
  // below redraw is cleared.
  if (area && !area->IsVisible()) return 0;
  if (redraw) *redraw = 0;
  if (!area || area->state == 0 || !adventure) return 0;
  adventure->PlaySound(kSoundMagicHappen);
  adventure->StepBack();
  adventure->ShowMessageDefault("The wall of force pushes you back.");
  return 0;
}
