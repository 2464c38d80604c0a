/*
 * Looks up monster kinds by name or number and builds the record bytes that hold their variants.
 * Both record builders write a row count, then walk kMonsterKindRows in order and pass each
 * variant to WriteVariant, so the main and add-on records share one variant encoding. The format
 * number decides which fields are present, so a reader must assume the same one.
 */
#include "tools/MonsterData.h"

#include <cstdlib>
#include <cstring>

#include "core/GameCore.h"
#include "platform/RecordStream.h"
#include "platform/TextHelpers.h"

namespace {

// Names and colours of variants are stored from this format on; older
// worlds keep only the levels.
constexpr i32 kVariantNameFormat = 19;
// The combat percentages are stored from this format on.
constexpr i32 kPercentFormat = 7;

// Position serves as the length written, so this is called after the last field.
std::vector<u8> Bytes(RecordStream& stream) {
  return std::vector<u8>(stream.Start(), stream.Start() + stream.Position());
}

void WriteVariant(RecordStream& stream, i32 format, const char* name, u8 colour, u8 level) {
  if (format >= kVariantNameFormat) {
    // An empty name goes in as null, just like a missing one.
    char* text = name && name[0] ? StrDup(name) : nullptr;
    stream.ScrambledText(&text);
    delete[] text;
    stream.U8(colour);
  }
  stream.U8(level);
}

}  // namespace

int FindMonsterKindId(const std::string& name) {
  for (const MonsterKindRow& kind : kMonsterKindRows)
    if (StrICmp(kind.name, name.c_str()) == 0) return (int)kind.id;
  // The whole text must be digits: "12" gives 12, while "12a" leaves end short of the terminator.
  // An empty name would also end at the terminator, hence its own test.
  char* end = nullptr;
  long number = strtol(name.c_str(), &end, 10);
  if (!name.empty() && !*end && number >= 1 && number <= kMonsterKindCount) return (int)number;
  return 0;
}

const MonsterKindRow* MonsterKindDataFor(int id) {
  return id >= 1 && id <= kMonsterKindCount ? &kMonsterKindRows[id - 1] : nullptr;
}

std::vector<u8> MainMonsterDataRecord(GameCore* game, i32 format) {
  RecordStream stream;
  stream.OpenForWrite(game, nullptr, 0);
  u32 entries = kMonsterKindCount + 1;
  stream.U32(entries);
  for (const MonsterKindRow& kind : kMonsterKindRows) {
    u32 count = (u32)kind.variantCount;
    stream.U32(count);
    if (format >= kPercentFormat) {
      // The order here is the order in the record.
      u32 percents[6] = {(u32)kind.damageMinPercent, (u32)kind.damageMaxPercent, (u32)kind.hpPercent,
                         (u32)kind.xpPercent,        (u32)kind.armourPercent,    (u32)kind.spellPowerPercent};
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
  for (const MonsterKindRow& kind : kMonsterKindRows) {
    // A gap before a world's own variant holds what a fresh one holds.
    MonsterVariantRow table[kMaxMonsterVariants];
    for (MonsterVariantRow& fresh : table) fresh = MonsterVariantRow{nullptr, 0, 1};
    i32 count = kind.variantCount;
    for (i32 v = 0; v < count; ++v) table[v] = kind.variants[v];
    for (const OwnMonsterVariant& variant : own) {
      if (variant.kind != (int)kind.id) continue;
      // The index must lie within table, 0 to 9. With three built variants and an own one at index
      // 5, count becomes 6 and rows 3 and 4 go out as fresh ones. The row borrows the name from
      // own.
      table[variant.index] = MonsterVariantRow{variant.name.c_str(), (u8)variant.colour, (u8)variant.level};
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
