/*
 * Turns the split words of monster, pile and monstername statements into entries of the map's and
 * the world's lists. Each entry is built as a local value, its settings read left to right through
 * one shared index, and appended after its last check, so a failing statement adds nothing. The
 * Take helpers and setting parsers hand back only an error text, and the line parsers report it
 * with its place. A pile block splits its own lines, while the other two statements arrive as
 * words.
 */
#include "tools/ContentSource.h"

#include "content/Item.h"
#include "content/ItemCatalogue.h"
#include "content/ItemKind.h"
#include "content/SpellTable.h"
#include "core/GameCore.h"
#include "platform/TextHelpers.h"
#include "tools/ItemStock.h"

namespace {

// Reads the number after a setting's key; i is the key's index and ends
// at the number's.
int TakeNumber(const std::vector<Word>& words, size_t& i, long low, long high, long& value, std::string& error) {
  const std::string& key = words[i].text;
  // A missing value and one out of range share this message, and i then stays on the key.
  if (i + 1 >= words.size() || !ParseNumber(words[i + 1].text, low, high, value)) {
    error = key + " wants a number " + std::to_string(low) + ".." + std::to_string(high);
    return 0;
  }
  // i rests on the value, not past it, because the caller's loop adds one: with "level" at 6, i
  // ends at 7 and the next key is read at 8.
  ++i;
  return 1;
}

// Quotes are required, so "name level 3" fails instead of taking "level" as the name. An empty
// text passes here and is left to the caller to judge.
int TakeText(const std::vector<Word>& words, size_t& i, std::string& text, std::string& error) {
  if (i + 1 >= words.size() || !words[i + 1].quoted) {
    error = words[i].text + " wants a text in quotes";
    return 0;
  }
  text = words[++i].text;
  return 1;
}

// The mirror of TakeText: a quoted word is refused.
int TakeName(const std::vector<Word>& words, size_t& i, std::string& name, std::string& error) {
  if (i + 1 >= words.size() || words[i + 1].quoted) {
    error = words[i].text + " wants a name";
    return 0;
  }
  name = words[++i].text;
  return 1;
}

// "at X Y" from words[i]; cells are checked against the grid later.
int TakeCell(const std::vector<Word>& words, size_t i, int& x, int& y) {
  long cx = 0, cy = 0;
  // The size is tested before any word is read, and x and y change only when both numbers pass.
  if (i + 2 >= words.size() || words[i].text != "at" || !ParseNumber(words[i + 1].text, 0, 254, cx) ||
      !ParseNumber(words[i + 2].text, 0, 254, cy))
    return 0;
  x = (int)cx;
  y = (int)cy;
  return 1;
}

// Handles one key with its value. The monster's kind must be set already, since the range of
// "variant" depends on it; a key given twice keeps the later value.
int ParseMonsterSetting(const std::vector<Word>& words, size_t& i, MonsterSource& monster, std::string& error) {
  const std::string& key = words[i].text;
  long number = 0;
  if (key == "variant") {
    // ParseMonsterLine has refused kind 0 before it reads settings. A kind with three variants
    // takes 0..2.
    const MonsterKindRow* kind = MonsterKindDataFor(monster.kind);
    if (!TakeNumber(words, i, 0, kind->variantCount - 1, number, error)) return 0;
    monster.variant = (int)number;
  } else if (key == "colour") {
    if (!TakeNumber(words, i, 0, kMonsterColourCount - 1, number, error)) return 0;
    monster.colour = (int)number;
  } else if (key == "level") {
    if (!TakeNumber(words, i, 1, 255, number, error)) return 0;
    monster.level = (int)number;
  } else if (key == "name") {
    if (!TakeText(words, i, monster.name, error)) return 0;
    if (monster.name.empty()) {
      error = "an own name is not empty";
      return 0;
    }
  } else if (key == "area") {
    if (!TakeName(words, i, monster.area, error)) return 0;
  } else if (key == "loot") {
    // The pile is not looked up here, so a monster may name one that comes later in the source.
    if (!TakeName(words, i, monster.loot, error)) return 0;
  } else {
    error = "unknown monster setting \"" + key + "\"";
    return 0;
  }
  return 1;
}

// A kind by its number or, in quotes, by the catalogue's name when only
// one kind has it.
int ParseItemKind(const Word& word, int& kind, std::string& error) {
  long number = 0;
  if (!word.quoted) {
    if (ParseNumber(word.text, 1, kItemKindCount, number)) {
      kind = (int)number;
      return 1;
    }
    error = "an item kind is its number 1.." + std::to_string(kItemKindCount) + " or its name in quotes";
    return 0;
  }
  // 0 doubles as "nothing found yet", as numbered kinds start at 1.
  kind = 0;
  // The search goes on after a match, because a second kind of the same name makes the name
  // ambiguous.
  for (const ItemKindRow& row : kItemKindRows) {
    if (StrICmp(row.name, word.text.c_str()) != 0) continue;
    if (kind) {
      error = "two item kinds are named \"" + word.text + "\": give its number";
      return 0;
    }
    kind = row.id;
  }
  if (!kind) error = "no item kind is named \"" + word.text + "\"";
  return kind != 0;
}

int ParseItemSetting(const std::vector<Word>& words, size_t& i, ItemSource& item, std::string& error) {
  const std::string& key = words[i].text;
  long number = 0;
  if (key == "colour") {
    if (!TakeNumber(words, i, 0, ItemCatalogue::kColourCount - 1, number, error)) return 0;
    item.colour = (int)number;
  } else if (key == "tag") {
    if (!TakeText(words, i, item.tag, error)) return 0;
  } else if (key == "name") {
    if (!TakeText(words, i, item.name, error)) return 0;
  } else if (key == "enchant") {
    if (!TakeNumber(words, i, 0, 255, number, error)) return 0;
    // 0 passes untested; any other byte must be one of the two sorts of enchantment.
    if (number && !IsSpellEnchantment((u8)number) && !IsBonusEnchantment((u8)number)) {
      error = "an enchantment is a spell 1..24 or a bonus 128..135";
      return 0;
    }
    item.enchantment = (int)number;
  } else if (key == "amount") {
    if (!TakeNumber(words, i, 0, 255, number, error)) return 0;
    item.amount = (int)number;
  } else if (key == "bonus") {
    long values[4] = {};
    // The first bonus byte 255 stands for "no bonuses" in the record.
    const long highs[4] = {254, 255, 255, 2147483647L};
    // i follows each number taken, and only the fourth may be negative: "bonus 1 4 2 -50" fills 1,
    // 4, 2 and -50.
    for (int v = 0; v < 4; ++v) {
      if (i + 1 >= words.size() || !ParseNumber(words[i + 1].text, v == 3 ? -2147483648L : 0, highs[v], values[v])) {
        error = "bonus wants four numbers: damage minimum 0..254, damage maximum 0..255, AC 0..255, value";
        return 0;
      }
      ++i;
    }
    // Set only after all four numbers passed, and it tells a bonus of four zeros from no bonus at
    // all.
    item.hasBonus = 1;
    item.damageMinBonus = (int)values[0];
    item.damageMaxBonus = (int)values[1];
    item.acBonus = (int)values[2];
    item.valueBonus = values[3];
  } else {
    error = "unknown item setting \"" + key + "\"";
    return 0;
  }
  return 1;
}

int ParseItemLine(const std::vector<Word>& words, PileSource& pile, const SourceError& where) {
  std::string error;
  ItemSource item;
  item.line = where.line;
  long variant = 0;
  if (words.size() < 3 || words[0].text != "item")
    return ReportSourceError(where, "a pile holds item lines: item KIND VARIANT ... (or end)");
  if (!ParseItemKind(words[1], item.kind, error)) return ReportSourceError(where, error);
  // The variant's range depends on the kind, so the kind has to be parsed first.
  const int variants = ItemVariantCount(item.kind);
  if (!ParseNumber(words[2].text, 0, variants - 1, variant))
    return ReportSourceError(where, "item kind " + std::to_string(item.kind) + " has variants 0.." +
                                        std::to_string(variants - 1));
  item.variant = (int)variant;
  // Settings start after item, KIND and VARIANT. Each call leaves i on the last word it used.
  for (size_t i = 3; i < words.size(); ++i)
    if (!ParseItemSetting(words, i, item, error)) return ReportSourceError(where, error);
  pile.items.push_back(item);
  return 1;
}

}  // namespace

