/*
 * Checks how AdventureScreen records hot spots while the view is painted, trims them, replays them
 * on ticks, and runs its animation clock, busy counter and flights. The tests set drawingPass to 1
 * by hand before adding records, because with 0 the add calls return 0 and store nothing.
 * UpdateView then acts as the tick: it restores the kept background and animates the records in
 * list order. RecordingObject kinds write each call they get into view.calls, which the tests read
 * back. Where a table's cases could disturb one another through the list or the counters, each
 * case builds its own ViewTestGame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "adventure/ViewTestGame.h"
#include "kit/Backend.h"
#include "mapobjects/DoorFrameObject.h"

namespace {

// Moves the game on by a clock second and 20 frames: one animation step.
void NextAnimationStep(ViewTestGame& view) {
  // Both moves are needed: the clock test below shows that 25 more frames within the same second
  // leave the step where it was.
  kit::Sleep(1000);
  view.game.frameCounter += 20;
}

// The results are bare distinct addresses, 0x1010 for 1 and 0x1020 for 2, with no object behind
// them. They serve for comparing identity, so a test must not pass one to code that reads the
// monster.
MonsterInstance* FakeMonster(int n) { return reinterpret_cast<MonsterInstance*>((uintptr_t)(0x1000 + 16 * n)); }

}  // namespace

TEST(ViewHotSpotsTest, AddViewHotSpotRefusesClampsAndDropsPastTwenty) {
  struct Case {
    const char* name;
    u32 pass;
    u32 recorded;  // hot spots before
    i32 xFrom, xTo;
    u32 result;
    i32 keptFrom, keptTo;  // of the new hot spot, when one was stored
  };
  // The limits are 0 and 184. A range of 183 to 200 is cut to 183 to 184, while one that starts at
  // 184 is refused. The left side is more lenient: -5 to 0 is kept as the zero-wide range 0 to 0.
  const Case cases[] = {
      {"outside the drawing pass", 0, 0, 10, 20, 0, 0, 0},
      {"wholly left of the view", 1, 0, -5, -1, 0, 0, 0},
      {"touching x 0", 1, 0, -5, 0, 1, 0, 0},
      {"wholly right of the view", 1, 0, 184, 190, 0, 0, 0},
      {"across the right edge", 1, 0, 183, 200, 1, 183, 184},
      {"across the left edge", 1, 3, -10, 50, 1, 0, 50},
      {"the 21st", 1, 20, 10, 20, 0, 0, 0},
  };
  for (const Case& c : cases) {
    ViewTestGame view;
    AdventureScreen& adventure = *view.adventure;
    adventure.drawingPass = c.pass;
    // Raising the count alone is enough to pretend that earlier records exist. The new one must
    // land at index c.recorded, behind them.
    adventure.hotSpotCount = c.recorded;
    MapCell cell{};
    const u32 result =
        adventure.AddViewHotSpot(nullptr, nullptr, &cell, 2, nullptr, 3, 1, 0, 40, 50, c.xFrom, c.xTo, 0);
    EXPECT_EQ(result, c.result) << c.name;
    // The result is 1 for stored and 0 for refused, so it is also the amount by which the count
    // must grow.
    EXPECT_EQ(adventure.hotSpotCount, c.recorded + c.result) << c.name;
    // A refused call wrote no record, so there is nothing at index c.recorded to compare.
    if (!c.result) continue;
    const ViewRecord& spot = adventure.hotSpots[c.recorded];
    EXPECT_EQ(spot.xFrom, c.keptFrom) << c.name;
    EXPECT_EQ(spot.xTo, c.keptTo) << c.name;
    EXPECT_EQ(spot.cell, &cell) << c.name;
    EXPECT_EQ(spot.side, 2) << c.name;
    EXPECT_EQ(spot.depth, 3) << c.name;
    EXPECT_EQ(spot.column, 1) << c.name;
    EXPECT_EQ(spot.x, 40) << c.name;
    EXPECT_EQ(spot.y, 50) << c.name;
  }
}

// Front targets are what the party can aim at straight ahead, which is column 2. Adding something
// opaque there drops them even when the full list cannot store the hot spot itself. A door is
// judged by the frame it stands in: the see-through gate leaves the target, the solid frame hides
// it.
TEST(ViewHotSpotsTest, OpaqueThingsInThePartysLineHideTheFrontTargets) {
  const i32 kDoor = 60, kGate = 61, kSolidFrame = 62;
  struct Case {
    const char* name;
    i32 column;
    u32 occludes;
    u32 recorded;
    i32 objectKind;
    i32 frameKind;
    u32 targetsLeft;
  };
  const Case cases[] = {
      {"opaque, straight ahead", 2, 1, 0, 0, 0, 0},
      {"opaque, beside the line", 1, 1, 0, 0, 0, 1},
      {"not opaque", 2, 0, 0, 0, 0, 1},
      {"opaque, the list full", 2, 1, 20, 0, 0, 0},
      {"a door in a gate", 2, 1, 0, kDoor, kGate, 1},
      {"a door in a solid frame", 2, 1, 0, kDoor, kSolidFrame, 0},
  };
  for (const Case& c : cases) {
    ViewTestGame view;
    AdventureScreen& adventure = *view.adventure;
    RecordingObject* door = view.AddKind(kDoor, 0, MapObject::kFlagDoor);
    for (i32 kind : {kGate, kSolidFrame}) {
      // The registry owns these frames and deletes them with the game, so the test must not.
      DoorFrameObject* frame = new DoorFrameObject;
      frame->SetSeeThrough(kind == kGate);
      view.game.registry->kinds[kind] = frame;
    }
    adventure.drawingPass = 1;
    adventure.hotSpotCount = c.recorded;
    // The target goes in before the hot spot so that there is one to lose; a count of 1 afterwards
    // means it survived.
    adventure.AddFrontTarget("", FakeMonster(1), 2);
    MapCell cell{};
    // The cell's overlay kind is how the door's frame is found. The two door cases differ in this
    // value alone.
    cell.overlayKind = (u8)c.frameKind;
    adventure.AddViewHotSpot(c.objectKind ? door : nullptr, nullptr, &cell, -1, nullptr, 1, c.column, 0, 0, 0, 10,
                             20, c.occludes);
    EXPECT_EQ(adventure.frontTargetCount, c.targetsLeft) << c.name;
  }
}

// The return value says whether the monster was recorded, and only a recorded monster in column 2
// becomes a front target.
TEST(ViewHotSpotsTest, MonsterHotSpotsNameFrontTargetsOnlyWhenRecorded) {
  ViewTestGame view;
  AdventureScreen& adventure = *view.adventure;
  EXPECT_EQ(adventure.AddMonsterHotSpot(FakeMonster(1), nullptr, nullptr, nullptr, 2, 2, 2, 0, 0, 10, 40), 0u);
  adventure.drawingPass = 1;
  EXPECT_EQ(adventure.AddMonsterHotSpot(FakeMonster(1), nullptr, nullptr, nullptr, 2, 2, 2, 0, 0, 10, 40), 1u);
  // Column 1 lies beside the party's line, so this monster gets a hot spot but the target count
  // stays at 1.
  EXPECT_EQ(adventure.AddMonsterHotSpot(FakeMonster(2), nullptr, nullptr, nullptr, 2, 1, 2, 0, 0, 10, 40), 1u);
  EXPECT_EQ(adventure.frontTargetCount, 1u);
  EXPECT_EQ(adventure.frontTargets[0], FakeMonster(1));
  EXPECT_EQ(adventure.frontTargetDepth, 2);
  EXPECT_TRUE(adventure.IsMonsterHotSpot(FakeMonster(2)));

  // A full list records nothing and names nothing: 0 lets the monster's
  // kind finish what it animates.
  adventure.hotSpotCount = 20;
  EXPECT_EQ(adventure.AddMonsterHotSpot(FakeMonster(3), nullptr, nullptr, nullptr, 1, 2, 2, 0, 0, 10, 40), 0u);
  EXPECT_EQ(adventure.frontTargetCount, 1u);

  // The two real records are still in place under the pretended count of 20, so setting 2 brings
  // the list back to its true length.
  adventure.hotSpotCount = 2;
  adventure.RemoveMonsterHotSpot(FakeMonster(1));
  EXPECT_EQ(adventure.hotSpotCount, 1u);
  // Removal closes the gap: the second monster's record has moved from index 1 to index 0.
  EXPECT_EQ(adventure.hotSpots[0].monster, FakeMonster(2));
  adventure.RemoveViewRecord(&adventure.hotSpots[0]);
  EXPECT_EQ(adventure.hotSpotCount, 0u);
  EXPECT_FALSE(adventure.IsMonsterHotSpot(FakeMonster(2)));
}

// TrimHotSpots takes a left edge and a width, so 60 and 10 cover 60 to 70. A record holds one
// range and cannot be split; when the cover falls inside it, keepLeft chooses the part that stays:
// 70 to 100 for 0, 50 to 60 for 1. Ranges that merely touch, such as 40 to 50 against 50 to 100,
// cut nothing.
TEST(ViewHotSpotsTest, TrimmingCutsRangesByWhatIsPaintedInFront) {
  struct Case {
    const char* name;
    i32 x, width;
    u32 keepLeft;
    i32 from, to;  // -1, -1: removed
  };
  // The hot spot spans 50 .. 100.
  const Case cases[] = {
      {"left of it", 0, 40, 0, 50, 100},
      {"touching its left end", 40, 10, 0, 50, 100},
      {"touching its right end", 100, 10, 0, 50, 100},
      {"covering it", 40, 70, 0, -1, -1},
      {"exactly covering it", 50, 50, 0, -1, -1},
      {"covering its left end", 40, 30, 0, 70, 100},
      {"covering its right end", 80, 30, 0, 50, 80},
      {"inside, keeping the right part", 60, 10, 0, 70, 100},
      {"inside, keeping the left part", 60, 10, 1, 50, 60},
  };
  for (const Case& c : cases) {
    ViewTestGame view;
    AdventureScreen& adventure = *view.adventure;
    adventure.drawingPass = 1;
    adventure.AddViewHotSpot(nullptr, nullptr, nullptr, -1, nullptr, 3, 2, 0, 0, 0, 50, 100, 0);
    // The result is 1 even where nothing was cut: it tells that trimming ran, not that a range
    // changed.
    EXPECT_EQ(adventure.TrimHotSpots(c.x, c.width, c.keepLeft), 1u) << c.name;
    if (c.from < 0) {
      EXPECT_EQ(adventure.hotSpotCount, 0u) << c.name;
      continue;
    }
    ASSERT_EQ(adventure.hotSpotCount, 1u) << c.name;
    EXPECT_EQ(adventure.hotSpots[0].xFrom, c.from) << c.name;
    EXPECT_EQ(adventure.hotSpots[0].xTo, c.to) << c.name;
  }
}

TEST(ViewHotSpotsTest, TrimmingKeepsTheOrderAndOnlyRunsWhilePainting) {
  ViewTestGame view;
  AdventureScreen& adventure = *view.adventure;
  adventure.drawingPass = 1;
  // The three ranges are 50 to 70, 100 to 120 and 150 to 170, and the depth tells them apart after
  // the trim.
  for (i32 depth = 1; depth <= 3; ++depth)
    adventure.AddViewHotSpot(nullptr, nullptr, nullptr, -1, nullptr, depth, 2, 0, 0, 0, depth * 50, depth * 50 + 20, 0);
  adventure.TrimHotSpots(100, 20, 0);  // covers the second
  ASSERT_EQ(adventure.hotSpotCount, 2u);
  EXPECT_EQ(adventure.hotSpots[0].depth, 1);
  EXPECT_EQ(adventure.hotSpots[1].depth, 3);
  adventure.drawingPass = 0;
  // This cover spans the whole view and would remove both remaining records if trimming ran
  // outside the drawing pass.
  EXPECT_EQ(adventure.TrimHotSpots(0, 184, 0), 0u);
  EXPECT_EQ(adventure.hotSpotCount, 2u);
}

TEST(ViewHotSpotsTest, TheAnimationStepMovesOncePerSecondAfterTwentyFrames) {
  ViewTestGame view;
  AdventureScreen& adventure = *view.adventure;
  // The first call copies this value to animationStep without moving it on, so the expected steps
  // count up from 500.
  adventure.stepCounter = 500;
  adventure.AdvanceAnimationClock();
  EXPECT_EQ(adventure.animationStep, 500u);  // not 20 frames yet
  view.game.frameCounter = 20;
  adventure.AdvanceAnimationClock();
  EXPECT_EQ(adventure.animationStep, 501u);
  // That is 25 frames after the last step, so the frame condition is met and only the clock second
  // holds the step back.
  view.game.frameCounter = 45;
  adventure.AdvanceAnimationClock();
  EXPECT_EQ(adventure.animationStep, 501u);  // the same clock second
  // The frame counter stays at 45: the frames already gathered still count once the second has
  // changed.
  kit::Sleep(1000);
  adventure.AdvanceAnimationClock();
  EXPECT_EQ(adventure.animationStep, 502u);
}

// A count of one that outlives its mark by two steps is taken for an animation that never ended,
// and is cleared. With two running the count is left alone. The tick after the second clock move
// still finds the mark one step old, so it takes a third move to clear the count.
TEST(ViewHotSpotsTest, TheWatchdogClearsOnlyALoneCountTwoStepsLate) {
  for (u32 running : {1u, 2u}) {
    ViewTestGame view;
    view.MakeMap(3, 3, 1, 1, 1);  // the view updates only on a map
    AdventureScreen& adventure = *view.adventure;
    adventure.stepCounter = 1000;
    adventure.AdvanceAnimationClock();  // as the paint before it did
    for (u32 i = 0; i < running; ++i) adventure.BeginViewAnimation();
    adventure.UpdateView(0, 0);  // the mark is taken
    NextAnimationStep(view);
    adventure.UpdateView(0, 0);
    NextAnimationStep(view);
    adventure.UpdateView(0, 0);  // the mark is one step old here
    EXPECT_EQ(adventure.busyCounter, running) << running << " running, one step";
    NextAnimationStep(view);
    adventure.UpdateView(0, 0);
    EXPECT_EQ(adventure.busyCounter, running == 1 ? 0u : running) << running << " running, two steps";
    EXPECT_EQ(adventure.busyMark, 0u);
  }

  // A late end after the watchdog changes nothing.
  ViewTestGame view;
  AdventureScreen& adventure = *view.adventure;
  adventure.BeginViewAnimation();
  // This puts the counter where the watchdog would leave it. The end that follows must stop at 0,
  // since an unsigned count would otherwise wrap to a huge value.
  adventure.busyCounter = 0;
  adventure.EndViewAnimation();
  EXPECT_EQ(adventure.busyCounter, 0u);
  // Beginning clears the mark; the last end clears it too.
  adventure.BeginViewAnimation();
  // Any nonzero mark would do here; it only has to be seen going back to 0.
  adventure.busyMark = 7;
  adventure.BeginViewAnimation();
  EXPECT_EQ(adventure.busyMark, 0u);
  adventure.busyMark = 7;
  adventure.EndViewAnimation();
  adventure.EndViewAnimation();
  EXPECT_EQ(adventure.busyCounter, 0u);
  EXPECT_EQ(adventure.busyMark, 0u);
}

TEST(ViewHotSpotsTest, EachTickRedrawsTheHotSpotsOverTheKeptPaint) {
  ViewTestGame view;
  AdventureScreen& adventure = *view.adventure;
  view.MakeMap(3, 3, 2, 1, 1);
  RecordingObject* candle = view.AddKind(30);
  RecordingObject* lamp = view.AddKind(31);
  adventure.drawingPass = 1;
  // The two records differ in area, side and range, so the calls logged below show that each is
  // animated with its own values.
  adventure.AddViewHotSpot(candle, &view.Area(1), nullptr, -1, nullptr, 2, 1, 0, 0, 0, 20, 60, 0);
  adventure.AddViewHotSpot(lamp, nullptr, nullptr, 3, nullptr, 1, 3, 0, 0, 0, 100, 130, 0);
  adventure.drawingPass = 0;

  // The fresh paint becomes the background; a tick puts it back first.
  Canvas& canvas = *view.game.canvas;
  std::memset(canvas.frameBuffer, 9, Canvas::kPixelCount);
  adventure.UpdateView(1, 0);
  // The 4s play the part of leftovers from the last tick. They must give way to the kept 9s inside
  // the view and stay below it.
  std::memset(canvas.frameBuffer, 4, Canvas::kPixelCount);
  // A tick puts back only the rows marked as drawn on, and a plain memset marks none.
  canvas.MarkRowsChanged(0, Canvas::kHeight);  // as a drawing call would say
  view.calls.clear();
  EXPECT_EQ(adventure.UpdateView(0, 0), 0u);
  EXPECT_EQ(view.Pixel(0, 0), 9);
  // This is the last pixel of the view, which is 176 wide and 120 high, so the next row down is
  // already outside it.
  EXPECT_EQ(view.Pixel(175, 119), 9);
  EXPECT_EQ(view.Pixel(0, 120), 4);  // below the view
  ASSERT_EQ(view.calls.size(), 2u);
  EXPECT_EQ(view.calls[0].kind, 30);
  EXPECT_EQ(view.calls[0].areaId, 1);
  EXPECT_EQ(view.calls[0].clipLeft, 20);
  EXPECT_EQ(view.calls[0].clipRight, 60);
  EXPECT_EQ(view.calls[1].kind, 31);
  EXPECT_EQ(view.calls[1].side, 3);
  EXPECT_EQ(view.calls[1].clipLeft, 100);
  // The clip was narrowed to each record's range during the pass and must be back at the full view
  // afterwards, or later drawing would be cut to the lamp's range.
  EXPECT_EQ(adventure.clipLeft, 8);
  EXPECT_EQ(adventure.clipRight, 184);

  // A result ends the pass: the rest waits for the next tick.
  candle->animateResult = 3;
  view.calls.clear();
  EXPECT_EQ(adventure.UpdateView(0, 0), 3u);
  EXPECT_EQ(view.calls.size(), 1u);
}

TEST(ViewHotSpotsTest, ThePartyCellHookRunsFromTicksWhenNothingIsBusy) {
  ViewTestGame view;
  AdventureScreen& adventure = *view.adventure;
  Map& map = view.MakeMap(3, 3, 2, 1, 1);
  // Both kinds would answer 6 and differ only in the flag, so a result of 0 proves that the hook's
  // answer was not used.
  RecordingObject* hole = view.AddKind(40, 0, MapObject::kFlagPartyCellHook);
  RecordingObject* plain = view.AddKind(41);
  hole->hookResult = 6;
  plain->hookResult = 6;
  MapCell& cell = *map.GetCell(1, 1);
  struct Case {
    const char* name;
    // Area numbers start at 1 and 0 means none; this map has two areas, so 9 is out of range.
    u8 kind, area;
    u32 redraw, busy;
    u32 result;
  };
  const Case cases[] = {
      {"a hook on a tick", 40, 2, 0, 0, 6},
      {"a redraw", 40, 2, 1, 0, 0},
      {"while busy", 40, 2, 0, 1, 0},
      {"without an area", 40, 0, 0, 0, 0},
      {"an area that does not exist", 40, 9, 0, 0, 0},
      {"a kind without the hook flag", 41, 2, 0, 0, 0},
  };
  // One game serves all the cases, so each sets the cell and the busy counter afresh.
  for (const Case& c : cases) {
    cell.kind = c.kind;
    cell.area = c.area;
    adventure.busyCounter = c.busy;
    EXPECT_EQ(adventure.UpdateView(c.redraw, 0), c.result) << c.name;
  }
}

namespace {

// A hole that asks whether the party jumps when its time comes.
class AskingHole : public RecordingObject {
 public:
  using RecordingObject::RecordingObject;
  // It returns 0 and leaves redraw untouched, so the tick has to notice the question from the
  // screen's own state.
  i32 OnPartyCell(MapArea* area, MapCell* cell, u32* redraw) override {
    adventure->ShowQuestion("Jump down?", "below", 1, 0, 0, 0);
    return 0;
  }
};

}  // namespace

TEST(ViewHotSpotsTest, AQuestionThePartyCellHookAsksIsDrawnAndHoldsTheTicks) {
  ViewTestGame view;
  AdventureScreen& adventure = *view.adventure;
  Map& map = view.MakeMap(3, 3, 1, 1, 1);
  // AddKind would make a plain RecordingObject, so its setup is repeated here by hand. The
  // adventure pointer matters most, as the hook calls ShowQuestion through it.
  auto* hole = new AskingHole(40, &view.calls);
  hole->flags = MapObject::kFlagPartyCellHook;
  hole->adventure = &adventure;
  view.game.registry->kinds[40] = hole;
  map.GetCell(1, 1)->kind = 40;
  map.GetCell(1, 1)->area = 1;
  adventure.ComputeViewCells(0);
  // Starting from 0 makes sure that the hold of 1 seen after the tick comes from the question.
  view.game.tickHold = 0;

  EXPECT_EQ(adventure.UpdateView(0, 0), 0u);
  EXPECT_EQ(adventure.questionUp, 1u);
  EXPECT_EQ(view.game.tickHold, 1u) << "the ticks wait for the answer";
  bool repainted = false;
  // A "draw" call comes from painting the view, whereas replaying a hot spot would log "animate".
  for (const ObjectCall& call : view.calls) repainted |= call.what == "draw";
  EXPECT_TRUE(repainted) << "the view is painted again with the box over it";
}

TEST(ViewHotSpotsTest, FlightsStartOnceAndEndWithoutHoldingTheParty) {
  ViewTestGame view;
  view.MakeMap(3, 3, 1, 1, 1);  // the view updates only on a map
  AdventureScreen& adventure = *view.adventure;
  MapArea trap;
  // Depth and range are stored doubled: 2 becomes 4 and 3 becomes 6.
  EXPECT_EQ(adventure.StartFlyingEffect(nullptr, 2, 3, 1, -4, &trap, 9), 1u);
  ASSERT_NE(adventure.flyingEffect, nullptr);
  // This reference is good only until the tick below ends the flight.
  const ViewRecord& flight = *adventure.flyingEffect;
  EXPECT_EQ(flight.depth, 4);
  EXPECT_EQ(flight.range, 6);
  EXPECT_EQ(flight.outgoing, 1u);
  EXPECT_EQ(flight.xOffset, -4);
  EXPECT_EQ(flight.area, &trap);
  EXPECT_EQ(flight.colour, 9);
  EXPECT_EQ(flight.xFrom, 0);
  EXPECT_EQ(flight.xTo, 184);
  // One flight at a time: while it lasts all three starters return 0, and the depth of 4 checked
  // after them shows that the first flight was not overwritten.
  EXPECT_EQ(adventure.StartFlyingEffect(nullptr, 1, 1, 1, 0, nullptr, 0), 0u);
  EXPECT_EQ(adventure.StartMonsterMissile(nullptr, FakeMonster(1), 1, 1, 0, 0), 0u);
  EXPECT_EQ(adventure.StartIncomingEffect(nullptr, 3, nullptr), 0u);
  EXPECT_EQ(adventure.flyingEffect->depth, 4);

  // Its starter raised the busy counter; a tick ends the flight (battles
  // will move it) and the counter with it.
  adventure.BeginViewAnimation();
  EXPECT_EQ(adventure.UpdateView(0, 0), 0u);
  EXPECT_EQ(adventure.flyingEffect, nullptr);
  EXPECT_EQ(adventure.busyCounter, 0u);
  EXPECT_EQ(adventure.viewRedrawRequest, 1u);

  // Another bare address, used only to see that the pointer is passed through.
  MonsterKind* kind = reinterpret_cast<MonsterKind*>((uintptr_t)0x2000);
  EXPECT_EQ(adventure.StartIncomingEffect(nullptr, 3, kind), 1u);
  EXPECT_EQ(adventure.flyingEffect->depth, 0);
  EXPECT_EQ(adventure.flyingEffect->range, 2);
  EXPECT_EQ(adventure.flyingEffect->outgoing, 0u);
  EXPECT_EQ(adventure.flyingEffect->level, 3);
  EXPECT_EQ(adventure.flyingEffect->monsterKind, kind);
  // noFlight keeps it in the air.
  adventure.UpdateView(0, 1);
  EXPECT_NE(adventure.flyingEffect, nullptr);
  // Given the flight's record rather than one from the hot spot list, the call clears
  // flyingEffect, which lets the missile start next.
  adventure.RemoveViewRecord(adventure.flyingEffect);
  EXPECT_EQ(adventure.flyingEffect, nullptr);
  EXPECT_EQ(adventure.StartMonsterMissile(nullptr, FakeMonster(4), 1, 2, 1, 5), 1u);
  EXPECT_EQ(adventure.flyingEffect->monster, FakeMonster(4));
}
