/*
 * Builds the item tables from constant rows and answers lookups by kind, variant, colour and bonus
 * code. Init works in a fixed order: the treasure tables are cleared and the materials filled
 * before BuildKinds, whose variants copy the materials and enter themselves in the treasure
 * tables. The floor pictures have a life of their own: CheckIconRemap drops those shaded with
 * another remap set, LoadIcons loads them when none are held, and GetIcon hands them out.
 */
#include "content/ItemCatalogue.h"

#include "content/Item.h"
#include "core/GameCore.h"
#include "platform/ColourVariant.h"
#include "platform/RandomGenerator.h"

namespace {

struct IconGroupRow {
  u16 record;
  i32 spacing;
};

// The position in this table is the group number, so rows can't be reordered without changing the
// iconGroup values of the kinds. Row 0 stands for no group and is skipped when pictures are loaded
// or freed.
const IconGroupRow kIconGroups[ItemCatalogue::kIconGroupCount] = {
    {0, 0},    {8140, 3}, {8141, 0}, {8142, 0}, {8144, 2}, {8145, 3}, {8146, 4}, {8148, 2}, {8149, 2}, {8151, 2},
    {8153, 4}, {8154, 2}, {8155, 2}, {8164, 4}, {8157, 2}, {8158, 2}, {8160, 4}, {8143, 2}, {8147, 2}, {8150, 2},
    {8152, 2}, {8156, 2}, {8159, 2}, {8161, 2}, {8162, 2}, {8163, 2}, {8165, 4}, {8166, 4}, {8167, 2}, {8168, 2},
};

const u16 kColourRecords[ItemCatalogue::kColourCount] = {
    0,    6500, 6502, 6503, 6510, 6511, 6512, 6513, 6520, 6521, 6531, 6532, 6530, 6540, 6552, 6550, 6551,
    6560, 6561, 6562, 6563, 6564, 6570, 6571, 6580, 6581, 6582, 6583, 6584, 6585, 6514, 6504, 6533,
    6522, 6553, 6591, 6592, 6590, 6593, 6594, 6600, 6601, 6602, 6603, 6610, 6611, 6614, 6612, 6613,
};

// Ordered by bonus code, starting at kFirstBonusCode: the last entry, index 7, must stay the one
// for kBonusToUndead, 135.
const char* const kBonusNames[ItemCatalogue::kBonusCount] = {
    "poison damage", "strength", "dexterity", "endurance", "intelligence", "hp", "sp", "to undead",
};

struct MaterialRow {
  const char* name;
  u8 colour;
  i8 damageMin, damageMax, ac;
  i32 price;
};

// Kinds refer to materials by position here. Names repeat because each row has its own colour and
// modifiers: row 2, "Gold", adds 2 and 3 to the damage and 300 to the price, while row 21, also
// "Gold", changes only the colour.
const MaterialRow kMaterials[ItemCatalogue::kMaterialCount] = {
    {"", 0, 0, 0, 0, 0},
    {"Bronze", 5, -1, -2, 0, -100},
    {"Gold", 6, 2, 3, 0, 300},
    {"Ebony", 4, 4, 6, 0, 800},
    {"Mithril", 7, 8, 12, 0, 2000},
    {"Cheap", 13, -1, -3, 0, -100},
    {"Rusty", 3, 0, 0, -2, -200},
    {"Ebony", 1, 0, 0, 2, 400},
    {"Mithril", 2, 0, 0, 4, 1000},
    {"Rusty", 12, 0, 0, -2, -200},
    {"Ebony", 10, 0, 0, 2, 400},
    {"Mithril", 11, 0, 0, 4, 1000},
    {"Worn", 8, 0, 0, -1, -100},
    {"Serpent", 9, 0, 0, 1, 150},
    {"Fine", 9, 0, 0, 1, 100},
    {"Rusty", 22, 0, 0, -5, -600},
    {"Maal", 23, 0, 0, 3, 1000},
    {"Worn", 3, 0, 0, -1, -200},
    {"Fine", 2, 0, 0, 1, 200},
    {"Gray", 0, 0, 0, 0, 0},
    {"Blue", 24, 0, 0, 0, 0},
    {"Gold", 25, 0, 0, 0, 0},
    {"Green", 26, 0, 0, 0, 0},
    {"Lightblue", 27, 0, 0, 0, 0},
    {"Purple", 28, 0, 0, 0, 0},
    {"Red", 29, 0, 0, 0, 0},
    {"Gold", 14, 2, 3, 0, 300},
    {"Ebony", 15, 4, 6, 0, 800},
    {"Mithril", 16, 8, 12, 0, 2000},
    {"Adamantium", 30, 13, 19, 0, 5000},
    {"Adamantium", 31, 0, 0, 9, 4000},
    {"Adamantium", 32, 0, 0, 9, 4000},
    {"Firelizard", 33, 0, 0, 6, 2000},
    {"Adamantium", 34, 13, 19, 0, 5000},
    {"Bronze", 35, -1, -2, 0, -100},
    {"Ebony", 37, 4, 6, 0, 800},
    {"Gold", 36, 2, 3, 0, 300},
    {"Mithril", 38, 8, 12, 0, 2000},
    {"Adamantium", 39, 13, 19, 0, 6000},
    {"Cheap", 40, -1, -2, 0, -100},
    {"Elven", 41, 2, 4, 0, 800},
    {"Assassin", 42, 4, 7, 0, 1600},
    {"Master", 43, 9, 17, 0, 4000},
};

}  // namespace

