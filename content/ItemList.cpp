/*
 * Keeps a list of owned items in display order and moves them to and from saved records. Insert
 * finds each place through GoesBefore, which compares the catalogue's sort keys and then finer
 * details. AddMoney, MoveAllTo, Resort and SerializeOld all go through Insert, while Load appends
 * in stored order. Both readers pass each item through AcceptRead before it joins the list.
 */
#include "content/ItemList.h"

#include "content/Item.h"
#include "content/ItemCatalogue.h"
#include "content/ItemKind.h"
#include "content/SpellTable.h"
#include "core/GameCore.h"
#include "platform/RecordStream.h"
#include "platform/TextHelpers.h"

namespace {

// The sort key of a kind the catalogue has no row for: after everything.
constexpr u32 kUnknownSortKey = 99;

}  // namespace

// The list owns its items from the start, and cell -1, -1 stands for no cell.
ItemList::ItemList(GameCore* game_) : game(game_), pileId(0), cellX(-1), cellY(-1), items(10) { items.owns = 1; }

ItemList::~ItemList() {}

u32 ItemList::SortKeyOf(const Item* item) const {
  ItemCatalogue* catalogue = game ? game->items : nullptr;
  if (!catalogue || !ItemCatalogue::IsKind(item->kind)) return kUnknownSortKey;
  return catalogue->GetKind(item->kind)->sortKey;
}

// Anything without a spell enchantment gets 0 and so sorts ahead of scrolls with a higher key.
u32 ItemList::ScrollKeyOf(const Item* item) const {
  if (!game || !game->spells || !IsSpellEnchantment(item->enchantment)) return 0;
  return game->spells->GetSpell(item->enchantment)->scrollKey;
}

int ItemList::GoesBefore(const Item* item, const Item* existing) const {
  u32 key = SortKeyOf(item), other = SortKeyOf(existing);
  if (other > key) return 1;
  if (other < key) return 0;
  if (item->kind == kKindScroll) return ScrollKeyOf(existing) > ScrollKeyOf(item);
  return existing->variant > item->variant || existing->enchantment > item->enchantment;
}

// Scans for the first item that must stand behind the new one. With sort keys 11, 15 and 27 in the
// list, key 14 goes in at index 1. GoesBefore returns 0 for an equal item, so the scan passes it.
// With no match the item goes last.
void ItemList::Insert(Item* item) {
  if (!item) return;
  i32 n = items.Count();
  i32 at = n;
  for (i32 i = 0; i < n; ++i) {
    if (GoesBefore(item, items.Get(i))) {
      at = i;
      break;
    }
  }
  items.InsertAt(at, item);
}

// Each call adds a separate money item with the amount in valueBonus; existing money is not topped
// up.
void ItemList::AddMoney(i32 amount) {
  if (!game || !game->items) return;
  Item* money = game->items->CreateItem(kKindMoney, 0);
  money->valueBonus = amount;
  Insert(money);
}

Item* ItemList::FindByTag(const char* text) const {
  if (!text || !text[0]) return nullptr;
  for (i32 i = 0; i < items.Count(); ++i) {
    Item* item = items.Get(i);
    if (item->tag && StrICmp(item->tag, text) == 0) return item;
  }
  return nullptr;
}

// The item leaves the list undeleted, so the caller must take it over or delete it.
Item* ItemList::TakeByTag(const char* text) {
  Item* item = FindByTag(text);
  if (item) Remove(item);
  return item;
}

void ItemList::Remove(Item* item) { items.RemoveAt(items.IndexOf(item)); }

Item* ItemList::RemoveAt(i32 index) { return items.RemoveAt(index); }

void ItemList::Clear() {
  while (items.Count() > 0) delete items.RemoveAt(0);
}

void ItemList::MoveAllTo(ItemList& other) {
  // Without this test the loop would remove and reinsert its own items for ever.
  if (&other == this) return;
  while (items.Count() > 0) other.Insert(items.RemoveAt(0));
}

void ItemList::Resort() {
  PointerStack<Item> holding(10);
  // The items are only passing through, so the holding stack must not own them.
  holding.owns = 0;
  while (items.Count() > 0) holding.InsertAt(0, items.Pop());
  while (holding.Count() > 0) Insert(holding.Pop());
}

int ItemList::AcceptRead(Item* item) const {
  ItemCatalogue* catalogue = game ? game->items : nullptr;
  if (!ItemCatalogue::IsKind(item->kind)) return 0;
  // Without a catalogue the variant and colour cannot be checked, so a known kind is accepted as
  // read.
  if (!catalogue) return 1;
  ItemKind* kind = catalogue->GetKind(item->kind);
  // An unknown variant would be looked up by every rule that names,
  // values or draws the item.
  if (!kind->HasVariant(item->variant)) return 0;
  if (item->colour >= ItemCatalogue::kColourCount) item->colour = kind->GetVariantColour(item->variant);
  if (item->enchantment && !IsSpellEnchantment(item->enchantment) && !IsBonusEnchantment(item->enchantment))
    item->enchantment = 0;
  return 1;
}

void ItemList::Save(RecordStream& stream, u32 version) {
  u32 count = (u32)items.Count();
  // A cell of -1 is stored as 255, and the i8 casts in Load turn it back into -1.
  u8 x = (u8)cellX, y = (u8)cellY;
  stream.U8(pileId);
  stream.U32(count);
  stream.U8(x);
  stream.U8(y);
  for (i32 i = 0; i < items.Count(); ++i) items.Get(i)->Save(stream, version);
}

void ItemList::Load(RecordStream& stream, u32 version) {
  u32 count = 0;
  u8 x = 0, y = 0;
  stream.U8(pileId);
  stream.U32(count);
  stream.U8(x);
  stream.U8(y);
  cellX = (i8)x;
  cellY = (i8)y;
  // Every item takes at least one byte, so a count beyond the record ends
  // with the stream's failure, not with billions of empty items.
  for (u32 i = 0; i < count && !stream.Failed(); ++i) {
    Item* item = new Item;
    item->Load(stream, version);
    if (stream.Failed() || !AcceptRead(item)) {
      // The rejected item has already been read from the stream, so the next one starts at its own
      // data.
      delete item;
      continue;
    }
    items.Push(item);
  }
}

void ItemList::SerializeOld(RecordStream& stream, u32 version) {
  u32 count = 0;
  stream.U8(pileId);
  stream.U32(count);
  if (version >= 5) {
    u8 x = 0, y = 0;
    stream.U8(x);
    stream.U8(y);
    cellX = (i8)x;
    cellY = (i8)y;
  } else {
    // Records before version 5 hold no cell.
    cellX = cellY = -1;
  }
  for (u32 i = 0; i < count && !stream.Failed(); ++i) {
    Item* item = new Item;
    item->SerializeOld(stream, version);
    if (stream.Failed() || !AcceptRead(item)) {
      delete item;
      continue;
    }
    Insert(item);
  }
}
