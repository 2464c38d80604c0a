/*
 * Turns parsed map sources into the maps databases the game loads, one for the main world and one
 * for the add-on. Each world goes through the same path: parse, accept, assemble all maps in
 * memory, compile the link scripts across them, then serialize six records per map and write the
 * database. The order matters, because scripts may name areas of other maps and because link
 * records are made from the compiled links. The game object is shared throughout and must hold the
 * scramble pad before a record is made. Errors come back as 0 and end the build of that world.
 */
#include "tools/WorldBuilder.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/GameCore.h"
#include "core/Map.h"
#include "core/World.h"
#include "kit/Files.h"
#include "mapobjects/InteractAction.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapLink.h"
#include "mapobjects/MapObjectKinds.h"
#include "platform/Blob.h"
#include "platform/PalmDatabase.h"
#include "platform/RecordIds.h"
#include "platform/RecordStream.h"
#include "platform/TextHelpers.h"
#include "tools/DataBuilder.h"
#include "tools/MapContents.h"
#include "tools/MonsterData.h"
#include "tools/ScriptStage.h"
#include "tools/WorldSource.h"

namespace {

// Number of the first map's first record. The map at index i owns the records from 100 + 10 * i,
// so the maps start at 100, 110, 120 and so on; these must not meet the numbers of the world
// header and the monster data.
const u16 kFirstMapBase = 100;
// Six records per map, and room for four more each as maps grow.
const u16 kMapBaseStep = 10;

// ------------------------------------------------------------- assembling

int AreaIdOf(const MapSource& source, const std::string& name, int line, int& id) {
  // Area ids are positions counted from 1, so the third declared area has id 3. Zero is left free
  // to mean "no area" in a cell, and reordering the declarations renumbers the areas.
  for (size_t i = 0; i < source.areas.size(); ++i)
    if (source.areas[i].name == name) {
      id = (int)i + 1;
      return 1;
    }
  return ReportSourceError(SourceError{source.file, line}, "area " + name + " is not declared (area " + name + " ... end)");
}

// Gives the caller its own copy, or null for an empty string, so that "no text" can be told by the
// pointer alone.
char* NewText(const std::string& text) { return text.empty() ? nullptr : StrDup(text.c_str()); }

// Turns the source into the Map the game will read: cells, areas, links.
int AssembleMap(const MapSource& source, Map& map) {
  // Carries the line to blame; the loops below move it along with the row or side at hand.
  SourceError where{source.file, source.gridLine};
  // Ids are stored in one byte and 0 is taken, which leaves 1 to 255.
  if (source.areas.size() > (size_t)kMaxMapAreas) return ReportSourceError(where, "a map holds at most 255 areas");
  for (size_t i = 0; i < source.areas.size(); ++i)
    for (size_t j = 0; j < i; ++j)
      if (source.areas[i].name == source.areas[j].name)
        return ReportSourceError(SourceError{source.file, source.areas[i].line}, "area " + source.areas[i].name + " is declared twice");

  // The first row sets the width for all the others, so the source must have at least one row by
  // now.
  const int w = (int)source.grid[0].size(), h = (int)source.grid.size();
  if ((long)w * h > Map::kMaxCells) return ReportSourceError(where, "the grid is too large");
  // The kind first seen for each area, indexed by area id, with -1 for an area not placed so far.
  // Slot 0 is unused because ids start at 1.
  std::vector<int> areaKinds(source.areas.size() + 1, -1);
  map.title.Assign(source.title.c_str());
  map.name.Assign(source.name.c_str());
  map.width = w;
  map.height = h;
  // The trailing parentheses zero the cells; blank grid characters and unset sides rely on that.
  map.cells = new MapCell[(size_t)w * h]();
  for (int k = 0; k < Map::kDefaultKinds; ++k) map.defaultKinds[k].kind = source.defaultKinds[k];
  map.defaultKinds[Map::kBackdrop].value = source.backdropVariant;

  for (int y = 0; y < h; ++y) {
    where.line = source.gridLine + y;
    const std::string& row = source.grid[y];
    if ((int)row.size() != w) return ReportSourceError(where, "every grid row must be as wide as the first");
    for (int x = 0; x < w; ++x) {
      // The legend is asked first, so '.' and ' ' mean an empty cell only when the legend gives
      // them no meaning of its own.
      auto found = source.legend.find(row[x]);
      if (found == source.legend.end()) {
        if (row[x] == '.' || row[x] == ' ') continue;
        return ReportSourceError(where, std::string("character '") + row[x] + "' is not in the legend");
      }
      const LegendEntry& entry = found->second;
      MapCell& cell = map.cells[(size_t)w * y + x];
      cell.kind = (u8)entry.main.kind;
      cell.variant = (u8)entry.main.variant;
      cell.option = (u8)entry.main.option;
      cell.overlayKind = (u8)entry.overlay.kind;
      cell.overlayVariant = (u8)entry.overlay.variant;
      cell.overlayOption = (u8)entry.overlay.option;
      if (!entry.area.empty()) {
        int id = 0;
        if (!AreaIdOf(source, entry.area, entry.line, id)) return 0;
        cell.area = (u8)id;
        // The first cell met, row by row from the top left, decides the kind; later cells of the
        // same area keep their own kind without changing the area's.
        if (areaKinds[id] < 0) areaKinds[id] = entry.main.kind;
      }
    }
  }
  // Sides come after the grid, so an area placed both ways takes its kind from the cell.
  for (const SidePlacement& side : source.sides) {
    where.line = side.line;
    if (side.x >= w || side.y >= h) return ReportSourceError(where, "the side's cell lies outside the grid");
    MapCell& cell = map.cells[(size_t)w * side.y + side.x];
    // Only values that are set get written, so two placements on the same side can add to each
    // other: one may give the kind and a later one the decoration.
    if (side.kind) cell.sideKind[side.side] = (u8)side.kind;
    if (side.variant) cell.sideVariant[side.side] = (u8)side.variant;
    if (side.decoration) cell.decoration[side.side] = (u8)side.decoration;
    if (!side.area.empty()) {
      int id = 0;
      if (!AreaIdOf(source, side.area, side.line, id)) return 0;
      cell.sideArea[side.side] = (u8)id;
      // A side without a kind of its own lends the area its decoration's kind.
      if (areaKinds[id] < 0) areaKinds[id] = side.kind ? side.kind : side.decoration;
    }
  }

  map.areaCount = (i32)source.areas.size();
  map.areas = map.areaCount ? new MapArea[map.areaCount] : nullptr;
  for (i32 i = 0; i < map.areaCount; ++i) {
    const AreaSource& from = source.areas[i];
    MapArea& area = map.areas[i];
    // A kind written in the source wins over the one found by placement; -1 survives only when
    // there is neither.
    int kind = from.kind >= 0 ? from.kind : areaKinds[i + 1];
    u8 flags = (u8)((from.hidden ? 0 : MapArea::kVisible) | MapArea::kMapObjectArea);
    // A monster's area changes both the kind and the flag, and readers need the flag: the same
    // kind number means one thing among monsters and another among map objects.
    if (const MonsterSource* monster = MonsterOfArea(source, from.name)) {
      // The monster stands for its area: it takes the monster's kind and
      // lies in no cell, or the cell's object would answer for it.
      if (from.kind >= 0 || areaKinds[i + 1] >= 0)
        return ReportSourceError(SourceError{source.file, from.line},
                                 "area " + from.name + " carries monster " + std::to_string(monster->id) +
                                     ": it is placed nowhere and takes the monster's kind");
      kind = monster->kind;
      flags = (u8)((from.hidden ? 0 : MapArea::kVisible) | MapArea::kMonsterArea);
    }
    if (kind < 0)
      return ReportSourceError(SourceError{source.file, from.line},
                  "area " + from.name + " is placed nowhere and names no kind");
    area.id = (u8)(i + 1);
    area.kind = (u8)kind;
    area.name = NewText(from.name);
    area.text = NewText(from.text);
    area.state = (u8)from.state;
    area.value = (i16)from.value;
    area.extra = (u8)from.extra;
    area.flags = flags;
  }

  map.linkCount = (i32)source.links.size();
  map.links = map.linkCount ? new MapLink[map.linkCount] : nullptr;
  for (i32 i = 0; i < map.linkCount; ++i) {
    const LinkSource& from = source.links[i];
    int id = 0;
    if (!AreaIdOf(source, from.area, from.line, id)) return 0;
    map.links[i].area = (u8)id;
    map.links[i].action = (u16)from.action;
    // The script goes in as source text here; CompileLinkScripts works on it once all maps are
    // assembled.
    map.links[i].text = NewText(from.script);
  }
  return 1;
}

// --------------------------------------------------------------- records

std::vector<u8> Bytes(RecordStream& stream) { return std::vector<u8>(stream.Start(), stream.Start() + stream.Position()); }

// The stream's calls serve reading and writing alike and take variables they could fill, hence the
// local copies of values from a const map.
std::vector<u8> HeaderRecord(GameCore* game, const Map& map) {
  RecordStream stream;
  stream.OpenForWrite(game, nullptr, 0);
  String title(map.title), name(map.name);
  stream.PlainString(title);
  stream.PlainString(name);
  i32 w = map.width, h = map.height;
  stream.I32(w);
  stream.I32(h);
  return Bytes(stream);
}

// Size first, then the default kinds, then the cells row by row. Each default kind is followed by
// its value except the last, which is written without one; a reader must skip it in the same way.
std::vector<u8> GridRecord(GameCore* game, Map& map, i32 format) {
  RecordStream stream;
  stream.OpenForWrite(game, nullptr, 0);
  stream.I32(map.width);
  stream.I32(map.height);
  for (int k = 0; k < Map::kDefaultKinds; ++k) {
    stream.I32(map.defaultKinds[k].kind);
    if (k + 1 < Map::kDefaultKinds) stream.I32(map.defaultKinds[k].value);
  }
  stream.I32(map.gridExtra);
  for (i32 i = 0; i < map.width * map.height; ++i) Map::SerializeCell(stream, map.cells[i], format);
  return Bytes(stream);
}

// The count leads, so that a reader knows how many areas follow; the position of each one matches
// its id less 1.
std::vector<u8> AreasRecord(GameCore* game, Map& map, i32 format) {
  RecordStream stream;
  stream.OpenForWrite(game, nullptr, 0);
  stream.I32(map.areaCount);
  stream.I32(map.areaExtra);
  for (i32 i = 0; i < map.areaCount; ++i) map.areas[i].Serialize(stream, format);
  return Bytes(stream);
}

// Must run after the scripts are compiled, since it serializes the links as they stand at that
// moment.
std::vector<u8> LinksRecord(GameCore* game, Map& map, i32 format) {
  RecordStream stream;
  stream.OpenForWrite(game, nullptr, 0);
  stream.I32(map.linkCount);
  for (i32 i = 0; i < map.linkCount; ++i) map.links[i].Serialize(stream, format);
  return Bytes(stream);
}

// The game reads the record as the kinds' own data in the main world and
// as the world's name tables in every other.
std::vector<u8> MonsterDataRecord(GameCore* game, const WorldSource& world) {
  if (world.id == kMainWorldId) return MainMonsterDataRecord(game, world.format);
  return AddonMonsterDataRecord(game, world.format, world.monsterNames);
}

// What the game asks of a world before it loads it: no more maps than a
// saved game keeps; the main world has the main id and its monster data
// restated; an add-on has an id of its own and an area where a party starts.
int IsAcceptedWorld(const WorldSource& world, int main) {
  const SourceError where{world.file, world.idLine};
  if (world.maps.size() > (size_t)World::kMaxSavedMaps)
    return ReportSourceError(where, "the world has " + std::to_string(world.maps.size()) + " maps, more than the " +
                                        std::to_string(World::kMaxSavedMaps) +
                                        " a saved game keeps; the game would not load it");
  // The comparison yields 0 or 1, so main must be exactly one of these; another nonzero value
  // would be refused even for the right id.
  if (main != (world.id == kMainWorldId))
    return ReportSourceError(where, std::string(main ? "the main world's id is " : "an add-on's id is not ") + kMainWorldId);
  if (main) {
    if (!world.monsterNames.empty())
      return ReportSourceError(SourceError{world.file, world.monsterNames[0].line},
                               "the main world takes the monster names as the game builds them");
    return 1;
  }
  // One match in any map is enough, and the name must match exactly, capitals included.
  for (const MapSource& map : world.maps)
    for (const AreaSource& area : map.areas)
      if (area.name == kStartAreaName) return 1;
  return ReportSourceError(where, std::string("an add-on world needs an area named ") + kStartAreaName +
                                      " where a party starts");
}

// The field order is the one ReadWorldHeader in the lister follows. It looks for the required
// version from format 18 on and for the travel group from 14 on, while both are written here
// regardless, so the two agree for formats of 18 and up.
std::vector<u8> WorldHeaderRecord(GameCore* game, const WorldSource& world) {
  RecordStream stream;
  stream.OpenForWrite(game, nullptr, 0);
  stream.Tag('#');
  stream.Tag('v');
  stream.Tag(255);
  u8 format = (u8)world.format;
  stream.U8(format);
  i32 major = world.requiredMajor, minor = world.requiredMinor, group = world.travelGroup;
  stream.I32(major);
  stream.I32(minor);
  String title(world.title.c_str()), id(world.id.c_str());
  stream.PlainString(title);
  stream.PlainString(id);
  stream.I32(group);
  u8 count = (u8)world.maps.size();
  stream.U8(count);
  for (size_t i = 0; i < world.maps.size(); ++i) {
    // The same formula numbers the records in BuildWorldDatabase. If one changes, the other must
    // too, or the header points at records that are not there.
    u16 base = (u16)(kFirstMapBase + kMapBaseStep * i);
    stream.U16(base);
  }
  return Bytes(stream);
}

}  // namespace

