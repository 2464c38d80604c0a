// The spell book: the rows of a school and of the magic items, the school
// key's round by class, the empty pages' words, the book's keys (the
// letter jump among them) and a stolen item's row, on hirelings of the
// built data in the town square; golden frames of a school page and of a
// long magic-items page.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "adventure/AdventureScreen.h"
#include "adventure/SpellBookRules.h"
#include "content/Item.h"
#include "content/ItemCatalogue.h"
#include "content/ItemList.h"
#include "core/Character.h"
#include "core/HirelingRoster.h"
#include "core/Party.h"
#include "platform/Canvas.h"
#include "platform/GameKey.h"
#include "platform/SoundPlayer.h"
#include "platform/TextHelpers.h"
#include "support/GoldenFrame.h"
#include "support/TownFixture.h"
#include "support/ViewTourScene.h"

namespace {

const char kSuite[] = "spellbook";

// Spell ids the cases name.
enum : u32 {
  kDetectMind = 1, kBless = 2, kFirewall = 3, kStoneSkin = 4, kRemoveCurse = 6, kHeal = 8, kMassHeal = 9,
  kCurePoison = 10, kTeleport = 12, kRaiseDead = 13, kCleanWay = 14, kParalyze = 15, kCureParalysis = 16,
  kCurse = 17, kSparks = 18, kFireBlast = 22, kFireball = 23,
};

// A ring of the item catalogue, which casts its enchantment by its charges.
constexpr u32 kRing = 63;

class SpellBook : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scene.Init()) << "the built data and world in " << VARNOK_BIN_DIR;
    scene.game.roster->CreateForNewGame();
    for (i32 i = 0; i < kPartySize; ++i) Party().AddMember(scene.game.roster->At(i));
    for (const ViewTourStop& stop : kViewTour) {
      if (std::strcmp(stop.name, "square_north") != 0) continue;
      ASSERT_TRUE(scene.SetUp(stop));
    }
    kit::SetCurrent(&log);
    scene.game.sound->SetMuted(0);
  }
  void TearDown() override { kit::SetCurrent(&scene.backend); }

  ::Party& Party() { return *scene.game.party; }
  AdventureScreen& Adventure() { return *scene.Adventure(); }
  // The member of the slot made a fresh caster of the class, knowing
  // only the spells given, with an empty inventory.
  Character& Caster(i32 slot, u32 characterClass, std::vector<u32> known) {
    Character& member = *Party().members[slot];
    member.characterClass = characterClass;
    std::memset(member.spells, 0, sizeof member.spells);
    for (u32 id : known) member.LearnSpell(id);
    while (member.inventory->Count() > 0) {
      Item* item = member.inventory->At(0);
      member.RemoveItem(item);
      delete item;
    }
    member.firstSchool = 1;
    member.readySpell = -1;
    return member;
  }
  Item* Give(Character& member, u32 kind, u32 enchantment, u32 amount) {
    Item* item = scene.game.items->CreateItem(kind, 0);
    item->enchantment = (u8)enchantment;
    item->amount = (u8)amount;
    member.AddItem(item);
    return item;
  }
  // The down key until the book's row names the item; the row.
  i32 ChooseRowOf(const Item* item) {
    const SpellBookList& list = Adventure().spellBookRows;
    const ItemList& inventory = *Adventure().SpellBookMember()->inventory;
    i32 row = 0;
    while (row < list.count && inventory.At(list.entries[row]) != item) ++row;
    EXPECT_LT(row, list.count);
    for (i32 i = 0; i < row; ++i) Key(kKeyDown);
    EXPECT_EQ(Adventure().spellBookList.selection, row);
    return row;
  }
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    const SpellBookList& list = scene.Adventure()->spellBookRows;
    for (i32 i = 0; i < list.count; ++i) rows.push_back(list.texts[i]);
    return rows;
  }
  u32 Key(u32 key) {
    ++scene.game.frameCounter;
    return Adventure().OnKey(key, nullptr);
  }
  void DrawSquare() {
    scene.game.canvas->Clear(scene.game.colours[0].Value());
    Adventure().DrawView(0);
    Adventure().DrawBottomPanel();
  }

  ViewTourScene scene;
  TownSoundLog log;
};

// A magic item's row text as the book writes it.
std::string ItemRow(u8 icon, const char* text) { return std::string(1, (char)icon) + text; }

