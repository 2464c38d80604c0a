#include "tools/WorldBuilder.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/GameCore.h"
#include "core/Map.h"
#include "kit/Files.h"
#include "mapobjects/InteractAction.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapLink.h"
#include "mapobjects/MapObjectKinds.h"
#include "platform/Blob.h"
#include "platform/PalmDatabase.h"
#include "platform/RecordStream.h"
#include "platform/TextHelpers.h"
#include "tools/DataBuilder.h"
#include "tools/ScriptStage.h"

namespace {

const u16 kWorldHeaderRecord = 10000;
const u16 kScramblePadRecord = 3001;
const u16 kFirstMapBase = 100;
// Six records per map, and room for four more each as maps grow.
const u16 kMapBaseStep = 10;
const i32 kMinimumFormat = 21;
const i32 kMaxAreas = 255;

// ---------------------------------------------------------------- sources

struct SourceError {
  std::string file;
  int line = 0;
};

int Fail(const SourceError& where, const std::string& what) {
  fprintf(stderr, "varnok-databuild: %s:%d: %s\n", where.file.c_str(), where.line, what.c_str());
  return 0;
}

// One line cut into words; a quoted text is one word (\" and \\ escape),
// and # outside quotes starts a comment.
struct Word {
  std::string text;
  int quoted = 0;
  std::string category;  // after a quoted kind name: "name":category
};

int SplitLine(const std::string& line, std::vector<Word>& words, std::string& error) {
  words.clear();
  size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (isspace((unsigned char)c)) {
      ++i;
      continue;
    }
    if (c == '#') break;
    Word word;
    if (c == '"') {
      word.quoted = 1;
      ++i;
      for (;;) {
        if (i >= line.size()) {
          error = "a text has no closing quote";
          return 0;
        }
        char t = line[i++];
        if (t == '"') break;
        if (t == '\\' && i < line.size()) t = line[i++];
        word.text += t;
      }
      if (i < line.size() && line[i] == ':') {
        ++i;
        while (i < line.size() && !isspace((unsigned char)line[i]) && line[i] != '#') word.category += line[i++];
      }
    } else {
      while (i < line.size() && !isspace((unsigned char)line[i]) && line[i] != '#') word.text += line[i++];
    }
    words.push_back(word);
  }
  return 1;
}

std::string TrimRight(const std::string& text) {
  size_t end = text.size();
  while (end > 0 && isspace((unsigned char)text[end - 1])) --end;
  return text.substr(0, end);
}

std::string Trim(const std::string& text) {
  std::string right = TrimRight(text);
  size_t start = 0;
  while (start < right.size() && isspace((unsigned char)right[start])) ++start;
  return right.substr(start);
}

int ParseNumber(const std::string& text, long low, long high, long& value) {
  if (text.empty()) return 0;
  char* end = nullptr;
  long parsed = strtol(text.c_str(), &end, 10);
  if (*end || parsed < low || parsed > high) return 0;
  value = parsed;
  return 1;
}

struct CellPart {
  int kind = 0;
  int variant = 0;
  int option = 0;
};

struct LegendEntry {
  CellPart main;
  CellPart overlay;
  std::string area;
  int line = 0;
};

struct SidePlacement {
  int x = 0, y = 0, side = 0;
  int kind = 0, variant = 0, decoration = 0;
  std::string area;
  int line = 0;
};

struct AreaSource {
  std::string name;
  int kind = -1;  // -1: the kind of its first placement
  int state = 0;
  int value = 0;
  int extra = 0;
  int hidden = 0;
  std::string text;
  int line = 0;
};

struct LinkSource {
  std::string area;
  int action = 0;
  std::string script;
  int line = 0;
};

struct MapSource {
  std::string file;
  std::string name;
  std::string title;
  int defaultKinds[Map::kDefaultKinds] = {};
  std::map<char, LegendEntry> legend;
  std::vector<std::string> grid;
  int gridLine = 0;
  std::vector<SidePlacement> sides;
  std::vector<AreaSource> areas;
  std::vector<LinkSource> links;
};

