#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/Item.h"
#include "content/ItemKind.h"
#include "core/Character.h"
#include "core/Party.h"
#include "core/ScriptValue.h"
#include "core/World.h"
#include "mapobjects/ScriptMethods.h"
#include "support/MapContentsTestGame.h"

namespace {

const u8 kDruid = 4, kDragon = 5, kKnight = 10, kZombie = 13, kWolf = 14, kSpider = 21, kCacodemon = 25;
// Areas of the fixture map: 1 and 2 monsters' links, 3 a trapdoor whose
// Run() moves the party to another map.
const u8 kLinkA = 1, kLinkB = 2, kTrapdoor = 3;
const i32 kTrapdoorKind = 70;

// A map object whose Run() does what the test says: move the party.
class TrapdoorObject : public MapObject {
 public:
  TrapdoorObject() { methodMask = kMethodRun; }
  i32 CallMethod(MapArea*, const char*, ScriptValue*, ScriptValue*, ScriptValue** result) override {
    if (onRun) onRun();
    return kMethodDone;
  }
  std::function<void()> onRun;
};

class MonsterCombat : public ::testing::Test {
 protected:
  MapContentsTestGame t;
  Map& map = t.MakeMap(7, 7, 3, 3, 3);
  Map elsewhere;

  void SetUp() override {
    for (u8 id : {kLinkA, kLinkB}) t.Area(id).flags = MapArea::kVisible | MapArea::kMonsterArea;
    t.Area(kLinkA).kind = t.Area(kLinkB).kind = kWolf;
    t.Area(kTrapdoor).flags = MapArea::kVisible | MapArea::kMapObjectArea;
    t.Area(kTrapdoor).kind = kTrapdoorKind;
    t.Area(kTrapdoor).name = StrDup("trapdoor");
    trapdoor = new TrapdoorObject;
    delete t.game.registry->kinds[kTrapdoorKind];  // SetUp again for a fresh map
    t.game.registry->kinds[kTrapdoorKind] = trapdoor;
    // Moving the party: the map left frees its monsters, as a world does.
    trapdoor->onRun = [this] {
      t.adventure->currentMap = &elsewhere;
      map.ClearMonsters();
    };
  }
  // With no armour or weapon resistance, so a table shows one rule at a time.
  MonsterKind* Bare(u8 kind) {
    MonsterKind* k = t.Kind(kind);
    k->armourPercent = 0;
    k->resistance[MonsterKind::kWeaponResistance] = 0;
    return k;
  }
  Item* Weapon(u8 kind, u8 variant, u8 enchantment = 0, u8 amount = 0) {
    Item* item = t.Make(kind, variant);
    item->enchantment = enchantment;
    item->amount = amount;
    owned.push_back(item);
    return item;
  }
  ~MonsterCombat() override {
    for (Item* item : owned) delete item;
  }

