// What the switches, traps, cracks, plants and the magic stone do when the
// party steps on them, uses them or hits them, on the built town: their
// states, messages, sounds and the hours they wait.
#include <gtest/gtest.h>

#include <cstring>

#include "support/TownFixture.h"
#include "content/Item.h"
#include "content/ItemCatalogue.h"
#include "content/ItemKind.h"
#include "content/ItemList.h"
#include "core/Character.h"
#include "core/MapCell.h"
#include "core/Party.h"
#include "mapobjects/FloorSwitchObject.h"
#include "mapobjects/FruitBushObject.h"
#include "mapobjects/HerbFlowerObject.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectRegistry.h"
#include "mapobjects/SceneryObject.h"
#include "mapobjects/SpellTrapObject.h"
#include "platform/TextHelpers.h"

namespace {

constexpr i32 kLever01 = 45, kBush01 = 31, kRock01 = 73, kFlower03 = 94, kCrack01 = 67, kPool01 = 79,
              kFloorSwitch = 147;
constexpr u32 kHour = 60;

class SwitchesAndPlants : public TownFixture {
 protected:
  void SetUp() override {
    BuiltDataFixture::SetUp();
    Begin();
  }

  // A placement's own area, fresh for each case.
  MapArea& Area(u8 state = 0, const char* text = nullptr) {
    area.Reset();
    area.id = 250;
    area.flags = MapArea::kVisible;
    area.state = state;
    area.text = text ? StrDup(text) : nullptr;
    return area;
  }
  // The first item kind with or without the light flag.
  u32 KindWith(u32 light) {
    for (u32 id = 1; id < 256; ++id) {
      const ItemKind* kind = game.items->GetKind(id);
      if (kind && ((kind->flags & kItemLight) != 0) == (light != 0)) return id;
    }
    return 0;
  }
  u32 Sounded(u32 slot) const { return log.Played(slot) ? 1 : 0; }

