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
#include "adventure/ViewBoxLayout.h"
#include "platform/Fonts.h"
#include "platform/GameKey.h"
#include "platform/RandomGenerator.h"
#include "platform/TextHelpers.h"
#include "support/DrawnText.h"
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

// The wolf's kill report, in the font's other digits: at the fight's end
// it becomes the level-up message's first lines.
const std::string kKillReport = "You received \x0f\x0e\x0e Xp.";

// A first day's game in the cellar wing, a party of four from the
// roster, the lesser wolf gone and the wolf two steps and a turn ahead at
// its last hit point.
void FourBeforeTheCellarWolf(PlayDriver& driver) {
  ASSERT_EQ(driver.Init(), 1);
  ASSERT_EQ(driver.Start(), 1);
  AdventureScreen& screen = *driver.Adventure();
  ASSERT_EQ(screen.ChangeMap("cellarwing", 0, 0, 0), 1u);
  screen.ComputeViewCells(1);
  driver.Repaint();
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
  driver.Repaint();
}

// A first day's party of four level-1 members, each a point of experience
// short of level 2, named as the case says (the rename dialog allows 15
// characters), kills the cellar wing's wolf at its last hit point with one
// blow: all four reach level 2 at once. The message, the kill report
// first, taller than the view in the built font, comes in pages above the
// party's panel; a name wider than the box goes on by characters on the
// next line.
TEST(LevelUpPages, FourMembersReachingALevelInOneFightReadEveryLine) {
  const struct {
    const char* what;
    std::vector<std::string> names;  // empty: the hirelings' own
    std::vector<std::string> pages;
  } cases[] = {
      {"the hirelings' own names",
       {},
       {"You received \x0f\x0e\x0e Xp.\r\rKetiara reached level \x10.\rO'Hara reached level \x10.\rTrissa reached "
        "level \x10.\rLord Bregennan reached level \x10.",
        "For spending the advancement points, review the status of these characters."}},
      {"names of fifteen of the widest letter",
       {"WWWWWWWWWWWWWWW", "WWWWWWWWWWWWWWW", "WWWWWWWWWWWWWWW", "WWWWWWWWWWWWWWW"},
       {"You received \x0f\x0e\x0e Xp.\r\rWWWWWWWWWWW\rWWWW reached level \x10.\rWWWWWWWWWWW\rWWWW reached level "
        "\x10.",
        "WWWWWWWWWWW\rWWWW reached level \x10.\rWWWWWWWWWWW\rWWWW reached level \x10.",
        "For spending the advancement points, review the status of these characters."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PlayDriver driver;
    ASSERT_NO_FATAL_FAILURE(FourBeforeTheCellarWolf(driver));
    Party& party = *driver.game.party;
    Map& map = *driver.Adventure()->currentMap;
    std::string partText = kKillReport + "\r\r";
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

// The members of the slots in due, renamed as given (slot by slot, as
// many as there are names), each a point of experience short of level 2;
// the others far from it. Every member's blow takes the wolf's last hit
// point.
void DueALevelBeforeTheWolf(PlayDriver& driver, const std::vector<std::string>& names, u32 due) {
  Party& party = *driver.game.party;
  for (i32 slot = 0; slot < kPartySize; ++slot) {
    Character* member = party.members[slot];
    ASSERT_NE(member, nullptr);
    ASSERT_EQ(member->level, 1u);
    if ((size_t)slot < names.size()) {
      delete[] member->name;
      member->name = StrDup(names[(size_t)slot].c_str());
    }
    member->xp = due & (1u << slot) ? (i32)party.GetXpForLevel(2, member->characterClass) - 1 : 0;
    member->damageMin = member->damageMax = 40;
  }
}

// At a fight's end the level's box opens while the bar still shows the
// kill report. With four members' names of fifteen letters, or one name
// of fifteen W's levelling alone, a page of the box reached down over the
// report's upper rows, and the next soft key took it away half read. Read
// from the drawn frame: the report shows whole at the top of the box's
// first page, no text stands over the view outside the box on any page
// (nothing of the bar under it), and every member due reaches level 2.
TEST(LevelUpPages, TheKillReportIsReadWholeAndNoBoxStandsOverIt) {
  const struct {
    const char* what;
    std::vector<std::string> names;
    u32 due;
  } cases[] = {
      {"four members of fifteen letters",
       {"Montgomery Webb", "Gwendolyn Marsh", "Marcus Aurelius", "Wilhelmina Moor"},
       0xF},
      {"one member of fifteen W's alone", {"WWWWWWWWWWWWWWW"}, 0x1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PlayDriver driver;
    ASSERT_NO_FATAL_FAILURE(FourBeforeTheCellarWolf(driver));
    ASSERT_NO_FATAL_FAILURE(DueALevelBeforeTheWolf(driver, c.names, c.due));
    SeedRandom(7);
    ASSERT_EQ(driver.Keys("up left up softleft"), 1);
    ASSERT_EQ(driver.Adventure()->currentMap->FindMonster(kWolf), nullptr) << "the blow killed the wolf";
    ASSERT_TRUE(driver.MessageBoxUp());
    AdventureScreen& screen = *driver.Adventure();
    EXPECT_EQ(PlacesInTheMessageBox(driver, kKillReport), 1u) << "the report whole in the box";
    std::string shown;
    for (int page = 0; driver.MessageBoxUp() && page < 10; ++page) {
      EXPECT_EQ(TextOverTheViewOutsideTheBox(driver), 0) << "nothing of the bar under page " << page;
      shown += screen.messageBoxText.CStr();
      screen.Draw();
      driver.Press(kKeyAction);
    }
    EXPECT_FALSE(driver.MessageBoxUp());
    EXPECT_EQ(shown.rfind(kKillReport + "\r\r", 0), 0u) << shown;
    for (i32 slot = 0; slot < kPartySize; ++slot) {
      const Character& member = *driver.game.party->members[slot];
      const bool due = c.due & (1u << slot);
      EXPECT_EQ(member.level, due ? 2u : 1u);
      if (due) {
        EXPECT_NE(WithoutLineBreaks(shown).find(WithoutLineBreaks(member.name)), std::string::npos);
      }
    }
    EXPECT_FALSE(screen.messageShown) << "the report left the bar with the box";
  }
}

// A party of four of the widest names reaches level 2 in one blow; on the
// message's first page, which names only some of them, the game is saved
// from the title menu. Loaded, the save tells the levels of the members
// the first page did not name, who reached theirs only as their page would
// have come: the level of none is lost.
TEST(LevelUpPages, ASaveOnTheMessagesFirstPageKeepsTheLevelsOfItsLaterPages) {
  const std::vector<std::string> names(kPartySize, "WWWWWWWWWWWWWWW");
  PlayDriver driver;
  ASSERT_NO_FATAL_FAILURE(FourBeforeTheCellarWolf(driver));
  ASSERT_NO_FATAL_FAILURE(DueALevelBeforeTheWolf(driver, names, 0xF));
  SeedRandom(7);
  ASSERT_EQ(driver.Keys("up left up softleft"), 1);
  ASSERT_TRUE(driver.MessageBoxUp());
  Party& party = *driver.game.party;
  const std::string firstPage = driver.Adventure()->messageBoxText.CStr();
  i32 namedFirst = 0;
  for (size_t at = firstPage.find("reached level"); at != std::string::npos; at = firstPage.find("reached level", at + 1))
    ++namedFirst;
  ASSERT_GT(namedFirst, 0);
  ASSERT_LT(namedFirst, kPartySize) << "the message has a later page naming members";
  for (i32 slot = 0; slot < kPartySize; ++slot)
    EXPECT_EQ(party.members[slot]->level, slot < namedFirst ? 2u : 1u) << "slot " << slot;
  ASSERT_EQ(driver.Keys("pound tick down down down action tick action tick action tick"), 1) << "saved into slot 1";
  ASSERT_EQ(driver.Keys("pound tick down down action tick softleft tick action tick"), 1) << "slot 1 loaded";
  ASSERT_EQ(driver.CurrentScreenId(), (u32)kScreenAdventure);
  const std::vector<std::string> pages = ReadMessageBoxPages(driver);
  std::string told;
  for (i32 slot = namedFirst; slot < kPartySize; ++slot) told += names[(size_t)slot] + " reached level \x10.\r";
  told += std::string("\rFor spending the advancement points, review the status of ") +
          (kPartySize - namedFirst == 1 ? "this character." : "these characters.");
  std::string shown;
  for (const std::string& page : pages) shown += page;
  EXPECT_EQ(WithoutLineBreaks(shown), WithoutLineBreaks(told));
  for (Character* member : driver.game.party->members) EXPECT_EQ(member->level, 2u);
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
  std::string partText = kKillReport + "\r\r";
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
  EXPECT_EQ(pages, (std::vector<std::string>{"You received \x0f\x0e\x0e Xp.\r\rMarcus?Aurelius reached level "
                                             "\x10.\rWWWWWWW?WWWW\rWWW reached level \x10.\rAl? reached level \x10.",
                                             "?Mildred??Whitmor reached level \x10.\r\rFor spending the advancement "
                                             "points, review the status of these characters."}));
}

}  // namespace
