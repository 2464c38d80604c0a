// The ending: its pages fit their box, the typing fades in, the keys turn
// and pause, the chosen reward lands in the pack and the save screen
// follows.
#include "screens/EndingScreen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "content/Item.h"
#include "content/ItemList.h"
#include "core/Character.h"
#include "core/Party.h"
#include "kit/Host.h"
#include "platform/Fonts.h"
#include "platform/GameKey.h"
#include "platform/String.h"
#include "screens/EndingStory.h"
#include "screens/GameScreens.h"
#include "screens/SaveLoadScreen.h"
#include "screens/ScreenTestFixture.h"
#include "support/GoldenFrame.h"

namespace {

class EndingScreenTest : public ScreenTestFixture {
 protected:
  EndingScreen& Ending() { return *EndingScreenOf(game); }
  // A game in progress, won: the ending entered over the adventure screen.
  void WinAGame() {
    StartGame();
    ASSERT_EQ(game.StartNewGame(), 1);
    game.SetScreen(kScreenEnding);
    ++game.frameCounter;
  }
  void TypeWholePage() {
    for (int i = 0; i < 1000 && !Ending().text.IsComplete(); ++i) game.Tick();
  }
  // The action key through the three pages to the choice.
  void ReachTheChoice() {
    for (int i = 0; i < kEndingPageCount; ++i) Press(kKeyAction);
    ASSERT_EQ(Ending().choicePhase, 1);
  }
  Character& First() { return *game.party->members[0]; }
  const Item* FindNamed(const Character& member, const char* name) {
    for (i32 i = 0; i < member.inventory->Count(); ++i) {
      const Item* item = member.inventory->At(i);
      if (item->name && std::strcmp(item->name, name) == 0) return item;
    }
    return nullptr;
  }
};

TEST_F(EndingScreenTest, EveryPageHasItsLengthAndFitsItsBox) {
  StartGame();
  // The last is shorter than its neighbours: six lines of this font.
  const int lengths[kEndingPageCount] = {159, 164, 155};
  Fonts& fonts = *game.fonts;
  fonts.Select(Fonts::kMedium, game.colours[1].Value(), game.colours[0].Value());
  for (int i = 0; i < kEndingPageCount; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ((int)std::strlen(kEndingPages[i]), lengths[i]);
    i32 width = 0, lines = 0;
    fonts.MeasureWrapped(kEndingPages[i], EndingScreen::kWrapWidth, &width, &lines);
    EXPECT_LE(width, EndingScreen::kWrapWidth);
    const i32 bottom =
        EndingScreen::kTextTop + (lines - 1) * (fonts.LineHeight() + fonts.lineGap) + fonts.LineHeight();
    // The last page's text stays clear of the prompt under it at row 170.
    String wrapped;
    fonts.WrapToLines(kEndingPages[i], EndingScreen::kWrapWidth, wrapped);
    EXPECT_LE(bottom, i == kEndingPageCount - 1 ? 170 : EndingScreen::kTextBottom) << wrapped.CStr();
  }
}

// One character every second tick: dark grey when typed, mid grey at the
// next character, light grey at the one after.
TEST_F(EndingScreenTest, TypedCharacterFadesFromDarkToLightGrey) {
  Open(kScreenEnding);
  const u8 dark = IndexOf(50, 50, 50), mid = IndexOf(100, 100, 100), light = IndexOf(200, 200, 200);
  ASSERT_NE(dark, mid);
  ASSERT_NE(mid, light);
  Fonts& fonts = *game.fonts;
  fonts.Select(Fonts::kMedium, 0, 0);
  const i32 w = fonts.GlyphWidth(kEndingPages[0][0]), h = fonts.LineHeight();
  auto shades = [&] {
    return std::to_string(CountIn(5, 89, w, h, dark) > 0) + std::to_string(CountIn(5, 89, w, h, mid) > 0) +
           std::to_string(CountIn(5, 89, w, h, light) > 0);
  };
  // Ticks before each look, the typed length then, the first glyph's shades.
  const struct {
    int ticks, typed;
    const char* shades;
  } steps[] = {{1, 0, "000"}, {1, 1, "100"}, {1, 1, "100"}, {1, 2, "010"}, {2, 3, "001"}, {2, 4, "001"}};
  for (const auto& step : steps) {
    Ticks(step.ticks);
    EXPECT_EQ(Ending().text.typed.Length(), step.typed);
    EXPECT_EQ(shades(), step.shades) << step.typed;
  }
}

TEST_F(EndingScreenTest, ActionTurnsThePageMidTypingAndPauseToggles) {
  Open(kScreenEnding);
  Ticks(10);
  ASSERT_GT(Ending().text.typed.Length(), 0);
  Press(kKeyAction);
  EXPECT_EQ(Ending().page, 1);
  EXPECT_EQ(Ending().text.typed.Length(), 0);
  EXPECT_EQ(Ending().pauseOn, 1);
  Press(kKeySoftLeft);
  EXPECT_EQ(Ending().pauseOn, 0);
  Press(kKeySoftLeft);
  EXPECT_EQ(Ending().pauseOn, 1);
  // Back, digits, arrows and the right soft key do nothing while typing.
  for (u32 key : {(u32)kKeyBack, (u32)'1', (u32)kKeyUp, (u32)kKeySoftRight}) EXPECT_EQ(Press(key), 0u) << key;
  EXPECT_EQ(Ending().page, 1);
  EXPECT_EQ(Ending().choice, EndingScreen::kNoChoice);
  // With the pause on a finished page waits for the player.
  TypeWholePage();
  Ticks(50);
  EXPECT_EQ(Ending().page, 1);
  EXPECT_EQ(Ending().typing, 1);
}

// With the pause off each finished page waits one second and turns; after
// the last the choice begins with its text shown whole. The pause the
// player chose holds for the next visit.
TEST_F(EndingScreenTest, PauseOffTurnsEachFinishedPageAfterOneSecond) {
  Open(kScreenEnding);
  Press(kKeySoftLeft);
  ASSERT_EQ(Ending().pauseOn, 0);
  for (int page = 0; page < kEndingPageCount; ++page) {
    SCOPED_TRACE(page);
    ASSERT_EQ(Ending().page, page);
    TypeWholePage();
    // The last character's own pause, then the finished page and its wait.
    const u32 before = kit::TickCount();
    Ticks(2);
    EXPECT_EQ(kit::TickCount() - before, 1000u);
  }
  EXPECT_EQ(Ending().page, EndingScreen::kLastPage);
  EXPECT_EQ(Ending().typing, 0);
  EXPECT_EQ(Ending().choicePhase, 1);
  EXPECT_STREQ(Ending().text.typed.CStr(), Ending().text.target.CStr());
  game.SetScreen(kScreenEnding);
  EXPECT_EQ(Ending().pauseOn, 0);
  EXPECT_EQ(Ending().choicePhase, 0);
}

TEST_F(EndingScreenTest, TheRewardsAreTheSwordAndTheStaffOfThessil) {
  StartGame();
  const struct {
    u32 choice;
    u8 kind, variant;
    const char* name;
    u8 enchantment, amount, damageMin, damageMax;
  } rewards[] = {{1, 15, 4, "Power of Thessil", 129, 10, 5, 5}, {2, 13, 0, "Wisdom of Thessil", 132, 15, 10, 10}};
  for (const auto& r : rewards) {
    SCOPED_TRACE(r.name);
    std::unique_ptr<Item> item(Ending().CreateReward(r.choice));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->kind, r.kind);
    EXPECT_EQ(item->variant, r.variant);
    EXPECT_STREQ(item->name, r.name);
    EXPECT_EQ(item->enchantment, r.enchantment);
    EXPECT_EQ(item->amount, r.amount);
    EXPECT_EQ(item->damageMinBonus, r.damageMin);
    EXPECT_EQ(item->damageMaxBonus, r.damageMax);
    EXPECT_EQ(item->valueBonus, 10000);
    EXPECT_EQ(item->acBonus, 0);
  }
  EXPECT_EQ(Ending().CreateReward(EndingScreen::kNoChoice), nullptr);
}