TEST_F(SpellBook, ASchoolListsItsKnownSpellsInIdOrder) {
  struct Case {
    u32 characterClass;
    u32 school;
    std::vector<u32> known;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {kClassMage, 1, {kCurePoison, kHeal, kSparks, kBless}, {"Bless", "Heal", "Cure poison"}},
      {kClassMage, 2, {kTeleport, kFirewall, kHeal}, {"Firewall", "Teleport"}},
      {kClassMage, 3, {kCurse, kDetectMind, kCleanWay}, {"Detect mind", "Clean Way", "Curse"}},
      {kClassBattlemage, 4, {kFireball, kSparks, kCurse}, {"Sparks", "Fireball"}},
      {kClassMage, 4, {kHeal, kBless}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "class " << c.characterClass << " school " << c.school);
    Character& member = Caster(0, c.characterClass, c.known);
    member.firstSchool = c.school;
    Adventure().BuildSpellList(&member);
    EXPECT_EQ(Rows(), c.rows);
    EXPECT_EQ(Adventure().spellBookRows.magicItems, 0u);
    // With nothing chosen before, the first row is chosen.
    EXPECT_EQ(member.readySpell, c.rows.empty() ? -1 : Adventure().spellBookRows.entries[0]);
  }
  // A chosen spell of the school stays chosen.
  Character& member = Caster(0, kClassMage, {kCurse, kDetectMind, kCleanWay});
  member.firstSchool = 3;
  member.readySpell = (i32)kCurse;
  Adventure().BuildSpellList(&member);
  EXPECT_EQ(Adventure().spellBookList.selection, 2);
  EXPECT_EQ(member.readySpell, (i32)kCurse);
}

TEST_F(SpellBook, TheMagicItemsPageGroupsScrollsAndSkipsWhatCastsNothing) {
  Character& member = Caster(0, kClassAdventurer, {});
  member.firstSchool = SpellBookRules::kMagicItems;
  member.readySpell = 3;  // an index from before: the page chooses afresh
  Item* firstHeal = Give(member, 85, kHeal, 1);
  Item* sparksScroll = Give(member, 85, kSparks, 1);
  Item* lastHeal = Give(member, 85, kHeal, 1);
  struct Shown {
    u32 kind, enchantment, amount;
    const char* row;  // null: skipped
  };
  const Shown items[] = {
      {27, kStoneSkin, 2, "\xb0Stone skin (2)"},  // shield
      {11, kSparks, 5, "\xb6Sparks (5)"},        // staff
      {59, kHeal, 4, "\xb3Heal (4)"},            // amulet
      {56, kBless, 3, "\xb4" "Bless (3)"},       // necklace
      {63, kFireball, 1, "\xb2" "Fireball (1)"}, // ring
      {74, kCurePoison, 2, "\xb1" "Cure poison (2)"},  // gem
      {65, kBless, 1, " Bless (1)"},             // an apple: no icon
      {12, kFireBlast, 0, nullptr},              // a staff without charges
      {14, kFirstBonusCode + 2, 1, nullptr},     // a bonus, not a spell
      {4, 0, 1, nullptr},                        // no enchantment
      {13, 60, 3, nullptr},                      // a code past the spells
      {kKindSpellbook, kHeal, 1, nullptr},       // a book is read, not cast
  };
  std::vector<Item*> given;
  for (const Shown& s : items) given.push_back(Give(member, s.kind, s.enchantment, s.amount));
  Adventure().BuildSpellList(&member);

  const SpellBookList& list = Adventure().spellBookRows;
  EXPECT_EQ(list.magicItems, 1u);
  const ItemList& inventory = *member.inventory;
  // Each row by its item: rows follow the inventory's order.
  std::vector<std::string> expected;
  std::vector<i32> entries;
  for (i32 index = 0; index < inventory.Count(); ++index) {
    const Item* item = inventory.At(index);
    if (item == firstHeal) {
      expected.push_back(ItemRow(181, "Heal (2)"));
      entries.push_back(inventory.IndexOf(lastHeal));  // the group casts its last scroll
    } else if (item == sparksScroll) {
      expected.push_back(ItemRow(181, "Sparks (1)"));
      entries.push_back(index);
    }
    for (size_t i = 0; i < given.size(); ++i) {
      if (given[i] != item || !items[i].row) continue;
      expected.push_back(items[i].row);
      entries.push_back(index);
    }
  }
  EXPECT_EQ(Rows(), expected);
  ASSERT_EQ((size_t)list.count, entries.size());
  for (i32 row = 0; row < list.count; ++row) EXPECT_EQ(list.entries[row], entries[row]) << row;
  EXPECT_EQ(list.scrollCounts[list.RowOfEntry(inventory.IndexOf(lastHeal))], 2u);
  EXPECT_EQ(given.back()->amount, 0);  // the spellbook's amount is cleared
  EXPECT_EQ(member.readySpell, list.entries[0]);
}

