#include <algorithm>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "core/GameCore.h"
#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "platform/GameKey.h"
#include "platform/TextHelpers.h"
#include "screens/character/CharacterScreenTestGame.h"
#include "support/DrawnText.h"
#include "support/OpenThingWalks.h"

namespace {

// The status page of the real screen, opened as a player opens it: the
// member's digit, then the right soft key from the items page.
class CharacterStatusPage : public CharacterScreenTestGame {
 protected:
  void OpenStatus(int slot) {
    OpenOnMember(slot);
    ASSERT_EQ(CurrentScreen(), (u32)kScreenCharacter);
    if (Screen().view != kViewStatus) Keys("softright");
    ASSERT_EQ(Screen().view, (u32)kViewStatus);
  }
  // Hirelings of the roster join until all four places are taken.
  void FillAllPlaces() {
    for (i32 i = 0; i < HirelingRoster::kHirelingCount && !Member(kPartySize - 1); ++i)
      ThisParty().AddMember(driver.game.roster->At(i));
  }
  // The party's order as the members' first letters, '.' for an empty place.
  std::string Order() {
    std::string order;
    for (int slot = 0; slot < kPartySize; ++slot) order += Member(slot) ? Member(slot)->name[0] : '.';
    return order;
  }
};

}  // namespace

TEST_F(CharacterStatusPage, ALevelUpsPointsAreSpentWithFiveToEight) {
  Character& member = *Member(0);
  member.SetXpToNextLevel();
  ASSERT_TRUE(member.LevelUp());
  ASSERT_EQ(member.points, 4);
  member.strAllowance = 2;
  member.dexAllowance = 0;
  member.endAllowance = 1;
  member.intAllowance = 1;
  const i32 before[4] = {member.baseStr, member.baseDex, member.baseEnd, member.baseInt};
  OpenStatus(0);
  // The third '5' finds Str's allowance spent, '6' finds none at all.
  Keys("5 5 5 6 7 8");
  const i32 after[4] = {member.baseStr, member.baseDex, member.baseEnd, member.baseInt};
  const i32 raised[4] = {2, 0, 1, 1};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(after[i], before[i] + raised[i]) << i;
  EXPECT_EQ(member.points, 0);
  EXPECT_EQ(member.str, member.baseStr);
  EXPECT_EQ(Screen().view, (u32)kViewStatus);
}

// '0' and then a place: the message, the order after it, the packs' scroll
// positions moved with their members, and the page the prompt came from.
TEST_F(CharacterStatusPage, ReorderingTheParty) {
  const struct {
    const char* present;  // the places that keep their member, '.' empties one
    int slot;
    u32 round;            // a battle round runs and nobody may act in it any more
    const char* keys;
    const char* message;  // with A..D for the names of the members of places 1..4
    const char* order;
    i32 scrolls[4];
  } cases[] = {
      {"ABCD", 0, 0, "0 3", "A is replaced with C.", "CBAD", {12, 11, 10, 13}},
      {"ABC.", 2, 0, "0 4", "C moved to a new place.", "AB.C", {10, 11, 13, 12}},
      {"A.C.", 0, 0, "0 4", "Failed. There must be at least 1 member in the first line.", "A.C.", {10, 11, 12, 13}},
      {"A.C.", 0, 0, "0 3", "A is replaced with C.", "C.A.", {12, 11, 10, 13}},
      {"ABCD", 1, 0, "0 2", "Reorder cancelled.", "ABCD", {10, 11, 12, 13}},
      {"ABCD", 1, 0, "0 softright", "Reorder cancelled.", "ABCD", {10, 11, 12, 13}},
      {"ABCD", 0, 0, "softleft 0 2", "A is replaced with B.", "BACD", {11, 10, 12, 13}},
      {"ABCD", 0, 1, "0", "A has finished the attack round, so cannot be replaced.", "ABCD", {10, 11, 12, 13}},
  };
  FillAllPlaces();
  // Each member is named by the letter of their place, so the messages read as the table.
  Character* everyone[kPartySize];
  for (int i = 0; i < kPartySize; ++i) {
    everyone[i] = Member(i);
    ASSERT_NE(everyone[i], nullptr);
    const char letter[2] = {(char)('A' + i), 0};
    delete[] everyone[i]->name;
    everyone[i]->name = StrDup(letter);
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.present << " slot " << c.slot << " keys " << c.keys);
    for (int i = 0; i < kPartySize; ++i) {
      ThisParty().members[i] = c.present[i] == '.' ? nullptr : everyone[i];
      everyone[i]->roundFlag = 1 - c.round;
    }
    RedrawCurrentScreen();
    OpenStatus(c.slot);
    for (int i = 0; i < kPartySize; ++i) Screen().memberScroll[i] = 10 + i;
    Adventure().roundFlag = c.round;
    Keys(c.keys);
    Adventure().roundFlag = 0;
    EXPECT_STREQ(Screen().messageText.CStr(), c.message);
    EXPECT_EQ(Order(), c.order);
    for (int i = 0; i < kPartySize; ++i) EXPECT_EQ(Screen().memberScroll[i], c.scrolls[i]) << i;
    EXPECT_EQ(Screen().view, (u32)kViewStatus);
    // The page still shows the member who was moved, at their new place.
    EXPECT_EQ(Screen().activeMember, everyone[c.slot]);
    EXPECT_EQ(Member(Screen().activeIndex), everyone[c.slot]);
    Keys("star");
  }
  for (int i = 0; i < kPartySize; ++i) ThisParty().members[i] = everyone[i];
}

