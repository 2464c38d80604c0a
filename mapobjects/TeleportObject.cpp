/*
 * Draws a magic circle with moving sparkles and carries out what stepping on it does. Draw paints
 * an inactive circle at once; for an active one it records a hot spot and keeps a TeleportState
 * for the area, which Animate looks up to paint the circle, then move or redraw the sparkles over
 * it. The state's frame counter sets the pace and the cell's option byte picks the motion. OnEnter
 * branches on the area's state: travel list, return list, the ending, or a trip to the place in
 * the area's text.
 */
#include "mapobjects/TeleportObject.h"

#include <cstdlib>
#include <cstring>

#include "core/AdventureServices.h"
#include "core/GameCore.h"
#include "core/MapCell.h"
#include "mapobjects/AreaTarget.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectClassConstants.h"
#include "mapobjects/MapObjectRegistry.h"
#include "mapobjects/ViewSprites.h"
#include "mapobjects/ViewUnits.h"
#include "platform/Image.h"
#include "platform/RandomGenerator.h"

namespace {

void Scatter(i32& x, i32& y, const TeleportObject::SparkleArea& a, RandomGenerator& random) {
  x = a.x0 + random.Next(a.rx);
  y = a.y0 + random.Next(a.ry);
}

i32 Clamp(i32 value, i32 low, i32 high) { return value < low ? low : value > high ? high : value; }

}  // namespace

TeleportObject::TeleportObject() { TakeClassConstants(ClassConstantsOf(kClassTeleport)); }

TeleportObject::~TeleportObject() { UnloadImages(); }

void TeleportObject::SetSparkleGeometry(i32 d1, i32 d2, i32 d3, i32 d4, i32 d5) {
  const i32 values[5] = {d1, d2, d3, d4, d5};
  for (int i = 0; i < 5; ++i) sparkleInset[i] = ScaleToView(values[i]);
}

void TeleportObject::Init(GameCore* owner, i32 kind, u8 categoryNumber, i32 firstImageId, const char* kindName,
                          const char* kindCategoryName) {
  MapObject::Init(owner, kind, categoryNumber, firstImageId, kindName, kindCategoryName);
  // With no owner the generator stays null, and Animate then leaves out the ticks that would move
  // the sparkles.
  random = owner ? owner->random : nullptr;
}

void TeleportObject::LoadImages(RemapSet* shade, RemapSet* second) {
  shadeSet = shade;
  if (loaded) return;
  u32 total = 0;
  if (game && IsRecordId(imageId)) game->LoadDistanceSprites(circleSprites, (u16)imageId, shade, 0, nullptr, total);
  if (game && IsRecordId(secondImageId))
    game->LoadDistanceSprites(sparkleSprites, (u16)secondImageId, shade, 0, nullptr, total);
  imageBytes += (i32)total;
  loaded = 1;
}

void TeleportObject::UnloadImages() {
  circleSprites.Free();
  sparkleSprites.Free();
  imageBytes = 0;
  loaded = 0;
}

void TeleportObject::InitArea(MapArea* area) {
  if (area) area->state = kNewPlacementState;
}

void TeleportObject::GetSparklePosition(const MapObjectRegistry& geometry, i32 depth, i32 column, i32 w, i32 h, i32& x,
                                        i32& y) {
  auto G = [&geometry](i32 table, i32 d) { return geometry.GetGeometry(table, d); };
  // At depth 5 the next depth's entries are read past their tables, as the
  // flat geometry array gives them; the columns there are drawn 6 closer.
  const i32 farWidth = G(0, depth + 1);
  // Column 2 is the middle; each column beside it shifts by one width of the next depth's wall. At
  // depth 5 the correction below moves column 4 left by 12 and column 0 right by 12.
  x = (column - 2) * farWidth + G(1, depth + 1);
  if (depth == 5) x -= (column - 2) * 6;
  x += (farWidth - w) / 2;
  y = G(10, depth - 1) - h;
}