int ParseMonsterLine(const std::vector<Word>& words, MapSource& map, const SourceError& where) {
  std::string error;
  MonsterSource monster;
  monster.line = where.line;
  long id = 0;
  // The shortest line has six words, "at" being the fourth, hence TakeCell from 3 and settings
  // from 6. The first word is not tested here.
  if (words.size() < 6 || !ParseNumber(words[1].text, 1, 255, id) || !TakeCell(words, 3, monster.x, monster.y))
    return ReportSourceError(where, "monster wants an id 1..255, a kind and a cell: monster ID KIND at X Y ...");
  monster.id = (int)id;
  monster.kind = FindMonsterKindId(words[2].text);
  if (!monster.kind) return ReportSourceError(where, "no monster kind is named \"" + words[2].text + "\"");
  for (size_t i = 6; i < words.size(); ++i)
    if (!ParseMonsterSetting(words, i, monster, error)) return ReportSourceError(where, error);
  // Ids are unique within a map. The check comes last, so a bad setting is reported before a
  // repeated id.
  for (const MonsterSource& earlier : map.monsters)
    if (earlier.id == monster.id)
      return ReportSourceError(where, "monster " + std::to_string(monster.id) + " is given at line " +
                                          std::to_string(earlier.line) + " already");
  map.monsters.push_back(monster);
  return 1;
}

