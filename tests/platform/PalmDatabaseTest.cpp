#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "kit/Files.h"
#include "kit/NullBackend.h"
#include "platform/Blob.h"
#include "platform/FileSystem.h"
#include "platform/PalmDatabase.h"
#include "platform/PalmDatabaseWriter.h"
#include "platform/PalmNow.h"
#include "platform/StringList.h"
#include "support/ScopedRenameWatch.h"
#include "support/TempDir.h"
#include "support/TestServices.h"

namespace {

using Bytes = std::vector<u8>;

// A game with only a file system, its program folder a fresh temporary one.
class PalmFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    kit::SetCurrent(&backend);
    game.folder.Assign((dir.path() + "/").c_str());
    game.fileSystem = new FileSystem;
    game.fileSystem->Init(&game);
    database.Init(&game);
  }
  void TearDown() override {
    database.Close();
    kit::SetCurrent(nullptr);
  }

  // Writes a database of the given records (id, bytes) with the writer.
  int WriteDatabase(const char* name, const std::vector<std::pair<u16, Bytes>>& records,
                    const char* type = "save", const char* creator = "Varn") {
    PalmDatabaseWriter writer;
    writer.Init(&game);
    writer.Begin(name, type, creator, 0);
    for (const auto& [id, bytes] : records) writer.AddRecord(id, bytes.data(), (u32)bytes.size());
    return writer.Write(name);
  }
  Bytes FileBytes(const std::string& name) {
    std::ifstream in(dir.File(name), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
  }
  void PutFile(const std::string& name, const Bytes& bytes) {
    std::ofstream(dir.File(name), std::ios::binary).write((const char*)bytes.data(), bytes.size());
  }
  Bytes Record(u16 id) {
    Blob* blob = database.GetRecord(id);
    if (!blob) return {};
    Bytes bytes(blob->data, blob->data + blob->size);
    delete blob;
    return bytes;
  }

  kit::NullBackend backend;
  TempDir dir;
  TestServices game;
  PalmDatabase database;
};

// A raw file: a header with that creator and count, entries with those
// offsets and ids, zero-filled up to size bytes.
Bytes RawDatabase(const char* creator, u16 count, const std::vector<std::pair<u32, u16>>& entries, u32 size) {
  Bytes file(size, 0);
  if (size >= 78) {
    memcpy(&file[64], creator, 4);
    file[76] = (u8)(count >> 8);
    file[77] = (u8)count;
  }
  for (size_t i = 0; i < entries.size() && 78 + 8 * i + 8 <= size; ++i) {
    u8* entry = &file[78 + 8 * i];
    u32 offset = entries[i].first;
    entry[0] = (u8)(offset >> 24), entry[1] = (u8)(offset >> 16), entry[2] = (u8)(offset >> 8), entry[3] = (u8)offset;
    entry[6] = (u8)(entries[i].second >> 8);
    entry[7] = (u8)entries[i].second;
  }
  return file;
}

