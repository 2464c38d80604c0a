// The view's hot spots and animation: what registered itself while the view
// was painted is drawn again every tick over the kept painting, the busy
// counter holds the party while an animation runs, and the party-cell hook
// of the object under the party runs from the tick.

#include "adventure/AdventureScreen.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "mapobjects/DoorFrameObject.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObject.h"
#include "mapobjects/MapObjectRegistry.h"
#include "platform/Canvas.h"
#include "platform/Clock.h"

namespace {

// The animation step moves at most once a clock second and only this many
// frames after the last step.
const u32 kFramesPerStep = 20;
// A busy counter left at 1 this many steps is taken for an animation that
// never ended.
const u32 kStuckBusySteps = 2;
// Where the spell book is drawn over the view.
const i32 kSpellBookX = 18, kSpellBookY = 20;

// Whether the span [from, to] lies wholly outside the view.
int OutsideView(i32 from, i32 to) {
  return (from < 0 && to < 0) || (from >= AdventureScreen::kViewRight && to >= AdventureScreen::kViewRight);
}

i32 ClampToView(i32 x) { return x < 0 ? 0 : x > AdventureScreen::kViewRight ? AdventureScreen::kViewRight : x; }

}  // namespace

ViewRecord& AdventureScreen::NewHotSpot(MapArea* area, MapCell* cell, i32 depth, i32 column, i32 x, i32 y,
                                        i32 xFrom, i32 xTo) {
  ViewRecord& spot = hotSpots[hotSpotCount++];
  spot = ViewRecord{};
  spot.area = area;
  spot.cell = cell;
  spot.depth = depth;
  spot.column = column;
  spot.x = x;
  spot.y = y;
  spot.xFrom = ClampToView(xFrom);
  spot.xTo = ClampToView(xTo);
  return spot;
}

u32 AdventureScreen::AddViewHotSpot(MapObject* object, MapArea* area, MapCell* cell, i32 side, Image* image,
                                    i32 depth, i32 column, i32 face, i32 x, i32 y, i32 xFrom, i32 xTo,
                                    u32 occludesFront) {
  if (!drawingPass || OutsideView(xFrom, xTo)) return 0;
  u32 stored = 0;
  if (hotSpotCount < kMaxHotSpots) {
    ViewRecord& spot = NewHotSpot(area, cell, depth, column, x, y, xFrom, xTo);
    spot.object = object;
    spot.image = image;
    spot.side = side;
    spot.face = face;
    stored = 1;
  }
  // An opaque thing in the party's line hides the monsters behind it from
  // the status area, recorded or not; a door seen through its frame
  // (a gate, a grate) hides nothing.
  if (occludesFront && column == 2 && !IsSeenThroughDoor(object, cell)) ClearFrontTargets();
  // A thing that found the list full is not animated: 0 tells its Draw to
  // paint it now and finish any animation it would have run.
  return stored;
}

u32 AdventureScreen::AddMonsterHotSpot(MonsterInstance* monster, MonsterKind* kind, MapArea* area, MapCell* cell,
                                       i32 depth, i32 column, i32 place, i32 x, i32 y, i32 xFrom, i32 xTo) {
  if (!drawingPass || OutsideView(xFrom, xTo)) return 0;
  // A monster the full list drops is not drawn: 0 lets its kind end an
  // attack pose at once instead of holding the busy counter.
  if (hotSpotCount >= kMaxHotSpots) return 0;
  ViewRecord& spot = NewHotSpot(area, cell, depth, column, x, y, xFrom, xTo);
  spot.monsterKind = kind;
  spot.monster = monster;
  if (column == 2) AddFrontTarget(MonsterDisplayName(kind, monster), monster, depth);
  return 1;
}

u32 AdventureScreen::TrimHotSpots(i32 x, i32 width, u32 keepLeft) {
  if (!drawingPass) return 0;
  const i64 from = x, to = (i64)x + width;
  for (u32 i = 0; i < hotSpotCount;) {
    ViewRecord& spot = hotSpots[i];
    const i64 f = spot.xFrom, t = spot.xTo;
    if (from > t || to < f) {
      // No overlap.
    } else if (from <= f && to >= t) {
      spot.xFrom = spot.xTo = 0;
    } else if (from <= f && to > f && to < t) {
      spot.xFrom = (i32)to;
    } else if (from > f && from < t && to >= t) {
      spot.xTo = x;
    } else if (from > f && to < t) {
      // Covered in the middle: only one side stays, as the painter asks.
      if (keepLeft)
        spot.xTo = x;
      else
        spot.xFrom = (i32)to;
    }
    if (spot.xFrom <= 0 && spot.xTo <= 0) {
      RemoveHotSpotAt((i32)i);
      continue;
    }
    ++i;
  }
  return 1;
}

