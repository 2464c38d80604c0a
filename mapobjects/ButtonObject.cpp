/*
 * Draws a wall button into the view and flips its area's state when it is used. Init scales the
 * knob offsets and LoadImages fills the picture sets; Draw then asks ChoosePicture for a set and
 * copy, Place for the button's corner, and PlaceKnob for the knob's corner relative to it. The
 * area's state is the link between use and drawing: OnUse toggles it, and Draw shows the knob only
 * while it is 0.
 */
#include "mapobjects/ButtonObject.h"
#include "mapobjects/ViewPlacement.h"

#include "core/AdventureServices.h"
#include "core/GameCoreDrawing.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectClassConstants.h"
#include "mapobjects/MapObjectRegistry.h"
#include "mapobjects/ViewSprites.h"
#include "mapobjects/ViewUnits.h"
#include "mapobjects/WallMountedPlacement.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/RecordIds.h"

namespace {

// Where the knob sits on the button, by depth 0..5, in 320-wide units. The
// farthest button is drawn too, so depth 5 has its entry: on the front the
// knob is too small to move, on the side it follows the nearer ones down.
constexpr i32 kFrontKnobX[6] = {0, 29, 19, 13, 8, 0};
constexpr i32 kFrontKnobY[6] = {0, 33, 21, 15, 10, 0};
constexpr i32 kSideKnobX[6] = {0, 6, 4, 3, 0, 0};
constexpr i32 kSideKnobY[6] = {0, 27, 18, 13, 0, 9};

i32 Max(i32 a, i32 b) { return a > b ? a : b; }

}  // namespace

ButtonObject::ButtonObject() { TakeClassConstants(ClassConstantsOf(kClassButton)); }

// Inside a destructor the virtual call resolves to this class's own UnloadImages, so it frees just
// the sets held here.
ButtonObject::~ButtonObject() { UnloadImages(); }

void ButtonObject::Init(GameCore* owner, i32 kind, u8 categoryValue, i32 image, const char* kindName,
                        const char* kindCategory) {
  MapObject::Init(owner, kind, categoryValue, image, kindName, kindCategory);
  // Scaled once here, so PlaceKnob can add the offsets directly to view pixels.
  for (i32 d = 0; d < 6; ++d) {
    frontKnobX[d] = ScaleToView(kFrontKnobX[d]);
    frontKnobY[d] = ScaleToView(kFrontKnobY[d]);
    sideKnobX[d] = ScaleToView(kSideKnobX[d]);
    sideKnobY[d] = ScaleToView(kSideKnobY[d]);
  }
}

// The shade set is taken even when the pictures are already loaded; the pictures themselves are
// loaded only once until UnloadImages clears the flag.
void ButtonObject::LoadImages(RemapSet* shade, RemapSet* second) {
  shadeSet = shade;
  if (loaded) return;
  u32 total = 0;
  // The five pictures have consecutive ids, so the first and the last are checked before any is
  // loaded.
  if (game && IsRecordId(imageId) && IsRecordId(imageId + 4)) {
    sprites.LoadFront(game, imageId, shade, 0, total);
    game->LoadDistanceSprites(frontKnob, (u16)(imageId + 1), shade, 0, nullptr, total);
    sprites.LoadSide(game, imageId + 2, shade, 0, total);
    game->LoadDistanceSprites(sideKnob, (u16)(imageId + 3), shade, 0, nullptr, total);
    sprites.LoadFarSide(game, imageId + 4, shade, total);
  }
  // The flag is set even when the ids were rejected, so later calls do not try again; Draw then
  // finds no picture and returns.
  imageBytes += (i32)total;
  loaded = 1;
}

void ButtonObject::UnloadImages() {
  sprites.Free();
  frontKnob.Free();
  sideKnob.Free();
  imageBytes = 0;
  loaded = 0;
}

PictureChoice ButtonObject::ChoosePicture(i32 depth, i32 column, i32 face) {
  return ChooseSidePicture(depth, column, face);
}