// '9' opens the dialog on the name with room for 15 characters; done takes
// the trimmed text unless it is blank, cancel keeps the name.
TEST_F(CharacterStatusPage, RenamingAMember) {
  const struct {
    const char* typed;
    const char* key;
    const char* name;  // null: the old name stays
  } cases[] = {
      {"Ayla", "action", "Ayla"},
      {"  Brom  ", "action", "Brom"},
      {"   ", "action", nullptr},
      {"", "action", nullptr},
      {"Zed", "softright", nullptr},
  };
  OpenStatus(0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const std::string old = Member(0)->name;
    Keys("9");
    ASSERT_EQ(Screen().view, (u32)kViewRename);
    EXPECT_STREQ(Screen().renameDialog.text, old.c_str());
    EXPECT_EQ(Screen().renameDialog.maxLength, 15);
    strcpy(Screen().renameDialog.text, c.typed);
    Screen().renameDialog.length = (i32)strlen(c.typed);
    Keys(c.key);
    EXPECT_EQ(Screen().view, (u32)kViewStatus);
    EXPECT_EQ(std::string(Member(0)->name), c.name ? c.name : old);
  }
  // Spaces typed past the fifteenth character are refused.
  Keys("9 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0");
  EXPECT_EQ(Screen().renameDialog.length, 15);
}

