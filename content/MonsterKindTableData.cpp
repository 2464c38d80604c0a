// The 25 monster species as the game builds them: each kind's pictures,
// flags, talk position, attack sound, combat percentages, name variants,
// spells and resistances. Percentages are of the monster's level.
#include "content/MonsterKindTableData.h"

namespace {

// Each entry gives a name, a colour number and a level. Names may share a colour, as the first two
// do here. Colour and level are u8, so a constant above 255 in these braces would not compile. A
// kind has ten variants and the table fills up shorter lists, so no list may grow past ten
// entries.
const MonsterVariantRow kVariants1[] = {
    {"Lesser Spawn", 1, 4}, {"Spawn", 1, 6}, {"Spawn Minion", 0, 7}, {"Mighty Spawn", 2, 7}, {"Spawn Leader", 3, 8}};
// Flat pairs of spell id and percent: 15 at 30, 17 at 50, 21 at 100. The kind's row carries no
// length for this list, so only the closing 0, 0 marks its end. Id 0, the plain hit of a weapon
// shot, therefore cannot have an entry of its own.
const i32 kResist1[] = {15, 30, 17, 50, 21, 100, 0, 0};
const MonsterVariantRow kVariants2[] = {
    {"Lich", 0, 7}, {"Power Lich", 6, 8}, {"Lich Lord", 6, 8}, {"Elder Lich", 5, 9}, {"Master Lich", 5, 9}};
// The chances need not add up to 100: they make 90 here and 120 in kSpells5. This list has no end
// mark, unlike the resistances, so the row must carry its length, 4.
const MonsterSpellRow kSpells2[] = {{17, 40}, {24, 20}, {23, 20}, {15, 10}};
// The pairs need not be sorted by id: 18 comes after 20 here.
const i32 kResist2[] = {15, 100, 17, 60, 19, 100, 20, 100, 18, 80, 22, 80, 23, 80, 24, 80, 0, 0};
const MonsterVariantRow kVariants3[] = {
    {"Barbarian", 0, 4}, {"Mighty Barbarian", 9, 5}, {"Barbarian leader", 0, 5}, {"Hill Barbarian", 8, 6}};
const i32 kResist3[] = {19, 50, 21, 100, 0, 0};
const MonsterVariantRow kVariants4[] = {
    {"Druid", 0, 4}, {"Druid thinker", 11, 5}, {"Druid Knower", 11, 6}, {"Druid Master", 10, 7}};
const MonsterSpellRow kSpells4[] = {{18, 50}, {24, 10}, {19, 20}};
const i32 kResist4[] = {15, 20, 17, 20, 19, 50, 21, 100, 0, 0};
// The longest list in the table, which still leaves three of the ten places to be filled. Fire
// Dragon and Fire Goragh share colour 13 and level 8, so only the name tells them apart.
const MonsterVariantRow kVariants5[] = {{"Fire Dragon", 13, 8},   {"Frost Dragon", 12, 8}, {"Ice Dragon", 0, 8},
                                        {"Earth Dragon", 47, 8},  {"Fire Goragh", 13, 8},  {"Ghost Dragon", 48, 8},
                                        {"Ancient Dragon", 49, 8}};
const MonsterSpellRow kSpells5[] = {{23, 40}, {15, 30}, {17, 50}};
// Lists each id from 15 to 24 except 16, all at 100.
const i32 kResist5[] = {15, 100, 17, 100, 18, 100, 19, 100, 20, 100, 21, 100, 22, 100, 23, 100, 24, 100, 0, 0};
const MonsterVariantRow kVariants6[] = {{"Wraith", 15, 8}, {"Ghast", 15, 8}, {"Wight", 0, 9}, {"Wight Master", 14, 10}};
const i32 kResist6[] = {15, 80, 17, 80, 19, 100, 20, 100, 18, 80, 22, 80, 23, 80, 24, 80, 0, 0};
const MonsterVariantRow kVariants7[] = {{"Elemental", 66, 6},   {"Fire Servant", 0, 7}, {"Storm Lord", 18, 7},
                                        {"Magma Fiend", 19, 8}, {"Fire Lord", 0, 8},    {"Fire King", 0, 9}};
// Even a single spell needs an array, because the row takes a pointer and a count, here 1.
const MonsterSpellRow kSpells7[] = {{23, 100}};
const i32 kResist7[] = {21, 100, 22, 80, 23, 60, 0, 0};
const MonsterVariantRow kVariants8[] = {
    {"Ogre", 0, 4}, {"Swamp Ogre", 21, 5}, {"Brute", 50, 6}, {"Hill Ogre", 20, 7}, {"Ogre Leader", 51, 8}};
const i32 kResist8[] = {19, 40, 20, 100, 21, 100, 0, 0};
const MonsterVariantRow kVariants9[] = {{"Conjurer", 59, 3}, {"Sorcerer", 0, 3}, {"Warlock", 58, 4},
                                        {"Mage", 60, 4},     {"Wizard", 23, 5},  {"Archmage", 22, 5}};
const MonsterSpellRow kSpells9[] = {{23, 30}, {24, 15}, {18, 30}, {19, 10}, {15, 10}, {17, 20}};
// The same ids as in kResist5, at 50 instead of 100 except for 21, which stays at 100.
const i32 kResist9[] = {15, 50, 17, 50, 18, 50, 19, 50, 20, 50, 21, 100, 22, 50, 23, 50, 24, 50, 0, 0};
const MonsterVariantRow kVariants10[] = {
    {"Knight", 0, 5}, {"Commander", 24, 6}, {"Knight Marshal", 25, 7}, {"Paladin", 25, 8}};
// Kinds 14, 15, 16, 18, 20 and 21 hold the same single pair in arrays of their own, so a change
// here reaches kind 10 alone.
const i32 kResist10[] = {21, 100, 0, 0};
const MonsterVariantRow kVariants11[] = {{"Medusa", 0, 5},
                                         {"Medusa Guard", 27, 6},
                                         {"Medusa Leader", 26, 7},
                                         {"Medusa Master", 26, 7},
                                         {"Medusa Queen", 26, 8}};
const MonsterSpellRow kSpells11[] = {{17, 30}, {18, 30}, {15, 30}};
const i32 kResist11[] = {15, 100, 17, 80, 20, 40, 21, 100, 0, 0};
// The row calls this kind Monk, a name none of its variants bears: a list need not contain the
// kind's own name.
const MonsterVariantRow kVariants12[] = {{"Heretic", 0, 7}, {"Disciple", 29, 8}, {"Adept", 28, 9}, {"Invoker", 28, 10}};
const MonsterSpellRow kSpells12[] = {{15, 20}, {18, 60}};
const i32 kResist12[] = {15, 60, 17, 50, 18, 60, 21, 100, 24, 40, 0, 0};
const MonsterVariantRow kVariants13[] = {
    {"Zombie", 30, 7}, {"Swamp Zombie", 31, 7}, {"Zombie Master", 30, 8}, {"Ancient Zombie", 0, 9}};
// Differs from kResist6 in two places: it has no entry for 15, and 17 stands at 50 instead of 80.
const i32 kResist13[] = {17, 50, 19, 100, 20, 100, 18, 80, 22, 80, 23, 80, 24, 80, 0, 0};
const MonsterVariantRow kVariants14[] = {{"Lesser Wolf", 32, 1}, {"Wolf", 0, 2}, {"Greater Wolf", 33, 3}};
const i32 kResist14[] = {21, 100, 0, 0};
const MonsterVariantRow kVariants15[] = {
    {"Rogue", 34, 1}, {"Bandit", 34, 2}, {"Outlaw", 0, 2}, {"Bandit Chief", 35, 3}};
const i32 kResist15[] = {21, 100, 0, 0};
const MonsterVariantRow kVariants16[] = {{"Young Amazon", 52, 3},
                                         {"Amazon Warrior", 36, 4},
                                         {"Amazon Champion", 0, 5},
                                         {"Amazon Bodyguard", 53, 5},
                                         {"Amazon Ringleader", 37, 6}};
const i32 kResist16[] = {21, 100, 0, 0};
// Levels need not rise along a list: they run 3, 1, 3, 2 here, so the first entry cannot be taken
// for the weakest.
const MonsterVariantRow kVariants17[] = {
    {"Green Lizard", 39, 3}, {"Cave Lizard", 0, 1}, {"Purple Lizard", 38, 3}, {"Dominant Lizard", 40, 2}};
// No resistances, yet the end mark has to stay: without it, a walk over the pairs would have
// nothing to stop at.
const i32 kResist17[] = {0, 0};
// Kind 7 also has a "Fire Servant", with colour 0 and level 7, so a variant's name alone does not
// identify its kind.
const MonsterVariantRow kVariants18[] = {
    {"Newt", 41, 1}, {"Lizard Man", 0, 2}, {"Cave Man", 54, 3}, {"Fire Servant", 42, 4}};
const i32 kResist18[] = {21, 100, 0, 0};
const MonsterVariantRow kVariants19[] = {{"Lesser Eye", 43, 7}, {"Evil Eye", 0, 8}, {"Night Eye", 44, 9}};
const MonsterSpellRow kSpells19[] = {{15, 100}};
const i32 kResist19[] = {15, 100, 17, 80, 21, 100, 0, 0};
const MonsterVariantRow kVariants20[] = {{"Gnome", 45, 1},          {"Gnome Keeper", 0, 2},   {"Gnome Guard", 56, 2},
                                         {"Gnome Champion", 46, 3}, {"Gnome Captain", 55, 3}, {"Gnome Master", 57, 4}};
const i32 kResist20[] = {21, 100, 0, 0};
// All three share colour 0 and differ only in name and level.
const MonsterVariantRow kVariants21[] = {{"Lesser Spider", 0, 1}, {"Spider", 0, 2}, {"Mighty Spider", 0, 3}};
const i32 kResist21[] = {21, 100, 0, 0};
const MonsterVariantRow kVariants22[] = {{"Enchantress", 70, 10},    {"Journeywoman", 67, 11},
                                         {"Sorceress", 0, 12},       {"Fire Sorceress", 72, 13},
                                         {"Dark Sorceress", 68, 14}, {"Master Sorceress", 69, 15}};
// The same ids in the same order as kSpells9; only the chance of 24 differs, 20 instead of 15.
const MonsterSpellRow kSpells22[] = {{23, 30}, {24, 20}, {18, 30}, {19, 10}, {15, 10}, {17, 20}};
const i32 kResist22[] = {15, 100, 15, 100, 17, 50, 18, 50, 19, 100, 20, 50, 21, 100, 22, 50, 23, 50, 24, 50, 0, 0};
const MonsterVariantRow kVariants23[] = {{"Lifestealer", 0, 12},
                                         {"Soultrapper", 73, 13},
                                         {"Soulgrabber", 75, 14},
                                         {"Hell Minion", 74, 15},
                                         {"Banshee", 76, 16}};
// Equal to kResist6 and kResist25 pair for pair, but a separate array: a change meant for all
// three kinds has to be made three times.
const i32 kResist23[] = {15, 80, 17, 80, 19, 100, 20, 100, 18, 80, 22, 80, 23, 80, 24, 80, 0, 0};
const MonsterVariantRow kVariants24[] = {{"Behemoth", 0, 14},         {"Swamp Yeti", 80, 15},
                                         {"Forest Behemoth", 81, 16}, {"Dark Behemoth", 78, 17},
                                         {"Behemoth King", 79, 18},   {"Fire Behemoth", 82, 19}};
const i32 kResist24[] = {15, 30, 17, 50, 21, 100, 0, 0};
const MonsterVariantRow kVariants25[] = {
    {"Cacodemon", 0, 16}, {"Cacodemon Lord", 83, 17}, {"Cacodemon Master", 84, 18}, {"Cacodemon King", 85, 19}};
const i32 kResist25[] = {15, 80, 17, 80, 19, 100, 20, 100, 18, 80, 22, 80, 23, 80, 24, 80, 0, 0};

}  // namespace

