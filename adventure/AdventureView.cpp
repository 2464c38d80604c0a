// The first-person view: the 30 cells the party sees (its row and the five
// ahead, five columns wide), painted from the back to the front. Every
// object draws itself from the depth, column and face it is given; this
// file decides which face of which object is asked, in which order, and
// the alternating pattern (parity) of floors and walls.
#include <cstring>
#include <vector>

#include "adventure/AdventureScreen.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObject.h"
#include "mapobjects/MapObjectRegistry.h"
#include "mapobjects/RoadObject.h"
#include "platform/Canvas.h"

namespace {

// The faces an object is asked to draw.
enum ViewFace : i32 { kFaceFront = 0, kFaceSide = 1, kFaceBackdrop = 2, kFaceOwnRightWall = 3 };
// Columns are painted outside in, so nearer the line of sight comes last.
const i32 kColumnOrder[5] = {0, 4, 1, 3, 2};
// The thumbnail of the view kept for saved games: a third of its size.
const i32 kViewImageWidth = 58, kViewImageHeight = 40;

// The view painted bare for its picture, as a box hides itself for the
// paint under it and without the overlay and the message bar. What the
// paint changes (the frame the player sees, and the three flags it sets)
// is put back when it ends, on every way out of it.
class BareViewPaint {
 public:
  BareViewPaint(AdventureScreen& screen, Canvas& canvas)
      : screen_(screen),
        canvas_(canvas),
        shown_(canvas.frameBuffer, canvas.frameBuffer + Canvas::kPixelCount),
        overlay_(screen.overlay),
        messageShown_(screen.messageShown),
        viewBoxHidden_(screen.viewBoxHidden) {
    screen.overlay = AdventureScreen::kOverlayNone;
    screen.messageShown = 0;
    screen.viewBoxHidden = 1;
  }
  ~BareViewPaint() {
    screen_.overlay = overlay_;
    screen_.messageShown = messageShown_;
    screen_.viewBoxHidden = viewBoxHidden_;
    std::memcpy(canvas_.frameBuffer, shown_.data(), shown_.size());
    canvas_.MarkRowsChanged(0, Canvas::kHeight);
  }
  BareViewPaint(const BareViewPaint&) = delete;
  BareViewPaint& operator=(const BareViewPaint&) = delete;

 private:
  AdventureScreen& screen_;
  Canvas& canvas_;
  const std::vector<u8> shown_;
  const u32 overlay_, messageShown_, viewBoxHidden_;
};

}  // namespace

void AdventureScreen::SetCurrentMap(Map* map) {
  currentMap = map;
  // The cells of the map shown before are gone with it.
  for (MapCell*& cell : viewCells) cell = nullptr;
  wallKind = map ? map->defaultKinds[Map::kWallBlock].kind : 0;
  backdropKind = map ? map->defaultKinds[Map::kBackdrop].kind : 0;
  wallObject = KindObject(wallKind);
  backgroundObject = KindObject(backdropKind);
  weatherObject = map ? KindObject(map->defaultKinds[Map::kWeather].kind) : nullptr;
}

void AdventureScreen::ComputeViewCells(i32 facing) {
  if (!currentMap) return;
  facing &= 3;
  currentMap->facing = facing;
  currentMap->GetViewCells(facing, currentMap->partyX, currentMap->partyY, sideDx, sideDy, forwardDx, forwardDy,
                           viewCells);
  backDirection = (facing + 2) & 3;
  leftDirection = (facing + 1) & 3;
  rightDirection = (facing + 3) & 3;
  currentMap->MarkExplored(currentMap->partyX, currentMap->partyY);
}

MapCell* AdventureScreen::GetViewCell(i32 column, i32 depth) {
  MapCell* cell = column >= 0 && column <= 4 && depth >= 0 && depth <= 5 ? viewCells[depth * 5 + column] : nullptr;
  if (cell) return cell;
  // Before the cells are computed, and outside the view: nothing there.
  return currentMap ? &currentMap->blankCell : nullptr;
}

u32 AdventureScreen::DrawView(u32 noFlight) {
  if (!currentMap) return 0;
  if (overlay == kOverlayAutomap) {
    // The open full map covers the view: what changed (a monster's step, a
    // door) shows in the map rebuilt, never as a view painted over it.
    ComputeViewCells(currentMap->facing);
    DrawAutomapFrame();
    return 0;
  }
  drawingPass = 1;
  hotSpotCount = 0;
  AdvanceAnimationClock();
  ClearFrontTargets();
  if (backgroundObject) backgroundObject->Draw(nullptr, 0, 0, kFaceBackdrop, 0, nullptr, (i32)parityC);
  ComputeViewCells(currentMap->facing);
  for (i32 depth = 5; depth >= 0; --depth)
    for (i32 column : kColumnOrder) DrawFloorObject(column, depth);
  for (i32 depth = 5; depth >= 0; --depth)
    for (i32 column : kColumnOrder) DrawCell(column, depth);
  drawingPass = 0;
  EndHiddenAttackPoses();
  const u32 result = AnimateFreshPaint(noFlight);
  DrawAutomap(kMiniMapX, kMiniMapY, 0, 1, 1);
  DrawSoftKeys();
  return result;
}