// '1' frames the first picture, '2' moves the frame; the action key acts
// only once a choice is made, then the reward is in the pack and the save
// screen opens for saving.
TEST_F(EndingScreenTest, TheChosenRewardGoesIntoThePackAndTheSaveScreenFollows) {
  WinAGame();
  ReachTheChoice();
  const u8 white = game.colours[1].index;
  const i32 before = First().inventory->Count();
  EXPECT_EQ(Press(kKeyAction), 0u);
  for (u32 key : {(u32)'3', (u32)kKeySoftLeft, (u32)kKeyBack}) EXPECT_EQ(Press(key), 0u) << key;
  EXPECT_EQ(Ending().choice, EndingScreen::kNoChoice);
  Press('1');
  EXPECT_EQ(Ending().choice, EndingScreen::kFirstReward);
  EXPECT_EQ(CountIn(2, 2, 2, 86, white), 2 * 86);
  Press('2');
  EXPECT_EQ(Ending().choice, EndingScreen::kSecondReward);
  EXPECT_EQ(CountIn(2, 2, 2, 86, white), 0);
  EXPECT_EQ(CountIn(87, 2, 2, 86, white), 2 * 86);
  EXPECT_EQ(First().inventory->Count(), before);
  ASSERT_EQ(Press(kKeyAction), 1u);
  EXPECT_EQ(game.current, SaveLoadScreenOf(game));
  EXPECT_EQ(SaveLoadScreenOf(game)->arg1, 1u);
  EXPECT_EQ(SaveLoadScreenOf(game)->arg2, 0u);
  EXPECT_EQ(SaveLoadScreenOf(game)->isLoading, 0u);
  EXPECT_EQ(Ending().kept, 0u);
  EXPECT_EQ(First().inventory->Count(), before + 1);
  EXPECT_NE(FindNamed(First(), "Wisdom of Thessil"), nullptr);
}