TEST_F(SpellBook, TheSchoolKeyGoesRoundTheSchoolsOfTheClass) {
  struct Case {
    u32 characterClass;
    std::vector<u32> round;  // from school 5
  };
  const Case cases[] = {
      {kClassMage, {1, 2, 3, 4, 5}},
      {kClassCleric, {1, 2, 5}},
      {kClassKnight, {1, 5}},
      {kClassBattlemage, {3, 4, 5}},
      {kClassAdventurer, {5}},  // the magic items only: the key keeps them
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "class " << c.characterClass);
    Character& member = Caster(0, c.characterClass, {});
    member.firstSchool = 5;
    for (u32 school : c.round) {
      member.firstSchool = SpellBookRules::NextSchool(member);
      EXPECT_EQ(member.firstSchool, school);
    }
  }
}

TEST_F(SpellBook, AnEmptyPageSaysWhoLacksWhat) {
  struct Case {
    u32 school;
    const char* text;
  };
  const Case cases[] = {
      {1, "Mira doesn't know Cure spells yet."},   {2, "Mira doesn't know Party spells yet."},
      {3, "Mira doesn't know Curse spells yet."},  {4, "Mira doesn't know Attack spells yet."},
      {5, "Mira doesn't have magic items."},       {0, "Mira doesn't know  spells yet."},
  };
  for (const Case& c : cases) {
    String text;
    SpellBookRules::EmptyPageText("Mira", c.school, text);
    EXPECT_STREQ(text.CStr(), c.text) << c.school;
  }
}

// A member's name read from a save may hold line ends, which the note's
// font would take for the end of its text or of a line: the empty page
// names her with a mark for each and says the rest of its sentence, as it
// does for the name of marks it shows.
TEST_F(SpellBook, LineEndsInAMembersNameEndNoNote) {
  const struct {
    const char* name;
    const char* drawn;
  } cases[] = {{"Mi\nra", "Mi?ra"}, {"Mira\r", "Mira?"}, {"\r\nMira", "??Mira"}};
  Character& member = Caster(0, kClassMage, {});
  Adventure().SelectCharacter(0, 0);
  Adventure().OpenSpellBook();
  ASSERT_EQ(Adventure().spellBookRows.count, 0) << "the page of a school she knows nothing of";
  auto frame = [&] {
    DrawSquare();
    Adventure().DrawSpellBook(18, 20);
    return std::vector<u8>(scene.game.canvas->frameBuffer, scene.game.canvas->frameBuffer + Canvas::kPixelCount);
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.drawn);
    delete[] member.name;
    member.name = StrDup(c.drawn);
    const std::vector<u8> marked = frame();
    delete[] member.name;
    member.name = StrDup(c.name);
    EXPECT_TRUE(frame() == marked) << "the book is the one of the marked name";
    EXPECT_STREQ(member.name, c.name) << "the member keeps her name as stored";
  }
}

TEST_F(SpellBook, TheBookKeysMoveJumpTurnSwitchAndClose) {
  Character& mage = Caster(0, kClassMage, {kBless, kRemoveCurse, kHeal, kMassHeal, kCurePoison, kRaiseDead,
                                           kCureParalysis, kParalyze});
  Character& cleric = Caster(1, kClassCleric, {kStoneSkin});
  cleric.firstSchool = 2;
  Adventure().SelectCharacter(0, 0);
  Adventure().OpenSpellBook();
  EXPECT_EQ(Adventure().overlay, (u32)AdventureScreen::kOverlaySpellBook);
  EXPECT_TRUE(log.Played(kSoundPage));
  EXPECT_EQ(mage.readySpell, (i32)kBless);

  // The arrows move the choice; the Back key is the letter c and jumps,
  // round the list, to the next row beginning with it.
  Key(kKeyDown);
  EXPECT_EQ(mage.readySpell, (i32)kRemoveCurse);
  const u32 jumps[] = {kCurePoison, kCureParalysis, kCurePoison};
  for (u32 id : jumps) {
    Key(kKeyBack);
    EXPECT_EQ(mage.readySpell, (i32)id);
  }
  Key(kKeyUp);
  EXPECT_EQ(mage.readySpell, (i32)kMassHeal);
  Key(kKeyLeft);  // left and right do nothing
  EXPECT_EQ(mage.readySpell, (i32)kMassHeal);

  // The school key turns the page and chooses its first row.
  log.played.clear();
  Key(kKeySoftLeft);
  EXPECT_EQ(mage.firstSchool, 2u);
  EXPECT_EQ(Adventure().spellBookRows.count, 0);
  EXPECT_EQ(mage.readySpell, -1);
  EXPECT_TRUE(log.Played(kSoundPage));
  Key(kKeySoftLeft);
  EXPECT_EQ(mage.firstSchool, 3u);
  EXPECT_EQ(mage.readySpell, (i32)kParalyze);

  // A digit opens the book on that member's page.
  Key(kKeyDigit0 + 2);
  EXPECT_EQ(Adventure().activeCharacter, 1);
  EXPECT_EQ(Adventure().overlay, (u32)AdventureScreen::kOverlaySpellBook);
  EXPECT_EQ(Rows(), std::vector<std::string>{"Stone skin"});
  EXPECT_EQ(cleric.readySpell, (i32)kStoneSkin);

  // The member who acts next brings the rows along.
  Adventure().SetActiveCharacter(0);
  EXPECT_EQ(Rows(), std::vector<std::string>{"Paralyze"});

  log.played.clear();
  Key(kKeySoftRight);
  EXPECT_EQ(Adventure().overlay, (u32)AdventureScreen::kOverlayNone);
  EXPECT_TRUE(log.Played(kSoundMessage));
}

