// The help screen: every page fits above the page line, the pages turn
// with "prev" and "next" shown only where they lead somewhere, and the
// right soft key goes back to the list and then out.
#include "screens/HelpScreen.h"
#include "screens/GameScreens.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/Fonts.h"
#include "platform/GameKey.h"
#include "platform/String.h"
#include "screens/HelpPages.h"
#include "screens/ScreenTestFixture.h"
#include "support/GoldenFrame.h"

namespace {

class HelpScreenTest : public ScreenTestFixture {
 protected:
  HelpScreen& Help() { return *HelpScreenOf(game); }
  // The help opened over a title kept on the stack, as the title opens it.
  void OpenOverTitle() {
    StartGame();
    game.SetScreen(kScreenTitle);
    TitleScreenOf(game)->kept = 1;
    game.SetScreen(kScreenHelp);
    ++game.frameCounter;
  }
  void OpenSection(int n) {
    for (int i = 1; i < n; ++i) Press(kKeyDown);
    Press(kKeyAction);
    ASSERT_EQ(Help().section, (u32)n);
  }
  // White label pixels over the soft-key bar, left and centre.
  int LeftLabel() { return CountIn(0, 203, 50, 17, game.colours[1].index); }
  int CentreLabel() { return CountIn(63, 203, 50, 17, game.colours[1].index); }
  // 1 when the page line already reads the text: drawing it again over the
  // frame changes nothing.
  bool PageLineReads(const char* text) {
    const std::vector<u8> before = Frame();
    game.fonts->Select(Fonts::kMedium, game.colours[15].Value(),
                      MakeColourValue(63, 63, 63, game.canvas->NearestColour(63, 63, 63)));
    game.fonts->DrawTextBox(116, HelpScreen::kPageLineTop, 216, 210, text, Fonts::kSingleLine, 0, nullptr,
                            nullptr);
    return Frame() == before;
  }
};

// Each page opens as the manual's outline has it, says enough without
// crowding, and stays clear of the page line at the bottom.
TEST_F(HelpScreenTest, EveryPageOpensRightAndFitsAboveThePageLine) {
  StartGame();
  const char* const openings[] = {
      "Moving around is simple, just use the D-Pad arrow keys.",
      "Spell Casting:",
      "The D-PAD center button will give you a full screen Map,",
      "Buttons 1 through 4 correspond to your characters.",
      "Here you have access to all information relevant to your character.",
      "Items:",
      "Status:",
      "The Status Screen is also where you come to raise your attributes",
      "Spells:",
      "Quests:",
      "Throughout the land, you will encounter several NPC's",
      "Treasure is the reward for the attentive,",
      "Blacksmiths, armories and magic shops",
      "In your travels you will come to rest at the occasional inn.",
      "Dungeons are filled with an unsavory lot",
      "If you touch a Wall of Force",
      "Teleporters are sometimes found in a dungeon's depths,",
      "If one place seems too difficult,",
      "The land of Calvero holds many a foe,",
      "Many enemies cast spells",
      "The game has seven character classes,",
      "1. Adventurer:",
      "3. Highlander:",
      "5. Mage:",
      "7. Battlemage:",
  };
  const unsigned counts[kHelpSectionCount] = {4, 6, 8, 2, 5};
  Fonts& fonts = *game.fonts;
  fonts.Select(Fonts::kMedium, 0, 0);
  int n = 0;
  for (int s = 0; s < kHelpSectionCount; ++s) {
    ASSERT_EQ(kHelpSections[s].pageCount, counts[s]);
    for (unsigned p = 0; p < counts[s]; ++p, ++n) {
      const char* text = kHelpSections[s].pages[p];
      SCOPED_TRACE(std::to_string(s + 1) + "." + std::to_string(p + 1));
      EXPECT_EQ(std::strncmp(text, openings[n], std::strlen(openings[n])), 0) << text;
      EXPECT_GE(std::strlen(text), 140u);
      EXPECT_LE(std::strlen(text), 400u);
      String shown(text);
      if (s == kHelpSectionCount - 1) GameCore::UseAltDigitsA(shown);
      i32 width = 0, lines = 0;
      fonts.MeasureWrapped(shown.CStr(), HelpScreen::kPageRight - HelpScreen::kPageLeft, &width, &lines);
      EXPECT_LE(lines, 12);
      const i32 bottom = HelpScreen::kPageTop + (lines - 1) * (fonts.LineHeight() + fonts.lineGap) + fonts.LineHeight();
      EXPECT_LE(bottom, HelpScreen::kPageLineTop) << lines << " lines";
    }
  }
}

TEST_F(HelpScreenTest, PagesTurnWithPrevAndNextOnlyWhereTheyLead) {
  OpenOverTitle();
  EXPECT_EQ(Help().section, 0u);
  OpenSection(1);
  EXPECT_EQ(Help().page, 0u);
  EXPECT_EQ(LeftLabel(), 0);
  EXPECT_GT(CentreLabel(), 0);
  for (u32 key : {(u32)kKeySoftLeft, (u32)kKeyLeft}) Press(key);
  EXPECT_EQ(Help().page, 0u);
  Press(kKeyAction);
  EXPECT_EQ(Help().page, 1u);
  EXPECT_GT(LeftLabel(), 0);
  Press(kKeyRight);
  Press(kKeyAction);
  EXPECT_EQ(Help().page, 3u);
  EXPECT_GT(LeftLabel(), 0);
  EXPECT_EQ(CentreLabel(), 0);
  for (u32 key : {(u32)kKeyAction, (u32)kKeyRight, (u32)kKeyBack}) Press(key);
  EXPECT_EQ(Help().page, 3u);
  Press(kKeyLeft);
  EXPECT_EQ(Help().page, 2u);
}

TEST_F(HelpScreenTest, SectionFourReadsOneOfTwoThenTwoOfTwo) {
  OpenOverTitle();
  OpenSection(4);
  EXPECT_TRUE(PageLineReads("Page: 1/2"));
  EXPECT_FALSE(PageLineReads("Page: 2/2"));
  Press(kKeyRight);
  EXPECT_TRUE(PageLineReads("Page: 2/2"));
}

// Section five shows its digits in the font's other glyphs.
TEST_F(HelpScreenTest, ClassPagesUseTheAlternativeDigits) {
  OpenOverTitle();
  OpenSection(5);
  for (unsigned p = 0; p < Help().pageCount; ++p)
    EXPECT_EQ(std::strpbrk(Help().pages[p].CStr(), "0123456789"), nullptr) << p;
  EXPECT_EQ(Help().pages[1].CharAt(0), 15);  // '1' as its alternative glyph
}

TEST_F(HelpScreenTest, RightSoftKeyGoesBackToTheListThenOut) {
  OpenOverTitle();
  OpenSection(3);
  Press(kKeyRight);
  Press(kKeySoftRight);
  EXPECT_EQ(game.current, HelpScreenOf(game));
  EXPECT_EQ(Help().section, 0u);
  // The list keeps its choice; the next visit starts on the first section.
  Press(kKeyBack);
  EXPECT_EQ(game.current, HelpScreenOf(game));
  Press(kKeySoftRight);
  EXPECT_EQ(game.current, TitleScreenOf(game));
  EXPECT_EQ(Help().menu, nullptr);
  TitleScreenOf(game)->kept = 1;
  game.SetScreen(kScreenHelp);
  ++game.frameCounter;
  Press(kKeyAction);
  EXPECT_EQ(Help().section, 1u);
}

TEST_F(HelpScreenTest, LeaveTwiceIsSafe) {
  OpenOverTitle();
  game.SetScreen(kScreenTitle);
  Help().Leave(0);
  game.SetScreen(kScreenHelp);
}

}  // namespace

namespace {

TEST_F(HelpScreenTest, GoldenFrames) {
  OpenOverTitle();
  EXPECT_TRUE(golden::MatchesGolden("help", "section_list", *game.canvas));
  Press(kKeyDown);
  EXPECT_TRUE(golden::MatchesGolden("help", "second_section_chosen", *game.canvas));
  Press(kKeyDown);
  Press(kKeyDown);
  Press(kKeyAction);
  ASSERT_EQ(Help().section, 4u);
  Press(kKeyRight);
  EXPECT_TRUE(golden::MatchesGolden("help", "battles_last_page", *game.canvas));
  Press(kKeySoftRight);
  Press(kKeyDown);
  Press(kKeyAction);
  ASSERT_EQ(Help().section, 5u);
  Press(kKeyAction);
  EXPECT_TRUE(golden::MatchesGolden("help", "classes_second_page", *game.canvas));
}

}  // namespace
