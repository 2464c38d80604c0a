#include <cstring>
#include <string>
#include <vector>

#include "content/ItemKind.h"
#include "content/Spell.h"
#include "content/SpellTable.h"
#include "core/GameCore.h"
#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "platform/ListBox.h"
#include "screens/character/CharacterScreenTestGame.h"
#include "screens/character/QuestPageRules.h"
#include "support/DrawnText.h"
#include "support/GoldenFrame.h"

namespace {

enum : u32 { kHeal = 8, kSparks = 18, kFireball = 23 };

// The spells and quests pages as a player reaches them: the member's
// digit, then the right soft key from page to page.
class CharacterSpellsQuests : public CharacterScreenTestGame {
 protected:
  void SetUp() override {
    CharacterScreenTestGame::SetUp();
    Character& member = *Member(0);
    member.characterClass = kClassMage;
    member.intelligence = 19;
    for (u32 id : {1u, 2u, (u32)kHeal, 9u, (u32)kSparks, (u32)kFireball}) member.LearnSpell(id);
    member.firstSchool = 1;
    member.readySpell = -1;
  }
  // Items view, then status, spells and quests by the right soft key.
  void OpenOnPage(u32 page) {
    OpenOnMember(0);
    // A quest just added shows its message first, which the key takes.
    if (CurrentScreen() != (u32)kScreenCharacter) OpenOnMember(0);
    for (int presses = 0; presses < 4 && Screen().view != page; ++presses) Keys("softright");
  }
  Item* GiveMagic(u32 kind, u32 enchantment, u32 amount) {
    Item* item = GiveMember(0, kind, 0);
    item->enchantment = (u8)enchantment;
    item->amount = (u8)amount;
    return item;
  }
  bool Matches(const char* name) { return golden::MatchesGolden("characterpages", name, *driver.game.canvas); }
};

TEST_F(CharacterSpellsQuests, TheLeftSoftKeyTurnsTheCastersPagesAndBackGoesToTheFirst) {
  OpenOnPage(kViewSpells);
  ASSERT_EQ(Screen().view, (u32)kViewSpells);
  Character& member = *Member(0);
  EXPECT_EQ(member.firstSchool, 1u);
  // Each page selects its first row, or nothing on a page without one.
  const struct {
    const char* key;
    u32 page;
  } steps[] = {{"softleft", 2}, {"softleft", 3}, {"softleft", 4}, {"softleft", 5}, {"back", 1}, {"back", 1}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.key);
    Keys(s.key);
    EXPECT_EQ(member.firstSchool, s.page);
    const Spell* chosen = member.readySpell > 0 ? driver.game.spells->GetSpell((u32)member.readySpell) : nullptr;
    if (s.page < 5 && chosen) {
      EXPECT_EQ(chosen->school, s.page);
    }
  }
  // Down moves the selection and stops at the last row.
  const i32 rows = Screen().spellListBox->count;
  for (i32 i = 0; i < rows + 1; ++i) Keys("down");
  EXPECT_EQ(member.readySpell, Screen().spellValues[rows - 1]);
}

// The selection on the magic items page names the item: when the pack
// changes under it, the index written back follows the item.
TEST_F(CharacterSpellsQuests, TheMagicItemSelectedFollowsItsItem) {
  Character& member = *Member(0);
  member.firstSchool = 5;
  for (u32 kind : {1u, 4u, 14u, 27u}) GiveMember(0, kind, 0);
  GiveMagic(11, kSparks, 5);
  OpenOnPage(kViewSpells);
  ASSERT_EQ(Screen().view, (u32)kViewSpells);
  Item* chosen = member.inventory->At(member.readySpell);
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(chosen->enchantment, kSparks);
  // The items in front of it go, moving it up; leaving the screen settles it.
  ASSERT_GT(member.readySpell, 0);
  while (member.inventory->At(0) != chosen) {
    Item* before = member.inventory->At(0);
    member.RemoveItem(before);
    delete before;
  }
  Keys("star");
  EXPECT_EQ(member.readySpell, 0);
}

TEST_F(CharacterSpellsQuests, TheFilterTurnedTwiceLeavesTheSettingAndTheFirstPage) {
  ThisParty().AddQuest("one", "Find the lost ring.");
  ThisParty().AddQuest("two", "Bring the ring back.");
  ThisParty().SolveQuest("one");
  const u32 before = driver.game.settings.startUnsolved;
  OpenOnPage(kViewQuests);
  ASSERT_EQ(Screen().view, (u32)kViewQuests);
  EXPECT_EQ(Screen().questPageCount, 1);
  Keys("softleft");
  EXPECT_NE(driver.game.settings.startUnsolved, before);
  EXPECT_EQ(Screen().questUnsolvedOnly, before ? 0u : 1u);
  Keys("softleft");
  EXPECT_EQ(driver.game.settings.startUnsolved, before);
  EXPECT_EQ(Screen().questPage, 0);
  EXPECT_EQ(Screen().questPageCount, 1);
}

