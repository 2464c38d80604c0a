/*
 * Paints backdrops, people, candles, rain, windows and position markers into an in-memory Canvas
 * and checks pixels, hot spots, return codes and stored state. The kinds come from a real
 * registry, but the tests give them small one-colour pictures, so an expected pixel value tells
 * which picture was drawn where. Tests of animated things go through two stages: Draw with
 * drawingPass at 1 is the full paint, which may record a hot spot instead of painting, and
 * RunViewAnimations with drawingPass at 0 then paints what was recorded. The Canvas has to be
 * cleared between checks, since pixels left from one step would count in the next.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "adventure/ViewTestGame.h"
#include "core/ScreenId.h"
#include "mapobjects/BackgroundObject.h"
#include "mapobjects/Candle01Object.h"
#include "mapobjects/Candle02Object.h"
#include "mapobjects/NpcObject.h"
#include "mapobjects/RainObject.h"
#include "mapobjects/ScriptValueBridge.h"
#include "mapobjects/WindowObject.h"
#include "platform/Blob.h"
#include "platform/Image.h"

namespace {

// Kind ids as the registry knows them. The casts in Kind<T> rely on each id naming an object of
// the class asked for.
constexpr i32 kCityGround = 22, kForest = 21, kWindow = 9, kMan = 153, kWoman = 154, kWallCandle = 85,
              kHangingCandle = 119, kRain = 51, kPosition = 56;

// A w x h picture of one index; a key-white top-left pixel when asked.
Image* Solid(i32 w, i32 h, u8 index, bool whiteCorner = false) {
  Image* image = new Image;
  image->AllocatePixels(w, h);
  std::memset(image->pixels, index, (size_t)(w * h));
  // The white corner tells keyed drawing from opaque drawing: where white is the transparent key,
  // this one pixel leaves the Canvas at 0 while its neighbours take the index.
  if (whiteCorner) image->pixels[0] = ViewTestGame::kWhite;
  return image;
}

// The registry's real kinds over a test adventure screen that draws into a
// cleared Canvas, with a 3 x 3 map of four visible areas current.
class Decorations : public ::testing::Test {
 protected:
  // The registry must be built before Kind() is called, as it is what hands out the objects.
  void SetUp() override {
    view.game.registry->Build(&view.game);
    view.MakeMap(3, 3, 4, 1, 2);
  }
  // The cast is unchecked, so a wrong pairing of T and id is undefined behaviour rather than a
  // test failure.
  template <class T>
  T* Kind(i32 id) {
    return static_cast<T*>(view.game.registry->GetKind(id));
  }
  // Index 0 stands for unpainted in NonZeroPixels and ViewPixel, which is why the test pictures
  // use nonzero indexes.
  void ClearFrame() { std::memset(view.game.canvas->frameBuffer, 0, Canvas::kPixelCount); }
  // The Canvas pixel under view (x, y).
  u8 ViewPixel(i32 x, i32 y) const { return view.Pixel(x - AdventureScreen::kViewLeft, y); }

  ViewTestGame view;
  // Bound to the screen inside view, so view must stay declared first: members are initialised in
  // declaration order.
  AdventureScreen& adventure = *view.adventure;
};

TEST_F(Decorations, TheCityBackdropTakesItsNightPairAt22AndItsDayPairAt6) {
  BackgroundObject* city = Kind<BackgroundObject>(kCityGround);
  BackgroundObject* forest = Kind<BackgroundObject>(kForest);
  RemapSet* sets = view.game.registry->remapSets;
  // The rows are one running sequence on the same object, so their order matters: switched is 1
  // just in the row where the pair changes, and a repeated time gives 0. Times are minutes that
  // run on past midnight: 1440 + 6 * 60 = 1800 is six o'clock on the second day, so the hour has
  // to be taken within the day.
  struct Step {
    u32 time;
    i32 switched;
    RemapSet* first;
    RemapSet* second;
  } steps[] = {
      {12 * 60, 0, &sets[1], &sets[2]},         // built with its day pair
      {21 * 60 + 59, 0, &sets[1], &sets[2]},    // still day
      {22 * 60, 1, &sets[3], &sets[4]},         // night falls
      {22 * 60, 0, &sets[3], &sets[4]},         // once only
      {1440 + 5 * 60 + 59, 0, &sets[3], &sets[4]},
      {1440 + 6 * 60, 1, &sets[1], &sets[2]},   // morning
      {1440 + 6 * 60, 0, &sets[1], &sets[2]},
  };
  for (const Step& s : steps) {
    adventure.gameTime = s.time;
    EXPECT_EQ(city->UpdateDayNight(), s.switched) << s.time;
    EXPECT_EQ(city->shadeSet, s.first) << s.time;
    EXPECT_EQ(city->secondSet, s.second) << s.time;
    // A backdrop without option 1 has one pair for every hour.
    EXPECT_EQ(forest->UpdateDayNight(), 0) << s.time;
    EXPECT_EQ(forest->shadeSet, &sets[5]) << s.time;
  }
  // No step loads the picture itself, so the flag shows that the switch did.
  EXPECT_EQ(city->loaded, 1) << "the switch reloads the picture";
}

TEST_F(Decorations, TheBackdropFillsTheViewOpaqueAndMirrorsByParity) {
  BackgroundObject* city = Kind<BackgroundObject>(kCityGround);
  // Column i of the picture holds index i + 1; white is drawn like any
  // other colour.
  city->image = Solid(192, 120, 0);
  for (i32 y = 0; y < 120; ++y)
    for (i32 x = 0; x < 192; ++x) city->image->pixels[y * 192 + x] = (u8)(x + 1);
  // Changes row 0 alone; row 1 keeps index 9 in this column and serves for the position checks.
  city->image->pixels[8] = ViewTestGame::kWhite;

  city->Draw(nullptr, 0, 0, 0, 0, nullptr, 0);
  EXPECT_EQ(view.NonZeroPixels(), 0) << "only the backdrop face draws";

  // Canvas x 175 is view x 183, whose column holds 183 + 1 = 184. Row 119 is the picture's last
  // one.
  city->Draw(nullptr, 0, 0, BackgroundObject::kBackdropFace, 0, nullptr, 0);
  EXPECT_EQ(view.Pixel(0, 0), ViewTestGame::kWhite) << "view x 8 is the Canvas's left edge";
  EXPECT_EQ(view.Pixel(0, 1), 9);
  EXPECT_EQ(view.Pixel(175, 119), 184);
  EXPECT_EQ(view.Pixel(0, 120), 0) << "nothing below the view";

  // An odd parity flips the picture over its full width of 192: view x 8 shows column 191 - 8 =
  // 183, index 184, and view x 183 shows column 8, index 9.
  city->Draw(nullptr, 0, 0, BackgroundObject::kBackdropFace, 0, nullptr, 1);
  EXPECT_EQ(view.Pixel(0, 1), 184);
  EXPECT_EQ(view.Pixel(175, 1), 9);
  EXPECT_EQ(city->GetTalkImage(), city->image);
}

TEST_F(Decorations, TalkingToAPersonOpensTheConversationUnlessHiddenOrWithoutArea) {
  NpcObject* man = Kind<NpcObject>(kMan);
  MapArea& area = view.Area(2);
  // Starts at a value OnUse would not leave, so the 0 below proves that it was written even when
  // the use is refused.
  u32 redraw = 7;
  area.flags &= (u8)~MapArea::kVisible;
  EXPECT_EQ(man->OnUse(&area, nullptr, &redraw), 0);
  EXPECT_EQ(adventure.kept, 0u);
  EXPECT_EQ(adventure.arg2, 0u);
  EXPECT_EQ(redraw, 0u);
  EXPECT_EQ(man->OnUse(nullptr, nullptr, &redraw), 0) << "nobody to talk with";
  EXPECT_EQ(adventure.kept, 0u);

  area.flags |= MapArea::kVisible;
  EXPECT_EQ(man->OnUse(&area, nullptr, &redraw), (i32)kScreenConversation);
  // The area's address travels to the conversation screen in arg2, and kept is set along with it.
  // The refused uses above must leave both at 0.
  EXPECT_EQ(adventure.arg2, (uintptr_t)&area);
  EXPECT_EQ(adventure.kept, 1u);
  // A talk reaches the person as use.
  EXPECT_EQ(man->flags & MapObject::kFlagUseIsTalk, (u32)MapObject::kFlagUseIsTalk);
  EXPECT_EQ(man->actionMask, (u32)kActionTalk);
}

TEST_F(Decorations, ANewPersonGetsThePortraitOfItsSex) {
  MapArea& area = view.Area(1);
  Kind<NpcObject>(kMan)->InitArea(&area);
  EXPECT_STREQ(area.text, "[01]");
  // The same area is used again, so this also shows that InitArea replaces a text already there.
  Kind<NpcObject>(kWoman)->InitArea(&area);
  EXPECT_STREQ(area.text, "[03]");
  // Without an area there is nothing to compare; the call passes by returning.
  Kind<NpcObject>(kWoman)->InitArea(nullptr);
}

TEST_F(Decorations, APersonDrawsAtOnceUntilSomethingAnimatesBehindIt) {
  NpcObject* man = Kind<NpcObject>(kMan);
  man->sprites.images[0] = Solid(10, 20, 30, true);
  MapArea* area = &view.Area(3);
  MapCell cell{};
  // One cell ahead a 10 x 20 person stands at view (64, 100).
  const i32 x = 64, y = 100;
  adventure.drawingPass = 1;

  // The hot spot list is empty, so nothing behind the person could be redrawn over it, and Draw
  // paints straight to the Canvas.
  man->Draw(area, 1, 2, 0, 0, &cell, 0);
  EXPECT_EQ(adventure.hotSpotCount, 0u);
  EXPECT_EQ(ViewPixel(x + 1, y), 30);
  EXPECT_EQ(ViewPixel(x, y), 0) << "transparent in the key colour";
  EXPECT_EQ(ViewPixel(x + 9, y + 19), 30);
  EXPECT_EQ(ViewPixel(x + 10, y + 19), 0);

  // A candle behind it animates: the person records a covering hot spot
  // after it, so that each tick draws it again in front.
  ClearFrame();
  RecordingObject behind(kHangingCandle, &view.calls);
  behind.adventure = &adventure;
  // Recorded before the person is drawn, so it takes entry 0 and the person entry 1. The list is
  // run in that order, which puts the person in front.
  adventure.AddViewHotSpot(&behind, nullptr, &cell, -1, nullptr, 2, 2, 0, 0, 0, 0, 184, 0);
  // Gives the person's Draw a target to remove; without it the count of 0 below would prove
  // nothing.
  adventure.AddFrontTarget("rat", nullptr, 3);
  man->Draw(area, 1, 2, 0, 0, &cell, 0);
  ASSERT_EQ(adventure.hotSpotCount, 2u);
  const ViewRecord& spot = adventure.hotSpots[1];
  EXPECT_EQ(spot.object, man);
  EXPECT_EQ(spot.area, area);
  EXPECT_EQ(spot.image, man->sprites.images[0]);
  EXPECT_EQ(spot.depth, 1);
  EXPECT_EQ(spot.column, 2);
  EXPECT_EQ(spot.face, 0);
  EXPECT_EQ(spot.x, x);
  EXPECT_EQ(spot.y, y);
  EXPECT_EQ(spot.xFrom, x);
  // The covered span ends one past the last column: 64 + 10 = 74 for a picture whose last column
  // is 73.
  EXPECT_EQ(spot.xTo, x + 10);
  EXPECT_EQ(adventure.frontTargetCount, 0u) << "a person straight ahead hides what stands behind";
  EXPECT_EQ(view.NonZeroPixels(), 0);

  // Leaves the full paint, so that running the list paints the person instead of recording it
  // again.
  adventure.drawingPass = 0;
  adventure.RunViewAnimations(1);
  EXPECT_EQ(ViewPixel(x + 1, y), 30);
  EXPECT_EQ(view.calls.size(), 1u) << "the thing behind is animated first";

  // With the list full the person is painted now rather than lost.
  ClearFrame();
  adventure.drawingPass = 1;
  // Only the count is forced, with no records added to match, so the list is not run after this.
  adventure.hotSpotCount = AdventureScreen::kMaxHotSpots;
  man->Draw(area, 1, 2, 0, 0, &cell, 0);
  EXPECT_EQ(ViewPixel(x + 1, y), 30);
}

TEST_F(Decorations, CandleFlamesChangeEveryThirdTick) {
  struct Case {
    i32 kind;
    i32 flames;
    i32 depth, column, face;
    i32 x, y;     // the candle's view position
    i32 flameDy;  // where the flame shows below it
  } cases[] = {
      // Centred in the nearer cell's width, under the ceiling; the flame
      // burns under the candle.
      {kHangingCandle, 4, 1, 2, 0, 93, 1, 8},
      // On the wall ahead at its left end; the flame over the candle.
      {kWallCandle, 3, 1, 2, 0, 12, 107, 0},
  };
  for (const Case& c : cases) {
    MapObject* kind = view.game.registry->GetKind(c.kind);
    CandleSprites& sprites = c.kind == kWallCandle ? Kind<Candle01Object>(c.kind)->sprites
                                                   : Kind<Candle02Object>(c.kind)->sprites;
    sprites.candle.images[0] = Solid(6, 8, 40);
    // Flame k is filled with index 50 + k, so taking 50 from the pixel under the flame gives the
    // number of the flame shown.
    for (i32 k = 0; k < c.flames; ++k) sprites.flames[k].images[0] = Solid(2, 2, (u8)(50 + k));
    sprites.flameCount = c.flames;
    MapArea* area = &view.Area(1);
    MapCell cell{};
    ClearFrame();
    // The case before leaves the count at its maximum, which would make Draw paint at once instead
    // of recording.
    adventure.hotSpotCount = 0;
    adventure.drawingPass = 1;
    kind->Draw(area, c.depth, c.column, c.face, 0, &cell, 0);
    ASSERT_EQ(adventure.hotSpotCount, 1u) << c.kind;
    EXPECT_EQ(view.NonZeroPixels(), 0) << "a candle is drawn by its animation only";
    // The full paint creates this state and the animation advances it. The pointer is read again
    // after the ticks and the second paint, so the state must stay in place until
    // ClearObjectStates.
    const CandleState* state = static_cast<const CandleState*>(view.map.FindObjectState(20, 1));
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->depth, (u32)c.depth);
    adventure.drawingPass = 0;

    std::string seen;
    // Runs two whole rounds to show the wrap to the first flame: 4 flames * 3 ticks * 2 = 24
    // ticks, or 18 for three flames. The first tick after a paint still shows flame 0.
    for (i32 tick = 0; tick < c.flames * 3 * 2; ++tick) {
      ClearFrame();
      adventure.RunViewAnimations(1);
      seen += (char)('0' + ViewPixel(c.x, c.y + c.flameDy) - 50);
      // The bottom right pixel of the 6 x 8 candle, which the 2 x 2 flame does not reach in either
      // case.
      EXPECT_EQ(ViewPixel(c.x + 5, c.y + 7), 40) << "the candle itself";
    }
    EXPECT_EQ(seen, c.flames == 4 ? "000111222333000111222333" : "000111222000111222") << c.kind;

    // The next full paint starts the flame again; a full list shows the
    // candle still, with its first flame.
    adventure.drawingPass = 1;
    adventure.hotSpotCount = AdventureScreen::kMaxHotSpots;
    ClearFrame();
    kind->Draw(area, c.depth, c.column, c.face, 0, &cell, 0);
    EXPECT_EQ(state->frame, 0);
    EXPECT_EQ(ViewPixel(c.x, c.y + c.flameDy), 50) << c.kind;
    adventure.drawingPass = 0;
    // Both cases use the same area and look up the same state, so it must be gone before the next
    // candle is drawn. The state pointer is not used past this point.
    view.map.ClearObjectStates();
  }
}

TEST_F(Decorations, ACandleWithoutItsStateDrawsNothing) {
  Candle02Object* candle = Kind<Candle02Object>(kHangingCandle);
  candle->sprites.candle.images[0] = Solid(6, 8, 40);
  MapCell cell{};
  // Animate is called with no full paint before it, so no state exists. The candle has its
  // picture, which leaves the missing state as the reason for drawing nothing.
  EXPECT_EQ(candle->Animate(&view.Area(1), &cell, -1, candle->sprites.candle.images[0], 1, 2, 0, 90, 1), 0);
  EXPECT_EQ(view.NonZeroPixels(), 0);
}

TEST_F(Decorations, RainFallsOnEverySecondTickAsManyStreaksAsTheWeatherSays) {
  RainObject* rain = Kind<RainObject>(kRain);
  // Taken by reference so that the new tables are stored in the rain object itself. Each of the
  // 256 entries is 77, so a streak shows on the blank Canvas whatever index it looks up.
  for (Blob*& table : rain->streakTables) {
    table = new Blob;
    std::memset(table->Allocate(256), 77, 256);
  }
  std::string drawn;
  // The first tick is skipped and the second draws, so six ticks give three draws.
  for (int tick = 0; tick < 6; ++tick) drawn += rain->StepTick() ? '1' : '0';
  EXPECT_EQ(drawn, "010101");

  rain->DrawRain(0);
  EXPECT_EQ(view.NonZeroPixels(), 0) << "intensity 0: no streaks";
  rain->DrawRain(12);
  EXPECT_GT(view.NonZeroPixels(), 0);
  // The row just below the view must stay blank: streaks may not run over into the rest of the
  // screen.
  for (i32 x = 0; x < Canvas::kWidth; ++x) EXPECT_EQ(view.Pixel(x, AdventureScreen::kViewHeight), 0);

  // No world is current: no weather, nothing drawn, no tick counted.
  ClearFrame();
  EXPECT_EQ(rain->CurrentWeather(), RainObject::kNoWeather);
  for (int tick = 0; tick < 4; ++tick) EXPECT_EQ(rain->Animate(nullptr, nullptr, -1, nullptr, 0, 0, 0, 0, 0), 0);
  EXPECT_EQ(view.NonZeroPixels(), 0);
  EXPECT_EQ(rain->tickCounter, 0u);
}

TEST_F(Decorations, AWindowIsPlacedByTheWallMountedRule) {
  WindowObject* window = Kind<WindowObject>(kWindow);
  window->sprites.front.images[0] = Solid(20, 30, 60, true);
  window->sprites.side.images[0] = Solid(6, 30, 61);
  // Marks the first column, so that mirroring can be seen: drawn at view x 30 and 6 wide, the
  // flipped picture shows 62 at x 35 and 61 at x 30.
  window->sprites.side.images[0]->pixels[0] = 62;
  MapCell cell{};
  // Ahead, a third down the face: view (86, 30).
  window->Draw(nullptr, 1, 2, 0, 0, &cell, 0);
  EXPECT_EQ(ViewPixel(86, 30), 0);
  EXPECT_EQ(ViewPixel(87, 30), 60);
  EXPECT_EQ(ViewPixel(105, 59), 60);
  EXPECT_EQ(ViewPixel(86, 29), 0);
  // On the left wall beside the line of sight, mirrored: view (30, 26).
  ClearFrame();
  window->Draw(nullptr, 1, 1, 1, 3, &cell, 0);
  EXPECT_EQ(ViewPixel(35, 26), 62);
  EXPECT_EQ(ViewPixel(30, 26), 61);
  EXPECT_EQ(ViewPixel(30, 25), 0);
  // Nothing in the party's own row.
  ClearFrame();
  window->Draw(nullptr, 0, 1, 1, 3, &cell, 0);
  EXPECT_EQ(view.NonZeroPixels(), 0);
}

TEST_F(Decorations, APositionMarkerKeepsStateAndTimeAndIsNeverSeen) {
  MapObject* marker = view.game.registry->GetKind(kPosition);
  MapArea& area = view.Area(4);
  adventure.gameTime = 1000;
  // Calls a script method with one number and answers its code. The result is handed over to the
  // caller, so it is deleted here; -999 marks a method that gave none.
  auto call = [&](const char* method, i32 arg, i32* number) {
    ScriptValue a1;
    a1.SetNumber(arg);
    ScriptValue* result = nullptr;
    const i32 code = marker->CallMethod(&area, method, &a1, nullptr, &result);
    *number = result ? result->number : -999;
    delete result;
    return code;
  };
  i32 n = 0;
  EXPECT_EQ(call("SetState", 12, &n), kMethodDone);
  EXPECT_EQ(call("GetState", 0, &n), kMethodDone);
  EXPECT_EQ(n, 12);
  EXPECT_EQ(call("StoreTime", 0, &n), kMethodDone);
  EXPECT_EQ(area.time, 1000u);
  adventure.gameTime = 1125;
  // From minute 1000 to 1125 is 125 minutes, and the hours are whole ones: 125 / 60 = 2.
  EXPECT_EQ(call("GetHourDiff", 0, &n), kMethodDone);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(call("GetMinDiff", 0, &n), kMethodDone);
  EXPECT_EQ(n, 125);
  // The marker has no picture to show or hide, so these must be refused by code rather than
  // quietly accepted.
  for (const char* other : {"IsVisible", "SetHidden", "IsOn", "Open"}) {
    EXPECT_EQ(call(other, 0, &n), kMethodNotSupported) << other;
  }
  EXPECT_EQ(marker->actionMask, 0u);

  RemapSet* set = &view.game.registry->remapSets[2];
  // With no pictures to load, the marker still has to report itself loaded and keep its shade set.
  marker->LoadImages(set, nullptr);
  EXPECT_EQ(marker->loaded, 1);
  EXPECT_EQ(marker->shadeSet, set);
  adventure.drawingPass = 1;
  // Each depth is tried in the full paint, where a kind may either paint or record a hot spot; the
  // marker must do neither.
  for (i32 depth = 0; depth <= 5; ++depth) marker->Draw(&area, depth, 2, 0, 0, nullptr, 0);
  EXPECT_EQ(view.NonZeroPixels(), 0);
  EXPECT_EQ(adventure.hotSpotCount, 0u);
}

}  // namespace
