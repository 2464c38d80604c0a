// The party's rules: formation damage, spell hits with the Mental shield,
// experience and gold with any amount, effects, members picked at random,
// level-ups, gifts, and the stored record.
#include <gtest/gtest.h>

#include <string>

#include "PartyTestGame.h"
#include "content/Spell.h"
#include "content/SpellTable.h"
#include "core/HirelingRoster.h"
#include "platform/RecordStream.h"

namespace {

class PartyRules : public ::testing::Test {
 protected:
  PartyTestGame t;
  Party& party = *t.party;
};

// Hit points each slot lost, "-" for an empty slot.
std::string Losses(const PartyTestGame& t, const i32 full[4]) {
  std::string text;
  for (i32 i = 0; i < kPartySize; ++i) {
    const Character* c = t.party->members[i];
    text += (i ? " " : "") + (c ? std::to_string(full[i] - c->hp) : std::string("-"));
  }
  return text;
}

TEST_F(PartyRules, DamageByFormationHitsTheNearPairFullyAndThePairBehindByTwoThirds) {
  struct Case {
    const char* members;  // per slot: L living, D dead, . empty
    u32 direction;
    const char* losses;
    i32 total;
  };
  // The side picks the near pair: 0 is slots 0 and 1, 1 is slots 0 and 2, 2 is slots 2 and 3, 3 is
  // slots 1 and 3. They lose 30 each, those behind 30 * 2 / 3 = 20. One living member in the near
  // pair is enough to shelter the rest; with none, the pair behind takes the full blow. Direction
  // 6 is 6 & 3 = 2.
  const Case cases[] = {
      {"LLLL", 0, "30 30 20 20", 100},
      {"LLLL", 1, "30 20 30 20", 100},
      {"LLLL", 2, "20 20 30 30", 100},
      {"LLLL", 3, "20 30 20 30", 100},
      {"..LL", 0, "- - 30 30", 60},   // nobody in front: the back row stands in
      {"DDLL", 0, "0 0 30 30", 60},   // the dead are passed over
      {"LDLL", 0, "30 0 20 20", 70},
      {"L...", 2, "30 - - -", 30},
      {"LLLL", 6, "20 20 30 30", 100},  // only the low two bits name a side
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.members) + " from " + std::to_string(c.direction));
    PartyTestGame game;
    i32 full[4] = {};
    for (i32 i = 0; i < kPartySize; ++i) {
      if (c.members[i] == 'L') game.Member(i, 100, 0);
      if (c.members[i] == 'D') game.DeadMember(i);
      full[i] = game.party->members[i] ? game.party->members[i]->hp : 0;
    }
    i32 total = -1;
    game.party->DamageByFormation(30, c.direction, total);
    EXPECT_EQ(Losses(game, full), c.losses);
    EXPECT_EQ(total, c.total);
  }
  // Armour comes off each blow; the picked one of the near pair takes it.
  t.Member(2, 100, 4);
  // Slots 0 and 1 are empty, so from side 0 the pick falls to slot 2, the one living member, and
  // chance has no say: 30 - 4 armour = 26. Once that member is dead there is no target, and taken
  // is set to 0 rather than left at 26.
  i32 taken = -1;
  EXPECT_EQ(party.DamageOneByFormation(30, 0, taken), party.members[2]);
  EXPECT_EQ(taken, 26);
  EXPECT_EQ(party.PickByFormation(1), party.members[2]);
  party.members[2]->flags |= kCharacterDead;
  EXPECT_EQ(party.DamageOneByFormation(30, 0, taken), nullptr);
  EXPECT_EQ(taken, 0);
}

