/*
 * Prints a maps database as readable text, for checking what a build produced or what a file
 * contains. ListWorld opens the database, reads the world header for the format and the base
 * record of each map, then loads each map's first four records into a Map and prints from it.
 * Monsters and piles are instead printed straight from their records as they are read. The format
 * from the header goes to every map reader, so the header must be read first. Missing records are
 * read as empty, and a truncated one ends its own list without stopping the rest.
 */
#include "tools/WorldLister.h"

#include <map>
#include <string>
#include <vector>

#include "core/GameCore.h"
#include "content/Item.h"
#include "content/ItemCatalogue.h"
#include "content/ItemKind.h"
#include "content/ItemList.h"
#include "content/MonsterInstance.h"
#include "core/Map.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapLink.h"
#include "mapobjects/MapObjectKinds.h"
#include "platform/Blob.h"
#include "platform/PalmDatabase.h"
#include "platform/RecordStream.h"
#include "platform/TextHelpers.h"
#include "tools/MonsterData.h"
#include "tools/WorldBuilder.h"

namespace {

// The initial values stand for whatever an older header leaves out: before format 18 no required
// version is stored, so 1.5 is reported, and before format 14 the travel group stays 0.
struct WorldHeader {
  i32 format = 0;
  i32 major = 1, minor = 5, travelGroup = 0;
  String title, id;
  std::vector<u16> bases;
};

// Returns 0 for a missing record, wrong opening tags or a stream that ran out. The fields must be
// read in the order WorldHeaderRecord writes them.
int ReadWorldHeader(GameCore* game, PalmDatabase& database, WorldHeader& header) {
  Blob* record = database.GetRecord(kWorldHeaderRecord);
  if (!record) return 0;
  RecordStream stream;
  stream.OpenForRead(game, record->data, record->size);
  int ok = stream.Tag('#') && stream.Tag('v');
  // Tag 255 announces a format byte. The other accepted tag, 254, has none, so the format stays 0
  // and the version and travel group below are skipped.
  if (ok && stream.Tag(255)) {
    u8 format = 0;
    stream.U8(format);
    header.format = format;
  } else {
    ok = ok && stream.Tag(254);
  }
  if (ok && header.format >= 18) {
    stream.I32(header.major);
    stream.I32(header.minor);
  }
  stream.PlainString(header.title);
  stream.PlainString(header.id);
  if (header.format >= 14) stream.I32(header.travelGroup);
  u8 count = 0;
  stream.U8(count);
  for (u32 i = 0; i < count; ++i) {
    u16 base = 0;
    stream.U16(base);
    header.bases.push_back(base);
  }
  // One test after the last read covers them all, and it comes before the record is freed.
  ok = ok && !stream.Failed();
  delete record;
  return ok;
}

// Lets one function serve the four map readers, which share a signature. A missing record gives
// the reader an empty stream rather than skipping it.
void ReadMapRecord(GameCore* game, PalmDatabase& database, u32 id, Map& map, i32 format,
                   i32 (Map::*reader)(RecordStream&, i32)) {
  Blob* record = database.GetRecord((u16)id);
  RecordStream stream;
  stream.OpenForRead(game, record ? record->data : nullptr, record ? record->size : 0);
  (map.*reader)(stream, format);
  delete record;
}

// Kind 0 means nothing is there and is named "none" whatever the table holds; "?" marks a number
// the table does not know.
const char* KindName(int kind) {
  const MapObjectKindInfo* info = MapObjectKindInfoFor(kind);
  if (kind == 0) return "none";
  return info ? info->name : "?";
}

// Draws one character per cell and hands out symbols as kinds turn up: the first new kind gets
// 'a', the next 'b'. The same letter can therefore mean different kinds in two maps, which is why
// each grid is followed by its own key.
void PrintGrid(Map& map, FILE* out) {
  static const char kSymbols[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789@$%&*+=?!";
  std::map<int, char> symbols;
  const int wallKind = map.defaultKinds[Map::kWallBlock].kind;
  // '.', '#' and '~' have fixed meanings and are kept out of the symbol list. Without a wall block
  // kind, '#' is not used.
  symbols[0] = '.';
  if (wallKind) symbols[wallKind] = '#';
  size_t next = 0;
  std::vector<int> order;
  for (i32 y = 0; y < map.height; ++y) {
    std::string row;
    for (i32 x = 0; x < map.width; ++x) {
      int kind = map.GetCell(x, y)->kind;
      if (!symbols.count(kind)) {
        // The list has 71 symbols, and the size less 1 leaves out its closing zero byte. Kinds
        // beyond that share '~' in the grid, but each still gets its own line in the key.
        symbols[kind] = next < sizeof(kSymbols) - 1 ? kSymbols[next++] : '~';
        order.push_back(kind);
      }
      row += symbols[kind];
    }
    fprintf(out, "    %s\n", row.c_str());
  }
  if (wallKind) fprintf(out, "    # = %d \"%s\" (wall block)\n", wallKind, KindName(wallKind));
  for (int kind : order) fprintf(out, "    %c = %d \"%s\"\n", symbols[kind], kind, KindName(kind));
}

// The backdrop and the weather; the wall block is told with the grid.
void PrintDefaultKinds(Map& map, FILE* out) {
  const int backdrop = map.defaultKinds[Map::kBackdrop].kind, weather = map.defaultKinds[Map::kWeather].kind;
  fprintf(out, "    backdrop %d \"%s\", weather %d \"%s\"\n", backdrop, KindName(backdrop), weather, KindName(weather));
}

void PrintSides(Map& map, FILE* out) {
  // Indexed by side number, so the order must match the sides of MapCell: 0 is north, 3 is east.
  static const char* const kFacings[4] = {"north", "west", "south", "east"};
  for (i32 y = 0; y < map.height; ++y)
    for (i32 x = 0; x < map.width; ++x) {
      const MapCell* cell = map.GetCell(x, y);
      if (cell->overlayKind)
        fprintf(out, "    (%d,%d) overlay %d \"%s\"\n", x, y, cell->overlayKind, KindName(cell->overlayKind));
      for (int s = 0; s < MapCell::kSides; ++s) {
        // Most sides hold nothing; a line is printed when there is a kind, a decoration or an
        // area.
        if (!cell->sideKind[s] && !cell->decoration[s] && !cell->sideArea[s]) continue;
        fprintf(out, "    (%d,%d) %s: %d \"%s\"", x, y, kFacings[s], cell->sideKind[s], KindName(cell->sideKind[s]));
        if (cell->decoration[s]) fprintf(out, ", decoration \"%s\"", KindName(cell->decoration[s]));
        if (cell->sideArea[s]) fprintf(out, ", area %d", cell->sideArea[s]);
        fprintf(out, "\n");
      }
    }
}

void PrintAreas(Map& map, FILE* out) {
  for (i32 i = 0; i < map.areaCount; ++i) {
    const MapArea& area = map.areas[i];
    i32 x = -1, y = -1, side = -1;
    std::string where = "placed nowhere";
    // The side stays below 0 when the area covers a cell itself rather than one of its sides.
    if (map.FindAreaCell(area.id, x, y, side)) {
      // Large enough for the extremes: two numbers of 11 characters with the words around them
      // make 33, plus the closing zero.
      char text[40];
      snprintf(text, sizeof(text), "at (%d,%d)%s", x, y, side >= 0 ? " side" : "");
      where = text;
      if (side >= 0) {
        where += ' ';  // appended apart: g++ 12 warns falsely of ' ' + string in optimised builds
        where += std::to_string(side);
      }
    }
    if (area.pile) where += ", pile " + std::to_string(area.pile);
    // A monster's area has the monster kind, not a map object's.
    const MonsterKindRow* monster = MonsterKindDataFor(area.kind);
    const char* kindName = (area.flags & MapArea::kMonsterArea) ? (monster ? monster->name : "?") : KindName(area.kind);
    fprintf(out, "    %3u \"%s\" kind %u \"%s\", state %u, value %d, flags 0x%02x, %s%s%s%s\n", area.id,
            area.name ? area.name : "", area.kind, kindName, area.state, area.value, area.flags,
            where.c_str(), area.text ? ", text \"" : "", area.text ? area.text : "", area.text ? "\"" : "");
  }
}

void PrintLinks(Map& map, FILE* out) {
  for (i32 i = 0; i < map.linkCount; ++i) {
    const MapLink& link = map.links[i];
    // A link may name an area the map does not have; it is then listed with "?" for the name.
    MapArea* area = map.FindArea(link.area);
    std::string script = link.text ? link.text : "";
    // Scripts can span lines, and the breaks become blanks to keep each link on one line.
    for (char& c : script)
      if (c == '\n' || c == '\r') c = ' ';
    fprintf(out, "    area %u \"%s\", action %u: %s%s\n", link.area, area && area->name ? area->name : "?",
            link.action, link.text ? script.c_str() : "", link.tokens.IsEmpty() ? "" : "(stored tokens)");
  }
}

// A record of the map read through its own stream; none reads as empty.
struct MapRecord {
  // Owns the record and frees it at the end of its scope, since the stream reads from its bytes
  // until then. Do not copy it, or both copies would free the same record.
  MapRecord(GameCore* game, PalmDatabase& database, u32 id) : record(database.GetRecord((u16)id)) {
    stream.OpenForRead(game, record ? record->data : nullptr, record ? record->size : 0);
  }
  ~MapRecord() { delete record; }
  Blob* record;
  RecordStream stream;
};

// Only 255 in both coordinates means no cell; (255,3) is printed as a position.
std::string CellOf(int x, int y) {
  if (x == 255 && y == 255) return "in no cell";
  return "at (" + std::to_string(x) + "," + std::to_string(y) + ")";
}

void PrintMonsters(GameCore* game, PalmDatabase& database, u32 id, i32 format, FILE* out) {
  MapRecord monsters(game, database, id);
  i32 count = 0, extra = 0;
  monsters.stream.I32(count);
  monsters.stream.I32(extra);
  fprintf(out, "  monsters: %d\n", monsters.stream.Failed() ? 0 : count);
  // Each monster takes bytes: a count beyond the record ends with it.
  for (i32 i = 0; i < count && !monsters.stream.Failed(); ++i) {
    // A fresh object each time, so nothing carries over from the monster before.
    MonsterInstance monster;
    const int placeable = monster.TransferMapData(monsters.stream, format);
    // Tested again after the transfer, so that a half-read monster is not printed.
    if (monsters.stream.Failed()) break;
    const MonsterKindRow* kind = MonsterKindDataFor(monster.kind);
    fprintf(out, "    %3u %s%s%s%s %s, level %u, link %u, loot %u%s\n", monster.id, kind ? kind->name : "?",
            monster.name ? " \"" : "", monster.name ? monster.name : "", monster.name ? "\"" : "",
            CellOf(monster.x, monster.y).c_str(), monster.level, monster.link, monster.lootPile,
            placeable ? "" : " (the game drops it)");
  }
  if (monsters.stream.Failed() && count) fprintf(out, "    (the record ends early)\n");
}

void PrintPiles(GameCore* game, PalmDatabase& database, u32 id, i32 format, FILE* out) {
  MapRecord piles(game, database, id);
  i32 count = 0, nextId = 0;
  piles.stream.I32(count);
  piles.stream.I32(nextId);
  fprintf(out, "  piles: %d, next id %d\n", piles.stream.Failed() ? 0 : count, nextId);
  for (i32 i = 0; i < count && !piles.stream.Failed(); ++i) {
    ItemList pile(nullptr);
    // The pile fills itself from the stream, items included, and the next one starts where it
    // stops.
    pile.SerializeOld(piles.stream, (u32)format);
    if (piles.stream.Failed()) break;
    // The casts bring the coordinates into the byte range CellOf expects: -1 becomes 255, its mark
    // for no cell.
    fprintf(out, "    %3u %s:", pile.pileId, CellOf((u8)pile.cellX, (u8)pile.cellY).c_str());
    for (i32 n = 0; n < pile.Count(); ++n) {
      const Item* item = pile.At(n);
      const char* name = "?";
      for (const ItemKindRow& row : kItemKindRows)
        if (row.id == item->kind) name = row.name;
      fprintf(out, "%s %s %u", n ? "," : "", name, item->variant);
      if (item->kind == kKindMoney) fprintf(out, " (%d gold)", item->valueBonus);
      if (item->tag) fprintf(out, " tag \"%s\"", item->tag);
    }
    fprintf(out, "\n");
  }
  if (piles.stream.Failed() && count) fprintf(out, "    (the record ends early)\n");
}

}  // namespace

// Returns 0 only when the world header cannot be read.
int ListWorld(GameCore* game, const char* path, FILE* out) {
  PalmDatabase database;
  database.Init(game);
  // A file that does not open or is of another type is passed over without a word and counts as
  // success.
  if (!database.Open(path) || !database.TypeIs("maps")) return 1;
  std::string dir = path;
  size_t slash = dir.rfind('/');
  // The pad is looked for beside the database: "out/Varnok.pdb" gives "out", and a bare file name
  // gives the current directory.
  dir = slash == std::string::npos ? "." : dir.substr(0, slash);
  // Lacking the pad is no reason to stop, as the listing is still useful with its hidden texts
  // unreadable.
  if (!TakeScramblePad(game, dir)) fprintf(out, "(no VarnokData.pdb beside it: hidden texts stay scrambled)\n");
  WorldHeader header;
  if (!ReadWorldHeader(game, database, header)) {
    fprintf(stderr, "varnok-databuild: %s has no readable world header\n", path);
    return 0;
  }
  fprintf(out, "world \"%s\" id \"%s\", format %d, requires %d.%d, travel group %d, %zu maps\n", header.title.CStr(),
          header.id.CStr(), header.format, header.major, header.minor, header.travelGroup, header.bases.size());
  for (u16 base : header.bases) {
    Map map;
    map.Init(game);
    ReadMapRecord(game, database, base + 0, map, header.format, &Map::ReadHeader);
    ReadMapRecord(game, database, base + 1, map, header.format, &Map::SerializeCells);
    ReadMapRecord(game, database, base + 2, map, header.format, &Map::SerializeAreas);
    ReadMapRecord(game, database, base + 3, map, header.format, &Map::SerializeLinks);
    // For a base of 110 this reads "records 110..115", the six numbers a map occupies.
    fprintf(out, "map \"%s\" (%s), records %u..%u, %d x %d\n", map.name.CStr(), map.title.CStr(), base, base + 5,
            map.width, map.height);
    if (map.cells) PrintGrid(map, out);
    PrintDefaultKinds(map, out);
    PrintSides(map, out);
    fprintf(out, "  areas:\n");
    PrintAreas(map, out);
    fprintf(out, "  links:\n");
    PrintLinks(map, out);
    PrintMonsters(game, database, base + 4u, header.format, out);
    PrintPiles(game, database, base + 5u, header.format, out);
  }
  Blob* monsterData = database.GetRecord(kMonsterDataRecord);
  // Which sort of data it is follows from the id in the header, not from the file name; the
  // record's contents are not examined.
  fprintf(out, "monster data (record %u): %s\n", kMonsterDataRecord,
          !monsterData ? "none, the kinds stand as the game builds them"
          : StrCmp(header.id.CStr(), kMainWorldId) == 0 ? "the kinds' own, for the main world"
                                      : "the world's own monster names");
  delete monsterData;
  return 1;
}
