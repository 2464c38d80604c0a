// Casting from the spell book on a small seeded map: the cast command's
// refusals and what a cast costs, Teleport paid only for an accepted
// destination, scrolls and charged items, Heal's target chosen by digit,
// the demons' spoilt casts and a party spell's icon while it lasts.
#include <gtest/gtest.h>

#include <cstring>

#include "adventure/CastRules.h"
#include "content/Item.h"
#include "content/ItemKind.h"
#include "content/ItemList.h"
#include "core/Character.h"
#include "core/Party.h"
#include "platform/Canvas.h"
#include "platform/GameKey.h"
#include "platform/Image.h"
#include "platform/RandomGenerator.h"
#include "support/MapContentsTestGame.h"
#include "support/SeatedParty.h"

namespace {

const u8 kWolf = 14;
const u8 kGothicStaff = 11;
// Spells by id.
const i32 kBless = 2, kHeal = 8, kTeleport = 12, kFireball = 23;

// The tests build the adventure screen's state by hand: Select or SelectItem opens the book,
// CastCommand does the cast, and the checks read the screen, the caster and the party afterwards.
class SpellCasting : public ::testing::Test {
 protected:
  void SetUp() override {
    // All members get the same intelligence and 100 spell points, so a cost depends on known stats
    // and a balance after a cast reads as 100 - cost.
    seated.Seat(t, kClassMage);
    for (i32 i = 0; i < kPartySize; ++i) {
      members[i].intelligence = 10;
      members[i].sp = members[i].maxSp = 100;
    }
  }
  void TearDown() override {
    // A test may end with its spell still in flight, so that record is removed before the party is
    // released.
    t.adventure->RemoveViewRecord(t.adventure->flyingEffect);
    seated.Release(t);
  }

  // The member's book open on that spell, as the book leaves it (a cast
  // outside a round lets go of the active member when the round closes).
  void Select(Character& member, i32 spell) {
    // The slot comes from pointer subtraction, so member must be an element of the members array;
    // a Character from elsewhere would give a meaningless index.
    t.adventure->activeCharacter = (i32)(&member - members);
    member.firstSchool = t.game.spells->GetSpell((u32)spell)->school;
    member.readySpell = spell;
    t.adventure->overlay = AdventureScreen::kOverlaySpellBook;
  }
  // The book open on the magic item at that inventory index.
  void SelectItem(Character& member, Item* item) {
    t.adventure->activeCharacter = (i32)(&member - members);
    member.firstSchool = CastRules::kMagicItemsPage;
    // On the magic items page readySpell holds an inventory index, not a spell id, so the item
    // must already have been given to the member.
    member.readySpell = member.inventory->IndexOf(item);
    t.adventure->overlay = AdventureScreen::kOverlaySpellBook;
  }
  // The spell goes into enchantment, and amount counts what is left to cast. Casting a scroll with
  // amount 1 frees it, so the returned pointer must not be followed after that.
  Item* Give(Character& member, u8 kind, u8 spell, u8 amount) {
    Item* item = t.Make(kind, 0);
    item->enchantment = spell;
    item->amount = amount;
    member.AddItem(item);
    return item;
  }
  // Ann with a Fireball at the ready and a monster ahead, between rounds.
  MonsterInstance* WolfAhead() {
    // Only the monster is placed here; the caller readies the spell with Select. The resistances
    // are zeroed on the kind, which its other monsters share, and 1000 hit points leave the wolf
    // plenty to spare.
    MonsterKind* kind = t.Kind(kWolf);
    for (i8& r : kind->resistance) r = 0;
    MonsterInstance* wolf = t.AddMonster(1, kWolf, 5, 2, 5);
    wolf->hp = wolf->maxHp = 1000;
    return wolf;
  }
  // The message text is read only while messageShown is set, so words left from an earlier cast
  // are not taken for a new message.
  const char* Message() { return t.adventure->messageShown ? t.adventure->message.CStr() : ""; }
  i32 FireballCost() { return CastRules::SpellCost(*t.game.spells->GetSpell(kFireball), members[0]); }

