// The boxes over the view without game data: where each box stands for a
// text of a given size, and what the keys and the answers do to the
// screen's state.
#include <gtest/gtest.h>

#include "adventure/ViewTestGame.h"
#include "core/Character.h"
#include "core/Party.h"
#include "platform/GameKey.h"

namespace {

// A line height like the game font's.
constexpr i32 kLineHeight = 9;

struct Box {
  i32 x, y, width, height;
};

void ExpectBox(const ViewBoxLayout& actual, const Box& expected) {
  EXPECT_EQ(actual.x, expected.x);
  EXPECT_EQ(actual.y, expected.y);
  EXPECT_EQ(actual.width, expected.width);
  EXPECT_EQ(actual.height, expected.height);
}

}  // namespace

TEST(ViewBoxLayoutTest, MessageBarStandsCentredOnY117WithItsTopAtLeast3) {
  const struct {
    const char* name;
    i32 textWidth, lines;
    Box box;
  } cases[] = {
      // 1 x (9 + 1) + 3 = 13 high, 112 wide: (176 - 112) / 2 = 32.
      {"one line of 100", 100, 1, {32, 104, 112, 13}},
      {"three lines of 160", 160, 3, {2, 84, 172, 33}},
      // An odd width rounds the left edge down: (176 - 15) / 2 = 80.
      {"one short word", 3, 1, {80, 104, 15, 13}},
      // 11 lines: 113 high, top at 4; 12 lines would start at y -6.
      {"eleven lines still fit", 150, 11, {7, 4, 162, 113}},
      {"twelve lines start at 3", 150, 12, {7, 3, 162, 123}},
      {"a text taller than 200 is cut to 200", 150, 30, {7, 3, 162, 200}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ViewBoxLayout box = ViewBoxLayout::MessageBar(c.textWidth, c.lines, kLineHeight);
    ExpectBox(box, c.box);
    EXPECT_EQ(box.textWidth, c.textWidth);
    EXPECT_EQ(box.lines, c.lines);
  }
}

TEST(ViewBoxLayoutTest, QuestionBoxIsAtLeast100WideHangingAt30OrEndingAt110) {
  const struct {
    const char* name;
    i32 textWidth, lines;
    Box box;  // the height with the 8 pixels under the text
  } cases[] = {
      {"a short line is 100 wide at y 30", 40, 1, {38, 30, 100, 20}},
      {"two lines still hang at 30", 150, 2, {3, 30, 170, 29}},
      // Three lines are 30 high: the box ends at 110 - 30 + 30.
      {"three lines end at 110", 156, 3, {0, 80, 176, 38}},
      {"five lines end at 110", 120, 5, {18, 62, 140, 56}},
      {"exactly 80 wide text", 80, 1, {38, 30, 100, 20}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectBox(ViewBoxLayout::Question(c.textWidth, c.lines, kLineHeight), c.box);
  }
}

TEST(ViewBoxLayoutTest, MessageBoxIsAtLeast140WideInTheMiddleOfTheView) {
  const struct {
    const char* name;
    i32 textWidth, lines;
    Box box;
  } cases[] = {
      // 9 + 16 = 25 is under 30: the box hangs at 30.
      {"one short line", 60, 1, {18, 30, 140, 25}},
      // Two lines: 18 high, 34 with the margins: (94 - 18) / 2 = 38.
      {"two lines", 130, 2, {13, 38, 150, 34}},
      {"six level-up lines", 140, 6, {8, 20, 160, 70}},
      // Taller than the view's middle allows: never above the top.
      {"twelve lines", 140, 12, {8, 0, 160, 124}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectBox(ViewBoxLayout::MessageBox(c.textWidth, c.lines, kLineHeight), c.box);
  }
}

// The most lines of a box whose frame (5 pixels taller than the box) ends
// above the party's panel at y 120, for the test's line height and the
// built font's: one line more would cross it.
TEST(ViewBoxLayoutTest, MessageBoxMostLinesEndAboveThePanel) {
  const struct {
    i32 lineHeight, most;
  } cases[] = {{kLineHeight, 11}, {13, 7}, {60, 1}, {200, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lineHeight);
    EXPECT_EQ(ViewBoxLayout::MessageBoxMostLines(c.lineHeight), c.most);
    const ViewBoxLayout next = ViewBoxLayout::MessageBox(0, c.most + 1, c.lineHeight);
    EXPECT_GT(next.y + next.height + 5, ViewBoxLayout::kPartyPanelTop);
  }
}

// Hiding the bar is no message: a use whose handler only cleared the bar
// still says "Nothing found."; the coin sign stands in for "\g".
TEST(MessageBarTest, AnEmptyTextHidesTheBarWithoutCountingAsAMessage) {
  ViewTestGame view;
  AdventureScreen& adventure = *view.adventure;
  adventure.ShowMessage("You find 5\\g and 3\\g.", 7);
  EXPECT_EQ(adventure.messageShown, 1u);
  EXPECT_STREQ(adventure.message.CStr(), "You find 5\x09 and 3\x09.");
  EXPECT_EQ(adventure.messageColour, 7u);
  const u32 before = adventure.messagesShown;
  for (const char* hide : {"", static_cast<const char*>(nullptr)}) {
    adventure.ShowMessage(hide, 8);
    EXPECT_EQ(adventure.messageShown, 0u);
    EXPECT_STREQ(adventure.message.CStr(), "");
  }
  EXPECT_EQ(adventure.messagesShown, before);

  RecordingObject searched(1, &view.calls);
  adventure.ShowNothingDone(&searched, before);
  EXPECT_EQ(adventure.messageShown, 1u);
  EXPECT_STREQ(adventure.message.CStr(), "Nothing happens.");
}

// The answers close the box and let the game tick again, whichever key
// came; keys that are not the box's go on to the screen's commands.
TEST(QuestionBoxTest, SoftKeysAnswerAndEveryOtherKeyGoesOn) {
  const struct {
    u32 key;
    u32 taken;
  } cases[] = {{kKeySoftLeft, 1}, {kKeySoftRight, 1}, {kKeyAction, 0}, {kKeyUp, 0}, {kKeyDigit0 + 1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    ViewTestGame view;
    AdventureScreen& adventure = *view.adventure;
    adventure.ShowQuestion("Go down?", "cellar", 1, 1, 0, 1);
    view.game.tickHold = 1;
    EXPECT_EQ(adventure.OpenViewBox(), (u32)AdventureScreen::kQuestionBox);
    EXPECT_EQ(adventure.HandleQuestionKey(c.key), c.taken);
    EXPECT_EQ(adventure.questionUp, c.taken ? 0u : 1u);
    EXPECT_EQ(view.game.tickHold, c.taken ? 0u : 1u);
  }
}

TEST(QuestionBoxTest, KeepsWhatTheAnswersNeedAndForgetsTheLastYesSound) {
  ViewTestGame view;
  AdventureScreen& adventure = *view.adventure;
  Sound* stairs = reinterpret_cast<Sound*>(0x1000);
  adventure.ShowQuestion("Climb up?", "tower", 0, 1, 1, 0);
  adventure.SetQuestionYesSound(stairs);
  EXPECT_EQ(adventure.questionYesSound, stairs);
  adventure.ShowQuestion("Jump in?", "well", 1, 0, 1, 1);
  EXPECT_EQ(adventure.questionYesSound, nullptr);
  EXPECT_STREQ(adventure.question.CStr(), "Jump in?");
  EXPECT_STREQ(adventure.questionTarget.CStr(), "well");
  EXPECT_EQ(adventure.questionStepBackOnNo, 1u);
  EXPECT_EQ(adventure.questionFlash, 0u);
  EXPECT_EQ(adventure.questionDarkFlash, 1u);
  EXPECT_EQ(adventure.questionSoundSwitch, 1u);
  // Without a world the place does not exist: no sound, and the box is
  // closed anyway.
  adventure.SetQuestionYesSound(stairs);
  adventure.AnswerYes();
  EXPECT_EQ(adventure.questionUp, 0u);
}

// Only the action key closes the message box; the soft keys go on to the
// commands (attack, cast) while it stays; while a spell's target member is
// chosen the box takes every key.
TEST(MessageBoxTest, OnlyTheActionKeyClosesIt) {
  const struct {
    u32 overlay;
    u32 key;
    u32 taken, stillUp;
  } cases[] = {
      {AdventureScreen::kOverlayNone, kKeyAction, 1, 0},
      {AdventureScreen::kOverlayNone, kKeySoftLeft, 0, 1},
      {AdventureScreen::kOverlayNone, kKeySoftRight, 0, 1},
      {AdventureScreen::kOverlayNone, kKeyUp, 0, 1},
      {AdventureScreen::kOverlayChooseMember, kKeyAction, 1, 1},
      {AdventureScreen::kOverlayChooseMember, kKeyDigit0 + 2, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "overlay " << c.overlay << " key " << c.key);
    ViewTestGame view;
    AdventureScreen& adventure = *view.adventure;
    adventure.overlay = c.overlay;
    adventure.ShowMessageBox("Mira reached level 3.");
    view.game.tickHold = 1;
    EXPECT_EQ(adventure.OpenViewBox(), (u32)AdventureScreen::kMessageBox);
    EXPECT_EQ(adventure.HandleMessageBoxKey(c.key), c.taken);
    EXPECT_EQ(adventure.messageBoxUp, c.stillUp);
    EXPECT_EQ(view.game.tickHold, c.stillUp);
  }
}

// Each member due a level is named once with the level reached, the one
// above their own, in the font's other digits; one or several members
// change the last words.
TEST(MessageBoxTest, LevelUpMessageNamesEachMemberWithTheLevelReached) {
  const struct {
    u32 slotBits;
    const char* text;
  } cases[] = {
      {0x1,
       "Mira reached level \x0f\x10.\r\rFor spending the advancement points, review the status of this character."},
      {0xA,
       "Brom reached level \x10.\rKel reached level \x17.\r\rFor spending the advancement points, review the status "
       "of these characters."},
      // A slot without a member names nobody.
      {0x5, "Mira reached level \x0f\x10.\r\rFor spending the advancement points, review the status of this character."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slotBits);
    ViewTestGame view;
    // The game owns its party and deletes it at shutdown.
    view.game.party = new Party;
    Party& party = *view.game.party;
    Character mira, brom, kel;
    const struct {
      Character* who;
      const char* name;
      u32 level;
    } members[] = {{&mira, "Mira", 11}, {&brom, "Brom", 1}, {&kel, "Kel", 8}};
    for (const auto& m : members) {
      m.who->Setup(&view.game, kCharacterMale, 12, m.name, 0);
      m.who->level = m.level;
    }
    party.members[0] = &mira;
    party.members[1] = &brom;
    party.members[3] = &kel;
    view.adventure->ShowLevelUpMessage(c.slotBits);
    EXPECT_EQ(view.adventure->messageBoxUp, 1u);
    EXPECT_STREQ(view.adventure->messageBoxText.CStr(), c.text);
    for (Character*& member : party.members) member = nullptr;
  }
}

TEST(MessageBoxTest, NoLevelUpMessageForNobody) {
  ViewTestGame view;
  view.game.party = new Party;
  view.adventure->ShowLevelUpMessage(0xF);
  EXPECT_EQ(view.adventure->messageBoxUp, 0u);
}
