#include "tools/MonsterData.h"

#include <cstdlib>
#include <cstring>

#include "core/GameCore.h"
#include "platform/RecordStream.h"
#include "platform/TextHelpers.h"

// id, name, damage min and max %, hit points %, experience %, armour %,
// spell power %, then the variants: name, colour, level.
const MonsterKindData kMonsterKindData[kMonsterKindCount] = {
    {1, "Spawn", 500, 1000, 6000, 30000, 100, 300, 5,
     {{"Lesser Spawn", 1, 4}, {"Spawn", 1, 6}, {"Spawn Minion", 0, 7}, {"Mighty Spawn", 2, 7}, {"Spawn Leader", 3, 8}}},
    {2, "Lich", 400, 800, 3500, 30000, 100, 200, 5,
     {{"Lich", 0, 7}, {"Power Lich", 6, 8}, {"Lich Lord", 6, 8}, {"Elder Lich", 5, 9}, {"Master Lich", 5, 9}}},
    {3, "Barbarian", 500, 1000, 2200, 12000, 200, 300, 4,
     {{"Barbarian", 0, 4}, {"Mighty Barbarian", 9, 5}, {"Barbarian leader", 0, 5}, {"Hill Barbarian", 8, 6}}},
    {4, "Druid", 200, 300, 1300, 6000, 100, 200, 4,
     {{"Druid", 0, 4}, {"Druid thinker", 11, 5}, {"Druid Knower", 11, 6}, {"Druid Master", 10, 7}}},
    {5, "Dragon", 500, 1000, 4000, 50000, 100, 300, 7,
     {{"Fire Dragon", 13, 8}, {"Frost Dragon", 12, 8}, {"Ice Dragon", 0, 8}, {"Earth Dragon", 47, 8},
      {"Fire Goragh", 13, 8}, {"Ghost Dragon", 48, 8}, {"Ancient Dragon", 49, 8}}},
    {6, "Ghost", 400, 700, 2500, 40000, 100, 200, 4,
     {{"Wraith", 15, 8}, {"Ghast", 15, 8}, {"Wight", 0, 9}, {"Wight Master", 14, 10}}},
    {7, "Elemental", 300, 700, 2500, 25000, 100, 200, 6,
     {{"Elemental", 66, 6}, {"Fire Servant", 0, 7}, {"Storm Lord", 18, 7}, {"Magma Fiend", 19, 8},
      {"Fire Lord", 0, 8}, {"Fire King", 0, 9}}},
    {8, "Ogre", 500, 1000, 5000, 18000, 200, 400, 5,
     {{"Ogre", 0, 4}, {"Swamp Ogre", 21, 5}, {"Brute", 50, 6}, {"Hill Ogre", 20, 7}, {"Ogre Leader", 51, 8}}},
    {9, "Mage", 600, 1100, 3200, 30000, 200, 600, 6,
     {{"Conjurer", 59, 3}, {"Sorcerer", 0, 3}, {"Warlock", 58, 4}, {"Mage", 60, 4}, {"Wizard", 23, 5},
      {"Archmage", 22, 5}}},
    {10, "Knight", 500, 1000, 3000, 25000, 200, 300, 4,
     {{"Knight", 0, 5}, {"Commander", 24, 6}, {"Knight Marshal", 25, 7}, {"Paladin", 25, 8}}},
    {11, "Medusa", 500, 1000, 3000, 40000, 200, 500, 5,
     {{"Medusa", 0, 5}, {"Medusa Guard", 27, 6}, {"Medusa Leader", 26, 7}, {"Medusa Master", 26, 7},
      {"Medusa Queen", 26, 8}}},
    {12, "Monk", 400, 800, 2800, 40000, 100, 200, 4,
     {{"Heretic", 0, 7}, {"Disciple", 29, 8}, {"Adept", 28, 9}, {"Invoker", 28, 10}}},
    {13, "Zombie", 300, 800, 2500, 30000, 100, 300, 4,
     {{"Zombie", 30, 7}, {"Swamp Zombie", 31, 7}, {"Zombie Master", 30, 8}, {"Ancient Zombie", 0, 9}}},
    {14, "Wolf", 500, 1100, 2300, 10000, 200, 300, 3, {{"Lesser Wolf", 32, 1}, {"Wolf", 0, 2}, {"Greater Wolf", 33, 3}}},
    {15, "Bandit", 800, 1200, 2800, 14000, 300, 300, 4,
     {{"Rogue", 34, 1}, {"Bandit", 34, 2}, {"Outlaw", 0, 2}, {"Bandit Chief", 35, 3}}},
    {16, "Amazon", 500, 1200, 2000, 4000, 200, 300, 5,
     {{"Young Amazon", 52, 3}, {"Amazon Warrior", 36, 4}, {"Amazon Champion", 0, 5}, {"Amazon Bodyguard", 53, 5},
      {"Amazon Ringleader", 37, 6}}},
    {17, "Lizard", 500, 1000, 2000, 10000, 300, 300, 4,
     {{"Green Lizard", 39, 3}, {"Cave Lizard", 0, 1}, {"Purple Lizard", 38, 3}, {"Dominant Lizard", 40, 2}}},
    {18, "Lizard man", 700, 1100, 2600, 12000, 300, 300, 4,
     {{"Newt", 41, 1}, {"Lizard Man", 0, 2}, {"Cave Man", 54, 3}, {"Fire Servant", 42, 4}}},
    {19, "Evil Eye", 400, 1000, 2500, 40000, 100, 200, 3, {{"Lesser Eye", 43, 7}, {"Evil Eye", 0, 8}, {"Night Eye", 44, 9}}},
    {20, "Gnome", 700, 1000, 2500, 10000, 200, 300, 6,
     {{"Gnome", 45, 1}, {"Gnome Keeper", 0, 2}, {"Gnome Guard", 56, 2}, {"Gnome Champion", 46, 3},
      {"Gnome Captain", 55, 3}, {"Gnome Master", 57, 4}}},
    {21, "Spider", 500, 1000, 2000, 8000, 200, 300, 3, {{"Lesser Spider", 0, 1}, {"Spider", 0, 2}, {"Mighty Spider", 0, 3}}},
    {22, "Sorceress", 600, 1100, 3200, 30000, 200, 600, 6,
     {{"Enchantress", 70, 10}, {"Journeywoman", 67, 11}, {"Sorceress", 0, 12}, {"Fire Sorceress", 72, 13},
      {"Dark Sorceress", 68, 14}, {"Master Sorceress", 69, 15}}},
    {23, "SoulGrabber", 400, 700, 2500, 40000, 100, 200, 5,
     {{"Lifestealer", 0, 12}, {"Soultrapper", 73, 13}, {"Soulgrabber", 75, 14}, {"Hell Minion", 74, 15},
      {"Banshee", 76, 16}}},
    {24, "Behemoth", 500, 1000, 6000, 30000, 100, 300, 6,
     {{"Behemoth", 0, 14}, {"Swamp Yeti", 80, 15}, {"Forest Behemoth", 81, 16}, {"Dark Behemoth", 78, 17},
      {"Behemoth King", 79, 18}, {"Fire Behemoth", 82, 19}}},
    {25, "Cacodemon", 400, 700, 2500, 40000, 100, 200, 4,
     {{"Cacodemon", 0, 16}, {"Cacodemon Lord", 83, 17}, {"Cacodemon Master", 84, 18}, {"Cacodemon King", 85, 19}}},
};