  TrapdoorObject* trapdoor = nullptr;
  std::vector<Item*> owned;
};

TEST_F(MonsterCombat, TheMeleeRollDrawsThreeTimesAndNeverGoesBelowZero) {
  // Each row from the rule: lo = L x min% / 100, hi = L x max% / 100, spread
  // = max(L, 5) + 1; damage = lo + Random(hi - lo) + Random(spread) -
  // Random(spread); a poisonous kind then poisons with min(L / 6 + 1, 5)
  // when (L - 1) x chance > Random(100). The draws are the C generator's
  // from the row's seed (seed 7 gives 1 of 6, 4 of 6, 5 of 6 for the Wolf).
  struct Case {
    u8 kind, level;
    u32 seed;
    i32 damage, poison;
  };
  const Case cases[] = {
      // Wolf (500-1100 %): lo 5, hi 11; draws 1, 4, 5: 5 + 1 + 4 - 5.
      {kWolf, 1, 7, 5, 0},
      // Knight (500-1000 %), L 7: lo 35, hi 70, spread 8; draws 26, 6, 7.
      {kKnight, 7, 7, 60, 0},
      // Spider (poisonous, 20 %): the Knight's draws, then 40 < 6 x 20.
      {kSpider, 7, 7, 60, 2},
      // At level 1 the chance is 0 x 20: never poisons.
      {kSpider, 1, 7, 5, 0},
      // L 2: lo 10, hi 20, spread 6; draws 7, 5, 2, then 38: not below
      // (2 - 1) x 20 (it would be below 2 x 20).
      {kSpider, 2, 15, 20, 0},
      // L 3: lo 15, hi 30; draws 1, 4, 5, then 40: 2 x 20 is not above it.
      {kSpider, 3, 7, 15, 0},
      // L 5: lo 25, hi 50; draws 11, 4, 5, then 40 < 80: strength 5 / 6 + 1
      // (5 / 5 + 1 would be 2).
      {kSpider, 5, 7, 35, 1},
      // L 10: lo 50, hi 100, spread 11; draws 4, 5, 1, then 49 < 180:
      // strength 10 / 6 + 1.
      {kSpider, 10, 5, 58, 2},
      // Cacodemon (400-700 %, 20 %), L 40: lo 160, hi 280, spread 41; draws
      // 61, 38, 4; 40 < 780, strength 40 / 6 + 1 = 7 capped at 5.
      {kCacodemon, 40, 7, 255, 5},
      // L 3: lo 12, hi 21; draws 1, 0, 5, then 3 < 2 x 20: strength 1.
      {kCacodemon, 3, 8, 8, 1},
      // Draws 5, 1, 1, then 98: not below 40, no poison.
      {kCacodemon, 3, 9, 17, 0},
      // Druid (200-300 %), L 1: lo 2, hi 3; draws 0, 0, 5: 2 - 5 is a miss.
      {kDruid, 1, 8, 0, 0},
  };
  for (const Case& c : cases) {
    MonsterInstance m;
    m.kind = c.kind;
    m.level = c.level;
    SeedRandom(c.seed);
    i32 poison = -1;
    EXPECT_EQ(t.Kind(c.kind)->RollAttack(&m, poison), c.damage) << (int)c.kind << " level " << (int)c.level;
    EXPECT_EQ(poison, c.poison) << (int)c.kind << " level " << (int)c.level;
  }
  // A level-1 Druid can roll below zero: never returned as such.
  MonsterInstance druid;
  druid.kind = kDruid;
  druid.level = 1;
  for (u32 seed = 1; seed < 200; ++seed) {
    SeedRandom(seed);
    i32 poison = 0;
    EXPECT_GE(t.Kind(kDruid)->RollAttack(&druid, poison), 0);
  }
}

TEST_F(MonsterCombat, ASpellIsAlwaysPickedFromTheKindsList) {
  MonsterKind* druid = t.Kind(kDruid);
  for (u32 seed = 1; seed < 30; ++seed) {
    SeedRandom(seed);
    Spell* spell = druid->PickSpell();
    ASSERT_NE(spell, nullptr);
    EXPECT_TRUE(spell->id == 18 || spell->id == 24 || spell->id == 19) << spell->id;
  }
  // Chances that can never win stop after a bounded number of draws.
  for (u32 i = 0; i < druid->spellCount; ++i) druid->spells[i].chance = 0;
  delete t.game.random;
  t.game.random = nullptr;  // every roll 0: 0 >= 0 wins at once
  EXPECT_NE(druid->PickSpell(), nullptr);
  EXPECT_EQ(t.Kind(kWolf)->PickSpell(), nullptr);  // no spells at all
}

TEST_F(MonsterCombat, WeaponDamageTable) {
  struct Case {
    const char* name;
    u8 kind, level;
    i32 damage;
    u8 weaponKind, variant, enchantment, amount;  // weaponKind 0: no weapon
    u8 curse, paralysis;
    i32 expected;
    u8 poisoned;  // the monster's poison strength afterwards
  };
  const u8 sword = 14, quiver = kKindQuiver;
  const Case cases[] = {
      {"armour 20 of 25", kKnight, 10, 25, 0, 0, 0, 0, 0, 0, 5, 0},
      {"armour takes all, the curse adds C/5+1", kKnight, 10, 20, 0, 0, 0, 0, 10, 0, 3, 0},
      {"paralysed: +d/10+1", kWolf, 5, 40, 0, 0, 0, 0, 0, 2, 45, 0},
      {"plain sword on undead: half", kZombie, 5, 40, 0, 0, 0, 0, 0, 0, 20, 0},
      {"holy arrows on undead: 150%", kZombie, 5, 40, 0, 0, 0, 0, 0, 0, 60, 0},
      {"to-undead 50 on undead: 150%", kZombie, 5, 40, 0, 0, 0, 0, 0, 0, 60, 0},
      {"poisoned arrows on undead: half, no poison", kZombie, 5, 40, 0, 0, 0, 0, 0, 0, 20, 0},
      {"poisoned arrows never poison a dragon", kDragon, 5, 40, 0, 0, 0, 0, 0, 0, 40, 0},
      {"poison damage 4 on a wolf", kWolf, 5, 40, 0, 0, 0, 0, 0, 0, 40, 4},
  };
  // The weapons of the rows above, in order (none where the row has none).
  Item* weapons[] = {nullptr,
                     nullptr,
                     nullptr,
                     Weapon(sword, 0),
                     Weapon(quiver, kHolyArrowVariant),
                     Weapon(sword, 0, kBonusToUndead, 50),
                     Weapon(quiver, 2),
                     Weapon(quiver, 2),
                     Weapon(sword, 0, kBonusPoisonDamage, 4)};
  u8 id = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MonsterKind* kind = c.kind == kKnight ? t.Kind(c.kind) : Bare(c.kind);
    if (c.kind == kKnight) {
      EXPECT_EQ(kind->armourPercent, 200);
    }
    MonsterInstance* m = t.AddMonster(id++, c.kind, c.level, 1, 1);
    m->curseAmount = c.curse;
    m->paralysisRounds = c.paralysis;
    const i16 before = m->hp;
    Item* weapon = weapons[&c - cases];
    EXPECT_EQ(kind->DamageByWeapon(m, weapon, map.GetCell(1, 1), c.damage), c.expected);
    EXPECT_EQ(m->hp, before - c.expected > 0 ? before - c.expected : 0);
    EXPECT_EQ(m->poisonStrength, c.poisoned);
    EXPECT_EQ(kind->pendingWeapon, weapon);
    EXPECT_STREQ(kind->pendingSpellName.CStr(), "");
  }
}