TEST_F(PartyRules, SpellHitsAreResistedByTheMentalShield) {
  struct Case {
    i32 shieldLevel;
    u32 spellFlags;
    const char* losses;  // 100 damage, intelligence 0
  };
  // A shield takes level / 4 + 15 percent, at most 25: level 60 would give 30 and is held at 25.
  // Level 0 means no shield, so the 15 does not apply and the full 100 goes through.
  const Case cases[] = {
      {0, kSpellOneMonster, "100 - - -"},
      {20, kSpellOneMonster, "80 - - -"},   // 20 / 4 + 15 = 20 %
      {60, kSpellOneMonster, "75 - - -"},   // at most 25 %
      {255, kSpellOneMonster, "75 - - -"},
      {20, kSpellArea, "80 - 80 80"},       // every living member
      {0, kSpellLine | kSpellPoisons, "100 - 100 100"},
      {20, kSpellOffensive, "0 - 0 0"},      // no target flag: nothing happens
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.shieldLevel) + " / " + std::to_string(c.spellFlags));
    PartyTestGame game;
    game.Member(0);
    if (c.spellFlags != kSpellOneMonster) {
      game.Member(2);
      game.Member(3);
    }
    const i32 full[4] = {100, 0, 100, 100};
    game.party->SetEffect(kEffectMentalShield, c.shieldLevel);
    Spell spell;
    spell.flags = c.spellFlags;
    game.party->TakeHit(&spell, 40, 100);
    std::string expected = c.losses;
    if (c.spellFlags == kSpellOffensive) expected = "0 - 0 0";
    EXPECT_EQ(Losses(game, full), expected);
  }
  // Nobody living: a one-target hit finds nobody and does nothing.
  Character* dead = t.DeadMember(0);
  Spell bolt;
  bolt.flags = kSpellOneMonster | kSpellPoisons;
  party.TakeHit(&bolt, 40, 100);
  EXPECT_EQ(dead->hp, 0);
  EXPECT_EQ(dead->GetPoison(), 0);
}

TEST_F(PartyRules, PoisoningSpellsGiveTheStrengthOfTheirPower) {
  // Over many hits every poisoned member has power / 8 + 1, area or not.
  for (u32 flags : {kSpellOneMonster | kSpellPoisons, kSpellArea | kSpellPoisons}) {
    PartyTestGame game;
    // 30000 hit points outlast 200 hits of 1 damage, so nobody dies and drops out of the count.
    for (i32 i = 0; i < kPartySize; ++i) game.Member(i, 30000, 0, 0);
    Spell cloud;
    cloud.flags = flags;
    for (i32 n = 0; n < 200; ++n) game.party->TakeHit(&cloud, 40, 1);
    i32 poisoned = 0;
    for (Character* c : game.party->members) {
      if (c->GetPoison()) {
        // Power 40 gives 40 / 8 + 1 = 6. Repeated poisoning does not add up, or 200 hits could
        // pass 6. Whether a hit poisons is left to chance, so the test asks for at least one
        // victim and not for all four.
        EXPECT_EQ(c->GetPoison(), 6) << flags;
      }
      poisoned += c->GetPoison() != 0;
    }
    EXPECT_GT(poisoned, 0) << flags;
  }
}

TEST_F(PartyRules, ExperienceIsSharedAmongTheLivingAndAnyAmountIsSafe) {
  Character* a = t.Member(0);
  Character* b = t.Member(1);
  Character* dead = t.DeadMember(2);
  Character* c = t.Member(3);
  // Three are living: 100 / 3 = 33 each, the last point is lost, and the message still names the
  // whole 100.
  party.AddXp(100, 1);
  EXPECT_EQ(a->xp, 33);
  EXPECT_EQ(b->xp, 33);
  EXPECT_EQ(c->xp, 33);
  EXPECT_EQ(dead->xp, 0);
  String shown("You received 100 Xp.\r");
  GameCore::UseAltDigitsA(shown);
  EXPECT_STREQ(t.adventure->message.CStr(), shown.CStr());
  EXPECT_EQ(t.adventure->messageColour, t.game.colours[1].Value());

  // Nothing below 1 counts; a huge amount saturates each share.
  const u32 before = t.adventure->messagesShown;
  for (i64 n : {(i64)0, (i64)-100, (i64)INT32_MIN}) party.AddXp(n, 1);
  EXPECT_EQ(a->xp, 33);
  EXPECT_EQ(t.adventure->messagesShown, before);
  // One share is already far above INT32_MAX and stops there; the second call shows that adding to
  // a full total does not wrap to a negative one.
  party.AddXp(INT64_MAX, 0);
  party.AddXp(INT64_MAX, 0);
  EXPECT_EQ(a->xp, INT32_MAX);
  EXPECT_EQ(dead->xp, 0);
}

