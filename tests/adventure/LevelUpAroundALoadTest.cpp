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
#include "adventure/ViewBoxLayout.h"
#include "core/Character.h"
#include "core/GameCore.h"
#include "core/Party.h"
#include "core/ScreenId.h"
#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "platform/TextHelpers.h"
#include "support/DrawnText.h"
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
  driver.Ticks(2);
  Character& member = *driver.game.party->members[0];
  delete[] member.name;
  member.name = StrDup(name.c_str());
  ASSERT_EQ(driver.Keys(kToTheMagicStone), 1);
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

u32 LevelOfTheStonesMember(const PlayDriver& driver) { return driver.game.party->members[0]->level; }

// The pixels of text the frame shows in the view (above the party's panel)
// outside the message box's frame: the screen drawn as the player sees it.
int TextInTheViewOutsideTheBox(PlayDriver& driver) {
  AdventureScreen& screen = *driver.Adventure();
  Fonts& fonts = *driver.game.fonts;
  fonts.Select(Fonts::kMedium, screen.defaultMessageColour, screen.textShadowColour);
  DrawnText drawn(driver.game.canvas, fonts.current, driver.game.colours[1].index);
  const std::vector<u8> text = drawn.TextPixels([&] { screen.Draw(); });
  const ViewBoxLayout& box = screen.messageBox;
  const TextBox boxFrame{box.x, box.y, box.x + box.width, box.y + box.height + 5};
  int outside = 0;
  for (i32 y = 0; y < ViewBoxLayout::kPartyPanelTop; ++y)
    for (i32 x = 0; x < Canvas::kWidth; ++x) outside += text[(size_t)y * Canvas::kWidth + x] && !boxFrame.Holds(x, y);
  return outside;
}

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
    EXPECT_EQ(TextInTheViewOutsideTheBox(driver), 0) << "no message of the bar under the box";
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
      ASSERT_NO_FATAL_FAILURE(SaveAtTheStoneAs(driver, name));
      StoredWorldStates::Records records = SlotRecords(driver.game, 1);
      StoredWorldStates stored(&driver.game, records);
      c.change(stored);
      stored.Put();
      ASSERT_NO_FATAL_FAILURE(WriteSlot(driver.game, 1, records));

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

}  // namespace
