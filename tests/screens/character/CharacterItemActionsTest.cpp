#include <string>
#include <vector>

#include "content/ItemKind.h"
#include "content/Spell.h"
#include "content/SpellTable.h"
#include "platform/GameKey.h"
#include "screens/character/CharacterScreenTestGame.h"

namespace {

// The action key on the items page, on a member whose pack holds only
// what each test gives.
class CharacterItemActions : public CharacterScreenTestGame {
 protected:
  void SetUp() override {
    CharacterScreenTestGame::SetUp();
    EmptyPack(Member(0));
  }

  static void EmptyPack(Character* member) {
    while (member->inventory->Count() > 0) {
      Item* item = member->inventory->At(0);
      member->RemoveItem(item);
      delete item;
    }
  }
  u32 FirstKindWith(u32 flag) {
    for (u32 id = 0; id < 256; ++id) {
      ItemKind* kind = driver.game.items->GetKind(id);
      if (kind && (kind->flags & flag) && kind->variantCount > 0) return id;
    }
    return 0;
  }
  // The screen opened on member 0 with the cursor on the item's cell, the
  // page drawn again as the cursor keys leave it.
  void OpenWithCursorOn(Item* item) {
    OpenOnMember(0);
    ASSERT_EQ(CurrentScreen(), (u32)kScreenCharacter);
    CharacterScreen& screen = Screen();
    screen.BuildItemCells();
    const i32 index = Member(0)->inventory->IndexOf(item);
    for (i32 cell = 0; cell < screen.cellCount; ++cell)
      if (index >= screen.cellFirstItem[cell] && index < screen.cellFirstItem[cell] + screen.cellSize[cell]) {
        screen.selectedCell = cell;
        screen.selectedItem = Member(0)->inventory->At(screen.cellFirstItem[cell]);
        screen.Draw();
        return;
      }
    FAIL() << "no cell holds the item";
  }
  u32 Action() {
    u32 word = 0;
    return Screen().HandleSoftKeyLayoutKeys(kKeyAction, &word);
  }
  std::string Message() { return Screen().messageText.CStr(); }
  static bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
  }
};

TEST_F(CharacterItemActions, TheActionKeyWieldsASwordAndRemovesItAgain) {
  Item* sword = GiveMember(0, FirstKindWith(kItemWeapon), 0);
  ASSERT_NE(sword, nullptr);
  OpenOnMember(0);
  ASSERT_EQ(Screen().selectedItem, sword);  // the only cell
  const std::string name = Member(0)->name;
  const std::string kinds[2] = {" wielded ", " removed "};
  const std::string sounds[2] = {"wear", "unwear"};
  for (int press = 0; press < 2; ++press) {
    SCOPED_TRACE(press);
    driver.MarkSounds();
    Keys("action");
    EXPECT_EQ(Member(0)->IsEquipped(sword), press == 0 ? 1 : 0);
    EXPECT_EQ(Message().rfind(name + kinds[press], 0), 0u) << Message();
    EXPECT_EQ(driver.SoundsSinceMark(), std::vector<std::string>{sounds[press]});
    EXPECT_EQ(CurrentScreen(), (u32)kScreenCharacter);
  }
}

// A weapon whose kind names no slot to wear it in cannot go on: nothing is
// said to have been wielded.
TEST_F(CharacterItemActions, AnItemWithNoSlotIsNotSaidToBeWielded) {
  const u32 kindId = FirstKindWith(kItemWeapon);
  ItemKind* kind = driver.game.items->GetKind(kindId);
  Item* sword = GiveMember(0, kindId, 0);
  ASSERT_NE(sword, nullptr);
  OpenWithCursorOn(sword);
  const u8 slot = kind->slot;
  kind->slot = 20;
  Screen().messageText = "before";
  driver.MarkSounds();
  Action();
  kind->slot = slot;
  EXPECT_EQ(Member(0)->IsEquipped(sword), 0);
  EXPECT_EQ(Message(), "before");
  EXPECT_EQ(driver.SoundsSinceMark(), std::vector<std::string>{"message"});
}

// Drinking re-places the cursor: the same cell while it exists, else the
// new last cell, else nothing.
TEST_F(CharacterItemActions, DrinkingThePotionUnderTheCursorReplacesTheCursor) {
  Item* sword = GiveMember(0, FirstKindWith(kItemWeapon), 0);
  ASSERT_NE(sword, nullptr);
  struct Case {
    i32 potions;  // of one kind, beside the sword
    u32 withSword;
    i32 cellAfter;  // -1 nothing selected
    i32 sizeAfter;  // of that cell
  } cases[] = {
      {3, 1, 1, 2},   // the stack of three leaves a cell of two under the cursor
      {1, 1, 0, 1},   // the only item of the last cell: the cursor goes to the new last cell
      {1, 0, -1, 0},  // the last item of all: nothing is selected
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.potions);
    if (!c.withSword) {
      Member(0)->RemoveItem(sword);
      delete sword;
      sword = nullptr;
    }
    Item* potion = nullptr;
    for (i32 n = 0; n < c.potions; ++n) potion = GiveMember(0, kKindPotion, 3);
    ASSERT_NE(potion, nullptr);
    OpenWithCursorOn(potion);
    ASSERT_EQ(Screen().selectedCell, Screen().cellCount - 1);  // potions sort after weapons
    EXPECT_EQ(Action(), 0u);
    EXPECT_EQ(Screen().selectedCell, c.cellAfter);
    if (c.cellAfter < 0) {
      EXPECT_EQ(Screen().selectedItem, nullptr);
      EXPECT_EQ(Screen().cellCount, 0);
    } else {
      EXPECT_EQ(Screen().cellSize[c.cellAfter], c.sizeAfter);
      EXPECT_EQ(Screen().selectedItem, Member(0)->inventory->At(Screen().cellFirstItem[c.cellAfter]));
    }
    // Leave the screen for the next case, drinking what the case left.
    Keys("star");
    while (Member(0)->inventory->Count() > (sword ? 1 : 0)) {
      Item* rest = Member(0)->inventory->At(Member(0)->inventory->Count() - 1);
      Member(0)->RemoveItem(rest);
      delete rest;
    }
  }
}

