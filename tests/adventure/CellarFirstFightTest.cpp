// The cellar is a new party's first fight. A fresh party of four level-1
// hirelings (a knight and a swordmaster in front, an adventurer with a bow
// and a cleric behind) goes down the cellar stairs from the town and seeks
// out Orrin the bandit, playing plainly: the front two strike what stands
// ahead, the bow shoots down the line, the cleric heals whoever is below
// half. A meeting is won when Orrin dies and nobody of the party has.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "adventure/AdventureScreen.h"
#include "adventure/CastRules.h"
#include "content/Item.h"
#include "content/ItemCatalogue.h"
#include "content/ItemKind.h"
#include "content/MonsterInstance.h"
#include "content/Spell.h"
#include "core/Character.h"
#include "core/GameCore.h"
#include "core/HirelingRoster.h"
#include "core/Map.h"
#include "core/MapCell.h"
#include "core/Party.h"
#include "core/ScreenId.h"
#include "platform/RandomGenerator.h"
#include "support/PlayDriver.h"

namespace {

constexpr i32 kOrrin = 4;
constexpr u32 kHeal = 8;

// The four hirelings by portrait, in the order they stand.
constexpr u32 kKnight = 21, kSwordmaster = 12, kAdventurer = 14, kCleric = 26;
constexpr i32 kBowSlot = 2, kClericSlot = 3;
// A meeting that has not ended after this many keys counts as lost.
constexpr int kMostDecisions = 2000;

// From the new game's place: the lever, the cellar house and down its
// stairs, as the town's walks go.
const char* const kDownTheStairs = "up right up up up up up left action tick40 action left up right tick20 up action";

// The step of each facing: north, west, south, east.
constexpr i32 kStepX[4] = {0, -1, 0, 1};
constexpr i32 kStepY[4] = {-1, 0, 1, 0};

void SeatThePlainParty(PlayDriver& driver) {
  Party& party = *driver.game.party;
  for (Character* member : party.members)
    if (member) party.RemoveMember(member);
  for (u32 portrait : {kKnight, kSwordmaster, kAdventurer, kCleric})
    party.AddMember(driver.game.roster->FindByPortrait(portrait));
  Character& archer = *party.members[kBowSlot];
  Item* bow = driver.game.items->CreateItem(kKindShortBow, 0);
  archer.AddItem(bow);
  ASSERT_TRUE(archer.Equip(bow));
  Item* quiver = driver.game.items->CreateItem(kKindQuiver, 0);
  quiver->amount = 12;
  archer.AddItem(quiver);
  archer.slots[kSlotQuiver] = quiver;
  driver.Adventure()->activeCharacter = 0;
}

// One meeting, a key at a time as a plain player plays it: outside a
// round the party walks the shortest way to Orrin and faces whatever comes
// beside it; in a round the game hands the turn from member to member, and
// each does the one thing the plan gives them or ends the turn.
class Meeting {
 public:
  explicit Meeting(PlayDriver& d) : driver(d), adventure(*d.Adventure()), party(*d.game.party) {}

  // Plays until Orrin or a member dies; 1 when the party won.
  int Play() {
    for (int decision = 0; decision < kMostDecisions; ++decision) {
      if (AnyMemberDead() || driver.CurrentScreenId() == kScreenGameOver) return 0;
      if (driver.CurrentScreenId() == kScreenConversation) {
        driver.Keys("softleft");
        continue;
      }
      if (driver.CurrentScreenId() != kScreenAdventure) return 0;
      if (!Map().FindMonster(kOrrin)) return 1;
      if (adventure.messageShown) {
        driver.Keys("action");
      } else if (adventure.roundFlag) {
        ActInTheRound();
      } else {
        OutsideARound();
      }
    }
    return 0;
  }

 private:
  ::Map& Map() { return *adventure.currentMap; }

  int AnyMemberDead() const {
    for (Character* member : party.members)
      if (member && member->IsDead()) return 1;
    return 0;
  }

  int MonsterAt(i32 x, i32 y) {
    MapCell* cell = Map().GetCell(x, y);
    return cell && cell->monster[0] != 0;
  }

  int MonsterAhead() {
    const i32 f = Map().facing;
    return MonsterAt(Map().partyX + kStepX[f], Map().partyY + kStepY[f]);
  }

  void Choose(i32 slot) {
    // The active member's own digit would open their screen.
    if (adventure.activeCharacter != slot) driver.Keys(std::to_string(slot + 1).c_str());
  }

  int ArrowsLeft() {
    const Item* quiver = party.members[kBowSlot]->slots[kSlotQuiver];
    return quiver && quiver->amount > 0;
  }

