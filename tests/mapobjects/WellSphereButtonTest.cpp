// The well, the sphere stand and the button on the built town: what a
// drink does by the cell's option, the 25-hour locks, the cell a well
// leaves walkable and a stand fills, and the toggle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adventure/AdventureScreen.h"
#include "core/Character.h"
#include "core/MapCell.h"
#include "core/Party.h"
#include "mapobjects/ButtonObject.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectRegistry.h"
#include "mapobjects/SphereStandObject.h"
#include "mapobjects/WellObject.h"
#include "platform/RecordIds.h"
#include "platform/SoundPlayer.h"
#include "support/TownFixture.h"

namespace {

constexpr i32 kWell = 136, kSphereStand = 146, kButton = 44;

class UsedAhead : public TownFixture {
 protected:
  void SetUp() override {
    BuiltDataFixture::SetUp();
    Begin();
    area.Reset();
    area.id = 250;
    area.flags = MapArea::kVisible;
    cell = MapCell{};
  }
  std::string Message() const { return adventure->message.CStr() ? adventure->message.CStr() : ""; }
  i32 Use(i32 kind, u32& redraw) {
    redraw = 7;
    return game.registry->GetKind(kind)->OnEvent(kActionUse, &area, &cell, &redraw);
  }
  uint32_t LastSound() const { return log.played.empty() ? 0 : log.played.back(); }


  MapArea area;
  MapCell cell;
};

TEST_F(UsedAhead, EachOptionOfTheWellHasItsDrink) {
  Party& party = *game.party;
  Character* first = party.members[0];
  ASSERT_NE(first, nullptr);
  const std::string opening = "After drinking from the well, ";
  struct Case {
    u8 option;
    const char* ending;
  };
  const Case cases[] = {
      {0, "you feel better."},
      {1, "you feel you're full of power."},
      {2, "you feel you're poisoned!"},
      {3, "you feel you're blessed!"},
      {4, "you feel Gods are with you for an hour."},
      {5, "nothing happens."},  // nobody is dead
      {6, ""},                  // an option past the table only opens the message
  };
  adventure->gameTime = 60 * 24 * 3;
  for (const Case& c : cases) {
    SCOPED_TRACE((int)c.option);
    first->hp = 1;
    first->poison = 0;
    party.effectLevel[kEffectBless] = party.effectLevel[kEffectStoneSkin] = 0;
    cell.option = c.option;
    area.time = 0;
    log.played.clear();
    u32 redraw = 0;
    EXPECT_EQ(Use(kWell, redraw), 0);
    EXPECT_EQ(redraw, 0u);
    EXPECT_EQ(Message(), opening + c.ending);
    EXPECT_EQ(area.time, adventure->gameTime) << "every drink locks the well";
    EXPECT_EQ(LastSound(), AdventureSoundRecord(kSoundWell));
    EXPECT_EQ(first->hp > 1, c.option <= 1) << "healed";
    EXPECT_EQ(first->hp == first->maxHp, c.option == 1) << "full";
    EXPECT_EQ(first->poison != 0, c.option == 2) << "poisoned";
    EXPECT_EQ(party.effectLevel[kEffectBless] != 0, c.option == 3 || c.option == 4) << "blessed";
    EXPECT_EQ(party.effectLevel[kEffectStoneSkin] != 0, c.option == 4) << "the gods' hour";
  }
  // The dead wake up at option 5.
  first->flags |= kCharacterDead;
  first->hp = 0;
  cell.option = 5;
  area.time = 0;
  u32 redraw = 0;
  Use(kWell, redraw);
  EXPECT_EQ(Message(), opening + "you see dead members wake up!");
  EXPECT_FALSE(first->IsDead());
}

TEST_F(UsedAhead, TheWellAndTheSphereWaitTwentyFiveHours) {
  struct Case {
    i32 kind;
    const char* refusal;
    const char* taken;
    u32 takenSound;
  };
  const Case cases[] = {
      {kWell, "The well doesn't allow you to drink.", "After drinking from the well, you feel better.", kSoundWell},
      {kSphereStand, "You touch the sphere, but nothing happens.",
       "You touch the sphere and feel your mana is restored.", kSoundMagicHappen},
  };
  const u32 tenOClock = 10 * 60;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    area.state = 1;  // the sphere is there
    area.time = 0;
    cell.option = 0;
    adventure->gameTime = tenOClock;
    u32 redraw = 0;
    Use(c.kind, redraw);
    EXPECT_EQ(Message(), c.taken) << "the first use always works";
    EXPECT_EQ(area.time, tenOClock);
    // 24 hours later it refuses, with the message sound; 25 hours later
    // it works again.
    adventure->gameTime = tenOClock + 24 * 60;
    Use(c.kind, redraw);
    EXPECT_EQ(Message(), c.refusal);
    EXPECT_EQ(LastSound(), AdventureSoundRecord(kSoundMessage));
    EXPECT_EQ(area.time, tenOClock) << "a refusal does not renew the lock";
    adventure->gameTime = tenOClock + 25 * 60;
    Use(c.kind, redraw);
    EXPECT_EQ(Message(), c.taken);
    EXPECT_EQ(LastSound(), AdventureSoundRecord(c.takenSound));
  }
}