TEST_F(MonsterCombat, SpellDamageParalysisAndCurseFollowResistances) {
  Spell* blast = t.game.spells->GetSpell(23);
  Spell* paralyze = t.game.spells->GetSpell(15);
  Spell* curse = t.game.spells->GetSpell(17);
  MonsterKind* druid = t.Kind(kDruid);  // Poison cloud 50 %, paralyze 20, curse 20
  MonsterInstance* m = t.AddMonster(1, kDruid, 9, 1, 1);
  m->hp = 1000;
  druid->resistance[23] = 40;
  EXPECT_EQ(druid->DamageBySpell(m, blast, nullptr, 9, 50), 30);
  EXPECT_EQ(m->hp, 970);
  EXPECT_STREQ(druid->pendingSpellName.CStr(), blast->name);
  m->curseAmount = 4;  // + d x 20 / 100 + 1
  EXPECT_EQ(druid->DamageBySpell(m, blast, nullptr, 9, 50), 30 + 6 + 1);
  m->curseAmount = 0;
  m->paralysisRounds = 1;  // + d / 5 + 1
  EXPECT_EQ(druid->DamageBySpell(m, blast, nullptr, 9, 50), 30 + 6 + 1);
  m->paralysisRounds = 0;

  struct Case {
    i8 resistance;
    i32 level, rounds, result;
    u8 after;
  };
  // Paralyze: rounds + 1 when it takes.
  for (const Case& c : {Case{100, 9, 1, 0, 0}, Case{30, 9, 1, 1, 2}, Case{0, 30, 4, 4, 5}, Case{50, 1, 1, 1, 2}}) {
    druid->resistance[15] = c.resistance;
    m->paralysisRounds = 0;
    EXPECT_EQ(druid->ParalyzeMonster(m, paralyze, nullptr, c.level, c.rounds), c.result) << (int)c.resistance;
    EXPECT_EQ(m->paralysisRounds, c.after) << (int)c.resistance;
  }
  // Curse: the amount is the level left by the resistance.
  for (const Case& c : {Case{100, 14, 3, 0, 0}, Case{50, 14, 3, 2, 7}, Case{0, 14, 3, 3, 14}}) {
    druid->resistance[17] = c.resistance;
    m->SetCurse(0, 0);
    EXPECT_EQ(druid->CurseMonster(m, curse, nullptr, c.level, c.rounds), c.result) << (int)c.resistance;
    EXPECT_EQ(m->curseAmount, c.after) << (int)c.resistance;
    EXPECT_EQ(m->curseRounds, (u8)c.result) << (int)c.resistance;
  }
  // A poisoning spell's hit poisons with level / 8 + 1.
  Spell* cloud = t.game.spells->GetSpell(19);
  ASSERT_NE(cloud->flags & kSpellPoisons, 0u);
  druid->DamageBySpell(m, cloud, nullptr, 16, 10);
  EXPECT_EQ(m->poisonStrength, 3);
}

