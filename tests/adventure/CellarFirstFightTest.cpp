// The cellar is a new party's first fight. A new game's first member and
// the first three hirelings the town's inn shows on the first morning,
// hired there in the order shown, go down the cellar stairs from the town
// and seek out Orrin the bandit, playing plainly: the front two strike what
// stands ahead, a mage or battlemage casts its attack spell while its
// points last, a bow shoots down the line, a cleric heals whoever is below
// half. Nothing is handed over. A meeting is won when Orrin dies and nobody
// of the party has; each first day's party wins most of its meetings.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "adventure/AdventureScreen.h"
#include "adventure/CastRules.h"
#include "content/Item.h"
#include "content/MonsterInstance.h"
#include "content/Spell.h"
#include "content/SpellTable.h"
#include "core/Character.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "core/MapCell.h"
#include "core/Party.h"
#include "core/ScreenId.h"
#include "platform/RandomGenerator.h"
#include "screens/GameScreens.h"
#include "screens/inn/InnScreen.h"
#include "support/OpenThingWalks.h"
#include "support/PlayDriver.h"

namespace {

constexpr i32 kOrrin = 4;
constexpr u32 kHeal = 8, kSparks = 18, kFireBlast = 22;
constexpr u32 kHealingSchool = 1, kAttackSchool = 4;
// A meeting that has not ended after this many keys counts as lost.
constexpr int kMostDecisions = 2000;
constexpr u32 kMeetings = 20;
constexpr int kLeastWins = 16;

// From the new game's place into the inn, as the town's walks go; the
// first three the inn shows join (each hire refills the row); out again,
// along the road to the lever beside the cellar house and down its stairs.
const char* const kHireTheFirstThree = "6 right action right action right action softright star";
const char* const kDownTheStairs =
    "left left up up up up right up up up up up up up up up up left up action tick40 action left up right tick20 up "
    "action";

// The step of each facing: north, west, south, east.
constexpr i32 kStepX[4] = {0, -1, 0, 1};
constexpr i32 kStepY[4] = {-1, 0, 1, 0};

// The classes of some characters, in their order.
std::string ClassesOf(Character* const* characters, i32 count) {
  std::string classes;
  for (i32 i = 0; i < count; ++i) {
    if (!characters[i]) continue;
    if (!classes.empty()) classes += ", ";
    classes += Character::GetClassName(characters[i]->characterClass);
  }
  return classes;
}

// Who a new game's first day brings: the first member, and the
// hirelings the inn shows before anybody is hired.
struct FirstDay {
  std::string firstMember;
  std::string innShows;
};

// A new game of the seed played from its start to the cellar's first
// cell, hiring on the way; 0 when the walk does not arrive there.
int HireAndGoDown(PlayDriver& driver, u32 newGameSeed, FirstDay& day) {
  if (driver.Init() != 1) return 0;
  SeedRandom(newGameSeed);
  if (driver.Start() != 1) return 0;
  day.firstMember = ClassesOf(driver.game.party->members, kPartySize);
  if (!driver.Keys(kIntoTheTownInn) || driver.CurrentScreenId() != kScreenInn) return 0;
  const InnScreen* inn = InnScreenOf(driver.game);
  day.innShows = ClassesOf(inn->hirelings, inn->hirelingCount);
  if (!driver.Keys(kHireTheFirstThree) || driver.game.party->CountMembers() != kPartySize) return 0;
  return driver.Keys(kDownTheStairs) && driver.MapName() == "dungeon01";
}

// One meeting, a key at a time as a plain player plays it: outside a
// round the party walks the shortest way to Orrin and faces whatever comes
// beside it; in a round the game hands the turn from member to member, and
// each does the one thing the plan gives them, or the player picks a
// member who has something to do, or ends the turn.
class Meeting {
 public:
  explicit Meeting(PlayDriver& d) : driver(d), adventure(*d.Adventure()), party(*d.game.party) {}

