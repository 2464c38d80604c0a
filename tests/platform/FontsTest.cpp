// Measuring, line breaking and the drawing of text in a box, on a strip
// whose glyph cells show where each glyph lands.
#include <gtest/gtest.h>

#include <string>

#include "platform/Canvas.h"
#include "platform/FontGlyphTable.h"
#include "platform/Fonts.h"
#include "platform/String.h"
#include "support/GoldenFrame.h"
#include "support/TextTestServices.h"

namespace {

class FontsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fonts.Select(Fonts::kMedium, t.game.colours[0].Value(), t.game.colours[1].Value());
    t.ClearFrame(paper);
  }
  i32 W(char c) { return fonts.GlyphWidth((u8)c); }
  // Width of a text as drawn: every glyph plus the font's spacing.
  i32 Drawn(const char* s) {
    i32 w = 0;
    for (; *s; ++s) w += W(*s) + 1;
    return w;
  }
  int Ink(i32 x, i32 y, i32 w, i32 h) { return t.CountNot(x, y, w, h, paper); }

  TextTestServices t;
  Fonts& fonts = *t.fonts;
  const u8 paper = t.game.colours[1].index;
};

TEST_F(FontsTest, MeasuresWithTheTableAndTheSpacing) {
  EXPECT_EQ(W('a'), 5);
  EXPECT_EQ(W('W'), 11);
  EXPECT_EQ(W(' '), 2);
  EXPECT_EQ(W((char)1), 5);  // no glyph
  EXPECT_EQ(fonts.LineHeight(), 13);
  EXPECT_EQ(fonts.TextWidth("am"), 5 + 8 + 2);
  EXPECT_EQ(fonts.TextWidth("am\rWW"), 15);
  EXPECT_EQ(fonts.TextWidth("am\nWW"), 15);
  EXPECT_EQ(fonts.TextWidth(nullptr), 0);
  // The measuring spacing changes where lines break, not the glyphs' places.
  fonts.SetSpacing(3);
  EXPECT_EQ(fonts.TextWidth("am"), 5 + 8 + 6);
  i32 lineX = 0;
  fonts.DrawTextBox(0, 0, 176, 20, "am", Fonts::kRightAligned, 1, nullptr, &lineX);
  EXPECT_EQ(lineX, 176 - 19);
}

TEST_F(FontsTest, ALineThatReachesTheWidthExactlyIsTooLong) {
  i32 width = 0;
  u32 atLF = 1;
  // "aa" is 12 wide with its spacing: a limit of 12 breaks before the
  // second a, 13 holds both.
  EXPECT_EQ(fonts.FindBreak("aa", 0, 12, &width, 0, &atLF), 1);
  EXPECT_EQ(width, 12);  // includes the cut character
  EXPECT_EQ(atLF, 0u);
  EXPECT_EQ(fonts.FindBreak("aa", 0, 13, &width, 0, &atLF), 2);
  EXPECT_EQ(width, 12);
  // a, b, c and d are 5, 6, 6 and 6 wide, the space 2: "ab c" is 23 wide
  // with its spacing, and the d reaches 30.
  EXPECT_EQ(fonts.FindBreak("ab cd", 0, 25, &width, 0, &atLF), 4);
  EXPECT_EQ(width, 30);
  EXPECT_EQ(fonts.FindBreak("ab\ncd", 0, 100, &width, 1, &atLF), 2);
  EXPECT_EQ(atLF, 1u);
  // Wrapping goes back to the last space; without one the rest is one line.
  EXPECT_EQ(fonts.FindBreak("aa aa aa", 0, 30, &width, 1, &atLF), 5);
  EXPECT_EQ(width, Drawn("aa aa"));
  EXPECT_EQ(fonts.FindBreak("aaaaaaaa", 0, 30, &width, 1, &atLF), 8);
  EXPECT_EQ(width, 6);
}

