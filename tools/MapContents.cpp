/*
 * Checks a map source's piles and monsters against the assembled map and packs them into two
 * binary records. Assemble numbers the piles first, then hands them out to container areas and to
 * monsters through TakePile, which lets each pile have one holder. It fills piles_ and monsters_,
 * and writes pile ids into the map's areas. MonsterRecord and PileRecord then serialise those
 * lists, so they belong after an Assemble that succeeded.
 */
#include "tools/MapContents.h"

#include <cstdio>

#include "content/Item.h"
#include "content/MonsterInstance.h"
#include "core/Map.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectKinds.h"
#include "core/GameCore.h"
#include "platform/RecordStream.h"
#include "platform/TextHelpers.h"
#include "tools/ItemStock.h"

namespace {

// Pile cells are stored from this format on; older worlds have none.
constexpr i32 kPileCellFormat = 5;
// Enchantment and amount are stored from this format on.
constexpr i32 kItemEnchantmentFormat = 3;
// The first bonus byte that says no bonuses follow.
constexpr u8 kNoBonuses = 255;

std::vector<u8> Bytes(RecordStream& stream) { return std::vector<u8>(stream.Start(), stream.Start() + stream.Position()); }

std::string CellText(int x, int y) {
  char text[32];
  std::snprintf(text, sizeof text, "(%d, %d)", x, y);
  return text;
}

// A cell something may stand on: empty or a road. Party places (the
// position kind) count only for piles: a monster there would stand where
// the party arrives.
int IsFreeFloor(const Map& map, int x, int y, int partyPlaces) {
  // Cells are stored row by row, so x has to be checked too: an x past the width would land in a
  // later row.
  if (x >= map.width || y >= map.height) return 0;
  const int kind = map.cells[(size_t)map.width * y + x].kind;
  if (kind == 0) return 1;
  const MapObjectKindInfo* info = MapObjectKindInfoFor(kind);
  return info && (info->objectClass == kClassRoad || (partyPlaces && info->objectClass == kClassPosition));
}

void WriteText(RecordStream& stream, const char* text) {
  // Null and empty text are both written as null. The stream gets the address of a private copy,
  // so the item's own text stays as it is.
  char* copy = text && text[0] ? StrDup(text) : nullptr;
  stream.ScrambledText(&copy);
  delete[] copy;
}

// The old item form of the map databases, as Item::SerializeOld reads it.
void WriteOldItem(RecordStream& stream, Item& item, i32 format) {
  WriteText(stream, item.name);
  WriteText(stream, item.tag);
  stream.U8(item.colour);
  stream.U8(item.kind);
  stream.U8(item.variant);
  // The first byte doubles as the marker. An item with only an armour bonus of 2 writes 0, 0, 2
  // and a four-byte value of 0; an item without bonuses writes the single byte 255.
  const int bonuses = item.damageMinBonus || item.damageMaxBonus || item.acBonus || item.valueBonus;
  u8 bonus = bonuses ? item.damageMinBonus : kNoBonuses;
  stream.U8(bonus);
  if (bonuses) {
    stream.U8(item.damageMaxBonus);
    stream.U8(item.acBonus);
    u32 value = (u32)item.valueBonus;
    stream.U32(value);
  }
  stream.U8(item.genderUse);
  if (format >= kItemEnchantmentFormat) {
    stream.U8(item.enchantment);
    stream.U8(item.amount);
  }
}

}  // namespace

// The first monster in source order wins. AssembleMonsters relies on that to refuse a second
// monster naming the same area.
const MonsterSource* MonsterOfArea(const MapSource& source, const std::string& areaName) {
  for (const MonsterSource& monster : source.monsters)
    if (monster.area == areaName) return &monster;
  return nullptr;
}

MapContents::MapContents() = default;
MapContents::~MapContents() = default;

int MapContents::Assemble(const MapSource& source, Map& map) {
  // Piles go first because TakePile needs pileHeld_ at its full size; the chain stops at the first
  // step that reports a fault.
  return AssemblePiles(source, map) && EnterContainers(source, map) && AssembleMonsters(source, map);
}

int MapContents::AssemblePiles(const MapSource& source, const Map& map) {
  if (source.piles.size() > (size_t)kMaxPiles)
    return ReportSourceError(SourceError{source.file, source.piles[kMaxPiles].line}, "a map holds at most 255 piles");
  for (size_t i = 0; i < source.piles.size(); ++i) {
    const PileSource& from = source.piles[i];
    const SourceError where{source.file, from.line};
    Pile pile;
    // Ids are index plus one, which leaves 0 to mean no pile and lets 255 piles fit in a byte.
    // TakePile works out the same id from the index.
    pile.id = (u8)(i + 1);
    // A negative x marks a pile without a cell; its x and y keep kNoCell, and a container or
    // monster may hold it.
    if (from.x >= 0) {
      if (!IsFreeFloor(map, from.x, from.y, 1))
        return ReportSourceError(where, "the pile's cell " + CellText(from.x, from.y) + " is no free floor of the map");
      // Only earlier piles are compared, so the message stands at the later of the two and names
      // the earlier one.
      for (size_t j = 0; j < i; ++j)
        if (source.piles[j].x == from.x && source.piles[j].y == from.y)
          return ReportSourceError(where, "pile " + source.piles[j].name + " lies in " + CellText(from.x, from.y) +
                                              " already: a cell holds one pile");
      pile.x = (u8)from.x;
      pile.y = (u8)from.y;
    }
    for (const ItemSource& item : from.items) pile.items.emplace_back(NewSourceItem(item));
    piles_.push_back(std::move(pile));
  }
  pileHeld_.assign(piles_.size(), 0);
  return 1;
}

