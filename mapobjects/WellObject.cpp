/*
 * Shows a well with moving water and lets the party drink from it. Init must come first, as it
 * scales the water's offsets. Draw places the well, resets the area's water state and registers a
 * hot spot; on each tick Animate finds that state, StepWater picks the frame and DrawWell paints
 * the body with the water over it. Drinking is a separate path: OnUse checks the time kept in the
 * area, lets Drink apply the effect named by the cell's option, shows the message and stores the
 * new time.
 */
#include "mapobjects/WellObject.h"

#include "core/AdventureServices.h"
#include "core/MapCell.h"
#include "core/Party.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectClassConstants.h"
#include "mapobjects/MapObjectRegistry.h"
#include "mapobjects/ViewSprites.h"
#include "mapobjects/ViewUnits.h"
#include "mapobjects/WallMountedPlacement.h"
#include "platform/Image.h"
#include "platform/RandomGenerator.h"
#include "platform/RecordIds.h"
#include "platform/String.h"

namespace {

// Where the water lies on the well's picture at depths 1..5, in 320-wide
// units.
constexpr i32 kWaterX[5] = {69, 46, 31, 19, 15};
constexpr i32 kWaterY[5] = {87, 57, 38, 24, 20};

i32 Max(i32 a, i32 b) { return a > b ? a : b; }

}  // namespace

WellObject::WellObject() { TakeClassConstants(ClassConstantsOf(kClassWell)); }

WellObject::~WellObject() { UnloadImages(); }

void WellObject::Init(GameCore* owner, i32 kind, u8 categoryValue, i32 image, const char* kindName,
                      const char* kindCategory) {
  MapObject::Init(owner, kind, categoryValue, image, kindName, kindCategory);
  for (i32 i = 0; i < 5; ++i) {
    // The index is the depth less one, so depth 3 uses the pair (31, 38) before scaling.
    waterX[i] = ScaleToView(kWaterX[i]);
    waterY[i] = ScaleToView(kWaterY[i]);
  }
}

void WellObject::LoadImages(RemapSet* shade, RemapSet* second) {
  shadeSet = shade;
  if (loaded) return;
  u32 total = 0;
  // The body comes first, followed by one record for each water frame. If the first or the last id
  // is unusable, nothing is loaded and Draw finds no picture.
  if (game && IsRecordId(imageId) && IsRecordId(imageId + kWaterFrames)) {
    game->LoadDistanceSprites(well, (u16)imageId, shade, 0, nullptr, total);
    for (i32 frame = 0; frame < kWaterFrames; ++frame)
      game->LoadDistanceSprites(water[frame], (u16)(imageId + 1 + frame), shade, 0, nullptr, total);
  }
  imageBytes += (i32)total;
  loaded = 1;
}

void WellObject::UnloadImages() {
  well.Free();
  for (DistanceSprites& frame : water) frame.Free();
  imageBytes = 0;
  loaded = 0;
}

void WellObject::InitArea(MapArea* area) {
  if (area) area->state = 0;
}

void WellObject::Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) {
  if (depth < 1 || !adventure || !registry) return;
  Image* image = SpriteForDepth(well, depth);
  if (!image) return;
  auto G = [this](i32 table, i32 d) { return registry->GetGeometry(table, d); };
  const i32 d = depth, w = image->width, h = image->height;
  const i32 x = (column - 2) * G(0, d) + (G(0, d) - w) / 2 + G(1, d);
  // The picture's foot stands on the bottom of the face, but its top never rises above the face.
  // With a top of 20 and a height of 80, a picture 50 high starts at 50; one 90 high would start
  // at 10 and is held at 20.
  const i32 y = Max(G(11, d) - h + G(9, d), G(11, d));
  // Every redraw starts the water again from its first frame.
  if (auto* state = static_cast<WellState*>(FindOrCreateRuntimeState(area, sizeof(WellState)))) {
    state->waterFrame = 0;
    state->wait = kTicksPerFrame;
  }
  // When the hot spot is taken, the painting is left to Animate.
  if (adventure->AddViewHotSpot(this, area, cell, side, image, depth, column, 0, x, y, x, x + w, 1)) return;
  // No hot spot to move it: the well stands with still water.
  DrawWell(depth, 0, x, y, SideVariant(cell, side));
}

