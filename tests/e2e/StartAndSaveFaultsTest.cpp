// The faults of starting and saving that only the whole program shows: the
// game data, the worlds and the saves it finds in its folder, what it says
// and how it ends, and what it leaves of the files it found.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/Map.h"
#include "core/SaveRecords.h"
#include "kit/NullBackend.h"
#include "platform/Blob.h"
#include "platform/FileSystem.h"
#include "platform/PalmDatabase.h"
#include "platform/PalmDatabaseWriter.h"
#include "platform/RecordIds.h"
#include "platform/RecordStream.h"
#include "platform/String.h"
#include "support/RunProgram.h"
#include "support/StoredWorldStates.h"
#include "support/TempDir.h"
#include "support/TestServices.h"

namespace {

const std::string kBuilt = std::string(VARNOK_BIN_DIR) + "/";
const char* const kBuiltFiles[] = {"VarnokData.pdb", "Varnok.pdb", "Frostmere.pdb"};

// The keys of a player who starts a new game, opens "Save Game" on the
// title over it and chooses slot 1; the cases go on from there.
const std::string kNewGameToSlotOne =
    "wait 120\npress action\nwait 5\npress soft2\nwait 10\n"  // the title, the intro, the town
    "press pound\nwait 3\npress down\npress down\npress down\npress action\nwait 3\n"  // "Save Game"
    "press action\nwait 3\n";                                                           // slot 1

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A database of the files' own kind read and written through the game's
// own classes, in a folder of the test's.
class DatabaseFiles {
 public:
  explicit DatabaseFiles(const std::string& folder) {
    kit::SetCurrent(&backend);
    services.folder.Assign((folder + "/").c_str());
    services.fileSystem = new FileSystem;
    services.fileSystem->Init(&services);
  }
  ~DatabaseFiles() { kit::SetCurrent(nullptr); }

  std::vector<std::pair<u16, std::string>> Records(const std::string& name) {
    std::vector<std::pair<u16, std::string>> records;
    PalmDatabase db;
    db.Init(&services);
    EXPECT_TRUE(db.Open(name.c_str())) << name;
    for (i32 i = 0; i < db.RecordCount(); ++i) {
      Blob* blob = db.GetRecord(db.Slot(i)->id);
      records.push_back({db.Slot(i)->id, blob ? std::string((const char*)blob->data, blob->size) : ""});
      delete blob;
    }
    return records;
  }
  void Write(const std::string& path, const char* type, const std::vector<std::pair<u16, std::string>>& records) {
    PalmDatabaseWriter writer;
    writer.Init(&services);
    writer.Begin(std::filesystem::path(path).stem().c_str(), type, "Varn", 0);
    for (const auto& [id, bytes] : records) writer.AddRecord(id, bytes.data(), (u32)bytes.size());
    ASSERT_EQ(writer.Write(path.c_str()), 1) << path;
  }
  TestServices services;

 private:
  kit::NullBackend backend;
};

// A world header record as the builder writes it: its fields and the map
// records' bases, read and written again field by field.
struct StoredWorldHeader {
  u8 version = 0, format = 0;
  i32 major = 0, minor = 0, group = 0;
  String title, worldId;
  std::vector<u16> bases;

  bool Read(const std::string& bytes) {
    RecordStream in;
    in.OpenForRead(nullptr, (const u8*)bytes.data(), (u32)bytes.size());
    u8 count = 0;
    in.Tag('#');
    in.Tag('v');
    in.U8(version);
    in.U8(format);
    in.I32(major);
    in.I32(minor);
    in.PlainString(title);
    in.PlainString(worldId);
    in.I32(group);
    in.U8(count);
    bases.assign(count, 0);
    for (u16& base : bases) in.U16(base);
    return !in.Failed();
  }