TeleportObject::SparkleArea TeleportObject::SparkleAreaFor(i32 depth, i32 x, i32 w, i32 h, i32 sparkleWidth) const {
  const i32 inset = depth >= 1 && depth <= 5 ? sparkleInset[depth - 1] : 0;
  SparkleArea a;
  a.x0 = x + inset;
  // Leaves room for the sparkle's own width. With w 100, inset 10 and sparkles 8 wide, rx is 72: a
  // sparkle at x0 + 72 ends at x + 90, 10 short of the circle's right edge.
  a.rx = w - 2 * inset - sparkleWidth;
  a.y0 = registry ? registry->GetGeometry(11, depth) : 0;
  a.ry = (registry ? registry->GetGeometry(9, depth) : 0) - h - (depth == 1 ? 12 : 0);
  return a;
}

u32 TeleportObject::MoveSparkles(TeleportState& state, u32 motion, i32 depth, const SparkleArea& a,
                                 RandomGenerator& random) {
  if (motion != kScatter && motion != kRise && motion != kRiseToMiddle) return 0;
  // Nearer circles cross their area in more, relatively smaller steps. At depth 1 with ry 90 there
  // are 9 steps, so sy is 10 and a sparkle rises by 5 plus Next(5) in one update.
  const i32 steps = 10 - depth;
  const i32 sy = steps > 0 ? a.ry / steps : 0;
  const i32 sx = steps > 0 ? a.rx / steps : 0;
  for (int i = 0; i < TeleportState::kSparkles; ++i) {
    i32& x = state.sparkleX[i];
    i32& y = state.sparkleY[i];
    // A sparkle still at (0, 0) gets its first place here whatever the motion; kScatter gives
    // every sparkle a new place on each update.
    if (motion == kScatter || (x == 0 && y == 0)) {
      Scatter(x, y, a, random);
      continue;
    }
    y -= random.Next(sy / 2) + sy / 2;
    if (y < a.y0) {
      // Reborn near the bottom of the area.
      x = a.x0 + random.Next(a.rx);
      // With ry 100 this is y0 + 90 + Next(10), the lowest tenth of the area.
      y = a.y0 + random.Next(a.ry / 10) + a.ry * 9 / 10;
      continue;
    }
    if (motion == kRise) {
      // Taking up to two sx from one sx lets the sparkle drift to either side.
      x += sx - random.Next(2 * sx);
    } else {
      const i32 middle = a.x0 + a.rx / 2;
      // In the lowest sixth the step towards the middle is drawn from 3 * sx; higher up it is
      // drawn from half the distance left, so the sparkles close in more gently as they near the
      // middle.
      const i32 step = y > a.y0 + a.ry * 5 / 6 ? random.Next(3 * sx) : random.Next(std::abs(middle - x) / 2);
      x += x < middle ? step : x > middle ? -step : 0;
    }
    // Only x needs holding in: y just decreases, and passing the top is handled by the rebirth
    // above.
    x = Clamp(x, a.x0, a.x0 + a.rx);
  }
  return 1;
}

void TeleportObject::ResetSparkles(TeleportState& state, i32 depth, i32 column, MapCell* cell) {
  state.depth = (u32)depth;
  state.column = (u32)column;
  state.cell = cell;
  // Frame 0 divides by either period, so the next Animate is an update and places the sparkles
  // that are zeroed below.
  state.frame = 0;
  std::memset(state.sparkleX, 0, sizeof state.sparkleX);
  std::memset(state.sparkleY, 0, sizeof state.sparkleY);
}

void TeleportObject::DrawCircle(const Image* circle, i32 x, i32 y) {
  adventure->DrawViewImage(circle, x, y, 0, ViewKeyColour(game), 0, 1);
}

