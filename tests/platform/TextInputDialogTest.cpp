#include <gtest/gtest.h>

#include <string>

#include "platform/Canvas.h"
#include "platform/GameKey.h"
#include "platform/TextInputDialog.h"
#include "support/GoldenFrame.h"
#include "support/TextTestServices.h"

namespace {

class TextInputDialogTest : public ::testing::Test {
 protected:
  void Start(const char* text, i32 maxLength = 15) {
    dialog.Init(&t.game, 18, 60, maxLength, 120, text, 1, "Rename character", TextTestServices::Colour(5, 5, 0),
                TextTestServices::Colour(0, 0, 0), TextTestServices::Colour(4, 4, 3), TextTestServices::Colour(2, 1, 0));
    dialog.Draw();
  }
  // Presses keys given as characters: digits, 'B' Back.
  void Press(const char* keys) {
    for (; *keys; ++keys) dialog.HandleKey(*keys == 'B' ? (u32)kKeyBack : (u32)*keys, nullptr);
  }
  std::string Text() const { return dialog.text; }

  TextTestServices t;
  TextInputDialog dialog;
};

TEST_F(TextInputDialogTest, MultiTapStepsThroughTheGroup) {
  struct Case {
    const char* keys;
    const char* text;
    u32 pending;
  };
  const Case cases[] = {
      {"4", "G", 1},       {"44", "H", 1},      {"444", "I", 1},   {"4444", "G", 1},
      {"223", "Bd", 1},    {"27777", "As", 1},  {"277777", "Ap", 1}, {"29999", "Az", 1},
      {"20", "A", 0},      {"22002", "B A", 1}, {"0", " ", 0},     {"02", " a", 1},
      {"2B", "", 0},       {"B", "", 0},        {"202B2", "Aa", 1},
  };
  for (const Case& c : cases) {
    Start("");
    Press(c.keys);
    EXPECT_EQ(Text(), c.text) << c.keys;
    EXPECT_EQ(dialog.pending, c.pending) << c.keys;
  }
  // Back after the last character brings the capital back.
  Start("");
  Press("2B2");
  EXPECT_EQ(Text(), "A");
}

TEST_F(TextInputDialogTest, APendingLetterIsAcceptedAfterTwentyFrames) {
  Start("");
  t.game.frameCounter = 100;
  Press("2");
  dialog.Tick(120);
  EXPECT_EQ(dialog.pending, 1u);
  dialog.Tick(121);
  EXPECT_EQ(dialog.pending, 0u);
  t.game.frameCounter = 130;
  Press("2");
  EXPECT_EQ(Text(), "Aa");
}

TEST_F(TextInputDialogTest, TheCursorBlinksAndStandsBeforeThePendingLetter) {
  Start("");
  Press("223");
  dialog.Tick(10);
  EXPECT_EQ(dialog.cursorVisible, 1u);
  // Bar at fieldX + width of "B": B's glyph and the spacing.
  const i32 w = t.fonts->TextWidth("B");
  const u8 ink = TextTestServices::Cube(0, 0, 0);
  EXPECT_EQ(t.Pixel(dialog.fieldX + w, dialog.fieldY + 1), ink);
  EXPECT_EQ(t.Pixel(dialog.fieldX + w + 1, dialog.fieldY + 1), ink);
  dialog.Tick(15);
  EXPECT_EQ(dialog.cursorVisible, 1u);
  dialog.Tick(20);
  EXPECT_EQ(dialog.cursorVisible, 0u);
}

// A text wider than the field (the game's fifteen letters can be, its
// font's W being 11 pixels) shows its end inside the field, the cursor after
// it: nothing runs past the field's edge, and a second word is not wrapped
// away under the field.
TEST_F(TextInputDialogTest, ATextWiderThanTheFieldShowsItsEndInsideIt) {
  const u8 ink = TextTestServices::Cube(0, 0, 0);
  // The ink columns of the field's rows, from the field's left edge to the
  // screen's right edge, with the cursor shown or not.
  auto fieldInk = [&](const char* text, u32 cursor) {
    Start(text);
    dialog.cursorVisible = cursor;
    dialog.Draw();
    std::string columns;
    for (i32 x = dialog.fieldX; x < Canvas::kWidth; ++x) {
      int inked = 0;
      for (i32 y = dialog.fieldY; y < dialog.fieldY + dialog.lineHeight; ++y) inked |= t.Pixel(x, y) == ink;
      columns += inked ? '#' : '.';
    }
    return columns;
  };
  // Past the field stand the dialog's frame and what lies beyond it.
  const std::string pastTheField = fieldInk("", 0).substr(120);
  const std::string fifteen(15, 'W'), twoWords = "Wwwwwww Wwwwwww";
  for (const std::string& text : {fifteen, twoWords}) {
    SCOPED_TRACE(text);
    ASSERT_GT(t.fonts->TextWidth(text.c_str()), 120) << "wider than the field";
    for (u32 cursor : {0u, 1u}) {
      const std::string columns = fieldInk(text.c_str(), cursor);
      EXPECT_EQ(columns.substr(120), pastTheField) << "nothing past the field: " << columns;
      EXPECT_NE(columns.find('#', 100), std::string::npos) << "the end is in sight: " << columns;
    }
  }
  EXPECT_NE(fieldInk(twoWords.c_str(), 0), fieldInk("Wwwwwww", 0)) << "the second word shows";
  // A text that fits is drawn as it always was, from the field's start.
  EXPECT_LT(fieldInk("Tom", 0).find('#'), 3u);
}

TEST_F(TextInputDialogTest, AFullFieldTypesNothing) {
  Start("Tom", 3);
  EXPECT_EQ(dialog.caseState, 0);
  Press("2");
  EXPECT_EQ(Text(), "Tom");
  EXPECT_EQ(dialog.pending, 0u);  // nothing typed, nothing pending
  Press("6");
  EXPECT_EQ(Text(), "Tom");
  Press("0");
  EXPECT_EQ(Text(), "Tom");
}

TEST_F(TextInputDialogTest, TheInitialTextNeverOverrunsTheBuffer) {
  const std::string longName(300, 'x');
  Start(longName.c_str(), 500);
  EXPECT_EQ(dialog.maxLength, 99);
  EXPECT_EQ(dialog.length, 99);
  EXPECT_EQ(Text(), std::string(99, 'x'));
  Start("Alexander", 4);
  EXPECT_EQ(Text(), "Alex");
  Start(nullptr, 10);
  EXPECT_EQ(Text(), "");
  EXPECT_EQ(dialog.caseState, 1);
}

TEST_F(TextInputDialogTest, ResultsAndTrimming) {
  Start("");
  EXPECT_EQ(dialog.HandleKey(kKeyAction, nullptr), 10);
  EXPECT_EQ(dialog.HandleKey(kKeySoftRight, nullptr), 11);
  for (u32 key : {(u32)'1', (u32)kKeyStar, (u32)kKeyPound, (u32)kKeyUp, (u32)kKeySoftLeft})
    EXPECT_EQ(dialog.HandleKey(key, nullptr), 0);
  EXPECT_EQ(Text(), "");
  Start("  Tom  ");
  EXPECT_STREQ(dialog.TrimmedText(), "Tom");
  EXPECT_EQ(dialog.length, 3);
  Start("   ");
  EXPECT_STREQ(dialog.TrimmedText(), "");
  EXPECT_EQ(dialog.length, 0);
}

TEST_F(TextInputDialogTest, GoldenStates) {
  t.ClearFrame(TextTestServices::Cube(0, 1, 2));
  Start("");
  EXPECT_TRUE(golden::MatchesGolden("text", "input_empty", *t.game.canvas));
  Press("8444");
  t.game.frameCounter = 0;
  Press("6");
  dialog.Tick(10);
  EXPECT_TRUE(golden::MatchesGolden("text", "input_pending", *t.game.canvas));
  dialog.Tick(40);
  EXPECT_TRUE(golden::MatchesGolden("text", "input_accepted", *t.game.canvas));
}

}  // namespace
