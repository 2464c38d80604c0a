// A member chosen at the inn shows her summary in the text area between
// the portraits: her name, "CLASS, level N" and the four attributes. Each
// is read from the drawn frame, for the widest names the rename makes and
// every class whose class line wraps, in a game that opened the character
// screen before and in one that never did.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "platform/GameKey.h"
#include "platform/String.h"
#include "platform/TextHelpers.h"
#include "screens/inn/InnScreenTestGame.h"
#include "support/DrawnText.h"

namespace {

// The text area: 90 wide between the portraits, from y 124 to its fill's
// last row, 201. Under it the party panel's bottom edge takes row 202 and
// the soft keys' bar starts at 203.
const TextBox kArea = {43, 124, 133, 202};

// The classes whose "CLASS, level 15" is wider than the area's 90.
const u32 kWrappingClasses[] = {kClassAdventurer, kClassHighlander, kClassSwordmaster, kClassBattlemage};

struct SummaryCase {
  const char* name;
  bool visitedCharacterScreen;  // the character screen opened and closed first
};

void PrintTo(const SummaryCase& c, std::ostream* out) {
  *out << '"' << c.name << '"' << (c.visitedCharacterScreen ? " after the character screen" : "");
}

const SummaryCase kCases[] = {
    {"Wwwwwwwwwwwwwww", false}, {"WWWWWWWWWWWWWWW", false}, {"Marcus Aurelius", false},
    {"Gwendolyn Marsh", false}, {"Montgomery Webb", false}, {"Wilhelmina Moor", false},
    {"Mildred Whitmor", false}, {"Ann", false},             {"WWWWWWWWWWWWWWW", true},
    {"Marcus Aurelius", true},
};

std::string AltDigits(const char* format, u32 value) {
  String text;
  text.Format(format, value);
  GameCore::UseAltDigitsA(text);
  return text.CStr();
}

class InnSummary : public InnScreenTestGame, public ::testing::WithParamInterface<SummaryCase> {
 protected:
  // The first member's screen through its four pages and closed, as a
  // player looks at her and goes on.
  void VisitTheCharacterScreen() {
    Keys("1");
    ASSERT_EQ(CurrentScreen(), (u32)kScreenCharacter);
    Keys("softright softright softright softright star");
    ASSERT_EQ(CurrentScreen(), (u32)kScreenAdventure);
  }

  // The name as the frame shows it, line under line from the area's left
  // edge: the longest part of what is left of it that stands there. Every
  // part lies inside the area; the bottom of the last one comes back.
  i32 ReadName(DrawnText& drawn, const std::vector<u8>& pixels, const std::string& name) {
    std::string left = name;
    i32 lastTop = kArea.top - 1;
    while (!left.empty()) {
      while (!left.empty() && left[0] == ' ') left.erase(0, 1);
      size_t length = left.size();
      i32 top = -1;
      for (; length > 0 && top < 0; --length) {
        for (const TextPlace& place : drawn.Find(pixels, left.substr(0, length), kArea))
          if (place.x == kArea.left && place.y > lastTop && (top < 0 || place.y < top)) top = place.y;
        if (top >= 0) break;
      }
      if (top < 0) {
        ADD_FAILURE() << "\"" << left << "\" of the name is not drawn whole in the area";
        return lastTop;
      }
      left.erase(0, length);
      lastTop = top;
    }
    return lastTop;
  }

  // The summary of the first member as her digit shows it, read from the
  // frame.
  void ExpectWholeSummary(DrawnText& drawn, const std::string& name) {
    const Character& member = *Member(0);
    const std::vector<u8> pixels = drawn.TextPixels([&] { driver.Press('1'); });
    ASSERT_EQ(Inn().state, (i32)InnRules::kStateMemberSelected);

    const std::string classLine = std::string(Character::GetClassName(member.characterClass)) + ",";
    const std::vector<std::string> rest = {
        classLine,
        AltDigits("level %u", member.level),
        AltDigits("Str:\x0b%u", (u32)member.str),
        AltDigits("Dex:\x0b%u", (u32)member.dex),
        AltDigits("End:\x0b%u", (u32)member.end),
        AltDigits("Int:\x0b%u", (u32)member.intelligence),
    };
    // All of the summary's ink lies in the area: none reaches the
    // portraits, the screen's edge or the soft keys, and nothing is cut.
    int ink = drawn.InkOf(name), shown = 0;
    for (const std::string& word : rest) ink += drawn.InkOf(word);
    for (i32 y = kArea.top; y < kArea.bottom; ++y)
      for (i32 x = kArea.left; x < kArea.right; ++x) shown += pixels[y * Canvas::kWidth + x];
    EXPECT_EQ(shown, ink) << "the frame shows " << shown << " of the summary's " << ink << " ink pixels in the area";

    // The name, then the class, the level and the attributes, in reading
    // order under it.
    TextPlace previous = {0, ReadName(drawn, pixels, name)};
    for (const std::string& word : rest) {
      SCOPED_TRACE(word);
      const std::vector<TextPlace> places = drawn.Find(pixels, word, kArea);
      ASSERT_EQ(places.size(), 1u) << "drawn whole in the area once";
      const TextPlace& place = places[0];
      if (&word == &rest[0]) EXPECT_GT(place.y, previous.y) << "under the name";
      else
        EXPECT_TRUE(place.y > previous.y || (place.y == previous.y && place.x > previous.x))
            << "after the word before it, at (" << place.x << ", " << place.y << ")";
      previous = place;
    }
  }
};

TEST_P(InnSummary, ShowsTheWholeNameAndAllFourAttributesInsideTheArea) {
  const SummaryCase& c = GetParam();
  if (c.visitedCharacterScreen) VisitTheCharacterScreen();
  Character& member = *Member(0);
  delete[] member.name;
  member.name = StrDup(c.name);
  member.level = 15;
  member.str = 18;
  member.dex = 17;
  member.end = 16;
  member.intelligence = 15;
  EnterTownInn();
  Fonts& fonts = *driver.game.fonts;
  fonts.Select(Fonts::kMedium, Inn().colours[InnScreen::kName], Inn().colours[InnScreen::kSummaryBackground]);
  DrawnText drawn(driver.game.canvas, fonts.current, driver.game.colours[1].index);
  for (u32 characterClass : kWrappingClasses) {
    SCOPED_TRACE(Character::GetClassName(characterClass));
    member.characterClass = characterClass;
    ExpectWholeSummary(drawn, c.name);
  }
}

std::string CaseName(const ::testing::TestParamInfo<SummaryCase>& info) {
  std::string name;
  for (const char* p = info.param.name; *p; ++p)
    if (*p != ' ') name += *p;
  return name + (info.param.visitedCharacterScreen ? "_AfterTheCharacterScreen" : "");
}

INSTANTIATE_TEST_SUITE_P(WidestNames, InnSummary, ::testing::ValuesIn(kCases), CaseName);

}  // namespace
