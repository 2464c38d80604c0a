/*
 * Writes small world databases into a fresh folder and has the game read them back, to check which
 * worlds the list accepts and how their maps are loaded, left, reset and given weather. The record
 * builders produce bytes through a RecordStream, WorldDatabase gathers them under their record
 * ids, Write stores them as a file, and Open or LoadWorlds reads that file. The fixture holds the
 * backend, the folder and one game, which must be prepared before files are written through it.
 * Two tests stand apart: one ticks a TestGame without files, the other loads images from the built
 * data.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "adventure/AdventureScreen.h"
#include "content/ItemList.h"
#include "content/MonsterInstance.h"
#include "content/MonsterKindTable.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "core/World.h"
#include "kit/NullBackend.h"
#include "mapobjects/MapArea.h"
#include "platform/FileSystem.h"
#include "platform/PalmDatabase.h"
#include "platform/PalmDatabaseWriter.h"
#include "platform/RandomGenerator.h"
#include "platform/RecordStream.h"
#include "platform/StringList.h"
#include "platform/TextHelpers.h"
#include "screens/GameScreens.h"
#include "support/BuiltDataFixture.h"
#include "support/TempDir.h"
#include "support/TestGame.h"

namespace {

using Bytes = std::vector<u8>;

// The header and the monster data have fixed ids far above the maps' records, which start at 100
// and take a block of ten ids per map.
constexpr u16 kHeader = 10000, kMonsterData = 10001;
constexpr u16 kFirstBase = 100;
constexpr i32 kFormat = 21;
constexpr i32 kRainKind = 51;

// After writing, the position is the length of the record. The bytes are copied out because the
// stream is a local of each builder.
Bytes Written(RecordStream& stream) { return Bytes(stream.Start(), stream.Start() + stream.Position()); }

// What a world header says; the record is written from it.
struct HeaderFields {
  // The defaults describe a main world that LoadWorlds accepts, so a test sets only what it is
  // about. Keep the order of the fields: DamagedHeadersAreRefused fills them by position.
  i32 format = kFormat;
  i32 major = 1, minor = 5;
  std::string title = "A world", id = "Varnok";
  i32 travelGroup = 0;
  i32 maps = 1;
  i32 claimedMaps = -1;  // the count stored, when it is not maps
};

Bytes HeaderRecord(const HeaderFields& fields) {
  RecordStream stream;
  stream.OpenForWrite(nullptr, nullptr, 0);
  stream.Tag('#');
  stream.Tag('v');
  // Byte 2 is either 254, which stands alone, or 255, which announces a format byte after it. Any
  // other value there makes the header unreadable, as the damaged cases show.
  if (fields.format == 0) {
    stream.Tag(254);
  } else {
    stream.Tag(255);
    u8 format = (u8)fields.format;
    stream.U8(format);
  }
  i32 major = fields.major, minor = fields.minor, group = fields.travelGroup;
  // A field that a format lacks is left out altogether, not stored as zero. Writing it anyway
  // would shift all that follows, and the title would be read from the wrong place.
  if (fields.format >= 18) {
    stream.I32(major);
    stream.I32(minor);
  }
  String title(fields.title.c_str()), id(fields.id.c_str());
  stream.PlainString(title);
  stream.PlainString(id);
  if (fields.format >= 14) stream.I32(group);
  // The count is a single byte. With claimedMaps at 200 and maps at 1 the record promises 200
  // bases but holds one, which makes the cut header of the damaged cases.
  u8 count = (u8)(fields.claimedMaps >= 0 ? fields.claimedMaps : fields.maps);
  stream.U8(count);
  for (i32 i = 0; i < fields.maps; ++i) {
    // Bases run 100, 110, 120 and so on. Each map uses six ids from its base, so neighbouring
    // blocks do not overlap.
    u16 base = (u16)(kFirstBase + 10 * i);
    stream.U16(base);
  }
  return Written(stream);
}

// The title comes before the name, and the name is what FindMap searches by. The size is here only
// from format 12 on; the grid record carries it in every format.
Bytes MapHeaderRecord(const char* name, i32 format, i32 w, i32 h) {
  RecordStream stream;
  stream.OpenForWrite(nullptr, nullptr, 0);
  String title("Title of "), mapName(name);
  title.Append(name);
  stream.PlainString(title);
  stream.PlainString(mapName);
  if (format >= 12) {
    stream.I32(w);
    stream.I32(h);
  }
  return Written(stream);
}

// A w x h grid of empty cells with the weather kind given.
Bytes GridRecord(i32 w, i32 h, i32 weatherKind) {
  RecordStream stream;
  stream.OpenForWrite(nullptr, nullptr, 0);
  stream.I32(w);
  stream.I32(h);
  // The last of the nine default kinds is the weather, which a loaded map shows as
  // defaultKinds[Map::kWeather]. A 0 there means a map without weather.
  i32 kinds[9] = {0, 0, 0, 0, 0, 0, 0, 0, weatherKind};
  for (i32& k : kinds) stream.I32(k);
  i32 extra = 0;
  stream.I32(extra);
  for (i32 i = 0; i < w * h; ++i) {
    // One 255 stands for a whole empty cell, so a 4 x 3 grid ends in twelve of these bytes.
    u8 nothing = 255;
    stream.U8(nothing);
  }
  return Written(stream);
}

// Areas named as given, ids from 1, each holding pile id 10 + its id.
Bytes AreasRecord(const std::vector<std::string>& names, i32 format) {
  RecordStream stream;
  stream.OpenForWrite(nullptr, nullptr, 0);
  i32 count = (i32)names.size(), extra = 1;
  stream.I32(count);
  stream.I32(extra);
  for (size_t i = 0; i < names.size(); ++i) {
    MapArea area;
    area.id = (u8)(i + 1);
    area.name = StrDup(names[i].c_str());
    area.flags = MapArea::kVisible;
    // These pile ids show where a container's pile came from: STARTGAME gets 11 and a second area
    // 12, while a reset leaves 0 until the map is read again.
    area.pile = (u8)(11 + i);
    area.Serialize(stream, format);
  }
  return Written(stream);
}

// Stands in for an empty list. A negative second value is left out, since the record at base + 3
// holds the count alone while the two after it hold two numbers.
Bytes CountRecord(i32 count, i32 second) {
  RecordStream stream;
  stream.OpenForWrite(nullptr, nullptr, 0);
  stream.I32(count);
  if (second >= 0) stream.I32(second);
  return Written(stream);
}

// The type and the creator decide whether the list looks at a file as a world at all; the add-on
// test changes each in turn and expects the file to be passed over. The name serves as both
// database name and file name.
struct Database {
  std::string name;
  const char* type = "maps";
  const char* creator = "Varn";
  std::vector<std::pair<u16, Bytes>> records;
};

// A whole world: its header and, for each map, the six records of a 4 x 3
// map whose areas are the names given.
Database WorldDatabase(const std::string& name, const HeaderFields& fields,
                       const std::vector<std::string>& areas = {"STARTGAME"}) {
  Database db;
  db.name = name;
  db.records.push_back({kHeader, HeaderRecord(fields)});
  // Only map0 gets the named areas and the rain. The other maps have no areas and no weather, so a
  // world of many maps still has a single start place.
  for (i32 i = 0; i < fields.maps; ++i) {
    const u16 base = (u16)(kFirstBase + 10 * i);
    const std::string mapName = "map" + std::to_string(i);
    db.records.push_back({base, MapHeaderRecord(mapName.c_str(), fields.format, 4, 3)});
    db.records.push_back({(u16)(base + 1), GridRecord(4, 3, i == 0 ? kRainKind : 0)});
    db.records.push_back({(u16)(base + 2), AreasRecord(i == 0 ? areas : std::vector<std::string>{}, fields.format)});
    db.records.push_back({(u16)(base + 3), CountRecord(0, -1)});
    db.records.push_back({(u16)(base + 4), CountRecord(0, 1)});
    db.records.push_back({(u16)(base + 5), CountRecord(0, 1)});
  }
  return db;
}

// A game with only what the world list needs: files in a fresh program
// folder, the monster kinds, the random numbers and the adventure screen's
// clock.
class Worlds : public ::testing::Test {
 protected:
  void SetUp() override {
    kit::SetCurrent(&backend);
    Prepare(game);
  }
  // A game of the test's folder with what the world list needs.
  void Prepare(GameCore& fresh) {
    // The folder is set first, so that the file system is initialised from a game that already
    // knows it. A second game prepared here shares the folder and therefore sees the same files,
    // but its test must shut it down itself.
    fresh.folder.Assign((dir.path() + "/").c_str());
    fresh.fileSystem = new FileSystem;
    fresh.fileSystem->Init(&fresh);
    fresh.monsterKinds = new MonsterKindTable;
    fresh.monsterKinds->Build(&fresh);
    fresh.random = new RandomGenerator;
    PutScreen(fresh, new AdventureScreen);
  }
  void TearDown() override {
    // The reverse of SetUp: the game shuts down while the backend it was prepared under is still
    // current.
    game.Shutdown();
    kit::SetCurrent(nullptr);
  }

  // A failed ASSERT leaves only this function, not the test that called it, so the test goes on
  // and may fail again at its next check.
  void Write(const Database& db) {
    PalmDatabaseWriter writer;
    writer.Init(&game);
    writer.Begin(db.name.c_str(), db.type, db.creator, 0);
    for (const auto& [id, bytes] : db.records) writer.AddRecord(id, bytes.data(), (u32)bytes.size());
    ASSERT_EQ(writer.Write(db.name.c_str()), 1) << db.name;
  }
  // The world of the database, read as the list reads it; null when its
  // header is refused.
  World* Open(const std::string& name) {
    // The database is deleted here only if it cannot be opened. After that it is handed to the
    // world, and a refusal deletes just the world.
    PalmDatabase* db = new PalmDatabase;
    db->Init(&game);
    if (!db->Open(name.c_str())) {
      delete db;
      return nullptr;
    }
    // NewWorld also enters the world in the game's list, so a refused one must be taken out before
    // it is deleted, or the list would keep a dangling pointer.
    World* world = game.NewWorld();
    if (world->LoadHeader(db)) return world;
    game.RemoveWorld(world);
    delete world;
    return nullptr;
  }
  std::vector<std::string> WorldIds() const {
    std::vector<std::string> ids;
    for (i32 i = 0; i < game.worlds.Count(); ++i) ids.push_back(game.worlds.Get(i)->id.CStr());
    return ids;
  }
  // Maps take their visit time from this clock, and RespawnMaps measures against it how long a map
  // has been left.
  void SetTime(u32 minutes) { AdventureScreenOf(game)->gameTime = minutes; }

  kit::NullBackend backend;
  TempDir dir;
  GameCore game;
};

TEST_F(Worlds, TheHeaderAtItsFormatBoundaries) {
  // Sevens go in at the older formats, and what comes out shows which fields the format carries.
  // At 13 the group is absent and reads 0, at 14 it reads 7 while the version is still 1.5. The
  // 0.9 at format 18 shows that a stored major of 0 is taken as it stands.
  struct Case {
    i32 format, major, minor, group;
    i32 wantMajor, wantMinor, wantGroup;
  };
  // Format 0 is the lone 254; the travel group comes at 14, the required
  // version at 18 (before: 1.5).
  const Case cases[] = {
      {0, 7, 7, 7, 1, 5, 0},   {13, 7, 7, 7, 1, 5, 0},  {14, 7, 7, 7, 1, 5, 7},
      {17, 7, 7, 7, 1, 5, 7},  {18, 0, 9, 2, 0, 9, 2},  {21, 1, 6, 1, 1, 6, 1},
  };
  for (const Case& c : cases) {
    HeaderFields fields;
    fields.format = c.format;
    fields.major = c.major;
    fields.minor = c.minor;
    fields.travelGroup = c.group;
    fields.maps = 2;
    fields.title = "Title";
    fields.id = "Id";
    const std::string name = "format" + std::to_string(c.format);
    Write(WorldDatabase(name, fields));
    World* world = Open(name);
    ASSERT_NE(world, nullptr) << c.format;
    EXPECT_EQ(world->format, c.format);
    EXPECT_EQ(world->requiredMajor, c.wantMajor) << c.format;
    EXPECT_EQ(world->requiredMinor, c.wantMinor) << c.format;
    EXPECT_EQ(world->travelGroup, c.wantGroup) << c.format;
    EXPECT_STREQ(world->title.CStr(), "Title");
    EXPECT_STREQ(world->id.CStr(), "Id");
    ASSERT_EQ(world->maps.Count(), 2);
    EXPECT_EQ(world->maps.Get(1)->recordBase, kFirstBase + 10u);
    EXPECT_EQ(world->maps.Get(1)->world, world);
    EXPECT_STREQ(world->maps.Get(1)->name.CStr(), "map1") << "the maps' headers are read";
    EXPECT_EQ(world->FindMap("map1"), world->maps.Get(1));
    EXPECT_EQ(world->FindMap("map9"), nullptr);
  }
}

TEST_F(Worlds, DamagedHeadersAreRefused) {
  HeaderFields fields;
  Bytes good = HeaderRecord(fields);
  Bytes noMaps = HeaderRecord(HeaderFields{kFormat, 1, 5, "t", "Varnok", 0, 0});
  Bytes badTag = good;
  // Byte 1 is the 'v' of the tag and byte 2 the version mark, so each copy breaks exactly one of
  // them in an otherwise good header.
  badTag[1] = 'w';
  Bytes badVersion = good;
  badVersion[2] = 253;
  HeaderFields shortBases;
  shortBases.claimedMaps = 200;  // more bases than the record holds
  Bytes cut = HeaderRecord(shortBases);
  int n = 0;
  for (const Bytes& header : {noMaps, badTag, badVersion, cut, Bytes{}}) {
    Database db;
    db.name = "bad" + std::to_string(n++);
    db.records.push_back({kHeader, header});
    Write(db);
    EXPECT_EQ(Open(db.name), nullptr) << db.name;
  }
  Database noHeader;
  noHeader.name = "noheader";
  // Here the file opens well but has no record under the header's id, unlike the empty header
  // record in the loop above.
  noHeader.records.push_back({1, {1, 2, 3}});
  Write(noHeader);
  EXPECT_EQ(Open("noheader"), nullptr);
  EXPECT_TRUE(game.worlds.IsEmpty());
}

TEST_F(Worlds, AMainWorldThatCannotBeReadLeavesTheListEmptyAndIsTriedAgain) {
  EXPECT_EQ(game.LoadWorlds(), 0) << "no Varnok.pdb";
  Database broken;
  broken.name = "Varnok";
  // The tag is right, but 200 is neither 254 nor 255, so the file is found and its header refused.
  broken.records.push_back({kHeader, {'#', 'v', 200}});
  Write(broken);
  EXPECT_EQ(game.LoadWorlds(), 0);
  EXPECT_TRUE(game.worlds.IsEmpty());

  // Overwrites the broken file under the same name. The same game loads it, which shows that two
  // failed attempts leave nothing behind that blocks a third.
  Write(WorldDatabase("Varnok", HeaderFields{}));
  EXPECT_EQ(game.LoadWorlds(), 1);
  EXPECT_EQ(WorldIds(), std::vector<std::string>{"Varnok"});
  Map* start = nullptr;
  EXPECT_NE(game.worlds.Get(0)->FindArea("STARTGAME", start), nullptr) << "the main world's areas are read";
  EXPECT_EQ(start, game.worlds.Get(0)->maps.Get(0));
}

TEST_F(Worlds, WhichAddOnsAreAccepted) {
  Write(WorldDatabase("Varnok", HeaderFields{}));
  auto addOn = [](const std::string& name, const std::string& id, i32 major, i32 minor) {
    HeaderFields fields;
    fields.id = id;
    fields.major = major;
    fields.minor = minor;
    return WorldDatabase(name, fields);
  };
  Write(addOn("a15", "Fifteen", 1, 5));
  Write(addOn("a09", "Nine", 0, 9));
  Write(addOn("a16", "Sixteen", 1, 6));
  Write(addOn("a20", "Twenty", 2, 0));
  Write(addOn("b-again", "Fifteen", 1, 5));  // the same id as a15, listed later
  HeaderFields plain;
  plain.id = "NoStart";
  Write(WorldDatabase("c-nostart", plain, {"elsewhere"}));
  Database otherCreator = addOn("d-creator", "Creator", 1, 5);
  otherCreator.creator = "Othr";
  Write(otherCreator);
  Database otherType = addOn("e-type", "Type", 1, 5);
  otherType.type = "save";
  Write(otherType);
  // A file whose name begins with the main world's is not taken as an add-on, whatever the case of
  // its letters: neither Lower nor Upper is expected in the list.
  Write(addOn("varnokmore", "Lower", 1, 5));
  Write(addOn("VARNOKMORE2", "Upper", 1, 5));
  // An add-on that calls itself by the main world's id, with monster data
  // that would make every kind's hit points 1 per cent.
  Database impostor = addOn("f-impostor", "Varnok", 1, 5);
  RecordStream stream;
  stream.OpenForWrite(nullptr, nullptr, 0);
  // The layout is that of VariantRecord below: a leading 2 for one kind, no entries, then six
  // values, all 1 here.
  u32 kinds = 2, variants = 0, percent = 1;
  stream.U32(kinds);
  stream.U32(variants);
  for (int i = 0; i < 6; ++i) stream.U32(percent);
  impostor.records.push_back({kMonsterData, Written(stream)});
  Write(impostor);
  // Read before anything is loaded, so both later checks compare with the kind as it was built.
  const i32 hpPercent = game.monsterKinds->GetKind(1)->hpPercent;

  ASSERT_EQ(game.LoadWorlds(), 1);
  // The order follows the file names, not the order of writing: a09 comes before a15. Of the two
  // files with the id Fifteen the first listed wins. Versions 0.9 and 1.5 pass, while 1.6 and 2.0
  // are refused and turn up in the list of databases that are too new.
  EXPECT_EQ(WorldIds(), (std::vector<std::string>{"Varnok", "Nine", "Fifteen"}));
  EXPECT_EQ(game.FindWorldById("Fifteen"), game.worlds.Get(2));
  EXPECT_EQ(game.FindWorldById("Sixteen"), nullptr);
  EXPECT_EQ(game.monsterKinds->GetKind(1)->hpPercent, hpPercent) << "the refused add-on changed no kind";

  StringList tooNew;
  game.ListTooNewMapDatabases(tooNew);
  ASSERT_EQ(tooNew.Count(), 2);
  EXPECT_STREQ(tooNew.Get(0)->CStr(), "a16");
  EXPECT_STREQ(tooNew.Get(1)->CStr(), "a20");
  EXPECT_EQ(game.worlds.Count(), 3) << "the scratch worlds stay out of the list";
  EXPECT_EQ(game.monsterKinds->GetKind(1)->hpPercent, hpPercent) << "nor does a scratch world change a kind";
}

TEST_F(Worlds, AtMost31AddOns) {
  Write(WorldDatabase("Varnok", HeaderFields{}));
  for (int i = 0; i < 40; ++i) {
    HeaderFields fields;
    fields.id = "World" + std::to_string(i);
    // Counting from 100 gives all names the same length, so name order equals number order. With
    // plain numbers addon10 would sort before addon2 and World30 would not be the last one kept.
    Write(WorldDatabase("addon" + std::to_string(100 + i), fields));
  }
  ASSERT_EQ(game.LoadWorlds(), 1);
  // Forty add-ons are offered and 31 kept. With the main world at index 0, the last one is at
  // index 31 and has the id World30.
  ASSERT_EQ(game.worlds.Count(), 1 + GameCore::kMaxAddOnWorlds);
  EXPECT_STREQ(game.worlds.Get(GameCore::kMaxAddOnWorlds)->id.CStr(), "World30") << "in listing order";
  game.FreeWorlds();
  EXPECT_TRUE(game.worlds.IsEmpty());
  EXPECT_EQ(game.currentWorld, nullptr);
}

// A world of more maps than a save keeps is played and then makes every
// save fail: the list leaves it out and names it on stderr; one map fewer
// is loaded.
TEST_F(Worlds, AWorldOfMoreMapsThanASaveKeepsIsLeftOutAndNamed) {
  Write(WorldDatabase("Varnok", HeaderFields{}));
  HeaderFields most, tooMany;
  most.id = "Most";
  // Even the hundredth map of the larger world has its base at 1090, so the map records stay clear
  // of the header's id 10000.
  most.maps = World::kMaxSavedMaps;
  tooMany.id = "TooMany";
  tooMany.maps = World::kMaxSavedMaps + 1;
  Write(WorldDatabase("a-most", most));
  Write(WorldDatabase("b-toomany", tooMany));
  testing::internal::CaptureStderr();
  ASSERT_EQ(game.LoadWorlds(), 1);
  // The whole output is compared, which also shows that the world with exactly 99 maps draws no
  // line.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "varnok: the world b-toomany.pdb is left out: it has 100 maps, more than the 99 a saved game keeps\n");
  EXPECT_EQ(WorldIds(), (std::vector<std::string>{"Varnok", "Most"}));

  game.FreeWorlds();
  tooMany.id = "Varnok";
  // The same limit applied to the main world empties the list altogether, although a-most is still
  // in the folder and would pass by itself.
  Write(WorldDatabase("Varnok", tooMany));
  testing::internal::CaptureStderr();
  EXPECT_EQ(game.LoadWorlds(), 0) << "nor the main world: no game can be saved in it";
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Varnok.pdb is left out: it has 100 maps"), std::string::npos);
  EXPECT_TRUE(game.worlds.IsEmpty());
}

// What a game said once is its own to remember: the list made again by
// the same game says nothing more, and the next game object (the next
// run, the next test) starts with nothing said.
TEST_F(Worlds, ALineSaidOnceBelongsToTheGameThatSaidIt) {
  Write(WorldDatabase("Varnok", HeaderFields{}));
  HeaderFields elsewhere;
  elsewhere.id = "Elsewhere";
  Write(WorldDatabase("nostart", elsewhere, {"ELSEWHERE"}));
  const std::string line = "varnok: the world nostart.pdb is left out: it has no start place (an area named STARTGAME)\n";
  // The worlds are freed after each load, so the second call goes through the same files again.
  // Its silence comes from what the game remembers, not from a list that was still filled.
  auto said = [](GameCore& by) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(by.LoadWorlds(), 1);
    by.FreeWorlds();
    return testing::internal::GetCapturedStderr();
  };
  EXPECT_EQ(said(game), line);
  EXPECT_EQ(said(game), "") << "said once by this game";
  GameCore next;
  Prepare(next);
  EXPECT_EQ(said(next), line) << "the next game says it again";
  next.Shutdown();
}

// The variant tables of an add-on's monster data: n, then per kind a
// count, six unused values and the entries.
struct VariantEntry {
  std::string name;
  u8 colour, level;
};

Bytes VariantRecord(i32 n, const std::vector<std::vector<VariantEntry>>& tables, i32 format,
                    i32 countOverride = 0) {
  RecordStream stream;
  stream.OpenForWrite(nullptr, nullptr, 0);
  stream.I32(n);
  for (const auto& table : tables) {
    // A countOverride writes a false count while the entries stay as they are. Because 0 means no
    // override, it cannot be used to force a count of 0.
    i32 count = countOverride ? countOverride : (i32)table.size();
    stream.I32(count);
    for (int i = 0; i < 6; ++i) stream.I32(count);
    for (const VariantEntry& e : table) {
      u8 colour = e.colour, level = e.level;
      // From format 19 on an entry is a scrambled name, a colour and a level; before that it is
      // the level alone.
      if (format >= 19) {
        char* name = StrDup(e.name.c_str());
        stream.ScrambledText(&name);
        delete[] name;
        stream.U8(colour);
      }
      stream.U8(level);
    }
  }
  return Written(stream);
}

void ReadVariants(World& world, const Bytes& bytes, i32 format) {
  // LoadHeader is bypassed here, so the format it would have set is put in by hand.
  // ReadMonsterVariants relies on it to know whether entries carry names and colours.
  world.format = (u8)format;
  RecordStream stream;
  stream.OpenForRead(nullptr, bytes.data(), (u32)bytes.size());
  world.ReadMonsterVariants(stream);
}

TEST_F(Worlds, MonsterVariantsWithAndWithoutTheirOwnNames) {
  std::vector<VariantEntry> twelve;
  for (int i = 0; i < 12; ++i) twelve.push_back({"name" + std::to_string(i), (u8)(i + 1), (u8)(20 + i)});
  const std::vector<VariantEntry> one = {{"lone", 3, 9}};
  // Kind 1 stores twelve (ten kept), kind 2 none, kind 3 one: kind 3 is
  // read where it should be only when all twelve of kind 1 were read.
  for (i32 format : {18, 19}) {
    World world;
    world.Init(&game);
    // The leading 4 announces three tables, for kinds 1 to 3, because it counts one more than the
    // kinds stored.
    ReadVariants(world, VariantRecord(4, {twelve, {}, one}, format), format);
    const MonsterKind* kind1 = game.monsterKinds->GetKind(1);
    for (i32 v = 0; v < 10; ++v) {
      const MonsterVariant& entry = world.variantTables[1].entries[v];
      EXPECT_EQ(entry.level, 20 + v) << format;
      if (format >= 19) {
        EXPECT_STREQ(entry.name, ("name" + std::to_string(v)).c_str());
        EXPECT_EQ(entry.colour, v + 1);
      } else {
        // Before format 19 the record has only levels, so name and colour come from the kind's own
        // variants, and a variant without a name there becomes "unknown".
        const char* own = kind1->variants[v].name;
        EXPECT_STREQ(entry.name, own ? own : "unknown") << v;
        EXPECT_EQ(entry.colour, kind1->variants[v].colour);
      }
    }
    EXPECT_EQ(world.variantTables[1].count, 10);
    EXPECT_EQ(world.variantTables[2].count, 10) << "a table without entries counts ten";
    EXPECT_EQ(world.variantTables[3].entries[0].level, 9) << format;
    EXPECT_STREQ(world.GetMonsterVariantName(3, 0), format >= 19 ? "lone" : game.monsterKinds->GetKind(3)->variants[0].name);
    EXPECT_EQ(world.variantTables[4].count, 0) << "n counts the kinds plus one";
    // Variant 12 lies past the ten entries a table keeps and falls back to the name of entry 0;
    // kind 26 has no table and gives "?".
    EXPECT_STREQ(world.GetMonsterVariantName(3, 12), world.GetMonsterVariantName(3, 0));
    EXPECT_STREQ(world.GetMonsterVariantName(26, 0), "?");
  }
}

TEST_F(Worlds, DamagedMonsterVariantsStopWithoutHarm) {
  const std::vector<VariantEntry> one = {{"a", 1, 2}};
  const Bytes whole = VariantRecord(3, {one, one}, 21);
  struct Case {
    const char* what;
    Bytes bytes;
  };
  // Forty tables are more than a world has room for, and the record claims 1000, so reading has to
  // stop at the last table and not at the end of the data.
  std::vector<std::vector<VariantEntry>> many(40, one);
  const Case cases[] = {
      {"a count far beyond the record", VariantRecord(3, {one, one}, 21, 0x7FFFFFFF)},
      {"a negative count", VariantRecord(3, {one, one}, 21, -5)},
      {"cut in the second table", Bytes(whole.begin(), whole.end() - 3)},
      {"more kinds than there are", VariantRecord(1000, many, 21)},
      {"nothing at all", Bytes{}},
  };
  for (const Case& c : cases) {
    World world;
    world.Init(&game);
    ReadVariants(world, c.bytes, 21);
    for (i32 k = 1; k < World::kVariantTables; ++k) EXPECT_LE(world.variantTables[k].count, 10) << c.what;
    // Kind 25 is filled only when the damaged data reaches that far. Then its name is the "a" of
    // the sample entry; otherwise its count is 0 and the name is empty.
    EXPECT_STREQ(world.GetMonsterVariantName(25, 0), world.variantTables[25].count ? "a" : "") << c.what;
  }
}

TEST_F(Worlds, MakingTheCurrentMapCurrentAgainChangesNothing) {
  HeaderFields fields;
  fields.maps = 2;
  Write(WorldDatabase("Varnok", fields));
  ASSERT_EQ(game.LoadWorlds(), 1);
  World* world = game.worlds.Get(0);
  Map* first = world->maps.Get(0);
  SetTime(100);
  world->SetCurrentMap(first);
  ASSERT_EQ(world->currentMap, first);
  ASSERT_NE(first->cells, nullptr);
  EXPECT_EQ(first->loaded, 1u);
  EXPECT_EQ(first->kept, 1u);
  EXPECT_EQ(first->visitTime, 100u);
  EXPECT_EQ(first->FindAreaByName("STARTGAME")->pile, 11) << "a fresh load takes the containers from the database";

  // The same cell pointer, and a visit time still at 100 after the clock moved to 500, prove that
  // the second call returns without loading or stamping the map again.
  MapCell* cells = first->cells;
  SetTime(500);
  EXPECT_EQ(world->SetCurrentMap(first), 0);
  EXPECT_EQ(first->cells, cells);
  EXPECT_EQ(first->visitTime, 100u);

  // Leaving unloads it; coming back reads it again.
  world->SetCurrentMap(world->maps.Get(1));
  EXPECT_EQ(first->cells, nullptr);
  EXPECT_EQ(first->loaded, 0u);
  // Unloading must clear currentMap. If it stayed set, the next call would take the map for
  // current already and return early, leaving it without cells.
  world->UnloadCurrentMap();
  EXPECT_EQ(world->currentMap, nullptr) << "an unloaded map is no longer current";
  world->SetCurrentMap(world->maps.Get(1));
  EXPECT_EQ(world->currentMap, world->maps.Get(1));
  EXPECT_NE(world->maps.Get(1)->cells, nullptr);
}

TEST_F(Worlds, MapsLeftLongerThanFiveDaysAreReset) {
  HeaderFields fields;
  fields.maps = 3;
  Write(WorldDatabase("Varnok", fields, {"STARTGAME", "door"}));
  ASSERT_EQ(game.LoadWorlds(), 1);
  World* world = game.worlds.Get(0);
  Map* left = world->maps.Get(0);
  Map* current = world->maps.Get(1);
  Map* never = world->maps.Get(2);
  SetTime(1000);
  world->SetCurrentMap(left);
  // This pointer is used again after the map has been left, reset and reloaded. That works only
  // because unloading drops the cells but keeps the areas in place.
  MapArea* door = left->FindAreaByName("door");
  door->state = 1;  // opened by the party
  // 44 is neither the stored 12 nor the 0 of a reset, so each later change of the pile can be told
  // apart.
  door->pile = 44;
  left->AddObjectState(1, 2, 8);
  world->SetCurrentMap(current);
  // A map still loaded (as a trip may leave one) and kept.
  world->LoadMap(left);
  // Set again once the map is loaded, so that there is surely a state for the reset to drop.
  left->AddObjectState(1, 2, 8);

  // Five days are 5 x 24 x 60 = 7200 minutes, and the map was left at 1000. At 8200 it must be
  // untouched, and one minute later the same map is reset, so the limit itself still counts as in
  // time.
  for (u32 away : {7200u, 7201u}) {
    SetTime(1000 + away);
    // With a visit time of 0 this map is 8200 minutes old, past the limit, so only being current
    // protects it.
    current->visitTime = 0;  // the current map is never reset
    world->RespawnMaps();
    if (away == 7200) {
      EXPECT_NE(left->cells, nullptr) << "exactly five days is not too long";
      EXPECT_EQ(left->kept, 1u);
      continue;
    }
    EXPECT_EQ(left->cells, nullptr);
    EXPECT_EQ(left->links, nullptr);
    EXPECT_EQ(left->loaded, 0u);
    EXPECT_EQ(left->kept, 0u);
    EXPECT_EQ(left->FindObjectState(1, 2), nullptr);
    EXPECT_EQ(door->pile, 0) << "containers are filled afresh";
    EXPECT_EQ(left->FindAreaByName("STARTGAME")->pile, 0);
    EXPECT_EQ(door->state, 1) << "the door stays as the party left it";
    EXPECT_NE(current->cells, nullptr);
    EXPECT_EQ(current->kept, 1u);
  }
  EXPECT_EQ(never->kept, 0u);
  // Back on the reset map: its containers come from the database again.
  world->SetCurrentMap(left);
  // The door is the second area, so its record says 12. The reload takes the pile from the record
  // but leaves the state the party gave the door.
  EXPECT_EQ(door->pile, 12);
  EXPECT_EQ(door->state, 1);
}

TEST_F(Worlds, AResetMapLosesItsMonstersPilesAndSnapshots) {
  Write(WorldDatabase("Varnok", HeaderFields{}));
  ASSERT_EQ(game.LoadWorlds(), 1);
  World* world = game.worlds.Get(0);
  Map* map = world->maps.Get(0);
  world->LoadMap(map);
  map->monsters.Push(new MonsterInstance);
  map->piles.Push(new ItemList(&game));
  // These bytes are no real snapshot. The map gets live lists and snapshots at once, and the test
  // asks only that one reset drops both.
  const u8 bytes[4] = {1, 2, 3, 4};
  map->SetMonsterSnapshot(bytes, 4);
  map->SetPileSnapshot(bytes, 4);
  world->ResetMap(map);
  EXPECT_EQ(map->monsters.Count(), 0);
  EXPECT_EQ(map->piles.Count(), 0);
  EXPECT_EQ(map->monsterSnapshot, nullptr);
  EXPECT_EQ(map->pileSnapshot, nullptr);
}

TEST_F(Worlds, TheWeatherWalk) {
  Write(WorldDatabase("Varnok", HeaderFields{}));
  ASSERT_EQ(game.LoadWorlds(), 1);
  World* world = game.worlds.Get(0);
  // Without a current map, or on a map without weather, nothing moves.
  world->UpdateAmbient();
  EXPECT_EQ(world->weatherDelay, 0);
  EXPECT_EQ(world->weatherSteps, 0);
  world->SetCurrentMap(world->maps.Get(0));
  ASSERT_EQ(world->currentMap->defaultKinds[Map::kWeather].kind, kRainKind);

  // From calm (target 0) most new walks are calm spells of 500..999 steps.
  SeedRandom(7);
  i32 calm = 0, shortest = 1000, longest = 0;
  const i32 walks = 1000;
  for (i32 i = 0; i < walks; ++i) {
    // Clearing all four values puts the weather at the end of a walk with no wait left, so each
    // call has to choose a new walk and set the delay to 3.
    world->weatherTarget = 0;
    world->weatherLevel = 0;
    world->weatherSteps = 0;
    world->weatherDelay = 0;
    world->UpdateAmbient();
    EXPECT_EQ(world->weatherDelay, 3);
    if (world->weatherTarget == 0 && world->weatherStep == 0) {
      ++calm;
      shortest = std::min(shortest, world->weatherSteps);
      longest = std::max(longest, world->weatherSteps);
    } else {
      // A walk that is not calm moves by 2 towards its target, up or down depending on which side
      // of it the level is.
      EXPECT_EQ(world->weatherStep, world->weatherLevel < world->weatherTarget ? 2 : -2);
    }
  }
  // About six walks in ten should be calm. The seed is fixed, so the count is the same on each
  // run, and the band of 550 to 650 leaves room for a different generator.
  EXPECT_GT(calm, walks * 55 / 100);
  EXPECT_LT(calm, walks * 65 / 100);
  EXPECT_GE(shortest, 500);
  EXPECT_LE(longest, 999);
  // Some 600 draws from 500 possible lengths should come close to both ends, so these bounds catch
  // a range that is too narrow, as the two above catch one too wide.
  EXPECT_LT(shortest, 510);
  EXPECT_GT(longest, 990);

  // A long run: the level moves by at most 2, only every fourth tick, and
  // stays within 0..150.
  SeedRandom(11);
  world->weatherTarget = 100;
  world->weatherLevel = 0;
  // Starting at -4 lets a change on tick 0 pass the check for a gap of four ticks.
  i32 lastChange = -4, highest = 0;
  for (i32 tick = 0; tick < 200000; ++tick) {
    const i32 before = world->weatherLevel;
    world->UpdateAmbient();
    const i32 change = world->weatherLevel - before;
    ASSERT_LE(std::abs(change), 2) << tick;
    ASSERT_GE(world->weatherLevel, 0);
    ASSERT_LE(world->weatherLevel, 150);
    if (change) {
      // A delay of 3 takes three calls to run down and the level moves on the fourth, hence at
      // least four ticks between changes.
      ASSERT_GE(tick - lastChange, 4) << tick;
      lastChange = tick;
    }
    highest = std::max(highest, world->weatherLevel);
  }
  // The run starts with a target of 100, so merely reaching that first target is not enough to
  // pass.
  EXPECT_GT(highest, 100) << "the rain does come";
}

TEST(WorldTicks, TheWeatherWalksOnEveryTickTheGameIsNotHeld) {
  TestGame test;
  World* world = test.game.NewWorld();
  Map* map = new Map;
  map->defaultKinds[Map::kWeather].kind = kRainKind;
  world->maps.Push(map);
  world->currentMap = map;
  // A waiting delay makes ticks countable: each one that is not held takes 1 off. Two of them
  // bring 3 down to 1, before any new walk or random number comes into play.
  world->weatherDelay = 3;
  test.game.currentWorld = world;
  test.game.tickHold = 1;
  test.game.Tick();
  EXPECT_EQ(world->weatherDelay, 3) << "held";
  test.game.tickHold = 0;
  test.game.Tick();
  test.game.Tick();
  EXPECT_EQ(world->weatherDelay, 1);
}

// The game on the built data, with the built world list.
class BuiltWorlds : public BuiltDataFixture {};

TEST_F(BuiltWorlds, TheProgressOfAMapsImagesEndsExactlyFull) {
  StartGame();
  ASSERT_EQ(game.LoadWorlds(), 1);
  World* world = game.worlds.Get(0);
  game.currentWorld = world;
  EXPECT_STREQ(world->id.CStr(), "Varnok");
  // The city comes twice, so the count is also checked for a map that was left and is entered
  // again.
  for (const char* name : {"city01", "dungeon01", "forest01", "city01"}) {
    Map* map = world->FindMap(name);
    ASSERT_NE(map, nullptr) << name;
    // SetCurrentMap returns the number of steps that loading the map's images will take, and
    // LoadMapImages must then advance the bar by exactly that many.
    const i32 steps = world->SetCurrentMap(map);
    // Room beyond the count: a step too many would show.
    game.BeginProgress(steps + 100, "Loading...", 0);
    world->LoadMapImages();
    EXPECT_EQ(game.progress.current, steps) << name;
    game.EndProgress();
  }
}

}  // namespace
