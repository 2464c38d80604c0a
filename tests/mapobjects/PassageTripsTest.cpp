// What the passages do when the party bumps into them, steps on them or
// stands on them, on the built worlds: which trip, which question, which
// sounds, and the fall's damage.
#include <gtest/gtest.h>

#include <vector>

#include "adventure/AdventureScreen.h"
#include "adventure/ViewRecord.h"
#include "core/Character.h"
#include "core/Map.h"
#include "core/MapCell.h"
#include "core/Party.h"
#include "core/World.h"
#include "mapobjects/HoleObject.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectRegistry.h"
#include "mapobjects/TeleportObject.h"
#include "platform/RecordIds.h"
#include "platform/SoundPlayer.h"
#include "platform/TextHelpers.h"
#include "support/TownFixture.h"

namespace {

// The two hole kinds are a pair: kHole01 has a cover picture and kHole01Up has none, so the same
// area state can be tried with and without a cover.
constexpr i32 kHole01 = 28, kHole01Up = 143, kStairUp = 42, kStairDown = 43, kExitHole = 123;
constexpr i32 kTeleport = 47, kPassageTree = 105, kMapExit = 160;

// Each case hands a home-made area straight to a passage's handler, without walking the party
// there, then reads the outcome from the adventure screen, the sound log and the party's hit
// points.
class PassageTrips : public TownFixture {
 protected:
  // The qualified call goes past any SetUp that TownFixture itself may have, so Begin has to be
  // called here.
  void SetUp() override {
    BuiltDataFixture::SetUp();
    Begin();
  }

  MapObject& Kind(i32 id) { return *game.registry->GetKind(id); }
  // The area every case hands in, set afresh.
  MapArea& Area(const char* text, u8 state = 0, const char* name = nullptr) {
    // Reset has to come before the fields are set. There is only one area, so a second call also
    // changes what an earlier reference sees. No field set here makes the area visible; the cases
    // count on Reset for that.
    area.Reset();
    area.id = 250;
    area.text = text ? StrDup(text) : nullptr;
    area.name = name ? StrDup(name) : nullptr;
    area.state = state;
    return area;
  }
  // Keeps the order of the slots, so comparing the result with log.played checks the order of the
  // sounds as well as their number.
  static std::vector<uint32_t> Records(std::initializer_list<u32> slots) {
    std::vector<uint32_t> ids;
    for (u32 slot : slots) ids.push_back(AdventureSoundRecord(slot));
    return ids;
  }
  const char* MapName() const { return adventure->currentMap ? adventure->currentMap->name.CStr() : ""; }
  // Back in the town on its start cell, nothing asked, nothing heard.
  void BackToTown() {
    adventure->questionUp = 0;
    adventure->travelListUp = 0;
    ASSERT_EQ(adventure->ChangeMap("STARTGAME", 0, 0, 0), 1);
    // Cleared last, so that nothing heard during the change of map itself counts towards the case.
    log.played.clear();
  }
  // Sums every filled slot, the dead included; the cases use only the difference between two sums.
  i32 PartyHp() const {
    i32 hp = 0;
    for (Character* member : game.party->members)
      if (member) hp += member->hp;
    return hp;
  }
  i32 LivingMembers() const {
    i32 n = 0;
    // Adds 1 or 0 for each slot; the test for null comes first, so an empty slot is never asked
    // whether it is dead.
    for (Character* member : game.party->members) n += member && !member->IsDead();
    return n;
  }
  i32 Handle(i32 kind, u32 action, MapArea* on) {
    // 7 is neither of the values the cases expect (0 and 1), so a handler that leaves the flag
    // unwritten shows up in lastRedraw.
    u32 redraw = 7;
    const i32 screen = Kind(kind).OnEvent(action, on, nullptr, &redraw);
    lastRedraw = redraw;
    return screen;
  }

