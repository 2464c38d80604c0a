#pragma once
#include <gtest/gtest.h>

#include <ostream>

#include "platform/Types.h"

class PlayDriver;

// Walks of the demo world that open something over the adventure view,
// shared by the tests that then act over what is open (end the game, save
// it from the title).

// What a walk leaves open.
enum OpenThing {
  kNothingOpen,
  kTravelList,
  kQuestion,
  kMessageBox,
  kTargetChoice,
  kSpellBook,
  kAutomap,
  kMessageBar,
  kConversation,
  kPreparedTalk,
  kRound,
  kItemPile,
};

struct OpenThingWalk {
  const char* name;
  // Where the walk begins (an area of the main world, "STARTGAME" the new
  // game's own place) and the facing there.
  const char* from;
  i32 facing;
  // What the walk sets up before its keys (a spell learnt, a wound), and
  // the keys that open the thing.
  void (*prepare)(PlayDriver&);
  const char* keys;
  OpenThing open;
};

// A walk named as a test parameter.
void PrintTo(const OpenThingWalk& walk, std::ostream* out);

// Plays the walk in the driver's running game (random numbers seeded
// alike for every run) and checks that it left its thing open.
::testing::AssertionResult PlayOpenThingWalk(PlayDriver& driver, const OpenThingWalk& walk);
// Whether the thing is open as a walk leaves it.
bool IsOpen(PlayDriver& driver, OpenThing open);

// --- What walks set up ---
// The roster's first hireling not in the party joins it, as the inn hires:
// a walk that brings one member down keeps a party that can still act.
::testing::AssertionResult HireASecondMember(PlayDriver& driver);
// The first member's book on the Teleport, of the protection school.
void ReadyToTeleport(PlayDriver& driver);
// A Heal scroll in the first member's pack, the magic items' page open at
// it, a wound to heal: casting it asks for the member who receives it.
void HealScrollAndAWound(PlayDriver& driver);
// A short bow in the first member's hands and a quiver of that many arrows
// in its slot; no quiver when arrows is negative.
void ABowAndAQuiverOf(PlayDriver& driver, i32 arrows);
// Enough experience for the first member's next level: the level-up
// message opens when the party next comes back to the view.
void ANextLevelEarned(PlayDriver& driver);
// A potion on the floor of the party's cell, and a script's question up
// over it ("movequestion", to the cellar): the action key, which is no
// answer, opens the pile under the question.
void AScriptsQuestionOverAPile(PlayDriver& driver);

// The lower cellar with its ending circle woken, as the tablet leaves it,
// the party at the cellar's start facing east; kIntoTheEndingCircle then
// walks onto the circle.
::testing::AssertionResult BeforeTheWokenEndingCircle(PlayDriver& driver);
inline constexpr const char* kIntoTheEndingCircle = "up up up up up up right up up";

// From the new game's place, facing south, into the town's inn.
inline constexpr const char* kIntoTheTownInn = "left up up up up up left up up up up up tick";
// The town circle, seen from the square, facing south.
inline constexpr const char* kToTheTownCircle =
    "left up up up up up up left up up up right up left up up up up right up";
// The title's "Save Game" in slot 1, its box acknowledged, and "Resume Game".
inline constexpr const char* kSaveInSlotOne =
    "pound tick down down down action tick action tick action tick action tick";