  // The order of these fields matters: map is made by t, and party and members point into seated,
  // so each must be declared after what it uses.
  MapContentsTestGame t;
  Map& map = t.MakeMap(5, 9, 0, 2, 7);
  SeatedParty seated;
  Party& party = seated.party;
  Character* members = seated.members;
};

TEST(CastRules, WhoMayCast) {
  struct Case {
    const char* name;
    u32 present, round, mayAct, dead, paralysed;
    CastRules::CasterRefusal refusal;
  };
  const Case cases[] = {
      {"between rounds", 1, 0, 0, 0, 0, CastRules::kCastAllowed},
      {"may still act", 1, 1, 1, 0, 0, CastRules::kCastAllowed},
      {"acted this round", 1, 1, 0, 0, 0, CastRules::kCastFinished},
      {"acted and dead: the round first", 1, 1, 0, 1, 0, CastRules::kCastFinished},
      {"dead", 1, 0, 1, 1, 0, CastRules::kCastDead},
      {"paralysed", 1, 0, 1, 0, 1, CastRules::kCastParalysed},
      {"empty slot", 0, 0, 1, 0, 0, CastRules::kCastNoMember},
  };
  Party party;
  Character member;
  // One Character serves all rows, and each row rewrites its three tested fields and the slot, so
  // nothing carries over from the row before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    member.roundFlag = c.mayAct;
    member.flags = c.dead ? (u32)kCharacterDead : 0u;
    member.paralysed = (u8)c.paralysed;
    party.members[2] = c.present ? &member : nullptr;
    EXPECT_EQ(CastRules::CheckCaster(party, 2, c.round), c.refusal);
  }
  // Slot 2 is cleared whatever the last row left there, because member was declared after party
  // and is destroyed first.
  party.members[2] = nullptr;
  EXPECT_EQ(CastRules::CheckCaster(party, 7, 0), CastRules::kCastNoMember);
}