u32 AdventureScreen::IsAreaHotSpot(const MapArea* area) const {
  for (u32 i = 0; i < hotSpotCount; ++i)
    if (hotSpots[i].area == area) return 1;
  return 0;
}

u32 AdventureScreen::IsMonsterHotSpot(const MonsterInstance* monster) const {
  for (u32 i = 0; i < hotSpotCount; ++i)
    if (hotSpots[i].monster == monster) return 1;
  return 0;
}

void AdventureScreen::RemoveHotSpotAt(i32 index) {
  if (index < 0 || (u32)index >= hotSpotCount) return;
  for (u32 i = (u32)index + 1; i < hotSpotCount; ++i) hotSpots[i - 1] = hotSpots[i];
  --hotSpotCount;
  hotSpots[hotSpotCount] = ViewRecord{};
}

void AdventureScreen::RemoveMonsterHotSpot(const MonsterInstance* monster) {
  for (u32 i = 0; i < hotSpotCount; ++i) {
    if (hotSpots[i].monster == monster) {
      RemoveHotSpotAt((i32)i);
      return;
    }
  }
}

void AdventureScreen::RemoveViewRecord(ViewRecord* record) {
  if (!record) return;
  if (record == flyingEffect) {
    delete flyingEffect;
    flyingEffect = nullptr;
    return;
  }
  if (record >= hotSpots && record < hotSpots + hotSpotCount) RemoveHotSpotAt((i32)(record - hotSpots));
}

void AdventureScreen::BeginViewAnimation() {
  ++busyCounter;
  busyMark = 0;
}

void AdventureScreen::EndViewAnimation() {
  // An end that arrives after the watchdog cleared the counter was handed
  // over already; a leaf still moving then comes to rest only now, and
  // the door's new state shows in the panel.
  if (busyCounter == 0) {
    if (!roundFlag) ShowWhatTheAnimationChanged();
    return;
  }
  if (--busyCounter != 0) return;
  busyMark = 0;
  HandOverAfterAnimations();
}

void AdventureScreen::RunBusyWatchdog() {
  // A flight always ends within its steps; it only looks stuck when it
  // waited under another screen or a box while the clock's steps came due,
  // and freeing the party then would let it act before the landing, whose
  // own hand-over would then find nothing to hand over.
  if (busyCounter != 1 || flyingEffect) {
    busyMark = 0;
    return;
  }
  if (busyMark == 0) {
    busyMark = animationStep;
    return;
  }
  if (animationStep - busyMark >= kStuckBusySteps) {
    // A lone animation that never ended: free the party, and let the round
    // go on as the end would have.
    busyCounter = 0;
    busyMark = 0;
    HandOverAfterAnimations();
  }
}

void AdventureScreen::AdvanceAnimationClock() {
  // The frame counter moves only in ticks: it is the frame of the last one.
  if (game) lastTickFrame = game->frameCounter;
  const u32 now = NowSeconds();
  if (lastTickFrame - lastStepFrame >= kFramesPerStep && now > lastClockSecond) {
    lastClockSecond = now;
    ++stepCounter;
    lastStepFrame = lastTickFrame;
  }
  animationStep = stepCounter;
}

u32 AdventureScreen::RunViewAnimations(u32 noFlight) {
  if (hotSpotCount == 0) ResetViewClip();
  Map* map = currentMap;
  for (u32 i = 0; i < hotSpotCount; ++i) {
    const ViewRecord spot = hotSpots[i];
    SetViewClip(spot.xFrom, 0, spot.xTo, kViewBottom);
    i32 result = 0;
    if (spot.object)
      result = spot.object->Animate(spot.area, spot.cell, spot.side, spot.image, spot.depth, spot.column, spot.face,
                                    spot.x, spot.y);
    else if (spot.monster)
      result = DrawMonsterHotSpot(spot);
    ResetViewClip();
    if (result) return (u32)result;
    // The map was left: its hot spots belong to cells that are gone.
    if (currentMap != map) return 0;
  }
  if (noFlight || !flyingEffect) return 0;
  return StepFlyingEffect();
}