  std::string Written() {
    RecordStream out;
    out.OpenForWrite(nullptr, nullptr, 0);
    out.Tag('#');
    out.Tag('v');
    out.U8(version);
    out.U8(format);
    out.I32(major);
    out.I32(minor);
    out.PlainString(title);
    out.PlainString(worldId);
    out.I32(group);
    u8 count = (u8)bases.size();
    out.U8(count);
    for (u16 base : bases) out.U16(base);
    return std::string((const char*)out.Start(), out.Position());
  }
};

// Frostmere under the id given, its header listing its maps again and again
// up to `maps` (0: its own maps once): an add-on the game tells apart from
// Frostmere itself. Without its maps' areas it has no start place.
std::string AddOnOf(const std::string& folder, const std::string& newWorldId, int maps = 0, bool withAreas = true) {
  DatabaseFiles files(folder);
  std::vector<std::pair<u16, std::string>> records = files.Records(kBuilt + "Frostmere.pdb");
  std::vector<u16> areaRecords;
  for (auto& [id, bytes] : records) {
    if (id != kWorldHeaderRecord) continue;
    StoredWorldHeader header;
    EXPECT_TRUE(header.Read(bytes));
    const std::vector<u16> own = header.bases;
    header.worldId.Assign(newWorldId.c_str());
    if (maps) {
      header.bases.clear();
      for (int i = 0; i < maps; ++i) header.bases.push_back(own[(size_t)i % own.size()]);
    }
    bytes = header.Written();
    for (u16 base : own) areaRecords.push_back((u16)(base + 2));
  }
  if (!withAreas)
    std::erase_if(records, [&](const auto& record) {
      return std::find(areaRecords.begin(), areaRecords.end(), record.first) != areaRecords.end();
    });
  files.Write(folder + "/addon.pdb", "maps", records);
  return Bytes(folder + "/addon.pdb");
}

// Frostmere asking for the program version given.
std::string AddOnAskingFor(const std::string& folder, i32 major, i32 minor) {
  DatabaseFiles files(folder);
  std::vector<std::pair<u16, std::string>> records = files.Records(kBuilt + "Frostmere.pdb");
  for (auto& [id, bytes] : records) {
    if (id != kWorldHeaderRecord) continue;
    StoredWorldHeader header;
    EXPECT_TRUE(header.Read(bytes));
    header.major = major;
    header.minor = minor;
    bytes = header.Written();
  }
  files.Write(folder + "/asking.pdb", "maps", records);
  return Bytes(folder + "/asking.pdb");
}

// Frostmere under the id given, the grid record of its map at `index`
// without its last `cut` bytes (its last cells), or taken out when cut is
// negative.
std::string AddOnWithABadGrid(const std::string& folder, const std::string& newWorldId, size_t index, int cut) {
  AddOnOf(folder, newWorldId);
  DatabaseFiles files(folder);
  std::vector<std::pair<u16, std::string>> records = files.Records(folder + "/addon.pdb");
  StoredWorldHeader header;
  for (const auto& [id, bytes] : records) {
    if (id == kWorldHeaderRecord) {
      EXPECT_TRUE(header.Read(bytes));
    }
  }
  const u16 grid = (u16)(header.bases.at(index) + 1);
  if (cut < 0) std::erase_if(records, [&](const auto& record) { return record.first == grid; });
  for (auto& [id, bytes] : records)
    if (id == grid) bytes.resize(bytes.size() - (size_t)cut);
  files.Write(folder + "/badgrid.pdb", "maps", records);
  return Bytes(folder + "/badgrid.pdb");
}

// Frostmere with its world header cut to its first bytes.
std::string AddOnWithADamagedHeader(const std::string& folder) {
  DatabaseFiles files(folder);
  std::vector<std::pair<u16, std::string>> records = files.Records(kBuilt + "Frostmere.pdb");
  for (auto& [id, bytes] : records)
    if (id == kWorldHeaderRecord) bytes.resize(3);
  files.Write(folder + "/header.pdb", "maps", records);
  return Bytes(folder + "/header.pdb");
}

// The built game data without one of its records.
std::string GameDataWithout(const std::string& folder, u16 removed) {
  DatabaseFiles files(folder);
  std::vector<std::pair<u16, std::string>> records = files.Records(kBuilt + "VarnokData.pdb");
  std::erase_if(records, [&](const auto& record) { return record.first == removed; });
  files.Write(folder + "/VarnokData.pdb", "data", records);
  return Bytes(folder + "/VarnokData.pdb");
}

// A save of slot 1 whose header says a newer program wrote it.
std::string NewerSave(const std::string& folder, const std::string& save) {
  std::string bytes = save;
  std::ofstream(folder + "/newer.pdb", std::ios::binary) << save;
  DatabaseFiles files(folder);
  PalmDatabase db;
  db.Init(&files.services);
  EXPECT_TRUE(db.Open("newer"));
  for (i32 i = 0; i < db.RecordCount(); ++i)
    if (db.Slot(i)->id == save_records::kHeader) bytes.at(db.Slot(i)->offset + 3) = (char)(save_records::kVersion + 1);
  return bytes;
}

// The built Frostmere updated to a version whose map mapName is cut to its
// first `width` columns: its header and its grid say the new size.
std::string FrostmereWithANarrowerMap(const std::string& folder, const std::string& mapName, i32 width) {
  DatabaseFiles files(folder);
  std::vector<std::pair<u16, std::string>> records = files.Records(kBuilt + "Frostmere.pdb");
  std::map<u16, std::string*> byId;
  for (auto& [id, bytes] : records) byId[id] = &bytes;
  StoredWorldHeader world;
  EXPECT_TRUE(world.Read(*byId.at(kWorldHeaderRecord)));
  const u8 format = world.format;
  for (u16 base : world.bases) {
    std::string& header = *byId.at(base);
    RecordStream in;
    in.OpenForRead(nullptr, (const u8*)header.data(), (u32)header.size());
    String mapTitle, name;
    i32 w = 0, h = 0;
    in.PlainString(mapTitle);
    in.PlainString(name);
    in.I32(w);
    in.I32(h);
    if (!name.Equals(mapName.c_str())) continue;
    EXPECT_LT(width, w);
    RecordStream out;
    out.OpenForWrite(nullptr, nullptr, 0);
    out.PlainString(mapTitle);
    out.PlainString(name);
    out.I32(width);
    out.I32(h);
    header.assign((const char*)out.Start(), out.Position());
    // The grid read by the game's own map, and written again column by column up to the new width.
    std::string& gridBytes = *byId.at((u16)(base + 1));
    Map grid;
    grid.Init(nullptr);
    RecordStream cells;
    cells.OpenForRead(nullptr, (const u8*)gridBytes.data(), (u32)gridBytes.size());
    EXPECT_TRUE(grid.SerializeCells(cells, format));
    RecordStream narrower;
    narrower.OpenForWrite(nullptr, nullptr, 0);
    narrower.I32(width);
    narrower.I32(h);
    for (int k = 0; k < Map::kDefaultKinds; ++k) {
      narrower.I32(grid.defaultKinds[k].kind);
      if (k + 1 < Map::kDefaultKinds) narrower.I32(grid.defaultKinds[k].value);
    }
    narrower.I32(grid.gridExtra);
    for (i32 y = 0; y < h; ++y)
      for (i32 x = 0; x < width; ++x) Map::SerializeCell(narrower, *grid.GetCell(x, y), format);
    gridBytes.assign((const char*)narrower.Start(), narrower.Position());
  }
  files.Write(folder + "/narrower.pdb", "maps", records);
  return Bytes(folder + "/narrower.pdb");
}

// A save's records, with the built game data's scramble pad that its texts
// are read with.
struct SaveWithItsPad {
  SaveWithItsPad(const std::string& folder, const std::string& savePath) : files(folder) {
    PalmDatabase data;
    data.Init(&files.services);
    EXPECT_TRUE(data.Open((kBuilt + "VarnokData.pdb").c_str()));
    files.services.scrambleTable = data.GetRecord(kScramblePadRecord);
    records = files.Records(savePath);
  }
  DatabaseFiles files;
  StoredWorldStates::Records records;
};

// Where a save has the party: its world, and the cell stored for each map
// of each world.
class StoredPlaces : private SaveWithItsPad, public StoredWorldStates {
 public:
  StoredPlaces(const std::string& folder, const std::string& savePath)
      : SaveWithItsPad(folder, savePath), StoredWorldStates(&files.services, records) {}
  void Write(const std::string& savePath) {
    Put();
    files.Write(savePath, "save", records);
  }
};

class StartAndSaveFaults : public ::testing::Test {
 protected:
  // A folder like the program's own, with the built files and those given.
  std::string DataFolder(const std::string& name, const std::map<std::string, std::string>& placed) {
    const std::string data = dir.File(name);
    std::filesystem::create_directories(data);
    for (const char* built : kBuiltFiles) std::filesystem::copy_file(kBuilt + built, data + "/" + built);
    for (const auto& [file, bytes] : placed) std::ofstream(data + "/" + file, std::ios::binary) << bytes;
    return data;
  }
  // The saves are kept beside the data, where the cases place their slots.
  int Run(const std::string& data, const std::string& keys) {
    std::ofstream(dir.File("run.keys")) << keys;
    return RunProgram("varnok",
                      {"--headless", "--keys", dir.File("run.keys"), "--data", data, "--saves", data, "--config",
                       dir.File("settings.ini")},
                      dir.File("output.txt"));
  }
  // A save of the program's own, written by a run into slot 1.
  std::string ASave() {
    const std::string data = DataFolder("first", {});
    EXPECT_EQ(Run(data, kNewGameToSlotOne + "press action\nwait 3\nquit\n"), 0) << ReadText(dir.File("output.txt"));
    return Bytes(data + "/VarnokSave1.pdb");
  }