  MapArea area;
  u32 lastRedraw = 0;
};

TEST_F(PassageTrips, AHoleAsksOnlyAtState255AndHurtsOnlyAFallThatHappened) {
  struct Case {
    const char* text;
    u8 state;
    u32 asks;
    const char* arrival;  // "" stays in the town
  };
  const Case cases[] = {
      {"dungeon01#Jump down?", 255, 1, "city01"},
      {"dungeon01#Jump down?", 0x30, 0, "dungeon01"},  // another open state falls without asking
      {"dungeon01", 255, 0, "dungeon01"},
      {"nowhere", 0x30, 0, "city01"},  // no such place: no fall, no blow
      {"#Jump down?", 255, 0, "city01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text << " state " << (int)c.state);
    BackToTown();
    // Measured anew for each case, so the blows of an earlier fall are not counted again.
    const i32 hpBefore = PartyHp(), living = LivingMembers();
    // With nobody alive the damage bounds below would both be 0 and would prove nothing.
    ASSERT_GT(living, 0);
    EXPECT_EQ(Handle(kHole01Up, kActionEnter, &Area(c.text, c.state)), 0);
    EXPECT_EQ(adventure->questionUp, c.asks);
    EXPECT_STREQ(MapName(), c.arrival);
    // The expected arrival also decides the rest: a case that ends in dungeon01 must have both
    // sounds and the damage, any other must have neither.
    const bool fell = std::string(c.arrival) == "dungeon01";
    if (c.asks) {
      EXPECT_STREQ(adventure->question.CStr(), "Jump down?");
      EXPECT_STREQ(adventure->questionTarget.CStr(), "dungeon01");
      EXPECT_EQ(adventure->questionStepBackOnNo, 1u);
      EXPECT_EQ(adventure->questionDarkFlash, 1u);
      // The question carries the climbing sound, not the fall's, because a party that says yes
      // goes down on purpose.
      EXPECT_EQ(adventure->questionYesSound, adventure->sounds[kSoundStairDown]);
    }
    if (fell) {
      EXPECT_EQ(log.played, Records({kSoundFall, kSoundHitClub}));
      // Only the sum is checked: with four living members the party must lose from 4 to 12 points
      // in all.
      EXPECT_GE(hpBefore - PartyHp(), living) << "each living member takes 1..3";
      EXPECT_LE(hpBefore - PartyHp(), 3 * living);
    } else {
      EXPECT_TRUE(log.played.empty());
      EXPECT_EQ(PartyHp(), hpBefore);
    }
  }
}

TEST_F(PassageTrips, AYesAtAHoleClimbsDownWithItsSoundAndNoBlow) {
  const i32 hpBefore = PartyHp();
  Handle(kHole01Up, kActionEnter, &Area("dungeon01#Jump down?", 255));
  // The trip now runs from the target stored with the question, which is why it differs from the
  // direct fall: one stair sound, no club hit and no lost hit points.
  adventure->AnswerYes();
  EXPECT_STREQ(MapName(), "dungeon01");
  EXPECT_EQ(log.played, Records({kSoundStairDown}));
  EXPECT_EQ(PartyHp(), hpBefore);
}

TEST_F(PassageTrips, APeriodicHoleSwallowsAWaitingPartyWhenItOpens) {
  HoleObject& hole = static_cast<HoleObject&>(Kind(kHole01Up));
  // In 0x31 the high digit 3 is the period and the low digit 1 picks the first step of each cycle,
  // so the hole is open at steps 0, 3, 6 and so on. Steps 1, 2 and 4 are therefore closed and step
  // 6 is open.
  Area("dungeon01", 0x31);
  for (u32 step : {1u, 2u, 4u}) {
    adventure->animationStep = step;
    EXPECT_EQ(hole.OnPartyCell(&area, nullptr, nullptr), 0);
    // While the hole is closed, stepping onto it is as harmless as waiting on it.
    EXPECT_EQ(Handle(kHole01Up, kActionEnter, &area), 0);
    EXPECT_STREQ(MapName(), "city01") << "closed at step " << step;
  }
  adventure->animationStep = 6;
  hole.OnPartyCell(&area, nullptr, nullptr);
  EXPECT_STREQ(MapName(), "dungeon01");
  EXPECT_EQ(log.played, Records({kSoundFall, kSoundHitClub}));
}

TEST_F(PassageTrips, ACoveredHoleIgnoresAWaitingPartyButNotAStep) {
  HoleObject& covered = static_cast<HoleObject&>(Kind(kHole01));
  // The case rests on this kind having a cover; without one, 0x3F would be a plain open hole.
  ASSERT_NE(covered.coverImageId, 0);
  // Low digit 15 means open at every step, so only the cover, and not the cycle, can hold back the
  // waiting party.
  Area("dungeon01", 0x3F);
  EXPECT_EQ(covered.OnPartyCell(&area, nullptr, nullptr), 0);
  EXPECT_STREQ(MapName(), "city01");
  EXPECT_EQ(Handle(kHole01, kActionEnter, &area), 0);
  EXPECT_STREQ(MapName(), "dungeon01");
  // The same state without a cover is only an open hole.
  BackToTown();
  static_cast<HoleObject&>(Kind(kHole01Up)).OnPartyCell(&Area("dungeon01", 0x3F), nullptr, nullptr);
  EXPECT_STREQ(MapName(), "dungeon01");
  // A question waiting for its answer is not asked again each tick.
  BackToTown();
  Handle(kHole01Up, kActionEnter, &Area("dungeon01#Jump down?", 255));
  // The altered text is a marker: asking again would put "Jump down?" back over it.
  adventure->question.Assign("changed");
  static_cast<HoleObject&>(Kind(kHole01Up)).OnPartyCell(&area, nullptr, nullptr);
  EXPECT_STREQ(adventure->question.CStr(), "changed");
}

TEST_F(PassageTrips, AMapExitGoesAtOnceOrStepsBackOnNo) {
  EXPECT_EQ(Handle(kMapExit, kActionEnter, &Area("dungeon01")), 0);
  EXPECT_STREQ(MapName(), "dungeon01");
  EXPECT_TRUE(log.played.empty()) << "no flash, no sound";
  BackToTown();
  const i32 x = town->partyX, y = town->partyY;
  // The party has not really walked here, so the cell it came from is planted by hand, one row
  // further on in y, for AnswerNo to return to.
  adventure->previousX = x;
  adventure->previousY = y + 1;
  Handle(kMapExit, kActionEnter, &Area("dungeon01#Leave the town?"));
  ASSERT_EQ(adventure->questionUp, 1u);
  EXPECT_EQ(adventure->questionFlash, 0u);
  adventure->AnswerNo();
  EXPECT_STREQ(MapName(), "city01");
  EXPECT_EQ(town->partyX, x);
  EXPECT_EQ(town->partyY, y + 1) << "back on the cell the party came from";
}

TEST_F(PassageTrips, APassageTreeTakesThePartyWithAFlashAndNoSound) {
  // All three texts have an empty target, and without a target even a text with a question asks
  // nothing.
  for (const char* nothing : {"#", "#Go through?", ""}) {
    EXPECT_EQ(Handle(kPassageTree, kActionBump, &Area(nothing)), 0);
    EXPECT_EQ(adventure->questionUp, 0u) << nothing;
    EXPECT_STREQ(MapName(), "city01") << nothing;
  }
  Handle(kPassageTree, kActionBump, &Area("dungeon01#Go through?"));
  ASSERT_EQ(adventure->questionUp, 1u);
  // A bump leaves the party on its own cell, so a no has no step to undo, unlike at a hole, a map
  // exit or a teleport.
  EXPECT_EQ(adventure->questionStepBackOnNo, 0u);
  EXPECT_EQ(adventure->questionFlash, 1u);
  EXPECT_EQ(adventure->questionDarkFlash, 1u);
  EXPECT_EQ(adventure->questionSoundSwitch, 0u);
  BackToTown();
  Handle(kPassageTree, kActionBump, &Area("dungeon01"));
  EXPECT_STREQ(MapName(), "dungeon01");
  EXPECT_TRUE(log.played.empty());
}

TEST_F(PassageTrips, StairsSoundTheirDirectionAtOnceOrOnYes) {
  struct Case {
    i32 kind;
    std::vector<uint32_t> sound;
  };
  // An empty list for the opening means it takes the same trip in silence.
  const Case cases[] = {
      {kStairDown, Records({kSoundStairDown})}, {kStairUp, Records({kSoundStairUp})}, {kExitHole, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    BackToTown();
    EXPECT_EQ(Handle(c.kind, kActionBump, &Area("dungeon01")), 0);
    EXPECT_STREQ(MapName(), "dungeon01");
    EXPECT_EQ(log.played, c.sound);
    BackToTown();
    Handle(c.kind, kActionBump, &Area("dungeon01#Climb?"));
    ASSERT_EQ(adventure->questionUp, 1u);
    EXPECT_TRUE(log.played.empty()) << "nothing heard before the answer";
    EXPECT_EQ(adventure->questionStepBackOnNo, 0u);
    adventure->AnswerYes();
    EXPECT_STREQ(MapName(), "dungeon01");
    EXPECT_EQ(log.played, c.sound);
    // A place the world does not hold: no climb, and no sound of one.
    BackToTown();
    Handle(c.kind, kActionBump, &Area("nowhere"));
    EXPECT_STREQ(MapName(), "city01");
    EXPECT_TRUE(log.played.empty());
    // A place the world holds that no floor shows (the cellar's bandit's
    // area shows only on his own cell): yes takes nobody anywhere, and
    // nothing is heard.
    BackToTown();
    // Unlike "nowhere" above, this text brings up its question, so the trip fails only after the
    // yes; the sound stored with the question must still wait for a trip that succeeds.
    Handle(c.kind, kActionBump, &Area("bandit#Climb?"));
    ASSERT_EQ(adventure->questionUp, 1u);
    adventure->AnswerYes();
    EXPECT_STREQ(MapName(), "city01");
    EXPECT_TRUE(log.played.empty());
  }
}

TEST_F(PassageTrips, ATeleportActsByItsState) {
  // Inactive: nothing.
  EXPECT_EQ(Handle(kTeleport, kActionEnter, &Area("dungeon01", 0)), 0);
  EXPECT_STREQ(MapName(), "city01");
  // Handle started the flag at 7, so 0 shows that the handler wrote it even though it did nothing
  // else.
  EXPECT_EQ(lastRedraw, 0u);
  // Active: the trip, with its sound, or the question first.
  for (u8 state : {1, 100, 253}) {
    // Both ends and a middle value of the plain active range; 0, 254 and 255 have meanings of
    // their own and are tried separately.
    SCOPED_TRACE((int)state);
    BackToTown();
    EXPECT_EQ(Handle(kTeleport, kActionEnter, &Area("dungeon01", state)), 0);
    EXPECT_STREQ(MapName(), "dungeon01");
    EXPECT_EQ(log.played, Records({kSoundSpellTeleport}));
  }
  BackToTown();
  Handle(kTeleport, kActionEnter, &Area("dungeon01#Step into the light?", 1));
  ASSERT_EQ(adventure->questionUp, 1u);
  EXPECT_EQ(adventure->questionStepBackOnNo, 1u);
  EXPECT_EQ(adventure->questionFlash, 1u);
  EXPECT_EQ(adventure->questionDarkFlash, 0u);
  adventure->AnswerYes();
  EXPECT_STREQ(MapName(), "dungeon01");
  EXPECT_EQ(log.played, Records({kSoundSpellTeleport}));
  // The way back.
  BackToTown();
  EXPECT_EQ(Handle(kTeleport, kActionEnter, &Area("dungeon01", 254)), 0);
  EXPECT_EQ(adventure->travelListUp, 1u);
  // No opener marks the way back; state 255 below opens the same list but names its circle. In
  // both, the area's target is not followed.
  EXPECT_EQ(adventure->travelOpener, nullptr);
  EXPECT_EQ(lastRedraw, 1u);
  EXPECT_STREQ(MapName(), "city01");
  // A travel circle: remembered, then the list it opened.
  BackToTown();
  // Compared by difference, since the party may already know some destinations.
  const i32 known = game.party->destinations.Count();
  EXPECT_EQ(Handle(kTeleport, kActionEnter, &Area("dungeon01", 255, "circle of the square")), 0);
  EXPECT_EQ(game.party->destinations.Count(), known + 1);
  EXPECT_EQ(adventure->travelListUp, 1u);
  EXPECT_EQ(adventure->travelOpener, &area);
  EXPECT_EQ(lastRedraw, 1u);
  EXPECT_STREQ(MapName(), "city01");
}

TEST_F(PassageTrips, TheEndingCircleOpensTheEndingOverTheKeptScreen) {
  // Set to values the handler must change, so the checks below cannot pass on leftovers.
  adventure->arg1 = adventure->arg2 = 5;
  adventure->kept = 0;
  MapArea& ending = Area("dungeon01", 1, TeleportObject::kEndingAreaName);
  // Pins the spelling itself, as the area above is built from the same constant and would match
  // whatever it held.
  EXPECT_STREQ(TeleportObject::kEndingAreaName, "journeysend");
  // The name outranks the state here: state 1 with this target would otherwise be an ordinary trip
  // to dungeon01.
  EXPECT_EQ(Handle(kTeleport, kActionEnter, &ending), (i32)kScreenEnding);
  EXPECT_FALSE(ending.IsVisible());
  EXPECT_EQ(adventure->kept, 1u);
  EXPECT_EQ(adventure->arg1, 0u);
  EXPECT_EQ(adventure->arg2, 0u);
  EXPECT_NE(adventure->viewImage, nullptr);
  EXPECT_STREQ(MapName(), "city01");
  // Hidden now, it ignores the party.
  EXPECT_EQ(Handle(kTeleport, kActionEnter, &ending), 0);
}

TEST_F(PassageTrips, AHiddenOrMissingAreaDoesNothing) {
  const struct {
    i32 kind;
    u32 action;
  } passages[] = {{kHole01Up, kActionEnter},
                  {kMapExit, kActionEnter},
                  {kPassageTree, kActionBump},
                  {kStairDown, kActionBump},
                  {kTeleport, kActionEnter}};
  const i32 hpBefore = PartyHp();
  for (auto p : passages) {
    SCOPED_TRACE(p.kind);
    // State 1 is an open hole and an active teleport, so only the missing visible flag can keep
    // these two from acting.
    MapArea& hidden = Area("dungeon01", 1);
    hidden.flags &= (u8)~MapArea::kVisible;
    EXPECT_EQ(Handle(p.kind, p.action, &hidden), 0);
    EXPECT_EQ(Handle(p.kind, p.action, nullptr), 0);
    EXPECT_EQ(lastRedraw, 0u);
    EXPECT_STREQ(MapName(), "city01");
    EXPECT_EQ(adventure->questionUp, 0u);
  }
  MapArea& hidden = Area("dungeon01", 1);
  hidden.flags = 0;
  EXPECT_EQ(static_cast<HoleObject&>(Kind(kHole01Up)).OnPartyCell(&hidden, nullptr, nullptr), 0);
  EXPECT_STREQ(MapName(), "city01");
  // The log is not cleared between the passages, so this covers the whole loop as well as the
  // waiting party.
  EXPECT_TRUE(log.played.empty());
  EXPECT_EQ(PartyHp(), hpBefore);
}

// The circle drawn in the view: an inactive one is painted plain; an
// active one records its hot spot and state, and its nine sparkles move
// every fourth tick (option 0) until it is seen from elsewhere.
TEST_F(PassageTrips, AnActiveCircleSparklesUntilItIsSeenFromElsewhere) {
  TeleportObject& circle = static_cast<TeleportObject&>(Kind(kTeleport));
  circle.LoadImages(adventure->backgroundObject ? adventure->backgroundObject->shadeSet : nullptr, nullptr);
  ASSERT_NE(circle.circleSprites.At(0), nullptr);
  ASSERT_NE(circle.sparkleSprites.At(0), nullptr);
  MapCell cell{};
  cell.variant = 3;
  // Draw is called here without the view's own painting around it, so the pass is set by hand and
  // put back to 0 at the end.
  adventure->drawingPass = 1;
  adventure->hotSpotCount = 0;
  Area("dungeon01", 0);
  circle.Draw(&area, 1, 2, 0, 0, &cell, 0);
  EXPECT_EQ(adventure->hotSpotCount, 0u);
  EXPECT_EQ(circle.FindRuntimeState(&area), nullptr);

  area.state = 1;
  circle.Draw(&area, 1, 2, 0, 0, &cell, 0);
  ASSERT_EQ(adventure->hotSpotCount, 1u);
  const ViewRecord& spot = adventure->hotSpots[0];
  TeleportState* state = static_cast<TeleportState*>(circle.FindRuntimeState(&area));
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(state->colour, 3);
  // Reads the live state at each call and returns a copy, all x values followed by all y values,
  // so snapshots can be compared later.
  auto Positions = [state] {
    std::vector<i32> at(state->sparkleX, state->sparkleX + TeleportState::kSparkles);
    at.insert(at.end(), state->sparkleY, state->sparkleY + TeleportState::kSparkles);
    return at;
  };
  std::vector<std::vector<i32>> seen;
  for (int tick = 0; tick < 5; ++tick) {
    circle.Animate(&area, &cell, -1, nullptr, 1, 2, 0, spot.x, spot.y);
    seen.push_back(Positions());
  }
  // The count of ticks starts at 0 and the sparkles move when it is a multiple of 4: ticks 0 and 4
  // of this loop move them, 1 to 3 do not, and the count ends at 5.
  EXPECT_NE(seen[0], std::vector<i32>(2 * TeleportState::kSparkles, 0)) << "placed on the first tick";
  EXPECT_EQ(seen[1], seen[0]);
  EXPECT_EQ(seen[3], seen[0]);
  EXPECT_NE(seen[4], seen[0]) << "scattered anew on the fourth tick after";
  EXPECT_EQ(state->frame, 5);

  // Drawn again from the same place it goes on; from another it starts over.
  adventure->hotSpotCount = 0;
  circle.Draw(&area, 1, 2, 0, 0, &cell, 0);
  EXPECT_EQ(state->frame, 5);
  // Emptying the list lets the next draw record into slot 0 again, the one that spot refers to.
  adventure->hotSpotCount = 0;
  circle.Draw(&area, 2, 2, 0, 0, &cell, 0);
  EXPECT_EQ(state->frame, 0);
  EXPECT_EQ(Positions(), std::vector<i32>(2 * TeleportState::kSparkles, 0));

  // Without a sparkle picture only the circle shows: nothing moves.
  circle.sparkleSprites.Free();
  // The count is back at 0, a tick that would place the sparkles; they stay at zero for want of a
  // picture, yet the count still goes on to 1.
  circle.Animate(&area, &cell, -1, nullptr, 2, 2, 0, spot.x, spot.y);
  EXPECT_EQ(Positions(), std::vector<i32>(2 * TeleportState::kSparkles, 0));
  EXPECT_EQ(state->frame, 1);
  adventure->drawingPass = 0;
}

}  // namespace