void AdventureScreen::RedrawView(u32 noFlight) { DropScreenResult(DrawView(noFlight)); }

u32 AdventureScreen::AnimateFreshPaint(u32 noFlight) {
  const u32 box = OpenViewBox();
  if (!box) {
    const u32 result = UpdateView(1, noFlight);
    if (!result) DrawMessageBarOrStatusArea();
    return result;
  }
  // The view under an open box is refreshed as if the box were away; the
  // box then goes back over it and the game waits for the answer.
  SetViewBoxHidden(box, 1);
  const u32 result = UpdateView(1, noFlight);
  SetViewBoxHidden(box, 0);
  DrawViewBox(box);
  if (game) game->tickHold = 1;
  return result;
}

void AdventureScreen::DrawFloorObject(i32 column, i32 depth) {
  // The outer columns' floor is hidden by the near walls up to depth 2.
  if ((column == 0 || column == 4) && depth <= 2) return;
  MapCell* cell = GetViewCell(column, depth);
  MapObject* object = cell ? KindObject(cell->kind) : nullptr;
  if (object && object->classCode == RoadObject::kClassCode) object->Draw(nullptr, depth, column, kFaceFront, 0, cell, 0);
}

void AdventureScreen::DrawCell(i32 column, i32 depth) {
  if ((column == 0 || column == 4) && depth <= 1) return;
  MapCell* cell = GetViewCell(column, depth);
  if (!cell) return;
  if (cell->kind) {
    if (column != 2)
      DrawSideColumnCell(cell, column, depth);
    else
      DrawLineCell(cell, depth);
  }
  if (depth != 0 || column == 2) DrawFloorItems(cell->pile, depth, column);
  for (i32 slot = 0; slot < 2; ++slot) {
    const i32 place = MonsterPlaceInCell(*cell, slot);
    if (place) PlaceCellMonster(cell->monster[slot], cell, depth, column, place);
  }
}

void AdventureScreen::DrawSideColumnCell(MapCell* cell, i32 column, i32 depth) {
  MapArea* area = CellArea(cell);
  const u32 shown = IsShown(area);
  // What stands one depth nearer in this column: a wall block there hides
  // this cell's front face (unless broken open, its area hidden).
  i32 nearer = 0;
  if (depth > 0) {
    MapCell* near = GetViewCell(column, depth - 1);
    nearer = near->kind;
    if (nearer == wallKind && !IsShown(CellArea(near))) nearer = 0;
  }
  if (wallKind && cell->kind == wallKind) {
    const u32 parity = SideFaceParity(column, depth);
    if (shown) {
      DrawKind(cell->kind, area, depth, column, kFaceSide, 0, cell, parity);
      DrawKind(cell->overlayKind, area, depth, column, kFaceSide, 0, cell, parity);
      // The block's side toward the party's line.
      const i32 side = column >= 3 ? leftDirection : rightDirection;
      DrawCellSide(cell, side, depth, column, kFaceSide, parity);
    }
  }
  // Without a wall kind no block stands nearer.
  const u32 hiddenByNearerBlock = wallKind != 0 && nearer == wallKind;
  if (!hiddenByNearerBlock && depth >= 1) {
    const u32 parity = (parityA + (u32)column) % 2;
    DrawFrontFace(cell, area, column, depth, parity, 1);
  }
}

void AdventureScreen::DrawLineCell(MapCell* cell, i32 depth) {
  MapArea* area = CellArea(cell);
  const u32 parity = parityA;
  // The wall on the right of the line that stands out into the view (a
  // house front beside the party) is drawn as the right column's face 3.
  const i32 right = rightDirection;
  MapObject* rightWall = KindObject(cell->sideKind[right]);
  MapArea* rightArea = SideArea(cell, right);
  if (rightWall && (rightWall->flags & MapObject::kFlagStandsOut) && IsShown(rightArea))
    rightWall->Draw(rightArea, depth, 3, kFaceOwnRightWall, right, cell, (i32)parity);
  MapObject* decoration = KindObject(cell->decoration[right]);
  if (decoration && (decoration->flags & MapObject::kFlagStickingOut))
    decoration->Draw(nullptr, depth, 3, kFaceOwnRightWall, right, cell, (i32)parity);
  DrawFrontFace(cell, area, 2, depth, parity, 0);
}

void AdventureScreen::DrawFrontFace(MapCell* cell, MapArea* area, i32 column, i32 depth, u32 parity,
                                    u32 sideColumn) {
  MapObject* main = KindObject(cell->kind);
  if (IsShown(area)) {
    // A floor covering beside the line, and a road in the line, were
    // painted by the floor pass already.
    const u32 paintedByFloorPass =
        main && (sideColumn ? (main->flags & MapObject::kFlagFloorCovering) != 0
                            : main->classCode == RoadObject::kClassCode);
    if (main && !paintedByFloorPass) main->Draw(area, depth, column, kFaceFront, 0, cell, (i32)parity);
    MapObject* overlay = KindObject(cell->overlayKind);
    if (overlay && !(overlay->flags & MapObject::kFlagDrawnByOwner))
      overlay->Draw(area, depth, column, kFaceFront, 0, cell, (i32)parity);
  }
  DrawCellSide(cell, backDirection, depth, column, kFaceFront, parity);
}

