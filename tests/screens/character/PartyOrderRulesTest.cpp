/*
 * Checks the decisions behind reordering a party, who has finished a round, which names are
 * accepted and which key hints a popup lists. Tests that need members build a Places from a short
 * pattern and pass its pointer array to the rules; the others use plain values. The reorder
 * outcome and its message are tested apart, so a new outcome needs a row in both tables. The hint
 * tests join the returned lines with a bar, so one comparison covers their number, order and
 * wording.
 */
#include "screens/character/PartyOrderRules.h"

#include <gtest/gtest.h>

#include <string>

#include "content/ItemKind.h"
#include "core/Character.h"

namespace {

// Four characters of a party, placed by a pattern: '.' empty, 'a' a member
// who may act, 'x' one who has acted, 'd' a dead one who has acted.
struct Places {
  // The members point into this array, so a copied Places would still refer to the characters of
  // the original. The tests build one in place and keep it alive during the call.
  Character people[4];
  Character* members[4] = {};
  // Reads exactly four characters, so a pattern must spell out its empty places with dots.
  explicit Places(const char* pattern) {
    for (int i = 0; i < 4; ++i) {
      if (pattern[i] == '.') continue;
      members[i] = &people[i];
      // Both 'x' and 'd' leave the flag at 0; the dead flag alone tells them apart.
      people[i].roundFlag = pattern[i] == 'a';
      if (pattern[i] == 'd') people[i].flags |= kCharacterDead;
    }
  }
};

}  // namespace

TEST(PartyOrderRules, ReorderOutcomes) {
  using R = PartyOrderRules;
  const struct {
    const char* places;
    // A from of -1 means nobody was picked and gives no outcome to report, while a place of -1, or
    // the member's own place, cancels.
    i32 from, place;
    u32 round;
    // Places 0 and 1 form the first line. In "a.a." moving 0 to 3 would leave both empty and
    // fails, moving 0 to 1 keeps one filled, and swapping 0 with 2 puts the other member there.
    R::ReorderOutcome outcome;
  } cases[] = {
      {"aaa.", -1, 2, 0, R::kReorderNothing},
      {"aaa.", 0, -1, 0, R::kReorderCancelled},
      {"aaa.", 1, 1, 0, R::kReorderCancelled},
      {"aaa.", 2, 3, 0, R::kReorderMoved},
      {"aaa.", 0, 2, 0, R::kReorderSwapped},
      {"a.a.", 0, 3, 0, R::kReorderFrontLineEmpty},
      {"a.a.", 0, 2, 0, R::kReorderSwapped},
      {"a.a.", 0, 1, 0, R::kReorderMoved},
      // In a round: a member at the place who has acted stays, unless dead;
      // an empty place is not asked.
      {"axa.", 0, 1, 1, R::kReorderTargetActed},
      {"axa.", 0, 1, 0, R::kReorderSwapped},
      {"ada.", 0, 1, 1, R::kReorderSwapped},
      {"aaa.", 0, 3, 1, R::kReorderMoved},
  };
  for (const auto& c : cases) {
    Places places(c.places);
    EXPECT_EQ(R::DecideReorder(places.members, c.from, c.place, c.round), c.outcome)
        << c.places << " " << c.from << "->" << c.place << " round " << c.round;
  }
}

TEST(PartyOrderRules, ReorderMessages) {
  using R = PartyOrderRules;
  // The first name is the member being moved and the second the one at the target place. The
  // refusal for a finished round names the second, because that is the member who blocks the swap.
  const struct {
    R::ReorderOutcome outcome;
    const char* text;
  } cases[] = {
      {R::kReorderCancelled, "Reorder cancelled."},
      {R::kReorderTargetActed, "Brom has finished the attack round, so cannot be reordered."},
      {R::kReorderMoved, "Ayla moved to a new place."},
      {R::kReorderSwapped, "Ayla is replaced with Brom."},
      {R::kReorderFrontLineEmpty, "Failed. There must be at least 1 member in the first line."},
  };
  for (const auto& c : cases) {
    String text;
    R::ReorderMessage(c.outcome, "Ayla", "Brom", text);
    EXPECT_STREQ(text.CStr(), c.text);
  }
}

