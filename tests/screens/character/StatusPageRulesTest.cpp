#include "screens/character/StatusPageRules.h"

#include <gtest/gtest.h>

#include <string>

#include "core/Party.h"
#include "platform/Fonts.h"
#include "platform/String.h"
#include "support/BuiltDataFixture.h"

TEST(StatusPageRules, BigNumbersAreShortened) {
  const struct {
    i64 value;
    const char* text;
  } cases[] = {
      {0, "0"},           {9999, "9999"},      {10000, "10K"},      {12345, "12K"},
      {999999, "999K"},   {1000000, "1.0M"},   {1500000, "1.5M"},   {1999999, "1.9M"},
      {-5, "0"},          {12345678901ll, "12345.6M"},
  };
  for (const auto& c : cases) {
    String text;
    StatusPageRules::FormatShortNumber(c.value, text);
    EXPECT_STREQ(text.CStr(), c.text) << c.value;
  }
}

TEST(StatusPageRules, TheXpLineNamesTheNextLevelUnlessThereIsNone) {
  const struct {
    i64 xp;
    u32 level;
    i64 next;
    const char* text;
  } cases[] = {
      {12345, 7, 1500000, "Xp: 12K (next lvl: 1.5M)"},
      {9999, 2, 10000, "Xp: 9999 (next lvl: 10K)"},
      // The last level asks for a level the table does not hold.
      {2000000000, 100, 5, "Xp: 2000.0M"},
      {300, 3, Party::kUnreachableXp, "Xp: 300"},
  };
  for (const auto& c : cases) {
    String text;
    StatusPageRules::FormatXpLine(c.xp, c.level, c.next, text);
    EXPECT_STREQ(text.CStr(), c.text) << c.level;
  }
}

TEST(StatusPageRules, OneConditionWordWinsInItsOrder) {
  const struct {
    u32 dead, paralysed, poison, curse;
    const char* word;
  } cases[] = {
      {0, 0, 0, 0, ""},           {1, 1, 3, 2, "(dead)"},     {1, 0, 5, 0, "(dead)"},
      {0, 1, 5, 1, "(paralyzed)"}, {0, 0, 5, 1, "(poisoned)"}, {0, 0, 0, 1, "(cursed)"},
  };
  for (const auto& c : cases) {
    const StatusPageRules::Condition condition = StatusPageRules::ConditionOf(c.dead, c.paralysed, c.poison, c.curse);
    EXPECT_STREQ(StatusPageRules::ConditionWord(condition), c.word)
        << c.dead << c.paralysed << c.poison << c.curse;
  }
}

TEST(StatusPageRules, AStatButtonNeedsPointsAndAnAllowance) {
  const struct {
    i32 points, allowance;
    u32 shown;
  } cases[] = {{0, 0, 0}, {0, 2, 0}, {3, 0, 0}, {3, 1, 1}, {1, 5, 1}, {-1, 1, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(StatusPageRules::ShowsStatButton(c.points, c.allowance), c.shown) << c.points << " " << c.allowance;
}

namespace {

// The page's first line in the game's own font, the one the page draws it
// in.
class StatusFirstLineRule : public BuiltDataFixture {
 protected:
  void SetUp() override {
    BuiltDataFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(StartGame());
    game.fonts->Select(Fonts::kMedium, game.colours[2].Value(), game.colours[0].Value());
  }
};

// A line that ends on the border line itself keeps the whole name; one a
// pixel past it, with the condition word or without one, is cut. The name
// alone starts at x 4, so a name 170 to 173 wide would end past the border
// (and at 173 past the screen's edge) drawn whole.
TEST_F(StatusFirstLineRule, TheNameIsCutOnlyWhenItsLineWouldPassTheBorder) {
  const struct {
    const char* name;
    const char* word;
    i32 nameWidth;  // in the font; with it the line ends where the comment says
    const char* shown;
  } cases[] = {
      {"Gwendolyn Marsh", "(paralyzed)", 102, "Gwendolyn Marsh"},  // the word's 65 ends at 173
      {"WWWWWWWWWWWWWor", "", 169, "WWWWWWWWWWWWWor"},             // ends at 173
      {"WWWWWWWWWWWWWss", "", 170, "WWWWWWWWWWWWW..."},            // 174
      {"WWWWWWWWWWWWWWi", "", 171, "WWWWWWWWWWWWW..."},            // 175
      {"WWWWWWWWWWWWWWr", "", 173, "WWWWWWWWWWWWW..."},            // 177, past the screen's 176
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << " " << c.word);
    ASSERT_EQ(game.fonts->TextWidth(c.name), c.nameWidth);
    String shown;
    StatusPageRules::NameBeforeWord(*game.fonts, c.name, c.word, shown);
    EXPECT_STREQ(shown.CStr(), c.shown);
  }
}

}  // namespace
