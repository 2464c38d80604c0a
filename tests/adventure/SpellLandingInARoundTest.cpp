// A member's spell landing in a round: a flight that waited under the
// title menu still holds the fight till it has landed, and what the landing did
// to the party (a Vampiric touch's heal) shows in the panel at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adventure/AdventureScreen.h"
#include "content/MonsterInstance.h"
#include "content/Spell.h"
#include "content/SpellTable.h"
#include "core/Character.h"
#include "core/GameCore.h"
#include "core/HirelingRoster.h"
#include "core/Map.h"
#include "core/Party.h"
#include "core/ScreenId.h"
#include "platform/GameKey.h"
#include "platform/RandomGenerator.h"
#include "support/PlayDriver.h"

namespace {

constexpr i32 kWolf = 1, kLesserWolf = 2;
constexpr u32 kVampiricTouch = 20;
// Enough for the wolf to outlive the touch, and for the touch to heal.
constexpr i16 kSturdyWolfHp = 500;
// Each look in at the title menu lets the animation clock take a step on
// the way back; this many let it take the steps a stuck animation takes.
constexpr int kLooksAtTheMenu = 3;

// A fight's set-up: the party's size, the west corridor's two wolves' hit
// points (0: that wolf is gone).
struct TouchFight {
  i32 members;
  i16 wolfHp, lesserWolfHp;
};

void SetWolfHp(Map& map, i32 id, i16 hp) {
  MonsterInstance* wolf = map.FindMonster(id);
  if (!wolf) return;
  if (hp > 0) {
    wolf->hp = hp;
    return;
  }
  map.RemoveMonsterFromCell(wolf);
  map.RemoveMonster(wolf);
}

// The front left member beside the wolves, wounded, with a Vampiric touch
// ready.
int BesideTheWolvesWithATouchReady(PlayDriver& driver, const TouchFight& fight) {
  if (driver.Init() != 1 || driver.Start() != 1) return 0;
  AdventureScreen* adventure = driver.Adventure();
  if (adventure->ChangeMap("cellarwing", 0, 0, 0) != 1u) return 0;
  adventure->ComputeViewCells(1);
  Party& party = *driver.game.party;
  for (i32 slot = 0; slot < HirelingRoster::kHirelingCount && party.CountMembers() < fight.members; ++slot) {
    Character* hireling = driver.game.roster->At(slot);
    if (hireling && !hireling->IsHired()) party.AddMember(hireling);
  }
  Map& map = *adventure->currentMap;
  SetWolfHp(map, kWolf, fight.wolfHp);
  SetWolfHp(map, kLesserWolf, fight.lesserWolfHp);
  Character& caster = *party.members[0];
  caster.LearnSpell(kVampiricTouch);
  caster.firstSchool = driver.game.spells->GetSpell(kVampiricTouch)->school;
  caster.readySpell = -1;
  caster.sp = 200;
  // The book's rows follow the member's spells as the member is chosen.
  adventure->SetActiveCharacter(0);
  driver.Repaint();
  SeedRandom(7);
  if (driver.Keys("up left up") != 1) return 0;
  caster.hp = caster.maxHp / 3;
  driver.Repaint();
  return 1;
}

TEST(SpellLandingInARoundTest, AFlightThatWaitedUnderTheMenuHoldsTheFightUntilItLands) {
  PlayDriver driver;
  // Two more members to take the round on.
  ASSERT_TRUE(BesideTheWolvesWithATouchReady(driver, {3, kSturdyWolfHp, 0}));
  AdventureScreen* adventure = driver.Adventure();
  Character& caster = *driver.game.party->members[0];
  const i32 woundedHp = caster.hp;
  ASSERT_EQ(driver.Keys("softright"), 1);
  ASSERT_EQ(adventure->overlay, AdventureScreen::kOverlaySpellBook);
  driver.Press(kKeyAction);
  ASSERT_NE(adventure->flyingEffect, nullptr);
  ASSERT_EQ(adventure->flyingEffect->spell->id, kVampiricTouch) << "the touch flies";
  for (int look = 0; look < kLooksAtTheMenu; ++look) {
    driver.Press(kKeyPound);
    ASSERT_EQ(driver.CurrentScreenId(), kScreenTitle);
    driver.Ticks(60);
    driver.Press(kKeyAction);  // "Resume Game"
    ASSERT_EQ(driver.CurrentScreenId(), kScreenAdventure);
  }
  ASSERT_NE(adventure->flyingEffect, nullptr) << "the touch waited under the menu";

  // The fight is held while the touch flies: the left soft key does nothing.
  driver.MarkSounds();
  driver.Press(kKeySoftLeft);
  EXPECT_EQ(driver.SoundsSinceMark(), std::vector<std::string>{}) << "a key taken while the touch flies";

  // Every frame of the flight and after is held against a fresh paint.
  for (int tick = 0; tick < 40 && adventure->flyingEffect; ++tick) driver.Ticks(1);
  EXPECT_EQ(adventure->flyingEffect, nullptr) << "the touch landed";
  EXPECT_GT(caster.hp, woundedHp) << "the touch healed its caster";
}

// One look at the title menu while the touch flies: the round goes on to
// the second member once it lands, who strikes the wolf.
TEST(SpellLandingInARoundTest, ALookAtTheMenuDuringTheFlightKeepsTheNextMembersTurn) {
  PlayDriver driver;
  ASSERT_TRUE(BesideTheWolvesWithATouchReady(driver, {2, kSturdyWolfHp, 0}));
  AdventureScreen* adventure = driver.Adventure();
  ASSERT_EQ(driver.Keys("softright"), 1);
  driver.Press(kKeyAction);
  ASSERT_NE(adventure->flyingEffect, nullptr) << "the touch flies";
  ASSERT_EQ(driver.Keys("pound action"), 1);  // "Resume Game"
  ASSERT_EQ(adventure->flyingEffect, nullptr) << "the touch landed";
  EXPECT_EQ(adventure->activeCharacter, 1) << "the second member's turn";
  EXPECT_EQ(adventure->IsMonstersTurnPending(), 0u) << "the party's turn goes on";
  const i16 wolfHp = adventure->currentMap->FindMonster(kWolf)->hp;
  ASSERT_EQ(driver.Keys("softleft"), 1);
  EXPECT_LT(adventure->currentMap->FindMonster(kWolf)->hp, wolfHp) << "the second member's blow";
}

// The lone member's touch kills one of two wolves in a cell: the kill's
// report stays on the bar, the other wolf holds the round, and nobody is
// left to hand it to; the heal shows all the same.
TEST(SpellLandingInARoundTest, ATouchThatKillsOneOfTwoWolvesShowsItsHealUnderTheReport) {
  PlayDriver driver;
  ASSERT_TRUE(BesideTheWolvesWithATouchReady(driver, {1, 1, 1}));
  AdventureScreen* adventure = driver.Adventure();
  Character& caster = *driver.game.party->members[0];
  const i32 woundedHp = caster.hp;
  // Every frame is held against a fresh paint, the caster's bar with it.
  ASSERT_EQ(driver.Keys("softright action"), 1);
  Map& map = *adventure->currentMap;
  EXPECT_NE(!map.FindMonster(kWolf), !map.FindMonster(kLesserWolf)) << "one wolf died";
  EXPECT_EQ(adventure->roundFlag, 1u) << "the other holds the round";
  EXPECT_NE(driver.MessageText(), "") << "the kill's report";
  EXPECT_GT(caster.hp, woundedHp) << "the touch healed its caster";
}

}  // namespace