void TeleportObject::Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) {
  if (depth < 1 || !adventure || !registry) return;
  const Image* circle = SpriteForDepth(circleSprites, depth);
  if (!circle) return;
  i32 x, y;
  GetSparklePosition(*registry, depth, column, circle->width, circle->height, x, y);
  if (!area || area->state == kInactive) {
    DrawCircle(circle, x, y);
    return;
  }
  // Without its state, or when the full list cannot take it, the circle
  // is painted plain now: nothing would animate it.
  TeleportState* state = static_cast<TeleportState*>(FindOrCreateRuntimeState(area, sizeof(TeleportState)));
  if (!state ||
      !adventure->AddViewHotSpot(this, area, cell, -1, nullptr, depth, column, 0, x, y, x, x + circle->width, 0)) {
    DrawCircle(circle, x, y);
    return;
  }
  state->colour = cell ? cell->variant : 0;
  // Sparkle positions are view coordinates for one depth and column, so they are useless once the
  // circle is drawn elsewhere.
  if (state->depth != (u32)depth || state->column != (u32)column || state->cell != cell)
    ResetSparkles(*state, depth, column, cell);
}

void TeleportObject::DrawSparkles(const TeleportState& state, const Image* sparkle) {
  for (int i = 0; i < TeleportState::kSparkles; ++i) {
    if (state.sparkleX[i] == 0 && state.sparkleY[i] == 0) continue;
    adventure->DrawViewImage(sparkle, state.sparkleX[i], state.sparkleY[i], 0, ViewKeyColour(game), state.colour, 1);
  }
}

i32 TeleportObject::Animate(MapArea* area, MapCell* cell, i32 side, Image* image, i32 depth, i32 column, i32 face,
                            i32 x, i32 y) {
  if (depth < 1 || !adventure) return 0;
  TeleportState* state = static_cast<TeleportState*>(FindRuntimeState(area));
  const Image* circle = SpriteForDepth(circleSprites, depth);
  if (!state || !circle) return 0;
  DrawCircle(circle, x, y);
  // A kind without a sparkle picture only shows its circle.
  const Image* sparkle = SpriteForDepth(sparkleSprites, depth);
  const u32 motion = cell ? (u32)cell->option : (u32)kScatter;
  if (sparkle) {
    // With period 3, frames 0, 3 and 6 move the sparkles and the frames between redraw them where
    // they are. The circle has just been painted, so the sparkles must be drawn again even when
    // they do not move.
    if (state->frame % SparklePeriod(motion) != 0) {
      DrawSparkles(*state, sparkle);
    } else if (random) {
      const SparkleArea a = SparkleAreaFor(depth, x, circle->width, circle->height, sparkle->width);
      // An unknown option byte returns 0 here, so nothing is placed and, after a reset, no
      // sparkles appear.
      if (MoveSparkles(*state, motion, depth, a, *random)) DrawSparkles(*state, sparkle);
    }
  }
  state->frame = (u8)(state->frame + 1);
  return 0;
}

i32 TeleportObject::OnEnter(MapArea* area, MapCell* cell, u32* redraw) {
  if (redraw) *redraw = 0;
  if (!area || area->state == kInactive || !area->IsVisible() || !adventure) return 0;
  // States 255 and 254 are settled before the name and text are looked at, so the ending's name
  // counts only for the other active states.
  if (area->state == kTravelCircle) {
    if (redraw) *redraw = 1;
    if (area->name) adventure->RememberTravelDestination(adventure->CurrentMap(), area->name);
    adventure->OpenTravelList(area);
    return 0;
  }
  if (area->state == kReturnCircle) {
    if (redraw) *redraw = 1;
    adventure->OpenTeleportList();
    return 0;
  }
  if (area->name && std::strcmp(area->name, kEndingAreaName) == 0) {
    // The ending screen opens over this one, which waits on the stack.
    adventure->CaptureViewImage();
    area->flags &= (u8)~MapArea::kVisible;
    adventure->SetNextScreenArguments(0, 0);
    adventure->WaitUnderNextScreen();
    // The screen's arguments and the wait are set before the return, because the returned id is
    // what asks for the ending screen.
    return kScreenEnding;
  }
  AskOrTravel(adventure, area->text, 1, 1, 0, 0);
  return 0;
}