TEST_F(FontsTest, LineEndsAndLineCounts) {
  struct Case {
    const char* text;
    i32 boxHeight;
    i32 lines;
    i32 endPos;
    bool secondLineDrawn;
  };
  const Case cases[] = {
      {"aaaaa\naaaaa", 40, 2, 6, false},  // an LF ends the text
      {"aaaaa\raaaaa", 40, 2, 11, true},  // a CR starts a new line
      {"aaaaa\raaaaa", 5, 2, 6, false},   // no room for the second line
      {"aaaaa\r", 40, 2, 6, false},       // a CR at the very end still counts
      {"", 40, 1, 0, false},
  };
  for (const Case& c : cases) {
    t.ClearFrame(paper);
    i32 endPos = -1;
    EXPECT_EQ(fonts.DrawTextBox(10, 10, 170, 10 + c.boxHeight, c.text, 0, 0, &endPos, nullptr), c.lines) << c.text;
    EXPECT_EQ(endPos, c.endPos) << c.text;
    EXPECT_EQ(Ink(10, 10, 30, 13), std::string(c.text).empty() ? 0 : 30 * 13 - 13 * 5) << c.text;
    EXPECT_EQ(Ink(0, 23, 176, 13) > 0, c.secondLineDrawn) << c.text;
  }
}

TEST_F(FontsTest, AlignmentPlacesTheLine) {
  const i32 w = fonts.TextWidth("Wam");
  i32 lineX = 0;
  fonts.DrawTextBox(20, 0, 120, 20, "Wam", Fonts::kCentred, 1, nullptr, &lineX);
  EXPECT_EQ(lineX, 20 + (100 - w) / 2);
  fonts.DrawTextBox(20, 0, 120, 20, "Wam", Fonts::kRightAligned, 1, nullptr, &lineX);
  EXPECT_EQ(lineX, 20 + 100 - w);
  fonts.DrawTextBox(20, 0, 120, 20, "Wam", Fonts::kCentred | Fonts::kRightAligned, 1, nullptr, &lineX);
  EXPECT_EQ(lineX, 20 + (100 - w) / 2);
  fonts.DrawCentred(20, 0, 120, 20, "Wam", 1, nullptr, &lineX);
  EXPECT_EQ(lineX, 20 + (100 - w) / 2);
}

TEST_F(FontsTest, SingleLineStopsBeforeTheCharacterThatReachesTheWidth) {
  i32 endPos = 0;
  // Five a's are 30 wide: a box 30 wide holds four.
  EXPECT_EQ(fonts.DrawTextBox(0, 0, 30, 100, "aaaaaaaa", Fonts::kSingleLine, 0, &endPos, nullptr), 1);
  EXPECT_EQ(endPos, 4);
  EXPECT_EQ(Ink(0, 0, 24, 13), 24 * 13 - 13 * 4);
  EXPECT_EQ(Ink(24, 0, 20, 13), 0);
}

TEST_F(FontsTest, WrapsAtSpacesAndKeepsALongWordWhole) {
  i32 endPos = 0, lineX = 0;
  // The second line begins with a word longer than the box: the rest of
  // the text is one line, drawn past the box.
  const char* text = "aa aaaaaaaaaaaa aa";
  EXPECT_EQ(fonts.DrawTextBox(0, 0, 40, 100, text, 0, 0, &endPos, &lineX), 2);
  EXPECT_EQ(endPos, 18);
  EXPECT_EQ(Ink(0, 13, 176, 13) > 0, true);
  EXPECT_GT(Ink(60, 13, 40, 13), 0);  // past the box's right edge
  // Spaces where a line wraps vanish; the next line starts at x1.
  t.ClearFrame(paper);
  EXPECT_EQ(fonts.DrawTextBox(0, 0, 20, 100, "aa    aa", 0, 0, &endPos, nullptr), 2);
  EXPECT_EQ(Ink(0, 13, 12, 13), 12 * 13 - 13 * 2);
}

