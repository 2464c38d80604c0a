// The item kinds, completed in one place.
//
// How the values were chosen:
// - Names, the given rows and the patterns: kinds 1, 3, 9, 10, 11, 17, 18,
//   21, 23, 26, 31, 32, 33, 35, 45, 47, 55, 58, 65, 69, 70, 73, 75, 79, 85,
//   86, 91, 92 and 94 are as the design fixes them; every other row follows
//   its group (slot, sort key, icon group, hit sound, flags).
// - Slots: weapons and bows 9, body armour 6, shields 1, helms 7, shirts 4,
//   pants and skirts 2, armoured pants 3, boots 5, gauntlets 8, necklaces
//   11, amulets 10, rings 12, quiver 13; goods 14, books 15, potions 16,
//   keys 17, letters 18, maps 19, scrolls 20, spellbooks 21, money 22.
// - Sort keys rise with the id in runs: 11-26 for ids 1-16, 27-28 the
//   bows, 29 the quiver, id + 13 for 17-54, id + 15 for 55-72, 88 and 89
//   the flowers, id + 17 for 73-84, 102 the gold rock, 103 the scroll, 140
//   and 141 sphere and statue, 0 money.
// - Inventory pictures: the 94 records 5200-5293, one per kind: the fixed
//   ones where the design puts them, the rest filling the gaps beside their
//   neighbours (armour by armour, boots together, keys together...).
// - Paper dolls 6300-6402: weapons 6376-6402 (one picture for both wearers,
//   kItemOneDoll); armour kinds without it take two records, the man's and the
//   woman's (the next one), except female-only kinds, whose own record is
//   the woman's; shields share 6359/6360; the free records between are
//   left unused.
// - Paper-doll offsets: a weapon is drawn upright with its grip in the
//   wearer's right fist, its picture as tall as the weapon; the woman's
//   fist stands 3 to the right of the man's and 2.5 higher, so her offsets
//   are his moved so. The gauntlets' pair lies on both fists.
// - Weapon groups: axes, swords and sabres, daggers, hammers and the flail;
//   both axes and the big two-handers (blade, battle sword, battle hammer)
//   are heavy weapons as well. Club, staves and bows belong to no group.
//   The three magic staves are always enchanted with a spell
//   (kItemAlwaysSpell with kItemMayGetSpell), the jewellery always with a
//   bonus (kItemAlwaysMagic); weapons and armour may get a bonus. Metal
//   armour is heavy armour.
// - Sexes: every kind a hireling of either sex starts with is worn by
//   both, except the full helm, which the design makes a man's helm though
//   a woman starts with one (she wears it as she is given it).
// - Light kinds (kItemLight) are the ones random map treasure may put in a chest:
//   jewellery, the crown, potions, scrolls, the quiver and the small goods;
//   weapons, armour, the fur and the rock weigh a floor plate down.
// - Shops: blacksmiths buy weapons, bows and quivers, armouries armour,
//   clothes, jewellery (not the sun amulet) and the fur, magic shops the
//   apple, books, spellbook, potion, coin, crucifix, gem, magic sphere,
//   map, mushroom, plant, scroll, sphere, statue, flowers and gold rock.
// - Treasure levels: a kind's cheap variant lies one level below its plain
//   one and the better materials above; the levels were then balanced so
//   that, with the scrolls, spellbooks, potions and arrows, the five tables
//   hold exactly 44, 66, 71, 55 and 49 entries; each holds at least 11
//   weapons and quivers, 11 armour pieces and 6 light items that are no
//   spellbooks, and levels 1-3 at least 11 general goods, as the shops and
//   treasure holders need. The magic staves lie only in levels 2 and 3, the
//   only levels whose enchantments have scrolls to draw from.
// - Variants: every kind has at least the variants the hirelings start
//   with (the cutlass and dagger four, the battle axe five...).
// - Values: weapons by size, 150 (club) to 2000 (battle axe); armour by its
//   AC, about 100 gold a point; jewellery 100-500. Every variant that
//   treasure and shops draw keeps some worth above what its cheap, worn or
//   rusty material takes off: no shop sells a thing for nothing. No
//   material takes a damage, AC or value below 0.
#include "content/ItemCatalogue.h"

