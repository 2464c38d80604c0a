#include "screens/character/StatusPageRules.h"

#include <gtest/gtest.h>

#include <string>

#include "core/Party.h"
#include "platform/String.h"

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