// Nobody able to take it: the reward still lands, with the first member.
TEST_F(EndingScreenTest, TheRewardFindsACarrierWhenNobodyIsAble) {
  WinAGame();
  for (Character* member : game.party->members)
    if (member) member->flags |= kCharacterDead;
  ASSERT_EQ(game.party->GetFirstMember(1), nullptr);
  ReachTheChoice();
  Press('1');
  ASSERT_EQ(Press(kKeyAction), 1u);
  EXPECT_NE(FindNamed(First(), "Power of Thessil"), nullptr);
}

TEST_F(EndingScreenTest, KeyInTheFrameOfEntryIsIgnored) {
  StartGame();
  game.SetScreen(kScreenEnding);
  u32 extra = 0;
  game.HandleKey(kKeyAction, &extra);
  EXPECT_EQ(Ending().page, 0);
}

// Leave frees what Enter loaded and may run again: the destructor then
// finds nothing to free twice.
TEST_F(EndingScreenTest, LeaveTwiceIsSafe) {
  Open(kScreenEnding);
  game.SetScreen(kScreenTitle);
  Ending().Leave(0);
  game.SetScreen(kScreenEnding);
}

}  // namespace

namespace {

// Mersant over his thanks typed through, and the two rewards under the
// last page with the staff chosen.
TEST_F(EndingScreenTest, GoldenFramesOfThePagesAndTheChoice) {
  Open(kScreenEnding);
  TypeWholePage();
  Ticks(2);
  EXPECT_TRUE(golden::MatchesGolden("ending", "page1", *game.canvas));
  ReachTheChoice();
  Press('2');
  EXPECT_TRUE(golden::MatchesGolden("ending", "choice", *game.canvas));
}

}  // namespace