TEST_F(PartyRules, PartyNewsGoesToTheMessageBarOutsideAScript) {
  t.Member(0);
  // The last run left the host in a conversation.
  t.game.scriptContext->outputMode = ScriptContext::kOutputConversation;
  party.AddGold(5, 1, 1);
  EXPECT_EQ(t.game.scriptContext->outputMode, (u32)ScriptContext::kOutputMessageBar);
  EXPECT_EQ(t.adventure->messagesShown, 1u);
}

TEST_F(PartyRules, GoldIgnoresNothingAmountsAndSaturates) {
  struct Case {
    u32 start;
    i64 added;
    u32 paid;
    u32 gold;
  };
  // Each row adds first and then pays, and a 0 leaves the gold alone. 4294967000 + 1000 is
  // 4294968000, more than 32 bits hold, so the gold stops at 4294967295 instead of wrapping to
  // 704. A negative gift takes nothing away.
  const Case cases[] = {
      {50, 30, 0, 80},
      {50, -30, 0, 50},
      {50, 0, 0, 50},
      {4294967000u, 1000, 0, 4294967295u},
      {0, INT64_MAX, 0, 4294967295u},
      {50, 0, 80, 0},  // paying more than there is leaves nothing
      {120, 0, 20, 100},
  };
  for (const Case& c : cases) {
    party.gold = c.start;
    party.AddGold(c.added, 0, 0);
    party.PayGold(c.paid, 0);
    EXPECT_EQ(party.gold, c.gold) << c.start << " + " << c.added << " - " << c.paid;
  }
  party.gold = 4294967294u;
  EXPECT_FALSE(party.HasGold(4294967295u));
  EXPECT_TRUE(party.HasGold(4294967294u));
  // The payment names the price asked, in plain digits.
  party.gold = 50;
  party.PayGold(80, 1);
  EXPECT_STREQ(t.adventure->message.CStr(), "You payed 80\t.\r");
  party.AddGold(25, 1, 1);
  String found("You found 25\t.\r");
  GameCore::UseAltDigitsA(found);
  EXPECT_STREQ(t.adventure->message.CStr(), found.CStr());
}

TEST_F(PartyRules, EffectsLastByLevelWithinAByteAndRunOut) {
  struct Case {
    i32 level;
    u8 storedLevel;
    u8 duration;
  };
  // The duration is 2 * level + 30, held to 255: level 12 gives 54, 112 gives 254, and 113 would
  // give 256. Level 0 or below clears the effect, duration included, instead of leaving the bare
  // 30. The level itself is held to 255 as well.
  const Case cases[] = {{12, 12, 54}, {112, 112, 254}, {113, 113, 255}, {200, 200, 255}, {300, 255, 255}, {0, 0, 0},
                        {-4, 0, 0}};
  for (const Case& c : cases) {
    party.SetEffect(kEffectBless, c.level);
    EXPECT_EQ(party.GetEffect(kEffectBless), c.storedLevel) << c.level;
    EXPECT_EQ(party.effectDuration[kEffectBless], c.duration) << c.level;
  }
  party.SetEffect(99, 5);  // no such effect: nothing written outside
  // Hour of Gods lasts 60 steps whatever its level.
  party.ApplyHourOfGods(7);
  // By the level rule 7 would last 2 * 7 + 30 = 44 ticks. After 59 the shield still holds, and the
  // next tick ends the four effects together.
  for (i32 tick = 0; tick < 59; ++tick) party.TickEffects();
  EXPECT_EQ(party.GetEffect(kEffectMentalShield), 7);
  party.TickEffects();
  for (u32 id : {kEffectBless, kEffectFirewall, kEffectStoneSkin, kEffectMentalShield}) EXPECT_EQ(party.GetEffect(id), 0);
  // The longest effect runs out too.
  party.SetEffect(kEffectStoneSkin, 200);
  // Level 200 is stored with 255 steps, so 254 ticks leave one and the next ends it.
  for (i32 tick = 0; tick < 254; ++tick) party.TickEffects();
  EXPECT_EQ(party.GetEffect(kEffectStoneSkin), 200);
  party.TickEffects();
  EXPECT_EQ(party.GetEffect(kEffectStoneSkin), 0);
}