// A quest added while the screen was closed is on the page at the next visit.
TEST_F(CharacterSpellsQuests, ThePagesAreBuiltAfreshAtEachVisit) {
  ThisParty().AddQuest("one", "Find the lost ring.");
  OpenOnPage(kViewQuests);
  ASSERT_EQ(Screen().questPages.size, std::vector<i32>{1});
  Keys("star");
  ThisParty().AddQuest("two", "Bring the ring back.");
  OpenOnPage(kViewQuests);
  EXPECT_EQ(Screen().questPages.size, std::vector<i32>{2});
}

// The tallest quest a page takes (seven lines at the column's width) shows
// every line inside the column, though the message line left the screen's
// line gap set. The empty log's notice stands on one line inside the
// screen; the filter's longer notice wraps inside the page.
TEST_F(CharacterSpellsQuests, APageShowsEveryLineOfItsQuestsInsideTheColumn) {
  Fonts& fonts = *driver.game.fonts;
  fonts.Select(Fonts::kMedium, driver.game.colours[8].Value(), driver.game.colours[10].Value());
  auto lines = [&](const std::string& text) {
    i32 widest = 0, count = 0;
    fonts.MeasureWrapped(text.c_str(), QuestPageRules::kTextRight - QuestPageRules::kTextLeft, &widest, &count);
    return count;
  };
  std::string tallest = "The";
  while (lines(tallest + " road") <= 7) tallest += " road";
  ASSERT_EQ(lines(tallest), 7);
  const i32 lineHeight = fonts.LineHeight();
  DrawnText drawn(driver.game.canvas, fonts.current, driver.game.colours[1].index);

  // A notice drawn on the quests page lies inside its box, all of its ink shown.
  auto noticeFits = [&](const std::string& text, const TextBox& box) {
    SCOPED_TRACE(text);
    OpenOnPage(kViewQuests);
    const std::vector<u8> notice = drawn.TextPixels([&] { Screen().DrawQuests(); });
    int inside = 0, outside = 0;
    for (i32 i = 0; i < Canvas::kPixelCount; ++i)
      if (notice[i]) (box.Holds(i % Canvas::kWidth, i / Canvas::kWidth) ? inside : outside) += 1;
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(inside, drawn.InkOf(text)) << "the whole notice is shown";
    Keys("star");
  };
  noticeFits("You haven't got quests yet.", {QuestPageRules::kTextLeft, 50, Canvas::kWidth, 50 + lineHeight});

  ThisParty().AddQuest("road", tallest.c_str());
  OpenOnPage(kViewQuests);
  ASSERT_EQ(Screen().questPageCount, 1);
  Screen().ShowMessage("", Fonts::kMedium, driver.game.colours[8].Value());
  const TextBox column = {QuestPageRules::kTextLeft, QuestPageRules::kFirstQuestY, QuestPageRules::kTextRight,
                          QuestPageRules::kTextBottom};
  auto draw = [&](const char* text) {
    ThisParty().AddQuest("road", text);
    Screen().DrawQuests();
  };
  EXPECT_EQ(drawn.Misfit(draw, tallest, {column}), "");
  Keys("star");

  for (i32 i = 0; i < ThisParty().quests.Count(); ++i) ThisParty().quests.Get(i)->solved = 1;
  driver.game.settings.startUnsolved = 1;
  noticeFits("You haven't got unsolved quests now.", {QuestPageRules::kTextLeft, 50, 172, 90});
}

TEST_F(CharacterSpellsQuests, GoldenPages) {
  OpenOnPage(kViewSpells);
  EXPECT_TRUE(Matches("spells_mage"));
  Keys("star");
  Character& member = *Member(0);
  member.firstSchool = 5;
  for (int i = 0; i < 3; ++i) GiveMagic(kKindScroll, kHeal, 1);
  GiveMagic(11, kSparks, 5);
  OpenOnPage(kViewSpells);
  EXPECT_TRUE(Matches("spells_magic_items"));
  Keys("star");
  driver.game.settings.startUnsolved = 0;
  ThisParty().AddQuest("one", "Find the ring the miller lost in the forest north of the town.");
  ThisParty().AddQuest("two", "Bring the ring back to the miller.");
  ThisParty().SolveQuest("one");
  OpenOnPage(kViewQuests);
  EXPECT_TRUE(Matches("quests_two"));
}

}  // namespace
