/*
 * Tests how map object kinds act on areas of a map: script methods, doors, event dispatch and
 * runtime state, and also the adventure screen's messages and clock. The fixture builds a
 * registry, points its kinds at one adventure screen and gives that screen a two-cell map. Script
 * calls go from a kind's CallMethod to the area passed in, while time comes from the shared
 * screen. Tests change the screen's time or map in place, so the order of steps within a test
 * matters.
 */
#include <gtest/gtest.h>

#include "adventure/AdventureScreen.h"
#include "core/Map.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObject.h"
#include "mapobjects/MapObjectRegistry.h"
#include "mapobjects/ScriptValueBridge.h"
#include "platform/String.h"

namespace {

constexpr int kHouseDoor = 1, kBrickDoor = 17, kLever = 45, kTeleport = 47, kPosition = 56, kWall = 48;

// A built registry whose kinds see a test adventure screen with a small
// map: a brick door at (0, 0) with area 1, a lever on a wall at (1, 0)
// with area 2 on its north side.
class MapObjects : public ::testing::Test {
 protected:
  // Build has to come first, because the loop after it reaches into the kinds it creates.
  void SetUp() override {
    registry.Build(nullptr);
    for (int id = 1; id <= 166; ++id) registry.GetKind(id)->adventure = &adventure;
    map.width = 2;
    map.height = 1;
    map.cells = new MapCell[2]();
    map.cells[0].kind = kBrickDoor;
    map.cells[0].area = 1;
    map.cells[1].kind = kWall;
    map.cells[1].sideKind[0] = kLever;
    map.cells[1].sideArea[0] = 2;
    map.areas = new MapArea[3];
    map.areaCount = 3;
    // Ids run from 1 to 3, one more than the index. No cell refers to area 3, so it serves tests
    // that need an area without a place on the map.
    for (int i = 0; i < 3; ++i) map.areas[i].id = (u8)(i + 1);
    adventure.currentMap = &map;
    adventure.gameTime = 360;
  }

  MapArea& Area(int id) { return map.areas[id - 1]; }

  // Calls a method with a number argument; the result's number, or -999
  // when none was handed back.
  i32 Call(int kind, MapArea* area, const char* method, i32 arg, i32* code = nullptr) {
    // The argument lives on the stack, but the result is allocated by the method and belongs to
    // the caller, which is why it is deleted after its number is taken.
    ScriptValue a1;
    a1.SetNumber(arg);
    ScriptValue* result = nullptr;
    i32 answer = registry.GetKind(kind)->CallMethod(area, method, &a1, nullptr, &result);
    if (code) *code = answer;
    i32 number = result ? result->number : -999;
    delete result;
    return number;
  }