struct WorldSource {
  std::string title;
  std::string id;
  int format = kMinimumFormat;
  int requiredMajor = 1;
  int requiredMinor = 5;
  int travelGroup = 0;
  std::vector<MapSource> maps;
};

// A kind named as the catalogue names it; "nothing" is kind 0.
int ParseKind(const Word& word, int& kind, std::string& error) {
  if (!word.quoted && word.text == "nothing") {
    kind = 0;
    return 1;
  }
  if (!word.quoted) {
    error = "a kind is named in quotes, as the catalogue names it: \"" + word.text + "\"";
    return 0;
  }
  const MapObjectKindInfo* info =
      FindMapObjectKind(word.text.c_str(), word.category.empty() ? nullptr : word.category.c_str());
  if (!info) {
    error = "no map-object kind is named \"" + word.text + "\"" +
            (word.category.empty() ? "" : " in category " + word.category);
    return 0;
  }
  kind = info->id;
  return 1;
}

int ParseFacing(const std::string& text, int& side) {
  static const char* const kNames[4] = {"north", "west", "south", "east"};
  for (int s = 0; s < 4; ++s)
    if (text == kNames[s]) {
      side = s;
      return 1;
    }
  return 0;
}

int ParseAction(const std::string& text, int& action) {
  static const struct {
    const char* name;
    int action;
  } kActions[] = {{"use", kActionUse},     {"enter", kActionEnter},  {"leave", kActionLeave},
                  {"bump", kActionBump},   {"death", kActionMonsterDeath}, {"itemclosed", kActionItemScreenClosed},
                  {"spell", kActionSpellHit}, {"talk", kActionTalk}, {"hit", kActionHit}};
  for (const auto& entry : kActions)
    if (text == entry.name) {
      action = entry.action;
      return 1;
    }
  long number = 0;
  if (!ParseNumber(text, 1, 65535, number)) return 0;
  action = (int)number;
  return 1;
}

int ReadLines(const std::string& path, std::vector<std::string>& lines) {
  std::vector<u8> bytes;
  if (!kit::ReadWholeFile(path.c_str(), bytes)) return 0;
  std::string text(bytes.begin(), bytes.end());
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  return 1;
}

// Settings of one cell part after its kind: variant N, option N.
int ParsePartSetting(const std::vector<Word>& words, size_t& i, CellPart& part, std::string& error) {
  const std::string& key = words[i].text;
  long number = 0;
  if (i + 1 >= words.size()) {
    error = key + " needs a number";
    return 0;
  }
  if (key == "variant") {
    if (!ParseNumber(words[i + 1].text, 0, 172, number)) {
      error = "a colour variant is 0..172";
      return 0;
    }
    part.variant = (int)number;
  } else {
    if (!ParseNumber(words[i + 1].text, 0, 255, number)) {
      error = "an option is 0..255";
      return 0;
    }
    part.option = (int)number;
  }
  ++i;
  return 1;
}

int ParseLegend(const std::vector<Word>& words, MapSource& map, const SourceError& where) {
  std::string error;
  if (words.size() < 3 || words[1].text.size() != 1)
    return Fail(where, "legend wants one character and a kind: legend C \"kind name\" ...");
  LegendEntry entry;
  entry.line = where.line;
  if (!ParseKind(words[2], entry.main.kind, error)) return Fail(where, error);
  CellPart* part = &entry.main;
  for (size_t i = 3; i < words.size(); ++i) {
    const std::string& key = words[i].text;
    if (key == "variant" || key == "option") {
      if (!ParsePartSetting(words, i, *part, error)) return Fail(where, error);
    } else if (key == "area" && i + 1 < words.size()) {
      entry.area = words[++i].text;
    } else if (key == "overlay" && i + 1 < words.size()) {
      if (!ParseKind(words[++i], entry.overlay.kind, error)) return Fail(where, error);
      part = &entry.overlay;
    } else {
      return Fail(where, "unknown legend setting \"" + key + "\"");
    }
  }
  char c = words[1].text[0];
  if (map.legend.count(c)) return Fail(where, std::string("legend character '") + c + "' is given twice");
  map.legend[c] = entry;
  return 1;
}