// '9' on a member of each name the rename makes: the widest one-word names,
// two-word names of 13 to 15 letters and a short one. The blinking cursor,
// read from the drawn frame as the columns where the field's two blinks
// differ, stands inside the field and on the screen, right of the name's
// last ink: a name wider than the field shows its end with the cursor
// after it.
TEST_F(CharacterStatusPage, TheRenameCursorStandsInsideTheFieldAfterTheName) {
  const char* const names[] = {"Wwwwwwwwwwwwwww", "WWWWWWWWWWWWWWW", "Marcus Aurelius", "Gwendolyn Marsh",
                               "Montgomery Webb", "Wilhelmina Moor", "Mildred Whitmor", "Ayla"};
  OpenStatus(0);
  for (const char* name : names) {
    SCOPED_TRACE(name);
    delete[] Member(0)->name;
    Member(0)->name = StrDup(name);
    Keys("9");
    ASSERT_EQ(Screen().view, (u32)kViewRename);
    const TextInputDialog& dialog = Screen().renameDialog;
    const i32 top = dialog.fieldY, bottom = dialog.fieldY + dialog.lineHeight;
    const u8 ink = ColourIndex(dialog.textColour);
    // The field's rows, across the whole screen, as the cursor blinks.
    const u8* frame = driver.game.canvas->frameBuffer;
    auto fieldRows = [&] { return std::vector<u8>(frame + top * Canvas::kWidth, frame + bottom * Canvas::kWidth); };
    driver.Ticks(1);
    const std::vector<u8> one = fieldRows();
    std::vector<u8> other = one;
    for (int tick = 0; tick < 3 * (int)TextInputDialog::kBlinkFrames && other == one; ++tick) {
      driver.Ticks(1);
      other = fieldRows();
    }
    if (other == one) {
      ADD_FAILURE() << "the cursor blinks on the screen";
      Keys("softright");
      continue;
    }
    // Columns that differ between the blinks are the cursor's; the name's
    // ink is what both blinks show in the dialog's box.
    i32 cursorLeft = Canvas::kWidth, cursorRight = -1, nameRight = -1;
    for (i32 x = 0; x < Canvas::kWidth; ++x) {
      const bool inTheBox = x >= dialog.x && x < dialog.x + TextInputDialog::kBoxWidth;
      for (i32 row = 0; row < bottom - top; ++row) {
        const size_t at = (size_t)row * Canvas::kWidth + x;
        if (one[at] != other[at]) {
          cursorLeft = std::min(cursorLeft, x);
          cursorRight = std::max(cursorRight, x);
        } else if (inTheBox && one[at] == ink) {
          nameRight = std::max(nameRight, x);
        }
      }
    }
    EXPECT_GE(cursorLeft, dialog.fieldX) << "the cursor stands inside the field";
    EXPECT_LT(cursorRight, dialog.fieldX + dialog.fieldWidth)
        << "the cursor stands inside the field: x " << cursorLeft << " to " << cursorRight;
    EXPECT_GT(cursorLeft, nameRight) << "the cursor stands after the name's last ink, at x " << nameRight;
    Keys("softright");
    ASSERT_EQ(Screen().view, (u32)kViewStatus);
  }
}

