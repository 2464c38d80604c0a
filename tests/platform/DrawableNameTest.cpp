// A name drawn among a box's own words: no character of it ends or breaks
// the text around it, and the name itself stays as readable as it can.
#include "platform/DrawableName.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/Fonts.h"
#include "platform/PagedText.h"
#include "platform/StringList.h"
#include "support/TextTestServices.h"

namespace {

TEST(DrawableName, EachControlCharacterBecomesOneMarkAndTheRestStays) {
  const struct {
    std::string name, drawn;
  } cases[] = {
      {"North\nern", "North?ern"},
      {"North\rern", "North?ern"},
      {"\r\nNorth\n", "??North?"},
      {"Tab\there", "Tab?here"},
      {std::string("Del") + (char)127, "Del?"},
      {std::string("Bell") + (char)7 + (char)31, "Bell??"},
      // The game's own letters and symbols above the ASCII range stay.
      {std::string("Caf") + (char)233 + (char)176, std::string("Caf") + (char)233 + (char)176},
      {"Marcus Aurelius", "Marcus Aurelius"},
      {"WWWWWWWWWWWWWWW", "WWWWWWWWWWWWWWW"},
      {"Al", "Al"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(DrawableName::Of(c.name.c_str()).CStr(), c.drawn) << c.name;
  EXPECT_STREQ(DrawableName::Of(nullptr).CStr(), "");
}

// Every byte a stored name may hold, inside a sentence of a box: the font
// lays the whole sentence out (nothing after the name is left undrawn) on
// one line, and the pages of a paged box keep it on one page.
TEST(DrawableName, NoByteOfANameEndsOrBreaksTheSentenceAroundIt) {
  TextTestServices t;
  Fonts& fonts = *t.fonts;
  fonts.Select(Fonts::kMedium, t.game.colours[0].Value(), t.game.colours[1].Value());
  for (int code = 1; code < 256; ++code) {
    const std::string name = std::string("N") + (char)code + "n";
    String sentence("The world ");
    sentence.Append(DrawableName::Of(name.c_str()).CStr());
    sentence.Append(" is missing.");
    i32 endPos = 0;
    const i32 lines = fonts.DrawTextBox(0, 0, 176, 220, sentence.CStr(), 0, 1, &endPos, nullptr);
    EXPECT_EQ(endPos, sentence.Length()) << "code " << code;
    EXPECT_EQ(lines, 1) << "code " << code;
    StringList pieces;
    pieces.Add(sentence);
    PagedText pages;
    pages.Paginate(pieces, &fonts, 176, 1);
    EXPECT_STREQ(pages.Shown(), sentence.CStr()) << "code " << code;
    EXPECT_EQ(pages.HasPagesLeft(), 0u) << "code " << code;
  }
}

}  // namespace
