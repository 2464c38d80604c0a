/*
 * Checks how quests are split into pages by height and how the page number is written. Paginate
 * fills two parallel vectors, the first quest of each page and the number of quests in it, and
 * both are compared whole.
 */
#include <gtest/gtest.h>

#include <vector>

#include "screens/character/QuestPageRules.h"

namespace {

using Quest = QuestPageRules::Quest;

// Lines of 10 pixels: a quest of n lines takes 10n + 6 of the page's 102.
TEST(QuestPageRules, PagesFillToTheirHeightAndTheFilterHidesTheSolved) {
  const struct {
    const char* name;
    // A quest is its number of lines and whether it is solved. Lengths 4 and 6 need 46 + 66 = 112,
    // over 102, so the second starts a new page; one taller than a page gets a page to itself.
    std::vector<Quest> quests;
    u32 unsolvedOnly;
    std::vector<i32> first, size;
  } cases[] = {
      {"none", {}, 0, {}, {}},
      {"one page", {{2, 0}, {3, 1}}, 0, {0}, {2}},
      {"exactly full", {{4, 0}, {5, 0}}, 0, {0}, {2}},     // 46 + 56 = 102
      {"one line over", {{4, 0}, {6, 0}}, 0, {0, 1}, {1, 1}},
      {"taller than a page", {{12, 0}, {1, 0}}, 0, {0, 1}, {1, 1}},
      {"tall after a short one", {{1, 0}, {12, 0}, {1, 0}}, 0, {0, 1, 2}, {1, 1, 1}},
      {"solved shown without the filter", {{5, 1}, {5, 1}}, 0, {0, 1}, {1, 1}},
      {"every quest hidden", {{5, 1}, {5, 1}}, 1, {}, {}},
      // Hidden quests ride along in the page around them and take no room.
      {"hidden among shown", {{4, 0}, {9, 1}, {5, 0}, {9, 1}}, 1, {0}, {4}},
      {"hidden before a new page", {{9, 0}, {1, 1}, {9, 0}}, 1, {0, 2}, {2, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QuestPageRules::Pages pages;
    // Paginate must replace old contents, or this 7 would show up in front of the expected pages.
    pages.first = {7};  // whatever was there before goes
    QuestPageRules::Paginate(c.quests, c.unsolvedOnly, 10, pages);
    EXPECT_EQ(pages.first, c.first);
    EXPECT_EQ(pages.size, c.size);
  }
}

TEST(QuestPageRules, ThePageNumberUsesTheAlternativeDigits) {
  const struct {
    // The page counts from 0 but is shown from 1, so page 1 of 12 reads as 2/12, with \x0f for the
    // digit 1 and \x10 for 2.
    i32 page, count;
    const char* text;
  } cases[] = {
      {0, 1, "\x0c \x0f/\x0f"},
      {1, 12, "\x0c \x10/\x0f\x10"},
  };
  for (const auto& c : cases) {
    String text;
    QuestPageRules::PageNumberText(c.page, c.count, text);
    EXPECT_STREQ(text.CStr(), c.text);
  }
}

}  // namespace