namespace {

// The page's first line: the name from x 4, the condition word after it,
// both inside the page's border (its line at x 173; the screen is 176
// wide) within the name's rows.
const TextBox kFirstLine = {4, 4, 173, 18};

enum class Condition { kNone, kDead, kParalyzed, kPoisoned, kCursed };
struct ConditionCase {
  Condition condition;
  const char* word;  // "" for none
};
const ConditionCase kConditions[] = {{Condition::kNone, ""},
                                     {Condition::kDead, "(dead)"},
                                     {Condition::kParalyzed, "(paralyzed)"},
                                     {Condition::kPoisoned, "(poisoned)"},
                                     {Condition::kCursed, "(cursed)"}};

class StatusFirstLine : public CharacterStatusPage, public ::testing::WithParamInterface<const char*> {
 protected:
  void Befall(Condition condition) {
    Character& member = *Member(0);
    member.flags &= ~(u32)kCharacterDead;
    member.paralysed = 0;
    member.poison = 0;
    ThisParty().ClearEffect(kEffectCurse);
    if (condition == Condition::kDead) member.flags |= kCharacterDead;
    if (condition == Condition::kParalyzed) member.paralysed = 1;
    if (condition == Condition::kPoisoned) member.poison = 3;
    if (condition == Condition::kCursed) ThisParty().SetEffect(kEffectCurse, 2);
  }
  // The rename dialog given the name and done, as a player types it; the
  // status page stays open.
  void Rename(const char* name) {
    OpenStatus(0);
    Keys("9");
    ASSERT_EQ(Screen().view, (u32)kViewRename);
    strcpy(Screen().renameDialog.text, name);
    Screen().renameDialog.length = (i32)strlen(name);
    Keys("action");
    ASSERT_STREQ(Member(0)->name, name);
  }
  // The longest start of the name the frame shows at the line's start.
  std::string NameShown(DrawnText& drawn, const std::vector<u8>& pixels, const std::string& name) {
    for (size_t length = name.size(); length > 0; --length)
      for (const TextPlace& place : drawn.Find(pixels, name.substr(0, length), kFirstLine))
        if (place.x == 4 && place.y == 4) return name.substr(0, length);
    return "";
  }
};

// The condition word stands whole inside the page after the name, for every
// name the rename makes. A name too wide for the line with it shows its
// first letters and "...", seven at least; the others show whole.
TEST_P(StatusFirstLine, KeepsTheConditionWordWholeOnTheScreenAfterTheName) {
  const std::string name = GetParam();
  // A second member keeps the party standing while the first is dead or
  // paralysed: a party nobody in can act ends at the view's next tick.
  ASSERT_TRUE(HireASecondMember(driver));
  Rename(name.c_str());
  Fonts& fonts = *driver.game.fonts;
  fonts.Select(Fonts::kMedium, driver.game.colours[2].Value(), driver.game.colours[0].Value());
  DrawnText drawn(driver.game.canvas, fonts.current, driver.game.colours[1].index);
  for (const ConditionCase& c : kConditions) {
    SCOPED_TRACE(c.word);
    Befall(c.condition);
    const std::vector<u8> pixels = drawn.TextPixels([&] {
      Keys("star");
      OpenStatus(0);
    });
    const std::string shown = NameShown(drawn, pixels, name);
    ASSERT_FALSE(shown.empty()) << "the name's first letter is drawn at (4, 4)";
    i32 nameEnd = 4 + drawn.WidthOf(shown);
    if (shown != name) {
      // Beside "(paralyzed)" 15 W's keep 7 (84 of their 180 pixels).
      EXPECT_GE(shown.size(), 7u) << "\"" << shown << "\" keeps the name's first seven letters at least";
      bool marked = false;
      for (const TextPlace& place : drawn.Find(pixels, shown + "...", kFirstLine)) marked |= place.x == 4 && place.y == 4;
      EXPECT_TRUE(marked) << "\"" << shown << "\" ends in \"...\"";
      nameEnd = 4 + drawn.WidthOf(shown + "...");
    }
    if (!*c.word) continue;
    const std::vector<TextPlace> places = drawn.Find(pixels, c.word, kFirstLine);
    ASSERT_EQ(places.size(), 1u) << "the word stands whole on the screen once";
    EXPECT_EQ(places[0].y, 4);
    EXPECT_GT(places[0].x, nameEnd) << "the word stands after \"" << shown << "\"";
  }
  // With nothing amiss a name that fits the line shows whole.
  if (drawn.WidthOf(name) <= 168) {
    Befall(Condition::kNone);
    const std::vector<u8> pixels = drawn.TextPixels([&] {
      Keys("star");
      OpenStatus(0);
    });
    EXPECT_EQ(NameShown(drawn, pixels, name), name);
  }
}

INSTANTIATE_TEST_SUITE_P(WidestNames, StatusFirstLine,
                         // "WWWWWWWWWWWWWWr" measures 173: alone from x 4 it
                         // would pass the border and the screen's edge.
                         ::testing::Values("Wwwwwwwwwwwwwww", "WWWWWWWWWWWWWWW", "Marcus Aurelius", "Gwendolyn Marsh",
                                           "Montgomery Webb", "Wilhelmina Moor", "Mildred Whitmor", "Ann",
                                           "WWWWWWWWWWWWWWr"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name;
                           for (const char* p = info.param; *p; ++p)
                             if (*p != ' ') name += *p;
                           return name;
                         });

}  // namespace

namespace {

std::vector<u8> FrameOf(GameCore& game) {
  return std::vector<u8>(game.canvas->frameBuffer, game.canvas->frameBuffer + Canvas::kPixelCount);
}

}  // namespace

// A member's name read from a save may hold line ends, which the font
// takes for the end of the text or of a line: the items page's title and
// the status page draw the name with a mark for each (the condition word
// after it), as they draw the name of marks it shows; the member keeps her
// name as stored. The title is drawn as a change of member or page draws
// it, after the page.
TEST_F(CharacterStatusPage, LineEndsInANameAreDrawnAsMarks) {
  const struct {
    const char* name;
    const char* drawn;
  } cases[] = {{"Marcus\nAurelius", "Marcus?Aurelius"}, {"Mil\rdred\r\n", "Mil?dred??"}, {"\nAl", "?Al"}};
  Member(0)->paralysed = 1;
  OpenOnMember(0);
  ASSERT_EQ(CurrentScreen(), (u32)kScreenCharacter);
  for (int page = 0; page < 2; ++page) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(page == 0 ? "first page: " : "status page: ") + c.drawn);
      if (page == 1 && Screen().view != kViewStatus) Keys("softright");
      ASSERT_EQ(Screen().view == kViewStatus, page == 1);
      delete[] Member(0)->name;
      Member(0)->name = StrDup(c.drawn);
      Screen().Draw();
      Screen().DrawTitle();
      const std::vector<u8> marked = FrameOf(driver.game);
      delete[] Member(0)->name;
      Member(0)->name = StrDup(c.name);
      Screen().Draw();
      Screen().DrawTitle();
      EXPECT_TRUE(FrameOf(driver.game) == marked) << "the frame is the one of the marked name";
      EXPECT_STREQ(Member(0)->name, c.name);
    }
  }
}