  MapArea area;
  MapCell cell{};
};

TEST_F(SwitchesAndPlants, TheFloorSwitchFollowsWhatStandsOnItsCell) {
  // The rule: the party, a monster or a heavy item presses it.
  struct Case {
    u8 monster, pile;
    u32 party, heavy;
    u8 pressed;
  } cases[] = {
      {0, 0, 0, 0, 0}, {1, 0, 0, 0, 1}, {0, 0, 1, 0, 1}, {0, 3, 0, 1, 1}, {0, 3, 0, 0, 0}, {0, 0, 0, 1, 0},
  };
  for (const Case& c : cases) {
    MapCell probe{};
    probe.monster[0] = c.monster;
    probe.pile = c.pile;
    EXPECT_EQ(FloorSwitchObject::IsPressedBy(probe, c.party, c.heavy), c.pressed)
        << (int)c.monster << " " << (int)c.pile << " " << c.party << " " << c.heavy;
  }

  // A real pile in the cell ahead: a light item alone leaves it up, a
  // heavy one presses it, and taking that away releases it.
  FloorSwitchObject& plate = Kind<FloorSwitchObject>(kFloorSwitch);
  Stand(11, 12, 0);
  MapCell* ahead = adventure->GetViewCell(2, 1);
  ASSERT_NE(ahead, nullptr);
  ahead->monster[0] = 0;
  const u32 light = KindWith(1), heavy = KindWith(0);
  ASSERT_NE(light, 0u);
  ASSERT_NE(heavy, 0u);
  ItemList* pile = new ItemList(&game);
  pile->Insert(game.items->CreateItem(light, 0));
  ahead->pile = (u8)town->AddPile(pile);
  ASSERT_NE(ahead->pile, 0);
  MapArea& plateArea = Area(1);
  u32 redraw = 0;
  plate.OnItemScreenClosed(&plateArea, ahead, &redraw);
  EXPECT_EQ(plateArea.state, 0);
  Item* weight = game.items->CreateItem(heavy, 0);
  pile->Insert(weight);
  plate.OnItemScreenClosed(&plateArea, ahead, &redraw);
  EXPECT_EQ(plateArea.state, 1);
  pile->Remove(weight);
  delete weight;
  plate.OnItemScreenClosed(&plateArea, ahead, &redraw);
  EXPECT_EQ(plateArea.state, 0);

  // Stepping on it sounds it down; stepping off sounds it up even when
  // nothing changed, and asks for a redraw only on a change.
  ahead->pile = 0;
  MapCell* own = adventure->GetViewCell(2, 0);
  plate.OnEnter(&plateArea, own, &redraw);
  EXPECT_EQ(plateArea.state, 1);
  EXPECT_TRUE(Sounded(kSoundFloorButtonDown));
  plate.OnLeave(&plateArea, ahead, &redraw);
  EXPECT_EQ(redraw, 1u);
  log.played.clear();
  plate.OnLeave(&plateArea, ahead, &redraw);
  EXPECT_EQ(redraw, 0u);
  EXPECT_TRUE(Sounded(kSoundFloorButtonUp));

  // A hidden switch keeps its state.
  plateArea.state = 1;
  plateArea.flags = 0;
  plate.OnLeave(&plateArea, ahead, &redraw);
  EXPECT_EQ(plateArea.state, 1);
}

TEST_F(SwitchesAndPlants, TheTownLeverOpensTheCellarDoorOnItsFirstPull) {
  // The party already holds the key behind it, so the door's word is the
  // last one said.
  MapArea* lever = town->FindAreaByName("lever");
  ASSERT_NE(lever, nullptr);
  ASSERT_EQ(game.party->TakeItemFromArea(lever, "cellkey", 1), 1);
  adventure->ShowMessage("", 0);
  Stand(3, 10, 2);
  ASSERT_EQ(lever->state, 0);
  EXPECT_EQ(adventure->Interact(kActionUse, adventure->GetViewCell(2, 1), 7, 0, nullptr), 0u);
  EXPECT_EQ(lever->state, 1);
  EXPECT_STREQ(Message(), "The cellar door on your left grinds open.");
  EXPECT_TRUE(Sounded(kSoundLever));
  EXPECT_EQ(adventure->Interact(kActionUse, adventure->GetViewCell(2, 1), 7, 0, nullptr), 0u);
  EXPECT_EQ(lever->state, 0);
  EXPECT_STREQ(Message(), "The cellar door on your left grinds shut.");

  // A state a script set to 5 is on, and one use turns it off; a hidden
  // lever does nothing.
  MapObject& kind = *game.registry->GetKind(kLever01);
  u32 redraw = 0;
  MapArea& scripted = Area(5);
  kind.OnUse(&scripted, nullptr, &redraw);
  EXPECT_EQ(scripted.state, 0);
  EXPECT_EQ(redraw, 1u);
  scripted.flags = 0;
  kind.OnUse(&scripted, nullptr, &redraw);
  EXPECT_EQ(scripted.state, 0);
  EXPECT_EQ(redraw, 0u);
}

TEST_F(SwitchesAndPlants, TheSpellTrapFiresAtThePartyAtTheLevelOfItsFirstFiring) {
  SpellTrapObject& trap = Kind<SpellTrapObject>(kPool01);
  ASSERT_EQ(trap.sparkleImageId, 7530);
  MapArea& trapArea = Area();
  trap.InitArea(&trapArea);
  EXPECT_EQ(trapArea.value, 1);
  Character* first = game.party->GetFirstMember(0);
  ASSERT_NE(first, nullptr);
  first->level = 3;
  const i32 highest = game.party->GetMaxLevel();
  ASSERT_GE(highest, 3);
  const u32 busy = adventure->busyCounter;
  u32 redraw = 1;
  trap.OnEnter(&trapArea, nullptr, &redraw);
  EXPECT_EQ(redraw, 0u);
  EXPECT_EQ(trapArea.value, highest);
  ASSERT_NE(adventure->flyingEffect, nullptr);
  EXPECT_EQ(adventure->flyingEffect->area, &trapArea);
  EXPECT_EQ(adventure->flyingEffect->outgoing, 0u);
  EXPECT_EQ(adventure->busyCounter, busy + 1);

  // A flight already in the air refuses the next: the view is not held
  // busy for it. A stronger party later does not change the level.
  first->level = (u32)highest + 5;
  trap.OnEnter(&trapArea, nullptr, &redraw);
  EXPECT_EQ(adventure->busyCounter, busy + 1);
  EXPECT_EQ(trapArea.value, highest);
}

TEST_F(SwitchesAndPlants, AHitOnACrackTakesTheWallAwayOnce) {
  MapObject& crack = *game.registry->GetKind(kCrack01);
  MapArea* wall = town->FindAreaByName("loosewall");
  ASSERT_NE(wall, nullptr);
  wall->flags |= MapArea::kVisible;
  cell.area = wall->id;
  u32 redraw = 0;
  crack.OnHit(nullptr, &cell, &redraw);
  EXPECT_FALSE(wall->IsVisible());
  EXPECT_EQ(redraw, 1u);
  EXPECT_TRUE(Sounded(kSoundHitAxe));
  log.played.clear();
  crack.OnHit(nullptr, &cell, &redraw);
  EXPECT_EQ(redraw, 0u);
  EXPECT_TRUE(Sounded(kSoundHitMiss));
}

TEST_F(SwitchesAndPlants, TheBushFeedsOncePer25HoursAndTheFlowerOncePer24) {
  FruitBushObject& bush = Kind<FruitBushObject>(kBush01);
  u32 redraw = 0;
  // A bush without fruits does not answer.
  MapArea& bare = Area(0);
  bush.OnUse(&bare, nullptr, &redraw);
  EXPECT_STREQ(Message(), "");

  struct Case {
    u32 minutesAgo;
    const char* said;
  } bushCases[] = {
      {25 * kHour - 1, "You can't find mellow fruits on the bush."},
      {25 * kHour, "You find mellow fruits on the bush and you're eating them all."},
  };
  adventure->gameTime = 40 * kHour;
  for (const Case& c : bushCases) {
    MapArea& fruits = Area(1);
    fruits.time = adventure->gameTime - c.minutesAgo;
    game.party->PoisonAll(5);
    bush.OnUse(&fruits, nullptr, &redraw);
    EXPECT_STREQ(Message(), c.said) << c.minutesAgo;
  }
  EXPECT_EQ(area.time, adventure->gameTime);
  EXPECT_TRUE(Sounded(kSoundEat));
  Character* first = game.party->GetFirstMember(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetPoison(), 0);

  HerbFlowerObject& flower = Kind<HerbFlowerObject>(kFlower03);
  ASSERT_EQ(flower.itemKind, 88u);
  Case flowerCases[] = {{24 * kHour - 1, "You can't find seasoned flowers."}, {24 * kHour, "You pick seasoned flowers."}};
  for (const Case& c : flowerCases) {
    MapArea& flowers = Area(0, "herb");
    flowers.time = adventure->gameTime - c.minutesAgo;
    flower.OnUse(&flowers, nullptr, &redraw);
    EXPECT_STREQ(Message(), c.said) << c.minutesAgo;
  }
  String tag;
  game.party->QualifyTag("herb", tag);
  EXPECT_TRUE(game.party->HasItem(tag.CStr()));
  EXPECT_NE(std::strchr(tag.CStr(), '@'), nullptr);
  EXPECT_EQ(area.time, adventure->gameTime);
}

TEST_F(SwitchesAndPlants, AFlowerWaitsForSomebodyAbleToPickIt) {
  HerbFlowerObject& flower = Kind<HerbFlowerObject>(kFlower03);
  for (i32 i = 0; i < kPartySize; ++i)
    if (Character* member = game.party->members[i]) member->flags |= kCharacterDead;
  ASSERT_TRUE(game.party->IsDisabled());
  adventure->ShowMessage("", 0);
  MapArea& flowers = Area();
  u32 redraw = 0;
  flower.OnUse(&flowers, nullptr, &redraw);
  EXPECT_STREQ(Message(), "");
  EXPECT_EQ(flowers.time, 0u);
}

TEST_F(SwitchesAndPlants, TheMagicStoneRaisesOneMemberOnce) {
  SceneryObject& stone = Kind<SceneryObject>(kRock01);
  ASSERT_TRUE(stone.options & SceneryObject::kOptionMagicStone);
  u32 redraw = 0;
  MapArea& touched = Area(0);
  stone.OnUse(&touched, nullptr, &redraw);
  EXPECT_STREQ(Message(), "By touching the magic stone, one of the characters reached the next level.");
  EXPECT_EQ(touched.state, 1);
  EXPECT_TRUE(Sounded(kSoundMagicHappen));
  stone.OnUse(&touched, nullptr, &redraw);
  EXPECT_STREQ(Message(), "You're touching the stone, but nothing happens.");

  // Nobody alive to touch it: nothing at all.
  for (i32 i = 0; i < kPartySize; ++i)
    if (Character* member = game.party->members[i]) member->flags |= kCharacterDead;
  adventure->ShowMessage("", 0);
  MapArea& fresh = Area(0);
  stone.OnUse(&fresh, nullptr, &redraw);
  EXPECT_STREQ(Message(), "");
  EXPECT_EQ(fresh.state, 0);
}

}  // namespace