TEST_F(PartyRules, RandomPicksFindTheOnlyLivingMemberOrNobody) {
  // Nobody: the rules that need a victim do nothing.
  EXPECT_EQ(party.GetRandomLivingMember(), nullptr);
  EXPECT_EQ(party.StealItem(), nullptr);
  party.TryParalyseMember(100);
  Character* dead = t.DeadMember(0);
  EXPECT_EQ(party.GetRandomLivingMember(), nullptr);
  party.TryParalyseMember(100);
  EXPECT_FALSE(dead->IsParalyzed());
  // One living member in the last slot is found whatever the draws.
  Character* last = t.Member(3);
  for (i32 n = 0; n < 50; ++n) EXPECT_EQ(party.GetRandomLivingMember(), last);
  party.TryParalyseMember(100);  // chance 80 % at most
  // A single try can miss, so up to 50 more follow, and the loop stops at the first success.
  for (i32 n = 0; n < 50 && !last->IsParalyzed(); ++n) party.TryParalyseMember(100);
  EXPECT_TRUE(last->IsParalyzed());
  EXPECT_TRUE(party.IsDisabled());
}

TEST_F(PartyRules, LevelUpRaisesOnlyTheLivingWhoCan) {
  Character* living = t.Member(0);
  Character* dead = t.DeadMember(1);
  Character* behind = t.Member(2);
  for (Character* c : {living, dead, behind}) {
    c->game = &t.game;
    c->characterClass = kClassKnight;
    c->level = 1;
  }
  // The dead one has the same experience as the living, so being dead is the one thing that holds
  // it back. Even INT32_MAX buys one level per call: the living member goes from 1 to 2.
  living->xp = dead->xp = INT32_MAX;
  u32 levelled = 99;
  EXPECT_EQ(party.LevelUpMembers(levelled), 1);
  EXPECT_EQ(levelled, 1u);
  EXPECT_EQ(living->level, 2u);
  EXPECT_EQ(dead->level, 1u);
  EXPECT_EQ(behind->level, 1u);
}

TEST_F(PartyRules, AGiftFindsSomebodyToCarryIt) {
  struct Case {
    const char* members;  // L living, P paralysed, D dead, . empty
    i32 taker;            // -1: nobody (the item is freed)
  };
  // The first living member able to act takes it, then the first living one though paralysed, then
  // the first of the dead: DPP. passes slot 0 over for slot 1, while DD.. falls back to slot 0.
  const Case cases[] = {{"PL..", 1}, {"DPP.", 1}, {"DD..", 0}, {".D.D", 1}, {"....", -1}};
  for (const Case& c : cases) {
    PartyTestGame game;
    for (i32 i = 0; i < kPartySize; ++i) {
      if (c.members[i] == '.') continue;
      Character* m = c.members[i] == 'D' ? game.DeadMember(i) : game.Member(i);
      if (c.members[i] == 'P') m->paralysed = 1;
    }
    game.party->GiveItem(game.Make(64, 0));
    for (i32 i = 0; i < kPartySize; ++i) {
      if (Character* m = game.party->members[i]) {
        EXPECT_EQ(m->inventory->Count(), i == c.taker ? 1 : 0) << c.members;
      }
    }
  }
}

TEST_F(PartyRules, RestAtTheInnCuresTheSickAndRestsTheWell) {
  Character* well = t.Member(0, 100);
  Character* sick = t.Member(1, 100);
  // Both start at 10, which tells the two treatments apart: the well one rises to 100, the sick
  // one is rid of the poison but stays at 10 for this visit.
  well->hp = sick->hp = 10;
  sick->Poison(3);
  party.SetEffect(kEffectBless, 5);
  u32 cured = 0;
  EXPECT_EQ(party.RestAtInn(cured), 1);
  EXPECT_EQ(cured, 1u);
  EXPECT_EQ(well->hp, 100);
  EXPECT_EQ(sick->hp, 10);
  EXPECT_EQ(sick->GetPoison(), 0);
  EXPECT_EQ(party.GetEffect(kEffectBless), 0);
}

// ------------------------------------------------------------ the record

class PartyRecord : public ::testing::Test {
 protected:
  // Three hirelings the roster would hold, by portrait.
  void SetUp() override {
    roster.Init(&t.game);
    for (i32 i = 0; i < 3; ++i) {
      roster.characters[i] = new Character;
      roster.characters[i]->portraitId = (u32)(20 + i);
      roster.characters[i]->Setup(&t.game, kCharacterMale, (u32)(20 + i), "Hireling", kClassKnight);
    }
    // A stored member is a portrait id that Load looks up here, so each party that reads a record
    // needs the roster set too, and gets the roster's own characters back, not copies.
    t.party->roster = &roster;
  }