// The rename field as each key leaves it on the frame, with the cursor
// shown: what a whole draw of the screen shows of the dialog, the cursor
// before a letter that may still change and after a settled one. A field
// of 15 takes no more letters.
TEST_F(CharacterStatusPage, TheRenameFieldShowsWhatTheDialogHoldsAfterEachKey) {
  const struct {
    const char* what;
    const char* name;
    std::vector<u32> keys;
  } cases[] = {
      {"a new letter waits", "Ayla", {'9'}},
      {"the waiting letter steps on", "Ayla", {'9', '9'}},
      {"0 accepts the waiting letter", "Ayla", {'9', '0'}},
      {"a letter of another key accepts the waiting one", "Ayla", {'9', '5'}},
      {"back takes the waiting letter", "Ayla", {'9', kKeyBack}},
      {"a letter key in a full field accepts the waiting one", "Wilhelmina Moo", {'9', '5'}},
  };
  OpenStatus(0);
  driver.checksEveryAction = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    delete[] Member(0)->name;
    Member(0)->name = StrDup(c.name);
    Keys("9");
    ASSERT_EQ(Screen().view, (u32)kViewRename);
    TextInputDialog& dialog = Screen().renameDialog;
    const u8* frame = driver.game.canvas->frameBuffer;
    auto fieldRows = [&] {
      return std::vector<u8>(frame + dialog.fieldY * Canvas::kWidth,
                             frame + (dialog.fieldY + dialog.lineHeight) * Canvas::kWidth);
    };
    for (u32 key : c.keys) {
      SCOPED_TRACE(testing::Message() << "key " << key << ", text " << dialog.text);
      // The cursor shown, as a blink leaves it; the key comes without a
      // tick, so no blink draws the field before it is read.
      dialog.cursorVisible = 1;
      Screen().Draw();
      driver.Press(key);
      const std::vector<u8> shown = fieldRows();
      Screen().Draw();
      EXPECT_TRUE(shown == fieldRows()) << "the field as a whole draw shows it, text " << dialog.text;
    }
    Keys("softright");
  }
}

// A whole draw of the screen shows the letter that waits, right of the
// cursor that stands before it.
TEST_F(CharacterStatusPage, AWholeDrawShowsTheRenameFieldsWaitingLetter) {
  OpenStatus(0);
  Keys("9");
  ASSERT_EQ(Screen().view, (u32)kViewRename);
  TextInputDialog& dialog = Screen().renameDialog;
  const std::string name = dialog.text;
  Keys("9");
  ASSERT_EQ(std::string(dialog.text), name + "w");
  ASSERT_EQ(dialog.pending, 1u);
  dialog.cursorVisible = 1;
  driver.Repaint();
  // The cursor's columns, then ink right of them: the waiting letter.
  Fonts& fonts = *driver.game.fonts;
  fonts.Select((u32)dialog.font, dialog.textColour, dialog.fieldColour);
  const i32 cursorX = dialog.fieldX + fonts.TextWidth(name.c_str());
  const u8 ink = ColourIndex(dialog.textColour);
  const u8* frame = driver.game.canvas->frameBuffer;
  i32 inkRightOfCursor = 0;
  for (i32 y = dialog.fieldY; y < dialog.fieldY + dialog.lineHeight; ++y) {
    if (y < dialog.fieldY + dialog.lineHeight - 2) {
      EXPECT_EQ(frame[y * Canvas::kWidth + cursorX], ink) << "the cursor at row " << y - dialog.fieldY;
    }
    for (i32 x = cursorX + 2; x < dialog.fieldX + dialog.fieldWidth; ++x)
      inkRightOfCursor += frame[y * Canvas::kWidth + x] == ink;
  }
  EXPECT_GT(inkRightOfCursor, 0) << "the waiting 'w' is drawn after the cursor";
}