int ParseSide(const std::vector<Word>& words, MapSource& map, const SourceError& where) {
  std::string error;
  SidePlacement side;
  side.line = where.line;
  long x = 0, y = 0;
  if (words.size() < 4 || !ParseNumber(words[1].text, 0, 65535, x) || !ParseNumber(words[2].text, 0, 65535, y) ||
      !ParseFacing(words[3].text, side.side))
    return Fail(where, "side wants a cell and a facing: side X Y north|west|south|east ...");
  side.x = (int)x;
  side.y = (int)y;
  for (size_t i = 4; i < words.size(); ++i) {
    const std::string& key = words[i].text;
    if (words[i].quoted) {
      if (!ParseKind(words[i], side.kind, error)) return Fail(where, error);
    } else if (key == "variant") {
      CellPart part;
      if (!ParsePartSetting(words, i, part, error)) return Fail(where, error);
      side.variant = part.variant;
    } else if (key == "decoration" && i + 1 < words.size()) {
      if (!ParseKind(words[++i], side.decoration, error)) return Fail(where, error);
    } else if (key == "area" && i + 1 < words.size()) {
      side.area = words[++i].text;
    } else {
      return Fail(where, "unknown side setting \"" + key + "\"");
    }
  }
  map.sides.push_back(side);
  return 1;
}

int ParseAreaLine(const std::vector<Word>& words, AreaSource& area, const SourceError& where) {
  std::string error;
  const std::string& key = words[0].text;
  long number = 0;
  if (key == "hidden" && words.size() == 1) {
    area.hidden = 1;
  } else if (words.size() != 2) {
    return Fail(where, "an area line is one setting and its value");
  } else if (key == "kind") {
    if (!ParseKind(words[1], area.kind, error)) return Fail(where, error);
  } else if (key == "text") {
    area.text = words[1].text;
  } else if (key == "state") {
    if (!ParseNumber(words[1].text, 0, 255, number)) return Fail(where, "a state is 0..255");
    area.state = (int)number;
  } else if (key == "value") {
    if (!ParseNumber(words[1].text, -32768, 32767, number)) return Fail(where, "a value is -32768..32767");
    area.value = (int)number;
  } else if (key == "extra") {
    if (!ParseNumber(words[1].text, 0, 255, number)) return Fail(where, "extra is 0..255");
    area.extra = (int)number;
  } else {
    return Fail(where, "unknown area setting \"" + key + "\"");
  }
  return 1;
}

int ParseMapFile(const std::string& path, const std::string& shownName, MapSource& map) {
  std::vector<std::string> lines;
  SourceError where{shownName, 0};
  if (!ReadLines(path, lines)) return Fail(where, "cannot be read");
  map.file = shownName;
  std::vector<Word> words;
  std::string error;
  for (size_t n = 0; n < lines.size(); ++n) {
    where.line = (int)n + 1;
    if (!SplitLine(lines[n], words, error)) return Fail(where, error);
    if (words.empty()) continue;
    const std::string& key = words[0].text;
    if (key == "grid") {
      if (!map.grid.empty()) return Fail(where, "the map has a grid already");
      map.gridLine = where.line + 1;
      for (++n; n < lines.size() && Trim(lines[n]) != "end"; ++n) map.grid.push_back(TrimRight(lines[n]));
      if (n >= lines.size()) return Fail(where, "the grid has no end line");
    } else if (key == "area") {
      if (words.size() != 2) return Fail(where, "area wants one name: area NAME");
      AreaSource area;
      area.name = words[1].text;
      area.line = where.line;
      for (++n;; ++n) {
        if (n >= lines.size()) return Fail(where, "area " + area.name + " has no end line");
        where.line = (int)n + 1;
        if (!SplitLine(lines[n], words, error)) return Fail(where, error);
        if (words.empty()) continue;
        if (words[0].text == "end") break;
        if (!ParseAreaLine(words, area, where)) return 0;
      }
      map.areas.push_back(area);
    } else if (key == "link") {
      LinkSource link;
      if (words.size() != 3 || !ParseAction(words[2].text, link.action))
        return Fail(where, "link wants an area and an action: link AREA use|enter|leave|bump|talk|hit|...");
      link.area = words[1].text;
      link.line = where.line;
      for (++n; n < lines.size() && Trim(lines[n]) != "end"; ++n) {
        if (!link.script.empty()) link.script += "\n";
        link.script += Trim(lines[n]);
      }
      if (n >= lines.size()) return Fail(where, "the link's script has no end line");
      map.links.push_back(link);
    } else if (key == "legend") {
      if (!ParseLegend(words, map, where)) return 0;
    } else if (key == "side") {
      if (!ParseSide(words, map, where)) return 0;
    } else if (words.size() != 2) {
      return Fail(where, "\"" + key + "\" wants one value");
    } else if (key == "map") {
      map.name = words[1].text;
    } else if (key == "title") {
      map.title = words[1].text;
    } else {
      static const char* const kDefaultNames[Map::kDefaultKinds] = {"backdrop", "wall", "kind3", "kind4", "weather"};
      int index = -1;
      for (int k = 0; k < Map::kDefaultKinds; ++k)
        if (key == kDefaultNames[k]) index = k;
      if (index < 0) return Fail(where, "unknown setting \"" + key + "\"");
      if (!ParseKind(words[1], map.defaultKinds[index], error)) return Fail(where, error);
    }
  }
  where.line = 1;
  if (map.name.empty()) return Fail(where, "the map has no name (map NAME)");
  if (map.grid.empty()) return Fail(where, "the map has no grid");
  return 1;
}