// The texts of maps are scrambled with the pad the game reads them with:
// the one in the game data beside the maps.
int TakeScramblePad(GameCore* game, const std::string& dir) {
  if (game->scrambleTable) return 1;
  PalmDatabase data;
  data.Init(game);
  std::string path = dir + "/VarnokData.pdb";
  if (!data.Open(path.c_str())) return 0;
  // The game keeps the record; it is not freed here because the streams go on using it.
  game->scrambleTable = data.GetRecord(kScramblePadRecord);
  return game->scrambleTable && game->scrambleTable->size >= RecordStream::kPadSize;
}

// Nothing reaches the disk until the last line: records gather in memory, and a failure at any
// step returns before the write.
int BuildWorldDatabase(GameCore* game, const std::string& sourceDir, const std::string& outPath,
                       const char* databaseName, int main) {
  WorldSource world;
  if (!ParseWorldFile(sourceDir, world)) return 0;
  if (!IsAcceptedWorld(world, main)) return 0;
  DataBuilder records;
  int ok = records.Add(kWorldHeaderRecord, WorldHeaderRecord(game, world), "world header") &&
           records.Add(kMonsterDataRecord, MonsterDataRecord(game, world), "monster data");
  // Scripts name areas of any map of the world: all maps stand before
  // their links are compiled.
  std::vector<Map> maps(world.maps.size());
  std::vector<MapContents> contents(world.maps.size());
  // Holds pointers into maps, so that vector must not grow once these are taken.
  std::vector<Map*> mapList;
  for (size_t i = 0; i < world.maps.size(); ++i) {
    if (!AssembleMap(world.maps[i], maps[i]) || !contents[i].Assemble(world.maps[i], maps[i])) return 0;
    mapList.push_back(&maps[i]);
  }
  // Needs the complete list, and has to come before the loop that serializes the links.
  if (!CompileLinkScripts(game, mapList.data(), (i32)mapList.size(), world.format)) return 0;
  for (size_t i = 0; i < world.maps.size() && ok; ++i) {
    Map& map = maps[i];
    // Offsets 0 to 5 are fixed by kind of record, so the second map's areas are record 112. The
    // lister reads them by the same offsets.
    const u16 base = (u16)(kFirstMapBase + kMapBaseStep * i);
    ok = records.Add(base + 0, HeaderRecord(game, map), "map header") &&
         records.Add(base + 1, GridRecord(game, map, world.format), "map grid") &&
         records.Add(base + 2, AreasRecord(game, map, world.format), "map areas") &&
         records.Add(base + 3, LinksRecord(game, map, world.format), "map links") &&
         records.Add(base + 4, contents[i].MonsterRecord(game, world.format), "map monsters") &&
         records.Add(base + 5, contents[i].PileRecord(game, world.format), "map piles");
  }
  return ok && records.Write(game, outPath.c_str(), databaseName, "maps", "Varn");
}

// The main world is built first and the add-on only if that succeeds; when the add-on fails, the
// main database has already been written.
int BuildWorld(GameCore* game, const char* dataDir, const char* outDir) {
  if (!TakeScramblePad(game, outDir)) {
    fprintf(stderr, "varnok-databuild: the world needs the scramble pad of %s/VarnokData.pdb\n", outDir);
    return 0;
  }
  // Matters when the game already holds a pad; otherwise reading the pad has shown that the
  // directory exists.
  kit::MakeDirectories(outDir);
  const std::string out = outDir;
  return BuildWorldDatabase(game, std::string(dataDir) + "/world", out + "/Varnok.pdb", kMainWorldId, 1) &&
         BuildWorldDatabase(game, std::string(dataDir) + "/addon", out + "/" + kAddonDatabase + ".pdb", kAddonDatabase, 0);
}
