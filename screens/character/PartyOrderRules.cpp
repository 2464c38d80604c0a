/*
 * Decides what a party reorder comes to, words the result, checks typed names and lists key hints.
 * No state is kept: DecideReorder asks HasFinishedRound about the target place and tries the
 * exchange on a copy, and ReorderMessage turns its outcome into text. Nothing here moves a member;
 * that is left to the caller.
 */
#include "screens/character/PartyOrderRules.h"

#include "content/ItemKind.h"
#include "core/Character.h"

namespace {

// The first line is places 1 and 2; it may never stand empty.
u32 FirstLineEmpty(Character* const members[PartyOrderRules::kPlaces]) { return !members[0] && !members[1]; }

}  // namespace

// A clear roundFlag counts as having acted. An empty place, or no running round, answers 0.
u32 PartyOrderRules::HasFinishedRound(const Character* member, u32 roundRunning) {
  return roundRunning && member && !member->roundFlag && !member->IsDead() ? 1 : 0;
}

PartyOrderRules::ReorderOutcome PartyOrderRules::DecideReorder(Character* const members[kPlaces], i32 from,
                                                               i32 place, u32 roundRunning) {
  if (from < 0 || from >= kPlaces) return kReorderNothing;
  if (place < 0 || place >= kPlaces || place == from) return kReorderCancelled;
  if (HasFinishedRound(members[place], roundRunning)) return kReorderTargetActed;
  // Tried on a copy, so the caller's array stays unchanged whatever the outcome. With a lone
  // member at 0 and place 2, the copy leaves 0 and 1 empty and the move is refused.
  Character* after[kPlaces] = {members[0], members[1], members[2], members[3]};
  after[place] = members[from];
  after[from] = members[place];
  if (FirstLineEmpty(after)) return kReorderFrontLineEmpty;
  return members[place] ? kReorderSwapped : kReorderMoved;
}

void PartyOrderRules::ReorderMessage(ReorderOutcome outcome, const char* movedName, const char* otherName,
                                     String& out) {
  if (!movedName) movedName = "";
  if (!otherName) otherName = "";
  switch (outcome) {
    case kReorderCancelled: out = "Reorder cancelled."; break;
    case kReorderTargetActed: out.Format("%s has finished the attack round, so cannot be reordered.", otherName); break;
    case kReorderMoved: out.Format("%s moved to a new place.", movedName); break;
    case kReorderSwapped: out.Format("%s is replaced with %s.", movedName, otherName); break;
    case kReorderFrontLineEmpty: out = "Failed. There must be at least 1 member in the first line."; break;
    default: out.Clear(); break;
  }
}

u32 PartyOrderRules::AcceptsName(const char* typed) {
  if (!typed) return 0;
  // blank starts at 1, so an empty text fails the same test as one of spaces only. length counts
  // outer spaces too: 15 pass, 16 do not.
  i32 length = 0, blank = 1;
  for (; typed[length]; ++length)
    if (typed[length] != ' ') blank = 0;
  return !blank && length <= kMaxNameLength ? 1 : 0;
}

u32 PartyOrderRules::ShowsItemInfo(u32 kindFlags, u32 usableBySex, u32 usableEffectively) {
  if (!(kindFlags & (kItemArmour | kItemWeapon | kItemQuiver))) return 0;
  return !usableBySex || !usableEffectively ? 1 : 0;
}

i32 PartyOrderRules::ItemKeyHintLines(u32 itemSelected, u32 showsInfo, const char* lines[kMaxHintLines]) {
  i32 n = 0;
  if (itemSelected) {
    lines[n++] = "5- give";
    lines[n++] = "6- drop";
    if (showsInfo) lines[n++] = "7- info";
  }
  lines[n++] = "#- menu";
  lines[n++] = "*- exit";
  return n;
}

i32 PartyOrderRules::StatusKeyHintLines(const i32 allowances[4], const char* lines[kMaxHintLines]) {
  static const char* const kRaiseLines[4] = {"5- incr. str", "6- incr. dex", "7- incr. end", "8- incr. int"};
  i32 n = 0;
  // Each line keeps its attribute's digit, so digits may skip: with only allowances[2] set the
  // keys are 7, 9, 0.
  for (i32 i = 0; i < 4; ++i)
    if (allowances[i] != 0) lines[n++] = kRaiseLines[i];
  lines[n++] = "9- Rename";
  lines[n++] = "0- Reorder";
  return n;
}
