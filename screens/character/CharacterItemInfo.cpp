/*
 * Composes the message about the selected item, with DescribeSelectedItem building the text and
 * reporting the enchanted and quest flags from which ShowSelectedItemInfo then picks the colour.
 */
#include "content/Item.h"
#include "content/ItemCatalogue.h"
#include "content/ItemKind.h"
#include "content/Spell.h"
#include "core/Character.h"
#include "screens/character/CharacterScreen.h"

// Spellbooks sit in equipment slot 21.
static constexpr u8 kSpellbookSlot = 21;

void CharacterScreen::DescribeSelectedItem(String& text, u32& enchanted, u32& questItem) {
  text = "";
  enchanted = questItem = 0;
  ItemKind* kind = KindOf(selectedItem);
  if (!kind) return;
  GetItemDescription(kind, selectedItem, text, enchanted, questItem, 0);
  String title, prefix;
  GetItemListTitle(title, prefix, activeMember, selectedItem);
  if (prefix.Length() > 0) {
    prefix.Append(text.CStr());
    text = prefix.CStr();
  }
  // Books get a verdict, while potions and scrolls get their stack size; the bounds check keeps
  // selectedCell inside the filled part of cellSize. A stack of three ends the text with (3).
  if (kind->slot == kSpellbookSlot) AppendSpellbookVerdict(text, kind);
  else if ((selectedItem->kind == kKindPotion || selectedItem->kind == kKindScroll) &&
           (view == kViewItems || view == kViewShopGoods) && activeMember && selectedCell >= 0 &&
           selectedCell < cellCount)
    text.AppendFormat(" (%u)", (u32)cellSize[selectedCell]);
}

// Whether the active member knows, may learn or may never learn the book's spell.
void CharacterScreen::AppendSpellbookVerdict(String& text, const ItemKind* kind) {
  if (!activeMember) return;
  const Spell* spell = kind->EnchantmentSpell(selectedItem->enchantment);
  // A book that names no spell counts as class value 0, so it takes the "can't learn" branch and
  // spell is never null where its id is read below.
  i32 classValue = spell ? activeMember->GetClassValue(spell->school) : 0;
  text.AppendFormat("\r%s ", ShownName(activeMember).CStr());
  if (classValue == 0) text.Append("can't learn this spell.");
  else if (activeMember->KnowsSpell(spell->id)) text.Append("already knows this spell.");
  else text.Append("can learn this spell!");
}

void CharacterScreen::ShowSelectedItemInfo() {
  String text;
  u32 enchanted = 0, questItem = 0;
  DescribeSelectedItem(text, enchanted, questItem);
  // The quest colour wins when both flags are set.
  ColourValue colour = questItem ? colours[kQuestOrange] : enchanted ? colours[kEnchantedBlue] : colours[kMessageGrey];
  ShowMessage(text.CStr(), 1, colour);
}