int ParsePileBlock(const std::vector<std::string>& lines, size_t& n, MapSource& map, SourceError& where) {
  std::vector<Word> words;
  std::string error;
  if (!SplitLine(lines[n], words, error)) return ReportSourceError(where, error);
  PileSource pile;
  pile.line = where.line;
  // Without a cell the pile keeps the x and y it was made with.
  const bool placed = words.size() == 5 && TakeCell(words, 2, pile.x, pile.y);
  // A quoted name is refused because "loot" takes only an unquoted one and could not refer to it.
  if (words.size() < 2 || words[1].quoted || (words.size() != 2 && !placed))
    return ReportSourceError(where, "pile wants a name and maybe a cell: pile NAME [at X Y]");
  pile.name = words[1].text;
  for (const PileSource& earlier : map.piles)
    if (earlier.name == pile.name) return ReportSourceError(where, "pile " + pile.name + " is given twice");
  // A copy, since where moves on with the lines: a missing end is reported at the line that opened
  // the pile.
  const SourceError start = where;
  for (++n;; ++n) {
    if (n >= lines.size()) return ReportSourceError(start, "pile " + pile.name + " has no end line");
    where.line = (int)n + 1;
    if (!SplitLine(lines[n], words, error)) return ReportSourceError(where, error);
    if (words.empty()) continue;
    // "end" must stand alone; with more words the line goes to ParseItemLine, which refuses it.
    if (words[0].text == "end" && words.size() == 1) break;
    if (!ParseItemLine(words, pile, where)) return 0;
  }
  map.piles.push_back(pile);
  return 1;
}

int ParseMonsterName(const std::vector<Word>& words, WorldSource& world, const SourceError& where) {
  OwnMonsterVariant own;
  own.line = where.line;
  long index = 0;
  // A line too short gets kind 0, which ends the test below before words 2 and 3 are read.
  own.kind = words.size() >= 4 ? FindMonsterKindId(words[1].text) : 0;
  if (!own.kind || !ParseNumber(words[2].text, 0, kMaxMonsterVariants - 1, index) || !words[3].quoted ||
      words[3].text.empty())
    return ReportSourceError(where, "monstername wants a kind, a variant 0..9 and a name: monstername KIND N \"NAME\" ...");
  own.index = (int)index;
  own.name = words[3].text;
  own.colour = MonsterKindDataFor(own.kind)->variants[own.index].colour;
  // Colour and level start from the kind's table, so a line gives only what differs. An index at
  // or past the kind's variantCount starts at level 1.
  own.level = own.index < MonsterKindDataFor(own.kind)->variantCount ? MonsterKindDataFor(own.kind)->variants[own.index].level : 1;
  std::string error;
  for (size_t i = 4; i < words.size(); ++i) {
    long number = 0;
    if (words[i].text == "colour" && TakeNumber(words, i, 0, kMonsterColourCount - 1, number, error)) {
      own.colour = (int)number;
    } else if (words[i].text == "level" && TakeNumber(words, i, 1, 255, number, error)) {
      own.level = (int)number;
    } else {
      // A known key with a bad value lands here too; its error text is then filled, while an
      // unknown key leaves it empty.
      return ReportSourceError(where, error.empty() ? "unknown monstername setting \"" + words[i].text + "\"" : error);
    }
  }
  for (const OwnMonsterVariant& earlier : world.monsterNames)
    if (earlier.kind == own.kind && earlier.index == own.index)
      return ReportSourceError(where, "that variant is named at line " + std::to_string(earlier.line) + " already");
  world.monsterNames.push_back(own);
  return 1;
}