TEST_F(MonsterCombat, AHitScriptDecidesTheDamage) {
  MonsterInstance* m = t.AddMonster(1, kWolf, 5, 1, 1, kLinkA);
  MonsterKind* wolf = Bare(kWolf);
  const i16 full = m->hp;
  t.AddLink(kLinkA, 256, "SetDamage(GetDamage() - 1);");
  // A script ran: the hit is the script's to apply.
  EXPECT_EQ(wolf->DamageByWeapon(m, nullptr, map.GetCell(1, 1), 6), 5);
  EXPECT_EQ(m->hp, full);
  delete[] t.map.links[0].text;
  t.map.links[0].text = StrDup("SetDamage(3); default();");
  EXPECT_EQ(wolf->DamageByWeapon(m, nullptr, map.GetCell(1, 1), 6), 3);
  EXPECT_EQ(m->hp, full - 3);
  EXPECT_EQ(m->flags & MonsterInstance::kHitFlash, MonsterInstance::kHitFlash);
}

// A hit or death script that moves the party frees the old map's
// monsters: nothing of the monster is used afterwards (the sanitizer
// build proves it).
TEST_F(MonsterCombat, AScriptThatMovesThePartyEndsTheHit) {
  const u16 actions[] = {256, 64, 64, 64};
  for (int which = 0; which < 4; ++which) {
    SCOPED_TRACE(which);
    t.MakeMap(7, 7, 3, 3, 3);
    SetUp();
    MonsterInstance* m = t.AddMonster(1, kWolf, 5, 1, 1, kLinkA);
    t.AddLink(kLinkA, actions[which], "trapdoor.Run();");
    MonsterKind* wolf = t.Kind(kWolf);
    Spell* spell = t.game.spells->GetSpell(which == 2 ? 15 : which == 3 ? 17 : 23);
    wolf->resistance[15] = wolf->resistance[17] = 0;
    switch (which) {
      case 0: wolf->DamageByWeapon(m, nullptr, map.GetCell(1, 1), 50); break;
      case 1: wolf->DamageBySpell(m, spell, map.GetCell(1, 1), 5, 50); break;
      case 2: wolf->ParalyzeMonster(m, spell, map.GetCell(1, 1), 20, 3); break;
      case 3: wolf->CurseMonster(m, spell, map.GetCell(1, 1), 20, 3); break;
    }
    EXPECT_EQ(map.monsters.Count(), 0);
    t.adventure->currentMap = &map;
  }
  // The death script moves the party: the monster is gone, -1.
  t.MakeMap(7, 7, 3, 3, 3);
  SetUp();
  MonsterInstance* m = t.AddMonster(1, kWolf, 5, 1, 1, kLinkA);
  t.AddLink(kLinkA, 16, "message('farewell'); trapdoor.Run();");
  m->hp = 0;
  EXPECT_EQ(t.Kind(kWolf)->KillMonster(m, map.GetCell(1, 1)), -1);
  EXPECT_EQ(t.Area(kLinkA).state, 1);
  EXPECT_EQ(t.conversation->subject, nullptr);
}