// A thief takes from the inventory during the monsters' turn while the
// book stays open. The item chosen is cast as itself wherever the theft
// moved it, and the charge it gave shows in the book at once.
TEST_F(SpellBook, AChosenMagicItemIsCastAsItselfWhereverATheftMovesIt) {
  Character& member = Caster(0, kClassAdventurer, {});
  member.firstSchool = SpellBookRules::kMagicItems;
  for (u32 spell : {kSparks, kFireBlast, kFireball}) Give(member, kRing, spell, 3);
  Adventure().SelectCharacter(0, 0);
  Adventure().OpenSpellBook();
  ASSERT_EQ(Adventure().spellBookRows.count, 3);
  Item* chosen = member.inventory->At(2);
  ChooseRowOf(chosen);

  Item* taken = member.inventory->At(0);
  member.RemoveItem(taken);
  delete taken;
  Key(kKeyAction);
  EXPECT_EQ(chosen->amount, 2) << "cast from its new place";
  const SpellBookList& rows = Adventure().spellBookRows;
  ASSERT_EQ(rows.count, 2);
  i32 row = 0;
  while (row < rows.count && member.inventory->At(rows.entries[row]) != chosen) ++row;
  ASSERT_LT(row, rows.count);
  EXPECT_NE(Rows()[row].find("(2)"), std::string::npos) << "the book shows the charge spent";
}

// The ring chosen is taken; a ring just like it now stands in its place
// and is not cast instead.
TEST_F(SpellBook, AChosenMagicItemTakenWhileTheBookIsOpenCastsNothing) {
  Character& member = Caster(0, kClassAdventurer, {});
  member.firstSchool = SpellBookRules::kMagicItems;
  Give(member, kRing, kSparks, 3);
  Give(member, kRing, kSparks, 3);
  Adventure().SelectCharacter(0, 0);
  Adventure().OpenSpellBook();
  ChooseRowOf(member.inventory->At(0));
  Item* chosen = member.inventory->At(0);
  Item* twin = member.inventory->At(1);

  member.RemoveItem(chosen);
  delete chosen;
  Key(kKeyAction);
  EXPECT_EQ(twin->amount, 3);
  EXPECT_EQ(Adventure().overlay, (u32)AdventureScreen::kOverlaySpellBook) << "the book is drawn again";
  EXPECT_EQ(Adventure().spellBookRows.count, 1);
  EXPECT_EQ(Adventure().spellBookList.selection, 0);
}

// The golden frames: the healing page with its third row chosen, and a
// long magic-items page scrolled down with both arrows lit.
TEST_F(SpellBook, TheBookDrawsItsGoldenFramesOverTheView) {
  Caster(0, kClassMage, {kBless, kRemoveCurse, kHeal, kMassHeal, kCurePoison});
  Adventure().SelectCharacter(0, 0);
  DrawSquare();
  Adventure().OpenSpellBook();
  Key(kKeyDown);
  Key(kKeyDown);
  Adventure().DrawSpellBook(18, 20);
  EXPECT_TRUE(golden::MatchesGolden(kSuite, "healing_page", *scene.game.canvas));

  Character& member = Caster(0, kClassMage, {});
  member.firstSchool = SpellBookRules::kMagicItems;
  const u32 kinds[] = {27, 11, 59, 56, 63, 74, 85, 85, 85};
  const u32 spells[] = {kStoneSkin, kSparks, kHeal, kBless, kFireball, kCurePoison, kHeal, kParalyze, kHeal};
  for (int i = 0; i < 9; ++i) Give(member, kinds[i], spells[i], 3);
  DrawSquare();
  Adventure().OpenSpellBook();
  ASSERT_EQ(Adventure().spellBookRows.count, 8);
  for (int i = 0; i < 7; ++i) Key(kKeyDown);
  Key(kKeyUp);
  EXPECT_EQ(Adventure().spellBookList.top, 1);
  Adventure().DrawSpellBook(18, 20);
  EXPECT_TRUE(golden::MatchesGolden(kSuite, "magic_items_scrolled", *scene.game.canvas));
}

}  // namespace