u32 AdventureScreen::UpdateView(u32 redraw, u32 noFlight) {
  // No map (a game that failed to start): nothing to animate.
  if (!currentMap || OpenViewBox()) return 0;
  RunBusyWatchdog();
  if (!redraw) {
    const u32 turn = RunMonstersTurnTick();
    if (turn) return turn;
    if (IsPartyFallenOutsideATurn()) return LeaveForGameOver();
  }
  AdvanceAnimationClock();
  if (redraw) SaveViewBackground();

  if (overlay == kOverlayAutomap) {
    if (!MapForbidsMapping()) DrawAutomapMarker();
    return 0;
  }
  Map* map = currentMap;
  u32 result = 0;
  if (overlay == kOverlaySpellBook) {
    DrawSpellBook(kSpellBookX, kSpellBookY);
  } else {
    result = AnimateOverBackground(redraw, noFlight);
    DrawPartyEffectIcons();
    DrawMessageBarOrStatusArea();
    if (overlay == kOverlayPartySpell) AnimatePartySpell();
  }
  if (!IsMonstersTurnPending()) UpdatePartyHitMarkers();
  if (result || busyCounter) return result;
  // The hook runs from the tick only: from a redraw it would act in the
  // middle of a step (a hole under the party changing the map there).
  if (redraw || currentMap != map) return 0;
  return RunPartyCellHook(PartyCell());
}

u32 AdventureScreen::AnimateOverBackground(u32 redraw, u32 noFlight) {
  if (!weatherObject && !hotSpotCount && !flyingEffect && !viewRedrawRequest) return 0;
  if (!redraw) RestoreViewBackground();
  Map* map = currentMap;
  u32 result = 0;
  if (hotSpotCount || (flyingEffect && !noFlight)) {
    result = RunViewAnimations(noFlight);
    // The party's own pile lies in front of everything.
    MapCell* cell = currentMap == map ? PartyCell() : nullptr;
    if (cell) DrawFloorItems(cell->pile, 0, 2);
  }
  if (weatherObject) weatherObject->Animate(nullptr, nullptr, -1, nullptr, 0, 0, 0, 0, 0);
  return result;
}

u32 AdventureScreen::RunPartyCellHook(MapCell* cell) {
  if (!cell || !cell->kind || !cell->area || !currentMap) return 0;
  MapObject* object = KindObject(cell->kind);
  MapArea* area = currentMap->FindArea(cell->area);
  if (!object || !(object->flags & MapObject::kFlagPartyCellHook) || !area) return 0;
  Map* map = currentMap;
  const PartyHitPoints before = ReadPartyHitPoints();
  u32 redraw = 0;
  u32 result = (u32)object->OnPartyCell(area, cell, &redraw);
  // A fall through the hole hurts after the arrival drew the new map's
  // panel: the portraits show its damage at once, as they do a blow's.
  if (ReadPartyHitPoints() != before) RedrawPartySlots();
  // A hook that asked something (a hole opening under a waiting party)
  // must show its box, which also holds the ticks until it is answered.
  if (currentMap == map && (redraw || OpenViewBox())) {
    const u32 drawn = DrawView(0);
    if (!result) result = drawn;
  }
  return result;
}

void AdventureScreen::SaveViewBackground() {
  // The view is the top 120 rows of the frame, which is as wide as it.
  static_assert(kViewWidth == Canvas::kWidth, "the view spans whole frame rows");
  Canvas* canvas = game ? game->canvas : nullptr;
  if (canvas) canvas->KeepRows(viewBackground, kViewHeight);
}

// Only the rows drawn on since the last restore or save can differ from
// the background: the candles' few rows are copied back, not the view.
void AdventureScreen::RestoreViewBackground() {
  Canvas* canvas = game ? game->canvas : nullptr;
  if (canvas) canvas->PutBackRows(viewBackground, kViewHeight);
}

MapCell* AdventureScreen::PartyCell() {
  return currentMap ? currentMap->GetCell(currentMap->partyX, currentMap->partyY) : nullptr;
}

u32 AdventureScreen::IsSeenThroughDoor(const MapObject* object, const MapCell* cell) const {
  if (!object || !(object->flags & MapObject::kFlagDoor) || !cell) return 0;
  const MapObject* frame = KindObject(cell->overlayKind);
  if (!frame || frame->classCode != DoorFrameObject::kClassCode) return 0;
  return static_cast<const DoorFrameObject*>(frame)->seeThrough ? 1 : 0;
}

MapObject* AdventureScreen::KindObject(i32 kind) const {
  return game && game->registry ? game->registry->GetKind(kind) : nullptr;
}