  TempDir dir;
};

// What becomes of a file the run found or was to write.
enum class After { kSame, kChanged, kPresent, kAbsent };

TEST_F(StartAndSaveFaults, EachEndsWithItsStatusItsFirstLineAndItsFiles) {
  const std::string save = ASave();
  ASSERT_GT(save.size(), 1000u);
  const std::string cut = save.substr(0, 100);
  const std::string many = AddOnOf(dir.path(), "Frostmere of many maps", 130);
  const std::string mainWorld = Bytes(kBuilt + "Varnok.pdb");

  struct Case {
    const char* what;
    std::map<std::string, std::string> before;
    std::string keys;
    int status;
    std::string firstLine;  // {data} is the run's folder; ending in "..." only the start is compared
    std::map<std::string, After> after;
    std::vector<std::string> removed = {};  // built files taken away first
  } cases[] = {
      {"an add-on of 130 maps is left out, and the game is saved",
       {{"Many.pdb", many}},
       kNewGameToSlotOne + "press action\nwait 3\nquit\n",
       0,
       "varnok: the world Many.pdb is left out: it has 130 maps, more than the 99 a saved game keeps",
       {{"Many.pdb", After::kSame}, {"VarnokSave1.pdb", After::kPresent}, {"VarnokSave0.pdb", After::kPresent}}},
      {"game data that holds none of the records the game reads",
       {{"VarnokData.pdb", Bytes(kBuilt + "Frostmere.pdb")}},
       "wait 5\nquit\n",
       1,
       "Fatal Error: The game data VarnokData.pdb is missing or damaged in {data}/. It lacks record 3000 (base "
       "palette) and ...",
       {{"VarnokData.pdb", After::kSame}, {"VarnokSave0.pdb", After::kAbsent}}},
      {"game data without one item picture",
       {{"VarnokData.pdb", GameDataWithout(dir.path(), 5213)}},
       "wait 5\nquit\n",
       1,
       "Fatal Error: The game data VarnokData.pdb is missing or damaged in {data}/. It lacks record 5213 (item "
       "picture: ...",
       {{"VarnokData.pdb", After::kSame}, {"VarnokSave0.pdb", After::kAbsent}}},
      {"game data without one picture of a lever",
       {{"VarnokData.pdb", GameDataWithout(dir.path(), 7303)}},
       "wait 5\nquit\n",
       1,
       "Fatal Error: The game data VarnokData.pdb is missing or damaged in {data}/. It lacks record 7303 "
       "(map-object picture: ...",
       {{"VarnokData.pdb", After::kSame}, {"VarnokSave0.pdb", After::kAbsent}}},
      {"no main world",
       {},
       "wait 5\nquit\n",
       1,
       "Fatal Error: The main world Varnok.pdb is missing or damaged in {data}/.",
       {{"VarnokSave0.pdb", After::kAbsent}},
       {"Varnok.pdb"}},
      {"an empty main world",
       {{"Varnok.pdb", ""}},
       "wait 5\nquit\n",
       1,
       "Fatal Error: The main world Varnok.pdb is missing or damaged in {data}/.",
       {{"Varnok.pdb", After::kSame}, {"VarnokSave0.pdb", After::kAbsent}}},
      {"a main world cut to half its length",
       {{"Varnok.pdb", mainWorld.substr(0, mainWorld.size() / 2)}},
       "wait 5\nquit\n",
       1,
       "Fatal Error: The main world Varnok.pdb is missing or damaged in {data}/.",
       {{"Varnok.pdb", After::kSame}, {"VarnokSave0.pdb", After::kAbsent}}},
      {"the game data in the main world's place",
       {{"Varnok.pdb", Bytes(kBuilt + "VarnokData.pdb")}},
       "wait 5\nquit\n",
       1,
       "Fatal Error: The main world Varnok.pdb is missing or damaged in {data}/.",
       {{"Varnok.pdb", After::kSame}, {"VarnokSave0.pdb", After::kAbsent}}},
      {"a save of a newer program is a used slot: no keeps it",
       {{"VarnokSave1.pdb", NewerSave(dir.path(), save)}},
       kNewGameToSlotOne + "press soft2\nwait 2\npress back\nwait 2\nquit\n",
       0,
       "",
       {{"VarnokSave1.pdb", After::kSame}, {"VarnokSave0.pdb", After::kPresent}}},
      {"a save cut to 100 bytes is a used slot: yes overwrites it",
       {{"VarnokSave1.pdb", cut}},
       kNewGameToSlotOne + "press soft1\nwait 3\npress action\nwait 3\nquit\n",
       0,
       "",
       {{"VarnokSave1.pdb", After::kChanged}, {"VarnokSave0.pdb", After::kPresent}}},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string data = DataFolder("data" + std::to_string(n++), c.before);
    for (const std::string& file : c.removed) std::filesystem::remove(data + "/" + file);
    EXPECT_EQ(Run(data, c.keys), c.status) << ReadText(dir.File("output.txt"));
    std::string expected = c.firstLine;
    if (size_t at = expected.find("{data}"); at != std::string::npos) expected.replace(at, 6, data);
    std::string line = FirstLine(dir.File("output.txt"));
    if (expected.size() >= 3 && expected.compare(expected.size() - 3, 3, "...") == 0) {
      expected.resize(expected.size() - 3);
      line.resize(std::min(line.size(), expected.size()));
    }
    EXPECT_EQ(line, expected) << ReadText(dir.File("output.txt"));
    for (const auto& [file, after] : c.after) {
      SCOPED_TRACE(file);
      const std::string path = data + "/" + file;
      const bool exists = std::filesystem::exists(path);
      switch (after) {
        case After::kSame:
          EXPECT_EQ(Bytes(path), c.before.at(file));
          break;
        case After::kChanged:
          EXPECT_TRUE(exists);
          EXPECT_NE(Bytes(path), c.before.at(file));
          break;
        case After::kPresent:
          EXPECT_TRUE(exists);
          break;
        case After::kAbsent:
          EXPECT_FALSE(exists);
          break;
      }
    }
  }
}

// Every add-on the list leaves out is named once a run on stderr with its
// reason: one that can't be read (cut in its record table, empty), one whose
// header is damaged, one of an id loaded before it, one without a start
// place, one with a map whose grid is cut or missing (which would show
// nothing once entered), and those past the 31st, in the order listed. The
// list is made again at the second new game, and says nothing more.
TEST_F(StartAndSaveFaults, EachAddOnLeftOutIsNamedWithWhy) {
  const std::string frostmere = Bytes(kBuilt + "Frostmere.pdb");
  std::map<std::string, std::string> placed = {{"Cut.pdb", frostmere.substr(0, 100)},  // inside its record table
                                               {"CutGrid.pdb", AddOnWithABadGrid(dir.path(), "CutGrid", 1, 10)},
                                               {"Empty.pdb", ""},
                                               {"Frostmere2.pdb", frostmere},
                                               {"Header.pdb", AddOnWithADamagedHeader(dir.path())},
                                               {"NoGrid.pdb", AddOnWithABadGrid(dir.path(), "NoGrid", 0, -1)},
                                               {"NoStart.pdb", AddOnOf(dir.path(), "NoStart", 0, false)}};
  // With Frostmere, the 30 of Z01..Z31 before Z31 make the 31 the game takes.
  for (int n = 1; n <= 31; ++n) {
    const std::string name = (n < 10 ? "Z0" : "Z") + std::to_string(n);
    placed[name + ".pdb"] = AddOnOf(dir.path(), name);
  }
  const std::string data = DataFolder("addons", placed);
  // The title's "Start New Game", the intro skipped, the town; then the
  // title over the game, its "Start New Game" again and yes to the question.
  const std::string newGame = "press action\nwait 5\npress soft2\nwait 10\n";
  const std::string again =
      "press pound\nwait 3\npress down\npress action\nwait 3\npress soft1\nwait 5\npress soft2\nwait 10\n";
  ASSERT_EQ(Run(data, "wait 120\n" + newGame + again + "quit\n"), 0)
      << ReadText(dir.File("output.txt"));
  const std::string unreadable = "it can't be read as a maps database (it is damaged, or another kind of file)";
  EXPECT_EQ(ReadText(dir.File("output.txt")),
            "varnok: the world Cut.pdb is left out: " + unreadable + "\n" +
                "varnok: the world Empty.pdb is left out: " + unreadable + "\n" +
                "varnok: the world CutGrid.pdb is left out: the grid of its map Ice cave (frost02) is missing or "
                "damaged\n"
                "varnok: the world Frostmere2.pdb is left out: a world loaded before it has its id \"Frostmere\"\n"
                "varnok: the world Header.pdb is left out: its header is damaged\n"
                "varnok: the world NoGrid.pdb is left out: the grid of its map Frostmere shore (frost01) is missing "
                "or damaged\n"
                "varnok: the world NoStart.pdb is left out: it has no start place (an area named STARTGAME)\n"
                "varnok: the world Z31.pdb is left out: the game takes at most 31 add-on worlds\n");
  EXPECT_TRUE(std::filesystem::exists(data + "/VarnokSave0.pdb")) << "the game was played and saved";
}

// Fourteen add-ons that need a newer program: the title's box can show
// only some of their names, so stderr names each, as it names the other
// add-ons left out, once a run though a new game lists them again.
TEST_F(StartAndSaveFaults, EachAddOnThatNeedsANewerProgramIsNamedOnStderr) {
  const std::string tooNew = AddOnAskingFor(dir.path(), 1, 6);
  std::map<std::string, std::string> placed;
  std::string said;
  for (int n = 1; n <= 14; ++n) {
    const std::string name = (n < 10 ? "Winter0" : "Winter") + std::to_string(n);
    placed[name + ".pdb"] = tooNew;
    said += "varnok: the world " + name + ".pdb is left out: it needs a newer version of the game (it asks for 1.6)\n";
  }
  const std::string data = DataFolder("too-new", placed);
  // The message closed, then a new game from the title's menu.
  ASSERT_EQ(Run(data, "wait 120\npress action\nwait 3\npress action\nwait 5\npress soft2\nwait 10\nquit\n"), 0)
      << ReadText(dir.File("output.txt"));
  EXPECT_EQ(ReadText(dir.File("output.txt")), said);
  EXPECT_TRUE(std::filesystem::exists(data + "/VarnokSave0.pdb")) << "the game was played";
}

// The keys of a player who loads slot 1 from the title (no automatic save
// is offered), and of one who takes the automatic save the title offers;
// each then quits, which writes the automatic save.
const char kLoadSlotOneKeys[] = "wait 120\npress down\npress action\nwait 3\npress action\nwait 10\nquit\n";
const char kLoadAutoSaveKeys[] = "wait 120\npress soft1\nwait 10\nquit\n";
// What a load says of the shore's place when it lies off the shore.
const char kShoreMovedLine[] =
    "varnok: The party's place on the map Frostmere shore (frost01) of the world Frostmere lay off that map. It is "
    "moved to the map's start. The world has changed since the save was made, or the save is damaged.\n";
// The shore's start place (its area STARTGAME), and the circle in its
// south-east corner, which an update that cut the shore's east columns lost.
constexpr i32 kShoreStartX = 2, kShoreStartY = 3, kShoreCircleX = 6, kShoreCircleY = 3;

// An add-on updated to a version whose map is smaller than the cell a save
// holds for it: that map alone takes its start place, and the rest of the
// save loads, the main world's progress with it. Where the party stood on
// that map, it stands on the start; elsewhere it stays where it was.
TEST_F(StartAndSaveFaults, AMapGrownSmallerCostsTheSaveOnlyThePlaceOnIt) {
  const std::string save = ASave();
  const std::string narrower = FrostmereWithANarrowerMap(dir.path(), "frost01", kShoreCircleX);
  for (const bool partyOnTheShore : {false, true}) {
    SCOPED_TRACE(partyOnTheShore ? "the party on the shore" : "the party in the main world");
    const std::string data = DataFolder(partyOnTheShore ? "shore" : "main", {{"VarnokSave1.pdb", save}});
    std::string mainWorldPlaces;
    {
      StoredPlaces places(dir.path(), data + "/VarnokSave1.pdb");
      StoredPlaces::StoredMap& shore = places.MapOf("Frostmere", "frost01");
      shore.x = kShoreCircleX;
      shore.y = kShoreCircleY;
      if (partyOnTheShore) {
        places.currentWorld = "Frostmere";
        places.WorldOf("Frostmere").currentMap = 0;
        ASSERT_EQ(places.WorldOf("Frostmere").maps.at(0).name, "frost01");
      }
      places.Write(data + "/VarnokSave1.pdb");
      for (const auto& map : places.WorldOf("Varnok").maps)
        mainWorldPlaces += map.name + " " + std::to_string(map.x) + "," + std::to_string(map.y) + "; ";
    }
    std::ofstream(data + "/Frostmere.pdb", std::ios::binary | std::ios::trunc) << narrower;

    ASSERT_EQ(Run(data, kLoadSlotOneKeys), 0) << ReadText(dir.File("output.txt"));
    EXPECT_EQ(ReadText(dir.File("output.txt")), kShoreMovedLine);
    ASSERT_TRUE(std::filesystem::exists(data + "/VarnokSave0.pdb")) << "the loaded game ran and was kept at quit";
    StoredPlaces kept(dir.path(), data + "/VarnokSave0.pdb");
    const StoredPlaces::StoredMap& shore = kept.MapOf("Frostmere", "frost01");
    EXPECT_EQ(shore.x, kShoreStartX);
    EXPECT_EQ(shore.y, kShoreStartY);
    EXPECT_EQ(kept.currentWorld, partyOnTheShore ? "Frostmere" : "Varnok");
    if (partyOnTheShore) {
      EXPECT_EQ(kept.WorldOf("Frostmere").currentMap, 0);
    }
    std::string keptMainWorldPlaces;
    for (const auto& map : kept.WorldOf("Varnok").maps)
      keptMainWorldPlaces += map.name + " " + std::to_string(map.x) + "," + std::to_string(map.y) + "; ";
    EXPECT_EQ(keptMainWorldPlaces, mainWorldPlaces);
  }
}

// A save whose record of a missing add-on is damaged (its place on the
// shore at row 65535) loads while the add-on is away, and the saves after
// it carry the record as it was; once the add-on is back, the next load
// puts the party's place on the shore on its start and loses nothing else.
TEST_F(StartAndSaveFaults, ADamagedPlaceOfAMissingAddOnIsMendedWhenItComesBack) {
  const std::string save = ASave();
  const std::string data = DataFolder("away", {{"VarnokSave1.pdb", save}});
  std::filesystem::rename(data + "/Frostmere.pdb", dir.File("Frostmere.away"));
  {
    StoredPlaces places(dir.path(), data + "/VarnokSave1.pdb");
    places.MapOf("Frostmere", "frost01").y = 65535;
    places.MapOf("Frostmere", "frost02").x = -1;
    places.Write(data + "/VarnokSave1.pdb");
  }

  ASSERT_EQ(Run(data, kLoadSlotOneKeys), 0) << ReadText(dir.File("output.txt"));
  EXPECT_EQ(ReadText(dir.File("output.txt")),
            "varnok: The world Frostmere of this game is missing. Its state is kept for its return.\n");
  ASSERT_TRUE(std::filesystem::exists(data + "/VarnokSave0.pdb"));
  EXPECT_EQ(StoredPlaces(dir.path(), data + "/VarnokSave0.pdb").MapOf("Frostmere", "frost01").y, 65535)
      << "carried as it was stored";

  std::filesystem::rename(dir.File("Frostmere.away"), data + "/Frostmere.pdb");
  ASSERT_EQ(Run(data, kLoadAutoSaveKeys), 0) << ReadText(dir.File("output.txt"));
  EXPECT_EQ(ReadText(dir.File("output.txt")),
            "varnok: The party's places on the maps Frostmere shore (frost01), Ice cave (frost02) of the world "
            "Frostmere lay off those maps. Each is moved to its map's start. The world has changed since the save "
            "was made, or the save is damaged.\n");
  StoredPlaces kept(dir.path(), data + "/VarnokSave0.pdb");
  EXPECT_EQ(kept.MapOf("Frostmere", "frost01").x, kShoreStartX);
  EXPECT_EQ(kept.MapOf("Frostmere", "frost01").y, kShoreStartY);
  // The cave has no start place of its own: its first cell that blocks
  // nobody, the stairs up in its north-west corner.
  EXPECT_EQ(kept.MapOf("Frostmere", "frost02").x, 1);
  EXPECT_EQ(kept.MapOf("Frostmere", "frost02").y, 1);
  EXPECT_EQ(kept.currentWorld, "Varnok");
}

}  // namespace
