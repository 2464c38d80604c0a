#pragma once
#include "content/ItemVariant.h"
#include "platform/Types.h"

class GameCore;
class Image;
class Item;
class ItemCatalogue;
class Spell;
class String;

// Category bits of an item kind.
enum ItemKindFlags : u32 {
  kItemArmour = 0x1,
  kItemGoods = 0x2,
  kItemWeapon = 0x4,
  kItemOneDoll = 0x8,         // one paper-doll picture for both wearers
  kItemLight = 0x20,          // does not weigh down floor plates
  kItemMaleOnly = 0x40,
  kItemFemaleOnly = 0x80,
  kItemMayGetBonus = 0x100,
  kItemMayGetSpell = 0x200,
  kItemScroll = 0x400,
  kItemSpellbook = 0x800,
  kItemMoney = 0x1000,
  kItemAlwaysSpell = 0x2000,  // always enchanted when generated, with a spell only
  kItemAlwaysMagic = 0x4000,  // always enchanted when generated
  kItemAxes = 0x10000,
  kItemSwords = 0x20000,
  kItemDaggers = 0x40000,
  kItemHeavyWeapons = 0x80000,
  kItemHammers = 0x100000,
  kItemHeavyArmour = 0x200000,
  kItemSoldToArmoury = 0x1000000,
  kItemSoldToBlacksmith = 0x2000000,
  kItemSoldToMagicShop = 0x4000000,
  kItemQuiver = 0x10000000,
};

// Kind ids the rules name.
constexpr u8 kKindSpellbook = 69;
constexpr u8 kKindPotion = 70;
constexpr u8 kKindScroll = 85;
constexpr u8 kKindMoney = 91;
constexpr u8 kKindQuiver = 94;
constexpr u8 kItemKindCount = 94;
// The quiver variant whose arrows do more to the undead.
constexpr u8 kHolyArrowVariant = 4;

// One of the 94 item kinds: category flags, equipment slot, base values,
// pictures and the variants the kind comes in.
class ItemKind {
 public:
  ItemKind();
  ~ItemKind();
  ItemKind(const ItemKind&) = delete;
  ItemKind& operator=(const ItemKind&) = delete;

  void Init(GameCore* game, u32 id, u32 flags, u8 slot, u8 iconGroup, u32 inventoryImageId, u32 dollImageId,
            const char* name, u8 damageMin, u8 damageMax, u8 ac, i32 value, i32 maleDollX, i32 maleDollY,
            i32 femaleDollX, i32 femaleDollY, u32 hitSound, u32 variantCapacity);

  // Each fills the next variant and enters it in the treasure table of its
  // level. 0 (and nothing added) when the kind's variant array is full.
  int AddVariant(const char* name, u8 colour, i8 damageMinMod, i8 damageMaxMod, i8 acMod, i32 priceMod,
                 u8 prefixFlag, u32 treasureLevel);
  int AddMaterialVariant(u32 material, u32 treasureLevel);

  // Null (colour 0) for an index that names no variant of this kind.
  const ItemVariant* GetVariant(u32 n) const;
  u8 GetVariantColour(u32 n) const;
  int HasVariant(u32 n) const { return n < variantCount; }
  void SetSortKey(u8 key) { sortKey = key; }

  Item* CreateItem(u32 variant);
  void InitItem(Item* item, u32 variant);
  int IsUsableBySex(u32 male) const;

  Image* GetInventoryImage();
  void FreeInventoryImage();
  Image* GetEquippedImage(u32 male, i32& outX, i32& outY);
  // The record of the paper-doll picture a man (male 1) or a woman wears;
  // 0 for a kind that has none.
  u32 DollRecord(u32 male) const;
  void FreeEquippedImages();

  void GetBaseStats(u32 variant, i32& outAc, i32& outDamageMin, i32& outDamageMax, i32& outValue) const;

  // The spell an enchantment code names, null for a bonus code, 0 or a
  // value that names no spell.
  const Spell* EnchantmentSpell(u8 enchantment) const;

  GameCore* game;
  ItemCatalogue* catalogue;
  u32 id;
  u32 flags;
  u8 slot;
  u8 iconGroup;
  u8 sortKey;
  u8 damageMin;
  u8 damageMax;
  u8 ac;
  i32 value;
  u32 hitSound;
  u32 inventoryImageId;
  Image* inventoryImage;
  u32 dollImageId;
  Image* maleDollImage;
  Image* femaleDollImage;
  i32 maleDollX, maleDollY, femaleDollX, femaleDollY;
  const char* name;
  ItemVariant* variants;
  u32 variantCount;
  u32 variantCapacity;
};

// The three rules every screen uses for an item. `kind` is the item's kind.
void GetItemName(const ItemKind* kind, const Item* item, String& outText, u32& outEnchanted, u32& outQuest);
void GetItemDescription(const ItemKind* kind, const Item* item, String& outText, u32& outEnchanted, u32& outQuest,
                        u32 withValue);
void GetItemStats(const ItemKind* kind, const Item* item, i32& outAc, i32& outDamageMin, i32& outDamageMax,
                  i32& outValue);

// Whether an enchantment code does anything: a spell id 1..24 or a bonus
// code 128..135. Other values (which no rule gives an item) are inert.
int IsSpellEnchantment(u8 enchantment);
int IsBonusEnchantment(u8 enchantment);