int ParseWorldFile(const std::string& dir, WorldSource& world) {
  std::vector<std::string> lines;
  SourceError where{"world/world.txt", 0};
  if (!ReadLines(dir + "/world.txt", lines)) return Fail(where, "cannot be read");
  std::vector<Word> words;
  std::string error;
  for (size_t n = 0; n < lines.size(); ++n) {
    where.line = (int)n + 1;
    if (!SplitLine(lines[n], words, error)) return Fail(where, error);
    if (words.empty()) continue;
    const std::string& key = words[0].text;
    long a = 0, b = 0;
    if (key == "title" && words.size() == 2) {
      world.title = words[1].text;
    } else if (key == "id" && words.size() == 2) {
      world.id = words[1].text;
    } else if (key == "format" && words.size() == 2) {
      if (!ParseNumber(words[1].text, kMinimumFormat, 255, a)) return Fail(where, "the format is 21..255");
      world.format = (int)a;
    } else if (key == "requires" && words.size() == 3) {
      if (!ParseNumber(words[1].text, 0, 1000, a) || !ParseNumber(words[2].text, 0, 1000, b))
        return Fail(where, "requires wants a major and a minor version");
      world.requiredMajor = (int)a;
      world.requiredMinor = (int)b;
    } else if (key == "travelgroup" && words.size() == 2) {
      if (!ParseNumber(words[1].text, -1000000, 1000000, a)) return Fail(where, "the travel group is a number");
      world.travelGroup = (int)a;
    } else if (key == "map" && words.size() == 2) {
      MapSource map;
      if (!ParseMapFile(dir + "/" + words[1].text, "world/" + words[1].text, map)) return 0;
      world.maps.push_back(map);
    } else {
      return Fail(where, "unknown or incomplete setting \"" + key + "\"");
    }
  }
  where.line = 1;
  if (world.id.empty()) return Fail(where, "the world has no id");
  if (world.maps.empty()) return Fail(where, "the world has no maps");
  if (world.maps.size() > 255) return Fail(where, "a world holds at most 255 maps");
  return 1;
}

// ------------------------------------------------------------- assembling

int AreaIdOf(const MapSource& source, const std::string& name, int line, int& id) {
  for (size_t i = 0; i < source.areas.size(); ++i)
    if (source.areas[i].name == name) {
      id = (int)i + 1;
      return 1;
    }
  return Fail(SourceError{source.file, line}, "area " + name + " is not declared (area " + name + " ... end)");
}

char* NewText(const std::string& text) { return text.empty() ? nullptr : StrDup(text.c_str()); }