TEST_F(MonsterCombat, DeathWithAndWithoutLastWords) {
  MonsterKind* wolf = t.Kind(kWolf);
  // The party's one member takes all the experience.
  t.game.party = new Party;
  t.game.party->SetUp(&t.game);
  Character member;
  t.game.party->AddMember(&member);
  // No link: experience, loot into the cell's pile, removed.
  MonsterInstance* plain = t.AddMonster(1, kWolf, 10, 2, 2);
  ItemList* loot = new ItemList(&t.game);
  loot->pileId = 50;
  loot->Insert(t.Make(1, 0));
  map.AttachPile(loot);
  plain->lootPile = 50;
  plain->hp = 0;
  t.game.tickHold = 1;
  EXPECT_EQ(wolf->KillMonster(plain, map.GetCell(2, 2)), -1);
  EXPECT_EQ(member.xp, 10 * wolf->xpPercent / 100);
  EXPECT_EQ(map.monsters.Count(), 0);
  EXPECT_EQ(map.GetCell(2, 2)->monster[0], 0);
  ItemList* floor = map.FindPile(map.GetCell(2, 2)->pile);
  ASSERT_NE(floor, nullptr);
  EXPECT_EQ(floor->Count(), 1);
  EXPECT_EQ(map.FindPile(50), nullptr);
  EXPECT_EQ(t.game.tickHold, 0u);

  // A death script that says something: the talk opens, the monster stays.
  MonsterInstance* talker = t.AddMonster(2, kWolf, 10, 4, 2, kLinkA);
  t.AddLink(kLinkA, 16, "message('Avenge me...');");
  EXPECT_EQ(wolf->KillMonster(talker, map.GetCell(4, 2)), 0);  // still alive
  talker->hp = 0;
  EXPECT_EQ(wolf->KillMonster(talker, map.GetCell(4, 2)), 3);
  EXPECT_EQ(map.monsters.Count(), 1);
  EXPECT_EQ(map.GetCell(4, 2)->monster[0], 0);
  EXPECT_EQ(t.Area(kLinkA).state, 1);
  EXPECT_STREQ(t.conversation->pendingText.CStr(), "Avenge me...");
  EXPECT_EQ(t.conversation->openRequest, 1u);
  EXPECT_EQ(t.conversation->subject, talker);
  EXPECT_EQ(t.conversation->partner, &t.Area(kLinkA));
  EXPECT_EQ(t.conversation->action, 16u);
  std::string title = t.conversation->partnerTitle.CStr();
  EXPECT_EQ(title, std::string(wolf->GetVariantName(0)) + " (dying...)");
  // Its hit points read 0 while the talk is open, and it is not saved.
  ScriptValue* result = nullptr;
  ASSERT_EQ(wolf->CallMethod(&t.Area(kLinkA), "GetHp", nullptr, nullptr, &result), 0);
  EXPECT_EQ(result->number, 0);
  delete result;
  RecordStream out;
  out.OpenForWrite(nullptr, nullptr, 0);
  map.WriteMonsters(out, 24);
  EXPECT_EQ(out.Position(), 8u);

  // A death script that writes nothing: removed at once.
  MonsterInstance* silent = t.AddMonster(3, kWolf, 10, 5, 5, kLinkB);
  silent->name = StrDup("Fang");
  silent->flags |= MonsterInstance::kOwnName;
  t.AddLink(kLinkB, 16, "SetState(4);");
  silent->hp = 0;
  EXPECT_EQ(wolf->KillMonster(silent, nullptr), -1);
  EXPECT_EQ(t.Area(kLinkB).value, 4);
  EXPECT_EQ(t.conversation->openRequest, 0u);
  EXPECT_EQ(map.FindMonster(3), nullptr);
}

