// What the floor trap, the wall trap, the wall of force, the web and the
// spider egg do to the party in the built town: the blows, the blades'
// clock, the fireball's line, the push back, the tearing and breaking.
#include <gtest/gtest.h>

#include <cstdint>

#include "adventure/ViewRecord.h"
#include "core/Character.h"
#include "core/MapCell.h"
#include "core/Party.h"
#include "mapobjects/EggObject.h"
#include "mapobjects/InteractAction.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectRegistry.h"
#include "mapobjects/TrapObject.h"
#include "mapobjects/WallOfForceObject.h"
#include "mapobjects/WallTrapObject.h"
#include "mapobjects/WebObject.h"
#include "support/TownFixture.h"

namespace {

constexpr i32 kWeb02 = 69, kWallTrap = 124, kTrap01 = 137, kSpiderEgg01 = 149, kWallOfForce = 158;
// The open stretch of the town square north of (11, 12).
constexpr i32 kSquareX = 11, kSquareY = 12, kNorth = 0;

class TrapsAndBarriers : public TownFixture {
 protected:
  void SetUp() override {
    BuiltDataFixture::SetUp();
    Begin();
  }

  // A placement's own area, fresh for each case; the town has no area 250.
  MapArea& Area(u8 state = 0, u8 flags = MapArea::kVisible) {
    area.Reset();
    area.id = 250;
    area.flags = flags;
    area.state = state;
    return area;
  }
  // Every member alive with hp to spare, the first at that level and the
  // others below it.
  void HealthyParty(u32 bestLevel) {
    for (Character* member : game.party->members) {
      if (!member) continue;
      member->level = 1;
      member->hp = 500;
    }
    Character* first = game.party->GetFirstMember(0);
    ASSERT_NE(first, nullptr);
    first->level = bestLevel;
  }
  u32 Heard(u32 slot) const { return log.Played(slot) ? 1 : 0; }