// Returns the top-left corner for a w x h picture, and whether it is mirrored. Hanging height
// example: with G(11, d) = 20, G(9, d) = 90 and h = 30, y is 20 + 60 / 3 = 40; with h = 120 the
// sum gives 10 and Max holds it at 20.
ViewPlacement ButtonObject::Place(const PictureChoice& choice, i32 depth, i32 column, i32 w, i32 h) const {
  auto G = [this](i32 table, i32 d) { return registry->GetGeometry(table, d); };
  const i32 d = depth, c = column;
  ViewPlacement place;
  // A third of the way down the wall, never above its top.
  const i32 hangingY = Max(G(11, d) + (G(9, d) - h) / 3, G(11, d));
  if (choice.set == PictureChoice::kFront) {
    place = {(c - 2) * G(0, d) + (G(0, d) - w) / 2 + G(1, d), hangingY, 0};
  } else if (choice.set == PictureChoice::kSide && c == 3) {
    // The right wall's strip starts where the next depth's front face ends, hence the d + 1
    // entries.
    place = {G(0, d + 1) + G(1, d + 1) + (G(2, d) - w) / 2, hangingY, 0};
    // A picture wider than the strip is pushed left until its right edge meets the strip's outer
    // end.
    if (place.x + w > G(1, d) + G(0, d)) place.x = G(1, d) + G(0, d) - w;
  } else if (choice.set == PictureChoice::kSide) {
    place = {G(1, d) + (G(2, d) - w) / 2, hangingY, 1};
    // A picture wider than the left strip would start outside it: with G(1, d) = 10, G(2, d) = 20
    // and w = 30, x comes out as 5 and is moved to 10 + 20 / 5 = 14.
    if (place.x < G(1, d)) place.x = G(1, d) + G(2, d) / 5;
  } else if (choice.set == PictureChoice::kFarSide) {
    // Far side walls take their top from table 4 instead of 11. y is set first because the
    // left-hand case below copies it into the new placement.
    place.y = G(4, d) + (G(9, d) - h) / 3;
    if (c == 4) place.x = Max(G(7, d) + (G(3, d) - w) / 3, G(7, d));
    else place = {G(6, d) + (G(3, d) - w) * 3 / 4, place.y, 1};
  }
  return place;
}

ViewPlacement ButtonObject::PlaceKnob(const PictureChoice& choice, const ViewPlacement& button, i32 depth,
                                      i32 column) const {
  const i32 d = depth < 0 ? 0 : depth > 5 ? 5 : depth;
  if (choice.set == PictureChoice::kFront) return {button.x + frontKnobX[d], button.y + frontKnobY[d], 0};
  // The mirrored knob of the left wall shifts toward the wall as it nears.
  const i32 shift = column == 1 ? 5 - d : 0;
  // In column 1 the shift is 4 at depth 1 and 0 at depth 5. The knob takes the button's mirroring
  // so that the two match.
  return {button.x + sideKnobX[d] + shift, button.y + sideKnobY[d], button.mirror};
}

void ButtonObject::Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) {
  if (!adventure || !registry) return;
  const PictureChoice choice = ChoosePicture(depth, column, face);
  const Image* image = sprites.Picture(choice);
  if (!image) return;
  // The side's colour remaps the button and its knob alike.
  const u8 variant = SideVariant(cell, side);
  ColourVariant* colour = variant ? registry->GetColour(variant) : nullptr;
  // The remap stays on the canvas until it is reset, so no return may be added between here and
  // the reset at the end.
  if (colour && canvas) canvas->SetRemapFrom(colour);
  const ViewPlacement place = Place(choice, depth, column, image->width, image->height);
  adventure->DrawViewImage(image, place.x, place.y, place.mirror, ViewKeyColour(game), 0, 1);
  const DistanceSprites* knobs = choice.set == PictureChoice::kFront  ? &frontKnob
                                 : choice.set == PictureChoice::kSide ? &sideKnob
                                                                      : nullptr;
  // The knob uses the same copy index as the button, so both are at the same distance. A far side
  // picture has no knob.
  const Image* knob = knobs ? knobs->At(choice.copy) : nullptr;
  if (knob && area && area->state == 0) {
    const ViewPlacement at = PlaceKnob(choice, place, depth, column);
    // The front knob fills its square; the side knob keeps its outline.
    const u32 transparent = choice.set == PictureChoice::kSide ? 1 : 0;
    adventure->DrawViewImage(knob, at.x, at.y, at.mirror, ViewKeyColour(game), 0, transparent);
  }
  if (colour && canvas) canvas->ResetRemap();
}

// Any nonzero state counts as on and goes back to 0. A hidden button does nothing and leaves
// redraw as the caller set it; without an area redraw is cleared.
i32 ButtonObject::OnUse(MapArea* area, MapCell* cell, u32* redraw) {
  if (!area) {
    if (redraw) *redraw = 0;
    return 0;
  }
  if (!area->IsVisible()) return 0;
  if (redraw) *redraw = 1;
  area->state = area->state == 0 ? 1 : 0;
  if (adventure) adventure->PlaySound(area->state ? kSoundButtonOn : kSoundButtonOff);
  return 0;
}