TEST_F(MonsterCombat, TheDyingTalkIsTitledByTheMonstersName) {
  MonsterInstance* fang = t.AddMonster(1, kWolf, 10, 5, 5, kLinkA);
  fang->name = StrDup("Fang");
  fang->flags |= MonsterInstance::kOwnName;
  fang->colour = 33;
  t.conversation->AppendText("old page");
  t.conversation->openRequest = 1;
  t.conversation->StartMonsterTalk(fang);
  EXPECT_STREQ(t.conversation->partnerTitle.CStr(), "Fang (dying...)");
  EXPECT_STREQ(t.conversation->pendingText.CStr(), "");
  EXPECT_EQ(t.conversation->openRequest, 0u);
  EXPECT_EQ(t.conversation->colour, 33);
  EXPECT_EQ(t.conversation->talkX, t.Kind(kWolf)->talkX);
  EXPECT_EQ(t.conversation->partner, &t.Area(kLinkA));
}

TEST_F(MonsterCombat, ScriptMethodsOfAMonstersArea) {
  World world;
  world.id.Assign("Varnok");
  t.game.currentWorld = &world;
  MonsterKind* wolf = t.Kind(kWolf);
  MonsterInstance* m = t.AddMonster(1, kWolf, 10, 1, 1, kLinkA);
  MapArea* area = &t.Area(kLinkA);
  Item* tagged = Weapon(14, 0);
  tagged->tag = StrDup("varnok@Silver");
  wolf->pendingWeapon = tagged;
  wolf->pendingWeaponTag.Assign(tagged->tag);
  wolf->pendingDamage = 9;
  wolf->pendingSpellName.Assign("Fireball");
  m->maxHp = 100;
  m->hp = 32000;

  struct Case {
    const char* method;
    const char* argument;
    i32 code;
    const char* result;  // nullptr: no value
  };
  const Case cases[] = {
      {"IsVisible", "", 0, "1"},        {"SetState", "12", 0, nullptr},   {"GetState", "", 0, "12"},
      {"GetFilter", "", 0, "(none)"},   {"IsDead", "", 0, "0"},           {"GetDamage", "", 0, "9"},
      {"SetDamage", "4", 0, nullptr},   {"GetDamage", "", 0, "4"},        {"GetSpell", "", 0, "Fireball"},
      {"IsWeapon", "silver", 0, "1"},   {"IsWeapon", "VARNOK@silver", 0, "1"},
      {"IsWeapon", "Gold", 0, "0"},     {"AddHp", "5000", 0, nullptr},    {"GetHp", "", 0, "32767"},
      {"SetFullHp", "", 0, nullptr},    {"GetHp", "", 0, "100"},          {"StoreTime", "", 17, nullptr},
      {"GetHourDiff", "", 17, nullptr}, {"GetMinDiff", "", 17, nullptr},  {"Open", "", 17, nullptr},
      {"SetHidden", "", 0, nullptr},    {"IsVisible", "", 0, "0"},
  };
  for (const Case& c : cases) {
    ScriptValue argument;
    argument.SetText(c.argument);
    ScriptValue* result = nullptr;
    EXPECT_EQ(wolf->CallMethod(area, c.method, &argument, nullptr, &result), c.code) << c.method;
    if (c.result) {
      ASSERT_NE(result, nullptr) << c.method;
      EXPECT_STREQ(result->text.CStr(), c.result) << c.method << "(" << c.argument << ")";
    } else {
      EXPECT_EQ(result, nullptr) << c.method;
    }
    delete result;
  }
  EXPECT_NE(wolf->HasMethod("StoreTime"), 0u);
  EXPECT_EQ(wolf->HasMethod("Open"), 0u);
  EXPECT_EQ(wolf->HasQuery("IsVisible"), 0u);

  // Dead: hit points stop working. Gone: the monster's methods answer 21,
  // the area's own still answer.
  area->state = 1;
  ScriptValue five;
  five.SetNumber(5);
  ScriptValue* result = nullptr;
  wolf->CallMethod(area, "AddHp", &five, nullptr, &result);
  EXPECT_EQ(m->hp, 100);
  map.RemoveMonsterFromCell(m);
  map.RemoveMonster(m);
  EXPECT_EQ(wolf->CallMethod(area, "GetHp", nullptr, nullptr, &result), 21);
  ASSERT_EQ(wolf->CallMethod(area, "IsDead", nullptr, nullptr, &result), 0);
  EXPECT_EQ(result->number, 1);
  delete result;
  t.game.currentWorld = nullptr;
}

