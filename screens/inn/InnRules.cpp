/*
 * Turns the entrance's state byte, the party's gold and single keys into the inn's class, prices,
 * commands, labels and places, without keeping state or drawing. The class from ClassOf feeds both
 * the layout and the prices, and values outside the known ones fall back to class 1 or the open
 * room. CommandFor only names what a key means; acting on it, and changing the screen's state, is
 * left to the caller.
 */
#include "screens/inn/InnRules.h"

#include <algorithm>

#include "platform/GameKey.h"

namespace InnRules {

namespace {

// The tier sits in the top three bits of the state and the building type in the low three; the two
// bits between are ignored.
constexpr u8 kTierMask = 0xE0;
constexpr u8 kBuildingMask = 7;
constexpr u8 kBuildingOpenRoom = 2;
constexpr u8 kBuildingCounter = 3;
constexpr u8 kBuildingTinted = 7;

u32 IsArrow(u32 key) { return key == kKeyUp || key == kKeyDown || key == kKeyLeft || key == kKeyRight ? 1 : 0; }
u32 IsMemberDigit(u32 key) { return key >= '1' && key <= '4' ? 1 : 0; }

// The digits '5' to '8' work whether or not the popup is open. Only the action key depends on the
// state, and it does nothing while the popup is closed.
InnCommand CommandInMain(i32 state, u32 key) {
  if (IsMemberDigit(key)) return kCommandSelectMember;
  switch (key) {
    case '5': return kCommandBartender;
    case '6': return kCommandHirelings;
    case '7': return kCommandCards;
    case '8': return kCommandSleep;
    case kKeyStar:
    case kKeySoftRight: return kCommandLeave;
    case kKeySoftLeft: return kCommandTogglePopup;
    case kKeyAction: return state == kStateCommands ? kCommandClosePopup : kCommandNone;
    default: return kCommandNone;
  }
}

}  // namespace

// State 0x83 masks to 0x80 and gives class 3; 0x20 or 0xC0 match no case and give 1.
u32 ClassOf(u8 state) {
  switch (state & kTierMask) {
    case 0x40: return 2;
    case 0x80: return 3;
    case 0xA0: return 4;
    default: return 1;
  }
}

InnLayout LayoutOf(u8 state) {
  InnLayout layout;
  switch (state & kBuildingMask) {
    case kBuildingCounter: layout.openRoom = 0; break;
    case kBuildingTinted:
      layout.remapped = 1;
      // Among tinted inns only class 4 has the counter: 0xA7 gives the counter, 0x47 the open
      // room, both remapped.
      layout.openRoom = ClassOf(state) == 4 ? 0 : 1;
      break;
    case kBuildingOpenRoom:
    default: layout.openRoom = 1; break;
  }
  return layout;
}

u32 BetOf(u32 innClass) {
  switch (innClass) {
    case 2: return 300;
    case 3: return 1000;
    case 4: return 2000;
    default: return 50;
  }
}

u32 NightPriceOf(u32 innClass) {
  // Class 3 pays 120 a night; a class of 0 or 9 is charged as class 1, 40.
  const u32 tier = innClass >= 1 && innClass <= 4 ? innClass : 1;
  return kNightPricePerClass * tier;
}

void OfferCards(u32 innClass, u32 gold, CardOffer& out) {
  const u32 bet = BetOf(innClass);
  // Gold equal to the bet is enough. Nothing is paid here; the offer only prepares the flag and
  // its matching text.
  out.askToPlay = gold >= bet ? 1 : 0;
  if (out.askToPlay) out.text.Format("The bet is %u%c.\rDo you want to play ?", bet, kCoinSign);
  else out.text.Format("The bet is %u%c, but you don't have enough money.", bet, kCoinSign);
}

void OfferSleep(u32 innClass, u32 gold, SleepOffer& out) {
  const u32 price = NightPriceOf(innClass);
  out.ask = gold >= price ? 1 : 0;
  if (out.ask) out.text.Format("Do you want to sleep in the inn for %u%c?", price, kCoinSign);
  else out.text.Format("You don't have %u%c for sleeping in the inn.", price, kCoinSign);
}

const char* WakeUpText(u32 onlyCured) {
  return onlyCured ? "You wake up. Poisoned or paralyzed characters were cured."
                   : "You wake up. Your health and mana points are restored.";
}

// From y 124, 64 rows stop at the gold line's top, 188, and 78 rows end at kSummaryBottom, 202.
i32 TextAreaHeight(i32 state) { return state == kStateHirelings || state == kStateMemberSelected ? 78 : 64; }

u32 ShowsGoldLine(i32 state) { return state == kStateMain || state == kStateCommands ? 1 : 0; }

// Seven lines at a line height of 13 would end at 126 + 6 * 13 + 11 = 215, past 202. The pitch
// becomes 67 / 6 = 11, the lines then take 77 rows and the name starts at 125; with three name
// lines the rest starts at 158.
SummaryPlace PlaceSummary(i32 nameLines, i32 restLines, i32 lineHeight) {
  SummaryPlace place;
  const i32 gaps = nameLines + restLines - 1;
  // The rows from the first line's top to the last letters' end.
  auto rowsAt = [&](i32 pitch) { return gaps * pitch + kLetterRows; };
  place.pitch = lineHeight;
  place.nameTop = kSummaryNameTop;
  // The test for gaps also protects the division below: a single line has none.
  if (gaps > 0 && kSummaryNameTop + rowsAt(lineHeight) > kSummaryBottom) {
    place.pitch = std::min(lineHeight, (kSummaryBottom - kTextY - kLetterRows) / gaps);
    place.nameTop = std::clamp(kSummaryBottom - rowsAt(place.pitch), kTextY, kSummaryNameTop);
  }
  place.restTop = place.nameTop + nameLines * place.pitch;
  return place;
}

// Hirelings and a selected member pass on even keys that mean nothing to them, so their handlers
// must filter. The two sleep states give no command.
InnCommand CommandFor(i32 state, u32 key) {
  switch (state) {
    case kStateHirelings: return key == kKeySoftRight ? kCommandCancel : kCommandHirelingKey;
    case kStateMemberSelected:
      if (IsMemberDigit(key)) return kCommandSelectMember;
      return key == kKeySoftRight ? kCommandCancel : kCommandDismissKey;
    case kStateMain:
    case kStateCommands: return CommandInMain(state, key);
    default: return kCommandNone;
  }
}

SoftKeyLabels SoftKeysFor(i32 state, u32 questionOpen, u32 messageBoxOpen, u32 hirelingUnderCursor, u32 memberActive) {
  SoftKeyLabels labels;
  // The message box is tested first, so its "ok" wins if both flags are set, and the state's own
  // labels are not reached.
  if (messageBoxOpen) {
    labels.centre = "ok";
    return labels;
  }
  if (questionOpen) {
    labels.left = "yes";
    labels.right = "no";
    return labels;
  }
  labels.right = "exit";
  switch (state) {
    case kStateMain: labels.left = "commands"; break;
    case kStateHirelings:
      if (hirelingUnderCursor) labels.centre = "join";
      labels.right = "cancel";
      break;
    case kStateMemberSelected:
      if (memberActive) labels.centre = "dismiss";
      labels.right = "cancel";
      break;
    case kStateCommands:
      labels.popup = 1;
      labels.centre = "cancel";
      labels.centreOffset = 10;
      break;
    default: break;
  }
  return labels;
}

CursorMove MoveCursor(i32 cursor, i32 count, u32 key) {
  CursorMove move;
  move.cursor = cursor;
  if (count <= 0 || !IsArrow(key)) return move;
  // An arrow at either end still counts as moved although the cursor stays: with three hirelings,
  // down on 2 returns 2 and does not wrap.
  move.moved = 1;
  if (cursor < 0 || cursor >= count) {
    move.cursor = 0;
  } else if (key == kKeyUp || key == kKeyLeft) {
    if (cursor > 0) move.cursor = cursor - 1;
  } else if (cursor < count - 1) {
    move.cursor = cursor + 1;
  }
  return move;
}

DismissOutcome Dismiss(const u32 occupied[4], i32 slot, u32 isDead) {
  DismissOutcome outcome;
  i32 members = 0;
  for (i32 i = 0; i < 4; ++i) members += occupied[i] ? 1 : 0;
  // The outcome starts as refused, so a bad or empty slot gets the same answer as the last member.
  if (slot < 0 || slot > 3 || !occupied[slot] || members <= 1) return outcome;
  outcome.kind = isDead ? kDismissRestInPeace : kDismissLeaves;
  // The front line is judged as it will be after the dismissal. With slots 0 and 3 held,
  // dismissing 0 empties it and the back line moves up; dismissing 3 does not. Dead members still
  // count as holding their slot.
  const u32 frontLeft = slot != 0 && occupied[0];
  const u32 frontRight = slot != 1 && occupied[1];
  outcome.backLineMovesUp = !frontLeft && !frontRight ? 1 : 0;
  return outcome;
}

}  // namespace InnRules