// Turns the source into the Map the game will read: cells, areas, links.
int AssembleMap(const MapSource& source, Map& map) {
  SourceError where{source.file, source.gridLine};
  if (source.areas.size() > (size_t)kMaxAreas) return Fail(where, "a map holds at most 255 areas");
  for (size_t i = 0; i < source.areas.size(); ++i)
    for (size_t j = 0; j < i; ++j)
      if (source.areas[i].name == source.areas[j].name)
        return Fail(SourceError{source.file, source.areas[i].line}, "area " + source.areas[i].name + " is declared twice");

  const int w = (int)source.grid[0].size(), h = (int)source.grid.size();
  if ((long)w * h > Map::kMaxCells) return Fail(where, "the grid is too large");
  std::vector<int> areaKinds(source.areas.size() + 1, -1);
  map.title.Assign(source.title.c_str());
  map.name.Assign(source.name.c_str());
  map.width = w;
  map.height = h;
  map.cells = new MapCell[(size_t)w * h]();
  for (int k = 0; k < Map::kDefaultKinds; ++k) map.defaultKinds[k].kind = source.defaultKinds[k];

  for (int y = 0; y < h; ++y) {
    where.line = source.gridLine + y;
    const std::string& row = source.grid[y];
    if ((int)row.size() != w) return Fail(where, "every grid row must be as wide as the first");
    for (int x = 0; x < w; ++x) {
      auto found = source.legend.find(row[x]);
      if (found == source.legend.end()) {
        if (row[x] == '.' || row[x] == ' ') continue;
        return Fail(where, std::string("character '") + row[x] + "' is not in the legend");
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
        if (areaKinds[id] < 0) areaKinds[id] = entry.main.kind;
      }
    }
  }
  for (const SidePlacement& side : source.sides) {
    where.line = side.line;
    if (side.x >= w || side.y >= h) return Fail(where, "the side's cell lies outside the grid");
    MapCell& cell = map.cells[(size_t)w * side.y + side.x];
    if (side.kind) cell.sideKind[side.side] = (u8)side.kind;
    if (side.variant) cell.sideVariant[side.side] = (u8)side.variant;
    if (side.decoration) cell.decoration[side.side] = (u8)side.decoration;
    if (!side.area.empty()) {
      int id = 0;
      if (!AreaIdOf(source, side.area, side.line, id)) return 0;
      cell.sideArea[side.side] = (u8)id;
      if (areaKinds[id] < 0) areaKinds[id] = side.kind ? side.kind : side.decoration;
    }
  }

  map.areaCount = (i32)source.areas.size();
  map.areas = map.areaCount ? new MapArea[map.areaCount] : nullptr;
  for (i32 i = 0; i < map.areaCount; ++i) {
    const AreaSource& from = source.areas[i];
    MapArea& area = map.areas[i];
    int kind = from.kind >= 0 ? from.kind : areaKinds[i + 1];
    if (kind < 0)
      return Fail(SourceError{source.file, from.line},
                  "area " + from.name + " is placed nowhere and names no kind");
    area.id = (u8)(i + 1);
    area.kind = (u8)kind;
    area.name = NewText(from.name);
    area.text = NewText(from.text);
    area.state = (u8)from.state;
    area.value = (i16)from.value;
    area.extra = (u8)from.extra;
    area.flags = (u8)((from.hidden ? 0 : MapArea::kVisible) | MapArea::kMapObjectArea);
  }

  map.linkCount = (i32)source.links.size();
  map.links = map.linkCount ? new MapLink[map.linkCount] : nullptr;
  for (i32 i = 0; i < map.linkCount; ++i) {
    const LinkSource& from = source.links[i];
    int id = 0;
    if (!AreaIdOf(source, from.area, from.line, id)) return 0;
    map.links[i].area = (u8)id;
    map.links[i].action = (u16)from.action;
    map.links[i].text = NewText(from.script);
  }
  return 1;
}

// --------------------------------------------------------------- records

std::vector<u8> Bytes(RecordStream& stream) { return std::vector<u8>(stream.Start(), stream.Start() + stream.Position()); }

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

