#pragma once
#include "platform/Types.h"

class RecordStream;

// The enchantment codes of an item besides the spell ids 1..24.
constexpr u8 kFirstBonusCode = 128;
constexpr u8 kLastBonusCode = 135;
constexpr u8 kBonusPoisonDamage = 128;
constexpr u8 kBonusToUndead = 135;
// The first save format that writes items in the flagged form.
constexpr u32 kFlaggedItemVersion = 24;

// One concrete item: a kind of the catalogue with one of its variants, its
// own bonuses, enchantment and amount, and two optional texts it owns
// (new[] arrays, as the record stream hands them out).
class Item {
 public:
  Item();
  ~Item();
  Item(const Item&) = delete;
  Item& operator=(const Item&) = delete;

  void FreeTexts();
  // Copies every number and replaces both texts by copies of the source's.
  void Assign(const Item& source);

  // The item form of the map databases' item piles (read only).
  void SerializeOld(RecordStream& stream, u32 version);
  // The flagged form: only the fields that are set follow a presence byte;
  // for a save of an earlier format version, the plain form Load reads there.
  void Save(RecordStream& stream, u32 version = kFlaggedItemVersion);
  // The plain form before save format 24, the flagged form from then on.
  void Load(RecordStream& stream, u32 version);

  // An item with a tag that does not contain "@$" belongs to a quest.
  int IsQuestItem() const;

  char* name;  // owned, null for none
  u8 colour;
  u8 kind;
  u8 variant;
  u8 damageMinBonus;
  u8 damageMaxBonus;
  u8 acBonus;
  i32 valueBonus;
  u8 genderUse;
  u8 enchantment;
  u8 amount;
  char* tag;  // owned, null for none

 private:
  void LoadPlain(RecordStream& stream, u32 withEnchantment);
  void SavePlain(RecordStream& stream);
  void LoadFlagged(RecordStream& stream);
};

// A copy of text as a new[] array; null for null.
char* CopyItemText(const char* text);
