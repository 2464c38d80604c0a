#include <cstring>
#include <string>
#include <vector>

#include "core/GameCore.h"
#include "platform/Canvas.h"
#include "platform/GameKey.h"
#include "platform/TextHelpers.h"
#include "screens/character/CharacterScreenTestGame.h"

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
