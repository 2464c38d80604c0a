/*
 * Runs FileSystem against real files in a temporary folder, which the services object names as the
 * program folder. The fixture sets that folder before Init, and tests write their files with Make
 * and then reach them through FileSystem by bare name. The cases cover path lookup, reads that
 * come up short or have no handle, the FindFirst and FindNext search, and a deeply nested folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/FileSystem.h"
#include "support/TempDir.h"
#include "support/TestServices.h"

namespace {

class FileSystemInFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    game.folder.Assign((dir.path() + "/").c_str());
    files.Init(&game);
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before a test
  // opens the file.
  void Make(const std::string& name, const std::string& text) { std::ofstream(dir.File(name)) << text; }

  TempDir dir;
  TestServices game;
  FileSystem files;
};

TEST_F(FileSystemInFolder, NamesWithoutASlashAreInTheProgramFolder) {
  Make("VarnokData.pdb", "abc");
  FileHandle* handle = files.OpenRead("VarnokData.pdb");
  ASSERT_NE(handle, nullptr);
  EXPECT_EQ(files.Size(handle), 3u);
  files.Close(handle);
  // Close takes the caller's handle by reference and nulls it.
  EXPECT_EQ(handle, nullptr);

  // A name with a separator is used exactly as given.
  std::string full = dir.File("VarnokData.pdb");
  EXPECT_STREQ(files.PathFor(full.c_str()).CStr(), full.c_str());
  handle = files.OpenRead(full.c_str());
  EXPECT_NE(handle, nullptr);
  files.Close(handle);
}

TEST_F(FileSystemInFolder, MissingFilesAndNullHandlesAreHarmless) {
  FileHandle* handle = files.OpenRead("missing.pdb");
  EXPECT_EQ(handle, nullptr);
  u8 buffer[4] = {1, 2, 3, 4};
  EXPECT_EQ(files.Size(handle), 0u);
  EXPECT_EQ(files.ReadAt(handle, 0, 4, buffer), 0u);
  EXPECT_EQ(buffer[0] + buffer[3], 0) << "nothing read reads as zeros";
  EXPECT_EQ(files.Write(handle, 4, buffer), 0);
  files.Close(handle);
}

TEST_F(FileSystemInFolder, AShortReadIsReportedAndZeroFilled) {
  Make("short.bin", "xy");
  FileHandle* handle = files.OpenRead("short.bin");
  u8 buffer[4] = {9, 9, 9, 9};
  // Offset 1 of a two-byte file leaves one byte, so a request for 4 returns 1 and the other three
  // are zeroed.
  EXPECT_EQ(files.ReadAt(handle, 1, 4, buffer), 1u);
  EXPECT_EQ(buffer[0], 'y');
  EXPECT_EQ(buffer[1] | buffer[2] | buffer[3], 0);
  files.Close(handle);
}

TEST_F(FileSystemInFolder, FindListsInSortedOrder) {
  for (const char* name : {"b.pdb", "VarnokSave1.pdb", "a.pdb", "notes.txt", "C.PDB"}) Make(name, "x");
  String name;
  std::vector<std::string> found;
  for (int more = files.FindFirst("*.pdb", name); more; more = files.FindNext(name)) found.push_back(name.CStr());
  // The pattern ignores case, but the order is by character code, with capitals before small
  // letters.
  EXPECT_EQ(found, (std::vector<std::string>{"C.PDB", "VarnokSave1.pdb", "a.pdb", "b.pdb"}));
  EXPECT_TRUE(name.IsEmpty());
  EXPECT_EQ(files.FindNext(name), 0);
}

TEST_F(FileSystemInFolder, FindNextWithoutASearchIsEmpty) {
  String name("left over");
  EXPECT_EQ(files.FindNext(name), 0);
  EXPECT_TRUE(name.IsEmpty());
}

TEST(FileSystemPaths, LongInstallFoldersWork) {
  TempDir dir;
  std::string deep = dir.path();
  // Twelve parts of 28 or 29 characters add 338 to the path.
  for (int i = 0; i < 12; ++i) deep += "/a-rather-long-folder-name-" + std::to_string(i);
  std::filesystem::create_directories(deep);
  std::ofstream(deep + "/VarnokData.pdb") << "data";
  TestServices game;
  game.folder.Assign((deep + "/").c_str());
  FileSystem files;
  files.Init(&game);
  FileHandle* handle = files.OpenRead("VarnokData.pdb");
  ASSERT_NE(handle, nullptr);
  files.Close(handle);
  String name;
  EXPECT_EQ(files.FindFirst("*.pdb", name), 1);
  EXPECT_STREQ(name.CStr(), "VarnokData.pdb");
}

}  // namespace
