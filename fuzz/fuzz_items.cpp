// Reads arbitrary bytes through every item reader: one item in the old
// map-pile form, the plain save form and the flagged save form, and a whole
// pile in the save form and the old map form. Then it does to whatever was
// read what a screen does next: names, values and describes every item,
// looks up its colour, sorts and searches the pile and writes it back, so
// that an item a reader accepted but the rules cannot show is caught too.
//
// Input: one format-version byte, then the record. Every reader gets the
// same record; the version picks among the old forms (before 3: no
// enchantment, before 5: no pile cell) and, for the pile, between the plain
// and the flagged save form. A single item is read in both save forms
// whatever the version.

#include <cstddef>
#include <cstdint>

#include "content/Item.h"
#include "content/ItemCatalogue.h"
#include "content/ItemKind.h"
#include "content/ItemList.h"
#include "content/SpellTable.h"
#include "core/GameCore.h"
#include "fuzz/FuzzCatalogues.h"
#include "platform/ColourVariant.h"
#include "platform/RandomGenerator.h"
#include "platform/RecordStream.h"
#include "platform/String.h"

namespace {

// The spell table and the item catalogue, as the game builds them at start,
// without game data (the colours have no remap tables).
struct Fixture {
  Fixture() {
    MakeCatalogues(game);
  }

  GameCore game;
};

// What the item screens ask of an item. The kind may be null (an item read
// on its own is not checked against the catalogue).
void Show(GameCore& game, const Item* item) {
  ItemKind* kind = game.items->GetKind(item->kind);
  String text;
  u32 enchanted = 0, quest = 0;
  i32 ac, low, high, value;
  GetItemName(kind, item, text, enchanted, quest);
  GetItemDescription(kind, item, text, enchanted, quest, 1);
  GetItemStats(kind, item, ac, low, high, value);
  game.items->GetColour(item->colour);
  game.items->GetBonus(item->enchantment);
  item->IsQuestItem();
  if (kind) {
    kind->IsUsableBySex(1);
    kind->GetVariantColour(item->variant);
    kind->EnchantmentSpell(item->enchantment);
  }
}

void ReadItem(GameCore& game, const uint8_t* data, size_t size, u32 version, int form) {
  RecordStream stream;
  stream.OpenForRead(&game, data, (u32)size);
  Item item;
  if (form == 0) item.SerializeOld(stream, version);
  else item.Load(stream, form == 1 ? kFlaggedItemVersion - 1 : kFlaggedItemVersion);
  Show(game, &item);
  Item copy;
  copy.Assign(item);
}

void ShowPile(GameCore& game, ItemList& list, u32 version) {
  for (i32 i = 0; i < list.Count(); ++i) Show(game, list.At(i));
  list.Resort();
  if (list.Count() > 0 && list.At(0)->tag) list.FindByTag(list.At(0)->tag);

  // Written back and read again, the pile keeps every item.
  RecordStream out;
  out.OpenForWrite(&game, nullptr, 0);
  list.Save(out);
  ItemList back(&game);
  RecordStream in;
  in.OpenForRead(&game, out.Start(), out.Position());
  back.Load(in, version < kFlaggedItemVersion ? kFlaggedItemVersion : version);
  if (in.Failed() || back.Count() != list.Count()) __builtin_trap();
}

void ReadPile(GameCore& game, const uint8_t* data, size_t size, u32 version, int old) {
  RecordStream stream;
  stream.OpenForRead(&game, data, (u32)size);
  ItemList list(&game);
  if (old) list.SerializeOld(stream, version);
  else list.Load(stream, version);
  ShowPile(game, list, version);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Fixture* fixture = new Fixture;
  if (size < 1) return 0;
  SeedRandom(1);
  const u32 version = data[0];
  ++data;
  --size;
  for (int form = 0; form < 3; ++form) ReadItem(fixture->game, data, size, version, form);
  ReadPile(fixture->game, data, size, version, 0);
  ReadPile(fixture->game, data, size, version, 1);
  return 0;
}