// A word wider than the box that starts a line goes on after a CR where
// the line reaches the width; the text around it is kept as it was. The
// letter a is 6 wide with its spacing, the space 3: five a reach 30.
TEST_F(FontsTest, CutWideWordsGoOnOnTheNextLine) {
  const struct {
    const char* what;
    const char* text;
    i32 width;
    const char* cut;
  } cases[] = {
      {"a word alone", "aaaaaaaa", 30, "aaaa\raaaa"},
      {"wider than two lines", "aaaaaaaaaa", 30, "aaaa\raaaa\raa"},
      {"pushed to its line by the space before it", "ab aaaaaaaa", 30, "ab aaaa\raaaa"},
      {"lines that fit are kept", "aa aa aa", 30, "aa aa aa"},
      {"a line end is kept", "aaaaaaaa\rb", 30, "aaaa\raaaa\rb"},
      {"the space a line starts with after a CR counts", "a\r aaaaaaa", 30, "a\r aaaa\raaa"},
      {"nothing after an LF is laid out", "a\naaaaaaaa", 30, "a\naaaaaaaa"},
      {"a glyph wider than the box, one a line", "WW", 5, "W\rW"},
      {"nothing", "", 30, ""},
  };
  String out;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fonts.CutWideWords(c.text, c.width, out);
    EXPECT_STREQ(out.CStr(), c.cut);
  }
  // The long word of the wrapping case above stays inside the box.
  fonts.CutWideWords("aa aaaaaaaaaaaa aa", 40, out);
  EXPECT_STREQ(out.CStr(), "aa aaaaaa\raaaaaa aa");
  EXPECT_EQ(fonts.DrawTextBox(0, 0, 40, 100, out.CStr(), 0, 0, nullptr, nullptr), 4);
  EXPECT_EQ(Ink(40, 0, 136, 100), 0) << "nothing past the box's right edge";
  EXPECT_GT(Ink(0, 3 * 13, 40, 13), 0) << "the last line is drawn";
}

TEST_F(FontsTest, AGlyphlessCharacterShowsTheFirstColumns) {
  i32 lineX = 0;
  const char text[] = {1, 'a', 0};
  fonts.DrawTextBox(0, 0, 100, 20, text, 0, 0, nullptr, &lineX);
  // Both show columns 0-4 of the strip (the 'a' cell): 6 apart.
  for (i32 x = 0; x < 5; ++x) EXPECT_EQ(t.Pixel(x, 5), t.Pixel(x + 6, 5)) << x;
  EXPECT_EQ(t.Pixel(5, 5), paper);
}

TEST_F(FontsTest, MeasureWrappedAndWrapToLines) {
  i32 widest = -1, lines = -1;
  fonts.MeasureWrapped("a\r\ra", 100, &widest, &lines);
  EXPECT_EQ(lines, 3);
  EXPECT_EQ(widest, 6);
  fonts.MeasureWrapped("aaa aaa", 25, &widest, &lines);
  EXPECT_EQ(lines, 2);
  EXPECT_EQ(widest, 18);
  fonts.MeasureWrapped("aa\naa", 100, &widest, &lines);
  EXPECT_EQ(lines, 1);
  fonts.MeasureWrapped(nullptr, 100, &widest, &lines);
  EXPECT_EQ(lines, 0);
  fonts.MeasureWrapped("aa", 0, &widest, &lines);
  EXPECT_EQ(lines, 0);

  String out;
  fonts.WrapToLines("abc def", 25, out);
  EXPECT_STREQ(out.CStr(), "abc\rdef\r");
  fonts.WrapToLines("ab\ncd", 100, out);
  EXPECT_STREQ(out.CStr(), "ab\rcd\r");
  fonts.WrapToLines("", 100, out);
  EXPECT_STREQ(out.CStr(), "");
}

