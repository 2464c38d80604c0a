// What the doors, stairs, circles, levers and people ask of the screen when
// the party bumps into them, uses them or steps on them: the calls they
// make on the adventure services, in their order, and the ScreenId they
// answer. No screen and no built data: the services are a recording.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ScreenId.h"
#include "mapobjects/HouseDoorObject.h"
#include "mapobjects/LeverObject.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/NpcObject.h"
#include "mapobjects/StairsObject.h"
#include "mapobjects/TeleportObject.h"
#include "platform/TextHelpers.h"
#include "support/RecordingAdventure.h"

namespace {

// Minutes past midnight, 720 and 1320. The rows expect noon to count as day and 22:00 as night.
constexpr u32 kNoon = 12 * 60, kLateEvening = 22 * 60;
// Both opening bits together, so the hour cannot close the house. On its own it still gives "it's
// empty.": the rows where a house talks or is closed also set bit 1 of the state.
constexpr u8 kAllHours = HouseDoorObject::kOpenByDay | HouseDoorObject::kOpenByNight;

// Hands the door back as a MapObject so that it fits Case::make. A nonzero prisoner goes in
// through SetOptions, and the row using it expects the "empty" message without the door_closed
// sound.
std::unique_ptr<MapObject> Door(u32 prisoner) {
  auto door = std::make_unique<HouseDoorObject>();
  door->SetOptions(prisoner);
  return door;
}

// One row of the table: the object, the event and area it gets, and the answer and calls expected.
// Rows are filled by position, so a field added in the middle shifts the values after it in each
// row.
struct Case {
  const char* name;
  // A factory, so that the object is built inside the loop and each row starts with a fresh one.
  std::function<std::unique_ptr<MapObject>()> make;
  u32 action;
  // 0 passes a null area to OnEvent.
  u32 withArea;
  // Its meaning depends on the kind: opening bits for a house, a circle type or kInactive for a
  // circle.
  u8 state;
  // A destination, then optionally '#' and a question: "dungeon01#Climb?" asks "Climb?" before
  // going to dungeon01, while plain "dungeon01" goes without asking.
  const char* text;
  const char* areaName;
  u32 minutes;
  // What OnEvent must return; 0 when no screen is to open.
  i32 screen;
  std::vector<std::string> calls;  // "AREA" stands for the area's address
};

// Takes the call by value, so the row keeps its placeholder. Only the first "AREA" is replaced, by
// the address in decimal: for an area at 4096, "args 0 AREA" becomes "args 0 4096".
std::string WithArea(std::string call, const MapArea& area) {
  const size_t at = call.find("AREA");
  if (at != std::string::npos) call.replace(at, 4, std::to_string((uintptr_t)&area));
  return call;
}

// Each row gets its own recording, object and area, sends one event, then compares the returned
// screen and the whole list of calls.
TEST(UseRules, EachObjectAsksTheScreenForWhatItsStateAndTheHourAllow) {
  const auto stairsDown = [] {
    auto stairs = std::make_unique<StairsObject>(1);
    stairs->SetDirection(StairsObject::kDown);
    return stairs;
  };
  const auto teleport = [] { return std::make_unique<TeleportObject>(); };
  const Case cases[] = {
      {"a lever toggles with its sound",
       [] { return std::make_unique<LeverObject>(); },
       kActionUse,
       1,
       0,
       nullptr,
       nullptr,
       kNoon,
       0,
       {"sound lever"}},
      {"a house talks, the screen kept under it",
       [] { return Door(0); },
       kActionBump,
       1,
       1 | kAllHours,
       nullptr,
       nullptr,
       kNoon,
       kScreenConversation,
       {"args 0 0", "args 0 AREA", "wait"}},
      {"a house open only at night is closed by day",
       [] { return Door(0); },
       kActionUse,
       1,
       1 | HouseDoorObject::kOpenByNight,
       nullptr,
       nullptr,
       kNoon,
       0,
       {"args 0 0", "message It's closed in the day-time.", "sound door_closed"}},
      {"a house open only by day is closed at night",
       [] { return Door(0); },
       kActionBump,
       1,
       1 | HouseDoorObject::kOpenByDay,
       nullptr,
       nullptr,
       kLateEvening,
       0,
       {"args 0 0", "message It's closed in the night-time.", "sound door_closed"}},
      {"an empty building",
       [] { return Door(0); },
       kActionBump,
       1,
       kAllHours,
       nullptr,
       nullptr,
       kNoon,
       0,
       {"args 0 0", "message it's empty.", "sound door_closed"}},
      {"a door without an area",
       [] { return Door(0); },
       kActionBump,
       0,
       0,
       nullptr,
       nullptr,
       kNoon,
       0,
       {"message it's empty.", "sound door_closed"}},
      {"the prisoner without an area stays silent",
       [] { return Door(1); },
       kActionBump,
       0,
       0,
       nullptr,
       nullptr,
       kNoon,
       0,
       {"message it's empty."}},
      {"stairs ask first; the sound belongs to the yes",
       stairsDown,
       kActionBump,
       1,
       0,
       "dungeon01#Climb?",
       nullptr,
       kNoon,
       0,
       {"question Climb? -> dungeon01 back0 flash0 dark0 switch0", "yes-sound stairdown"}},
      {"stairs to a place no world holds go without a sound",
       stairsDown,
       kActionBump,
       1,
       0,
       "dungeon01",
       nullptr,
       kNoon,
       0,
       {"change-map dungeon01 flash0 dark0 switch0"}},
      {"an active circle travels with a flash",
       teleport,
       kActionEnter,
       1,
       1,
       "dungeon01",
       nullptr,
       kNoon,
       0,
       {"change-map dungeon01 flash1 dark0 switch0"}},
      {"an active circle asks, and no steps back",
       teleport,
       kActionEnter,
       1,
       1,
       "dungeon01#Step in?",
       nullptr,
       kNoon,
       0,
       {"question Step in? -> dungeon01 back1 flash1 dark0 switch0"}},
      {"an inactive circle does nothing",
       teleport,
       kActionEnter,
       1,
       TeleportObject::kInactive,
       "dungeon01",
       nullptr,
       kNoon,
       0,
       {}},
      {"a travel circle is remembered and opens its list",
       teleport,
       kActionEnter,
       1,
       TeleportObject::kTravelCircle,
       nullptr,
       "circle of the square",
       kNoon,
       0,
       {"remember circle of the square", "travel-list circle"}},
      {"a return circle opens the way back",
       teleport,
       kActionEnter,
       1,
       TeleportObject::kReturnCircle,
       nullptr,
       nullptr,
       kNoon,
       0,
       {"teleport-list"}},
      {"the ending circle opens the ending over the kept screen",
       teleport,
       kActionEnter,
       1,
       1,
       "dungeon01",
       TeleportObject::kEndingAreaName,
       kNoon,
       kScreenEnding,
       {"capture-view", "args 0 0", "wait"}},
      {"a person hands the conversation its partner",
       [] { return std::make_unique<NpcObject>(); },
       kActionUse,
       1,
       0,
       nullptr,
       nullptr,
       kNoon,
       kScreenConversation,
       {"partner AREA", "wait"}},
      {"a person without an area",
       [] { return std::make_unique<NpcObject>(); },
       kActionUse,
       0,
       0,
       nullptr,
       nullptr,
       kNoon,
       0,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared before the object, so it outlives it: the object keeps a plain pointer to this
    // recording.
    RecordingAdventure screen;
    // Three whole days are added, so a door must work from the time of day and not the total. With
    // 1440 minutes to a day, late evening is 4320 + 1320 = 5640.
    screen.gameTime = 3 * AdventureServices::kMinutesPerDay + c.minutes;
    std::unique_ptr<MapObject> object = c.make();
    // Must be set before OnEvent, because the object makes its requests through this pointer.
    object->adventure = &screen;
    MapArea area;
    // Reset comes before the row's values so that it cannot undo them.
    area.Reset();
    area.id = 250;
    area.flags = MapArea::kVisible;
    area.state = c.state;
    // The area gets its own copies, not pointers to the row's literals; a null stays null.
    area.text = c.text ? StrDup(c.text) : nullptr;
    area.name = c.areaName ? StrDup(c.areaName) : nullptr;
    u32 redraw = 7;
    EXPECT_EQ(object->OnEvent(c.action, c.withArea ? &area : nullptr, nullptr, &redraw), c.screen);
    std::vector<std::string> expected;
    // The expected calls can only be completed here, once this row's area exists and has an
    // address.
    for (const std::string& call : c.calls) expected.push_back(WithArea(call, area));
    // Compares order and number as well as wording, so an extra call fails the row, and an empty
    // list demands silence. A mismatch does not stop the remaining rows.
    EXPECT_EQ(screen.Take(), expected);
  }
}

}  // namespace