// The order of MonsterKindRow alone ties a number to its meaning. Spawn's 500 and 1000 are its
// damage limits and 6000 its hit points; as percentages of the level, they give 50, 100 and 600 at
// level 10. Dragon's talk position 80, 60 is kept as 48, 36. Variant and spell counts are typed by
// hand, so lengthening a list means changing its count here too. With the size fixed at 25, an
// extra row fails to compile, but a missing one leaves a zeroed row at the end.
const MonsterKindRow kMonsterKindRows[kMonsterKindRowCount] = {
    {1, "Spawn", 8010, 0x47, 22, 30, 2, 500, 1000, 6000, 30000, 100, 300, 0, kVariants1, 5, nullptr, 0, kResist1},
    {2, "Lich", 8012, 0xdb, 25, 0, 0, 400, 800, 3500, 30000, 100, 200, 0, kVariants2, 5, kSpells2, 4, kResist2},
    {3, "Barbarian", 8014, 0xc4, 20, 0, 6, 500, 1000, 2200, 12000, 200, 300, 0, kVariants3, 4, nullptr, 0, kResist3},
    {4, "Druid", 8017, 0xc8, 36, 0, 0, 200, 300, 1300, 6000, 100, 200, 0, kVariants4, 4, kSpells4, 3, kResist4},
    {5, "Dragon", 8020, 0xcf, 80, 60, 4, 500, 1000, 4000, 50000, 100, 300, 0, kVariants5, 7, kSpells5, 3, kResist5},
    {6, "Ghost", 8022, 0x97, 10, 0, 7, 400, 700, 2500, 40000, 100, 200, 0, kVariants6, 4, nullptr, 0, kResist6},
    {7, "Elemental", 8024, 0xcf, 28, 0, 7, 300, 700, 2500, 25000, 100, 200, 0, kVariants7, 6, kSpells7, 1, kResist7},
    {8, "Ogre", 8026, 0xc4, 44, 0, 3, 500, 1000, 5000, 18000, 200, 400, 0, kVariants8, 5, nullptr, 0, kResist8},
    {9, "Mage", 8029, 0xc8, 17, 2, 0, 600, 1100, 3200, 30000, 200, 600, 0, kVariants9, 6, kSpells9, 6, kResist9},
    {10, "Knight", 8032, 0xc4, 22, 0, 6, 500, 1000, 3000, 25000, 200, 300, 0, kVariants10, 4, nullptr, 0, kResist10},
    {11, "Medusa", 8035, 0xcb, 8, 2, 0, 500, 1000, 3000, 40000, 200, 500, 0, kVariants11, 5, kSpells11, 3, kResist11},
    {12, "Monk", 8037, 0xcb, 8, 0, 0, 400, 800, 2800, 40000, 100, 200, 0, kVariants12, 4, kSpells12, 2, kResist12},
    {13, "Zombie", 8039, 0xd7, 21, 0, 4, 300, 800, 2500, 30000, 100, 300, 0, kVariants13, 4, nullptr, 0, kResist13},
    {14, "Wolf", 8041, 0x47, 13, 22, 8, 500, 1100, 2300, 10000, 200, 300, 0, kVariants14, 3, nullptr, 0, kResist14},
    {15, "Bandit", 8043, 0xc7, 10, 0, 5, 800, 1200, 2800, 14000, 300, 300, 0, kVariants15, 4, nullptr, 0, kResist15},
    {16, "Amazon", 8045, 0xc6, 13, 0, 10, 500, 1200, 2000, 4000, 200, 300, 0, kVariants16, 5, nullptr, 0, kResist16},
    {17, "Lizard", 8048, 0x47, 8, 5, 4, 500, 1000, 2000, 10000, 300, 300, 0, kVariants17, 4, nullptr, 0, kResist17},
    {18, "Lizard man", 8050, 0xc4, 7, 0, 1, 700, 1100, 2600, 12000, 300, 300, 0, kVariants18, 4, nullptr, 0, kResist18},
    {19, "Evil Eye", 8053, 0xf, 43, 22, 7, 400, 1000, 2500, 40000, 100, 200, 0, kVariants19, 3, kSpells19, 1,
     kResist19},
    {20, "Gnome", 8055, 0xc4, 26, 3, 5, 700, 1000, 2500, 10000, 200, 300, 0, kVariants20, 6, nullptr, 0, kResist20},
    {21, "Spider", 8058, 0x67, 30, 2, 9, 500, 1000, 2000, 8000, 200, 300, 20, kVariants21, 3, nullptr, 0, kResist21},
    {22, "Sorceress", 8060, 0xcb, 26, 0, 0, 600, 1100, 3200, 30000, 200, 600, 0, kVariants22, 6, kSpells22, 6,
     kResist22},
    {23, "SoulGrabber", 8062, 0x197, 33, 10, 7, 400, 700, 2500, 40000, 100, 200, 0, kVariants23, 5, nullptr, 0,
     kResist23},
    {24, "Behemoth", 8064, 0x2c7, 27, 0, 2, 500, 1000, 6000, 30000, 100, 300, 0, kVariants24, 6, nullptr, 0, kResist24},
    {25, "Cacodemon", 8066, 0xcf7, 45, 0, 7, 400, 700, 2500, 40000, 100, 200, 20, kVariants25, 4, nullptr, 0,
     kResist25},
};