  std::vector<u8> Write(Party& party, u32 version) {
    RecordStream out;
    out.OpenForWrite(&t.game, nullptr, 0);
    party.Save(out, version);
    return std::vector<u8>(out.Start(), out.Start() + out.Position());
  }
  i32 Read(Party& party, const std::vector<u8>& bytes, u32 version, size_t length) {
    RecordStream in;
    in.OpenForRead(&t.game, bytes.data(), (u32)length);
    return party.Load(in, version);
  }
  // Everything the record holds, as text.
  static std::string Describe(const Party& p) {
    std::string text;
    for (const Character* m : p.members) text += m ? std::to_string(m->portraitId) + " " : "- ";
    text += "| " + std::string(p.returnPoint.worldId.CStr()) + " " + p.returnPoint.mapName.CStr() + " " +
            std::to_string(p.returnPoint.x) + "," + std::to_string(p.returnPoint.y) + " |";
    for (i32 i = 0; i < p.destinations.Count(); ++i) {
      const TravelDestination* d = p.destinations.Get(i);
      text += std::string(" ") + d->worldId.CStr() + "/" + d->mapName.CStr() + "/" + d->placeName.CStr() + "/" +
              d->title.CStr();
    }
    text += " | view " + std::to_string(p.characterView) + " gold " + std::to_string(p.gold) + " card " +
            std::to_string(p.cardLevel) + " |";
    for (u32 id = 0; id < kPartyEffectCount; ++id)
      if (p.effectLevel[id]) text += " e" + std::to_string(id) + "=" + std::to_string(p.effectLevel[id]) + "/" +
                                     std::to_string(p.effectDuration[id]);
    text += " |";
    for (i32 i = 0; i < p.quests.Count(); ++i) {
      const QuestEntry* q = p.quests.Get(i);
      text += std::string(" ") + (q->name ? q->name : "") + ":" + (q->text ? q->text : "") + ":" +
              std::to_string(q->solved);
    }
    return text;
  }
  // Fills each part of the record with something unlike a fresh party: a gap between the members,
  // gold beyond the signed range, a place in another world, and a quest that exists because it was
  // solved before it was given.
  void Fill(Party& p) {
    p.members[0] = roster.characters[1];
    p.members[3] = roster.characters[0];
    p.SetReturnPoint("Varnok", "dungeon01", 4, 7);
    p.AddTravelDestination("Varnok", "city01", "city01");
    p.AddTravelDestination("Frostmere", "ice01", "gate");
    p.characterView = 3;
    p.gold = 4000000000u;
    p.cardLevel = 4;
    p.SetEffect(kEffectFirewall, 9);
    p.AddQuest("Mill", "Find the miller.");
    p.SolveQuest("Well");
  }

  PartyTestGame t;
  HirelingRoster roster;
};

TEST_F(PartyRecord, ComesBackAsItWasWritten) {
  // Set before Fill, since a destination takes its title from the map of that name when it is
  // added.
  t.map.title.Assign("Town square");
  t.map.name.Assign("city01");
  Fill(*t.party);
  const std::string written = Describe(*t.party);
  EXPECT_NE(written.find("Varnok/city01/city01/Town square"), std::string::npos) << written;
  const std::vector<u8> bytes = Write(*t.party, 20);
  Party back;
  back.SetUp(&t.game);
  back.roster = &roster;
  ASSERT_EQ(Read(back, bytes, 20, bytes.size()), 1);
  EXPECT_EQ(Describe(back), written);
  // Before format 10 no card level was stored: it reads as 1.
  const std::vector<u8> old = Write(*t.party, 9);
  Party older;
  older.SetUp(&t.game);
  older.roster = &roster;
  ASSERT_EQ(Read(older, old, 9, old.size()), 1);
  EXPECT_EQ(older.cardLevel, 1);
  // The effects follow the card level in the record, so their match shows that nothing after the
  // absent byte was read out of step.
  for (u32 id = 0; id < kPartyEffectCount; ++id) EXPECT_EQ(older.effectLevel[id], back.effectLevel[id]);
}