// Returns the frame to show on this tick and prepares the state for the next. From a wait of 3,
// the calls count down to 2, 1 and 0; the third still returns the old frame, and the fourth
// returns the new one.
u8 WellObject::StepWater(WellState& state) {
  if (state.wait > 0) --state.wait;
  // A stored frame out of range counts as 0, so the result can index the water sets.
  const u8 frame = state.waterFrame < kWaterFrames ? state.waterFrame : 0;
  if (state.wait == 0) {
    state.wait = kTicksPerFrame;
    state.waterFrame = (u8)((frame + 1) % kWaterFrames);
  }
  return frame;
}

i32 WellObject::Animate(MapArea* area, MapCell* cell, i32 side, Image* image, i32 depth, i32 column, i32 face, i32 x,
                        i32 y) {
  auto* state = static_cast<WellState*>(FindRuntimeState(area));
  // The state is created by Draw, so without an earlier Draw for this area nothing is painted.
  if (!state || !adventure || depth < 1 || depth > 5) return 0;
  const u8 variant = SideVariant(cell, side);
  DrawWell(depth, StepWater(*state), x, y, variant);
  return 0;
}

void WellObject::DrawWell(i32 depth, u8 frame, i32 x, i32 y, u8 variant) {
  if (!adventure || depth < 1 || depth > 5 || frame >= kWaterFrames) return;
  // The pictures keep the white key around the well and its water, so
  // both are drawn transparent: the view behind shows through.
  const Image* body = SpriteForDepth(well, depth);
  if (body) adventure->DrawViewImage(body, x, y, 0, ViewKeyColour(game), variant, 1);
  const Image* waves = SpriteForDepth(water[frame], depth);
  // The water is placed relative to the well's top left corner and painted second, so that it lies
  // over the body.
  if (waves)
    adventure->DrawViewImage(waves, x + waterX[depth - 1], y + waterY[depth - 1], 0, ViewKeyColour(game), variant, 1);
}

void WellObject::Drink(Party* party, RandomGenerator* random, u8 option, String& message) {
  message.Assign("After drinking from the well, ");
  if (!party) return;
  const char* ending = nullptr;
  switch (option) {
    case 0: party->HealAll(-1); ending = "you feel better."; break;
    case 1: party->RestoreHpAll(); ending = "you feel you're full of power."; break;
    case 2:
      // Without a generator the value passed is 1, the lowest.
      party->PoisonAll((u8)(1 + (random ? random->Next(3) : 0)));
      ending = "you feel you're poisoned!";
      break;
    case 3: party->BlessAndUncurse(-1); ending = "you feel you're blessed!"; break;
    case 4: party->ApplyHourOfGods(-1); ending = "you feel Gods are with you for an hour."; break;
    // The ending follows what ReviveAll returns, so the party is told when nobody could be
    // revived.
    case 5: ending = party->ReviveAll() ? "you see dead members wake up!" : "nothing happens."; break;
    default: break;
  }
  if (ending) message.Append(ending);
}

i32 WellObject::OnUse(MapArea* area, MapCell* cell, u32* redraw) {
  // A hidden well ignores the use and leaves redraw alone; in the other cases redraw is cleared,
  // since drinking does not change the picture.
  if (area && !area->IsVisible()) return 0;
  if (redraw) *redraw = 0;
  if (!area || !adventure) return 0;
  // A time of 0 means that no drink has been recorded, so the first one is not held back. A
  // refusal does not store a new time, so trying again does not lengthen the wait.
  if (area->time && adventure->GetHoursSince(area->time) < kHoursBetweenDrinks) {
    adventure->ShowMessageDefault("The well doesn't allow you to drink.");
    adventure->PlaySound(kSoundMessage);
    return 0;
  }
  String message;
  // Without a cell the option is 0, which heals the party.
  Drink(game ? game->party : nullptr, game ? game->random : nullptr, cell ? cell->option : 0, message);
  adventure->ShowMessageDefault(message.CStr());
  // Stored whatever the effect was, so a drink after which nothing happens starts the wait as
  // well.
  area->time = adventure->GetGameTime();
  adventure->PlaySound(kSoundWell);
  return 0;
}