  // The member below half their hit points with the fewest, -1 for none.
  i32 MostWounded() {
    i32 found = -1;
    for (i32 slot = 0; slot < kPartySize; ++slot) {
      const Character* member = party.members[slot];
      if (!member || member->hp * 2 >= member->maxHp) continue;
      if (found < 0 || member->hp * party.members[found]->maxHp < party.members[found]->hp * member->maxHp)
        found = slot;
    }
    return found;
  }

  void ActInTheRound() {
    const i32 slot = adventure.activeCharacter;
    if (slot < 0) {
      driver.Keys("1");
      return;
    }
    if (slot < kBowSlot) {
      driver.Keys(MonsterAhead() ? "softleft" : "action");
    } else if (slot == kBowSlot) {
      driver.Keys(ArrowsLeft() && Map().StepsToMonsterAhead() > 0 ? "softleft" : "action");
    } else {
      const i32 wounded = MostWounded();
      const Character& cleric = *party.members[kClericSlot];
      CastRules::CastSource heal;
      if (wounded >= 0 && CastRules::ChooseCastSource(cleric, *driver.game.spells, driver.game.items, heal) &&
          heal.spell && heal.spell->id == kHeal && cleric.sp >= heal.cost) {
        driver.Keys("softright action");
        driver.Keys(std::to_string(wounded + 1).c_str());
      } else {
        driver.Keys("action");
      }
    }
  }

  void OutsideARound() {
    if (MonsterAhead()) {
      Choose(0);
      driver.Keys("softleft");
      return;
    }
    // A monster beside or behind: face it.
    for (i32 turn = 1; turn < 4; ++turn) {
      const i32 f = (Map().facing + turn) % 4;
      if (!MonsterAt(Map().partyX + kStepX[f], Map().partyY + kStepY[f])) continue;
      driver.Keys(turn == 1 ? "left" : turn == 3 ? "right" : "left left");
      return;
    }
    const i32 range = Map().StepsToMonsterAhead();
    if (range > 1 && ArrowsLeft()) {
      Choose(kBowSlot);
      driver.Keys("softleft");
      return;
    }
    StepTowardOrrin();
  }

  // The first step of the shortest way to Orrin's cell over cells that do
  // not block the party.
  void StepTowardOrrin() {
    const MonsterInstance* orrin = Map().FindMonster(kOrrin);
    const i32 w = Map().width, h = Map().height;
    std::vector<i32> firstStep(w * h, -1);
    std::deque<i32> queue;
    const i32 start = Map().partyY * w + Map().partyX;
    firstStep[start] = 4;
    queue.push_back(start);
    i32 way = -1;
    while (!queue.empty() && way < 0) {
      const i32 at = queue.front();
      queue.pop_front();
      for (i32 f = 0; f < 4; ++f) {
        const i32 x = at % w + kStepX[f], y = at / w + kStepY[f];
        if (x < 0 || y < 0 || x >= w || y >= h || firstStep[y * w + x] >= 0) continue;
        const i32 step = at == start ? f : firstStep[at];
        if (x == orrin->x && y == orrin->y) {
          way = step;
          break;
        }
        if (Map().IsCellBlocked(Map().GetCell(x, y), 0)) continue;
        firstStep[y * w + x] = step;
        queue.push_back(y * w + x);
      }
    }
    if (way < 0) {
      driver.Keys("tick");
      return;
    }
    const i32 turn = (way - Map().facing + 4) % 4;
    driver.Keys(turn == 0 ? "up" : turn == 1 ? "left" : turn == 3 ? "right" : "left left");
  }

  PlayDriver& driver;
  AdventureScreen& adventure;
  Party& party;
};

TEST(CellarFirstFight, AFreshPartyPlayingPlainlyBeatsOrrinInAtLeast16Of20Meetings) {
  int wins = 0;
  std::string lost;
  for (u32 seed = 0; seed < 20; ++seed) {
    PlayDriver driver;
    ASSERT_EQ(driver.Init(), 1);
    ASSERT_EQ(driver.Start(), 1);
    driver.Adventure()->ComputeViewCells(2);
    driver.Ticks(2);
    SeatThePlainParty(driver);
    SeedRandom(seed);
    ASSERT_EQ(driver.Keys(kDownTheStairs), 1);
    ASSERT_EQ(driver.MapName(), "dungeon01");
    const int won = Meeting(driver).Play();
    wins += won;
    if (!won) lost += " " + std::to_string(seed);
  }
  EXPECT_GE(wins, 16) << "lost with the seeds" << lost;
}

}  // namespace