namespace {

// A sparkle is born on the trap's picture at full size, shrinks a step at
// the end of each period and dies after its fourth, to be born again.
TEST(SpellTrapSparkles, ShrinkEachPeriodAndDieAfterTheFourth) {
  SparkleState state{};
  // Without random numbers every draw is 0: the period is 8 and the
  // sparkle sits at 18% and 23% of a 100 x 50 picture.
  EXPECT_EQ(SpellTrapObject::StepSparkle(state, 0, 100, 50, nullptr), 4);
  EXPECT_EQ(state.xOffset[0], 18);
  EXPECT_EQ(state.yOffset[0], 11);
  EXPECT_EQ(state.period[0], 8);
  struct Case {
    i32 tick;  // counted from the first
    u8 before;
    u8 after;
  } cases[] = {{7, 4, 3}, {8, 3, 3}, {15, 3, 2}, {31, 1, 0}};
  i32 tick = 0;
  for (const Case& c : cases) {
    u8 before = 0;
    while (tick < c.tick) {
      before = SpellTrapObject::StepSparkle(state, 0, 100, 50, nullptr);
      ++tick;
    }
    EXPECT_EQ(before, c.before) << c.tick;
    EXPECT_EQ(state.sizeStep[0], c.after) << c.tick;
  }
  EXPECT_EQ(state.xOffset[0], 0);
  // The next tick brings it back at full size.
  EXPECT_EQ(SpellTrapObject::StepSparkle(state, 0, 100, 50, nullptr), 4);
  EXPECT_EQ(state.xOffset[0], 18);
}

}  // namespace