namespace {

// Trade flags: which shop buys the kind.
constexpr u32 kSmith = kItemSoldToBlacksmith;
constexpr u32 kArmoury = kItemSoldToArmoury;
constexpr u32 kMagic = kItemSoldToMagicShop;

// The category flags of each group of kinds.
constexpr u32 kWeaponFlags = kItemWeapon | kItemOneDoll | kItemMayGetBonus;  // the club and the bows
constexpr u32 kAxeFlags = kWeaponFlags | kItemAxes | kItemHeavyWeapons;
constexpr u32 kSwordFlags = kWeaponFlags | kItemSwords;  // sabre, sword, cutlass
constexpr u32 kHeavySwordFlags = kSwordFlags | kItemHeavyWeapons;  // blade, battle sword
constexpr u32 kDaggerFlags = kWeaponFlags | kItemDaggers;
constexpr u32 kHammerFlags = kWeaponFlags | kItemHammers;  // warhammer, flail
constexpr u32 kHeavyHammerFlags = kHammerFlags | kItemHeavyWeapons;
constexpr u32 kPlainStaffFlags = kItemWeapon | kItemOneDoll;  // no bonus
constexpr u32 kMagicStaffFlags = kWeaponFlags | kItemMayGetSpell | kItemAlwaysSpell;
constexpr u32 kArmourFlags = kItemArmour | kItemMayGetBonus;
constexpr u32 kMetalArmourFlags = kArmourFlags | kItemHeavyArmour;
constexpr u32 kMaleMetalArmourFlags = kMetalArmourFlags | kItemMaleOnly;
constexpr u32 kFemaleMetalArmourFlags = kMetalArmourFlags | kItemFemaleOnly;
constexpr u32 kArmouredPantsFlags = kMaleMetalArmourFlags | kItemLight;
constexpr u32 kGauntletFlags = kMetalArmourFlags | kItemOneDoll;
constexpr u32 kCrownFlags = kArmourFlags | kItemOneDoll | kItemLight;
constexpr u32 kSkirtFlags = kItemArmour | kItemFemaleOnly | kItemLight;  // no bonus
constexpr u32 kJewelleryFlags = kArmourFlags | kItemLight | kItemAlwaysMagic;
constexpr u32 kHeavyGoodsFlags = kItemGoods;  // the fur and the rock
constexpr u32 kGoodsFlags = kItemGoods | kItemLight;
constexpr u32 kSphereFlags = kGoodsFlags | kItemMayGetSpell;
constexpr u32 kScrollFlags = kSphereFlags | kItemScroll;
constexpr u32 kSpellbookFlags = kSphereFlags | kItemSpellbook;
constexpr u32 kMoneyFlags = kItemMoney | kItemLight;
constexpr u32 kQuiverFlags = kItemQuiver | kItemLight;

}  // namespace

const NamedVariantRow kPotionVariants[kPotionVariantCount] = {
    {"Mana", 0, 0, 0, 40, 1},        {"Cure poison", 17, 0, 0, 40, 1},      {"Full mana", 18, 0, 0, 80, 2},
    {"Healing", 19, 0, 0, 40, 1},    {"Remove paralysis", 20, 0, 0, 50, 2}, {"Full healing", 21, 0, 0, 80, 2},
};

const NamedVariantRow kQuiverVariants[kQuiverVariantCount] = {
    {"wooden arrow", 45, 4, 5, 10, 1},   {"iron arrow", 47, 4, 6, 15, 2}, {"poisoned arrow", 0, 5, 6, 35, 3},
    {"assassin arrow", 44, 6, 9, 25, 3}, {"holy arrow", 48, 7, 11, 40, 4}, {"thunder arrow", 46, 12, 18, 60, 5},
};