TEST_F(PartyRecord, TheSameHirelingInTwoSlotsStandsInTheFirstOnly) {
  t.party->members[0] = t.party->members[2] = roster.characters[2];
  t.party->members[1] = roster.characters[1];
  const std::vector<u8> bytes = Write(*t.party, 20);
  Party back;
  back.SetUp(&t.game);
  back.roster = &roster;
  ASSERT_EQ(Read(back, bytes, 20, bytes.size()), 1);
  EXPECT_EQ(back.members[0], roster.characters[2]);
  EXPECT_EQ(back.members[1], roster.characters[1]);
  EXPECT_EQ(back.members[2], nullptr);
  EXPECT_EQ(back.members[3], nullptr);
}

TEST_F(PartyRecord, ADamagedRecordLeavesThePartyAsItWas) {
  Fill(*t.party);
  std::vector<u8> bytes = Write(*t.party, 20);
  Party untouched;
  untouched.SetUp(&t.game);
  untouched.roster = &roster;
  untouched.gold = 7;
  untouched.AddQuest("Own", "kept");
  const std::string before = Describe(untouched);
  // Every cut short of the whole record fails.
  for (size_t length = 0; length < bytes.size(); ++length) {
    ASSERT_EQ(Read(untouched, bytes, 20, length), 0) << length;
    ASSERT_EQ(Describe(untouched), before) << length;
  }
  // Effect arrays of another size than 25.
  auto countAt = [](const std::vector<u8>& b, size_t at) {
    return (u32)b[at] << 24 | (u32)b[at + 1] << 16 | (u32)b[at + 2] << 8 | b[at + 3];
  };
  size_t effects = 0;
  // Skips the four member ids of 4 bytes each, then looks for the first big-endian 25 at a
  // multiple of 4. A change to Fill that puts a 25 earlier in the record would make the loop below
  // damage the wrong field.
  for (size_t i = 16; i + 4 <= bytes.size() && !effects; i += 4)
    if (countAt(bytes, i) == kPartyEffectCount) effects = i;
  ASSERT_NE(effects, 0u);
  for (u32 wrong : {24u, 26u, 0xffffffffu}) {
    std::vector<u8> damaged = bytes;
    for (i32 k = 0; k < 4; ++k) damaged[effects + k] = (u8)(wrong >> (24 - 8 * k));
    EXPECT_EQ(Read(untouched, damaged, 20, damaged.size()), 0) << wrong;
    EXPECT_EQ(Describe(untouched), before);
  }
}

TEST_F(PartyRecord, CountsBeyondTheRecordEndWithIt) {
  // A record that claims four billion destinations, or quests, and ends.
  for (int questsToo : {0, 1}) {
    RecordStream out;
    out.OpenForWrite(&t.game, nullptr, 0);
    u32 none = 0xffffffffu, zero = 0, huge = 0xfffffff0u;
    // The fields follow in the order Load reads them: four empty slots, the return point's two
    // names and its x and y, then the destination count. The longer record goes on with view,
    // gold, card level, both effect arrays and the quest count.
    for (i32 i = 0; i < kPartySize; ++i) out.U32(none);
    String empty;
    out.ScrambledString(empty);
    out.ScrambledString(empty);
    out.U32(zero);
    out.U32(zero);
    if (!questsToo) {
      out.U32(huge);
    } else {
      out.U32(zero);
      out.U32(zero);
      i32 gold = 5;
      out.I32(gold);
      u8 card = 2;
      out.U8(card);
      u8 effects[kPartyEffectCount] = {};
      u32 n = kPartyEffectCount;
      out.CountedBytes(n, effects, kPartyEffectCount);
      n = kPartyEffectCount;
      out.CountedBytes(n, effects, kPartyEffectCount);
      out.U32(huge);
    }
    const std::vector<u8> bytes(out.Start(), out.Start() + out.Position());
    // Load has to stop where the bytes end, whatever the count says, and the destinations and
    // quests stay empty.
    EXPECT_EQ(Read(*t.party, bytes, 20, bytes.size()), 0) << questsToo;
    EXPECT_EQ(t.party->destinations.Count(), 0);
    EXPECT_EQ(t.party->quests.Count(), 0);
  }
}

}  // namespace