  // Plays until Orrin or a member dies; 1 when the party won.
  int Play() {
    for (int decision = 0; decision < kMostDecisions; ++decision) {
      if (AnyMemberDead() || driver.CurrentScreenId() == kScreenGameOver) return 0;
      NoteWounds();
      if (driver.CurrentScreenId() == kScreenConversation) {
        driver.Keys("softleft");
        continue;
      }
      if (driver.CurrentScreenId() != kScreenAdventure) return 0;
      if (!Map().FindMonster(kOrrin)) return 1;
      if (adventure.overlay != AdventureScreen::kOverlayNone) {
        driver.Keys("softright");  // a book a cast left open
      } else if (adventure.messageShown) {
        driver.Keys("action");
      } else if (adventure.roundFlag) {
        ActInTheRound();
      } else {
        OutsideARound();
      }
    }
    return 0;
  }

  // How deep the worst wound of the meeting went: the fewest hit points
  // a member had, in percent of their most.
  i32 DeepestWound() const { return deepestWound; }

 private:
  ::Map& Map() { return *adventure.currentMap; }

  void NoteWounds() {
    for (const Character* member : party.members)
      if (member && member->maxHp > 0) deepestWound = std::min(deepestWound, member->hp * 100 / member->maxHp);
  }

  int AnyMemberDead() const {
    for (const Character* member : party.members)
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

  Character& Member(i32 slot) { return *party.members[slot]; }

  int CanShoot(i32 slot) {
    const Character& member = Member(slot);
    const Item* quiver = member.slots[kSlotQuiver];
    return member.HasTwoHandedWeapon() && quiver && quiver->amount > 0;
  }

  // The member's attack spell, when it knows one, has the points for it
  // and a monster stands within its reach straight ahead; 0 otherwise.
  u32 AttackSpellFor(i32 slot) {
    const Character& member = Member(slot);
    const i32 range = Map().StepsToMonsterAhead();
    for (u32 id : {kSparks, kFireBlast}) {
      const Spell* spell = driver.game.spells->GetSpell(id);
      if (!member.KnowsSpell(id) || !spell || member.sp < CastRules::SpellCost(*spell, member)) continue;
      if (range > 0 && (id != kFireBlast || range == 1)) return id;
    }
    return 0;
  }

  int CanHeal(i32 slot) {
    const Character& member = Member(slot);
    const Spell* heal = driver.game.spells->GetSpell(kHeal);
    return member.characterClass == kClassCleric && member.KnowsSpell(kHeal) && heal &&
           member.sp >= CastRules::SpellCost(*heal, member);
  }

  // The member below half their hit points with the fewest, -1 for none.
  i32 MostWounded() {
    i32 found = -1;
    for (i32 slot = 0; slot < kPartySize; ++slot) {
      const Character* member = party.members[slot];
      if (!member || member->IsDead() || member->hp * 2 >= member->maxHp) continue;
      if (found < 0 || member->hp * party.members[found]->maxHp < party.members[found]->hp * member->maxHp)
        found = slot;
    }
    return found;
  }

  // The active member casts a spell it knows from its book: the book
  // opened, its school turned to, the spell's row chosen.
  void Cast(u32 school, u32 spellId) {
    Character& member = Member(adventure.activeCharacter);
    driver.Keys("softright");
    for (int turn = 0; turn < 6 && member.firstSchool != school; ++turn) driver.Keys("softleft");
    for (int row = 0; row < 8 && member.readySpell != (i32)spellId; ++row) driver.Keys("down");
    driver.Keys("action");
  }

  // What a member would do now.
  enum Deed { kNothing, kHealTheWounded, kCastAttack, kShoot, kStrike };

  Deed DeedOf(i32 slot) {
    if (MostWounded() >= 0 && CanHeal(slot)) return kHealTheWounded;
    if (AttackSpellFor(slot)) return kCastAttack;
    if (CanShoot(slot) && Map().StepsToMonsterAhead() > 0) return kShoot;
    if (slot < 2 && MonsterAhead()) return kStrike;
    return kNothing;
  }

  // The active member does its deed.
  void Do(Deed deed) {
    const i32 slot = adventure.activeCharacter;
    if (deed == kHealTheWounded) {
      const i32 wounded = MostWounded();
      Cast(kHealingSchool, kHeal);
      driver.Keys(std::to_string(wounded + 1).c_str());
    } else if (deed == kCastAttack) {
      Cast(kAttackSchool, AttackSpellFor(slot));
    } else {
      driver.Keys("softleft");
    }
  }

  int MayAct(i32 slot) {
    const Character* member = party.members[slot];
    return member && member->roundFlag && !member->IsDead() && !member->paralysed;
  }

  // The active member acts; one with nothing to do hands the turn to a
  // member who has, and when nobody has, the turn ends.
  void ActInTheRound() {
    const i32 slot = adventure.activeCharacter;
    if (slot < 0) {
      driver.Keys("1");
      return;
    }
    if (const Deed deed = DeedOf(slot)) {
      Do(deed);
      return;
    }
    for (i32 other = 0; other < kPartySize; ++other) {
      if (other == slot || !MayAct(other) || DeedOf(other) == kNothing) continue;
      Choose(other);
      return;
    }
    driver.Keys("action");
  }

  void OutsideARound() {
    if (MonsterAhead()) {
      Choose(0);
      Do(kStrike);
      return;
    }
    // A monster beside or behind: face it.
    for (i32 turn = 1; turn < 4; ++turn) {
      const i32 f = (Map().facing + turn) % 4;
      if (!MonsterAt(Map().partyX + kStepX[f], Map().partyY + kStepY[f])) continue;
      driver.Keys(turn == 1 ? "left" : turn == 3 ? "right" : "left left");
      return;
    }
    // A monster down the line: whoever reaches that far opens the round.
    if (Map().StepsToMonsterAhead() > 1) {
      for (i32 slot = 0; slot < kPartySize; ++slot) {
        if (!party.members[slot] || Member(slot).IsDead()) continue;
        const u32 spell = AttackSpellFor(slot);
        if (!CanShoot(slot) && spell != kSparks) continue;
        Choose(slot);
        Do(DeedOf(slot));
        return;
      }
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
  i32 deepestWound = 100;
};

// New games whose first days bring all seven classes between them: a
// party with a cleric and one without, a mage standing in front, a
// battlemage with three adventurers. Each party wins at least 16 of its
// 20 meetings, and the fight stays a fight: in some meeting Orrin takes a
// quarter of a member's hit points or more.
TEST(CellarFirstFight, EachFirstDaysPartyPlayingPlainlyBeatsOrrinInAtLeast16Of20Meetings) {
  for (u32 newGameSeed : {1u, 3u, 6u, 20u, 23u}) {
    FirstDay day;
    std::string party, lost;
    int wins = 0;
    i32 deepestWound = 100;
    for (u32 seed = 0; seed < kMeetings; ++seed) {
      PlayDriver driver;
      // Each party's first meeting holds its frames against a fresh paint;
      // the other nineteen fight through the same screens again.
      driver.checksEveryAction = seed == 0;
      ASSERT_EQ(HireAndGoDown(driver, newGameSeed, day), 1) << "new game " << newGameSeed;
      party = ClassesOf(driver.game.party->members, kPartySize);
      SeedRandom(seed);
      Meeting meeting(driver);
      if (meeting.Play()) {
        ++wins;
        deepestWound = std::min(deepestWound, meeting.DeepestWound());
      } else {
        lost += ' ';
        lost += std::to_string(seed);
      }
    }
    SCOPED_TRACE("new game " + std::to_string(newGameSeed) + ": " + day.firstMember + " first, the inn shows " +
                 day.innShows + "; the party " + party);
    EXPECT_GE(wins, kLeastWins) << "lost with the seeds" << lost;
    EXPECT_LE(deepestWound, 75) << "no member lost a quarter of their hit points";
  }
}

}  // namespace
