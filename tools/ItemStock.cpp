/*
 * Makes items from the world sources by laying a source's own values over what the catalogue gives
 * for that kind and variant. Both functions go through one catalogue, which the first call builds
 * and later calls share.
 */
#include "tools/ItemStock.h"

#include "content/Item.h"
#include "content/ItemCatalogue.h"
#include "content/ItemKind.h"
#include "content/SpellTable.h"
#include "core/GameCore.h"
#include "platform/TextHelpers.h"
#include "tools/WorldSource.h"

namespace {

// The catalogue needs the spell table; neither needs pictures to answer.
// Kept for the builder's whole run, as the map-object kinds are.
ItemCatalogue& Catalogue() {
  static ItemCatalogue* catalogue = [] {
    GameCore* game = new GameCore;
    game->spells = new SpellTable;
    game->spells->Build(game);
    game->items = new ItemCatalogue;
    game->items->Init(game);
    return game->items;
  }();
  return *catalogue;
}

char* TextOrNone(const std::string& text) { return text.empty() ? nullptr : StrDup(text.c_str()); }

}  // namespace

int ItemVariantCount(int kind) {
  if (!ItemCatalogue::IsKind((u32)kind)) return 0;
  ItemKind* found = Catalogue().GetKind((u32)kind);
  return found ? (int)found->variantCount : 0;
}

Item* NewSourceItem(const ItemSource& source) {
  Item* item = Catalogue().CreateItem((u32)source.kind, (u32)source.variant);
  // A negative number means the source left the value open, so the catalogue's stays; 0 is a real
  // value and overwrites it.
  if (source.colour >= 0) item->colour = (u8)source.colour;
  if (source.enchantment >= 0) item->enchantment = (u8)source.enchantment;
  if (source.amount >= 0) item->amount = (u8)source.amount;
  if (source.hasBonus) {
    item->damageMinBonus = (u8)source.damageMinBonus;
    item->damageMaxBonus = (u8)source.damageMaxBonus;
    item->acBonus = (u8)source.acBonus;
    item->valueBonus = (i32)source.valueBonus;
  }
  // The catalogue's texts are freed and replaced even when the source gives none; an empty text
  // becomes null.
  delete[] item->name;
  delete[] item->tag;
  item->name = TextOrNone(source.name);
  item->tag = TextOrNone(source.tag);
  return item;
}