void AdventureScreen::DrawCellSide(MapCell* cell, i32 side, i32 depth, i32 column, i32 face, u32 parity) {
  MapArea* area = SideArea(cell, side);
  if (!IsShown(area)) return;
  DrawKind(cell->sideKind[side], area, depth, column, face, side, cell, parity);
  DrawKind(cell->decoration[side], nullptr, depth, column, face, side, cell, parity);
}

void AdventureScreen::DrawKind(i32 kind, MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell,
                               u32 parity) {
  MapObject* object = KindObject(kind);
  if (object) object->Draw(area, depth, column, face, side, cell, (i32)parity);
}

u32 AdventureScreen::SideFaceParity(i32 column, i32 depth) {
  // The pattern bit follows what stands beside the block toward the line
  // (the front cell at the party's own row): A beside a wall, else B.
  i32 besideKind;
  if (depth >= 1) {
    const i32 innerColumn = column == 0 ? 1 : column == 4 ? 3 : 2;
    MapCell* inner = GetViewCell(innerColumn, depth);
    besideKind = IsShown(CellArea(inner)) ? inner->kind : 0;
  } else {
    MapCell* front = GetViewCell(2, 1);
    besideKind = IsShown(CellArea(front)) ? front->kind : 0;
  }
  const u32 bit = besideKind == wallKind ? parityA : parityB;
  return (bit + (u32)column + (u32)(depth >= 1 ? depth : 1)) % 2;
}

i32 AdventureScreen::MonsterPlaceInCell(const MapCell& cell, i32 slot) {
  if (slot == 0) return cell.monster[0] ? (cell.monster[1] ? 1 : 2) : 0;
  return slot == 1 && cell.monster[1] ? 3 : 0;
}

MapArea* AdventureScreen::CellArea(const MapCell* cell) {
  return cell && cell->area && currentMap ? currentMap->FindArea(cell->area) : nullptr;
}

MapArea* AdventureScreen::SideArea(const MapCell* cell, i32 side) {
  return cell->sideArea[side] && currentMap ? currentMap->FindArea(cell->sideArea[side]) : nullptr;
}

u32 AdventureScreen::IsShown(const MapArea* area) {
  // A placement without an area is always drawn.
  return !area || area->IsVisible() ? 1 : 0;
}

u32 AdventureScreen::IsEffectBlocked(MapCell* cell, u32 inFlight) {
  if (!cell) return 0;
  u32 blocked = 0;
  MapObject* object = KindObject(cell->kind);
  if (object) {
    MapArea* area = CellArea(cell);
    if (object->flags & MapObject::kFlagDoor) {
      // A closed door stops it, unless its frame is a gate or a grate.
      const u32 closed = !area || area->state == 0;
      blocked = closed && !IsSeenThroughDoor(object, cell);
    } else if (!(object->flags & MapObject::kFlagBurns)) {
      blocked = object->IsBlocking(area) != 0;
    } else if (inFlight && area && area->state == 0) {
      // A burning thing lets it through and catches fire.
      area->state = 1;
    }
  }
  if (cell->monster[0]) blocked = 1;
  return blocked;
}

void AdventureScreen::CreateViewImage() {
  Canvas* canvas = game ? game->canvas : nullptr;
  if (!canvas || viewImage) return;
  viewImage = canvas->NewImage(kViewImageWidth, kViewImageHeight);
  // A save before the first capture keeps a blank thumbnail, never stale heap.
  if (viewImage && viewImage->pixels) std::memset(viewImage->pixels, 0, (size_t)kViewImageWidth * kViewImageHeight);
}

void AdventureScreen::CaptureViewImage() {
  Canvas* canvas = game ? game->canvas : nullptr;
  if (!canvas) return;
  CreateViewImage();
  if (!viewImage || !viewImage->pixels) return;
  if (IsViewCovered() && currentMap && canvas->frameBuffer)
    CaptureBareView();
  else
    CopyViewIntoImage();
}

u32 AdventureScreen::IsViewCovered() const {
  // A party spell's frames are drawn over the portraits, below the view;
  // the choice of its target is the message box's.
  const u32 overlayOverView = overlay == kOverlayAutomap || overlay == kOverlaySpellBook;
  return OpenViewBox() != kNoBox || overlayOverView || messageShown ? 1 : 0;
}

void AdventureScreen::CaptureBareView() {
  const BareViewPaint bare(*this, *game->canvas);
  // A flight takes no step for a picture.
  RedrawView(1);
  CopyViewIntoImage();
}

void AdventureScreen::CopyViewIntoImage() {
  game->canvas->CopyOutScaled(0, 0, viewImage->pixels, kViewWidth, kViewHeight, 1, 3, 1, 3);
}
