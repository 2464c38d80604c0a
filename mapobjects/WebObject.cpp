/*
 * Draws a spider web, whole or as two shreds, and tears it when it is hit. The area's state is the
 * one switch: OnHit sets it, and blocking and drawing read it. Draw works out the position and
 * normally hands it to a hot spot, through which Animate paints; if no hot spot is taken, Draw
 * calls Animate once itself. In the party's own cell there is no hot spot, and shreds go straight
 * to the canvas.
 */
#include "mapobjects/WebObject.h"

#include "core/AdventureServices.h"
#include "core/GameCore.h"
#include "core/MapCell.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectClassConstants.h"
#include "mapobjects/MapObjectRegistry.h"
#include "mapobjects/ViewSprites.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/RecordIds.h"

namespace {

// The geometry tables the web reads, by their number.
enum Table : i32 { kWidth = 0, kLeft = 1, kTop = 11 };

// The shreds hanging over the party in the web's own cell are centred on
// this canvas column pair.
constexpr i32 kOverPartyWidth = 192;

u8 CellVariant(const MapCell* cell) { return cell ? cell->variant : 0; }

bool IsTorn(const MapArea* area) { return area && area->state != 0; }

}  // namespace

WebObject::WebObject() { TakeClassConstants(ClassConstantsOf(kClassWeb)); }

WebObject::~WebObject() { UnloadImages(); }

void WebObject::LoadImages(RemapSet* shade, RemapSet* second) {
  shadeSet = shade;
  if (loaded) return;
  u32 total = 0;
  // The whole web and the torn one come from neighbouring records, each tested on its own.
  if (game && IsRecordId(imageId)) game->LoadDistanceSprites(wholeSprites, (u16)imageId, shade, 0, nullptr, total);
  if (game && IsRecordId(imageId + 1))
    game->LoadDistanceSprites(tornSprites, (u16)(imageId + 1), shade, 0, nullptr, total);
  imageBytes += (i32)total;
  loaded = 1;
}

void WebObject::UnloadImages() {
  wholeSprites.Free();
  tornSprites.Free();
  imageBytes = 0;
  loaded = 0;
}

// A whole web blocks while its area is visible; a torn one never does.
i32 WebObject::IsBlocking(MapArea* area) { return area && area->IsVisible() && area->state == 0 ? 1 : 0; }

void WebObject::DrawShreds(const MapCell* cell, i32 depth, i32 x, i32 y) {
  const Image* whole = SpriteForDepth(wholeSprites, depth);
  const Image* torn = SpriteForDepth(tornSprites, depth);
  // Both pictures are needed although only the torn one is painted, since the whole web's width
  // places the right shred.
  if (!whole || !torn || !adventure) return;
  const ColourValue key = ViewKeyColour(game);
  adventure->DrawViewImage(torn, x, y, 1, key, CellVariant(cell), 1);
  // One picture serves both edges, mirrored on the left. For a whole web 100 wide at x = 50 and a
  // shred 30 wide, this one starts at 120 and ends at 150, the whole web's right edge.
  adventure->DrawViewImage(torn, x + whole->width - torn->width, y, 0, key, CellVariant(cell), 1);
}

// Draw has already checked adventure before it calls this.
void WebObject::DrawOverParty(const MapCell* cell) {
  const MapCell* ahead = adventure->GetViewCell(2, 1);
  // The shreds hang overhead only when the cell ahead is of the current wall kind; a wall kind of
  // 0 matches nothing.
  if (!ahead || adventure->WallKind() == 0 || ahead->kind != adventure->WallKind()) return;
  const Image* torn = SpriteForDepth(tornSprites, 1);
  if (!torn || !canvas) return;
  const u8 variant = CellVariant(cell);
  const ColourVariant* colour = variant && registry ? registry->GetColour(variant) : nullptr;
  // The same pointer decides both the set and the reset, so the remap is undone exactly when it
  // was applied.
  if (colour) canvas->SetRemapFrom(colour);
  // Centred in the 192 columns: a picture 100 wide starts at 46.
  canvas->BlitTransparent(torn, (kOverPartyWidth - torn->width) / 2, 0, ViewKeyColour(game), 0);
  if (colour) canvas->ResetRemap();
}

void WebObject::Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) {
  if (face != 0 || !adventure || !registry) return;
  if (depth == 0) {
    if (column == 2) DrawOverParty(cell);
    return;
  }
  const Image* whole = SpriteForDepth(wholeSprites, depth);
  if (!whole) return;
  const i32 width = registry->GetGeometry(kWidth, depth);
  // The web is centred on the face of its column. With a face 60 wide, a web 40 wide and a centre
  // left of 66, column 3 gives 60 + 10 + 66 = 136.
  const i32 x = (column - 2) * width + (width - whole->width) / 2 + registry->GetGeometry(kLeft, depth);
  const i32 y = registry->GetGeometry(kTop, depth);
  // A torn web in front of everything animated is painted once; otherwise
  // the hot spot draws it each tick over what moves behind it.
  if (IsTorn(area) && adventure->HasHotSpots() == 0) {
    DrawShreds(cell, depth, x, y);
    return;
  }
  // A nonzero result means the hot spot was taken and will do the painting; otherwise the web is
  // painted once below.
  if (adventure->AddViewHotSpot(this, area, cell, -1, nullptr, depth, column, 0, x, y, x, x + whole->width, 0))
    return;
  Animate(area, cell, -1, nullptr, depth, column, 0, x, y);
}

i32 WebObject::Animate(MapArea* area, MapCell* cell, i32 side, Image* image, i32 depth, i32 column, i32 face, i32 x,
                       i32 y) {
  if (IsTorn(area)) {
    DrawShreds(cell, depth, x, y);
    return 0;
  }
  const Image* whole = SpriteForDepth(wholeSprites, depth);
  if (whole && adventure) adventure->DrawViewImage(whole, x, y, 0, ViewKeyColour(game), CellVariant(cell), 1);
  return 0;
}

i32 WebObject::OnHit(MapArea* area, MapCell* cell, u32* redraw) {
  if (!area) {
    if (redraw) *redraw = 0;
    return 0;
  }
  // Tested before visibility, so hitting a torn web makes the miss sound even in a hidden area.
  // The state and redraw stay as they were.
  if (IsTorn(area)) {
    if (adventure) adventure->PlaySound(kSoundHitMiss);
    return 0;
  }
  if (!area->IsVisible()) return 0;
  area->state = 1;
  // The picture changes from whole to torn, so the view has to be drawn again.
  if (redraw) *redraw = 1;
  return 0;
}
