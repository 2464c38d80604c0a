/*
 * Draws and works a brick door with two torches and a handle or lock, while the moving leaf
 * belongs to the door frame object named by the same cell. Draw refreshes the area's DoorLeafState
 * and asks the view for a hot spot; if it gets one, Animate paints from that state later,
 * otherwise Draw paints at once. StartDoorAnimation depends on that hot spot: with it the frame
 * sets the leaf going, without it the area's state changes immediately. OnUse, Open and Close
 * leave a door alone while its leaf is moving.
 */
#include "mapobjects/BrickDoorObject.h"

#include "core/AdventureServices.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "core/MapCell.h"
#include "core/Party.h"
#include "mapobjects/DoorFrameObject.h"
#include "mapobjects/DoorLeafMotion.h"
#include "mapobjects/DoorLeafState.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectClassConstants.h"
#include "mapobjects/MapObjectRegistry.h"
#include "mapobjects/ScriptMethods.h"
#include "mapobjects/ViewSprites.h"
#include "mapobjects/ViewUnits.h"
#include "platform/Image.h"
#include "platform/RecordIds.h"
#include "platform/SystemWrappers.h"

namespace {

// Offsets in the 320 x 200 units of the stored view tables.
const i32 kLeafX[BrickDoorObject::kDepths] = {0, 80, 52, 37, 22, 18};
// Both leaf tables are indexed by the depth itself, and entry 0 is a filler because depth 0 shows
// the doorway. The five-entry tables below start at depth 1 and are indexed by depth - 1.
const i32 kLeafY[BrickDoorObject::kDepths] = {0, 26, 17, 11, 7, 7};
const i32 kTorchAX[5] = {51, 33, 22, 14, 12};
const i32 kTorchBX[5] = {217, 143, 95, 60, 48};
const i32 kTorchY[5] = {18, 11, 8, 5, 3};
const i32 kHandleX[5] = {253, 164, 108, 71, 53};
const i32 kHandleY[5] = {83, 56, 37, 24, 18};

// The doorway picture is centred on the view's full width of the stored
// pictures; its torches stand at fixed places on it.
constexpr i32 kDoorwaySpan = 192;
constexpr i32 kDoorwayTorchY = 23, kDoorwayTorchBX = 52;
constexpr u32 kKeyPauseTicks = 30;

// The two torch frames shown together: two apart, so the flames differ.
const u32 kTorchPairs[4][2] = {{0, 2}, {1, 3}, {2, 0}, {3, 1}};

i32 Max(i32 a, i32 b) { return a > b ? a : b; }
// A missing picture measures 0, so callers can work out sizes without testing for null.
i32 WidthOf(const Image* image) { return image ? image->width : 0; }
i32 HeightOf(const Image* image) { return image ? image->height : 0; }

void ScaleTable(const i32* from, i32* to, int n) {
  for (int i = 0; i < n; ++i) to[i] = ScaleToView(from[i]);
}

}  // namespace

BrickDoorObject::BrickDoorObject() { TakeClassConstants(ClassConstantsOf(kClassBrickDoor)); }

BrickDoorObject::~BrickDoorObject() { UnloadImages(); }

void BrickDoorObject::Init(GameCore* gameCore, i32 kind, u8 categoryValue, i32 image, const char* kindName,
                           const char* kindCategory) {
  // The base class goes first; the tables are then scaled once here, so that drawing can add them
  // straight to view positions.
  MapObject::Init(gameCore, kind, categoryValue, image, kindName, kindCategory);
  ScaleTable(kLeafX, leafX, kDepths);
  ScaleTable(kLeafY, leafY, kDepths);
  ScaleTable(kTorchAX, torchAX, 5);
  ScaleTable(kTorchBX, torchBX, 5);
  ScaleTable(kTorchY, torchY, 5);
  ScaleTable(kHandleX, handleX, 5);
  ScaleTable(kHandleY, handleY, 5);
}

