#include "mapobjects/HoleObject.h"

#include "core/AdventureServices.h"
#include "core/GameCore.h"
#include "core/MapCell.h"
#include "core/Party.h"
#include "mapobjects/AreaTarget.h"
#include "mapobjects/FloorPlacement.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectClassConstants.h"
#include "mapobjects/MapObjectRegistry.h"
#include "mapobjects/ViewSprites.h"
#include "mapobjects/ViewUnits.h"
#include "platform/Image.h"
#include "platform/RecordIds.h"

namespace {

const u8 kAlwaysOpen = 0;
const u8 kCoveredOrOpen = 15;

u8 LowNibble(u8 state) { return state & 15; }
u8 HighNibble(u8 state) { return state >> 4; }

}  // namespace

HoleObject::HoleObject() { TakeClassConstants(ClassConstantsOf(kClassHole)); }

HoleObject::~HoleObject() { UnloadImages(); }

void HoleObject::SetCover(i32 id, i32 x1, i32 x2, i32 x3, i32 x4) {
  coverImageId = id;
  const i32 xs[4] = {x1, x2, x3, x4};
  for (int i = 0; i < 4; ++i) coverX[i] = ScaleToView(xs[i]);
}

void HoleObject::LoadImages(RemapSet* shade, RemapSet* second) {
  shadeSet = shade;
  if (loaded) return;
  u32 total = 0;
  if (game && IsRecordId(imageId)) game->LoadDistanceSprites(holeSprites, (u16)imageId, shade, 1, nullptr, total);
  if (game && IsRecordId(coverImageId))
    game->LoadDistanceSprites(coverSprites, (u16)coverImageId, shade, 1, nullptr, total);
  imageBytes += (i32)total;
  loaded = 1;
}

void HoleObject::UnloadImages() {
  holeSprites.Free();
  coverSprites.Free();
  imageBytes = 0;
  loaded = 0;
}

void HoleObject::InitArea(MapArea* area) {
  if (area) area->state = kNewPlacementState;
}

u32 HoleObject::IsOpenAt(u8 state, u32 step) {
  const u8 n = LowNibble(state);
  if (n == kAlwaysOpen || n == kCoveredOrOpen || state <= 15) return 1;
  // A state above 15 has a period of at least 1.
  return step % HighNibble(state) + 1 == n ? 1 : 0;
}

u32 HoleObject::IsOpen(const MapArea* area) const {
  return area && IsOpenAt(area->state, adventure ? adventure->AnimationStep() : 0) ? 1 : 0;
}

u32 HoleObject::IsCovered(const MapArea* area) const {
  return area && coverImageId && LowNibble(area->state) == kCoveredOrOpen ? 1 : 0;
}

i32 HoleObject::CoverOffset(i32 depth) const {
  if (depth >= 1 && depth <= 4) return coverX[depth - 1];
  // The offsets hold depths 1..4; the farthest copy shrinks from 2/7 to 2/9
  // of the picture's size, and its offset with it.
  return depth == 5 ? coverX[3] * 7 / 9 : 0;
}

void HoleObject::Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) {
  if (depth < 1 || face != 0 || !adventure || !registry) return;
  const Image* image = SpriteForDepth(holeSprites, depth);
  if (!image) return;
  i32 x, y;
  FloorPlacement::Place(*registry, depth, column, options, 0, image->width, image->height, x, y);
  // The hole opens and closes under the animation clock, so a placement
  // is drawn by its hot spot; one the full list cannot take is painted as
  // it stands now. It never hides what lies beyond it.
  if ((area || adventure->HasHotSpots()) &&
      adventure->AddViewHotSpot(this, area, cell, -1, nullptr, depth, column, 0, x, y, x, x + image->width, 0))
    return;
  DrawHole(area, cell, depth, x, y);
}

i32 HoleObject::Animate(MapArea* area, MapCell* cell, i32 side, Image* image, i32 depth, i32 column, i32 face, i32 x,
                        i32 y) {
  DrawHole(area, cell, depth, x, y);
  return 0;
}

void HoleObject::DrawHole(const MapArea* area, const MapCell* cell, i32 depth, i32 x, i32 y) {
  const Image* hole = SpriteForDepth(holeSprites, depth);
  if (!hole || !adventure) return;
  // A hole closed in its cycle shows the floor.
  if (area && !IsOpen(area)) return;
  const ColourValue key = ViewKeyColour(game);
  adventure->DrawViewImage(hole, x, y, 0, key, cell ? cell->variant : 0, 1);
  if (!IsCovered(area)) return;
  if (const Image* cover = SpriteForDepth(coverSprites, depth))
    adventure->DrawViewImage(cover, x + CoverOffset(depth), y - cover->height + hole->height, 0, key, 0, 1);
}

i32 HoleObject::OnEnter(MapArea* area, MapCell* cell, u32* redraw) {
  if (redraw) *redraw = 0;
  if (!area || !area->IsVisible() || !IsOpen(area) || !adventure) return 0;
  String target, question;
  SplitAreaTarget(area->text, target, question);
  if (target.IsEmpty()) return 0;
  if (area->state == kAskingState && !question.IsEmpty()) {
    adventure->ShowQuestion(question.CStr(), target.CStr(), 1, 1, 1, 0);
    adventure->SetQuestionYesSoundSlot((u32)kSoundStairDown);
    return 0;
  }
  // Only a fall that happened hurts: a hole that leads nowhere would
  // otherwise strike the party on every tick it stands there.
  if (!adventure->ChangeMap(target.CStr(), 1, 1, 1)) return 0;
  adventure->PlaySound(kSoundHitClub);
  if (game && game->party) game->party->FallDamage();
  return 0;
}

i32 HoleObject::OnPartyCell(MapArea* area, MapCell* cell, u32* redraw) {
  if (redraw) *redraw = 0;
  if (!area || !area->IsVisible() || IsCovered(area)) return 0;
  // A question already waiting for its answer is not asked again on every
  // tick.
  if (adventure && adventure->IsQuestionOpen()) return 0;
  return OnEnter(area, cell, redraw);
}