  MapArea area;
};

TEST_F(TrapsAndBarriers, TheFloorTrapHurtsAtTheLevelOfItsFirstTriggering) {
  TrapObject& trap = Kind<TrapObject>(kTrap01);
  EXPECT_EQ(trap.bladeHeight[0], 7);
  EXPECT_EQ(trap.bladeHeight[5], 79);
  MapArea& trapArea = Area();
  trap.InitArea(&trapArea);
  EXPECT_EQ(trapArea.value, 1);
  trapArea.value = 0;
  HealthyParty(4);
  u32 redraw = 0;
  trap.OnEvent(kActionEnter, &trapArea, nullptr, &redraw);
  EXPECT_EQ(redraw, 1u);
  EXPECT_EQ(trapArea.value, 4);
  EXPECT_TRUE(Heard(kSoundSpearTrap));
  for (Character* member : game.party->members)
    if (member) {
      EXPECT_EQ(member->hp, 500 - 15);
    }
  // A stronger party later meets the same trap.
  HealthyParty(9);
  trap.OnEnter(&trapArea, nullptr, &redraw);
  EXPECT_EQ(trapArea.value, 4);
  EXPECT_EQ(game.party->GetFirstMember(0)->hp, 500 - 15);

  // The highest level a trap can hold kills outright rather than healing.
  trapArea.value = INT16_MAX;
  trap.OnEnter(&trapArea, nullptr, &redraw);
  for (Character* member : game.party->members)
    if (member) {
      EXPECT_LE(member->hp, 0);
    }

  // A hidden trap or none at all does nothing.
  log.played.clear();
  HealthyParty(4);
  trap.OnEnter(&Area(0, 0), nullptr, &redraw);
  trap.OnEnter(nullptr, nullptr, &redraw);
  EXPECT_EQ(redraw, 0u);
  EXPECT_TRUE(log.played.empty());
  EXPECT_EQ(game.party->GetFirstMember(0)->hp, 500);
}

TEST_F(TrapsAndBarriers, TheBladesRiseFor42TicksAndEachEntryRestartsThem) {
  TrapState state{};
  state.frame = 0;
  state.wait = 1;
  state.running = 1;
  i32 ticksOf[TrapObject::kBladeSteps] = {};
  i32 ticks = 0, ends = 0;
  for (; ticks < 100 && state.running; ++ticks) {
    ++ticksOf[TrapObject::StepBlades(state)];
    ends += state.running == 0;
  }
  EXPECT_EQ(ticks, 42);
  EXPECT_EQ(ends, 1);
  for (i32 frame = 0; frame < TrapObject::kBladeSteps; ++frame)
    EXPECT_EQ(ticksOf[frame], frame <= 5 ? 1 : 2) << frame;

  // On the town's map: a second entry mid-way starts again from the
  // ground, and the blades stop after their last step.
  TrapObject& trap = Kind<TrapObject>(kTrap01);
  MapArea& trapArea = Area();
  trapArea.value = 2;
  HealthyParty(2);
  u32 redraw = 0;
  trap.OnEnter(&trapArea, nullptr, &redraw);
  for (i32 i = 0; i < 10; ++i) trap.Animate(&trapArea, nullptr, -1, nullptr, 0, 2, 0, 0, 0);
  auto* kept = static_cast<TrapState*>(town->FindObjectState(TrapObject::kClassCode, trapArea.id));
  ASSERT_NE(kept, nullptr);
  EXPECT_GT(kept->frame, 5);
  trap.OnEnter(&trapArea, nullptr, &redraw);
  EXPECT_EQ(kept->frame, 0);
  EXPECT_EQ(kept->wait, 1);
  EXPECT_EQ(kept->running, 1);
  for (i32 i = 0; i < 42; ++i) trap.Animate(&trapArea, nullptr, -1, nullptr, 0, 2, 0, 0, 0);
  EXPECT_EQ(kept->running, 0);
}

TEST_F(TrapsAndBarriers, TheWallTrapShootsOnlyAlongAClearLineOneToFiveCellsAhead) {
  WallTrapObject& wallTrap = Kind<WallTrapObject>(kWallTrap);
  town->facing = kNorth;
  Stand(kSquareX, kSquareY, kNorth);
  HealthyParty(3);
  struct Case {
    i32 distance;       // cells north of the party; -1 placed nowhere
    u32 facesTheParty;  // the opening on the side turned to the party
    u32 fires;
  } cases[] = {{-1, 1, 0}, {0, 1, 0}, {1, 1, 1}, {3, 1, 1}, {5, 1, 1}, {6, 1, 0}, {2, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "distance " << c.distance << " facing " << c.facesTheParty);
    MapArea& trapArea = Area();
    MapCell* placed = c.distance >= 0 ? town->GetCell(kSquareX, kSquareY - c.distance) : nullptr;
    const i32 side = c.facesTheParty ? adventure->backDirection : adventure->leftDirection;
    if (placed) {
      placed->sideKind[side] = (u8)kWallTrap;
      placed->sideArea[side] = (u8)trapArea.id;
    }
    const u32 busy = adventure->busyCounter;
    wallTrap.Run(&trapArea);
    EXPECT_EQ(adventure->flyingEffect != nullptr, c.fires != 0);
    EXPECT_EQ(adventure->busyCounter, busy + c.fires);
    if (c.fires) {
      EXPECT_EQ(adventure->flyingEffect->depth, 2 * c.distance);
      EXPECT_EQ(adventure->flyingEffect->outgoing, 0u);
      EXPECT_EQ(adventure->flyingEffect->area, &trapArea);
      EXPECT_EQ(trapArea.value, 3);
      // A second shot while the first flies is refused and holds nothing.
      wallTrap.Run(&trapArea);
      EXPECT_EQ(adventure->busyCounter, busy + 1);
      // It reaches the party and lands, giving the counter back.
      for (i32 step = 0; step < 20 && adventure->flyingEffect; ++step) adventure->StepFlyingEffect();
      EXPECT_EQ(adventure->flyingEffect, nullptr);
      EXPECT_EQ(adventure->busyCounter, busy);
    }
    if (placed) {
      placed->sideKind[side] = 0;
      placed->sideArea[side] = 0;
    }
  }
}

TEST_F(TrapsAndBarriers, AWallOfForceThatIsOnPutsTheWalkingPartyBack) {
  town->facing = kNorth;
  MapArea* wall = town->FindAreaByName("loosewall");
  ASSERT_NE(wall, nullptr);
  wall->flags |= MapArea::kVisible;
  for (u8 state : {1, 0}) {
    SCOPED_TRACE(static_cast<int>(state));
    Stand(kSquareX, kSquareY, kNorth);
    MapCell* ahead = town->GetCell(kSquareX, kSquareY - 1);
    ASSERT_NE(ahead, nullptr);
    ahead->kind = (u8)kWallOfForce;
    ahead->overlayKind = 0;
    ahead->area = wall->id;
    ahead->monster[0] = 0;
    wall->state = state;
    adventure->messageShown = 0;
    adventure->monstersTurnPending = 0;  // the last step's turn is over
    log.played.clear();
    adventure->MoveParty(AdventureScreen::kMoveForward);
    const i32 expectedY = state ? kSquareY : kSquareY - 1;
    EXPECT_EQ(town->partyX, kSquareX);
    EXPECT_EQ(town->partyY, expectedY);
    EXPECT_EQ(Heard(kSoundMagicHappen), state);
    EXPECT_STREQ(Message(), state ? "The wall of force pushes you back." : "");
  }
}

TEST_F(TrapsAndBarriers, AWebBlocksUntilItIsTornAndAnEggBreaksOnce) {
  WebObject& web = Kind<WebObject>(kWeb02);
  struct BlockCase {
    u8 state, flags;
    i32 blocks;
  } blocking[] = {{0, MapArea::kVisible, 1}, {1, MapArea::kVisible, 0}, {0, 0, 0}};
  for (const BlockCase& c : blocking)
    EXPECT_EQ(web.IsBlocking(&Area(c.state, c.flags)), c.blocks) << (int)c.state << " " << (int)c.flags;
  EXPECT_EQ(web.IsBlocking(nullptr), 0);

  u32 redraw = 0;
  MapArea& webArea = Area();
  web.OnEvent(kActionHit, &webArea, nullptr, &redraw);
  EXPECT_EQ(webArea.state, 1);
  EXPECT_EQ(redraw, 1u);
  EXPECT_EQ(web.IsBlocking(&webArea), 0);
  EXPECT_FALSE(Heard(kSoundHitMiss));
  web.OnHit(&webArea, nullptr, &redraw);
  EXPECT_TRUE(Heard(kSoundHitMiss));
  MapArea& hidden = Area(0, 0);
  web.OnHit(&hidden, nullptr, &redraw);
  EXPECT_EQ(hidden.state, 0);

  EggObject& egg = Kind<EggObject>(kSpiderEgg01);
  struct HitCase {
    MapArea* on;
    u8 stateAfter;
    u32 sound;  // 0: none
    u32 redraw;
  };
  MapArea whole, broken, hiddenEgg;
  whole.id = broken.id = hiddenEgg.id = 251;
  whole.flags = broken.flags = MapArea::kVisible;
  hiddenEgg.flags = 0;
  broken.state = 1;
  const HitCase hits[] = {{&whole, 1, kSoundHitKnife, 1},
                          {&broken, 1, kSoundHitMiss, 0},
                          {nullptr, 0, kSoundHitMiss, 0},
                          {&hiddenEgg, 0, 0, 7}};
  for (const HitCase& c : hits) {
    log.played.clear();
    redraw = 7;
    egg.OnEvent(kActionHit, c.on, nullptr, &redraw);
    if (c.on) {
      EXPECT_EQ(c.on->state, c.stateAfter);
    }
    EXPECT_EQ(redraw, c.redraw);
    if (c.sound) {
      EXPECT_EQ(log.played, std::vector<uint32_t>{AdventureSoundRecord(c.sound)});
    } else {
      EXPECT_TRUE(log.played.empty());
    }
  }
}

}  // namespace
