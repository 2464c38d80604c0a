// The level-up message of a party of four who all reach a level in one
// fight, read from the frame as the player turns its pages: each page
// whole above the party's panel, every member's line and the advice shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "adventure/AdventureScreen.h"
#include "content/MonsterInstance.h"
#include "core/Character.h"
#include "core/GameCore.h"
#include "core/HirelingRoster.h"
#include "core/Map.h"
#include "core/Party.h"
#include "core/ScreenId.h"
#include "platform/RandomGenerator.h"
#include "platform/TextHelpers.h"
#include "support/MessageBoxPages.h"
#include "support/PlayDriver.h"

namespace {

// The cellar wing's wolves, two steps and a turn from its start.
constexpr i32 kWolf = 1, kLesserWolf = 2;

std::string WithoutLineBreaks(std::string text) {
  std::erase(text, '\r');
  std::erase(text, ' ');
  return text;
}

// A first day's game in the cellar wing, a party of four from the
// roster, the lesser wolf gone and the wolf two steps and a turn ahead at
// its last hit point.
void FourBeforeTheCellarWolf(PlayDriver& driver) {
  ASSERT_EQ(driver.Init(), 1);
  ASSERT_EQ(driver.Start(), 1);
  AdventureScreen& screen = *driver.Adventure();
  ASSERT_EQ(screen.ChangeMap("cellarwing", 0, 0, 0), 1u);
  screen.ComputeViewCells(1);
  driver.Ticks(2);
  Party& party = *driver.game.party;
  for (i32 i = 0; i < 6; ++i) party.AddMember(driver.game.roster->At(i));
  Map& map = *screen.currentMap;
  MonsterInstance* lesserWolf = map.FindMonster(kLesserWolf);
  ASSERT_NE(lesserWolf, nullptr);
  map.RemoveMonsterFromCell(lesserWolf);
  map.RemoveMonster(lesserWolf);
  ASSERT_NE(map.FindMonster(kWolf), nullptr);
  map.FindMonster(kWolf)->hp = 1;
}

// A first day's party of four level-1 members, each a point of experience
// short of level 2, named as the case says (the rename dialog allows 15
// characters), kills the cellar wing's wolf at its last hit point with one
// blow: all four reach level 2 at once. The message, taller than the view
// in the built font, comes in pages above the party's panel; a name wider
// than the box goes on by characters on the next line.
TEST(LevelUpPages, FourMembersReachingALevelInOneFightReadEveryLine) {
  const struct {
    const char* what;
    std::vector<std::string> names;  // empty: the hirelings' own
    std::vector<std::string> pages;
  } cases[] = {
      {"the hirelings' own names",
       {},
       {"Ketiara reached level \x10.\rO'Hara reached level \x10.\rTrissa reached level \x10.\rLord Bregennan reached "
        "level \x10.",
        "For spending the advancement points, review the status of these characters."}},
      {"names of fifteen of the widest letter",
       {"WWWWWWWWWWWWWWW", "WWWWWWWWWWWWWWW", "WWWWWWWWWWWWWWW", "WWWWWWWWWWWWWWW"},
       {"WWWWWWWWWWW\rWWWW reached level \x10.\rWWWWWWWWWWW\rWWWW reached level \x10.\rWWWWWWWWWWW\rWWWW reached "
        "level \x10.",
        "WWWWWWWWWWW\rWWWW reached level \x10.\r\rFor spending the advancement points, review the status of these "
        "characters."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PlayDriver driver;
    ASSERT_NO_FATAL_FAILURE(FourBeforeTheCellarWolf(driver));
    Party& party = *driver.game.party;
    Map& map = *driver.Adventure()->currentMap;
    std::string partText;
    for (i32 slot = 0; slot < kPartySize; ++slot) {
      Character* member = party.members[slot];
      ASSERT_NE(member, nullptr);
      ASSERT_EQ(member->level, 1u);
      if (!c.names.empty()) {
        delete[] member->name;
        member->name = StrDup(c.names[(size_t)slot].c_str());
      }
      member->xp = (i32)party.GetXpForLevel(2, member->characterClass) - 1;
      member->damageMin = member->damageMax = 40;
      partText += std::string(member->name) + " reached level \x10.\r";
    }
    partText += "\rFor spending the advancement points, review the status of these characters.";
    SeedRandom(7);
    ASSERT_EQ(driver.Keys("up left up softleft"), 1);
    ASSERT_EQ(map.FindMonster(kWolf), nullptr) << "the blow killed the wolf";
    ASSERT_TRUE(driver.MessageBoxUp());
    const std::vector<std::string> pages = ReadMessageBoxPages(driver);
    EXPECT_EQ(pages, c.pages);
    std::string shown;
    for (const std::string& page : pages) shown += page;
    EXPECT_EQ(WithoutLineBreaks(shown), WithoutLineBreaks(partText)) << "every line shown once";
    for (Character* member : party.members) EXPECT_EQ(member->level, 2u);
  }
}

// The names as a box draws them: each control character a mark.
std::string Marked(std::string name) {
  for (char& c : name)
    if ((unsigned char)c < 32) c = '?';
  return name;
}

// A party of four named with line feeds and carriage returns (the rename
// dialog makes neither, but a save holds a name of any bytes), saved a
// point of experience short of level 2 and loaded from the title menu:
// the blow that kills the cellar wing's wolf takes all four to level 2,
// and the message shows each name with a mark for each line end, every
// member's line after it and the advice.
TEST(LevelUpPages, LineEndsInNamesReadFromASaveEndNoLine) {
  const std::vector<std::string> names = {"Marcus\nAurelius", "WWWWWWW\nWWWWWWW", "Al\n", "\rMildred\r\nWhitmor"};
  PlayDriver driver;
  ASSERT_NO_FATAL_FAILURE(FourBeforeTheCellarWolf(driver));
  Party& party = *driver.game.party;
  for (i32 slot = 0; slot < kPartySize; ++slot) {
    Character* member = party.members[slot];
    ASSERT_NE(member, nullptr);
    delete[] member->name;
    member->name = StrDup(names[(size_t)slot].c_str());
    member->xp = (i32)party.GetXpForLevel(2, member->characterClass) - 1;
  }
  ASSERT_EQ(driver.game.SaveGame(1), 1);
  ASSERT_EQ(driver.Keys("pound tick down down action tick softleft tick action tick"), 1) << "load slot 1";
  ASSERT_EQ(driver.CurrentScreenId(), (u32)kScreenAdventure);
  std::string partText;
  for (i32 slot = 0; slot < kPartySize; ++slot) {
    Character* member = driver.game.party->members[slot];
    ASSERT_NE(member, nullptr);
    ASSERT_EQ(std::string(member->name), names[(size_t)slot]) << "the save keeps the name as it is";
    member->damageMin = member->damageMax = 40;
    partText += Marked(member->name) + " reached level \x10.\r";
  }
  partText += "\rFor spending the advancement points, review the status of these characters.";
  SeedRandom(7);
  ASSERT_EQ(driver.Keys("up left up softleft"), 1);
  ASSERT_EQ(driver.Adventure()->currentMap->FindMonster(kWolf), nullptr) << "the blow killed the wolf";
  ASSERT_TRUE(driver.MessageBoxUp());
  const std::vector<std::string> pages = ReadMessageBoxPages(driver);
  std::string shown;
  for (const std::string& page : pages) shown += page;
  EXPECT_EQ(WithoutLineBreaks(shown), WithoutLineBreaks(partText)) << "every line shown once";
  EXPECT_EQ(pages, (std::vector<std::string>{"Marcus?Aurelius reached level \x10.\rWWWWWWW?WWWW\rWWW reached level "
                                             "\x10.\rAl? reached level \x10.\r?Mildred??Whitmor reached level \x10.",
                                             "For spending the advancement points, review the status of these "
                                             "characters."}));
}

}  // namespace