void BrickDoorObject::LoadImages(RemapSet* shade, RemapSet* second) {
  shadeSet = shade;
  if (loaded) return;
  u32 total = 0;
  // Both ids must be valid before either is loaded, so the door and its doorway picture in the
  // next record come as a pair.
  if (game && IsRecordId(imageId) && IsRecordId(imageId + 1)) {
    game->LoadDistanceSprites(doorSprites, (u16)imageId, shade, 0, nullptr, total);
    game->LoadSprite(doorwayImage, (u16)(imageId + 1), total);
  }
  // The torches have fixed records of their own and don't depend on this kind's image ids.
  for (i32 t = 0; game && t < kTorchFlameCount; ++t)
    game->LoadDistanceSprites(torchSprites[t], (u16)(kTorchFlameFirstRecord + t), shade, 0, nullptr, total);
  if (game && IsRecordId(handleImageId) && IsRecordId(handleImageId + 1)) {
    game->LoadDistanceSprites(handleSprites, (u16)handleImageId, shade, 0, nullptr, total);
    game->LoadSprite(handleTurningImage, (u16)(handleImageId + 1), total);
  }
  if (game && IsRecordId(lockImageId)) game->LoadDistanceSprites(lockSprites, (u16)lockImageId, shade, 0, nullptr, total);
  // The part of the door the handle's two pictures may cover.
  handleBoxWidth = Max(WidthOf(handleTurningImage), WidthOf(handleSprites.At(0)));
  // With one of the two pictures missing, the box is simply the size of the other.
  handleBoxHeight = Max(HeightOf(handleTurningImage), HeightOf(handleSprites.At(0)));
  imageBytes += (i32)total;
  loaded = 1;
}

void BrickDoorObject::UnloadImages() {
  doorSprites.Free();
  // The single pictures are this object's own.
  delete doorwayImage;
  // Cleared so that a second unload, such as the destructor's after an explicit one, finds nothing
  // to delete.
  doorwayImage = nullptr;
  for (DistanceSprites& set : torchSprites) set.Free();
  handleSprites.Free();
  delete handleTurningImage;
  handleTurningImage = nullptr;
  lockSprites.Free();
  handleBoxWidth = handleBoxHeight = 0;
  imageBytes = 0;
  loaded = 0;
}

// A closed, visible door blocks; a hidden one never does.
i32 BrickDoorObject::IsBlocking(MapArea* area) { return area && area->IsVisible() && area->state == 0 ? 1 : 0; }

// Looks for an existing state before making one, because only a new one may have its countdown
// set; otherwise every Draw would restart the torches. Null means that no state can be kept for
// this area.
DoorLeafState* BrickDoorObject::StateOf(MapArea* area) {
  DoorLeafState* state = static_cast<DoorLeafState*>(FindRuntimeState(area));
  if (state) return state;
  state = static_cast<DoorLeafState*>(FindOrCreateRuntimeState(area, sizeof(DoorLeafState)));
  if (state) state->torchCountdown = DoorLeafState::kTorchTicks;
  return state;
}

void BrickDoorObject::StopMotion(DoorLeafState& state) { DoorFrameObject::FinishLeafAnimation(state, adventure); }

void BrickDoorObject::Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) {
  if (face != 0 || depth < 0 || depth > 5 || !adventure || !registry) return;
  // A door whose state cannot be kept (no area) is painted as it stands,
  // its torches still.
  DoorLeafState still = {};
  still.torchCountdown = DoorLeafState::kTorchTicks;
  DoorLeafState* state = StateOf(area);
  if (depth == 0)
    DrawDoorway(area, cell, state ? *state : still, state != nullptr);
  else
    DrawDoor(area, depth, column, cell, state ? *state : still, state != nullptr);
}

void BrickDoorObject::DrawDoorway(MapArea* area, MapCell* cell, DoorLeafState& state, u32 kept) {
  // Only with a wall ahead: the party stands in the door looking along
  // its wall line.
  const MapCell* ahead = adventure->GetViewCell(2, 1);
  if (!ahead || ahead->kind != adventure->WallKind()) return;
  // The leaf is not seen from inside; a motion left running ends here.
  StopMotion(state);
  // These fields outlast the call when the state is kept: Animate later paints from them. Paint
  // goes by inDoorway, not by the depth, and DrawDoor clears it again.
  state.area = area;
  state.inDoorway = 1;
  state.torchCountdown = DoorLeafState::kTorchTicks;
  state.torchFrame = 0;
  state.colour = cell ? cell->variant : 0;
  const i32 width = WidthOf(doorwayImage);
  // A picture 150 wide starts at (192 - 150) / 2 = 21.
  const i32 x = (kDoorwaySpan - width) / 2;
  // A state that isn't kept can't be found again by Animate, so the doorway is then painted here
  // without asking for a hot spot.
  if (!kept || !adventure->AddViewHotSpot(this, area, cell, -1, nullptr, 0, 2, 0, x, 0, x, x + width, 1))
    Paint(state, cell, 0, x, 0);
}

