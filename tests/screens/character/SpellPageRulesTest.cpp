/*
 * Checks the rules behind the spell page on a real party member: which page follows which, what
 * rows a school or the magic items give, and the line under a description. A test empties the
 * first member through Caster, hands out spells or items, then lets the rules fill a SpellPageRows
 * and compares its texts and values. A row's value is a spell id on a school page but a pack index
 * among the magic items. Spell names, costs and damage are mostly read from the game's own table,
 * so those expectations follow its data.
 */
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "content/ItemKind.h"
#include "content/Spell.h"
#include "content/SpellTable.h"
#include "screens/character/CharacterScreenTestGame.h"
#include "screens/character/SpellPageRules.h"

namespace {

// Spell ids as the spell table takes them; the same number in an item's enchantment makes the item
// carry that spell.
enum : u32 {
  kStoneSkin = 4, kHeal = 8, kParalyze = 15, kCurse = 17, kSparks = 18, kFireBlast = 22, kFireball = 23,
};

// The rules on a member of the new game made a caster of a class, with an
// empty pack, and items made by the game's own catalogue.
class SpellPageRulesTest : public CharacterScreenTestGame {
 protected:
  // The same member is reused by each call, so spells and pack are emptied to keep one case from
  // leaking into the next. Other fields, such as intelligence, keep their values and must be set
  // by the test that needs them.
  Character& Caster(u32 characterClass) {
    Character& member = *Member(0);
    member.characterClass = characterClass;
    std::memset(member.spells, 0, sizeof member.spells);
    // Taking index 0 until nothing is left avoids stepping over items while the pack shrinks. The
    // item leaves the pack before it is deleted, so the pack never holds a dangling pointer.
    while (member.inventory->Count() > 0) {
      Item* item = member.inventory->At(0);
      member.RemoveItem(item);
      delete item;
    }
    return member;
  }
  // Enchantment and amount are narrowed to a byte. The returned pointer is what identifies the
  // item later, because the pack sorts itself and an index may change with the next gift.
  Item* Give(Character& member, u32 kind, u32 enchantment, u32 amount) {
    Item* item = NewItem(kind, 0);
    item->enchantment = (u8)enchantment;
    item->amount = (u8)amount;
    member.AddItem(item);
    return item;
  }
  SpellTable& Spells() { return *driver.game.spells; }
  static std::vector<std::string> Texts(const SpellPageRows& rows) {
    std::vector<std::string> texts;
    for (i32 row = 0; row < rows.count; ++row) texts.push_back(rows.texts[row].CStr());
    return texts;
  }
};

TEST_F(SpellPageRulesTest, TheLeftSoftKeyGoesRoundThePagesOfTheClass) {
  // Each round lists the answers of successive calls, the first one asked from page 5. A
  // battlemage goes 5, 3, 4, 5, 3, skipping pages 1 and 2, while an adventurer has page 5 alone
  // and stays on it.
  const struct {
    u32 characterClass;
    std::vector<u32> round;  // from page 5
  } cases[] = {
      {kClassMage, {1, 2, 3, 4, 5, 1}},
      {kClassCleric, {1, 2, 5, 1}},
      {kClassKnight, {1, 5, 1}},
      {kClassBattlemage, {3, 4, 5, 3}},
      {kClassAdventurer, {5, 5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "class " << c.characterClass);
    Character& member = Caster(c.characterClass);
    u32 page = SpellPageRules::kMagicItemsPage;
    // The assignment inside the check feeds the page really returned into the next call, so the
    // walk tests the chain and not separate steps.
    for (u32 expected : c.round) EXPECT_EQ(page = SpellPageRules::NextPage(member, page), expected);
  }
}

// A page read from a save may be any number: it becomes the cycle's first.
TEST_F(SpellPageRulesTest, APageOutsideTheCycleBecomesItsFirst) {
  const struct {
    u32 characterClass, page, clamped;
  } cases[] = {
      {kClassMage, 3, 3},       {kClassMage, 0, 1},        {kClassMage, 200, 1}, {kClassBattlemage, 1, 3},
      {kClassBattlemage, 6, 3}, {kClassAdventurer, 2, 5}, {kClassKnight, 5, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "class " << c.characterClass << " page " << c.page);
    EXPECT_EQ(SpellPageRules::ClampPage(Caster(c.characterClass), c.page), c.clamped);
  }
}

TEST_F(SpellPageRulesTest, ASchoolListsTheKnownSpellsWithTheirCost) {
  Character& member = Caster(kClassMage);
  member.intelligence = 19;
  // Fireball is learned before Sparks but expected after it: rows come in id order, 18 then 23,
  // not in the order of learning. Heal is known too and must not appear, as it belongs to another
  // school.
  for (u32 id : {kFireball, kSparks, kHeal}) member.LearnSpell(id);
  SpellPageRows rows;
  SpellPageRules::BuildSchoolRows(member, Spells(), Spells().GetSpell(kSparks)->school, rows);
  std::vector<std::string> expected;
  for (u32 id : {kSparks, kFireball}) {
    const Spell* spell = Spells().GetSpell(id);
    expected.push_back(std::string(spell->name) + "  (" +
                       std::to_string(spell->GetPower(19, kClassMage)) + " sp)");
  }
  EXPECT_EQ(Texts(rows), expected);
  EXPECT_EQ(rows.values[0], (i32)kSparks);
  EXPECT_EQ(rows.values[1], (i32)kFireball);
}

TEST_F(SpellPageRulesTest, TheMagicItemsGroupScrollsAndNameTheirCharges) {
  Character& member = Caster(kClassAdventurer);
  struct Given {
    u32 kind, enchantment, amount;
  };
  // Nine items give three rows: the three Heal scrolls share one, the Sparks staff and the
  // Fireball scroll have their own, and the last four give none.
  const Given given[] = {
      {kKindScroll, kHeal, 1},      {kKindScroll, kHeal, 1}, {11, kSparks, 5},  // a staff
      {kKindScroll, kHeal, 1},      {kKindScroll, kFireball, 1},
      {kKindSpellbook, kHeal, 1},                              // read, never cast
      {13, 60, 3},                                             // a code that names no spell
      {14, kFirstBonusCode + 2, 1},                            // a bonus
      {12, kFireBlast, 0},                                     // no charge left
  };
  std::vector<Item*> items;
  for (const Given& g : given) items.push_back(Give(member, g.kind, g.enchantment, g.amount));
  SpellPageRows rows;
  SpellPageRules::BuildItemRows(member, Spells(), *driver.game.items, rows);

  // Rows follow the pack's order, which the pack sorts itself.
  const ItemList& pack = *member.inventory;
  std::vector<std::string> expected;
  std::vector<i32> values;
  const auto shortName = [&](u32 id) { return std::string(Spells().GetSpell(id)->shortName); };
  // The grouped row carries the pack index of its last Heal scroll, yet it is placed where the
  // first one stands. That is why the last index is searched for before the rows are built.
  i32 lastHeal = -1, healRow = -1;
  for (i32 i = 0; i < pack.Count(); ++i)
    if (pack.At(i)->kind == kKindScroll && pack.At(i)->enchantment == kHeal) lastHeal = i;
  for (i32 i = 0; i < pack.Count(); ++i) {
    const Item* item = pack.At(i);
    if (item == items[0] || item == items[1] || item == items[3]) {
      // Later scrolls of the group add nothing; the first one already made the row and noted its
      // number.
      if (healRow >= 0) continue;
      healRow = (i32)expected.size();
      expected.push_back(std::string("\xb5") + shortName(kHeal) + "  (3 scrolls)");
      values.push_back(lastHeal);
    } else if (item == items[2]) {
      expected.push_back(std::string("\xb6") + shortName(kSparks) + " (5 charges)");
      values.push_back(i);
    } else if (item == items[4]) {
      expected.push_back(std::string("\xb5") + shortName(kFireball) + " (1 charges)");  // a single scroll
      values.push_back(i);
    }
  }
  EXPECT_EQ(Texts(rows), expected);
  // Bounded by both sizes, so a wrong row count is reported by the check above without reading
  // past the expected values.
  for (i32 row = 0; row < rows.count && row < (i32)values.size(); ++row) EXPECT_EQ(rows.values[row], values[row]);
  EXPECT_EQ(items[5]->amount, 0);  // the spellbook's amount cleared
  // Any scroll of the group finds the group's row.
  EXPECT_EQ(SpellPageRules::RowOfItem(rows, pack, pack.IndexOf(items[0])), healRow);
}

TEST_F(SpellPageRulesTest, TheLongShortNamesTakeTheShortWords) {
  Character& member = Caster(kClassAdventurer);
  std::vector<u32> longNamed;
  // The two spells are found by name, so the test does not depend on their ids. Ascending ids put
  // "Hour of Gods" first, which the gifts below rely on.
  for (u32 id = 1; id < SpellTable::kSpellCount; ++id) {
    const char* name = Spells().GetSpell(id)->shortName;
    if (!std::strcmp(name, "Hour of Gods") || !std::strcmp(name, "Harm undead")) longNamed.push_back(id);
  }
  ASSERT_EQ(longNamed.size(), 2u);
  Give(member, kKindScroll, longNamed[0], 1);
  Give(member, kKindScroll, longNamed[0], 1);
  Give(member, 11, longNamed[1], 4);
  SpellPageRows rows;
  SpellPageRules::BuildItemRows(member, Spells(), *driver.game.items, rows);
  std::vector<std::string> texts = Texts(rows);
  // Sorting makes the check independent of the pack's order; the scroll's mark 0xb5 comes before
  // the staff's 0xb6.
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts, (std::vector<std::string>{"\xb5Hour of Gods  (2 scr.)", "\xb6Harm undead (4 ch.)"}));
}

TEST_F(SpellPageRulesTest, TheLineUnderTheDescriptionFollowsIntelligence) {
  // Paralyze lasts 2 turns at intelligence 19 and 1 at 9, where the word turns singular. Stone
  // Skin has nothing to say and must give an empty line.
  const struct {
    u32 spell;
    i32 intelligence;
    const char* line;
  } cases[] = {
      {kHeal, 19, "Heals 47 hp."},       {kParalyze, 19, "Dur: 2 turns."}, {kParalyze, 9, "Dur: 1 turn."},
      {kCurse, 19, "Dur: 3 turns"},      {kCurse, 6, "Dur: 1 turn"},       {kStoneSkin, 19, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    String line;
    SpellPageRules::InfoLine(*Spells().GetSpell(c.spell), c.intelligence, line);
    EXPECT_STREQ(line.CStr(), c.line);
  }
  i32 least = 0, most = 0;
  Spells().GetSpell(kSparks)->GetDamageRange(19, least, most);
  String line;
  SpellPageRules::InfoLine(*Spells().GetSpell(kSparks), 19, line);
  EXPECT_EQ(std::string(line.CStr()), "Dam: " + std::to_string(least) + "-" + std::to_string(most));
}

}  // namespace