TEST_F(MonsterCombat, ScriptsReachTheMonsterThroughItsArea) {
  MonsterInstance* m = t.AddMonster(1, kWolf, 10, 1, 1, kLinkA);
  ScriptContext& host = *t.game.scriptContext;
  ScriptEngine& engine = *t.game.scriptEngine;
  t.Area(kLinkA).name = StrDup("wolf");
  host.Prepare(&t.Area(kLinkA), 256, map.GetCell(1, 1), ScriptContext::kOutputMessageBar);
  t.Kind(kWolf)->pendingDamage = 7;
  t.Kind(kWolf)->pendingWeapon = nullptr;
  const i16 full = m->hp;
  ASSERT_TRUE(engine.RunSource("if (wolf.GetHp() > 0) { message('hit'); default(); }", &host));
  EXPECT_EQ(m->hp, full - 7);
  EXPECT_EQ(host.handled, 1u);
  EXPECT_STREQ(t.adventure->message.CStr(), "hit");
  // Move: only onto ground a monster may stand on.
  map.GetCell(2, 5)->kind = kTrapdoorKind;
  map.GetCell(2, 5)->area = kTrapdoor;
  EXPECT_FALSE(engine.RunSource("wolf.Move('trapdoor');", &host));
  EXPECT_EQ(engine.lastResult, 21u);
  trapdoor->classCode = 2;
  ASSERT_TRUE(engine.RunSource("wolf.Move('trapdoor');", &host));
  EXPECT_EQ(m->x, 2);
  EXPECT_EQ(m->y, 5);
  EXPECT_EQ(map.GetCell(2, 5)->monster[0], 1);
  EXPECT_EQ(map.GetCell(1, 1)->monster[0], 0);
  // Another monster's area shows on that monster's cell, which is no
  // ground to move to; and a monster's script opens no talk of its own.
  t.AddMonster(2, kWolf, 10, 6, 6, kLinkB);
  t.Area(kLinkB).name = StrDup("pack");
  EXPECT_FALSE(engine.RunSource("wolf.Move('pack');", &host));
  EXPECT_EQ(m->x, 2);
  ASSERT_TRUE(engine.RunSource("dialog('Wolf');", &host));
  EXPECT_EQ(host.outputMode, (u32)ScriptContext::kOutputMessageBar);
  // The conversation built-ins reach the conversation screen.
  host.Prepare(&t.Area(kLinkA), 16, nullptr, ScriptContext::kOutputConversation);
  ASSERT_TRUE(engine.RunSource("message('Spare me'); question('Yes', 'No'); nextpage(3);", &host));
  EXPECT_STREQ(t.conversation->pendingText.CStr(), "Spare me");
  EXPECT_EQ(t.conversation->answerCount, 2);
  EXPECT_EQ(t.conversation->continues, 1u);
  // Talking to a monster without a talk script.
  EXPECT_EQ(t.Kind(kWolf)->NoAnswer(), 0);
  EXPECT_STREQ(t.adventure->message.CStr(), "no answer.");
}

}  // namespace