void BrickDoorObject::DrawDoor(MapArea* area, i32 depth, i32 column, MapCell* cell, DoorLeafState& state, u32 kept) {
  // Column 2 is the middle one, where only the table 1 offset counts; column 3 lies one table 0
  // width to the right of it.
  const i32 left = registry->GetGeometry(0, depth) * (column - 2) + registry->GetGeometry(1, depth);
  const i32 top = registry->GetGeometry(11, depth);
  DoorFrameObject* frame = GetDoorFrame(cell);
  const u8 option = cell ? cell->option : 0;
  state.area = area;
  state.colour = cell ? cell->variant : 0;
  state.inDoorway = 0;
  state.unlocked = option == kUnlocked;
  state.locked = option == kLocked;
  state.frame = frame;
  state.leafX = left + leafX[depth];
  state.leafY = top + leafY[depth];
  // The leaf's pictures belong to the frame, so without a frame the leaf's size becomes 0 by 0.
  const Image* leaf = frame ? SpriteForDepth(frame->leafSprites, depth) : nullptr;
  state.leafWidth = WidthOf(leaf);
  state.leafHeight = HeightOf(leaf);
  // A leaf nothing draws any more (its frame gone) ends its motion.
  if (!frame) StopMotion(state);
  const i32 width = WidthOf(SpriteForDepth(doorSprites, depth));
  // A closed door covers what is behind it only until it starts to open, since the view past the
  // moving leaf must then be drawn.
  const u32 covering = IsBlocking(area) && !state.opening ? 1 : 0;
  if (kept && adventure->AddViewHotSpot(this, area, cell, -1, nullptr, depth, column, 0, left, top, left,
                                        left + width, covering))
    return;
  // Not animated: painted now as it stands.
  StopMotion(state);
  Paint(state, cell, depth, left, top);
}

i32 BrickDoorObject::Animate(MapArea* area, MapCell* cell, i32 side, Image* image, i32 depth, i32 column, i32 face,
                             i32 x, i32 y) {
  // Only looks the state up and never creates one: Draw has filled it before a hot spot exists,
  // and an empty state would have nothing to paint.
  DoorLeafState* state = static_cast<DoorLeafState*>(FindRuntimeState(area));
  if (state && adventure && depth >= 0 && depth <= 5) Paint(*state, cell, depth, x, y);
  return 0;
}

void BrickDoorObject::Paint(DoorLeafState& state, const MapCell* cell, i32 depth, i32 x, i32 y) {
  const ColourValue key = ViewKeyColour(game);
  if (state.inDoorway) {
    adventure->DrawViewImage(doorwayImage, x, y, 0, key, (u8)state.colour, 1);
    DrawTorches(state, 0, x, y);
    return;
  }
  // The leaf first, the wall with its opening over it.
  if (state.frame) state.frame->AnimateLeaf(state, cell, depth);
  adventure->DrawViewImage(SpriteForDepth(doorSprites, depth), x, y, 0, key, (u8)state.colour, 1);
  DrawTorches(state, depth, x, y);
  DrawHandle(state, cell, depth, x, y);
}

void BrickDoorObject::DrawTorches(DoorLeafState& state, i32 depth, i32 x, i32 y) {
  // Each painting uses up one tick. When the count reaches 0 the current pair is still drawn, and
  // the next painting shows the new one.
  if (state.torchCountdown) --state.torchCountdown;
  // The frame indexes the four rows of kTorchPairs, so a larger value starts again at 0.
  if (state.torchFrame > 3) state.torchFrame = 0;
  const u32* pair = kTorchPairs[state.torchFrame];
  // From inside the door the torches are the nearest copies, at fixed places.
  const i32 d = depth == 0 ? 1 : depth;
  const Image* a = SpriteForDepth(torchSprites[pair[0]], d);
  const Image* b = SpriteForDepth(torchSprites[pair[1]], d);
  const ColourValue key = ViewKeyColour(game);
  if (depth == 0) {
    adventure->DrawViewImage(a, x, y + kDoorwayTorchY, 0, key, 0, 1);
    adventure->DrawViewImage(b, x + kDoorwayTorchBX, y + kDoorwayTorchY, 0, key, 0, 1);
  } else {
    adventure->DrawViewImage(a, x + torchAX[d - 1], y + torchY[d - 1], 0, key, 0, 1);
    adventure->DrawViewImage(b, x + torchBX[d - 1], y + torchY[d - 1], 0, key, 0, 1);
  }
  if (state.torchCountdown) return;
  state.torchCountdown = DoorLeafState::kTorchTicks;
  // Frame 3 wraps to 0, so the pairs run 0-2, 1-3, 2-0, 3-1 and round again.
  state.torchFrame = (state.torchFrame + 1) % 4;
}