std::vector<u8> AreasRecord(GameCore* game, Map& map, i32 format) {
  RecordStream stream;
  stream.OpenForWrite(game, nullptr, 0);
  stream.I32(map.areaCount);
  stream.I32(map.areaExtra);
  for (i32 i = 0; i < map.areaCount; ++i) map.areas[i].Serialize(stream, format);
  return Bytes(stream);
}

std::vector<u8> LinksRecord(GameCore* game, Map& map, i32 format) {
  RecordStream stream;
  stream.OpenForWrite(game, nullptr, 0);
  stream.I32(map.linkCount);
  for (i32 i = 0; i < map.linkCount; ++i) map.links[i].Serialize(stream, format);
  return Bytes(stream);
}

// A map starts without monsters and item piles: a count of 0 and the
// record's second value (the monsters' extra, the next pile id) at 1.
std::vector<u8> EmptyListRecord(GameCore* game) {
  RecordStream stream;
  stream.OpenForWrite(game, nullptr, 0);
  i32 count = 0, second = 1;
  stream.I32(count);
  stream.I32(second);
  return Bytes(stream);
}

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
    u16 base = (u16)(kFirstMapBase + kMapBaseStep * i);
    stream.U16(base);
  }
  return Bytes(stream);
}

// The texts of maps are scrambled with the pad the game reads them with:
// the one in the game data beside the maps.
int TakeScramblePad(GameCore* game, const std::string& dir) {
  if (game->scrambleTable) return 1;
  PalmDatabase data;
  data.Init(game);
  std::string path = dir + "/VarnokData.pdb";
  if (!data.Open(path.c_str())) return 0;
  game->scrambleTable = data.GetRecord(kScramblePadRecord);
  return game->scrambleTable && game->scrambleTable->size >= RecordStream::kPadSize;
}

// ---------------------------------------------------------------- listing

struct WorldHeader {
  i32 format = 0;
  i32 major = 1, minor = 5, travelGroup = 0;
  String title, id;
  std::vector<u16> bases;
};

int ReadWorldHeader(GameCore* game, PalmDatabase& database, WorldHeader& header) {
  Blob* record = database.GetRecord(kWorldHeaderRecord);
  if (!record) return 0;
  RecordStream stream;
  stream.OpenForRead(game, record->data, record->size);
  int ok = stream.Tag('#') && stream.Tag('v');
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
  ok = ok && !stream.Failed();
  delete record;
  return ok;
}

void ReadMapRecord(GameCore* game, PalmDatabase& database, u32 id, Map& map, i32 format,
                   i32 (Map::*reader)(RecordStream&, i32)) {
  Blob* record = database.GetRecord((u16)id);
  RecordStream stream;
  stream.OpenForRead(game, record ? record->data : nullptr, record ? record->size : 0);
  (map.*reader)(stream, format);
  delete record;
}

const char* KindName(int kind) {
  const MapObjectKindInfo* info = MapObjectKindInfoFor(kind);
  if (kind == 0) return "none";
  return info ? info->name : "?";
}