ItemCatalogue::ItemCatalogue()
    : game(nullptr), iconsLoaded(0), iconRemap(nullptr), iconBytes(0), colours(nullptr), bonusNames{} {}

ItemCatalogue::~ItemCatalogue() {
  UnloadIcons();
  delete[] colours;
}

void ItemCatalogue::Init(GameCore* game_) {
  game = game_;
  for (TreasureTable& table : treasure) table.Clear();
  for (u32 g = 0; g < kIconGroupCount; ++g) {
    iconGroups[g].imageId = kIconGroups[g].record;
    iconGroups[g].spacing = kIconGroups[g].spacing;
  }
  // Frees the array of an earlier Init; on the first call the pointer is null and this does
  // nothing.
  delete[] colours;
  colours = new ColourVariant[kColourCount];
  colours[0].Set(0, "(none)");
  for (u32 c = 1; c < kColourCount; ++c) {
    colours[c].Set(kColourRecords[c], "");
    if (game) colours[c].Load(game->canvas);
  }
  for (u32 m = 0; m < kMaterialCount; ++m) {
    const MaterialRow& row = kMaterials[m];
    // The 1 is the prefix flag, which makes GetItemName put the material's name before the kind's.
    materials[m].Set(row.name, row.colour, 1, row.damageMin, row.damageMax, row.ac, row.price);
  }
  BuildKinds();
  for (u32 b = 0; b < kBonusCount; ++b) bonusNames[b] = kBonusNames[b];
}

void ItemCatalogue::BuildKinds() {
  for (const ItemKindRow& row : kItemKindRows) {
    ItemKind& kind = kinds[row.id];
    kind.catalogue = this;
    // This becomes the fixed capacity of the kind's variant array. It must cover every variant
    // added below, because the results of the Add calls are not looked at and a full array takes
    // no more.
    u32 variantCount = row.materialCount;
    if (row.id == kKindPotion) variantCount = kPotionVariantCount;
    if (row.id == kKindQuiver) variantCount = kQuiverVariantCount;
    kind.Init(game, row.id, row.flags | row.tradeFlag, row.slot, row.iconGroup, row.inventoryImage, row.dollImage,
              row.name, row.damageMin, row.damageMax, row.ac, row.value, row.maleX, row.maleY, row.femaleX,
              row.femaleY, row.hitSound, variantCount);
    // Init may have replaced the pointer with game->items. The variants added next must take their
    // materials from this catalogue and register here.
    kind.catalogue = this;
    for (u32 v = 0; v < row.materialCount; ++v) kind.AddMaterialVariant(row.materials[v].material, row.materials[v].level);
    if (row.id == kKindPotion) {
      for (const NamedVariantRow& potion : kPotionVariants)
        kind.AddVariant(potion.name, potion.colour, 0, 0, 0, potion.price, 1, potion.level);
    }
    if (row.id == kKindQuiver) {
      for (const NamedVariantRow& arrow : kQuiverVariants)
        kind.AddVariant(arrow.name, arrow.colour, arrow.damageMin, arrow.damageMax, 0, arrow.price, 0, arrow.level);
    }
    kind.SetSortKey(row.sortKey);
    if (row.id == kKindScroll) RegisterSpellVariants(kKindScroll, 0, 1, 1);
    if (row.id == kKindSpellbook) RegisterSpellVariants(kKindSpellbook, 0, 1, 0);
  }
}