void BrickDoorObject::DrawHandle(DoorLeafState& state, const MapCell* cell, i32 depth, i32 x, i32 y) {
  // The doorway has no handle, and depth - 1 below would index before the tables.
  if (depth < 1) return;
  const u8 option = cell ? cell->option : 0;
  const ColourValue key = ViewKeyColour(game);
  const i32 hx = x + handleX[depth - 1], hy = y + handleY[depth - 1];
  if (state.unlocked) {
    // The cell's option is checked as well as the stored flag, so a cell changed since the last
    // Draw no longer shows a handle.
    if (!handleImageId || option != kUnlocked) return;
    // The handle turns while a leaf next to the party starts to move.
    const u32 turning = state.spriteIndex == 0 && state.IsMoving() && !state.handleSwitched &&
                        state.position > state.threshold;
    // Once a painting finds the handle at rest this flag holds it there: the test above stays
    // false until the flag is cleared, even if the leaf is still moving.
    if (!turning) state.handleSwitched = 1;
    // The two pictures differ in size: the door under both is put back
    // first, so that the switch leaves no trace.
    if (depth == 1)
      adventure->DrawViewImageScaled(doorSprites.At(0), hx, hy, handleX[0], handleY[0], handleBoxWidth,
                                     handleBoxHeight, 0, key, (u8)state.colour, 0);
    const Image* handle = turning ? handleTurningImage : SpriteForDepth(handleSprites, depth);
    adventure->DrawViewImage(handle, hx, hy, 0, key, (u8)state.colour, 1);
  } else if (state.locked && lockImageId && option == kLocked) {
    adventure->DrawViewImage(SpriteForDepth(lockSprites, depth), hx, hy, 0, key, (u8)state.colour, 1);
  }
}

void BrickDoorObject::PlayDoorSound(u32 opening, u32 style) {
  // Opening has the sliding sound in every style; closing has it only when the leaf moves
  // sideways.
  const u32 slides = opening || style == DoorLeafState::kSlideLeft || style == DoorLeafState::kSlideRight;
  adventure->PlaySound(slides ? kSoundDungeonDoorSlide : kSoundDungeonDoorClose);
}

void BrickDoorObject::StartDoorAnimation(MapArea* area, MapCell* cell, i32 steps) {
  if (!area || !adventure) return;
  // Also serves as the door's new state: a closed door (0) gives 1, and any other state gives 0.
  const u32 opening = area->state == 0 ? 1 : 0;
  // Played before the test below, so a door that changes at once is heard too.
  PlayDoorSound(opening, DoorLeafMotion::StyleOf(cell ? cell->overlayOption : 0));
  DoorLeafState* state = StateOf(area);
  DoorFrameObject* frame = GetDoorFrame(cell);
  // Only a leaf that its hot spot will animate holds the view busy; any
  // other door has moved at once.
  if (!state || !frame || steps < 1 || steps > 5 || !adventure->IsAreaHotSpot(area)) {
    area->state = opening;
    return;
  }
  state->area = area;
  state->opening = opening;
  state->closing = !opening;
  // Steps 1 to 5 become indexes 0 to 4; DrawHandle turns the handle only for index 0, the door
  // next to the party.
  state->spriteIndex = steps - 1;
  state->frame = frame;
  const u8 option = cell ? cell->option : 0;
  state->unlocked = option == kUnlocked;
  state->locked = option == kLocked;
  // The state is filled in before the frame receives it. BeginViewAnimation follows only here, as
  // the early return above has already dealt with doors that don't animate.
  frame->StartLeafAnimation(*state, cell);
  adventure->BeginViewAnimation();
}

i32 BrickDoorObject::OnUse(MapArea* area, MapCell* cell, u32* redraw) {
  if (!area || !area->IsVisible() || !adventure) return 0;
  if (redraw) *redraw = 0;
  const DoorLeafState* state = StateOf(area);
  // A second use during the motion is ignored, so it can neither reverse the leaf nor use up a
  // key.
  if (state && state->IsMoving()) return 0;
  const u8 option = cell ? cell->option : 0;
  // Using a door with any other option does nothing; option 0 is the one CanBumpOpen accepts.
  if (option == kUnlocked)
    StartDoorAnimation(area, cell, 1);
  else if (option == kLocked)
    UseLocked(area, cell);
  return 0;
}

