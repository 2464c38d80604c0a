// The inn played through its doors on the demo world: entering, the
// commands and the ways out, hiring, dismissing, the night and the bet.
#include "screens/GameScreens.h"
#include "screens/inn/InnScreenTestGame.h"

#include <cstring>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "platform/GameKey.h"
#include "platform/Image.h"
#include "screens/cards/CardGameScreen.h"

namespace {

using namespace InnRules;

// The town's door as a type-2 inn of the classes 2 and 4.
constexpr u8 kTownInnClass2 = 0x5A;
constexpr u8 kTownInnClass4 = 0xBA;

class InnScreenTest : public InnScreenTestGame {};

TEST_F(InnScreenTest, EntersOnTheDoorWithItsClassLayoutAndHirelings) {
  Adventure().activeCharacter = 0;
  EnterTownInn();
  EXPECT_EQ(Inn().innClass, 1u);
  EXPECT_EQ(Inn().openRoom, 1u);
  EXPECT_EQ(Inn().remap, nullptr);
  EXPECT_EQ(Inn().state, kStateMain);
  EXPECT_EQ(Message(), "Welcome to the inn!");
  EXPECT_GE(Inn().hirelingCount, 3);
  EXPECT_LE(Inn().hirelingCount, 4);
  EXPECT_EQ(Adventure().activeCharacter, -1);
  // A key in the frame of the entry is not taken.
  Inn().MarkFrame();
  EXPECT_EQ(Inn().OnKey('6', nullptr), 0u);
  EXPECT_EQ(Inn().state, kStateMain);
  Keys("star");
  EXPECT_EQ(CurrentScreen(), (u32)kScreenAdventure);

  EnterShoreInn();
  EXPECT_EQ(Inn().innClass, 4u);
  EXPECT_EQ(Inn().openRoom, 0u);
  EXPECT_NE(Inn().remap, nullptr);
  Keys("softright");
  EXPECT_EQ(CurrentScreen(), (u32)kScreenAdventure);
  EXPECT_EQ(Inn().remap, nullptr) << "Leave lets the remap go";
}

TEST_F(InnScreenTest, ThePopupTheCancelsAndTheWaysOut) {
  EnterTownInn();
  Keys("softleft");
  EXPECT_EQ(Inn().state, kStateCommands);
  Keys("action");
  EXPECT_EQ(Inn().state, kStateMain);
  Keys("softleft 6");
  EXPECT_EQ(Inn().state, kStateHirelings);
  // Star and the commands wait while the hirelings are shown.
  Keys("star 8");
  EXPECT_EQ(CurrentScreen(), (u32)kScreenInn);
  EXPECT_EQ(Inn().state, kStateHirelings);
  Keys("softright");
  EXPECT_EQ(Inn().state, kStateMain);
  Keys("back pound 0 9");
  EXPECT_EQ(CurrentScreen(), (u32)kScreenInn);
  EXPECT_EQ(Inn().state, kStateMain);
  Keys("5");
  EXPECT_EQ(CurrentScreen(), (u32)kScreenConversation);
}

TEST_F(InnScreenTest, AHirelingUnderTheCursorJoinsUntilThePartyIsFull) {
  EnterTownInn();
  const i32 waiting = Inn().hirelingCount;
  Keys("6");
  EXPECT_EQ(Inn().state, kStateHirelings);
  EXPECT_EQ(Message(), "Hirelings. Come back in a day or two to see others.");
  Keys("action");
  EXPECT_EQ(ThisParty().CountMembers(), 1) << "no hire before the first arrow";
  Keys("right");
  EXPECT_EQ(Inn().hirelingCursor, 0);
  Keys("right right right right right");
  EXPECT_EQ(Inn().hirelingCursor, waiting - 1);
  Keys("left");
  Character* chosen = Inn().hirelings[waiting - 2];
  Keys("action");
  EXPECT_EQ(ThisParty().CountMembers(), 2);
  EXPECT_EQ(ThisParty().members[1], chosen);
  EXPECT_EQ(Message(), std::string(chosen->name) + " joined to the party.");
  EXPECT_EQ(Inn().hirelingCount, waiting - 1);
  EXPECT_EQ(Inn().hirelingCursor, -1);
  EXPECT_EQ(Inn().state, kStateHirelings);

  // The party grows past the inn's own hires, so the panel and the row are
  // painted again for what the game now holds.
  GrowPartyTo(4);
  Inn().RefillHirelings();
  Inn().Draw();
  const i32 left = Inn().hirelingCount;
  ASSERT_GT(left, 0);
  Keys("right action");
  EXPECT_EQ(Message(), "The party is full.");
  EXPECT_EQ(ThisParty().CountMembers(), 4);
  EXPECT_EQ(Inn().hirelingCount, left);
  EXPECT_EQ(Inn().hirelingCursor, -1);
}

TEST_F(InnScreenTest, AnInnWithNobodyWaitingSaysSo) {
  EnterTownInn();
  for (i32 i = 0; i < Inn().hirelingCount; ++i) driver.game.roster->ClearPlacement(Inn().hirelings[i]);
  Inn().RefillHirelings();
  Keys("6");
  EXPECT_EQ(Inn().state, kStateMain);
  EXPECT_EQ(Message(), "Currently there aren't hirelings in this inn. Try again later.");
}

struct DismissalCase {
  const char* name;
  int members;  // the party grown to this many first
  int emptied;  // a slot emptied before the inn, -1 none
  int dead;     // a member who has died, -1 none
  const char* keys;
  int slot;          // the member dismissed
  const char* text;  // after the member's name
  int countAfter;
  int movedToFront;  // the slot whose member stands in slot 0 now, -1 none
};

const DismissalCase kDismissals[] = {
    {"the only member", 1, -1, -1, "1 action", 0, nullptr, 1, -1},
    {"the front line empties", 3, 1, -1, "1 action", 0, " left the party.\rThe first line can't be empty.", 1, 2},
    {"a back member stays behind", 3, -1, -1, "3 action", 2, " left the party.\r", 2, -1},
    {"front left of three: nobody moves", 3, -1, -1, "1 action", 0, " left the party.\r", 2, -1},
    {"a dead member", 2, -1, 1, "2 action", 1, nullptr, 1, -1},
};

class InnDismissal : public InnScreenTestGame, public ::testing::WithParamInterface<DismissalCase> {};

TEST_P(InnDismissal, KeepsAMemberAndTheFrontLine) {
  const DismissalCase& c = GetParam();
  GrowPartyTo(c.members);
  if (c.emptied >= 0) ThisParty().RemoveMember(Member(c.emptied));
  if (c.dead >= 0) Member(c.dead)->Die();
  Character* before[kPartySize];
  for (int i = 0; i < kPartySize; ++i) before[i] = Member(i);
  Character* dismissed = before[c.slot];
  EnterTownInn();
  Keys(c.keys);
  const int membersBefore = c.members - (c.emptied >= 0 ? 1 : 0);
  EXPECT_EQ(ThisParty().CountMembers(), c.countAfter);
  if (c.countAfter == membersBefore) {
    EXPECT_EQ(Message(), "The party cannot be empty.");
    EXPECT_EQ(Adventure().activeCharacter, -1);
    return;
  }
  EXPECT_EQ(Inn().state, kStateMain);
  if (c.dead >= 0) {
    EXPECT_EQ(Message(), std::string("Rest in peace, ") + dismissed->name + ".\r");
    EXPECT_FALSE(IsListed(dismissed));
    return;
  }
  EXPECT_EQ(Message(), std::string(dismissed->name) + c.text);
  EXPECT_TRUE(IsListed(dismissed)) << "a living member waits at this inn";
  if (c.movedToFront >= 0) {
    EXPECT_EQ(Member(0), before[c.movedToFront]);
    EXPECT_EQ(Member(c.movedToFront), nullptr);
  } else {
    for (int i = 0; i < kPartySize; ++i) {
      if (i != c.slot) {
        EXPECT_EQ(Member(i), before[i]) << "slot " << i;
      }
    }
  }
  // And hired back from the row.
  Keys("6 right");
  while (Inn().hirelings[Inn().hirelingCursor] != dismissed && Inn().hirelingCursor < Inn().hirelingCount - 1)
    Keys("right");
  Keys("action");
  EXPECT_EQ(ThisParty().CountMembers(), c.countAfter + 1);
  EXPECT_TRUE(Member(0) == dismissed || Member(1) == dismissed || Member(2) == dismissed || Member(3) == dismissed);
}

std::string DismissalName(const ::testing::TestParamInfo<DismissalCase>& info) {
  return "case" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(AtTheTownInn, InnDismissal, ::testing::ValuesIn(kDismissals), DismissalName);

TEST_F(InnScreenTest, ANightCostsFortyTimesTheClass) {
  EnterTownInn(kTownInnClass2);
  ThisParty().gold = 79;
  Keys("8");
  EXPECT_EQ(Inn().questionOpen, 0u);
  EXPECT_EQ(Inn().state, kStateMain);
  EXPECT_EQ(Message(), "You don't have 80\t for sleeping in the inn.");

  ThisParty().gold = 80;
  Keys("8");
  ASSERT_EQ(Inn().questionOpen, 1u);
  EXPECT_EQ(Inn().state, kStateSleepAsked);
  EXPECT_STREQ(Inn().question.CStr(), "Do you want to sleep in the inn for 80\t?");
  Keys("softright");
  EXPECT_EQ(Inn().state, kStateMain);
  EXPECT_EQ(ThisParty().gold, 80u) << "no from the question pays nothing";
  Keys("8 softleft");
  EXPECT_EQ(Inn().state, kStateSleeping);
  EXPECT_EQ(ThisParty().gold, 0u);
  Keys("tick200");
  EXPECT_EQ(Inn().state, kStateMain);
}

TEST_F(InnScreenTest, TheNightFrom21To05RestsTheHealthyAndCuresTheSick) {
  GrowPartyTo(3);
  EnterTownInn();
  Adventure().gameTime = 21 * 60;  // 21:00 of day 1
  Character* sick = Member(0);
  Character* healthy = Member(1);
  Character* dead = Member(2);
  sick->Poison(3);
  sick->hp = 1;
  healthy->hp = 1;
  healthy->sp = 0;
  dead->Die();
  Keys("8 softleft tick200");
  EXPECT_EQ(Adventure().GetGameDay(), 2u);
  EXPECT_EQ(Adventure().GetGameHour(), 5u);
  EXPECT_EQ(Adventure().GetGameMinute(), 0u);
  EXPECT_EQ(sick->GetPoison(), 0);
  EXPECT_EQ(sick->hp, 1) << "a night only cures the sick";
  EXPECT_EQ(healthy->hp, healthy->maxHp);
  EXPECT_EQ(healthy->sp, healthy->maxSp);
  EXPECT_TRUE(dead->IsDead());
  EXPECT_EQ(Member(2), dead);
  EXPECT_EQ(Message(), "You wake up. Poisoned or paralyzed characters were cured.");
  EXPECT_GE(Inn().hirelingCount, 3) << "those placed on entering still wait after 480 minutes";
}

// Whether the frame's text area shows the text, as the area draws it: the
// area is drawn again with the text over a copy of the frame, which is
// then put back.
::testing::AssertionResult TextAreaShows(InnScreen& inn, Canvas& canvas, const std::string& text) {
  const i32 height = TextAreaHeight(inn.state);
  auto area = [&] {
    std::vector<u8> pixels;
    for (i32 y = kTextY; y < kTextY + height; ++y) {
      const u8* row = canvas.frameBuffer + (size_t)y * Canvas::kWidth;
      pixels.insert(pixels.end(), row + kTextX, row + kTextX + kTextW);
    }
    return pixels;
  };
  const std::vector<u8> shown = area();
  const std::string remembered = inn.message.CStr();
  inn.ShowMessage(text.c_str(), Fonts::kMedium, inn.messageColour);
  const std::vector<u8> drawn = area();
  inn.message.Assign(remembered.c_str());
  for (i32 y = 0; y < height; ++y)
    std::memcpy(canvas.frameBuffer + (size_t)(kTextY + y) * Canvas::kWidth + kTextX, &shown[(size_t)y * kTextW],
                kTextW);
  if (shown == drawn) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the text area does not show \"" << text << "\" (remembered: \""
                                       << remembered << "\")";
}

// The night's fade runs under the inn's greeting, the last text the inn
// said; the wake-up text comes in the first tick after the fade.
TEST_F(InnScreenTest, TheNightFadesUnderTheGreetingBeforeTheWakeUpText) {
  EnterTownInn();
  ThisParty().gold = 40;
  Canvas& canvas = *driver.game.canvas;
  Keys("8 softleft");
  ASSERT_EQ(Inn().state, kStateSleeping);
  int fadingTicks = 0;
  while (canvas.fading && fadingTicks < 1000) {
    ASSERT_EQ(Message(), "Welcome to the inn!") << "tick " << fadingTicks;
    ASSERT_TRUE(TextAreaShows(Inn(), canvas, "Welcome to the inn!")) << "tick " << fadingTicks;
    driver.Ticks(1);
    ++fadingTicks;
  }
  ASSERT_EQ(canvas.fading, 0u);
  EXPECT_GT(fadingTicks, 1);
  driver.Ticks(1);
  EXPECT_EQ(Inn().state, kStateMain);
  EXPECT_EQ(Message(), "You wake up. Your health and mana points are restored.");
  EXPECT_TRUE(TextAreaShows(Inn(), canvas, Message()));
}

// The text area keeps the last text said: back from the bartender's talk
// it still tells of the hireling who joined.
TEST_F(InnScreenTest, BackFromTheBartenderTheAreaStillSaysWhoJoined) {
  EnterTownInn();
  Keys("6 right");
  Character* chosen = Inn().hirelings[0];
  const std::string joined = std::string(chosen->name) + " joined to the party.";
  Keys("action softright");
  ASSERT_EQ(Inn().state, kStateMain);
  ASSERT_EQ(Message(), joined);
  Keys("5 tick");
  ASSERT_EQ(CurrentScreen(), (u32)kScreenConversation);
  Keys("softleft tick");
  ASSERT_EQ(CurrentScreen(), (u32)kScreenInn) << "bye leads back to the inn";
  EXPECT_EQ(Message(), joined);
  EXPECT_TRUE(TextAreaShows(Inn(), *driver.game.canvas, joined));
}

TEST_F(InnScreenTest, NobodyWakesUpTheGameEnds) {
  EnterTownInn();
  Member(0)->Die();
  Keys("8 softleft tick200");
  EXPECT_EQ(CurrentScreen(), (u32)kScreenGameOver);
}

TEST_F(InnScreenTest, TheBetOpensTheCardGameOrSaysThereIsTooLittleGold) {
  EnterTownInn(kTownInnClass4);
  ThisParty().gold = 1999;
  Keys("7");
  ASSERT_EQ(Inn().messageBoxOpen, 1u);
  EXPECT_STREQ(Inn().messageBoxText.CStr(), "The bet is 2000\t, but you don't have enough money.");
  Keys("softleft softright star");
  EXPECT_EQ(Inn().messageBoxOpen, 1u);
  EXPECT_EQ(CurrentScreen(), (u32)kScreenInn);
  Keys("action");
  EXPECT_EQ(Inn().messageBoxOpen, 0u);

  ThisParty().gold = 2000;
  Keys("7");
  ASSERT_EQ(Inn().questionOpen, 1u);
  EXPECT_STREQ(Inn().question.CStr(), "The bet is 2000\t.\rDo you want to play ?");
  Keys("softleft");
  ASSERT_EQ(CurrentScreen(), (u32)kScreenCards);
  EXPECT_EQ(CardGameScreenOf(driver.game)->arg1, 4u);
  EXPECT_EQ(CardGameScreenOf(driver.game)->arg2, 0u);
  EXPECT_EQ(ThisParty().gold, 2000u) << "the card game settles the bet";
  EXPECT_EQ(Inn().roomReleased, 1u);
  // Given up (the bet lost), no more games, the farewell: back at the inn,
  // which takes its pictures again.
  Keys("softright softleft softright action tick");
  ASSERT_EQ(CurrentScreen(), (u32)kScreenInn);
  EXPECT_EQ(ThisParty().gold, 0u);
  EXPECT_EQ(Inn().roomReleased, 0u);
  EXPECT_EQ(Inn().state, kStateMain);
}

// The bartender's frames are drawn over whatever the screen shows there:
// the row of hirelings and an open box stay on top of them.
TEST_F(InnScreenTest, TheBartenderStaysBehindTheHirelingsAndTheBoxes) {
  EnterTownInn(kTownInnClass4);
  // Frames of one colour that cover the whole room.
  for (Image*& frame : Inn().roomFrames) {
    delete frame;
    frame = new Image;
    ASSERT_TRUE(frame->AllocatePixels(176, 120));
    std::memset(frame->pixels, 77, 176 * 120);
  }
  Canvas& canvas = *driver.game.canvas;
  auto pixel = [&](i32 x, i32 y) { return canvas.frameBuffer[y * Canvas::kWidth + x]; };
  ThisParty().gold = 0;
  Keys("7");
  ASSERT_EQ(Inn().messageBoxOpen, 1u);
  const ViewBoxLayout box = Inn().messageBox;
  Keys("tick4");
  EXPECT_NE(pixel(box.x + box.width / 2, box.y + box.height / 2), 77) << "the box stays over the bartender";
  Keys("action 6 right tick4");
  ASSERT_EQ(Inn().state, kStateHirelings);
  EXPECT_NE(pixel(1 + 16, 80 + 16), 77) << "the first hireling's portrait stays over the bartender";
  EXPECT_EQ(pixel(100, 10), 77) << "the bartender is drawn";
}

// A member's name read from a save may hold line ends, which the font
// takes for the end of the text or of a line: the inn's summary draws the
// name with a mark for each, as it draws the name of marks it shows.
TEST_F(InnScreenTest, LineEndsInAMembersNameAreDrawnAsMarksInTheSummary) {
  const struct {
    const char* name;
    const char* drawn;
  } cases[] = {{"Marcus\nAurelius", "Marcus?Aurelius"}, {"Mil\rdred\r\n", "Mil?dred??"}, {"\nAl", "?Al"}};
  EnterTownInn();
  auto frame = [&] {
    return std::vector<u8>(driver.game.canvas->frameBuffer, driver.game.canvas->frameBuffer + Canvas::kPixelCount);
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.drawn);
    delete[] Member(0)->name;
    Member(0)->name = StrDup(c.drawn);
    Inn().ShowCharacterSummary(Member(0), 1);
    const std::vector<u8> marked = frame();
    delete[] Member(0)->name;
    Member(0)->name = StrDup(c.name);
    Inn().ShowCharacterSummary(Member(0), 1);
    EXPECT_TRUE(frame() == marked) << "the frame is the one of the marked name";
  }
}

// The same names in the words of a dismissal: the member leaving names
// her with a mark for each line end, and the line after it (the front
// line's) stays.
TEST_F(InnScreenTest, LineEndsInADismissedMembersNameEndNoMessage) {
  const struct {
    const char* name;
    const char* message;
  } cases[] = {{"Marcus\nAurelius", "Marcus?Aurelius left the party.\rThe first line can't be empty."},
               {"Mil\rdred\r\n", "Mil?dred?? left the party.\rThe first line can't be empty."},
               {"\nAl", "?Al left the party.\rThe first line can't be empty."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    // Three members, the second place emptied: the one in front leaving
    // moves the back line up.
    GrowPartyTo(3);
    ThisParty().RemoveMember(Member(1));
    Character* leaving = Member(0);
    delete[] leaving->name;
    leaving->name = StrDup(c.name);
    EnterTownInn();
    Keys("1 action");
    ASSERT_TRUE(Member(0) != leaving && Member(0) != nullptr && Member(2) == nullptr)
        << "she left and the back line moved up";
    EXPECT_EQ(Message(), c.message);
    EXPECT_STREQ(leaving->name, c.name) << "she keeps her name as stored";
    Keys("star");
  }
}

// The summary of seven lines closes them up for itself alone: the inn's
// next texts stand at the font's own line pitch, as before any summary.
TEST_F(InnScreenTest, AClosedUpSummaryLeavesTheNextTextsAtTheirPitch) {
  Character& member = *Member(0);
  delete[] member.name;
  member.name = StrDup("WWWWWWWWWWWWWWW");  // three lines over a class line that wraps
  member.characterClass = kClassBattlemage;
  member.level = 15;
  EnterTownInn();
  // The text area as the hirelings are shown, all of it.
  auto areaPixels = [&] {
    std::vector<u8> pixels;
    for (i32 y = kTextY; y < kSummaryBottom; ++y) {
      const u8* row = driver.game.canvas->frameBuffer + y * Canvas::kWidth;
      pixels.insert(pixels.end(), row + kTextX, row + kTextX + kTextW);
    }
    return pixels;
  };
  // The hirelings' words take several lines of the area.
  Keys("6");
  ASSERT_EQ(Inn().state, kStateHirelings);
  const std::vector<u8> beforeAnySummary = areaPixels();
  Keys("softright 1");
  ASSERT_EQ(Inn().state, kStateMemberSelected);
  Keys("softright 6");
  ASSERT_EQ(Inn().state, kStateHirelings);
  EXPECT_TRUE(areaPixels() == beforeAnySummary) << "the hirelings' words are drawn as before the summary";
}

}  // namespace