TEST_F(FontsTest, DrawTextFromLeavesTheSkippedPositionsBlank) {
  // "aa\raa": positions 0, 1, the CR (2), then 3 and 4.
  fonts.DrawTextFrom(0, 0, 100, 100, "aa\raa", 0, 4);
  EXPECT_EQ(Ink(0, 0, 100, 13), 0);
  EXPECT_EQ(Ink(0, 13, 6, 13), 0);
  EXPECT_GT(Ink(6, 13, 6, 13), 0);
  t.ClearFrame(paper);
  EXPECT_EQ(fonts.DrawTextFrom(0, 0, 100, 100, "aa\raa", 0, 0), 2);
  EXPECT_GT(Ink(0, 0, 6, 13), 0);
}

TEST_F(FontsTest, TextPastTheFrameIsClippedAndTheRunBufferNeverOverflows) {
  // A centred word wider than its box starts left of the frame: its
  // visible part is drawn, the cut part is not written anywhere.
  i32 lineX = 0;
  fonts.DrawTextBox(0, 0, 20, 20, "WWWWWW", Fonts::kCentred | Fonts::kSingleLine, 0, nullptr, &lineX);
  EXPECT_LT(lineX, 0);
  EXPECT_GT(Ink(0, 0, 20, 13), 0);
  // A line of 1500 characters, more than the 714 runs the buffer holds.
  std::string longLine(1500, 'i');
  t.ClearFrame(paper);
  i32 endPos = 0;
  fonts.DrawTextBox(0, 100, 30000, 120, longLine.c_str(), Fonts::kSingleLine, 0, &endPos, nullptr);
  EXPECT_EQ(endPos, 1500);
  EXPECT_EQ(Ink(0, 100, 176, 13), 176 * 13 - 58 * 13);  // every 3rd column is a gap
  // Text above the top edge is cut, not wrapped round.
  t.ClearFrame(paper);
  fonts.DrawTextBox(0, -8, 100, 20, "aa", 0, 0, nullptr, nullptr);
  EXPECT_GT(Ink(0, 0, 12, 5), 0);
  EXPECT_EQ(Ink(0, 5, 176, 215), 0);
}

TEST_F(FontsTest, ShadesFollowTheColours) {
  Canvas& canvas = *t.game.canvas;
  fonts.Select(Fonts::kLarge, t.game.colours[1].Value(), t.game.colours[0].Value());
  EXPECT_EQ(fonts.current, &fonts.fonts[Fonts::kMedium]);
  u8 s83 = 0, s171 = 0;
  canvas.ShadeColours(t.game.colours[1].Value(), t.game.colours[0].Value(), &s83, &s171);
  EXPECT_EQ(fonts.shade83, s83);
  EXPECT_EQ(fonts.shade171, s171);
  EXPECT_EQ(fonts.foregroundIndex, t.game.colours[1].index);
  fonts.SetForeground(TextTestServices::Colour(5, 0, 0));
  EXPECT_EQ(fonts.foregroundIndex, TextTestServices::Cube(5, 0, 0));
  fonts.SetLineGap(4);
  t.ClearFrame(paper);
  fonts.DrawTextBox(0, 0, 100, 100, "a\ra", 0, 0, nullptr, nullptr);
  EXPECT_GT(Ink(0, 17, 6, 13), 0);
  fonts.ResetLineGap();
  EXPECT_EQ(fonts.lineGap, 0);
}

TEST_F(FontsTest, GoldenParagraph) {
  t.ClearFrame(TextTestServices::Cube(0, 0, 1));
  fonts.Select(Fonts::kMedium, t.game.colours[8].Value(), TextTestServices::Colour(0, 0, 1));
  const char* text =
      "The party stands at the gate of the old keep. A cold wind blows from the north, and somewhere below a "
      "door slams.\rPress 5 to enter.";
  fonts.DrawTextBox(8, 8, 168, 120, text, 0, 0, nullptr, nullptr);
  fonts.DrawTextBox(8, 130, 168, 150, "Centred line", Fonts::kCentred, 0, nullptr, nullptr);
  fonts.DrawTextBox(8, 150, 168, 170, "Right", Fonts::kRightAligned, 0, nullptr, nullptr);
  EXPECT_TRUE(golden::MatchesGolden("text", "paragraph", *t.game.canvas));
}

}  // namespace
