// The inn's decisions as tables: class and layout from the door's state,
// the bet and the night's price with their texts, the keys of each state,
// the soft keys, the hirelings' cursor, dismissals and the boxes' places.
#include <gtest/gtest.h>

#include <string>

#include "platform/GameKey.h"
#include "screens/inn/InnRules.h"

using namespace InnRules;

namespace {

// Building a std::string from a null pointer is undefined, so a missing label becomes a word of
// its own. This also keeps a label that is absent apart from one that is empty.
std::string Str(const char* text) { return text ? text : "(none)"; }

TEST(InnRules, ClassAndLayoutComeFromTheDoorsState) {
  struct Case {
    u8 state;
    u32 innClass, openRoom, remapped;
  };
  // The low three bits are the type and the top three the tier. Tiers 1, 2, 4 and 5 give classes 1
  // to 4, and other tiers fall back to 1. For 0xBF the tier is 5, so class 4, and the type is 7,
  // which is remapped to the counter; 0x9F has the same type with tier 4, so class 3 and the open
  // room.
  const Case cases[] = {
      {0x3A, 1, 1, 0},  // the town's inn: type 2, class 1
      {0x5B, 2, 0, 0},  // type 3: the counter
      {0x9A, 3, 1, 0},
      {0xBF, 4, 0, 1},  // the shore's inn: type 7 of class 4, the counter through the remap
      {0x9F, 3, 1, 1},  // type 7 below class 4: the open room through the remap
      {0x3F, 1, 1, 1},
      // Tier bits outside the four patterns count as class 1.
      {0x02, 1, 1, 0},
      {0x62, 1, 1, 0},
      {0xC3, 1, 0, 0},
      {0xE7, 1, 1, 1},
  };
  for (const Case& c : cases) {
    // The cast makes the trace print a number; a u8 would be streamed as a character.
    SCOPED_TRACE(testing::Message() << std::hex << (int)c.state);
    EXPECT_EQ(ClassOf(c.state), c.innClass);
    const InnLayout layout = LayoutOf(c.state);
    EXPECT_EQ(layout.openRoom, c.openRoom);
    EXPECT_EQ(layout.remapped, c.remapped);
  }
}

TEST(InnRules, TheBetAndTheNightAskOrRefuseAtTheirPrice) {
  struct Case {
    u32 innClass, gold;
    u32 asksToPlay;
    const char* cardText;
    u32 asksToSleep;
    const char* sleepText;
  };
  // The bets are 50, 300, 1000 and 2000 by class, and the night costs 40 times the class. Having
  // exactly the price is enough: in class 2, 80 gold asks and 79 refuses. The two offers are
  // judged separately, so 1999 gold in class 4 cannot play but can still sleep for 160.
  const Case cases[] = {
      {1, 50, 1, "The bet is 50\t.\rDo you want to play ?", 1, "Do you want to sleep in the inn for 40\t?"},
      {1, 39, 0, "The bet is 50\t, but you don't have enough money.", 0,
       "You don't have 40\t for sleeping in the inn."},
      {2, 80, 0, "The bet is 300\t, but you don't have enough money.", 1, "Do you want to sleep in the inn for 80\t?"},
      {2, 79, 0, "The bet is 300\t, but you don't have enough money.", 0,
       "You don't have 80\t for sleeping in the inn."},
      {3, 1000, 1, "The bet is 1000\t.\rDo you want to play ?", 1, "Do you want to sleep in the inn for 120\t?"},
      {4, 1999, 0, "The bet is 2000\t, but you don't have enough money.", 1,
       "Do you want to sleep in the inn for 160\t?"},
      {4, 2000, 1, "The bet is 2000\t.\rDo you want to play ?", 1, "Do you want to sleep in the inn for 160\t?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "class " << c.innClass << " gold " << c.gold);
    CardOffer cards;
    OfferCards(c.innClass, c.gold, cards);
    EXPECT_EQ(cards.askToPlay, c.asksToPlay);
    EXPECT_STREQ(cards.text.CStr(), c.cardText);
    SleepOffer sleep;
    OfferSleep(c.innClass, c.gold, sleep);
    EXPECT_EQ(sleep.ask, c.asksToSleep);
    EXPECT_STREQ(sleep.text.CStr(), c.sleepText);
  }
  EXPECT_STREQ(WakeUpText(1), "You wake up. Poisoned or paralyzed characters were cured.");
  EXPECT_STREQ(WakeUpText(0), "You wake up. Your health and mana points are restored.");
}

TEST(InnRules, EachStateTakesItsKeys) {
  struct Case {
    i32 state;
    u32 key;
    InnCommand command;
  };
  // The same key means different things by state: '5' calls the bartender in the main state but
  // goes to the hirelings' own handling in theirs, and the star leaves the inn from the main state
  // only to be passed on there. The open command list still accepts the main state's digits, with
  // the action key closing it. While the sleep question or the sleep itself runs, the keys listed
  // give no command.
  const Case cases[] = {
      {kStateMain, '1', kCommandSelectMember},
      {kStateMain, '4', kCommandSelectMember},
      {kStateMain, '5', kCommandBartender},
      {kStateMain, '6', kCommandHirelings},
      {kStateMain, '7', kCommandCards},
      {kStateMain, '8', kCommandSleep},
      {kStateMain, kKeyStar, kCommandLeave},
      {kStateMain, kKeySoftRight, kCommandLeave},
      {kStateMain, kKeySoftLeft, kCommandTogglePopup},
      {kStateMain, kKeyAction, kCommandNone},
      {kStateMain, '0', kCommandNone},
      {kStateMain, '9', kCommandNone},
      {kStateMain, kKeyPound, kCommandNone},
      {kStateMain, kKeyBack, kCommandNone},
      {kStateMain, kKeyUp, kCommandNone},
      {kStateCommands, kKeyAction, kCommandClosePopup},
      {kStateCommands, kKeySoftLeft, kCommandTogglePopup},
      {kStateCommands, '6', kCommandHirelings},
      {kStateCommands, kKeyStar, kCommandLeave},
      {kStateHirelings, kKeySoftRight, kCommandCancel},
      {kStateHirelings, kKeyStar, kCommandHirelingKey},
      {kStateHirelings, '5', kCommandHirelingKey},
      {kStateHirelings, kKeyAction, kCommandHirelingKey},
      {kStateMemberSelected, '2', kCommandSelectMember},
      {kStateMemberSelected, kKeySoftRight, kCommandCancel},
      {kStateMemberSelected, kKeyAction, kCommandDismissKey},
      {kStateMemberSelected, '8', kCommandDismissKey},
      {kStateMemberSelected, kKeyStar, kCommandDismissKey},
      {kStateSleepAsked, kKeySoftRight, kCommandNone},
      {kStateSleeping, kKeyStar, kCommandNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << c.state << " key " << c.key);
    EXPECT_EQ(CommandFor(c.state, c.key), c.command);
  }
}

TEST(InnRules, SoftKeysFollowTheStateAndTheBoxes) {
  struct Case {
    i32 state;
    u32 question, messageBox, hireling, member;
    const char *left, *centre, *right;
    u32 popup;
    i32 centreOffset;
  };
  // A message box outranks a question: with both set, only "ok" is offered. The hireling flag adds
  // "join" and the member flag "dismiss"; without them the centre stays empty and "cancel"
  // remains. The offset of 10 for the centre label goes with the popup.
  const Case cases[] = {
      {kStateMain, 0, 0, 0, 0, "commands", nullptr, "exit", 0, 0},
      {kStateMain, 1, 0, 0, 0, "yes", nullptr, "no", 0, 0},
      {kStateMain, 1, 1, 0, 0, nullptr, "ok", nullptr, 0, 0},
      {kStateHirelings, 0, 0, 0, 0, nullptr, nullptr, "cancel", 0, 0},
      {kStateHirelings, 0, 0, 1, 0, nullptr, "join", "cancel", 0, 0},
      {kStateMemberSelected, 0, 0, 0, 1, nullptr, "dismiss", "cancel", 0, 0},
      {kStateMemberSelected, 0, 0, 0, 0, nullptr, nullptr, "cancel", 0, 0},
      {kStateCommands, 0, 0, 0, 0, nullptr, "cancel", "exit", 1, 10},
      {kStateSleepAsked, 1, 0, 0, 0, "yes", nullptr, "no", 0, 0},
      {kStateSleeping, 0, 0, 0, 0, nullptr, nullptr, "exit", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << c.state << " question " << c.question << " box " << c.messageBox);
    const SoftKeyLabels labels = SoftKeysFor(c.state, c.question, c.messageBox, c.hireling, c.member);
    // Labels go through Str on both sides, so the text is compared and not the pointers, and a
    // null matches only a null.
    EXPECT_EQ(Str(labels.left), Str(c.left));
    EXPECT_EQ(Str(labels.centre), Str(c.centre));
    EXPECT_EQ(Str(labels.right), Str(c.right));
    EXPECT_EQ(labels.popup, c.popup);
    EXPECT_EQ(labels.centreOffset, c.centreOffset);
  }
}

TEST(InnRules, TheHirelingsCursorStaysInTheRow) {
  struct Case {
    i32 cursor, count;
    u32 key;
    i32 after;
    u32 moved;
  };
  // A cursor of -1 means nothing is chosen yet. Left and up step back, right and down step
  // forward, and the ends hold without wrapping. The moved flag says an arrow was taken, not that
  // the number changed: right at 4 of 5 stays at 4 and still reports 1. With an empty row even an
  // arrow reports 0.
  const Case cases[] = {
      {-1, 5, kKeyRight, 0, 1},  // the first arrow only places the cursor
      {-1, 5, kKeyLeft, 0, 1},  {-1, 5, kKeyAction, -1, 0}, {-1, 0, kKeyRight, -1, 0},  // nobody waits
      {0, 5, kKeyLeft, 0, 1},   {0, 5, kKeyUp, 0, 1},       {0, 5, kKeyRight, 1, 1},   {3, 5, kKeyDown, 4, 1},
      {4, 5, kKeyRight, 4, 1},                                                       // the fifth stays the fifth
      {4, 5, kKeyLeft, 3, 1},   {2, 5, '5', 2, 0},          {3, 2, kKeyLeft, 0, 1},  // a cursor past a shortened row
                                                                                     // starts again
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "cursor " << c.cursor << " of " << c.count << " key " << c.key);
    const CursorMove move = MoveCursor(c.cursor, c.count, c.key);
    EXPECT_EQ(move.cursor, c.after);
    EXPECT_EQ(move.moved, c.moved);
  }
}

TEST(InnRules, ADismissalKeepsOneMemberAndTheFrontLine) {
  struct Case {
    u32 occupied[4];
    i32 slot;
    u32 dead;
    DismissKind kind;
    u32 backLineMovesUp;
  };
  // Slots 0 and 1 are the front line, 2 and 3 the back. Dismissing slot 0 from {1, 0, 1, 0} leaves
  // nobody in front, so the back line moves up; from {1, 1, 1, 0} slot 1 still holds the front and
  // nothing moves. Being dead changes the farewell but not the refusals, so the last member stays
  // either way.
  const Case cases[] = {
      {{1, 0, 0, 0}, 0, 0, kDismissRefused, 0},                                                // the only member
      {{1, 0, 0, 0}, 0, 1, kDismissRefused, 0},                                                // also when dead
      {{0, 0, 1, 0}, 2, 0, kDismissRefused, 0},     {{1, 0, 0, 0}, 1, 0, kDismissRefused, 0},  // an empty slot
      {{1, 1, 0, 0}, 1, 0, kDismissLeaves, 0},      {{1, 1, 0, 0}, 0, 1, kDismissRestInPeace, 0},
      {{1, 0, 1, 0}, 0, 0, kDismissLeaves, 1},  // the front line empties
      {{0, 1, 1, 1}, 1, 0, kDismissLeaves, 1},      {{1, 1, 1, 0}, 0, 0, kDismissLeaves, 0},
      {{1, 0, 1, 1}, 2, 1, kDismissRestInPeace, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.occupied[0] << c.occupied[1] << c.occupied[2] << c.occupied[3] << " slot "
                                    << c.slot);
    const DismissOutcome outcome = Dismiss(c.occupied, c.slot, c.dead);
    EXPECT_EQ(outcome.kind, c.kind);
    EXPECT_EQ(outcome.backLineMovesUp, c.backLineMovesUp);
  }
}

TEST(InnRules, TheBoxesStandCentredShortAt70TallEndingAt110) {
  struct Case {
    u32 question;
    i32 textWidth, lines;
    i32 x, y, width, height;
  };
  // Width is the text plus 20 but at least 100, centred on a screen 176 wide: 110 gives 130, and
  // (176 - 130) / 2 is 23. A message box is 11 a line plus 16 high, so two lines make 38 and start
  // at 110 - 38 = 72. A question is placed by 11 a line plus 3 but is drawn 8 taller: three lines
  // count as 36, start at 74 and are 44 high.
  const Case cases[] = {
      {1, 60, 1, 38, 70, 100, 22},  // 1 x 11 + 3 under 30: at 70
      {1, 140, 3, 8, 74, 160, 44},  // 36 high: ends at 110
      {0, 60, 1, 38, 70, 100, 27},  // 11 + 16 under 30
      {0, 110, 2, 23, 72, 130, 38},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.question ? "question " : "box ") << c.textWidth << " x " << c.lines);
    // The last argument is the height of one text line, from which the heights in the table are
    // worked out.
    const ViewBoxLayout box = c.question ? ViewBoxLayout::RoomQuestion(c.textWidth, c.lines, 11)
                                           : ViewBoxLayout::RoomMessageBox(c.textWidth, c.lines, 11);
    EXPECT_EQ(box.x, c.x);
    EXPECT_EQ(box.y, c.y);
    EXPECT_EQ(box.width, c.width);
    EXPECT_EQ(box.height, c.height);
  }
  // The main state leaves the text area 14 less than the hirelings' and the selected member's
  // states, which share one height.
  EXPECT_EQ(TextAreaHeight(kStateMain), 64);
  EXPECT_EQ(TextAreaHeight(kStateHirelings), 78);
  EXPECT_EQ(TextAreaHeight(kStateMemberSelected), 78);
}

}  // namespace
