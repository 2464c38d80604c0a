/*
 * Tests the world builder and the databases it makes. Most cases write a small world source into a
 * temporary folder, run BuildWorldDatabase on it, and check either the exact text on stderr or the
 * records of the database that results. Those records are read with the game's own classes, so
 * writer and reader must agree field by field. Other cases read the Varnok and Frostmere databases
 * in VARNOK_BIN_DIR, which have to be built before the tests run. The last case runs the
 * varnok-databuild program itself and searches its listing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/Item.h"
#include "content/ItemCatalogue.h"
#include "content/ItemKind.h"
#include "content/ItemList.h"
#include "content/MonsterInstance.h"
#include "content/SpellTable.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "core/World.h"
#include "mapobjects/MapArea.h"
#include "platform/Blob.h"
#include "platform/PalmDatabase.h"
#include "platform/RecordIds.h"
#include "platform/RecordStream.h"
#include "platform/String.h"
#include "platform/TextHelpers.h"
#include "support/TempDir.h"
#include "tools/DataBuilder.h"
#include "tools/MonsterData.h"
#include "tools/WorldBuilder.h"

namespace {

// A small world of one map: a wall ring, the party's place P, a door d
// and a floor pile's cell; the cases add their statements after it.
const char kBaseMap[] =
    "map m1\n"
    "wall \"blue bricks\":wall\n"
    "legend \"#\" \"blue bricks\":wall\n"
    "legend d \"blue brick door\" area door\n"
    "legend P \"position\" area start\n"
    "grid\n"
    "######\n"
    "#P...#\n"
    "#..d.#\n"
    "#....#\n"
    "######\n"
    "end\n"
    "area start\n"
    "end\n"
    "area door\n"
    "end\n";

// Default world.txt of Build. The id must be Varnok because Build makes a main world unless told
// otherwise, and the map line names the m1.map that Build writes.
const char kMainWorldFile[] = "title \"T\"\nid \"Varnok\"\nformat 21\nmap m1.map\n";

// A game with the scramble pad of the built data, and the item catalogue
// so that piles are read back as the game reads them.
class WorldContent : public ::testing::Test {
 protected:
  // googletest makes a new fixture for each test, so no test sees another's game. A failed ASSERT
  // here keeps the test body from running.
  void SetUp() override {
    game = NewToolGame();
    ASSERT_TRUE(TakeScramblePad(game, VARNOK_BIN_DIR));
    game->spells = new SpellTable;
    game->spells->Build(game);
    game->items = new ItemCatalogue;
    game->items->Init(game);
  }
  // Items go before spells, the reverse of SetUp, and both pointers are null by the time the game
  // itself is deleted.
  void TearDown() override {
    delete game->items;
    game->items = nullptr;
    delete game->spells;
    game->spells = nullptr;
    delete game;
  }

  // Builds the world of world.txt and the base map with extra after it;
  // the builder's messages come back in errors.
  int Build(const std::string& extra, std::string& errors, const std::string& worldFile = kMainWorldFile, int main = 1) {
    // A second call in one test writes over the same files, so the cases of a loop share one
    // folder without seeing each other's text. The builder's messages name the files as
    // world/world.txt and world/m1.map after this folder.
    const std::string source = dir.File("world");
    std::filesystem::create_directories(source);
    // Each stream is a temporary that closes at the end of its statement, so both files are
    // complete before the builder opens them.
    std::ofstream(source + "/world.txt") << worldFile;
    std::ofstream(source + "/m1.map") << kBaseMap << extra;
    // googletest allows one stderr capture at a time, so this one is ended right after the build
    // and before any check.
    testing::internal::CaptureStderr();
    const int built = BuildWorldDatabase(game, source, dir.File("out.pdb"), main ? "Varnok" : "Addon", main);
    errors = testing::internal::GetCapturedStderr();
    return built;
  }

  // Copies a record out so that the bytes outlive both the database and the blob, which is deleted
  // here. A missing record gives an empty vector and no failure of its own.
  std::vector<u8> Record(const std::string& path, u16 id) {
    PalmDatabase database;
    database.Init(game);
    EXPECT_TRUE(database.Open(path.c_str())) << path;
    Blob* blob = database.GetRecord(id);
    std::vector<u8> bytes;
    if (blob) bytes.assign(blob->data, blob->data + blob->size);
    delete blob;
    return bytes;
  }

  GameCore* game = nullptr;
  TempDir dir;
};

// The reader took the whole record: the database keeps a record a few
// zero bytes longer than it was written.
void ExpectReadWhole(RecordStream& stream, const std::vector<u8>& bytes) {
  // An ASSERT leaves only this helper, so the calling test goes on after a failure here. The
  // position is checked against the size first because the subtraction below is unsigned and would
  // wrap if the reader had gone past the end.
  ASSERT_FALSE(stream.Failed());
  ASSERT_LE(stream.Position(), bytes.size());
  // For example, a record of 43 bytes read up to position 40 leaves 3 bytes, which pass if they
  // are all 0; 6 bytes left over would fail.
  EXPECT_LE(bytes.size() - stream.Position(), 5u);
  for (size_t i = stream.Position(); i < bytes.size(); ++i) EXPECT_EQ(bytes[i], 0) << i;
}

// The line number of the first line of text that is line.
int LineOf(const std::string& text, const std::string& line) {
  const size_t at = ("\n" + text).find("\n" + line + "\n");
  if (at == std::string::npos) return -1;
  return (int)std::count(text.begin(), text.begin() + (long)at, '\n') + 1;
}

// Each case adds a faulty statement or block to the base map; the build must return 0 and print
// exactly one message. Comparing the whole of stderr also catches a second message that follows
// from the first fault.
TEST_F(WorldContent, EachFaultOfTheContentStatementsIsToldAtItsLine) {
  // Cells count from 0 at the upper left: P is (1, 1), the door (3, 2), and (0, 2) is wall. The
  // line blamed is not always the one that looks wrong: a monster given area door is told at the
  // area's own line in the base map, and a pile without an end is told at its opening line.
  struct Case {
    const char* extra;
    const char* line;  // the line the message names
    const char* message;
  } cases[] = {
      {"monster 1 \"Wolfe\" at 2 1\n", "monster 1 \"Wolfe\" at 2 1", "no monster kind is named \"Wolfe\""},
      {"monster 1 \"Wolf\" at 9 9\n", "monster 1 \"Wolf\" at 9 9", "the monster's cell (9, 9) is no free floor of the map"},
      {"monster 1 \"Wolf\" at 0 2\n", "monster 1 \"Wolf\" at 0 2", "the monster's cell (0, 2) is no free floor of the map"},
      {"monster 1 \"Wolf\" at 3 2\n", "monster 1 \"Wolf\" at 3 2", "the monster's cell (3, 2) is no free floor of the map"},
      {"monster 1 \"Wolf\" at 1 1\n", "monster 1 \"Wolf\" at 1 1", "the monster's cell (1, 1) is no free floor of the map"},
      {"monster 1 \"Wolf\" at 2 1 variant 3\n", "monster 1 \"Wolf\" at 2 1 variant 3", "variant wants a number 0..2"},
      {"monster 1 \"Wolf\" at 2 1\nmonster 1 \"Spider\" at 3 1\n", "monster 1 \"Spider\" at 3 1",
       "monster 1 is given at line 17 already"},
      {"monster 1 \"Wolf\" at 2 1\nmonster 2 \"Wolf\" at 2 1\nmonster 3 \"Wolf\" at 2 1\n", "monster 3 \"Wolf\" at 2 1",
       "two monsters stand in (2, 1) already"},
      {"monster 1 \"Wolf\" at 2 1 area ghost\n", "monster 1 \"Wolf\" at 2 1 area ghost",
       "area ghost is not declared (area ghost ... end)"},
      {"monster 1 \"Wolf\" at 2 1 area door\n", "area door",
       "area door carries monster 1: it is placed nowhere and takes the monster's kind"},
      {"area wolf\nend\nmonster 1 \"Wolf\" at 2 1 area wolf\nmonster 2 \"Wolf\" at 3 1 area wolf\n",
       "monster 2 \"Wolf\" at 3 1 area wolf", "area wolf carries the scripts of monster 1 already"},
      {"monster 1 \"Wolf\" at 2 1 loot nothing\n", "monster 1 \"Wolf\" at 2 1 loot nothing",
       "pile nothing is not given (pile nothing ... end)"},
      {"pile a at 2 1\nend\npile b at 2 1\nend\n", "pile b at 2 1", "pile a lies in (2, 1) already: a cell holds one pile"},
      {"pile a at 0 0\nend\n", "pile a at 0 0", "the pile's cell (0, 0) is no free floor of the map"},
      {"pile a at 2 1\nend\nmonster 1 \"Wolf\" at 3 1 loot a\n", "monster 1 \"Wolf\" at 3 1 loot a",
       "pile a lies in a cell: a monster holds a pile without at"},
      {"pile a\nend\narea box\n  kind \"barrel 01\"\n  pile a\nend\nmonster 1 \"Wolf\" at 3 1 loot a\n",
       "monster 1 \"Wolf\" at 3 1 loot a", "pile a is held at line 21 already"},
      {"area box\n  kind \"barrel 01\"\n  pile nope\nend\n", "  pile nope", "pile nope is not given (pile nope ... end)"},
      {"pile a\n  item \"Sword of Doom\" 0\nend\n", "  item \"Sword of Doom\" 0", "no item kind is named \"Sword of Doom\""},
      {"pile a\n  item \"Mail\" 0\nend\n", "  item \"Mail\" 0", "two item kinds are named \"Mail\": give its number"},
      {"pile a\n  item \"Sword\" 9\nend\n", "  item \"Sword\" 9", "item kind 14 has variants 0..5"},
      {"pile a\n  item 95 0\nend\n", "  item 95 0", "an item kind is its number 1..94 or its name in quotes"},
      {"pile a\n  item \"Sword\" 0 enchant 40\nend\n", "  item \"Sword\" 0 enchant 40",
       "an enchantment is a spell 1..24 or a bonus 128..135"},
      {"pile a\n  item \"Sword\" 0 bonus 255 0 0 0\nend\n", "  item \"Sword\" 0 bonus 255 0 0 0",
       "bonus wants four numbers: damage minimum 0..254, damage maximum 0..255, AC 0..255, value"},
      {"pile a\n  item \"Sword\" 0\n", "pile a", "pile a has no end line"},
      {"area a\n  state 0x100\nend\n", "  state 0x100", "a state is 0..255"},
      {"area a\n  state 0x\nend\n", "  state 0x", "a state is 0..255"},
      {"backdrop \"forest\" variant 173\n", "backdrop \"forest\" variant 173", "a colour variant is 0..172"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.extra);
    std::string errors;
    EXPECT_EQ(Build(c.extra, errors), 0);
    // This must be the same text that Build wrote to m1.map, or the numbers would drift apart. The
    // check below stops at a case whose line does not occur in its own text.
    const int line = LineOf(std::string(kBaseMap) + c.extra, c.line);
    ASSERT_GT(line, 0) << c.line;
    EXPECT_EQ(errors, "varnok-databuild: world/m1.map:" + std::to_string(line) + ": " + c.message + "\n");
  }
}

// What the source says comes back through the game's own readers of the
// monsters and piles records, and the areas point at what they hold.
TEST_F(WorldContent, MonstersAndPilesReadBackAsTheSourceStatesThem) {
  // The order of the statements decides the numbers checked below. The areas are start, door, box
  // and thief, which matches the link of 4 for thief; the piles purse, boxgoods and floor become
  // 1, 2 and 3. Monster 9 and the box both name a pile that is only given further down, so a later
  // pile may be referred to.
  const std::string extra =
      "area box\n  kind \"barrel 01\"\n  state 0x3E\n  pile boxgoods\nend\n"
      "area thief\nend\n"
      "link thief hit\n  if (IsWeapon(\"silver\") == 0) SetDamage(GetDamage() / 2);\nend\n"
      "monster 7 \"Lizard man\" at 4 1\n"
      "monster 9 15 at 2 3 variant 3 colour 40 level 2 name \"Orrin\" area thief loot purse\n"
      "pile purse\n  item \"Money\" 0 bonus 0 0 0 35\nend\n"
      "pile boxgoods\n  item \"Small Key\" 0 tag \"Varnok@key1\" name \"Hall key\"\n"
      "  item \"Sword\" 2 colour 7 enchant 130 amount 3 bonus 1 2 3 -40\nend\n"
      "pile floor at 4 3\n  item \"Scroll\" 0\nend\n";
  std::string errors;
  ASSERT_EQ(Build(extra, errors), 1) << errors;
  const std::string out = dir.File("out.pdb");

  // The first map keeps its records from 100: 102 has the areas, 104 the monsters and 105 the
  // piles.
  std::vector<u8> bytes = Record(out, 104);
  RecordStream stream;
  stream.OpenForRead(game, bytes.data(), (u32)bytes.size());
  // Two numbers open the record and the monsters follow directly, so both must be read first and
  // in this order, even though only the count says how many monsters to expect.
  i32 count = 0, extraValue = 0;
  stream.I32(count);
  stream.I32(extraValue);
  ASSERT_EQ(count, 2);
  EXPECT_EQ(extraValue, 1);
  MonsterInstance plain, named;
  // The 21 handed to each reader is the format number that kMainWorldFile states.
  ASSERT_TRUE(plain.TransferMapData(stream, 21));
  ASSERT_TRUE(named.TransferMapData(stream, 21));
  ExpectReadWhole(stream, bytes);
  // Unstated settings are the variant's: the Newt, colour 41, level 1.
  EXPECT_EQ(std::vector<int>({plain.id, plain.kind, plain.variant, plain.colour, plain.level, plain.x, plain.y,
                              plain.flags, plain.link, plain.lootPile}),
            std::vector<int>({7, 18, 0, 41, 1, 4, 1, 0, 0, 0}));
  // Without a name in the source the pointer stays null and the flags stay 0; the second monster's
  // own name comes with kOwnName.
  EXPECT_EQ(plain.name, nullptr);
  EXPECT_EQ(std::vector<int>({named.id, named.kind, named.variant, named.colour, named.level, named.x, named.y,
                              named.flags, named.link, named.lootPile}),
            std::vector<int>({9, 15, 3, 40, 2, 2, 3, MonsterInstance::kOwnName, 4, 1}));
  ASSERT_NE(named.name, nullptr);
  EXPECT_STREQ(named.name, "Orrin");

  bytes = Record(out, 102);
  stream.OpenForRead(game, bytes.data(), (u32)bytes.size());
  Map map;
  map.Init(game);
  ASSERT_TRUE(map.SerializeAreas(stream, 21));
  const MapArea* thief = map.FindAreaByName("thief");
  ASSERT_NE(thief, nullptr);
  // The source gives thief neither a kind nor flags. Both follow from monster 9, which carries the
  // area, hence kind 15.
  EXPECT_EQ(thief->flags, MapArea::kVisible | MapArea::kMonsterArea);
  EXPECT_EQ(thief->kind, 15);
  EXPECT_EQ(map.FindAreaByName("box")->pile, 2);
  EXPECT_EQ(map.FindAreaByName("box")->state, 0x3E) << "a state may be given in hexadecimal";

  bytes = Record(out, 105);
  stream.OpenForRead(game, bytes.data(), (u32)bytes.size());
  i32 nextId = 0;
  stream.I32(count);
  stream.I32(nextId);
  ASSERT_EQ(count, 3);
  // One past the highest pile number in use: piles 1 to 3 give 4.
  EXPECT_EQ(nextId, 4);
  ItemList purse(game), box(game), floor(game);
  // The piles lie one after another in the stream, so they have to be read in the order of the
  // source.
  for (ItemList* pile : {&purse, &box, &floor}) pile->SerializeOld(stream, 21);
  ASSERT_FALSE(stream.Failed());
  ExpectReadWhole(stream, bytes);
  // A pile that is held rather than lying on the floor has 255 as its cell, while floor keeps (4,
  // 3). The cast to u8 lets the comparison hold whether the field stores 255 or -1.
  EXPECT_EQ(std::vector<int>({purse.pileId, (u8)purse.cellX, box.pileId, (u8)box.cellY, floor.pileId, floor.cellX,
                              floor.cellY}),
            std::vector<int>({1, 255, 2, 255, 3, 4, 3}));
  ASSERT_EQ(purse.Count(), 1);
  EXPECT_EQ(purse.At(0)->kind, kKindMoney);
  // The fourth bonus number is the value: 35 for the money here, -40 for the sword below.
  EXPECT_EQ(purse.At(0)->valueBonus, 35);
  ASSERT_EQ(box.Count(), 2);
  const Item* key = box.FindByTag("Varnok@key1");
  ASSERT_NE(key, nullptr);
  EXPECT_STREQ(key->name, "Hall key");
  EXPECT_TRUE(key->IsQuestItem());
  // The order inside a list is left open: the key is found by its tag, and the sword is whichever
  // of the two items the key is not.
  const Item* sword = box.At(box.IndexOf(key) == 0 ? 1 : 0);
  EXPECT_EQ(std::vector<int>({sword->kind, sword->variant, sword->colour, sword->enchantment, sword->amount,
                              sword->damageMinBonus, sword->damageMaxBonus, sword->acBonus, sword->valueBonus}),
            std::vector<int>({14, 2, 7, 130, 3, 1, 2, 3, -40}));
  // A scroll keeps the spell the catalogue gives a new one.
  ASSERT_EQ(floor.Count(), 1);
  EXPECT_EQ(floor.At(0)->enchantment, 1);
}

// The demo world's monster data restates the kinds as the game builds
// them, and every level keeps a monster's hit points within 16 bits.
TEST_F(WorldContent, TheMainWorldsMonsterDataHoldsTheBuiltKinds) {
  std::vector<u8> bytes = Record(VARNOK_BIN_DIR "/Varnok.pdb", kMonsterDataRecord);
  RecordStream stream;
  stream.OpenForRead(game, bytes.data(), (u32)bytes.size());
  u32 entries = 0;
  stream.U32(entries);
  // One more than the number of kinds that follow. Kinds are numbered from 1 and nothing is stored
  // for number 0, so the loop starts at 1.
  ASSERT_EQ(entries, 26u);
  for (int k = 1; k <= kMonsterKindCount; ++k) {
    SCOPED_TRACE(k);
    const MonsterKindRow& kind = kMonsterKindRows[k - 1];
    // The record stores no kind number, so only the order of the entries ties one to its kind. Row
    // k - 1 must therefore hold kind k.
    EXPECT_EQ(kind.id, (u32)k);
    // 255 is the highest level a byte can hold. The wolf's 2300 percent gives 2300 * 255 / 100 =
    // 5865; the largest percentage that passes is 12850, which gives 32767.
    EXPECT_LE(kind.hpPercent * 255 / 100, 32767);
    u32 count = 0, percents[6] = {};
    stream.U32(count);
    ASSERT_EQ(count, (u32)kind.variantCount);
    for (u32& percent : percents) stream.U32(percent);
    EXPECT_EQ(std::vector<u32>(percents, percents + 6),
              std::vector<u32>({(u32)kind.damageMinPercent, (u32)kind.damageMaxPercent, (u32)kind.hpPercent,
                               (u32)kind.xpPercent, (u32)kind.armourPercent, (u32)kind.spellPowerPercent}));
    for (u32 v = 0; v < count; ++v) {
      char* name = nullptr;
      u8 colour = 0, level = 0;
      // Each call hands over an array that the caller must delete, which happens at the end of the
      // round.
      stream.ScrambledText(&name);
      stream.U8(colour);
      stream.U8(level);
      EXPECT_STREQ(name, kind.variants[v].name);
      EXPECT_EQ(colour, kind.variants[v].colour);
      EXPECT_EQ(level, kind.variants[v].level);
      delete[] name;
    }
  }
  EXPECT_FALSE(stream.Failed());
  ExpectReadWhole(stream, bytes);
  // A few rows as the game's table has them.
  EXPECT_EQ(FindMonsterKindId("lizard MAN"), 18);
  // Digits are taken as a kind number when they are in range. 25 is the last kind, and 26 gives 0,
  // the answer for no such kind.
  EXPECT_EQ(FindMonsterKindId("25"), 25);
  EXPECT_EQ(FindMonsterKindId("26"), 0);
  // Rows count from 0, so row 13 is kind 14, the wolf, and row 21 is kind 22.
  EXPECT_EQ(kMonsterKindRows[13].hpPercent, 2300);
  EXPECT_STREQ(kMonsterKindRows[13].variants[2].name, "Greater Wolf");
  EXPECT_EQ(kMonsterKindRows[21].variants[5].level, 15);
  EXPECT_EQ(kMonsterKindRows[4].xpPercent, 50000);
}

// The add-on database is one the game accepts beside the main world, and
// its monster record holds its own names in the add-on form.
TEST_F(WorldContent, TheAddonWorldIsOneTheGameLoads) {
  const std::string path = std::string(VARNOK_BIN_DIR) + "/" + kAddonDatabase + ".pdb";
  PalmDatabase database;
  database.Init(game);
  ASSERT_TRUE(database.Open(path.c_str()));
  EXPECT_TRUE(database.CreatorIs("Varn"));
  EXPECT_TRUE(database.TypeIs("maps"));
  // Any result but 0 means that the first six characters of the add-on's name are not Varnok.
  EXPECT_NE(StrNICmp(kAddonDatabase, "Varnok", 6), 0);
  Blob* header = database.GetRecord(kWorldHeaderRecord);
  ASSERT_NE(header, nullptr);
  RecordStream stream;
  stream.OpenForRead(game, header->data, header->size);
  u8 format = 0;
  i32 major = 0, minor = 0, group = 0;
  String title, id;
  // Three marks open the header, and && stops at the first that does not match. The fields after
  // them carry no names, so the reads must keep this order, and the title has to be read although
  // its value is not checked.
  EXPECT_TRUE(stream.Tag('#') && stream.Tag('v') && stream.Tag(255));
  stream.U8(format);
  stream.I32(major);
  stream.I32(minor);
  stream.PlainString(title);
  stream.PlainString(id);
  stream.I32(group);
  u8 maps = 0;
  stream.U8(maps);
  EXPECT_FALSE(stream.Failed());
  EXPECT_EQ(std::vector<int>({format, major, minor, group, maps}), std::vector<int>({21, 1, 5, 0, 2}));  // group 0: the main world's travel circles list it
  EXPECT_STREQ(id.CStr(), "Frostmere");
  // A blob from GetRecord is the caller's to delete; this one is kept until the last read from it.
  delete header;
  // A party starts at the area STARTGAME of its first map.
  Blob* areas = database.GetRecord(102);
  ASSERT_NE(areas, nullptr);
  stream.OpenForRead(game, areas->data, areas->size);
  Map first;
  first.Init(game);
  ASSERT_TRUE(first.SerializeAreas(stream, 21));
  EXPECT_NE(first.FindAreaByName(kStartAreaName), nullptr);
  delete areas;

  std::vector<u8> bytes = Record(path, kMonsterDataRecord);
  stream.OpenForRead(game, bytes.data(), (u32)bytes.size());
  i32 entries = 0;
  stream.I32(entries);
  ASSERT_EQ(entries, 26);
  // Indexed by kind number, so place 0 stays empty.
  std::vector<std::vector<std::string>> names(26);
  std::vector<int> wolfColours, spiderLevels;
  // A failed stream ends both this loop and the inner one, so a count taken from a damaged record
  // cannot keep them running.
  for (int k = 1; k < entries && !stream.Failed(); ++k) {
    i32 count = 0, unused = 0;
    stream.I32(count);
    // The six percentages are not compared here, but they must be read to reach the variants
    // behind them.
    for (int i = 0; i < 6; ++i) stream.I32(unused);
    for (i32 v = 0; v < count && !stream.Failed(); ++v) {
      char* name = nullptr;
      u8 colour = 0, level = 0;
      stream.ScrambledText(&name);
      stream.U8(colour);
      stream.U8(level);
      // A std::string cannot be made from a null pointer, so a missing name is kept as an empty
      // one and the variants after it keep their places.
      names[k].push_back(name ? name : "");
      if (k == 14) wolfColours.push_back(colour);
      if (k == 21) spiderLevels.push_back(level);
      delete[] name;
    }
  }
  EXPECT_FALSE(stream.Failed());
  ExpectReadWhole(stream, bytes);
  EXPECT_EQ(names[14], (std::vector<std::string>{"Lesser Wolf", "Frost Wolf", "Greater Wolf"}));
  EXPECT_EQ(wolfColours, (std::vector<int>{32, 12, 33}));
  EXPECT_EQ(names[21][0], "Ice Spider");
  EXPECT_EQ(spiderLevels, (std::vector<int>{2, 2, 3}));
  EXPECT_EQ(names[15][3], "Bandit Chief");
}

// What the game would refuse to load is refused when it is built.
TEST_F(WorldContent, AWorldTheGameWouldRefuseIsNotBuilt) {
  // Only one message may come out: the last world has no STARTGAME area either, yet just its
  // monstername fault is told. In the first case the base map's area named start does not count as
  // STARTGAME.
  struct Case {
    const char* world;
    // The same text can fail differently by this flag: the id Icy is itself refused at 1, while at
    // 0 the build gets as far as the missing start area.
    int main;
    const char* message;
  } cases[] = {
      {"title \"T\"\nid \"Icy\"\nmap m1.map\n", 0,
       "varnok-databuild: world/world.txt:2: an add-on world needs an area named STARTGAME where a party starts\n"},
      {"title \"T\"\nid \"Varnok\"\nmap m1.map\n", 0, "varnok-databuild: world/world.txt:2: an add-on's id is not Varnok\n"},
      {"title \"T\"\nid \"Icy\"\nmap m1.map\n", 1, "varnok-databuild: world/world.txt:2: the main world's id is Varnok\n"},
      {"title \"T\"\nid \"Varnok\"\nmonstername \"Wolf\" 1 \"Frost Wolf\"\nmap m1.map\n", 1,
       "varnok-databuild: world/world.txt:3: the main world takes the monster names as the game builds them\n"},
      {"title \"T\"\nid \"Icy\"\nmonstername \"Wolf\" 1 \"\"\nmap m1.map\n", 0,
       "varnok-databuild: world/world.txt:3: monstername wants a kind, a variant 0..9 and a name: monstername KIND N "
       "\"NAME\" ...\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.world);
    std::string errors;
    EXPECT_EQ(Build("", errors, c.world, c.main), 0);
    EXPECT_EQ(errors, c.message);
  }
}

// A world of more maps than a saved game keeps would be refused by the
// game: it is not built, and the message names it; one map fewer is built.
TEST_F(WorldContent, AWorldOfMoreMapsThanASaveKeepsIsNotBuilt) {
  // Cuts off the first line so that each copy can be given its own map name in the loop below.
  const std::string mapBody = std::string(kBaseMap).substr(std::string("map m1\n").size());
  for (const int maps : {World::kMaxSavedMaps, World::kMaxSavedMaps + 1}) {
    SCOPED_TRACE(maps);
    // Each round has its own folder and output file, so the file built from 99 maps cannot disturb
    // the check that the round of 100 leaves none behind.
    const std::string name = "maps" + std::to_string(maps);
    const std::string source = dir.File(name);
    std::filesystem::create_directories(source);
    std::string worldFile = "title \"T\"\nid \"Varnok\"\nformat 21\n";
    for (int i = 1; i <= maps; ++i) {
      std::ofstream(source + "/m" + std::to_string(i) + ".map") << "map m" << i << "\n" << mapBody;
      worldFile += "map m" + std::to_string(i) + ".map\n";
    }
    std::ofstream(source + "/world.txt") << worldFile;
    const std::string out = dir.File(name + ".pdb");
    testing::internal::CaptureStderr();
    const int built = BuildWorldDatabase(game, source, out, "Varnok", 1);
    const std::string errors = testing::internal::GetCapturedStderr();
    if (maps <= World::kMaxSavedMaps) {
      EXPECT_EQ(built, 1) << errors;
      EXPECT_FALSE(Record(out, kWorldHeaderRecord).empty());
    } else {
      EXPECT_EQ(built, 0);
      EXPECT_EQ(errors, "varnok-databuild: " + name +
                            "/world.txt:2: the world has 100 maps, more than the 99 a saved game keeps; the game would "
                            "not load it\n");
      EXPECT_FALSE(std::filesystem::exists(out));
    }
  }
}

// The listing tells each map's monsters and piles and whether the world
// brings monster data.
TEST(WorldListing, ShowsMonstersPilesAndTheMonsterData) {
  for (const char* file : {"Varnok.pdb", "Frostmere.pdb"}) {
    SCOPED_TRACE(file);
    // Adjacent string literals are joined before the + is applied, so the last argument of the
    // command is the full path of the database.
    const std::string command = std::string(VARNOK_BIN_DIR) + "/varnok-databuild --list " VARNOK_BIN_DIR "/" + file;
    // Only the program's standard output comes through the pipe; its stderr is not part of output.
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[512];
    while (size_t n = fread(buffer, 1, sizeof(buffer), pipe)) output.append(buffer, n);
    // The pipe is read to its end first, so the program is not cut off while it still writes.
    // pclose then waits for it and returns its status, 0 for success.
    EXPECT_EQ(pclose(pipe), 0);
    if (std::string(file) == "Varnok.pdb") {
      // The text stops after "link ", so the area number and whatever follows it can change
      // without breaking this check.
      EXPECT_NE(output.find("      4 Bandit \"Orrin\" at (3,8), level 1, link "), std::string::npos) << output;
      EXPECT_NE(output.find(" in no cell: Small Key 0 tag \"Varnok@key1\"\n"), std::string::npos) << output;
      EXPECT_NE(output.find("monster data (record 10001): the kinds' own, for the main world\n"), std::string::npos);
    } else {
      // Link 0 and loot 0 stand for a monster that carries no area and holds no pile.
      EXPECT_NE(output.find("      1 Wolf at (4,2), level 1, link 0, loot 0\n"), std::string::npos) << output;
      EXPECT_NE(output.find("monster data (record 10001): the world's own monster names\n"), std::string::npos);
    }
  }
}

}  // namespace