void BrickDoorObject::UseLocked(MapArea* area, MapCell* cell) {
  const ColourValue white = game ? game->colours[1].Value() : 0;
  // Tested before the key, so an open locked door never costs the party an item. The cell keeps
  // its locked option after the key has worked, which is why later uses end here.
  if (area->state != 0) {
    adventure->ShowMessage("The door cannot be closed.", white);
    adventure->PlaySound(kSoundMessage);
    return;
  }
  Party* party = game ? game->party : nullptr;
  // The area's text is the name of the key. Without a text or a party there is nothing to look
  // for, and only the sound is played.
  if (!area->text || !area->text[0] || !party) {
    adventure->PlaySound(kSoundMessage);
    return;
  }
  if (!party->HasItem(area->text)) {
    adventure->ShowMessage("You don't have the required key.", white);
    adventure->PlaySound(kSoundMessage);
    return;
  }
  // The key is used up in the lock.
  party->RemoveItem(area->text);
  adventure->PlaySound(kSoundDungeonDoorKey);
  // Separates the key's sound from the door's own, which StartDoorAnimation plays before it does
  // anything else.
  SleepTicks(kKeyPauseTicks);
  StartDoorAnimation(area, cell, 1);
  adventure->ShowMessage("You open the door with your key.", white);
}

// A hit is only heard; the door's state stays as it was.
i32 BrickDoorObject::OnHit(MapArea* area, MapCell* cell, u32* redraw) {
  if (adventure) adventure->PlaySound(kSoundHitMiss);
  return 0;
}

i32 BrickDoorObject::CallMethod(MapArea* area, const char* name, ScriptValue* a1, ScriptValue* a2,
                                ScriptValue** result) {
  const i32 answer = MapObject::CallMethod(area, name, a1, a2, result);
  // The method may have hidden the door, and a hidden door must not go on moving. The state is
  // only looked up, so a door that never had one doesn't get one here.
  if (area && !area->IsVisible())
    if (DoorLeafState* state = static_cast<DoorLeafState*>(FindRuntimeState(area))) StopMotion(*state);
  return answer;
}

void BrickDoorObject::Open(MapArea* area, MapCell* cell, i32 x, i32 y) {
  if (!area) return;
  const DoorLeafState* state = StateOf(area);
  if (state && state->IsMoving()) return;
  Map* map = adventure ? adventure->CurrentMap() : nullptr;
  const i32 steps = map ? map->StepsAlongFacing(x, y) : 0;
  // Without an adventure steps is 0, which also keeps the null pointer from being used. A door
  // that is out of line or not in view opens silently; one 7 steps away with a hot spot passes
  // this test, but StartDoorAnimation then plays the sound and changes it at once.
  if (area->state == 0 && steps != 0 && adventure->IsAreaHotSpot(area))
    StartDoorAnimation(area, cell, steps);
  else
    area->state = 1;
}

void BrickDoorObject::Close(MapArea* area, MapCell* cell, i32 x, i32 y) {
  if (!area) return;
  const DoorLeafState* state = StateOf(area);
  if (state && state->IsMoving()) return;
  Map* map = adventure ? adventure->CurrentMap() : nullptr;
  const i32 steps = map ? map->StepsAlongFacing(x, y) : 0;
  // The same choice as in Open for a door that isn't closed; one already closed just has its 0
  // written again, without a sound.
  if (area->state != 0 && steps != 0 && adventure->IsAreaHotSpot(area))
    StartDoorAnimation(area, cell, steps);
  else
    area->state = 0;
}

i32 BrickDoorObject::CanBumpOpen(MapCell* cell, MapArea* area) {
  if (!cell || cell->option != 0) return 0;
  // Without an area or a map there can be no link to prevent it, so the cell's option alone
  // decides.
  if (!area || !adventure || !adventure->CurrentMap()) return 1;
  Map* map = adventure->CurrentMap();
  // A link for use or for bump on this area rules out opening the door by a plain bump.
  return !map->FindLink(area->id, kActionUse) && !map->FindLink(area->id, kActionBump) ? 1 : 0;
}

DoorFrameObject* BrickDoorObject::GetDoorFrame(MapCell* cell) {
  if (!cell || !registry) return nullptr;
  MapObject* frame = registry->GetKind(cell->overlayKind);
  // The flag alone doesn't prove the type; the class code must match too before the cast below is
  // valid.
  if (!frame || !(frame->flags & kFlagDoorFrame) || frame->classCode != DoorFrameObject::kClassCode) return nullptr;
  return static_cast<DoorFrameObject*>(frame);
}
