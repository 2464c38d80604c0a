#pragma once
#include "adventure/ViewBoxLayout.h"
#include "platform/String.h"
#include "platform/Types.h"

// The inn's decisions: its class and layout from the entrance's state, the
// bet and the price of a night, the keys of each state, the soft-key
// labels, the hirelings' cursor, a dismissal's outcome and the boxes'
// places. They take plain values and draw nothing.
namespace InnRules {

// The screen's states.
enum InnState : i32 {
  kStateMain = 0,
  kStateHirelings = 1,
  kStateMemberSelected = 2,
  kStateSleepAsked = 3,
  kStateSleeping = 4,
  kStateCommands = 5,
};

constexpr char kCoinSign = 9;
constexpr u32 kNightPricePerClass = 40;
constexpr u32 kNightHours = 8;

// The inn's class, 1 to 4, from the tier bits of the entrance's state. A
// pattern outside the four counts as class 1, as the shops' stock does, so
// no bet, price or opponent is ever made from raw bits.
u32 ClassOf(u8 state);

// The pictures of an inn: the open room (four wall strips, the bartender
// standing in the room) or the counter (three strips and the counter with
// the bartender behind it); a type-7 inn is drawn through its own remap.
struct InnLayout {
  u32 openRoom = 1;
  u32 remapped = 0;
};
InnLayout LayoutOf(u8 state);

// The card game's bet by class (50, 300, 1000, 2000) and a night's price.
u32 BetOf(u32 innClass);
u32 NightPriceOf(u32 innClass);

// The card game's offer: the question when the party has the bet, else
// the message box. askToPlay says which of the two texts out holds.
struct CardOffer {
  u32 askToPlay = 0;
  String text;
};
void OfferCards(u32 innClass, u32 gold, CardOffer& out);

// The sleep offer likewise: the question when the party has the price,
// else the text for the message area.
struct SleepOffer {
  u32 ask = 0;
  String text;
};
void OfferSleep(u32 innClass, u32 gold, SleepOffer& out);
// The wake-up line: the sick were only cured, or everyone is restored.
const char* WakeUpText(u32 onlyCured);

// The text area: 64 high over the gold line, 78 covering it while the
// hirelings or a member are shown.
constexpr i32 kTextX = 43, kTextY = 124, kTextW = 90;
i32 TextAreaHeight(i32 state);
// The gold line is drawn in the main state and under the command popup.
u32 ShowsGoldLine(i32 state);

// Where a character's summary stands in the text area: the name's lines,
// then the class and level and the attributes, every line at one pitch.
// The lines stand the font's line height apart, the name's first at y 126;
// the rest follows the name's last line and may reach the area's bottom.
// A summary of more lines than that holds (a name cut to three lines over
// a class that wraps: seven) closes up, as far up as the area's top, so
// that its last letters end inside the area.
struct SummaryPlace {
  i32 nameTop = 0;
  i32 restTop = 0;
  i32 pitch = 0;
};
constexpr i32 kSummaryNameTop = 126;
constexpr i32 kSummaryBottom = kTextY + 78;
// Our glyphs' letters, descenders with them, end in the 11th row of their
// cell; the rows under them are blank.
constexpr i32 kLetterRows = 11;
SummaryPlace PlaceSummary(i32 nameLines, i32 restLines, i32 lineHeight);

// What a key does in a state (the boxes have taken theirs before).
enum InnCommand : u32 {
  kCommandNone,
  kCommandSelectMember,  // digits '1' to '4'
  kCommandBartender,     // '5'
  kCommandHirelings,     // '6'
  kCommandCards,         // '7'
  kCommandSleep,         // '8'
  kCommandLeave,         // star or the right soft key
  kCommandTogglePopup,   // the left soft key
  kCommandClosePopup,    // the action key over the popup
  kCommandCancel,        // the right soft key out of the hirelings or a member
  kCommandHirelingKey,   // passed to the hirelings' list
  kCommandDismissKey,    // passed to the member shown
};
InnCommand CommandFor(i32 state, u32 key);

// The labels of the soft keys; null where none is shown. The popup of the
// commands stands in for the left label.
struct SoftKeyLabels {
  const char* left = nullptr;
  const char* centre = nullptr;
  i32 centreOffset = 0;
  const char* right = nullptr;
  u32 popup = 0;
};
SoftKeyLabels SoftKeysFor(i32 state, u32 questionOpen, u32 messageBoxOpen, u32 hirelingUnderCursor, u32 memberActive);

// The hirelings' cursor after a key, count hirelings listed: the first
// arrow puts it on the first, later ones move it within the row; any other
// key leaves it. moved says whether the key was an arrow that counts.
struct CursorMove {
  i32 cursor = -1;
  u32 moved = 0;
};
CursorMove MoveCursor(i32 cursor, i32 count, u32 key);

// A dismissal of the member in slot, occupied[] telling which slots hold
// somebody. The only member cannot go; otherwise a living member stays at
// the inn and a dead one is laid to rest, and an emptied front line takes
// the back line's members.
enum DismissKind : u32 { kDismissRefused, kDismissLeaves, kDismissRestInPeace };
struct DismissOutcome {
  DismissKind kind = kDismissRefused;
  u32 backLineMovesUp = 0;
};
DismissOutcome Dismiss(const u32 occupied[4], i32 slot, u32 isDead);

}  // namespace InnRules
