// A level the party earned but was never told, around a save and a load:
// the magic stone's touch leaves its message on the bar and the level for
// the message's "ok". Saved from the title menu at that moment, the level
// is told on "Resume Game" with no part of the bar under its box, and again
// when that save is loaded and the loaded game first stands, after every
// page of the load's notice. Read from the frame as the player turns the
// pages, for the names the rename dialog makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "adventure/AdventureScreen.h"
#include "core/Character.h"
#include "core/GameCore.h"
#include "core/HirelingRoster.h"
#include "core/Party.h"
#include "core/ScreenId.h"
#include "platform/TextHelpers.h"
#include "support/MessageBoxPages.h"
#include "support/PlayDriver.h"
#include "support/StoredWorldStates.h"

namespace {

// From the town square past the old well to the magic stone, which the
// party then faces (the walk of the stone's own test).
constexpr const char* kToTheMagicStone = "left up up up up up up up right up left action action action right up left";

// The title menu over the game: "Save Game" into the empty slot 1, its
// "Saved" box closed, back on the menu.
constexpr const char* kSaveIntoSlotOne = "pound tick down down down action tick action tick action tick";
// "Resume Game", the menu's first row.
constexpr const char* kResumeGame = "action tick";
// "Load Game", yes to the question, slot 1.
constexpr const char* kLoadSlotOne = "pound tick down down action tick softleft tick action tick";
// The same for the empty slot 2, the row below.
constexpr const char* kSaveIntoSlotTwo = "pound tick down down down action tick down tick action tick action tick";
constexpr const char* kLoadSlotTwo = "pound tick down down action tick softleft tick down tick action tick";

// The widest one-word names the rename dialog makes, two-word names of 13
// to 15 letters and a short one.
const char* const kNames[] = {"Wwwwwwwwwwwwwww", "WWWWWWWWWWWWWWW", "Marcus Aurelius", "Gwendolyn Marsh",
                              "Montgomery Webb", "Wilhelmina Moor", "Mildred Whitmor", "Ann"};

// The level-up message for one member as the box's pages read, its line
// breaks and spaces left out: where a line breaks is the box's wrapping.
std::string LevelUpText(const std::string& name) {
  return name + " reached level \x10.\r\rFor spending the advancement points, review the status of this character.";
}

std::string WithoutLineBreaks(std::string text) {
  std::erase(text, '\r');
  std::erase(text, ' ');
  return text;
}

std::string Joined(const std::vector<std::string>& pages) {
  std::string text;
  for (const std::string& page : pages) text += page;
  return text;
}

// A new game whose front left member bears the name, at the stone, its
// message on the bar after the touch: her experience reached level 2, her
// level never told.
void TouchTheStoneAs(PlayDriver& driver, const std::string& name) {
  ASSERT_EQ(driver.Init(), 1);
  ASSERT_EQ(driver.Start(), 1);
  driver.Adventure()->ComputeViewCells(2);
  driver.Repaint();
  driver.Ticks(2);
  Character& member = *driver.game.party->members[0];
  delete[] member.name;
  member.name = StrDup(name.c_str());
  driver.Repaint();
  // The walk to the stone is the same whatever the name: the walks of the
  // first name hold its frames against a fresh paint, the others only what
  // their name changes, from the touch on.
  const int checks = driver.checksEveryAction;
  driver.checksEveryAction = checks && name == kNames[0];
  ASSERT_EQ(driver.Keys(kToTheMagicStone), 1);
  driver.checksEveryAction = checks;
  ASSERT_EQ(driver.Keys("action"), 1);
  ASSERT_EQ(driver.MessageText(), "By touching the magic stone, one of the characters reached the next level.");
  ASSERT_EQ(member.level, 1u);
}

// The same, saved from the title menu into slot 1 with the message on the
// bar, and the game resumed.
void SaveAtTheStoneAs(PlayDriver& driver, const std::string& name) {
  ASSERT_NO_FATAL_FAILURE(TouchTheStoneAs(driver, name));
  ASSERT_EQ(driver.Keys(kSaveIntoSlotOne), 1);
  ASSERT_EQ(driver.CurrentScreenId(), (u32)kScreenTitle);
  ASSERT_EQ(driver.Keys(kResumeGame), 1);
  ASSERT_EQ(driver.CurrentScreenId(), (u32)kScreenAdventure);
}

// The same, and the save in slot 1 then changed as an add-on's removal or
// update would leave it for its load.
void SaveAtTheStoneChangedAs(PlayDriver& driver, const std::string& name, void (*change)(StoredWorldStates&)) {
  ASSERT_NO_FATAL_FAILURE(SaveAtTheStoneAs(driver, name));
  StoredWorldStates::Records records = SlotRecords(driver.game, 1);
  StoredWorldStates stored(&driver.game, records);
  change(stored);
  stored.Put();
  ASSERT_NO_FATAL_FAILURE(WriteSlot(driver.game, 1, records));
}

u32 LevelOfTheStonesMember(const PlayDriver& driver) { return driver.game.party->members[0]->level; }

i64 LevelSounds(const PlayDriver& driver) {
  const std::vector<std::string> sounds = driver.SoundsSinceMark();
  return std::count(sounds.begin(), sounds.end(), "leveladvance");
}

// Saved with the stone's message on the bar, the game resumed: the level's
// box stands alone over the view, the bar gone with the message whose
// place it takes. That save loaded: the loaded game stands with the box up
// and its sound, the member at level 2.
TEST(LevelUpAroundALoad, ASaveMadeBeforeTheLevelWasToldTellsItOnResumeAndWhenLoaded) {
  for (const char* name : kNames) {
    SCOPED_TRACE(name);
    PlayDriver driver;
    ASSERT_NO_FATAL_FAILURE(SaveAtTheStoneAs(driver, name));
    ASSERT_TRUE(driver.MessageBoxUp()) << "the level is told on the return";
    EXPECT_EQ(TextOverTheViewOutsideTheBox(driver), 0) << "no message of the bar under the box";
    EXPECT_EQ(WithoutLineBreaks(Joined(ReadMessageBoxPages(driver))), WithoutLineBreaks(LevelUpText(name)));
    EXPECT_EQ(LevelOfTheStonesMember(driver), 2u);

    driver.MarkSounds();
    ASSERT_EQ(driver.Keys(kLoadSlotOne), 1);
    ASSERT_EQ(driver.CurrentScreenId(), (u32)kScreenAdventure);
    ASSERT_TRUE(driver.MessageBoxUp()) << "the loaded game stands with the level told";
    EXPECT_EQ(LevelSounds(driver), 1);
    EXPECT_EQ(LevelOfTheStonesMember(driver), 2u);
    EXPECT_EQ(WithoutLineBreaks(Joined(ReadMessageBoxPages(driver))), WithoutLineBreaks(LevelUpText(name)));
  }
}

// A world of this game gone from it: a notice of one page.
void OneWorldGone(StoredWorldStates& stored) { stored.AddGoneWorld("Ghost", "Frostmere"); }
const std::vector<std::string> kOneWorldGonePages = {
    "The world Ghost of this game is missing. Its state is kept for its return."};

// The same save with a notice: the level's box comes after the notice's
// last page, with its sound as it comes, for a notice of one page as for
// one of two. The first page stays too when the player leaves it for the
// title menu and resumes.
TEST(LevelUpAroundALoad, ALevelToldWithALoadNoticeComesAfterTheNoticesLastPage) {
  const struct {
    const char* what;
    void (*change)(StoredWorldStates& stored);
    const std::vector<std::string>& noticePages;
    const char* keysOnTheFirstPage;
  } cases[] = {
      {"two pages read at once", FiftySixWorlds, kFiftySixWorldsPages, ""},
      {"two pages, pound and Resume Game on the first", FiftySixWorlds, kFiftySixWorldsPages,
       "pound tick action tick"},
      {"one page", OneWorldGone, kOneWorldGonePages, ""},
  };
  for (const auto& c : cases) {
    for (const char* name : kNames) {
      SCOPED_TRACE(std::string(c.what) + ", " + name);
      PlayDriver driver;
      ASSERT_NO_FATAL_FAILURE(SaveAtTheStoneChangedAs(driver, name, c.change));

      driver.MarkSounds();
      ASSERT_EQ(driver.Keys(kLoadSlotOne), 1);
      ASSERT_EQ(driver.Keys(c.keysOnTheFirstPage), 1);
      ASSERT_EQ(driver.CurrentScreenId(), (u32)kScreenAdventure);
      EXPECT_EQ(LevelSounds(driver), 0) << "the notice first";
      const std::vector<std::string> pages = ReadMessageBoxPages(driver);
      const size_t noticeCount = c.noticePages.size();
      ASSERT_GT(pages.size(), noticeCount);
      EXPECT_EQ(std::vector<std::string>(pages.begin(), pages.begin() + (long)noticeCount), c.noticePages);
      EXPECT_EQ(WithoutLineBreaks(Joined(std::vector<std::string>(pages.begin() + (long)noticeCount, pages.end()))),
                WithoutLineBreaks(LevelUpText(name)));
      EXPECT_EQ(LevelSounds(driver), 1) << "the level's sound with its box";
      EXPECT_EQ(LevelOfTheStonesMember(driver), 2u);
    }
  }
}

// The ways a game is saved over the notice's first page: the player's own
// "Save Game" into slot 2 (the notice's advice is to keep a copy of the
// save), the game then resumed; or the automatic save of the program's
// end, copied to slot 2 to be loaded as the title menu loads a slot.
void SaveGameIntoSlotTwo(PlayDriver& driver) {
  ASSERT_EQ(driver.Keys(kSaveIntoSlotTwo), 1);
  ASSERT_EQ(driver.CurrentScreenId(), (u32)kScreenTitle);
  ASSERT_EQ(driver.Keys(kResumeGame), 1);
}

void AutomaticSaveIntoSlotTwo(PlayDriver& driver) {
  ASSERT_EQ(driver.game.SaveAtEnd(), 1);
  ASSERT_NO_FATAL_FAILURE(WriteSlot(driver.game, 2, SlotRecords(driver.game, 0)));
}

// The stone's save with a notice, loaded; saved again over the notice's
// first page, before any page of the level was seen; that save loaded: it
// tells the level after the notice once more, with its sound, and the
// member reaches level 2 only then. Had the level been raised as its box
// was queued behind the notice, the second save would hold the level with
// nothing to tell it.
TEST(LevelUpAroundALoad, ASaveMadeOverTheNoticeKeepsTheLevelForItsLoadToTell) {
  const struct {
    const char* what;
    void (*change)(StoredWorldStates& stored);
    const std::vector<std::string>& noticePages;
    void (*save)(PlayDriver& driver);
  } cases[] = {
      {"two pages, Save Game", FiftySixWorlds, kFiftySixWorldsPages, SaveGameIntoSlotTwo},
      {"one page, Save Game", OneWorldGone, kOneWorldGonePages, SaveGameIntoSlotTwo},
      {"two pages, the automatic save", FiftySixWorlds, kFiftySixWorldsPages, AutomaticSaveIntoSlotTwo},
      {"one page, the automatic save", OneWorldGone, kOneWorldGonePages, AutomaticSaveIntoSlotTwo},
  };
  for (const auto& c : cases) {
    for (const char* name : {"Marcus Aurelius", "Wwwwwwwwwwwwwww"}) {
      SCOPED_TRACE(std::string(c.what) + ", " + name);
      PlayDriver driver;
      ASSERT_NO_FATAL_FAILURE(SaveAtTheStoneChangedAs(driver, name, c.change));
      ASSERT_EQ(driver.Keys(kLoadSlotOne), 1);
      ASSERT_TRUE(driver.MessageBoxUp());
      ASSERT_EQ(std::string(driver.Adventure()->messageBoxText.CStr()), c.noticePages.front());
      EXPECT_EQ(LevelOfTheStonesMember(driver), 1u) << "not told yet";
      ASSERT_NO_FATAL_FAILURE(c.save(driver));

      driver.MarkSounds();
      ASSERT_EQ(driver.Keys(kLoadSlotTwo), 1);
      ASSERT_EQ(driver.CurrentScreenId(), (u32)kScreenAdventure);
      EXPECT_EQ(LevelSounds(driver), 0) << "the notice first";
      EXPECT_EQ(LevelOfTheStonesMember(driver), 1u);
      // The second save is the running game's, which keeps fewer of the
      // gone worlds: its notice is its own.
      const std::vector<std::string> pages = ReadMessageBoxPages(driver);
      const auto levelPage = std::ranges::find_if(
          pages, [&](const std::string& page) { return page.starts_with(std::string(name).substr(0, 11)); });
      ASSERT_NE(levelPage, pages.end()) << "the level is told";
      EXPECT_NE(levelPage, pages.begin()) << "after the notice";
      EXPECT_EQ(WithoutLineBreaks(Joined(std::vector<std::string>(levelPage, pages.end()))),
                WithoutLineBreaks(LevelUpText(name)));
      EXPECT_EQ(LevelSounds(driver), 1);
      EXPECT_EQ(LevelOfTheStonesMember(driver), 2u);
    }
  }
}

// Four members of the widest names the rename dialog makes, each due a
// level, saved and loaded with a notice of two pages: the level's message
// takes pages of its own after the notice's, and its sound plays once, as
// the first of them comes; no page of the notice and no later page of the
// level sounds.
TEST(LevelUpAroundALoad, ALevelOfSeveralPagesBehindTheNoticeSoundsOnItsFirstPageOnly) {
  PlayDriver driver;
  ASSERT_EQ(driver.Init(), 1);
  ASSERT_EQ(driver.Start(), 1);
  driver.Ticks(2);
  Party& party = *driver.game.party;
  for (i32 i = 0; i < 6; ++i) party.AddMember(driver.game.roster->At(i));
  for (Character* member : party.members) {
    ASSERT_NE(member, nullptr);
    delete[] member->name;
    member->name = StrDup("WWWWWWWWWWWWWWW");
    member->xp = (i32)party.GetXpForLevel(2, member->characterClass);
  }
  ASSERT_EQ(driver.game.SaveGame(1), 1);
  StoredWorldStates::Records records = SlotRecords(driver.game, 1);
  StoredWorldStates stored(&driver.game, records);
  FiftySixWorlds(stored);
  stored.Put();
  ASSERT_NO_FATAL_FAILURE(WriteSlot(driver.game, 1, records));

  driver.MarkSounds();
  ASSERT_EQ(driver.Keys(kLoadSlotOne), 1);
  ASSERT_EQ(driver.CurrentScreenId(), (u32)kScreenAdventure);
  const std::vector<ReadPage> pages = ReadMessageBoxPagesAndSounds(driver);
  const size_t noticeCount = kFiftySixWorldsPages.size();
  ASSERT_GE(pages.size(), noticeCount + 2) << "a level-up of several pages";
  for (size_t i = 0; i < pages.size(); ++i) {
    SCOPED_TRACE(pages[i].text);
    const i64 levelSounds = std::count(pages[i].sounds.begin(), pages[i].sounds.end(), "leveladvance");
    EXPECT_EQ(levelSounds, i == noticeCount ? 1 : 0) << "page " << i;
  }
  EXPECT_EQ(pages[noticeCount].text.rfind("WWWWWWWWWWW\rWWWW reached level \x10.", 0), 0u);
  for (Character* member : driver.game.party->members) EXPECT_EQ(member->level, 2u);
}

}  // namespace