int MapContents::TakePile(const MapSource& source, const std::string& name, int line, const char* holder) {
  const SourceError where{source.file, line};
  for (size_t i = 0; i < source.piles.size(); ++i) {
    if (source.piles[i].name != name) continue;
    // A pile in a cell is picked up from there; what a container or a
    // monster holds lies in no cell, and only one of them holds it.
    if (source.piles[i].x >= 0)
      return ReportSourceError(where, std::string("pile ") + name + " lies in a cell: " + holder + " holds a pile without at");
    if (pileHeld_[i])
      return ReportSourceError(where, "pile " + name + " is held at line " + std::to_string(pileHeld_[i]) + " already");
    // The holder's line serves as the mark that the pile is taken, so it must not be 0.
    pileHeld_[i] = line;
    return (int)i + 1;
  }
  return ReportSourceError(where, "pile " + name + " is not given (pile " + name + " ... end)");
}

int MapContents::EnterContainers(const MapSource& source, Map& map) {
  for (size_t i = 0; i < source.areas.size(); ++i) {
    const AreaSource& area = source.areas[i];
    if (area.pile.empty()) continue;
    const int id = TakePile(source, area.pile, area.pileLine, "a container");
    if (!id) return 0;
    // Source areas and map areas are matched by index, so the map must list its areas in source
    // order.
    map.areas[i].pile = (u8)id;
  }
  return 1;
}

int MapContents::AssembleMonsters(const MapSource& source, Map& map) {
  for (const MonsterSource& from : source.monsters) {
    const SourceError where{source.file, from.line};
    if (!IsFreeFloor(map, from.x, from.y, 0))
      return ReportSourceError(where, "the monster's cell " + CellText(from.x, from.y) + " is no free floor of the map");
    // Counts the monsters placed so far, so the third one in a cell is the one reported.
    int sharing = 0;
    for (const auto& other : monsters_) sharing += other->x == from.x && other->y == from.y;
    if (sharing >= kMonstersPerCell)
      return ReportSourceError(where, "two monsters stand in " + CellText(from.x, from.y) + " already");
    // The row is used without a check here: the source's kind and variant must already be known to
    // exist.
    const MonsterKindRow* kind = MonsterKindDataFor(from.kind);
    const MonsterVariantRow& variant = kind->variants[from.variant];
    auto monster = std::make_unique<MonsterInstance>();
    monster->id = (u8)from.id;
    monster->kind = (u8)from.kind;
    monster->variant = (u8)from.variant;
    // Colour and level fall back to the variant's when the source gives a negative number, so a
    // given 0 counts.
    monster->colour = (u8)(from.colour >= 0 ? from.colour : variant.colour);
    monster->level = (u8)(from.level >= 0 ? from.level : variant.level);
    monster->x = (u8)from.x;
    monster->y = (u8)from.y;
    if (!from.name.empty()) {
      monster->name = StrDup(from.name.c_str());
      // The flag is set only together with a name of the monster's own.
      monster->flags |= MonsterInstance::kOwnName;
    }
    if (!from.area.empty()) {
      const MapArea* area = map.FindAreaByName(from.area.c_str());
      if (!area) return ReportSourceError(where, "area " + from.area + " is not declared (area " + from.area + " ... end)");
      // Compares addresses, not contents: from must be the very element of source.monsters that
      // comes first for this area.
      if (MonsterOfArea(source, from.area) != &from)
        return ReportSourceError(where, "area " + from.area + " carries the scripts of monster " +
                                            std::to_string(MonsterOfArea(source, from.area)->id) + " already");
      monster->link = area->id;
    }
    if (!from.loot.empty()) {
      // A pile already given to a container is refused here too, since both kinds of holder share
      // pileHeld_.
      const int pile = TakePile(source, from.loot, from.line, "a monster");
      if (!pile) return 0;
      monster->lootPile = (u8)pile;
    }
    monsters_.push_back(std::move(monster));
  }
  return 1;
}

std::vector<u8> MapContents::MonsterRecord(GameCore* game, i32 format) {
  RecordStream stream;
  stream.OpenForWrite(game, nullptr, 0);
  i32 count = (i32)monsters_.size(), extra = 1;
  stream.I32(count);
  stream.I32(extra);
  for (auto& monster : monsters_) monster->TransferMapData(stream, format);
  return Bytes(stream);
}

std::vector<u8> MapContents::PileRecord(GameCore* game, i32 format) {
  RecordStream stream;
  stream.OpenForWrite(game, nullptr, 0);
  // Ids run from 1 to count, so three piles give a counter of 4.
  i32 count = (i32)piles_.size(), nextId = count + 1;
  stream.I32(count);
  stream.I32(nextId);
  for (Pile& pile : piles_) {
    u32 items = (u32)pile.items.size();
    stream.U8(pile.id);
    stream.U32(items);
    // The cell bytes are written for piles without a cell as well, as 255 and 255, so that every
    // pile header in a format has the same length.
    if (format >= kPileCellFormat) {
      stream.U8(pile.x);
      stream.U8(pile.y);
    }
    for (auto& item : pile.items) WriteOldItem(stream, *item, format);
  }
  return Bytes(stream);
}
