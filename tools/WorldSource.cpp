/*
 * Turns a world's text sources into a WorldSource: world.txt is read line by line, and each map
 * line in it has its own file parsed into a MapSource and appended. Lines are split into words and
 * the first word picks the setting, so what a file must contain is checked after its last line.
 * Blocks such as a grid, an area or a link are consumed by moving the shared line index on to
 * their end line. The first problem is printed with its file and line, and its 0 is handed up
 * through the callers, leaving the results partly filled.
 */
#include "tools/WorldSource.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kit/Files.h"
#include "tools/ContentSource.h"
#include "tools/DataBuilder.h"
#include "tools/SourceWords.h"
#include "mapobjects/InteractAction.h"
#include "mapobjects/MapObjectKinds.h"

// The constant 0 is the parsers' failure value, so a parser can report and give up in one return
// statement. Callers that get 0 from another parser here pass it on without printing again, which
// keeps it to one message.
int ReportSourceError(const SourceError& where, const std::string& what) {
  fprintf(stderr, "varnok-databuild: %s:%d: %s\n", where.file.c_str(), where.line, what.c_str());
  return 0;
}

namespace {


// A kind named as the catalogue names it; "nothing" is kind 0.
int ParseKind(const Word& word, int& kind, std::string& error) {
  // The quotes decide: bare nothing is kind 0, while a quoted "nothing" is looked up in the
  // catalogue like another name.
  if (!word.quoted && word.text == "nothing") {
    kind = 0;
    return 1;
  }
  if (!word.quoted) {
    error = "a kind is named in quotes, as the catalogue names it: \"" + word.text + "\"";
    return 0;
  }
  // A word without a category hands over a null pointer instead of an empty string. The kind is
  // written only after a match, so a failed lookup leaves the caller's value as it was.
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
  // The position in this table is the side number that gets stored, so the order matters: "north"
  // gives 0, "south" gives 2.
  static const char* const kNames[4] = {"north", "west", "south", "east"};
  for (int s = 0; s < 4; ++s)
    if (text == kNames[s]) {
      side = s;
      return 1;
    }
  return 0;
}

int ParseAction(const std::string& text, int& action) {
  // Names are tried first; other text must be a number in 1..65535, which lets a source name an
  // action that has no word here. 0 is refused.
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

int ReadLines(const std::string& path, std::vector<std::string>& lines, std::string& why) {
  std::vector<u8> bytes;
  if (!kit::ReadWholeFile(path.c_str(), kMaxSourceFileBytes, bytes, why)) return 0;
  std::string text(bytes.begin(), bytes.end());
  size_t start = 0;
  // The test is <= so that text after the last newline counts as a line even when it is empty:
  // "a\nb\n" gives "a", "b" and "". An empty file gives one empty line. When no newline is left,
  // end is the text's size and start moves past it, which ends the loop.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    // Files with CRLF line ends leave a carriage return on each line, which would otherwise count
    // towards the width of a grid row.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  return 1;
}

// A grid row that is not as wide as the first; when it is a lone word it
// is most likely the end line misspelled.
std::string UnevenRowMessage(const std::vector<std::string>& grid) {
  // The row at fault is the last one, as the caller appends a row before comparing its width; the
  // grid must not be empty.
  const std::string& row = grid.back();
  std::string message = "this grid row is " + std::to_string(row.size()) + " wide, the first is " +
                        std::to_string(grid[0].size());
  std::string word = Trim(row);
  bool lone = !word.empty() && word.size() <= 6;
  // Letters alone keep the hint, so "edn" gets it and "#..#" does not. The cast is needed because
  // isalpha is undefined for negative char values.
  for (char c : word) lone = lone && isalpha((unsigned char)c);
  if (lone) message += " (is \"" + word + "\" meant to be the grid's end line?)";
  return message;
}

// Settings of one cell part after its kind: variant N, option N.
int ParsePartSetting(const std::vector<Word>& words, size_t& i, CellPart& part, std::string& error) {
  // Expects words[i] to be the key itself. Whatever is not "variant" is taken as an option, so
  // callers must check the key first.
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
  // Moves i onto the number, so that the caller's own ++i goes on to the next setting. On failure
  // i stays on the key.
  ++i;
  return 1;
}

int ParseLegend(const std::vector<Word>& words, MapSource& map, const SourceError& where) {
  std::string error;
  // The character is measured in bytes, so one that takes several bytes in UTF-8 is refused.
  if (words.size() < 3 || words[1].text.size() != 1)
    return ReportSourceError(where, "legend wants one character and a kind: legend C \"kind name\" ...");
  LegendEntry entry;
  entry.line = where.line;
  if (!ParseKind(words[2], entry.main.kind, error)) return ReportSourceError(where, error);
  // Variant and option go to the part named last. In: legend C "A" variant 3 overlay "B" variant
  // 5, the 3 lands in entry.main and the 5 in entry.overlay, because the overlay branch moves this
  // pointer.
  CellPart* part = &entry.main;
  for (size_t i = 3; i < words.size(); ++i) {
    const std::string& key = words[i].text;
    if (key == "variant" || key == "option") {
      if (!ParsePartSetting(words, i, *part, error)) return ReportSourceError(where, error);
    } else if (key == "area" && i + 1 < words.size()) {
      entry.area = words[++i].text;
    } else if (key == "overlay" && i + 1 < words.size()) {
      if (!ParseKind(words[++i], entry.overlay.kind, error)) return ReportSourceError(where, error);
      part = &entry.overlay;
    } else {
      return ReportSourceError(where, "unknown legend setting \"" + key + "\"");
    }
  }
  char c = words[1].text[0];
  // Tested before the assignment, since operator[] would silently replace the earlier entry.
  if (map.legend.count(c)) return ReportSourceError(where, std::string("legend character '") + c + "' is given twice");
  map.legend[c] = entry;
  return 1;
}

int ParseSide(const std::vector<Word>& words, MapSource& map, const SourceError& where) {
  std::string error;
  SidePlacement side;
  side.line = where.line;
  long x = 0, y = 0;
  // The word count is tested first, which makes the indexes 1 to 3 valid. The cell is not compared
  // with the grid here, as a side line may stand before the grid.
  if (words.size() < 4 || !ParseNumber(words[1].text, 0, 65535, x) || !ParseNumber(words[2].text, 0, 65535, y) ||
      !ParseFacing(words[3].text, side.side))
    return ReportSourceError(where, "side wants a cell and a facing: side X Y north|west|south|east ...");
  side.x = (int)x;
  side.y = (int)y;
  for (size_t i = 4; i < words.size(); ++i) {
    const std::string& key = words[i].text;
    // Quoted words are tested before the keywords, so a kind that shares a keyword's spelling is
    // still read as a kind. With no quoted word the side keeps kind 0.
    if (words[i].quoted) {
      if (!ParseKind(words[i], side.kind, error)) return ReportSourceError(where, error);
    } else if (key == "variant") {
      // A throwaway part lets the side share the legend's parsing and range check; only its
      // variant is copied back.
      CellPart part;
      if (!ParsePartSetting(words, i, part, error)) return ReportSourceError(where, error);
      side.variant = part.variant;
    } else if (key == "decoration" && i + 1 < words.size()) {
      if (!ParseKind(words[++i], side.decoration, error)) return ReportSourceError(where, error);
    } else if (key == "area" && i + 1 < words.size()) {
      side.area = words[++i].text;
    } else {
      return ReportSourceError(where, "unknown side setting \"" + key + "\"");
    }
  }
  map.sides.push_back(side);
  return 1;
}

int ParseAreaLine(const std::vector<Word>& words, AreaSource& area, const SourceError& where) {
  std::string error;
  const std::string& key = words[0].text;
  long number = 0;
  // The one setting without a value, so it has to come before the test for exactly two words.
  if (key == "hidden" && words.size() == 1) {
    area.hidden = 1;
  } else if (words.size() != 2) {
    return ReportSourceError(where, "an area line is one setting and its value");
  } else if (key == "kind") {
    if (!ParseKind(words[1], area.kind, error)) return ReportSourceError(where, error);
  } else if (key == "text") {
    area.text = words[1].text;
  } else if (key == "pile") {
    // The pile is kept by name together with its line and not looked up here, so its block may
    // stand later in the file.
    if (words[1].quoted) return ReportSourceError(where, "pile wants the name of a pile");
    area.pile = words[1].text;
    area.pileLine = where.line;
  } else if (key == "state") {
    if (!ParseNumber(words[1].text, 0, 255, number)) return ReportSourceError(where, "a state is 0..255");
    area.state = (int)number;
  } else if (key == "value") {
    // The limits are those of a signed 16-bit number, unlike state and extra, which must fit an
    // unsigned byte.
    if (!ParseNumber(words[1].text, -32768, 32767, number)) return ReportSourceError(where, "a value is -32768..32767");
    area.value = (int)number;
  } else if (key == "extra") {
    if (!ParseNumber(words[1].text, 0, 255, number)) return ReportSourceError(where, "extra is 0..255");
    area.extra = (int)number;
  } else {
    return ReportSourceError(where, "unknown area setting \"" + key + "\"");
  }
  return 1;
}

int ParseMapFile(const std::string& path, const std::string& shownName, MapSource& map) {
  std::vector<std::string> lines;
  SourceError where{shownName, 0};
  std::string why;
  if (!ReadLines(path, lines, why)) return ReportSourceError(where, ("cannot be read: " + why).c_str());
  map.file = shownName;
  std::vector<Word> words;
  std::string error;
  for (size_t n = 0; n < lines.size(); ++n) {
    where.line = (int)n + 1;
    if (!SplitLine(lines[n], words, error)) return ReportSourceError(where, error);
    if (words.empty()) continue;
    // This refers into words, which an area block refills line by line; key must not be read after
    // that has begun.
    const std::string& key = words[0].text;
    if (key == "grid") {
      if (!map.grid.empty()) return ReportSourceError(where, "the map has a grid already");
      map.gridLine = where.line + 1;
      // Rows are taken raw instead of being split into words, because blanks and quotes in them
      // are cells. The loop stops on the end line and the outer ++n steps over it. where.line
      // stays on the grid line, so a missing end is reported where the block opens.
      for (++n; n < lines.size() && Trim(lines[n]) != "end"; ++n) {
        // Only the right side is trimmed: leading blanks are cells, and trimming them would shift
        // the row.
        map.grid.push_back(TrimRight(lines[n]));
        // Caught here, a misspelled end is named at its own line instead of
        // the grid swallowing the rest of the file.
        if (map.grid.back().size() != map.grid[0].size())
          return ReportSourceError(SourceError{shownName, (int)n + 1}, UnevenRowMessage(map.grid));
      }
      if (n >= lines.size()) return ReportSourceError(where, "the grid has no end line");
    } else if (key == "area") {
      if (words.size() != 2) return ReportSourceError(where, "area wants one name: area NAME");
      AreaSource area;
      area.name = words[1].text;
      area.line = where.line;
      // Unlike the grid loop this one moves where.line along, so a bad setting is named at its own
      // line and a missing end at the file's last line.
      for (++n;; ++n) {
        if (n >= lines.size()) return ReportSourceError(where, "area " + area.name + " has no end line");
        where.line = (int)n + 1;
        if (!SplitLine(lines[n], words, error)) return ReportSourceError(where, error);
        if (words.empty()) continue;
        if (words[0].text == "end") break;
        if (!ParseAreaLine(words, area, where)) return 0;
      }
      // Appended only once its end line is found, so the list holds no half-read area.
      map.areas.push_back(area);
    } else if (key == "link") {
      LinkSource link;
      if (words.size() != 3 || !ParseAction(words[2].text, link.action))
        return ReportSourceError(where, "link wants an area and an action: link AREA use|enter|leave|bump|talk|hit|...");
      link.area = words[1].text;
      link.line = where.line;
      // A line holding just "end" closes the script even if it is indented, so a script cannot
      // contain such a line itself.
      for (++n; n < lines.size() && Trim(lines[n]) != "end"; ++n) {
        // The newline goes between lines, not after them. Blank lines before the first text
        // vanish, as the script is still empty then, while later ones stay: "", "a", "", "b"
        // becomes "a\n\nb".
        if (!link.script.empty()) link.script += "\n";
        link.script += Trim(lines[n]);
      }
      if (n >= lines.size()) return ReportSourceError(where, "the link's script has no end line");
      map.links.push_back(link);
    } else if (key == "monster") {
      if (!ParseMonsterLine(words, map, where)) return 0;
    } else if (key == "pile") {
      if (!ParsePileBlock(lines, n, map, where)) return 0;
    } else if (key == "legend") {
      if (!ParseLegend(words, map, where)) return 0;
    } else if (key == "side") {
      if (!ParseSide(words, map, where)) return 0;
    } else if (key == "nomapping" && words.size() == 1) {
      // The no-mapping flag rides in the fourth default kind.
      map.defaultKinds[Map::kNoMapping] = 1;
    } else if (key == "backdrop" && words.size() == 4 && words[2].text == "variant") {
      // The backdrop drawn through one of the map objects' colour variants.
      long variant = 0;
      // This four-word form has to be matched before the two-word test below; a backdrop without a
      // variant is set through the table of default names.
      if (!ParseKind(words[1], map.defaultKinds[Map::kBackdrop], error)) return ReportSourceError(where, error);
      if (!ParseNumber(words[3].text, 0, 172, variant)) return ReportSourceError(where, "a colour variant is 0..172");
      map.backdropVariant = (int)variant;
    } else if (words.size() != 2) {
      return ReportSourceError(where, "\"" + key + "\" wants one value");
    } else if (key == "map") {
      map.name = words[1].text;
      map.nameLine = where.line;
    } else if (key == "title") {
      map.title = words[1].text;
    } else {
      // A name's position is its slot in defaultKinds, so floor sets slot 2. The null entry keeps
      // the flag's slot from being set by name, and it must be skipped before comparing, as a
      // string cannot be compared with null.
      static const char* const kDefaultNames[Map::kDefaultKinds] = {"backdrop", "wall", "floor", nullptr, "weather"};
      int index = -1;
      for (int k = 0; k < Map::kDefaultKinds; ++k)
        if (kDefaultNames[k] && key == kDefaultNames[k]) index = k;
      if (index < 0) return ReportSourceError(where, "unknown setting \"" + key + "\"");
      if (!ParseKind(words[1], map.defaultKinds[index], error)) return ReportSourceError(where, error);
    }
  }
  where.line = 1;
  if (map.name.empty()) return ReportSourceError(where, "the map has no name (map NAME)");
  if (map.grid.empty()) return ReportSourceError(where, "the map has no grid");
  return 1;
}

}  // namespace

int ParseWorldFile(const std::string& dir, WorldSource& world) {
  std::vector<std::string> lines;
  // Files are named in messages from the source folder's own name on.
  const size_t slash = dir.find_last_of('/');
  // With dir "a/b/world" this is "world/", so messages read "world/world.txt:3"; a dir without a
  // slash is used whole.
  const std::string shown = (slash == std::string::npos ? dir : dir.substr(slash + 1)) + "/";
  SourceError where{shown + "world.txt", 0};
  world.file = where.file;
  std::string why;
  if (!ReadLines(dir + "/world.txt", lines, why)) return ReportSourceError(where, ("cannot be read: " + why).c_str());
  std::vector<Word> words;
  std::string error;
  for (size_t n = 0; n < lines.size(); ++n) {
    where.line = (int)n + 1;
    if (!SplitLine(lines[n], words, error)) return ReportSourceError(where, error);
    if (words.empty()) continue;
    const std::string& key = words[0].text;
    long a = 0, b = 0;
    // The word count is part of most tests in this chain, so a known key with too few or too many
    // words ends in the last branch as "unknown or incomplete".
    if (key == "title" && words.size() == 2) {
      world.title = words[1].text;
    } else if (key == "id" && words.size() == 2) {
      world.id = words[1].text;
      world.idLine = where.line;
    } else if (key == "format" && words.size() == 2) {
      if (!ParseNumber(words[1].text, kMinimumWorldFormat, 255, a)) return ReportSourceError(where, "the format is 21..255");
      world.format = (int)a;
    } else if (key == "requires" && words.size() == 3) {
      if (!ParseNumber(words[1].text, 0, 1000, a) || !ParseNumber(words[2].text, 0, 1000, b))
        return ReportSourceError(where, "requires wants a major and a minor version");
      // Compares the two numbers as a pair, the minor one counting only when the majors are equal:
      // with 1.5 as the newest, 1.6 and 2.0 are refused while 0.9 passes.
      if (a > kProgramMajor || (a == kProgramMajor && b > kProgramMinor))
        return ReportSourceError(where, "the game reads worlds that require at most version " +
                                            std::to_string(kProgramMajor) + "." + std::to_string(kProgramMinor));
      world.requiredMajor = (int)a;
      world.requiredMinor = (int)b;
    } else if (key == "travelgroup" && words.size() == 2) {
      if (!ParseNumber(words[1].text, -1000000, 1000000, a)) return ReportSourceError(where, "the travel group is a number");
      world.travelGroup = (int)a;
    } else if (key == "monstername") {
      if (!ParseMonsterName(words, world, where)) return 0;
    } else if (key == "map" && words.size() == 2) {
      const std::string path = dir + "/" + words[1].text;
      std::string why = kit::ReadFailure(path.c_str());
      if (!why.empty()) return ReportSourceError(where, words[1].text + " cannot be read: " + why);
      MapSource map;
      if (!ParseMapFile(path, shown + words[1].text, map)) return 0;
      // The game finds maps by name: a second one of a name is never found.
      for (const MapSource& earlier : world.maps)
        if (earlier.name == map.name)
          return ReportSourceError(SourceError{map.file, map.nameLine},
                                   "a map named " + map.name + " is in " + earlier.file + " already");
      // Appended after the search for its name, so a map is never compared with itself.
      world.maps.push_back(map);
    } else {
      return ReportSourceError(where, "unknown or incomplete setting \"" + key + "\"");
    }
  }
  where.line = 1;
  if (world.id.empty()) return ReportSourceError(where, "the world has no id");
  if (world.maps.empty()) return ReportSourceError(where, "the world has no maps");
  // Counted once all maps are parsed: 255 pass, 256 fail.
  if (world.maps.size() > 255) return ReportSourceError(where, "a world holds at most 255 maps");
  return 1;
}