// The potion alone on the grid's last row, scrolled to: after it the cursor
// is on the new last cell, and the grid scrolls back to show it.
TEST_F(CharacterItemActions, TheCursorOnTheNewLastCellIsShown) {
  OpenOnMember(0);
  const i32 page = Screen().gridColumns * Screen().gridRows;
  ASSERT_GT(page, 0);
  Keys("star");
  for (i32 n = 0; n < page; ++n) ASSERT_NE(GiveMember(0, FirstKindWith(kItemWeapon), 0), nullptr);
  Item* potion = GiveMember(0, kKindPotion, 5);
  OpenWithCursorOn(potion);
  ASSERT_EQ(Screen().selectedCell, page);
  Screen().memberScroll[0] = page;
  Action();
  const i32 scroll = Screen().memberScroll[0];
  EXPECT_EQ(Screen().selectedCell, page - 1);
  EXPECT_LE(scroll, page - 1);
  EXPECT_LT(page - 1, scroll + page);
  EXPECT_EQ(scroll % Screen().gridColumns, 0);
}

TEST_F(CharacterItemActions, APotionsMessageShowsThePointsAfterIt) {
  Character& member = *Member(0);
  struct Case {
    u32 potion;
    bool healing;
  } cases[] = {{3, true}, {1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.potion);
    member.hp = 1;
    member.poison = 5;
    Item* potion = GiveMember(0, kKindPotion, c.potion);
    ASSERT_NE(potion, nullptr);
    OpenWithCursorOn(potion);
    driver.MarkSounds();
    Action();
    EXPECT_EQ(member.inventory->Count(), 0);
    EXPECT_EQ(Message().rfind(std::string(member.name) + " quaffs ", 0), 0u) << Message();
    if (c.healing) {
      EXPECT_GT(member.hp, 1);
      EXPECT_TRUE(EndsWith(Message(), " (hp: " + std::to_string(member.hp) + "/" + std::to_string(member.maxHp) + ")."))
          << Message();
    } else {
      EXPECT_EQ(member.GetPoison(), 0);
      EXPECT_EQ(Message().find('('), std::string::npos) << Message();
    }
    EXPECT_EQ(driver.SoundsSinceMark(), std::vector<std::string>{"potion"});
    Keys("star");
  }
}

TEST_F(CharacterItemActions, ARefusedPotionIsKept) {
  Character& member = *Member(0);
  Item* potion = GiveMember(0, kKindPotion, 5);
  ASSERT_NE(potion, nullptr);
  OpenWithCursorOn(potion);
  Adventure().roundFlag = 1;
  member.roundFlag = 0;
  Action();
  Adventure().roundFlag = 0;
  EXPECT_EQ(member.inventory->IndexOf(potion), 0);
  EXPECT_EQ(Message(), std::string(member.name) + " has finished the attack round, so can't quaff a potion.");
}

// A book is used up only when its spell is learnt; the description says why
// it is kept. Enchantments naming no spell (0, a bonus code) are kept too.
TEST_F(CharacterItemActions, ASpellbookIsUsedUpOnlyWhenItsSpellIsLearnt) {
  Character& member = *Member(0);
  ASSERT_TRUE(member.IsCaster()) << "the first member of a new game casts";
  u32 learnable = 0, foreign = 0;
  for (u32 id = 1; id < SpellTable::kSpellCount; ++id) {
    const Spell* spell = driver.game.spells->GetSpell(id);
    if (!spell) continue;
    const i32 value = member.GetClassValue(spell->school);
    if (value != 0 && !member.KnowsSpell(id) && !learnable) learnable = id;
    if (value == 0 && !foreign) foreign = id;
  }
  ASSERT_NE(learnable, 0u);
  ASSERT_NE(foreign, 0u) << "a school the class cannot learn";
  struct Case {
    u32 enchantment;
    const char* verdict;  // the description's end when kept, null when learnt
  } cases[] = {
      {learnable, nullptr},
      {learnable, "already knows this spell."},  // the same spell again
      {foreign, "can't learn this spell."},
      {0, "can't learn this spell."},
      {130, "can't learn this spell."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.enchantment);
    Item* book = GiveMember(0, kKindSpellbook, 0);
    ASSERT_NE(book, nullptr);
    book->enchantment = (u8)c.enchantment;
    OpenWithCursorOn(book);
    driver.MarkSounds();
    Action();
    if (!c.verdict) {
      EXPECT_EQ(member.inventory->IndexOf(book), -1);
      EXPECT_TRUE(member.KnowsSpell(c.enchantment));
      EXPECT_EQ(Message(), std::string("The ") + driver.game.spells->GetSpell(c.enchantment)->name +
                               " spell has been copied to the spellbook of " + member.name + ".");
      EXPECT_EQ(driver.SoundsSinceMark(), std::vector<std::string>{"page"});
    } else {
      EXPECT_EQ(member.inventory->IndexOf(book), 0);
      EXPECT_TRUE(EndsWith(Message(), std::string("\r") + member.name + " " + c.verdict)) << Message();
      EXPECT_EQ(driver.SoundsSinceMark(), std::vector<std::string>{"message"});
      member.RemoveItem(book);
      delete book;
    }
    Keys("star");
  }
}

}  // namespace
