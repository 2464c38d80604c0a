#pragma once
#include "content/ItemKind.h"
#include "content/ItemVariant.h"
#include "content/Treasure.h"
#include "core/DistanceSprites.h"
#include "platform/Types.h"

class ColourVariant;
class GameCore;
class Image;
class Item;
class ItemList;
class RemapSet;

// The floor picture of a group of kinds, drawn for item piles in the view.
struct ItemIconGroup {
  u32 imageId = 0;
  DistanceSprites depths;  // owned, views 0..4
  i32 spacing = 0;
};

// The fixed table of everything an item can be: the 94 kinds with their
// variants, the materials, the item colours, the bonus names, the floor
// pictures and the five treasure tables. Built in code once at start.
class ItemCatalogue {
 public:
  static constexpr u32 kKindSlots = 95;  // slot 0 is empty
  static constexpr u32 kColourCount = 49;
  static constexpr u32 kBonusCount = 8;
  static constexpr u32 kMaterialCount = 43;
  static constexpr u32 kIconGroupCount = 30;  // group 0 is empty
  static constexpr u32 kTreasureLevels = 5;
  // The progress steps LoadIcons takes: one per icon group.
  static constexpr i32 kIconLoadSteps = (i32)kIconGroupCount - 1;

  ItemCatalogue();
  ~ItemCatalogue();
  ItemCatalogue(const ItemCatalogue&) = delete;
  ItemCatalogue& operator=(const ItemCatalogue&) = delete;

  // Needs the SpellTable built first: scrolls and spellbooks enter one
  // treasure entry per spell.
  void Init(GameCore* game);

  // No range check beyond the slots: callers pass ids 1..94 (the readers
  // drop items of other kinds). A slot past the table gives null.
  ItemKind* GetKind(u32 id);
  // 1 when id names one of the 94 kinds.
  static int IsKind(u32 id) { return id >= 1 && id <= kItemKindCount; }
  // 1 when the item's kind and variant exist.
  int IsKnownItem(u32 kind, u32 variant);
  Item* CreateItem(u32 id, u32 variant);
  ColourVariant* GetColour(u32 index);
  // The name of a bonus code 128..135; "" for any other value.
  const char* GetBonus(u32 code) const;

  void LoadIcons(const RemapSet* remapSet);
  void ReloadIcons(const RemapSet* remapSet);
  void UnloadIcons();
  // Drops the icons shaded with another set; answers the progress steps
  // LoadIcons will then take, so the map loader's count is exact.
  i32 CheckIconRemap(const RemapSet* remapSet);
  // The picture of a group at view depth 0..4, null outside.
  Image* GetIcon(u32 group, u32 depth, i32& outSpacing);
  void FreeInventoryImages();
  void FreeEquippedImages();

  // Treasure (Treasure.cpp).
  void RegisterTreasure(u32 kind, u32 variant, u32 spell, u32 count, u32 level);
  void RegisterSpellVariants(u32 kind, u32 variant, u32 count, u32 forScroll);
  // Returns how many items were added: fewer than n when the filters leave
  // too little in the table.
  i32 GenerateTreasure(ItemList* list, u32 level, i32 n, u32 required, i32 magicChance, u32 enchantLevel,
                       u32 excluded);
  void Enchant(Item* item, const ItemKind* kind, u32 spellOnly, u32 enchantLevel);
  void AddPotions(ItemList* list, u32 variant, i32 n);
  i32 AddRandomPotions(ItemList* list, u32 level, i32 n);
  void AddArrows(ItemList* list, u32 variantA, u32 variantB, i32 base, i32 n);
  TreasureTable& TableOfLevel(u32 level);

  GameCore* game;
  ItemIconGroup iconGroups[kIconGroupCount];
  u32 iconsLoaded;
  const RemapSet* iconRemap;
  u32 iconBytes;
  ItemKind kinds[kKindSlots];
  ColourVariant* colours;  // owned array of kColourCount
  const char* bonusNames[kBonusCount];
  ItemVariant materials[kMaterialCount];
  TreasureTable treasure[kTreasureLevels];

 private:
  i32 Random(i32 n);
  void BuildKinds();
};

// The completed kind table (ItemKindTable.cpp).
struct MaterialUse {
  u8 material;
  u8 level;
};

struct ItemKindRow {
  u8 id;
  const char* name;
  u32 flags;     // the category bits
  u32 tradeFlag; // which shop buys the kind (0 none)
  u8 slot;
  u8 iconGroup;
  u16 inventoryImage;
  u16 dollImage;  // 0: none
  u8 damageMin, damageMax, ac;
  i32 value;
  i16 maleX, maleY, femaleX, femaleY;
  u8 hitSound;
  u8 sortKey;
  u8 materialCount;  // materials below; the potion and the quiver have named variants instead
  MaterialUse materials[7];
};

// The 94 rows in the order the catalogue builds them, which is also the
// order of their treasure entries.
extern const ItemKindRow kItemKindRows[kItemKindCount];

// The named variants of the potion and the quiver.
struct NamedVariantRow {
  const char* name;
  u8 colour;
  i8 damageMin, damageMax;
  i32 price;
  u8 level;
};
constexpr u32 kPotionVariantCount = 6;
constexpr u32 kQuiverVariantCount = 6;
extern const NamedVariantRow kPotionVariants[kPotionVariantCount];
extern const NamedVariantRow kQuiverVariants[kQuiverVariantCount];
