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

// Frostmere under the id given, its header listing its maps again and again
// up to `maps` (0: its own maps once): an add-on the game tells apart from
// Frostmere itself.
std::string AddOnOf(const std::string& folder, const std::string& newWorldId, int maps = 0) {
  DatabaseFiles files(folder);
  std::vector<std::pair<u16, std::string>> records = files.Records(kBuilt + "Frostmere.pdb");
  for (auto& [id, bytes] : records) {
    if (id != kWorldHeaderRecord) continue;
    RecordStream in;
    in.OpenForRead(nullptr, (const u8*)bytes.data(), (u32)bytes.size());
    u8 version = 0, format = 0, count = 0;
    i32 major = 0, minor = 0, group = 0;
    String title, worldId;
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
    std::vector<u16> bases(count);
    for (u16& base : bases) in.U16(base);
    EXPECT_FALSE(in.Failed());
    RecordStream out;
    out.OpenForWrite(nullptr, nullptr, 0);
    out.Tag('#');
    out.Tag('v');
    out.U8(version);
    out.U8(format);
    out.I32(major);
    out.I32(minor);
    String newId(newWorldId.c_str());
    out.PlainString(title);
    out.PlainString(newId);
    out.I32(group);
    u8 newCount = maps ? (u8)maps : count;
    out.U8(newCount);
    for (int i = 0; i < newCount; ++i) out.U16(bases[(size_t)i % bases.size()]);
    bytes.assign((const char*)out.Start(), out.Position());
  }
  files.Write(folder + "/addon.pdb", "maps", records);
  return Bytes(folder + "/addon.pdb");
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
       "varnok: the world Many.pdb has 130 maps, more than the 99 a saved game keeps; it is left out",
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

// Every add-on the list leaves out is named once on stderr with its reason:
// one that can't be read (cut in its record table, empty), one whose header
// is damaged, one of an id loaded before it, and those past the 31st, in the
// order listed.
TEST_F(StartAndSaveFaults, EachAddOnLeftOutIsNamedWithWhy) {
  const std::string frostmere = Bytes(kBuilt + "Frostmere.pdb");
  std::map<std::string, std::string> placed = {{"Cut.pdb", frostmere.substr(0, 100)},  // inside its record table
                                               {"Empty.pdb", ""},
                                               {"Frostmere2.pdb", frostmere},
                                               {"Header.pdb", AddOnWithADamagedHeader(dir.path())}};
  // With Frostmere, the 30 of Z01..Z31 before Z31 make the 31 the game takes.
  for (int n = 1; n <= 31; ++n) {
    const std::string name = (n < 10 ? "Z0" : "Z") + std::to_string(n);
    placed[name + ".pdb"] = AddOnOf(dir.path(), name);
  }
  const std::string data = DataFolder("addons", placed);
  ASSERT_EQ(Run(data, "wait 120\npress action\nwait 5\npress soft2\nwait 10\nquit\n"), 0)
      << ReadText(dir.File("output.txt"));
  const std::string unreadable = "it can't be read as a maps database (it is damaged, or another kind of file)";
  EXPECT_EQ(ReadText(dir.File("output.txt")),
            "varnok: the world Cut.pdb is left out: " + unreadable + "\n" +
                "varnok: the world Empty.pdb is left out: " + unreadable + "\n" +
                "varnok: the world Frostmere2.pdb is left out: a world loaded before it has its id \"Frostmere\"\n"
                "varnok: the world Header.pdb is left out: its header is damaged\n"
                "varnok: the world Z31.pdb is left out: the game takes at most 31 add-on worlds\n");
  EXPECT_TRUE(std::filesystem::exists(data + "/VarnokSave0.pdb")) << "the game was played and saved";
}

}  // namespace
