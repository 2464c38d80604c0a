#pragma once
#include "platform/String.h"
#include "platform/Types.h"

class Character;

// The decisions of the party's order, of renaming and of the two key-hint
// popups, drawn nowhere: the character screen acts on their answers, and
// tests feed them members of their own.
class PartyOrderRules {
 public:
  static constexpr i32 kPlaces = 4;
  static constexpr i32 kMaxNameLength = 15;
  static constexpr i32 kMaxHintLines = 7;

  // What finishing a reorder of the member at `from` to `place` comes to.
  enum ReorderOutcome : u32 {
    kReorderNothing = 0,       // no shown member
    kReorderCancelled = 1,     // the right soft key, or the member's own place
    kReorderTargetActed = 2,   // in a round, the member at the place has acted
    kReorderMoved = 3,         // to an empty place
    kReorderSwapped = 4,       // with the member at the place
    kReorderFrontLineEmpty = 5,  // the exchange would leave the first line empty
  };

  // In a round a member who has acted and still lives keeps their place.
  static u32 HasFinishedRound(const Character* member, u32 roundRunning);
  // The outcome for the members of the four places; -1 for `place` cancels.
  static ReorderOutcome DecideReorder(Character* const members[kPlaces], i32 from, i32 place, u32 roundRunning);
  // The message of an outcome, with the moved member's and the other's names.
  static void ReorderMessage(ReorderOutcome outcome, const char* movedName, const char* otherName, String& out);

  // A typed name replaces the old one only when it holds something and fits.
  static u32 AcceptsName(const char* typed);

  // "7- info" applies to armour, a weapon or a quiver the member cannot use
  // fully, by sex or by class.
  static u32 ShowsItemInfo(u32 kindFlags, u32 usableBySex, u32 usableEffectively);
  // The items popup's lines in order; their count.
  static i32 ItemKeyHintLines(u32 itemSelected, u32 showsInfo, const char* lines[kMaxHintLines]);
  // The status popup's lines in order, by the four raise allowances; their count.
  static i32 StatusKeyHintLines(const i32 allowances[4], const char* lines[kMaxHintLines]);
};