void PrintGrid(Map& map, FILE* out) {
  static const char kSymbols[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789@$%&*+=?!";
  std::map<int, char> symbols;
  const int wallKind = map.defaultKinds[Map::kWallBlock].kind;
  symbols[0] = '.';
  if (wallKind) symbols[wallKind] = '#';
  size_t next = 0;
  std::vector<int> order;
  for (i32 y = 0; y < map.height; ++y) {
    std::string row;
    for (i32 x = 0; x < map.width; ++x) {
      int kind = map.GetCell(x, y)->kind;
      if (!symbols.count(kind)) {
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

void PrintSides(Map& map, FILE* out) {
  static const char* const kFacings[4] = {"north", "west", "south", "east"};
  for (i32 y = 0; y < map.height; ++y)
    for (i32 x = 0; x < map.width; ++x) {
      const MapCell* cell = map.GetCell(x, y);
      if (cell->overlayKind)
        fprintf(out, "    (%d,%d) overlay %d \"%s\"\n", x, y, cell->overlayKind, KindName(cell->overlayKind));
      for (int s = 0; s < MapCell::kSides; ++s) {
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
    if (map.FindAreaCell(area.id, x, y, side)) {
      char text[40];
      snprintf(text, sizeof(text), "at (%d,%d)%s", x, y, side >= 0 ? " side" : "");
      where = text;
      if (side >= 0) where += " " + std::to_string(side);
    }
    fprintf(out, "    %3u \"%s\" kind %u \"%s\", state %u, value %d, flags 0x%02x, %s%s%s%s\n", area.id,
            area.name ? area.name : "", area.kind, KindName(area.kind), area.state, area.value, area.flags,
            where.c_str(), area.text ? ", text \"" : "", area.text ? area.text : "", area.text ? "\"" : "");
  }
}

void PrintLinks(Map& map, FILE* out) {
  for (i32 i = 0; i < map.linkCount; ++i) {
    const MapLink& link = map.links[i];
    MapArea* area = map.FindArea(link.area);
    std::string script = link.text ? link.text : "";
    for (char& c : script)
      if (c == '\n' || c == '\r') c = ' ';
    fprintf(out, "    area %u \"%s\", action %u: %s%s\n", link.area, area && area->name ? area->name : "?",
            link.action, link.text ? script.c_str() : "", link.tokens.IsEmpty() ? "" : "(stored tokens)");
  }
}

}  // namespace

int BuildWorld(GameCore* game, const char* dataDir, const char* outDir) {
  WorldSource world;
  std::string dir = std::string(dataDir) + "/world";
  if (!ParseWorldFile(dir, world)) return 0;
  if (!TakeScramblePad(game, outDir)) {
    fprintf(stderr, "varnok-databuild: the world needs the scramble pad of %s/VarnokData.pdb\n", outDir);
    return 0;
  }
  DataBuilder records;
  int ok = records.Add(kWorldHeaderRecord, WorldHeaderRecord(game, world), "world header");
  // Scripts name areas of any map of the world: all maps stand before
  // their links are compiled.
  std::vector<Map> maps(world.maps.size());
  std::vector<Map*> mapList;
  for (size_t i = 0; i < world.maps.size(); ++i) {
    if (!AssembleMap(world.maps[i], maps[i])) return 0;
    mapList.push_back(&maps[i]);
  }
  if (!CompileLinkScripts(game, mapList.data(), (i32)mapList.size(), world.format)) return 0;
  for (size_t i = 0; i < world.maps.size() && ok; ++i) {
    Map& map = maps[i];
    const u16 base = (u16)(kFirstMapBase + kMapBaseStep * i);
    ok = records.Add(base + 0, HeaderRecord(game, map), "map header") &&
         records.Add(base + 1, GridRecord(game, map, world.format), "map grid") &&
         records.Add(base + 2, AreasRecord(game, map, world.format), "map areas") &&
         records.Add(base + 3, LinksRecord(game, map, world.format), "map links") &&
         records.Add(base + 4, EmptyListRecord(game), "map monsters") &&
         records.Add(base + 5, EmptyListRecord(game), "map piles");
  }
  kit::MakeDirectories(outDir);
  std::string path = std::string(outDir) + "/Varnok.pdb";
  return ok && records.Write(game, path.c_str(), "Varnok", "maps", "Varn");
}

int ListWorld(GameCore* game, const char* path, FILE* out) {
  PalmDatabase database;
  database.Init(game);
  if (!database.Open(path) || !database.TypeIs("maps")) return 1;
  std::string dir = path;
  size_t slash = dir.rfind('/');
  dir = slash == std::string::npos ? "." : dir.substr(0, slash);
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
    fprintf(out, "map \"%s\" (%s), records %u..%u, %d x %d\n", map.name.CStr(), map.title.CStr(), base, base + 5,
            map.width, map.height);
    if (map.cells) PrintGrid(map, out);
    PrintSides(map, out);
    fprintf(out, "  areas:\n");
    PrintAreas(map, out);
    fprintf(out, "  links:\n");
    PrintLinks(map, out);
  }
  return 1;
}
