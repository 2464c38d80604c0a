#pragma once
#include "content/Item.h"
#include "platform/PointerStack.h"
#include "platform/Types.h"

class GameCore;
class Item;
class RecordStream;

// An owned, ordered collection of items: an inventory, an item pile in a
// map cell, a monster's loot, a container's or a shop's stock. The items
// stay in display order (money first, then weapons, armour, clothes...),
// so every screen shows a list as it stands.
class ItemList {
 public:
  explicit ItemList(GameCore* game);
  ~ItemList();
  ItemList(const ItemList&) = delete;
  ItemList& operator=(const ItemList&) = delete;

  i32 Count() const { return items.Count(); }
  Item* At(i32 index) const { return items.Get(index); }
  i32 IndexOf(const Item* item) const { return items.IndexOf(item); }

  // Takes ownership and places the item in display order.
  void Insert(Item* item);
  void AddMoney(i32 amount);
  Item* FindByTag(const char* text) const;
  Item* TakeByTag(const char* text);
  void Remove(Item* item);
  Item* RemoveAt(i32 index);
  void Clear();
  void MoveAllTo(ItemList& other);
  void Resort();

  // The pile save form; Load appends in stored order, dropping items the
  // catalogue does not know.
  void Save(RecordStream& stream, u32 version = kFlaggedItemVersion);
  void Load(RecordStream& stream, u32 version);
  // The old pile form of the map databases; items are placed in order.
  void SerializeOld(RecordStream& stream, u32 version);

  GameCore* game;
  u8 pileId;
  i8 cellX;
  i8 cellY;
  PointerStack<Item> items;

 private:
  // 1 when the item belongs in front of an item already at that place.
  int GoesBefore(const Item* item, const Item* existing) const;
  u32 SortKeyOf(const Item* item) const;
  u32 ScrollKeyOf(const Item* item) const;
  // Readers keep only items of a known kind and variant, with a colour,
  // and an enchantment the rules can act on.
  int AcceptRead(Item* item) const;
};
