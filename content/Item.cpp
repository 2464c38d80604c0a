/*
 * Moves items to and from a record stream in two byte layouts and manages the two texts each item
 * owns. Save and Load pick the layout by comparing the version with kFlaggedItemVersion, while
 * SerializeOld reads the plain one with a version threshold of its own. Nothing in the stream
 * names a field, so each reader must take the fields in exactly the order its writer puts them,
 * and the two layouts order them differently.
 */
#include "content/Item.h"

#include <cstring>

#include "platform/RecordStream.h"

namespace {

// Presence bits of the flagged form.
enum : u8 {
  kHasName = 1,
  kHasTag = 2,
  kHasDamageMin = 4,
  kHasDamageMax = 8,
  kHasAc = 16,
  kHasValue = 32,
  kHasEnchantment = 64,
  kHasAmount = 128,
};

// The bonus byte of the old and plain forms that says no bonuses follow.
constexpr u8 kNoBonuses = 255;

// The plain and old forms store texts in the scrambled form, where an
// empty text stands for none.
void FreeText(char*& text) {
  delete[] text;
  text = nullptr;
}

// Null and "" count alike, so an item saved in the flagged form with an empty name comes back with
// a null one.
int HasText(const char* text) { return text && text[0]; }

}  // namespace

char* CopyItemText(const char* text) {
  if (!text) return nullptr;
  size_t n = strlen(text);
  char* copy = new char[n + 1];
  memcpy(copy, text, n + 1);
  return copy;
}

Item::Item()
    : name(nullptr),
      colour(0),
      kind(0),
      variant(0),
      damageMinBonus(0),
      damageMaxBonus(0),
      acBonus(0),
      valueBonus(0),
      genderUse(0),
      enchantment(0),
      amount(0),
      tag(nullptr) {}

Item::~Item() { FreeTexts(); }

void Item::FreeTexts() {
  FreeText(name);
  FreeText(tag);
}

void Item::Assign(const Item& source) {
  // Without this test a self-assignment would free both texts and then copy the nulls left behind.
  if (&source == this) return;
  FreeTexts();
  name = CopyItemText(source.name);
  tag = CopyItemText(source.tag);
  colour = source.colour;
  kind = source.kind;
  variant = source.variant;
  damageMinBonus = source.damageMinBonus;
  damageMaxBonus = source.damageMaxBonus;
  acBonus = source.acBonus;
  valueBonus = source.valueBonus;
  genderUse = source.genderUse;
  enchantment = source.enchantment;
  amount = source.amount;
}

int Item::IsQuestItem() const { return tag && !strstr(tag, "@$"); }

// With withEnchantment 0 the last two fields keep whatever the item held before, since no bytes
// are read for them.
void Item::LoadPlain(RecordStream& stream, u32 withEnchantment) {
  stream.ScrambledText(&name);
  stream.ScrambledText(&tag);
  stream.U8(colour);
  stream.U8(kind);
  stream.U8(variant);
  u8 bonus = 0;
  stream.U8(bonus);
  // A first byte of 255 clears all four bonuses, and the next byte is already genderUse. A first
  // byte of 3 is itself damageMinBonus, with two more bytes and a 32-bit value behind it.
  if (bonus == kNoBonuses) {
    damageMinBonus = damageMaxBonus = acBonus = 0;
    valueBonus = 0;
  } else {
    damageMinBonus = bonus;
    stream.U8(damageMaxBonus);
    stream.U8(acBonus);
    u32 value = 0;
    stream.U32(value);
    valueBonus = (i32)value;
  }
  stream.U8(genderUse);
  if (withEnchantment) {
    stream.U8(enchantment);
    stream.U8(amount);
  }
}

void Item::SerializeOld(RecordStream& stream, u32 version) { LoadPlain(stream, version >= 3); }

void Item::SavePlain(RecordStream& stream) {
  stream.ScrambledText(&name);
  stream.ScrambledText(&tag);
  stream.U8(colour);
  stream.U8(kind);
  stream.U8(variant);
  // The plain form marks an item without bonuses by one byte.
  const int bonuses = damageMinBonus || damageMaxBonus || acBonus || valueBonus;
  u8 bonus = bonuses ? damageMinBonus : kNoBonuses;
  stream.U8(bonus);
  if (bonuses) {
    stream.U8(damageMaxBonus);
    stream.U8(acBonus);
    u32 value = (u32)valueBonus;
    stream.U32(value);
  }
  stream.U8(genderUse);
  stream.U8(enchantment);
  stream.U8(amount);
}

void Item::Save(RecordStream& stream, u32 version) {
  if (version < kFlaggedItemVersion) {
    SavePlain(stream);
    return;
  }
  // Collected before anything is written, because the reader needs this byte to know which fields
  // follow. An item with a name, a nonzero acBonus and an amount gives 1 + 16 + 128 = 145.
  u8 presence = 0;
  if (HasText(name)) presence |= kHasName;
  if (HasText(tag)) presence |= kHasTag;
  if (damageMinBonus) presence |= kHasDamageMin;
  if (damageMaxBonus) presence |= kHasDamageMax;
  if (acBonus) presence |= kHasAc;
  if (valueBonus) presence |= kHasValue;
  if (enchantment) presence |= kHasEnchantment;
  if (amount) presence |= kHasAmount;
  stream.U8(kind);
  stream.U8(variant);
  stream.U8(colour);
  stream.U8(genderUse);
  stream.U8(presence);
  if (presence & kHasName) stream.ScrambledText(&name);
  if (presence & kHasTag) stream.ScrambledText(&tag);
  if (presence & kHasDamageMin) stream.U8(damageMinBonus);
  if (presence & kHasDamageMax) stream.U8(damageMaxBonus);
  if (presence & kHasAc) stream.U8(acBonus);
  if (presence & kHasValue) {
    // The cast keeps the bit pattern and LoadFlagged casts back, so a negative bonus survives:
    // -100 travels as 4294967196.
    u32 value = (u32)valueBonus;
    stream.U32(value);
  }
  if (presence & kHasEnchantment) stream.U8(enchantment);
  if (presence & kHasAmount) stream.U8(amount);
}

void Item::LoadFlagged(RecordStream& stream) {
  u8 presence = 0;
  stream.U8(kind);
  stream.U8(variant);
  stream.U8(colour);
  stream.U8(genderUse);
  stream.U8(presence);
  if (presence & kHasName) stream.ScrambledText(&name);
  else FreeText(name);
  if (presence & kHasTag) stream.ScrambledText(&tag);
  else FreeText(tag);
  // Absent fields have no bytes to overwrite them, so old values must be cleared when loading over
  // a used item.
  damageMinBonus = damageMaxBonus = acBonus = enchantment = amount = 0;
  valueBonus = 0;
  if (presence & kHasDamageMin) stream.U8(damageMinBonus);
  if (presence & kHasDamageMax) stream.U8(damageMaxBonus);
  if (presence & kHasAc) stream.U8(acBonus);
  if (presence & kHasValue) {
    u32 value = 0;
    stream.U32(value);
    valueBonus = (i32)value;
  }
  if (presence & kHasEnchantment) stream.U8(enchantment);
  if (presence & kHasAmount) stream.U8(amount);
}

void Item::Load(RecordStream& stream, u32 version) {
  // SavePlain writes enchantment and amount unconditionally, so this call must read them too.
  if (version < kFlaggedItemVersion) LoadPlain(stream, 1);
  else LoadFlagged(stream);
}
