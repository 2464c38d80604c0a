/*
 * Runs the leaf of a brick door: it sets up a motion in the shared door state and paints what each
 * tick asks for. A motion starts with StartLeafAnimation, which needs the state's sprite index,
 * direction and lock already set. From then on each Animate call takes one step through
 * DoorLeafMotion, paints it and, on the last step, hands the outcome to the area. With no motion
 * running, the same path paints the closed leaf or, for an open door, nothing.
 */
#include "mapobjects/DoorFrameObject.h"

#include "core/AdventureServices.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "core/MapCell.h"
#include "mapobjects/BrickDoorObject.h"
#include "mapobjects/DoorLeafState.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectClassConstants.h"
#include "mapobjects/ViewSprites.h"
#include "mapobjects/ViewUnits.h"
#include "platform/Image.h"

namespace {

// The leaf's steps in the 320 x 200 units of the stored view tables.
const i32 kFirstStep[5] = {3, 2, 2, 2, 2};
const i32 kSecondStep[5] = {6, 4, 4, 3, 3};
const i32 kBounce[5] = {3, 2, 1, 0, 0};
// The zeros at indexes 0 and 1 mean no cap, since GrowFallSpeed looks at this table only from
// index 2 on.
const i32 kClosingCap[5] = {0, 0, 6, 4, 2};

}  // namespace

DoorFrameObject::DoorFrameObject() { TakeClassConstants(ClassConstantsOf(kClassDoorFrame)); }

DoorFrameObject::~DoorFrameObject() { UnloadImages(); }

void DoorFrameObject::Init(GameCore* gameCore, i32 kind, u8 categoryValue, i32 image, const char* kindName,
                           const char* kindCategory) {
  MapObject::Init(gameCore, kind, categoryValue, image, kindName, kindCategory);
  for (int i = 0; i < 5; ++i) {
    steps.first[i] = ScaleToView(kFirstStep[i]);
    steps.second[i] = ScaleToView(kSecondStep[i]);
    steps.bounce[i] = ScaleToView(kBounce[i]);
    steps.closingCap[i] = ScaleToView(kClosingCap[i]);
  }
}

void DoorFrameObject::LoadImages(RemapSet* shade, RemapSet* second) {
  shadeSet = shade;
  if (loaded) return;
  u32 total = 0;
  if (game && IsRecordId(imageId)) game->LoadDistanceSprites(leafSprites, (u16)imageId, shade, 0, nullptr, total);
  imageBytes += (i32)total;
  loaded = 1;
}

void DoorFrameObject::UnloadImages() {
  leafSprites.Free();
  imageBytes = 0;
  loaded = 0;
}

void DoorFrameObject::Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) {}

i32 DoorFrameObject::IsBlocking(MapArea* area) { return 1; }

i32 DoorFrameObject::Animate(MapArea* area, MapCell* cell, i32 side, Image* image, i32 depth, i32 column, i32 face,
                             i32 x, i32 y) {
  Map* map = adventure ? adventure->CurrentMap() : nullptr;
  // The state is filed under the brick door's class code, not this class's, and the cast below
  // relies on a block of that code being a DoorLeafState.
  void* block = map && area ? map->FindObjectState(BrickDoorObject::kClassCode, area->id) : nullptr;
  if (block) AnimateLeaf(*static_cast<DoorLeafState*>(block), cell, depth);
  return 0;
}

void DoorFrameObject::StartLeafAnimation(DoorLeafState& state, const MapCell* cell) {
  state.style = DoorLeafMotion::StyleOf(cell ? cell->overlayOption : 0);
  state.leafColour = LeafColourOf(cell);
  const Image* leaf = LeafImage(state.spriteIndex);
  // A missing picture measures 0: the leaf is gone at the first step.
  state.leafWidth = leaf ? leaf->width : 0;
  state.leafHeight = leaf ? leaf->height : 0;
  const i32 i = state.spriteIndex >= 0 && state.spriteIndex < 5 ? state.spriteIndex : 0;
  // Starting at exactly the first step is what lets TakeStep recognise the first tick of a rise or
  // a slide.
  state.speed = steps.first[i];
  const u32 rises = state.style == DoorLeafState::kRise;
  // The position counts down from the full extent to 0 for opening and closing alike.
  state.position = rises ? state.leafHeight : state.leafWidth;
  if (!state.unlocked || state.spriteIndex != 0) return;
  // The handle turns back once the leaf has moved past this extent.
  state.handleSwitched = 0;
  // A rising leaf 100 high gets a threshold of 60 when opening and 80 when closing; two halves 50
  // wide get 40 both ways.
  if (rises)
    state.threshold = state.leafHeight * (state.opening ? 3 : 4) / 5;
  else
    state.threshold = state.leafWidth * (state.style == DoorLeafState::kHalves ? 4 : 3) / 5;
}

u8 DoorFrameObject::LeafColourOf(const MapCell* cell) { return cell ? cell->overlayVariant : 0; }

void DoorFrameObject::AnimateLeaf(DoorLeafState& state, const MapCell* cell, i32 depth) {
  if (!adventure) return;
  if (!state.IsMoving()) {
    if (state.area && state.area->state != 0) return;
    // The cell's colour on every draw: a door that never moved since its
    // map was loaded has no motion that took it.
    const Image* leaf = SpriteForDepth(leafSprites, depth);
    adventure->DrawViewImage(leaf, state.leafX, state.leafY, 0, ViewKeyColour(game), LeafColourOf(cell), seeThrough);
    return;
  }
  const LeafTick tick = DoorLeafMotion::Step(state, steps, seeThrough ? 0 : 1);
  DrawTick(state, tick);
  // Ends the motion only after its last tick is painted, because from the next call on the branch
  // for a still leaf takes over.
  if (tick.finished) FinishLeafAnimation(state, adventure);
}

void DoorFrameObject::DrawTick(const DoorLeafState& state, const LeafTick& tick) {
  const Image* leaf = LeafImage(state.spriteIndex);
  if (!leaf) return;
  for (u32 n = 0; n < tick.partCount; ++n) {
    const LeafPart& part = tick.parts[n];
    // A part can be empty: halves of a leaf 41 wide that close by 1 leave 40 to go, so each shows
    // 20 - 20 = 0 columns.
    if (part.w <= 0 || part.h <= 0) continue;
    adventure->DrawViewImageScaled(leaf, state.leafX + part.offsetX, state.leafY, part.sourceX, part.sourceY, part.w,
                                   part.h, 0, ViewKeyColour(game), (u8)state.leafColour, tick.opaque ? 0 : 1);
  }
}

void DoorFrameObject::FinishLeafAnimation(DoorLeafState& state, AdventureServices* adventure) {
  // Without this guard a second call would let go of the view twice for one motion.
  if (!state.IsMoving()) return;
  // Reads the direction, so it has to run before the flags are cleared.
  if (state.area) state.area->state = state.opening ? 1 : 0;
  state.opening = state.closing = 0;
  if (adventure) adventure->EndViewAnimation();
}
