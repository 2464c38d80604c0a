#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/Map.h"
#include "tools/MonsterData.h"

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
  std::string pile;  // the container's contents, a pile's name
  int pileLine = 0;
  int line = 0;
};

struct LinkSource {
  std::string area;
  int action = 0;
  std::string script;
  int line = 0;
};

// A monster standing in a cell; a setting not given is its variant's.
struct MonsterSource {
  int id = 0;
  int kind = 0;
  int x = 0, y = 0;
  int variant = 0;
  int colour = -1;
  int level = -1;
  std::string name;  // its own name instead of the variant's
  std::string area;  // the area that carries its scripts
  std::string loot;  // the pile it carries
  int line = 0;
};

// One item of a pile; the kind's and variant's own values stand where a
// setting is not given.
struct ItemSource {
  int kind = 0;
  int variant = 0;
  int colour = -1;
  std::string tag;
  std::string name;
  int enchantment = -1;
  int amount = -1;
  int hasBonus = 0;
  int damageMinBonus = 0, damageMaxBonus = 0, acBonus = 0;
  long valueBonus = 0;
  int line = 0;
};

// Items lying in a cell, or in no cell (x = y = -1): a container's
// contents or a monster's loot.
struct PileSource {
  std::string name;
  int x = -1, y = -1;
  std::vector<ItemSource> items;
  int line = 0;
};

struct MapSource {
  std::string file;
  std::string name;
  int nameLine = 0;
  std::string title;
  int defaultKinds[Map::kDefaultKinds] = {};
  int backdropVariant = 0;  // the colour variant the backdrop is drawn in, 0 none
  std::map<char, LegendEntry> legend;
  std::vector<std::string> grid;
  int gridLine = 0;
  std::vector<SidePlacement> sides;
  std::vector<AreaSource> areas;
  std::vector<LinkSource> links;
  std::vector<MonsterSource> monsters;
  std::vector<PileSource> piles;
};

struct WorldSource {
  std::string file;  // world.txt as messages name it
  std::string title;
  std::string id;
  int idLine = 1;
  int format = kMinimumWorldFormat;
  int requiredMajor = 1;
  int requiredMinor = 5;
  int travelGroup = 0;
  std::vector<MapSource> maps;
  // An add-on world's own names for monster variants.
  std::vector<OwnMonsterVariant> monsterNames;
};

// Reads DIR/world.txt and every map it names; 0 after reporting the first
// error with its file and line: a map file that can't be read at the line
// of world.txt that names it, a second map of one name at its map line.
int ParseWorldFile(const std::string& dir, WorldSource& world);