// id, name, flags, trade, slot, icon, inventory, doll, damage min, max, AC,
// value, male x, y, female x, y, hit sound, sort key, materials:levels.
const ItemKindRow kItemKindRows[kItemKindCount] = {
    // Weapons.
    {1, "Hand Axe", kAxeFlags, kSmith, 9, 17, 5275, 6376, 4, 12, 0, 300, 16, 72, 19, 70, 1, 11,
     6, {{1, 1}, {0, 2}, {2, 3}, {3, 4}, {4, 4}, {29, 5}}},
    {2, "Battle Axe", kAxeFlags, kSmith, 9, 17, 5276, 6378, 6, 26, 0, 2000, 15, 52, 18, 50, 1, 12,
     6, {{1, 2}, {0, 3}, {2, 3}, {3, 4}, {4, 5}, {29, 5}}},
    {3, "Blade", kHeavySwordFlags, kSmith, 9, 23, 5277, 6377, 5, 18, 0, 1100, 17, 62, 20, 59, 6, 13,
     6, {{34, 1}, {0, 2}, {36, 3}, {35, 4}, {37, 5}, {38, 0}}},
    {4, "Club", kWeaponFlags, kSmith, 9, 18, 5278, 6379, 2, 6, 0, 150, 15, 62, 18, 60, 3, 14,
     2, {{5, 1}, {0, 2}}},
    {5, "Dagger", kDaggerFlags, kSmith, 9, 19, 5279, 6380, 2, 7, 0, 140, 15, 64, 18, 62, 5, 15,
     6, {{1, 1}, {0, 1}, {2, 2}, {3, 3}, {4, 4}, {29, 5}}},
    {6, "Warhammer", kHammerFlags, kSmith, 9, 18, 5280, 6381, 4, 11, 0, 400, 15, 52, 18, 50, 1, 16,
     6, {{1, 1}, {0, 2}, {2, 3}, {3, 4}, {4, 5}, {29, 0}}},
    {7, "Battle Hammer", kHeavyHammerFlags, kSmith, 9, 18, 5281, 6382, 7, 22, 0, 1500, 15, 52, 18, 50, 1, 17,
     6, {{5, 2}, {0, 3}, {2, 3}, {3, 4}, {4, 5}, {29, 5}}},
    {8, "Flail", kHammerFlags, kSmith, 9, 18, 5282, 6383, 5, 14, 0, 700, 15, 52, 18, 50, 1, 18,
     6, {{1, 1}, {0, 2}, {2, 3}, {3, 3}, {4, 4}, {29, 5}}},
    {9, "Sabre", kSwordFlags, kSmith, 9, 23, 5283, 6393, 5, 17, 0, 1000, 20, 62, 23, 60, 6, 19,
     5, {{0, 2}, {26, 3}, {27, 4}, {28, 5}, {33, 0}}},
    {10, "Wood Staff", kPlainStaffFlags, kSmith, 9, 22, 5284, 6394, 3, 7, 0, 300, 19, 62, 22, 59, 2, 20, 1, {{0, 2}}},
    {11, "Gothic Staff", kMagicStaffFlags, kSmith, 9, 22, 5285, 6395, 3, 9, 0, 400, 13, 57, 14, 54, 2, 21, 1, {{0, 2}}},
    {12, "Gnarled Staff", kMagicStaffFlags, kSmith, 9, 22, 5286, 6396, 3, 8, 0, 350, 15, 49, 18, 47, 2, 22,
     1, {{0, 2}}},
    {13, "War Staff", kMagicStaffFlags, kSmith, 9, 22, 5287, 6397, 5, 12, 0, 900, 15, 49, 18, 47, 2, 23, 1, {{0, 3}}},
    {14, "Sword", kSwordFlags, kSmith, 9, 23, 5288, 6398, 4, 13, 0, 500, 15, 50, 18, 48, 6, 24,
     6, {{1, 1}, {0, 2}, {2, 3}, {3, 4}, {4, 5}, {29, 0}}},
    {15, "Battle sword", kHeavySwordFlags, kSmith, 9, 23, 5289, 6399, 8, 24, 0, 1800, 15, 44, 18, 42, 6, 25,
     6, {{1, 2}, {0, 3}, {2, 3}, {3, 4}, {4, 5}, {29, 5}}},
    {16, "Cutlass", kSwordFlags, kSmith, 9, 23, 5290, 6400, 4, 14, 0, 600, 15, 50, 18, 48, 6, 26,
     6, {{1, 1}, {0, 2}, {2, 2}, {3, 3}, {4, 4}, {29, 5}}},
    // Body armour.
    {17, "Mail", kMaleMetalArmourFlags, kArmoury, 6, 3, 5201, 6300, 0, 0, 6, 600, 37, 38, 40, 39, 0, 30,
     5, {{6, 2}, {0, 3}, {7, 4}, {8, 5}, {30, 5}}},
    {18, "Mail", kFemaleMetalArmourFlags, kArmoury, 6, 3, 5202, 6301, 0, 0, 6, 700, 37, 38, 40, 39, 0, 31,
     5, {{6, 2}, {0, 3}, {7, 4}, {8, 5}, {30, 5}}},
    {19, "Rune Mail", kMetalArmourFlags, kArmoury, 6, 3, 5208, 6310, 0, 0, 8, 900, 37, 38, 40, 39, 0, 32,
     5, {{6, 0}, {0, 4}, {7, 4}, {8, 5}, {30, 0}}},
    {20, "Ring Mail", kMetalArmourFlags, kArmoury, 6, 3, 5209, 6312, 0, 0, 5, 500, 37, 38, 40, 39, 0, 33,
     5, {{9, 2}, {0, 3}, {10, 4}, {11, 5}, {31, 5}}},
    {21, "Plate Mail", kMaleMetalArmourFlags, kArmoury, 6, 3, 5203, 6306, 0, 0, 10, 1100, 22, 36, 33, 38, 0, 34,
     5, {{6, 3}, {0, 4}, {7, 4}, {8, 5}, {30, 0}}},
    {22, "Plate Mail", kFemaleMetalArmourFlags, kArmoury, 6, 3, 5204, 6307, 0, 0, 10, 1200, 22, 36, 33, 38, 0, 35,
     5, {{6, 0}, {0, 4}, {7, 4}, {8, 5}, {30, 0}}},
    {23, "Leather Armor", kArmourFlags, kArmoury, 6, 2, 5205, 6302, 0, 0, 3, 300, 41, 38, 40, 39, 0, 36,
     4, {{12, 1}, {0, 2}, {13, 3}, {32, 4}}},
    {24, "Padded Leather", kArmourFlags, kArmoury, 6, 2, 5206, 6304, 0, 0, 4, 400, 41, 38, 40, 39, 0, 37,
     4, {{12, 1}, {0, 2}, {13, 3}, {32, 0}}},
    {25, "Studded Leather", kArmourFlags, kArmoury, 6, 2, 5207, 6308, 0, 0, 5, 500, 41, 38, 40, 39, 0, 38,
     4, {{12, 2}, {0, 3}, {13, 4}, {32, 5}}},
    // Shields: one paper-doll picture for all of them.
    {26, "Spiked Shield", kMetalArmourFlags, kArmoury, 1, 15, 5258, 6359, 0, 0, 3, 400, 71, 48, 61, 46, 0, 39,
     5, {{6, 1}, {0, 2}, {7, 3}, {8, 4}, {30, 5}}},
    {27, "Rune Shield", kMetalArmourFlags, kArmoury, 1, 15, 5259, 6359, 0, 0, 6, 900, 71, 48, 61, 46, 0, 40,
     5, {{6, 0}, {0, 4}, {7, 5}, {8, 5}, {30, 0}}},
    {28, "Warrior Shield", kMetalArmourFlags, kArmoury, 1, 15, 5260, 6359, 0, 0, 5, 700, 71, 48, 61, 46, 0, 41,
     5, {{6, 2}, {0, 3}, {7, 4}, {8, 5}, {30, 0}}},
    // The Round Shield and the Helm are of AC 3, so that rust (AC - 2) still
    // leaves them a point: at AC 2 a Rusty one protected nothing and the
    // value rule still asked 100 gold for it.
    {29, "Round Shield", kMetalArmourFlags, kArmoury, 1, 15, 5261, 6359, 0, 0, 3, 400, 71, 48, 61, 46, 0, 42,
     5, {{6, 1}, {0, 2}, {7, 2}, {8, 3}, {30, 4}}},
    {30, "Serpent Shield", kMetalArmourFlags, kArmoury, 1, 15, 5262, 6359, 0, 0, 4, 600, 71, 48, 61, 46, 0, 43,
     5, {{6, 2}, {0, 3}, {7, 4}, {8, 5}, {30, 0}}},
    {31, "Grim Shield", kMetalArmourFlags, kArmoury, 1, 15, 5267, 6359, 0, 0, 10, 1600, 71, 48, 61, 46, 0, 44,
     3, {{15, 3}, {0, 4}, {16, 5}}},
    {32, "Ancient Shield", kMetalArmourFlags, kArmoury, 1, 15, 5268, 6359, 0, 0, 12, 2000, 71, 48, 61, 46, 0, 45,
     1, {{0, 4}}},
    // Helms.
    {33, "Crown", kCrownFlags, kArmoury, 7, 10, 5224, 6340, 0, 0, 1, 150, 43, 1, 46, 6, 0, 46, 1, {{0, 1}}},
    {34, "Helm", kArmourFlags, kArmoury, 7, 10, 5225, 6341, 0, 0, 3, 400, 43, 2, 46, 6, 0, 47,
     5, {{6, 1}, {0, 2}, {7, 3}, {8, 4}, {30, 5}}},
    {35, "Full Helm", kMaleMetalArmourFlags, kArmoury, 7, 10, 5233, 6346, 0, 0, 3, 500, 43, 3, 0, 0, 0, 48,
     5, {{6, 2}, {0, 3}, {7, 4}, {8, 5}, {30, 0}}},
    {36, "Great Helm", kMetalArmourFlags, kArmoury, 7, 10, 5226, 6348, 0, 0, 4, 700, 42, 1, 45, 5, 0, 49,
     5, {{6, 0}, {0, 4}, {7, 4}, {8, 5}, {30, 0}}},
    {37, "Bone Helm", kArmourFlags, kArmoury, 7, 10, 5227, 6350, 0, 0, 3, 800, 42, 2, 45, 6, 0, 50, 1, {{0, 0}}},
    {38, "Winged Helm", kMetalArmourFlags, kArmoury, 7, 10, 5234, 6352, 0, 0, 4, 900, 38, 0, 41, 4, 0, 51,
     5, {{6, 2}, {0, 3}, {7, 4}, {8, 5}, {30, 0}}},
    // Clothes: shirts, pants and skirts, boots, gauntlets.
    {39, "Shirt", kArmourFlags, kArmoury, 4, 7, 5263, 6314, 0, 0, 1, 100, 36, 36, 39, 37, 0, 52,
     3, {{12, 0}, {0, 1}, {14, 2}}},
    {40, "Leather Shirt", kArmourFlags, kArmoury, 4, 2, 5264, 6316, 0, 0, 2, 150, 36, 36, 39, 37, 0, 53,
     4, {{12, 1}, {0, 2}, {13, 3}, {32, 0}}},
    {41, "Chain Shirt", kMetalArmourFlags, kArmoury, 4, 3, 5265, 6318, 0, 0, 4, 600, 36, 36, 39, 37, 0, 54,
     5, {{6, 2}, {0, 3}, {7, 4}, {8, 5}, {30, 0}}},
    {42, "Pants", kArmourFlags, kArmoury, 2, 7, 5266, 6320, 0, 0, 1, 40, 33, 92, 36, 92, 0, 55, 1, {{0, 1}}},
    {43, "Leather Pants", kArmourFlags, kArmoury, 2, 7, 5269, 6322, 0, 0, 2, 120, 33, 92, 36, 92, 0, 56,
     4, {{12, 1}, {0, 2}, {13, 3}, {32, 0}}},
    {44, "Leather Skirt", kArmourFlags, kArmoury, 2, 7, 5270, 6324, 0, 0, 2, 120, 33, 90, 34, 88, 0, 57,
     4, {{12, 1}, {0, 2}, {13, 3}, {32, 0}}},
    {45, "Battle Skirt", kSkirtFlags, kArmoury, 2, 7, 5251, 6356, 0, 0, 3, 500, 0, 0, 34, 75, 0, 58,
     3, {{17, 2}, {0, 3}, {18, 4}}},
    {46, "Fine Skirt", kSkirtFlags, kArmoury, 2, 7, 5252, 6326, 0, 0, 1, 200, 0, 0, 34, 80, 0, 59, 1, {{0, 2}}},
    {47, "Armored Pants", kArmouredPantsFlags, kArmoury, 3, 7, 5253, 6358, 0, 0, 4, 800, 31, 95, 0, 0, 0, 60,
     5, {{6, 3}, {0, 4}, {7, 4}, {8, 5}, {30, 0}}},
    {48, "Boots", kArmourFlags, kArmoury, 5, 8, 5217, 6327, 0, 0, 1, 150, 32, 160, 35, 158, 0, 61,
     4, {{12, 1}, {0, 2}, {13, 2}, {32, 3}}},
    {49, "Leather Boots", kArmourFlags, kArmoury, 5, 8, 5218, 6329, 0, 0, 2, 200, 32, 160, 35, 158, 0, 62,
     4, {{12, 1}, {0, 2}, {13, 3}, {32, 4}}},
    {50, "Heavy Boots", kArmourFlags, kArmoury, 5, 8, 5219, 6331, 0, 0, 3, 300, 32, 158, 35, 156, 0, 63,
     5, {{6, 2}, {0, 2}, {7, 3}, {8, 4}, {30, 5}}},
    {51, "War Boots", kMetalArmourFlags, kArmoury, 5, 8, 5220, 6333, 0, 0, 4, 500, 32, 156, 35, 154, 0, 64,
     5, {{6, 2}, {0, 3}, {7, 4}, {8, 5}, {30, 0}}},
    {52, "Plate Boots", kMetalArmourFlags, kArmoury, 5, 8, 5221, 6335, 0, 0, 5, 800, 32, 154, 35, 152, 0, 65,
     5, {{6, 0}, {0, 4}, {7, 4}, {8, 5}, {30, 0}}},
    {53, "Heavy Gauntlets", kGauntletFlags, kArmoury, 8, 9, 5231, 6337, 0, 0, 2, 300, 18, 87, 21, 85, 0, 66,
     5, {{6, 2}, {0, 3}, {7, 4}, {8, 5}, {30, 0}}},
    {54, "Battle Gauntlets", kGauntletFlags, kArmoury, 8, 9, 5232, 6338, 0, 0, 3, 500, 18, 87, 21, 85, 0, 67,
     5, {{6, 3}, {0, 4}, {7, 4}, {8, 5}, {30, 0}}},
    // Jewellery: no paper doll, always enchanted with a bonus.
    {55, "Necklace with medal", kJewelleryFlags, kArmoury, 11, 11, 5248, 0, 0, 0, 0, 200, 0, 0, 0, 0, 0, 70,
     1, {{0, 1}}},
    {56, "Necklace with gem", kJewelleryFlags, kArmoury, 11, 11, 5235, 0, 0, 0, 0, 350, 0, 0, 0, 0, 0, 71, 1, {{0, 3}}},
    {57, "Priest Necklace", kJewelleryFlags, kArmoury, 11, 11, 5236, 0, 0, 0, 0, 400, 0, 0, 0, 0, 0, 72, 1, {{0, 5}}},
    {58, "Sun Amulet", kJewelleryFlags, 0, 10, 11, 5210, 0, 0, 0, 0, 300, 0, 0, 0, 0, 0, 73, 1, {{0, 2}}},
    {59, "Amulet", kJewelleryFlags, kArmoury, 10, 11, 5211, 0, 0, 0, 0, 150, 0, 0, 0, 0, 0, 74, 1, {{0, 1}}},
    {60, "Magic Amulet", kJewelleryFlags, kArmoury, 10, 11, 5212, 0, 0, 0, 0, 500, 0, 0, 0, 0, 0, 75, 1, {{0, 4}}},
    {61, "Opal Ring", kJewelleryFlags, kArmoury, 12, 13, 5249, 0, 0, 0, 0, 300, 0, 0, 0, 0, 0, 76, 1, {{0, 4}}},
    {62, "Gold Ring", kJewelleryFlags, kArmoury, 12, 13, 5250, 0, 0, 0, 0, 200, 0, 0, 0, 0, 0, 77, 1, {{0, 2}}},
    {63, "Gem Ring", kJewelleryFlags, kArmoury, 12, 13, 5254, 0, 0, 0, 0, 450, 0, 0, 0, 0, 0, 78, 1, {{0, 5}}},
    {64, "Ring", kJewelleryFlags, kArmoury, 12, 13, 5255, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 79, 1, {{0, 2}}},
    {65, "Apple", kGoodsFlags, kMagic, 14, 1, 5200, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 80, 1, {{0, 0}}},
    // Books, spellbook, potion, coin, crucifix.
    {66, "Book", kGoodsFlags, kMagic, 15, 5, 5213, 0, 0, 0, 0, 50, 0, 0, 0, 0, 0, 81, 1, {{0, 1}}},
    {67, "Ancient Book", kGoodsFlags, kMagic, 15, 5, 5214, 0, 0, 0, 0, 200, 0, 0, 0, 0, 0, 82, 1, {{0, 3}}},
    {68, "Mysterious Book", kGoodsFlags, kMagic, 15, 5, 5215, 0, 0, 0, 0, 500, 0, 0, 0, 0, 0, 83, 1, {{0, 5}}},
    {69, "Spellbook", kSpellbookFlags, kMagic, 21, 4, 5216, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 84, 1, {{0, 0}}},
    {70, "potion", kGoodsFlags, kMagic, 16, 6, 5222, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 85, 0, {}},
    {71, "Coin", kGoodsFlags, kMagic, 14, 16, 5223, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 86, 1, {{0, 1}}},
    {72, "Crucifix", kGoodsFlags, kMagic, 14, 21, 5230, 0, 0, 0, 0, 250, 0, 0, 0, 0, 0, 87, 1, {{0, 4}}},
    // The flowers are built with the books and potions.
    {88, "Purple Flower", kGoodsFlags, kMagic, 14, 1, 5271, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 88, 1, {{0, 0}}},
    {89, "Yellow Flower", kGoodsFlags, kMagic, 14, 1, 5273, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 89, 1, {{0, 0}}},
    // Fur, gem, keys, letter, spheres, map, plants, rocks.
    {73, "Fur", kHeavyGoodsFlags, kArmoury, 14, 7, 5228, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 90, 1, {{0, 0}}},
    {74, "Gem", kGoodsFlags, kMagic, 14, 20, 5229, 0, 0, 0, 0, 400, 0, 0, 0, 0, 0, 91, 1, {{0, 4}}},
    {75, "Small Key", kGoodsFlags, 0, 17, 12, 5237, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 92,
     7, {{19, 0}, {20, 0}, {21, 0}, {22, 0}, {23, 0}, {24, 0}, {25, 0}}},
    {76, "Key", kGoodsFlags, 0, 17, 12, 5238, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 93,
     7, {{19, 0}, {20, 0}, {21, 0}, {22, 0}, {23, 0}, {24, 0}, {25, 0}}},
    {77, "Skeleton Key", kGoodsFlags, 0, 17, 12, 5239, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 94, 1, {{0, 0}}},
    {78, "Winged Key", kGoodsFlags, 0, 17, 12, 5240, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 95, 1, {{0, 0}}},
    {79, "Letter", kGoodsFlags, 0, 18, 14, 5241, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 96, 1, {{0, 0}}},
    {80, "Magic Sphere", kGoodsFlags, kMagic, 14, 25, 5242, 0, 0, 0, 0, 600, 0, 0, 0, 0, 0, 97, 1, {{0, 5}}},
    {81, "Map", kGoodsFlags, kMagic, 19, 14, 5243, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 98, 1, {{0, 0}}},
    {82, "Mushroom", kGoodsFlags, kMagic, 14, 1, 5244, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 99, 1, {{0, 0}}},
    {83, "Plant", kGoodsFlags, kMagic, 14, 1, 5245, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 100, 1, {{0, 0}}},
    {84, "Rock", kHeavyGoodsFlags, 0, 14, 24, 5246, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 101, 1, {{0, 0}}},
    {90, "Gold Rock", kGoodsFlags, kMagic, 14, 24, 5247, 0, 0, 0, 0, 500, 0, 0, 0, 0, 0, 102, 1, {{0, 5}}},
    // Money, scroll, sphere, statue.
    {91, "Money", kMoneyFlags, 0, 22, 27, 5274, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, {{0, 0}}},
    {85, "Scroll", kScrollFlags, kMagic, 20, 14, 5257, 0, 0, 0, 0, 40, 0, 0, 0, 0, 0, 103, 1, {{0, 0}}},
    {86, "Sphere", kSphereFlags, kMagic, 14, 25, 5272, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 140, 1, {{0, 0}}},
    {87, "Small Statue", kGoodsFlags, kMagic, 14, 26, 5256, 0, 0, 0, 0, 300, 0, 0, 0, 0, 0, 141, 1, {{0, 4}}},
    // Bows and the quiver.
    {92, "Short Bow", kWeaponFlags, kSmith, 9, 28, 5291, 6401, 4, 6, 0, 400, 5, 52, 7, 49, 12, 27,
     5, {{39, 1}, {0, 2}, {40, 3}, {41, 4}, {42, 5}}},
    {93, "Long Bow", kWeaponFlags, kSmith, 9, 28, 5292, 6402, 5, 9, 0, 900, 5, 59, 8, 57, 11, 28,
     5, {{39, 2}, {0, 3}, {40, 4}, {41, 5}, {42, 0}}},
    {94, "Quiver", kQuiverFlags, kSmith, 13, 29, 5293, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 29, 0, {}},
};