namespace {

// Names and colours of variants are stored from this format on; older
// worlds keep only the levels.
constexpr i32 kVariantNameFormat = 19;
// The combat percentages are stored from this format on.
constexpr i32 kPercentFormat = 7;

std::vector<u8> Bytes(RecordStream& stream) { return std::vector<u8>(stream.Start(), stream.Start() + stream.Position()); }

void WriteVariant(RecordStream& stream, i32 format, const char* name, u8 colour, u8 level) {
  if (format >= kVariantNameFormat) {
    char* text = name && name[0] ? StrDup(name) : nullptr;
    stream.ScrambledText(&text);
    delete[] text;
    stream.U8(colour);
  }
  stream.U8(level);
}

}  // namespace

int FindMonsterKindId(const std::string& name) {
  for (const MonsterKindData& kind : kMonsterKindData)
    if (StrICmp(kind.name, name.c_str()) == 0) return kind.id;
  char* end = nullptr;
  long number = strtol(name.c_str(), &end, 10);
  if (!name.empty() && !*end && number >= 1 && number <= kMonsterKindCount) return (int)number;
  return 0;
}

const MonsterKindData* MonsterKindDataFor(int id) {
  return id >= 1 && id <= kMonsterKindCount ? &kMonsterKindData[id - 1] : nullptr;
}

std::vector<u8> MainMonsterDataRecord(GameCore* game, i32 format) {
  RecordStream stream;
  stream.OpenForWrite(game, nullptr, 0);
  u32 entries = kMonsterKindCount + 1;
  stream.U32(entries);
  for (const MonsterKindData& kind : kMonsterKindData) {
    u32 count = kind.variantCount;
    stream.U32(count);
    if (format >= kPercentFormat) {
      u32 percents[6] = {kind.damageMin, kind.damageMax, kind.hp, kind.xp, kind.armour, kind.spellPower};
      for (u32& percent : percents) stream.U32(percent);
    }
    for (u32 v = 0; v < count; ++v)
      WriteVariant(stream, format, kind.variants[v].name, kind.variants[v].colour, kind.variants[v].level);
  }
  return Bytes(stream);
}

std::vector<u8> AddonMonsterDataRecord(GameCore* game, i32 format, const std::vector<OwnMonsterVariant>& own) {
  RecordStream stream;
  stream.OpenForWrite(game, nullptr, 0);
  i32 entries = kMonsterKindCount + 1;
  stream.I32(entries);
  for (const MonsterKindData& kind : kMonsterKindData) {
    // A gap before a world's own variant holds what a fresh one holds.
    MonsterVariantData table[kMaxMonsterVariants];
    for (MonsterVariantData& fresh : table) fresh = MonsterVariantData{nullptr, 0, 1};
    i32 count = kind.variantCount;
    for (i32 v = 0; v < count; ++v) table[v] = kind.variants[v];
    for (const OwnMonsterVariant& variant : own) {
      if (variant.kind != kind.id) continue;
      table[variant.index] = MonsterVariantData{variant.name.c_str(), (u8)variant.colour, (u8)variant.level};
      if (variant.index >= count) count = variant.index + 1;
    }
    stream.I32(count);
    // Six values the game reads past: an add-on keeps the built percentages.
    for (int i = 0; i < 6; ++i) {
      i32 unused = 0;
      stream.I32(unused);
    }
    for (i32 v = 0; v < count; ++v) WriteVariant(stream, format, table[v].name, table[v].colour, table[v].level);
  }
  return Bytes(stream);
}
