#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/Map.h"

// The demo world's sources as read from DATA/world: world.txt names the
// world and its maps; each .map file holds a text grid, its legend from
// characters to kinds by catalogue name, the wall sides, the areas and the
// links with their scripts (the format is described at the top of
// city01.map).

constexpr int kMinimumWorldFormat = 21;
// The newest program version a world may ask for: the game loads no world
// that requires a newer one.
constexpr int kProgramMajor = 1;
constexpr int kProgramMinor = 5;
constexpr int kMaxMapAreas = 255;

// Where a source line stands, for error messages.
struct SourceError {
  std::string file;
  int line = 0;
};

// Prints "varnok-databuild: FILE:LINE: what" and answers 0.
int ReportSourceError(const SourceError& where, const std::string& what);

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
  int nameLine = 0;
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
  int format = kMinimumWorldFormat;
  int requiredMajor = 1;
  int requiredMinor = 5;
  int travelGroup = 0;
  std::vector<MapSource> maps;
};

// Reads DIR/world.txt and every map it names; 0 after reporting the first
// error with its file and line: a map file that can't be read at the line
// of world.txt that names it, a second map of one name at its map line.
int ParseWorldFile(const std::string& dir, WorldSource& world);