// Id 0 gives the blank kind in slot 0, not null; use IsKind to rule it out.
ItemKind* ItemCatalogue::GetKind(u32 id) { return id < kKindSlots ? &kinds[id] : nullptr; }

// IsKind has to come first, as it keeps the index into kinds within the array.
int ItemCatalogue::IsKnownItem(u32 kind, u32 variant) { return IsKind(kind) && kinds[kind].HasVariant(variant); }

// The variant is passed on unchecked, and the caller owns the new item.
Item* ItemCatalogue::CreateItem(u32 id, u32 variant) {
  ItemKind* kind = GetKind(id);
  return kind ? kind->CreateItem(variant) : nullptr;
}

ColourVariant* ItemCatalogue::GetColour(u32 index) { return colours && index < kColourCount ? &colours[index] : nullptr; }

const char* ItemCatalogue::GetBonus(u32 code) const {
  if (code < kFirstBonusCode || code > kLastBonusCode) return "";
  // Code 130 gives index 2, "dexterity".
  const char* name = bonusNames[code - kFirstBonusCode];
  return name ? name : "";
}

void ItemCatalogue::LoadIcons(const RemapSet* remapSet) {
  // Icons already held are kept whatever set is passed, so CheckIconRemap must run first when the
  // set may have changed.
  if (!iconsLoaded) {
    iconBytes = 0;
    for (u32 g = 1; g < kIconGroupCount; ++g) {
      // The floor lies one step nearer the eye than the walls behind it:
      // its pictures are shaded one depth farther.
      if (game) {
        game->LoadDistanceSprites(iconGroups[g].depths, (u16)iconGroups[g].imageId, remapSet, 1, nullptr, iconBytes);
        game->AdvanceProgress(1);
      }
    }
    iconsLoaded = 1;
  }
  iconRemap = remapSet;
}

void ItemCatalogue::ReloadIcons(const RemapSet* remapSet) { LoadIcons(remapSet); }

void ItemCatalogue::UnloadIcons() {
  if (!iconsLoaded) return;
  for (u32 g = 1; g < kIconGroupCount; ++g) iconGroups[g].depths.Free();
  iconsLoaded = 0;
  iconBytes = 0;
}

// Sets are compared by address. The answer matches the loop in LoadIcons, which advances the
// progress once per group from 1 on: 29 steps for 30 groups, or 0 when the icons can stay.
i32 ItemCatalogue::CheckIconRemap(const RemapSet* remapSet) {
  if (remapSet != iconRemap) UnloadIcons();
  return iconsLoaded ? 0 : kIconLoadSteps;
}

Image* ItemCatalogue::GetIcon(u32 group, u32 depth, i32& outSpacing) {
  outSpacing = 0;
  if (group >= kIconGroupCount) return nullptr;
  // The spacing is answered even when the group's picture at this depth is null.
  outSpacing = iconGroups[group].spacing;
  return iconGroups[group].depths.At((int)depth);
}

// Pointers handed out earlier are invalid after this; GetInventoryImage loads a picture again when
// next asked.
void ItemCatalogue::FreeInventoryImages() {
  for (u32 id = 1; id < kKindSlots; ++id) kinds[id].FreeInventoryImage();
}

void ItemCatalogue::FreeEquippedImages() {
  for (u32 id = 1; id < kKindSlots; ++id) kinds[id].FreeEquippedImages();
}

// Without a game or a generator every draw is 0.
i32 ItemCatalogue::Random(i32 n) { return game && game->random ? game->random->Next(n) : 0; }