TEST_F(UsedAhead, TheSphereRestoresSpellPointsOnlyWhileItIsThere) {
  Character* first = game.party->members[0];
  ASSERT_NE(first, nullptr);
  first->maxSp = 10;
  first->sp = 0;
  adventure->gameTime = 1000;
  adventure->ShowMessage("", 0);
  u32 redraw = 0;
  area.state = 0;  // taken away
  EXPECT_EQ(Use(kSphereStand, redraw), 0);
  EXPECT_EQ(first->sp, 0);
  EXPECT_EQ(area.time, 0u);
  EXPECT_TRUE(log.played.empty());
  area.state = 1;
  Use(kSphereStand, redraw);
  EXPECT_EQ(first->sp, 10);
  // A placement starts with its sphere.
  MapArea fresh;
  game.registry->GetKind(kSphereStand)->InitArea(&fresh);
  EXPECT_EQ(fresh.state, 1);
}

// A well stands in a walkable cell: the party, the monsters and whatever
// flies pass it. A sphere stand fills its cell while it is there.
TEST_F(UsedAhead, AWellLeavesItsCellWalkableWhereAStandFillsIt) {
  MapCell* well = town->GetCell(8, 7);
  ASSERT_NE(well, nullptr);
  ASSERT_EQ(well->kind, kWell) << "the town square's well";
  EXPECT_EQ(town->IsCellBlocked(well, 1), 0) << "the party and the monsters step onto it";
  EXPECT_EQ(adventure->IsEffectBlocked(well, 0), 0u) << "a flight passes it";
  struct Case {
    i32 kind;
    i32 visible, absent, hidden;  // IsBlocking with a shown area, none, a hidden one
  };
  const Case cases[] = {{kWell, 0, 0, 0}, {kSphereStand, 1, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    MapObject* object = game.registry->GetKind(c.kind);
    area.flags = MapArea::kVisible;
    EXPECT_EQ(object->IsBlocking(&area), c.visible);
    EXPECT_EQ(object->IsBlocking(nullptr), c.absent);
    area.flags = 0;
    EXPECT_EQ(object->IsBlocking(&area), c.hidden);
  }
}

TEST_F(UsedAhead, AButtonTogglesWithItsSounds) {
  struct Case {
    u8 before, after;
    u32 sound;
  };
  // Any nonzero state counts as on.
  for (Case c : {Case{0, 1, kSoundButtonOn}, Case{1, 0, kSoundButtonOff}, Case{3, 0, kSoundButtonOff}}) {
    SCOPED_TRACE((int)c.before);
    area.state = c.before;
    u32 redraw = 0;
    EXPECT_EQ(Use(kButton, redraw), 0);
    EXPECT_EQ(redraw, 1u);
    EXPECT_EQ(area.state, c.after);
    EXPECT_EQ(LastSound(), AdventureSoundRecord(c.sound));
  }
  // Hidden, it stays as it is and is silent.
  area.flags = 0;
  area.state = 0;
  log.played.clear();
  u32 redraw = 7;
  Use(kButton, redraw);
  EXPECT_EQ(area.state, 0);
  EXPECT_TRUE(log.played.empty());
}

TEST_F(UsedAhead, TheKnobHasAPlaceAtEveryDepthTheButtonIsSeen) {
  auto& button = static_cast<ButtonObject&>(*game.registry->GetKind(kButton));
  struct Case {
    i32 depth, column, face;
    i32 dx, dy;
  };
  const Case cases[] = {
      {1, 2, 0, 17, 19}, {4, 2, 0, 4, 6}, {5, 2, 0, 0, 0},  // the front knob, none to move at depth 5
      {1, 3, 1, 3, 16},  {5, 3, 1, 0, 5},                   // the side knob, down to the farthest side
      {1, 1, 1, 3 + 4, 16},                                 // the left wall's knob shifts toward the wall
  };
  const ViewPlacement at = {100, 50, 0};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "depth " << c.depth << " column " << c.column);
    const PictureChoice choice = ButtonObject::ChoosePicture(c.depth, c.column, c.face);
    ASSERT_TRUE(choice.Drawn());
    const ViewPlacement knob = button.PlaceKnob(choice, at, c.depth, c.column);
    EXPECT_EQ(knob.x - at.x, c.dx);
    EXPECT_EQ(knob.y - at.y, c.dy);
  }
}

}  // namespace
