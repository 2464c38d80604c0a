/*
 * Draws a cell's clump of up to eight trees in the first-person view. Draw either records a hot
 * spot, to be painted through Animate, or paints at once, and both ways end in DrawGroup. There
 * ChooseTrees turns option bits and the party's facing into slots, Base finds the group's origin
 * and span, and PlaceSlot spreads the trees along it. Init must have stored the offsets and
 * LoadImages the pictures first, or the trees stand at the wrong height or are skipped.
 */
#include "mapobjects/TreeGroupObject.h"

#include "core/AdventureServices.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "core/MapCell.h"
#include "mapobjects/MapObjectClassConstants.h"
#include "mapobjects/MapObjectRegistry.h"
#include "mapobjects/ViewSprites.h"
#include "mapobjects/ViewUnits.h"
#include "platform/Image.h"

namespace {

// The trees' vertical offsets by depth 1..5, in 320 x 200 units.
const i32 kTreeOffsetUnits[5] = {15, -24, -15, -18, -9};
// The nearer copies are cut to these widths (0: not cut).
const i32 kCropWidths[DistanceSprites::kDepths] = {54, 41, 0, 0, 0};

// By facing: the option bit and the position (1..8 in ninths of the group's
// width) of each slot. Slots 0..3 are the far row, 4..7 the near one.
const u8 kSlotBits[4][TreeGroupObject::kSlots] = {
    {1, 2, 4, 8, 16, 32, 64, 128},
    {1, 16, 4, 64, 2, 32, 8, 128},
    {128, 64, 32, 16, 8, 4, 2, 1},
    {128, 8, 32, 2, 64, 4, 16, 1},
};
// Read together with kSlotBits, so a change to one table needs the other. Bit 1 is slot 0 at
// facing 0, far row, position 1; at facing 2 it is slot 7, near row, position 8. Turning round
// swaps the rows and makes position p into 9 - p.
const u8 kSlotPositions[4][TreeGroupObject::kSlots] = {
    {1, 5, 3, 7, 2, 6, 4, 8},
    {8, 4, 6, 2, 7, 3, 5, 1},
    {1, 5, 3, 7, 2, 6, 4, 8},
    {8, 4, 6, 2, 7, 3, 5, 1},
};

// The whole group at depth 0 (the party's own cell, centre column).
constexpr i32 kOwnCellWidth = 222;
constexpr i32 kOwnCellShift = 18;

}  // namespace

TreeGroupObject::TreeGroupObject() { TakeClassConstants(ClassConstantsOf(kClassTreeGroup)); }

TreeGroupObject::~TreeGroupObject() { UnloadImages(); }

void TreeGroupObject::Init(GameCore* owner, i32 kind, u8 categoryNumber, i32 firstImageId, const char* kindName,
                           const char* kindCategoryName) {
  MapObject::Init(owner, kind, categoryNumber, firstImageId, kindName, kindCategoryName);
  // The division drops the fraction toward zero: 15 becomes 9 and -24 becomes -14.
  for (int i = 0; i < 5; ++i) treeOffsets[i] = ScaleToView(kTreeOffsetUnits[i]);
}

// While loaded, a further call stores the shade set but leaves the pictures as they are. The
// loaded mark is set even when the id names no record, so the load is not tried again until
// UnloadImages.
void TreeGroupObject::LoadImages(RemapSet* shade, RemapSet* second) {
  shadeSet = shade;
  if (loaded) return;
  u32 total = 0;
  if (game && IsRecordId(imageId)) game->LoadDistanceSprites(treeSprites, (u16)imageId, shade, 0, kCropWidths, total);
  imageBytes += (i32)total;
  loaded = 1;
}

void TreeGroupObject::UnloadImages() {
  treeSprites.Free();
  imageBytes = 0;
  loaded = 0;
}

Image* TreeGroupObject::GetTalkImage() { return SpriteForDepth(treeSprites, 1); }

void TreeGroupObject::Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) {
  // The party's own cell is drawn for the centre column alone.
  if (depth == 0 && column != 2) return;
  if (depth < 0 || depth > 5 || !adventure || !registry) return;
  if (adventure->HasHotSpots()) {
    const i32 x = (column - 2) * registry->GetGeometry(0, depth) + registry->GetGeometry(1, depth);
    const i32 y = registry->GetGeometry(10, depth);
    // A hot spot the view cannot take (its list is full) is painted now.
    if (adventure->AddViewHotSpot(this, area, cell, -1, nullptr, depth, column, 0, x, y,
                                  x - 3 * NearnessStep(depth), x + registry->GetGeometry(0, depth), 0))
      return;
  }
  DrawGroup(depth, column, cell);
}

// Works out the positions again from depth and column, so the x, y and image passed in are not
// used.
i32 TreeGroupObject::Animate(MapArea* area, MapCell* cell, i32 side, Image* image, i32 depth, i32 column, i32 face,
                             i32 x, i32 y) {
  DrawGroup(depth, column, cell);
  return 0;
}