  MapObjectRegistry registry;
  AdventureScreen adventure;
  Map map;
};

TEST_F(MapObjects, OnAndOffLeaveTheFixedStates) {
  struct Case {
    u8 before;
    const char* method;
    u8 after;
  };
  // States 254 and 255 are fixed and ignore both methods. Other states become 1 or 0, so 7 turns
  // into 0 under SetOff. The lower-case "seton" checks that method names ignore case.
  for (Case c : {Case{255, "SetOn", 255}, Case{254, "SetOff", 254}, Case{7, "SetOff", 0}, Case{0, "seton", 1},
                 Case{255, "SetOff", 255}, Case{254, "SetOn", 254}}) {
    Area(3).state = c.before;
    i32 code = -1;
    // A setter reports success through its code and hands back no value, hence -999 together with
    // kMethodDone.
    EXPECT_EQ(Call(kTeleport, &Area(3), c.method, 0, &code), -999);
    EXPECT_EQ(code, kMethodDone);
    EXPECT_EQ(Area(3).state, c.after) << c.method << " on " << (int)c.before;
  }
  Area(3).state = 9;
  // IsOn returns the stored state itself, 9 here, and does not reduce it to 0 or 1.
  EXPECT_EQ(Call(kTeleport, &Area(3), "IsOn", 0), 9);
}

TEST_F(MapObjects, SetStateKeepsTheLowSixteenBitsSigned) {
  struct Case {
    i32 given, kept;
  };
  // 65537 is 0x10001, whose low half is 1; 32768 is 0x8000, which is -32768 as a signed 16-bit
  // number.
  for (Case c : {Case{65537, 1}, Case{-1, -1}, Case{32768, -32768}, Case{1234, 1234}}) {
    Call(kPosition, &Area(3), "SetState", c.given);
    // Despite its name, SetState writes the value field of the area and not its state.
    EXPECT_EQ(Area(3).value, c.kept);
    EXPECT_EQ(Call(kPosition, &Area(3), "GetState", 0), c.kept);
  }
}

TEST_F(MapObjects, RefusesMethodsOutsideTheKindsMask) {
  i32 code = 0;
  Call(kHouseDoor, &Area(3), "GetHp", 0, &code);
  EXPECT_EQ(code, kMethodNotSupported);
  Call(kHouseDoor, &Area(3), "IsOn", 0, &code);  // a house door has no IsOn
  EXPECT_EQ(code, kMethodNotSupported);
  Call(kHouseDoor, &Area(3), "Fly", 0, &code);
  EXPECT_EQ(code, kMethodNotSupported);
  // Without an area the call is refused with the same code as an unknown method.
  Call(kLever, nullptr, "IsOn", 0, &code);
  EXPECT_EQ(code, kMethodNotSupported);

  MapObject* door = registry.GetKind(kBrickDoor);
  // The answer is a mask bit, so only zero or nonzero matters to these checks.
  EXPECT_NE(door->HasMethod("isopened"), 0u);
  EXPECT_EQ(door->HasMethod("Fly"), 0u);
  EXPECT_EQ(registry.GetKind(kHouseDoor)->HasMethod("IsOpened"), 0u);
  EXPECT_NE(door->HasQuery("ISVISIBLE"), 0u);
  EXPECT_EQ(registry.GetKind(kHouseDoor)->HasQuery("IsOpened"), 0u);
}

TEST_F(MapObjects, VisibilityFilterAndTime) {
  MapArea& area = Area(3);
  EXPECT_EQ(Call(kTeleport, &area, "IsVisible", 0), 1);
  Call(kTeleport, &area, "SetHidden", 0);
  EXPECT_FALSE(area.IsVisible());
  EXPECT_EQ(Call(kTeleport, &area, "IsVisible", 0), 0);
  Call(kTeleport, &area, "SetVisible", 0);
  EXPECT_TRUE(area.IsVisible());

  ScriptValue* result = nullptr;
  // Called directly because the result is a text, and the helper above would reduce it to a
  // number. Null arguments are accepted for this method, and the result must again be deleted
  // here.
  EXPECT_EQ(registry.GetKind(kTeleport)->CallMethod(&area, "GetFilter", nullptr, nullptr, &result), kMethodDone);
  ASSERT_NE(result, nullptr);
  EXPECT_STREQ(result->text.CStr(), "(none)");
  delete result;

  adventure.gameTime = 1000;
  Call(kPosition, &area, "StoreTime", 0);
  EXPECT_EQ(area.time, 1000u);
  // 179 minutes after the stored time: 179 / 60 gives 2 whole hours, with the rest dropped.
  adventure.gameTime = 1000 + 2 * 60 + 59;
  EXPECT_EQ(Call(kPosition, &area, "GetHourDiff", 0), 2);
  EXPECT_EQ(Call(kPosition, &area, "GetMinDiff", 0), 179);
  adventure.gameTime = 10;  // a stored time ahead of now
  // A negative difference counts as 0; an unsigned subtraction would wrap to a huge number
  // instead.
  EXPECT_EQ(Call(kPosition, &area, "GetHourDiff", 0), 0);
  EXPECT_EQ(Call(kPosition, &area, "GetMinDiff", 0), 0);
}

TEST_F(MapObjects, OpenAndCloseMoveOnlyADoor) {
  // The object used here is not a door. What opens is decided by the kind in the cell that shows
  // the area, not by the object that was called.
  MapObject* anyKind = registry.GetKind(kPosition);
  anyKind->OpenArea(&Area(1));
  EXPECT_EQ(Area(1).state, 1);
  anyKind->CloseArea(&Area(1));
  EXPECT_EQ(Area(1).state, 0);
  EXPECT_EQ(Call(kBrickDoor, &Area(1), "Open", 0), -999);
  EXPECT_EQ(Area(1).state, 1);

  // The lever's cell holds a wall: Open there must not treat it as a door.
  Area(2).state = 5;
  anyKind->OpenArea(&Area(2));
  anyKind->CloseArea(&Area(2));
  // State 5 is neither open nor closed, so a write by either call would show.
  EXPECT_EQ(Area(2).state, 5);
  // An area that no cell shows, and none at all, change nothing.
  anyKind->OpenArea(&Area(3));
  EXPECT_EQ(Area(3).state, 0);
  anyKind->OpenArea(nullptr);
  adventure.currentMap = nullptr;
  anyKind->CloseArea(&Area(1));
  // The state is still 1 from the scripted Open above, so it proves that closing without a current
  // map did nothing.
  EXPECT_EQ(Area(1).state, 1);
}

// Counts which handler the dispatch chose.
class Recorder : public MapObject {
 public:
  i32 OnUse(MapArea*, MapCell*, u32* redraw) override { return Note(1, redraw); }
  i32 OnBump(MapArea*, MapCell*, u32* redraw) override { return Note(8, redraw); }
  i32 OnEnter(MapArea*, MapCell*, u32* redraw) override { return Note(2, redraw); }
  i32 OnLeave(MapArea*, MapCell*, u32* redraw) override { return Note(4, redraw); }
  i32 OnItemScreenClosed(MapArea*, MapCell*, u32* redraw) override { return Note(32, redraw); }
  i32 OnHit(MapArea*, MapCell*, u32* redraw) override { return Note(256, redraw); }
  // Adds 1000 so that the answer cannot be confused with the 0 of an action nobody handles.
  i32 Note(u32 action, u32* redraw) {
    last = action;
    *redraw = 1;
    return (i32)action + 1000;
  }
  u32 last = 0;
};

TEST(MapObjectEvents, DispatchEachActionToItsHandler) {
  Recorder recorder;
  for (u32 action : {1u, 8u, 2u, 4u, 32u, 256u}) {
    u32 redraw = 0;
    EXPECT_EQ(recorder.OnEvent(action, nullptr, nullptr, &redraw), (i32)action + 1000);
    EXPECT_EQ(recorder.last, action);
    EXPECT_EQ(redraw, 1u);
  }
  // Actions are compared as whole values and not bit by bit: 3 combines use and enter, yet reaches
  // neither handler. An unhandled action also leaves redraw as it was.
  for (u32 action : {16u, 64u, 128u, 3u, 0u}) {
    recorder.last = 0;
    u32 redraw = 7;
    EXPECT_EQ(recorder.OnEvent(action, nullptr, nullptr, &redraw), 0);
    EXPECT_EQ(recorder.last, 0u);
    EXPECT_EQ(redraw, 7u) << action;
  }
  // The base handlers clear redraw and answer 0.
  MapObject base;
  u32 redraw = 7;
  EXPECT_EQ(base.OnEvent(kActionUse, nullptr, nullptr, &redraw), 0);
  EXPECT_EQ(redraw, 0u);
}

TEST_F(MapObjects, RuntimeStateIsKeptPerClassAndArea) {
  MapObject* door = registry.GetKind(kBrickDoor);
  MapObject* lever = registry.GetKind(kLever);
  EXPECT_EQ(door->FindRuntimeState(&Area(1)), nullptr);
  // The second argument is the size of the block in bytes. Asking again for the same area returns
  // the same block, so its contents last between calls.
  void* doorState = door->FindOrCreateRuntimeState(&Area(1), 40);
  ASSERT_NE(doorState, nullptr);
  EXPECT_EQ(*(u8*)doorState, 1);  // the block starts with its area id
  EXPECT_EQ(door->FindOrCreateRuntimeState(&Area(1), 40), doorState);
  // Another class with the same area id gets a block of its own.
  void* leverState = lever->FindOrCreateRuntimeState(&Area(1), 8);
  ASSERT_NE(leverState, nullptr);
  EXPECT_NE(leverState, doorState);
  EXPECT_EQ(door->FindRuntimeState(&Area(1)), doorState);
  // No area, or an area without an id, has no state.
  EXPECT_EQ(door->FindOrCreateRuntimeState(nullptr, 40), nullptr);
  // A fresh area has id 0, which stands for no area.
  MapArea unnamed;
  EXPECT_EQ(door->FindOrCreateRuntimeState(&unnamed, 40), nullptr);
  adventure.currentMap = nullptr;
  // Without a current map the lookup answers null, even for the block created above.
  EXPECT_EQ(door->FindRuntimeState(&Area(1)), nullptr);
}

TEST_F(MapObjects, NothingDoneKeepsTheHandlersOwnMessage) {
  EXPECT_STREQ(registry.GetKind(kPosition)->NothingDoneText(), "Nothing happens.");
  EXPECT_STREQ(registry.GetKind(5)->NothingDoneText(), "Nothing found.");  // scenery
  EXPECT_STREQ(registry.GetKind(150)->NothingDoneText(), "Nothing found.");  // secret switch
  // A null text means that the kind has no general message to show when nothing was done.
  EXPECT_EQ(registry.GetKind(kBrickDoor)->NothingDoneText(), nullptr);
  EXPECT_EQ(registry.GetKind(kLever)->NothingDoneText(), nullptr);

  // The count taken before the action tells ShowNothingDone whether a message has appeared since;
  // it adds its own only if the count is unchanged.
  u32 before = adventure.messagesShown;
  adventure.ShowNothingDone(registry.GetKind(5), before);
  EXPECT_STREQ(adventure.message.CStr(), "Nothing found.");

  // The count must be read before the door message is shown. Read afterwards it would match, and
  // "Nothing found." would replace that message.
  before = adventure.messagesShown;
  adventure.ShowMessageDefault("You open the door with your key.");
  adventure.ShowNothingDone(registry.GetKind(5), before);
  EXPECT_STREQ(adventure.message.CStr(), "You open the door with your key.");
}

TEST(MapObjectTags, ItemTagsAreQualifiedByTheWorld) {
  String tag;
  MapObject::QualifyItemTag("key01", "Varnok", tag);
  EXPECT_STREQ(tag.CStr(), "Varnok@key01");
  // A tag that already names a world keeps it.
  MapObject::QualifyItemTag("Other@key01", "Varnok", tag);
  EXPECT_STREQ(tag.CStr(), "Other@key01");
  // The tag still holds the previous result, so this also checks that a null item clears it.
  MapObject::QualifyItemTag(nullptr, "Varnok", tag);
  EXPECT_STREQ(tag.CStr(), "");
}

TEST(AdventureClock, AnswersDayNightAndElapsedTime) {
  AdventureScreen adventure;
  adventure.gameTime = 360;  // 06:00 of day 1
  EXPECT_EQ(adventure.GetGameDay(), 1u);
  EXPECT_EQ(adventure.IsDayTime(), 1u);
  // 21:59 is the last minute of the day, and night begins at 22:00.
  adventure.gameTime = 21 * 60 + 59;
  EXPECT_EQ(adventure.IsDayTime(), 1u);
  EXPECT_STREQ(adventure.GetAmPmText(), "pm");
  adventure.gameTime = 22 * 60;
  EXPECT_EQ(adventure.IsNight(), 1u);
  // 1747 minutes in all: 1747 / 1440 is 1, which makes day 2, and the 307 left over are 5 hours
  // and 7 minutes.
  adventure.gameTime = 1440 + 5 * 60 + 7;
  EXPECT_EQ(adventure.GetGameDay(), 2u);
  EXPECT_EQ(adventure.GetGameHour(), 5u);
  EXPECT_EQ(adventure.GetGameMinute(), 7u);
  EXPECT_EQ(adventure.IsNight(), 1u);
  EXPECT_EQ(adventure.GetHoursSince(1440), 5u);
  // A time still ahead counts as 0 minutes ago.
  EXPECT_EQ(adventure.GetMinutesSince(99999), 0u);
}

}  // namespace