TEST(PartyOrderRules, OnlyAMemberWhoActedInARunningRoundHasFinished) {
  // The dead member's round flag is 0 as well, yet he does not count as finished. This is the same
  // exemption that lets "ada." swap during a round.
  Places places("axd.");
  EXPECT_EQ(PartyOrderRules::HasFinishedRound(places.members[0], 1), 0u);
  EXPECT_EQ(PartyOrderRules::HasFinishedRound(places.members[1], 1), 1u);
  EXPECT_EQ(PartyOrderRules::HasFinishedRound(places.members[1], 0), 0u);
  EXPECT_EQ(PartyOrderRules::HasFinishedRound(places.members[2], 1), 0u);
  EXPECT_EQ(PartyOrderRules::HasFinishedRound(nullptr, 1), 0u);
}

TEST(PartyOrderRules, ANameIsTakenOnlyWhenItHoldsSomethingAndFits) {
  const struct {
    // The limit is 15 characters including spaces: "Fifteen letters" has exactly 15 and passes,
    // "Sixteen letters!" has 16 and fails. Spaces inside a name are fine, but a name of nothing
    // else is refused.
    const char* typed;
    u32 accepted;
  } cases[] = {
      {nullptr, 0}, {"", 0}, {"   ", 0}, {"Ayla", 1}, {"Ayla the Brave", 1}, {"Fifteen letters", 1},
      {"Sixteen letters!", 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PartyOrderRules::AcceptsName(c.typed), c.accepted) << (c.typed ? c.typed : "(none)");
}

TEST(PartyOrderRules, TheItemsPopupsLines) {
  const struct {
    // The info line appears for a weapon, armour or quiver when bySex or effectively is 0. With no
    // kind flags it stays away even if both are 0, and without a selected item the give, drop and
    // info lines all go.
    u32 kindFlags, bySex, effectively, selected;
    const char* lines;
  } cases[] = {
      {kItemWeapon, 1, 1, 1, "5- give|6- drop|#- menu|*- exit"},
      {kItemArmour, 0, 1, 1, "5- give|6- drop|7- info|#- menu|*- exit"},
      {kItemQuiver, 1, 0, 1, "5- give|6- drop|7- info|#- menu|*- exit"},
      {0, 0, 0, 1, "5- give|6- drop|#- menu|*- exit"},
      {kItemWeapon, 0, 0, 0, "#- menu|*- exit"},
  };
  for (const auto& c : cases) {
    // The rules fill this array from the front and return how many lines they set, so the loop
    // below stops at n.
    const char* lines[PartyOrderRules::kMaxHintLines] = {};
    const u32 info = PartyOrderRules::ShowsItemInfo(c.kindFlags, c.bySex, c.effectively);
    const i32 n = PartyOrderRules::ItemKeyHintLines(c.selected, info, lines);
    std::string joined;
    for (i32 i = 0; i < n; ++i) joined += std::string(i ? "|" : "") + lines[i];
    EXPECT_EQ(joined, c.lines);
  }
}

TEST(PartyOrderRules, TheStatusPopupsLines) {
  const struct {
    // One allowance each for str, dex, end and int, tied to the keys 5 to 8. A zero drops its line
    // without renumbering the rest: {0, 2, 0, 1} leaves keys 6 and 8. The size of the allowance
    // does not show.
    i32 allowances[4];
    const char* lines;
  } cases[] = {
      {{0, 0, 0, 0}, "9- Rename|0- Reorder"},
      {{1, 1, 1, 1}, "5- incr. str|6- incr. dex|7- incr. end|8- incr. int|9- Rename|0- Reorder"},
      {{0, 2, 0, 1}, "6- incr. dex|8- incr. int|9- Rename|0- Reorder"},
  };
  for (const auto& c : cases) {
    const char* lines[PartyOrderRules::kMaxHintLines] = {};
    const i32 n = PartyOrderRules::StatusKeyHintLines(c.allowances, lines);
    std::string joined;
    for (i32 i = 0; i < n; ++i) joined += std::string(i ? "|" : "") + lines[i];
    EXPECT_EQ(joined, c.lines);
  }
}