TEST_F(PalmFiles, OneRecordGivesTheHundredByteFileOfTheFormat) {
  Bytes data = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  ASSERT_EQ(WriteDatabase("VarnokSave1", {{9000, data}}), 1);
  Bytes file = FileBytes("VarnokSave1.pdb");
  ASSERT_EQ(file.size(), 100u);

  EXPECT_STREQ((const char*)&file[0], "VarnokSave1");
  EXPECT_EQ(Bytes(file.begin() + 32, file.begin() + 36), (Bytes{0x00, 0x08, 0x00, 0x01}));
  // Both dates are now, 1904-based: the null machine's fixed local time.
  u32 now = kit::NullBackend::kBaseSeconds + 2082844800u;
  Bytes stamp = {(u8)(now >> 24), (u8)(now >> 16), (u8)(now >> 8), (u8)now};
  EXPECT_EQ(Bytes(file.begin() + 36, file.begin() + 40), stamp);
  EXPECT_EQ(Bytes(file.begin() + 40, file.begin() + 44), stamp);
  EXPECT_EQ(Bytes(file.begin() + 44, file.begin() + 60), Bytes(16, 0));
  EXPECT_EQ(std::string(file.begin() + 60, file.begin() + 68), "saveVarn");
  EXPECT_EQ(Bytes(file.begin() + 68, file.begin() + 78), (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(Bytes(file.begin() + 78, file.begin() + 88), (Bytes{0, 0, 0, 88, 0, 0x00, 0x23, 0x28, 0, 0}));
  EXPECT_EQ(Bytes(file.begin() + 88, file.begin() + 98), data);
  EXPECT_EQ(Bytes(file.begin() + 98, file.end()), (Bytes{0, 0}));

  ASSERT_EQ(database.Open("VarnokSave1"), 1);
  EXPECT_EQ(database.RecordCount(), 1);
  EXPECT_EQ(database.header.recordCount, 1);
  EXPECT_EQ(database.header.creationDate, now);
  EXPECT_TRUE(database.TypeIs("save"));
  EXPECT_FALSE(database.TypeIs("maps"));
  Bytes expected = data;
  expected.insert(expected.end(), {0, 0});
  EXPECT_EQ(Record(9000), expected);
  EXPECT_EQ(Record(9001), Bytes{});
  EXPECT_EQ(database.GetRecord(9001), nullptr);
}

TEST_F(PalmFiles, RecordsKeepTheirOrderAndReadBackWithTheirPadding) {
  Bytes eight(8, 0xAA), three(3, 0xBB), one(1, 0xCC);
  ASSERT_EQ(WriteDatabase("Order", {{9000, eight}, {9999, three}, {6000, one}}), 1);
  ASSERT_EQ(database.Open("Order"), 1);
  ASSERT_EQ(database.RecordCount(), 3);
  u16 ids[3] = {9000, 9999, 6000};
  for (i32 i = 0; i < 3; ++i) EXPECT_EQ(database.Slot(i)->id, ids[i]);
  EXPECT_LT(database.Slot(0)->offset, database.Slot(1)->offset);
  EXPECT_LT(database.Slot(1)->offset, database.Slot(2)->offset);
  for (i32 i = 0; i < 3; ++i) EXPECT_EQ(database.Slot(i)->offset % 4, 0u);
  // 8 bytes, two zero bytes, two alignment bytes; 3 bytes, two zero bytes,
  // three alignment bytes; the last runs to the end of the file.
  Bytes eightRead = eight, threeRead = three, oneRead = one;
  eightRead.insert(eightRead.end(), 4, 0);
  threeRead.insert(threeRead.end(), 5, 0);
  oneRead.insert(oneRead.end(), 2, 0);
  EXPECT_EQ(Record(9000), eightRead);
  EXPECT_EQ(Record(9999), threeRead);
  EXPECT_EQ(Record(6000), oneRead);
  EXPECT_EQ(database.Slot(3), nullptr);
}

TEST_F(PalmFiles, HeaderFromBegin) {
  PalmDatabaseWriter writer;
  writer.Init(&game);
  writer.Begin("a name of more than thirty-one characters", "maps", "Varn", 1);
  writer.AddRecord(1, nullptr, 0);
  ASSERT_EQ(writer.Write("Named"), 1);
  Bytes file = FileBytes("Named.pdb");
  EXPECT_EQ(std::string((const char*)&file[0]), "a name of more than thirty-one ");
  EXPECT_EQ(file[31], 0);
  EXPECT_EQ(file[32], 0x08);  // the backup flag
  EXPECT_EQ(file[33], 0x08);

  PalmDatabaseWriter plain;
  plain.Init(&game);
  plain.Begin(nullptr, nullptr, nullptr, 0);
  ASSERT_EQ(plain.Write("Plain"), 1);
  file = FileBytes("Plain.pdb");
  ASSERT_EQ(file.size(), 78u);
  EXPECT_EQ(std::string((const char*)&file[0]), "db");
  EXPECT_EQ(std::string(file.begin() + 60, file.begin() + 68), "        ");
  EXPECT_EQ(file[33], 0x08);
}

TEST_F(PalmFiles, EmptyDatabaseOpensWithNoRecords) {
  ASSERT_EQ(WriteDatabase("Empty", {}), 1);
  ASSERT_EQ(database.Open("Empty"), 1);
  EXPECT_EQ(database.RecordCount(), 0);
  EXPECT_EQ(database.GetRecord(0), nullptr);
  EXPECT_EQ(database.GetRecord(9000), nullptr);
}

TEST_F(PalmFiles, TheFirstOfTwoRecordsWithOneIdIsFound) {
  ASSERT_EQ(WriteDatabase("Twice", {{5, {1}}, {5, {2}}}), 1);
  ASSERT_EQ(database.Open("Twice"), 1);
  EXPECT_EQ(database.RecordCount(), 2);
  EXPECT_EQ(Record(5)[0], 1);
}

TEST_F(PalmFiles, NameRuleAppendsPdbUnlessTheNameHoldsIt) {
  ASSERT_EQ(WriteDatabase("VarnokSave2", {{9000, {7}}}), 1);
  EXPECT_TRUE(std::filesystem::exists(dir.File("VarnokSave2.pdb")));
  EXPECT_EQ(database.Open("VarnokSave2"), 1);
  EXPECT_EQ(database.Open("VarnokSave2.pdb"), 1);
  // Capitals don't hold ".pdb": this asks for "VarnokSave2.PDB.pdb".
  EXPECT_EQ(database.Open("VarnokSave2.PDB"), 0);
  EXPECT_EQ(database.RecordCount(), 0);
  EXPECT_STREQ(PalmDatabase::FileNameFor("x.pdb.old").CStr(), "x.pdb.old");
  EXPECT_STREQ(PalmDatabase::FileNameFor("x").CStr(), "x.pdb");
  // A name with a folder in it is taken as given.
  EXPECT_EQ(database.Open(dir.File("VarnokSave2").c_str()), 1);
  EXPECT_EQ(database.Open(nullptr), 0);
}

// A folder whose name holds ".pdb" on the way to the file changes nothing:
// a slot written there is "VarnokSave1.pdb", and one already there opens.
TEST_F(PalmFiles, AFolderHoldingPdbStillGetsTheEnding) {
  const std::string folder = dir.File("my.pdb.saves");
  ASSERT_TRUE(std::filesystem::create_directory(folder));
  const std::string slot = folder + "/VarnokSave1";
  EXPECT_EQ(PalmDatabase::FileNameFor(slot.c_str()).CStr(), slot + ".pdb");
  EXPECT_EQ(PalmDatabase::FileNameFor((folder + "/x.pdb.old").c_str()).CStr(), folder + "/x.pdb.old");
  ASSERT_EQ(WriteDatabase(slot.c_str(), {{9000, {7}}}), 1);
  EXPECT_EQ(kit::ListFiles(folder.c_str(), "*"), (std::vector<std::string>{"VarnokSave1.pdb"}));
  EXPECT_EQ(database.Open(slot.c_str()), 1);
  EXPECT_EQ(database.RecordCount(), 1);
}

TEST_F(PalmFiles, OnlyCreatorVarnOpens) {
  ASSERT_EQ(WriteDatabase("Other", {{1, {1}}}, "maps", "Wxyz"), 1);
  EXPECT_EQ(database.Open("Other"), 0);
  EXPECT_EQ(database.RecordCount(), 0);
  EXPECT_EQ(database.GetRecord(1), nullptr);
  EXPECT_EQ(database.Open("Missing"), 0);
}

TEST_F(PalmFiles, ListFindsAddOnsOfTheCreatorAndTypeOnly) {
  ASSERT_EQ(WriteDatabase("Varnok", {}, "maps"), 1);
  ASSERT_EQ(WriteDatabase("VARNOKsave3", {}, "maps"), 1);
  ASSERT_EQ(WriteDatabase("varnokWorld", {}, "maps"), 1);
  ASSERT_EQ(WriteDatabase("Islands", {}, "maps"), 1);
  ASSERT_EQ(WriteDatabase("Caves", {}, "maps"), 1);
  ASSERT_EQ(WriteDatabase("Saved", {}, "save"), 1);
  ASSERT_EQ(WriteDatabase("Foreign", {}, "maps", "Wxyz"), 1);
  PutFile("Broken.pdb", {1, 2, 3});
  PutFile("Ignored.txt", {});

  StringList names;
  names.Add(String("left over"));
  database.List("Varn", "maps", names);
  ASSERT_EQ(names.Count(), 2);
  EXPECT_STREQ(names.Get(0)->CStr(), "Caves");
  EXPECT_STREQ(names.Get(1)->CStr(), "Islands");
  EXPECT_EQ(database.RecordCount(), 0);
}

// Files that must open as nothing: no records, no crash, no huge allocation.
TEST_F(PalmFiles, BrokenFilesGiveNoRecords) {
  struct Case {
    const char* what;
    Bytes file;
  };
  Bytes cutHeader = RawDatabase("Varn", 0, {}, 78);
  cutHeader.pop_back();
  const Case cases[] = {
      {"empty file", {}},
      {"header cut short", cutHeader},
      {"table beyond the file", RawDatabase("Varn", 2, {{94, 1}}, 90)},
      {"count far beyond the file", RawDatabase("Varn", 65535, {{86, 1}}, 200)},
      {"offset beyond the file", RawDatabase("Varn", 1, {{1000, 1}}, 100)},
      {"offsets running backwards", RawDatabase("Varn", 2, {{120, 1}, {100, 2}}, 140)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PutFile("Broken.pdb", c.file);
    EXPECT_EQ(database.Open("Broken"), 0);
    EXPECT_EQ(database.RecordCount(), 0);
    EXPECT_EQ(database.GetRecord(1), nullptr);
  }
  // The edges that are fine: a record that starts at the very end of the
  // file is empty, and two entries may share an offset.
  PutFile("Edge.pdb", RawDatabase("Varn", 3, {{102, 1}, {102, 2}, {104, 3}}, 104));
  ASSERT_EQ(database.Open("Edge"), 1);
  EXPECT_EQ(database.Slot(0)->size, 0u);
  EXPECT_EQ(database.Slot(1)->size, 2u);
  Blob* empty = database.GetRecord(3);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->size, 0u);
  delete empty;
}

TEST_F(PalmFiles, AFileCutShortAfterOpeningGivesNoRecord) {
  ASSERT_EQ(WriteDatabase("Cut", {{1, Bytes(40, 1)}, {2, Bytes(40, 2)}}), 1);
  ASSERT_EQ(database.Open("Cut"), 1);
  std::filesystem::resize_file(dir.File("Cut.pdb"), 120);
  EXPECT_EQ(database.GetRecord(2), nullptr);
  EXPECT_EQ(Record(1), Bytes{});  // runs past the new end of the file too
}

TEST_F(PalmFiles, AFailedWriteLeavesTheOldFileAsItWas) {
  ASSERT_EQ(WriteDatabase("VarnokSave4", {{9000, Bytes(50, 1)}}), 1);
  Bytes before = FileBytes("VarnokSave4.pdb");
  // The new file goes beside the old one first; the disk fills up half-way.
  game.fileSystem->writeBudget = 3000;
  EXPECT_EQ(WriteDatabase("VarnokSave4", {{9000, Bytes(5000, 2)}}), 0);
  game.fileSystem->writeBudget = -1;
  EXPECT_EQ(FileBytes("VarnokSave4.pdb"), before);
  EXPECT_EQ(kit::ListFiles(dir.path().c_str(), "*"), (std::vector<std::string>{"VarnokSave4.pdb"}))
      << "the half-written file beside it is gone";

  // A folder that does not exist: nothing written, and said so.
  EXPECT_EQ(WriteDatabase((dir.path() + "/none/Db").c_str(), {{1, {1}}}), 0);
  // Once the disk is back, the same write replaces the file.
  EXPECT_EQ(WriteDatabase("VarnokSave4", {{9000, Bytes(5000, 2)}}), 1);
  EXPECT_NE(FileBytes("VarnokSave4.pdb"), before);
}

// Another program's clean-up run at the one moment it could mistake a
// writer's file for a killed writer's: the file is whole on the disk and
// waits to be renamed into place. The writer still holds its lock then, so
// the clean-up leaves the file and the write goes through; for both
// writers, a save's database and the settings.
TEST_F(PalmFiles, AWritersFileOutlastsACleanUpWhileItsRenameIsPending) {
  struct Case {
    const char* what;
    const char* name;
    std::function<int()> write;
  };
  const std::string settings = dir.File("settings.ini");
  const Case cases[] = {
      {"a save's database", "VarnokSave1.pdb", [&] { return WriteDatabase("VarnokSave1", {{9000, Bytes(50, 7)}}); }},
      {"the settings", "settings.ini", [&] { return kit::WriteWholeFileAtomic(settings.c_str(), "Gamma=90\n", 9); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string target = dir.File(c.name);
    PutFile(c.name, {'o', 'l', 'd'});
    int cleanUps = 0;
    const ScopedRenameWatch watch([&](const char* from, const char*) {
      // The other writer's clean-up of the same target, then that writer
      // gone without a file of its own left.
      std::string others;
      kit::File* other = kit::CreateTemporaryBeside(target, others);
      ASSERT_NE(other, nullptr);
      kit::Close(other);
      kit::Remove(others.c_str());
      ++cleanUps;
      EXPECT_TRUE(kit::FileExists(from)) << "the clean-up leaves the pending file";
    });
    const int written = c.write();
    EXPECT_EQ(cleanUps, 1);
    EXPECT_EQ(written, 1);
    EXPECT_NE(FileBytes(c.name), (Bytes{'o', 'l', 'd'})) << "the new file is in place";
    EXPECT_EQ(kit::ListFiles(dir.path().c_str(), (std::string(c.name) + ".tmp-*").c_str()), std::vector<std::string>{});
  }
}

TEST(PalmNowTest, CountsLocalSecondsFrom1904) {
  kit::NullBackend backend;
  kit::SetCurrent(&backend);
  EXPECT_EQ(PalmNow(), kit::NullBackend::kBaseSeconds + 2082844800u);
  kit::SetCurrent(nullptr);
}

}  // namespace