TEST_F(SpellCasting, TheCastFlow) {
  struct Case {
    const char* name;
    i32 spell;      // the book's entry, -1 none
    i32 sp;
    u32 wolf, round, mayAct, dead;
    const char* message;
    u32 flies;
    u32 roundAfter, mayActAfter;
  };
  const i32 cost = FireballCost();
  // The first two rows differ only in the wolf: either way Ann's action is spent, but a round
  // opens only with a monster ahead. The fourth row is one spell point short, and a refusal there
  // keeps both points and action.
  const Case cases[] = {
      {"outside a round, nothing ahead", kFireball, 100, 0, 0, 1, 0, "", 1, 0, 0},
      {"outside a round, a monster ahead", kFireball, 100, 1, 0, 1, 0, "", 1, 1, 0},
      {"in a round", kFireball, 100, 1, 1, 1, 0, "", 1, 1, 0},
      {"no spell points", kFireball, cost - 1, 1, 0, 1, 0, "Not enough sp.", 0, 0, 1},
      {"no entry selected", -1, 100, 1, 0, 1, 0, "", 0, 0, 1},
      {"finished this round", kFireball, 100, 1, 1, 0, 0, "Ann has finished this round.", 0, 1, 0},
      {"dead", kFireball, 100, 1, 0, 1, 1, "Ann is dead.", 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    map.ClearMonsters();
    // Each cell's two monster entries are emptied along with the monster list, so a row without a
    // wolf does not meet the previous row's.
    for (i32 i = 0; i < map.width * map.height; ++i) map.cells[i].monster[0] = map.cells[i].monster[1] = 0;
    if (c.wolf) WolfAhead();
    Character& ann = members[0];
    ann.sp = c.sp;
    ann.roundFlag = c.mayAct;
    ann.flags = c.dead ? (ann.flags | kCharacterDead) : (ann.flags & ~(u32)kCharacterDead);
    t.adventure->roundFlag = c.round;
    t.adventure->messageShown = 0;
    // Select looks up the spell's school, and -1 is no spell id, so it runs with Fireball first
    // and the row's own entry is written over readySpell afterwards.
    Select(ann, kFireball);
    ann.readySpell = c.spell;
    EXPECT_EQ(t.adventure->CastCommand(), 0u);
    EXPECT_STREQ(Message(), c.message);
    EXPECT_EQ(t.adventure->overlay, (u32)AdventureScreen::kOverlayNone) << "the book closes";
    EXPECT_EQ(t.adventure->flyingEffect != nullptr, c.flies != 0);
    EXPECT_EQ(t.adventure->busyCounter, c.flies) << "only a started flight holds the party";
    // The flies column also decides the price: a started flight leaves 100 - cost, a refusal
    // leaves the row's points untouched.
    EXPECT_EQ(ann.sp, c.flies ? c.sp - cost : c.sp);
    EXPECT_EQ(t.adventure->roundFlag, c.roundAfter);
    EXPECT_EQ(ann.roundFlag, c.mayActAfter);
    EXPECT_EQ(t.adventure->IsMonstersTurnPending(), 0u);
    // The flight is never played to its end here, so its record and its hold on the party are
    // taken away by hand; otherwise the next row's busyCounter would start at 1.
    t.adventure->RemoveViewRecord(t.adventure->flyingEffect);
    t.adventure->busyCounter = 0;
  }
  // A closed book only opens; a shown message only goes.
  members[0].flags &= ~(u32)kCharacterDead;
  t.adventure->roundFlag = 0;
  t.adventure->activeCharacter = 0;
  t.adventure->messageShown = 0;
  t.adventure->overlay = AdventureScreen::kOverlayNone;
  t.adventure->CastCommand();
  EXPECT_EQ(t.adventure->overlay, (u32)AdventureScreen::kOverlaySpellBook);
  t.adventure->ShowMessageDefault("Hello.");
  t.adventure->CastCommand();
  // The book is still open at this point, so without the message this same command would have gone
  // on to the cast.
  EXPECT_EQ(t.adventure->messageShown, 0u);
  EXPECT_EQ(t.adventure->flyingEffect, nullptr);
}

TEST_F(SpellCasting, TeleportIsPaidOnlyForAnAcceptedDestination) {
  party.AddTravelDestination("Nowhere", "nomap", "noplace");
  Character& ann = members[0];
  const i32 cost = CastRules::SpellCost(*t.game.spells->GetSpell(kTeleport), ann);
  // With a cost of zero the checks below could not tell a paid cast from an unpaid one.
  ASSERT_GT(cost, 0);
  Select(ann, kTeleport);
  t.adventure->CastCommand();
  ASSERT_EQ(t.adventure->travelListUp, 1u);
  // While the list is up the price is only owed: the flag is set and the points stay at 100 until
  // a destination is accepted.
  EXPECT_EQ(t.adventure->spellCostPending, 1u);
  EXPECT_EQ(ann.sp, 100);
  t.adventure->CancelTravelList();
  EXPECT_EQ(ann.sp, 100) << "a cancelled list costs nothing";

  // The journey fails here (no such world), and has been paid all the same.
  Select(ann, kTeleport);
  t.adventure->CastCommand();
  ASSERT_EQ(t.adventure->travelListUp, 1u);
  t.adventure->travelList.selection = 0;
  t.adventure->AcceptTravelChoice();
  EXPECT_STREQ(Message(), "Teleport failed.");
  EXPECT_EQ(ann.sp, 100 - cost);
  // The flag is cleared with the payment, so the same cast cannot be charged again.
  EXPECT_EQ(t.adventure->spellCostPending, 0u);
}

TEST_F(SpellCasting, HealFromTheLastOfTwoScrollsAsksForItsTarget) {
  Character& ann = members[0];
  Item* first = Give(ann, kKindScroll, kHeal, 1);
  Item* last = Give(ann, kKindScroll, kHeal, 1);
  members[2].hp = 5;
  // The two scrolls are alike, so the second is chosen, at index 1, to show that the cast uses up
  // the selected one and not the first match.
  SelectItem(ann, last);
  t.adventure->CastCommand();
  EXPECT_EQ(t.adventure->overlay, (u32)AdventureScreen::kOverlayChooseMember);
  EXPECT_EQ(t.adventure->messageBoxUp, 1u);
  EXPECT_STREQ(t.adventure->messageBoxText.CStr(), "Select the target character for the Heal spell:");
  EXPECT_EQ(ann.inventory->Count(), 1) << "a scroll is paid when cast";
  EXPECT_EQ(ann.inventory->At(0), first) << "the last scroll went, and was freed";
  // The old index 1 no longer names an item once one scroll is left, so the selection is dropped.
  EXPECT_EQ(ann.readySpell, -1);

  // Nothing but a digit of an occupied slot chooses.
  party.members[3] = nullptr;
  // A digit stands for the slot plus one: 4 means slot 3, emptied just above, and 9 means slot 8,
  // which has no member. The other two keys are not digits.
  for (u32 key : {(u32)kKeySoftRight, (u32)kKeyAction, (u32)kKeyDigit0 + 4, (u32)kKeyDigit0 + 9}) {
    t.adventure->markedFrame = t.game.frameCounter + 1;
    t.adventure->OnKey(key, nullptr);
    EXPECT_EQ(t.adventure->overlay, (u32)AdventureScreen::kOverlayChooseMember) << key;
  }
  t.adventure->markedFrame = t.game.frameCounter + 1;
  t.adventure->OnKey(kKeyDigit0 + 3, nullptr);
  EXPECT_EQ(t.adventure->overlay, (u32)AdventureScreen::kOverlayPartySpell);
  EXPECT_EQ(t.adventure->messageBoxUp, 0u);
  EXPECT_GT(members[2].hp, 5);
  EXPECT_EQ(t.adventure->partySpellTargetSlot, 2);
  // The fourth member goes back into the slot before TearDown releases the party.
  party.members[3] = &members[3];

  // Six frames over the portrait, then the overlay goes.
  for (i32 frame = 0; frame < 6; ++frame) t.adventure->AnimatePartySpell();
  EXPECT_EQ(t.adventure->overlay, (u32)AdventureScreen::kOverlayPartySpell);
  // The overlay outlasts the sixth call, and it is the seventh that closes it.
  t.adventure->AnimatePartySpell();
  EXPECT_EQ(t.adventure->overlay, (u32)AdventureScreen::kOverlayNone);
}

TEST_F(SpellCasting, AStaffAtNoChargesStaysButCastsNoMore) {
  Character& ann = members[0];
  Item* staff = Give(ann, kGothicStaff, kBless, 1);
  SelectItem(ann, staff);
  t.adventure->CastCommand();
  EXPECT_EQ(staff->amount, 0);
  // Unlike a used scroll, the staff keeps its place in the inventory with an amount of 0.
  EXPECT_EQ(ann.inventory->IndexOf(staff), 0);
  EXPECT_EQ(ann.sp, 100) << "an item's spell costs no spell points";
  EXPECT_NE(party.GetEffect(kEffectBless), 0);

  // The book's old index now names a staff without charges, or nothing
  // (a thief took the item): nothing is cast and the action is kept.
  party.ClearEffects();
  // Index 0 is the empty staff and index 3 lies past the only item. The fields are set directly
  // because SelectItem can only produce the index of a real item.
  for (i32 index : {0, 3}) {
    SCOPED_TRACE(index);
    ann.roundFlag = 1;
    ann.firstSchool = CastRules::kMagicItemsPage;
    ann.readySpell = index;
    t.adventure->activeCharacter = 0;
    t.adventure->overlay = AdventureScreen::kOverlaySpellBook;
    t.adventure->CastCommand();
    EXPECT_EQ(party.GetEffect(kEffectBless), 0);
    EXPECT_EQ(ann.roundFlag, 1u);
    EXPECT_EQ(t.adventure->overlay, (u32)AdventureScreen::kOverlayNone);
  }
}

TEST(CastRules, SevenCastsInTenFailNearADemon) {
  RandomGenerator random;
  SeedRandom(2024);
  i32 failed = 0;
  const i32 casts = 2000;
  for (i32 i = 0; i < casts; ++i) failed += (i32)CastRules::DemonicCastFails(1, random);
  // The expected count is 2000 * 69 / 100 = 1380, give or take 2000 / 25 = 80, so 1300 to 1460
  // failures pass. The fixed seed makes the count the same on each run.
  EXPECT_NEAR(failed, casts * 69 / 100, casts / 25);
  // Without a demon nothing is drawn.
  SeedRandom(7);
  const i32 expected = DrawRandom();
  SeedRandom(7);
  EXPECT_EQ(CastRules::DemonicCastFails(0, random), 0u);
  // After the same seed, the next draw still equals the first one, which holds only if the call
  // between them drew nothing.
  EXPECT_EQ(DrawRandom(), expected);
}

TEST_F(SpellCasting, ASpoiltCastStillCostsItsPriceAndTheAction) {
  WolfAhead();
  // The flag alone stands for a demon nearby; the monster ahead is still the plain wolf.
  t.adventure->demonicKindNear = 1;
  const i32 cost = FireballCost();
  // Find a seed whose first cast fails.
  u32 seed = 1;
  for (;; ++seed) {
    SeedRandom(seed);
    RandomGenerator probe;
    if (CastRules::DemonicCastFails(1, probe)) break;
  }
  // The probe has used up draws, so the seed is set again. The cast then fails as the probe did,
  // provided that CastCommand draws nothing before its demon check.
  SeedRandom(seed);
  Select(members[0], kFireball);
  t.adventure->CastCommand();
  EXPECT_STREQ(Message(), "Demonic power confuses you. Spell failed.");
  EXPECT_EQ(t.adventure->flyingEffect, nullptr);
  EXPECT_EQ(members[0].sp, 100 - cost);
  EXPECT_EQ(members[0].roundFlag, 0u);
  EXPECT_EQ(t.adventure->roundFlag, 1u);
  EXPECT_EQ(t.adventure->activeCharacter, 1) << "the next member acts";
}

TEST_F(SpellCasting, BlessShowsItsIconWhileItLasts) {
  Canvas* canvas = t.game.canvas;
  const ColourValue white = t.adventure->WhiteKey();
  Image* icon = new Image;
  icon->AllocatePixels(4, 4);
  std::memset(icon->pixels, 5, 16);
  t.adventure->effectIcons[0] = icon;
  // The background must differ from the icon's 5 and from the white key's index, so it is 9, or 8
  // when white is itself 9.
  const u8 blank = ColourIndex(white) == 9 ? 8 : 9;

  Select(members[0], kBless);
  t.adventure->CastCommand();
  EXPECT_EQ(t.adventure->overlay, (u32)AdventureScreen::kOverlayPartySpell);
  const i32 duration = party.effectDuration[kEffectBless];
  ASSERT_GT(duration, 0);
  // The loop runs one pass beyond the duration and draws before each tick. With a duration of 3,
  // passes 0 to 2 show the icon's 5 and pass 3 shows the background.
  for (i32 tick = 0; tick <= duration; ++tick) {
    std::memset(canvas->frameBuffer, blank, Canvas::kPixelCount);
    t.adventure->DrawPartyEffectIcons();
    EXPECT_EQ(canvas->frameBuffer[86 * Canvas::kWidth + 2], tick < duration ? 5 : blank) << tick;
    party.TickEffects();
  }
  // The icon belongs to this test, so the screen's pointer is cleared before the delete would
  // leave it dangling.
  t.adventure->effectIcons[0] = nullptr;
  delete icon;
}

}  // namespace