i32 TreeGroupObject::ClampFacing(i32 facing) { return facing < 0 ? 0 : (facing > 3 ? 3 : facing); }

u32 TreeGroupObject::SlotBit(i32 facing, i32 slot) {
  return slot >= 0 && slot < kSlots ? kSlotBits[ClampFacing(facing)][slot] : 0;
}

i32 TreeGroupObject::SlotPosition(i32 facing, i32 slot) {
  return slot >= 0 && slot < kSlots ? kSlotPositions[ClampFacing(facing)][slot] : 0;
}

// The limits keep both rows on existing copies: at depth 5 the far row shares copy 5 with the near
// one, and at depth 0 it shows copy 1.
i32 TreeGroupObject::SlotSpriteDepth(i32 slot, i32 depth) {
  if (slot < 4) return depth + 1 < 5 ? depth + 1 : 5;
  return depth > 1 ? depth : 1;
}

TreeGroupObject::GroupBase TreeGroupObject::Base(i32 depth, i32 column, const MapObjectRegistry& geometry) const {
  GroupBase base;
  const i32 faceWidth = geometry.GetGeometry(0, depth);
  // PlaceSlot later divides by nine, so position p lies about p tenths of the face width from the
  // base.
  base.width = depth == 0 ? kOwnCellWidth : faceWidth * 9 / 10;
  base.x = (column - 2) * faceWidth + geometry.GetGeometry(1, depth);
  if (depth == 0)
    base.x -= kOwnCellShift;
  else if (column <= 1)
    base.x += 12 - depth;
  else if (column >= 3)
    base.x -= (12 - depth) * 2;
  const i32 offset = depth >= 1 && depth <= 5 ? treeOffsets[depth - 1] : 2 * treeOffsets[0];
  base.y = geometry.GetGeometry(10, depth) + geometry.GetGeometry(8, depth > 1 ? depth - 1 : 0) + offset;
  return base;
}

void TreeGroupObject::PlaceSlot(const GroupBase& base, i32 facing, i32 slot, i32 depth, i32 column, i32 w, i32 h,
                                i32& x, i32& y) {
  x = base.x + SlotPosition(facing, slot) * base.width / 9;
  if (column >= 2) x -= w / 3;
  // The base is the line of the tree's foot, hence the - h. Integer division lifts slots in pairs:
  // at depth 1 slots 0 and 1 rise 16, slots 6 and 7 only 4; at depth 5 none rise.
  y = base.y + (5 - depth) * (slot / 2 - 4) - h;
}

int TreeGroupObject::ChooseTrees(const MapCell& cell, i32 facing, i32 depth, const MapObjectRegistry& registry,
                                 TreeChoice trees[kSlots]) const {
  const u32 ownMask = cell.option;
  // A tree-group overlay adds its own trees, drawn with its own pictures.
  const TreeGroupObject* overlay = nullptr;
  u32 overlayMask = 0;
  const MapObject* overlayKind = registry.GetKind(cell.overlayKind);
  // The class code check is what makes the cast below valid.
  if (overlayKind && (overlayKind->flags & kFlagDrawnByOwner) && overlayKind->classCode == kClassCode) {
    overlay = static_cast<const TreeGroupObject*>(overlayKind);
    overlayMask = cell.overlayOption;
  }
  const u32 mask = ownMask | overlayMask;
  int count = 0;
  const int slots = depth == 0 ? 4 : kSlots;  // in the party's own cell only the far row
  for (int slot = 0; slot < slots; ++slot) {
    const u32 bit = SlotBit(facing, slot);
    if (!(mask & bit)) continue;
    trees[count].slot = slot;
    // Where both masks hold a bit, the cell's own group wins: own 3 and overlay 6 give bits 1 and
    // 2 to this group and bit 4 to the overlay.
    trees[count].owner = (ownMask & bit) || !overlay ? this : overlay;
    ++count;
  }
  return count;
}

void TreeGroupObject::DrawGroup(i32 depth, i32 column, MapCell* cell) {
  if (!cell || !adventure || !registry || depth < 0 || depth > 5) return;
  const i32 facing = adventure->CurrentMap() ? adventure->CurrentMap()->facing : 0;
  TreeChoice trees[kSlots];
  const int count = ChooseTrees(*cell, facing, depth, *registry, trees);
  const GroupBase base = Base(depth, column, *registry);
  const ColourValue key = ViewKeyColour(game);
  for (int i = 0; i < count; ++i) {
    // An overlay's tree takes its picture from the overlay but stands by this group's base and
    // offsets. Far slots come first in the list, so near trees paint over them.
    const Image* image = SpriteForDepth(trees[i].owner->treeSprites, SlotSpriteDepth(trees[i].slot, depth));
    if (!image) continue;
    i32 x, y;
    PlaceSlot(base, facing, trees[i].slot, depth, column, image->width, image->height, x, y);
    adventure->DrawViewImage(image, x, y, 0, key, 0, 1);
  }
}
