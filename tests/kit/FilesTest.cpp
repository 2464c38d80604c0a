#include "kit/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "KitTestFolder.h"

namespace {

void Put(const std::string& path, const std::string& text) {
  ASSERT_TRUE(kit::WriteWholeFileAtomic(path.c_str(), text.data(), text.size())) << path;
}

std::string Get(const std::string& path) {
  std::vector<uint8_t> bytes;
  EXPECT_TRUE(kit::ReadWholeFile(path.c_str(), bytes)) << path;
  return std::string(bytes.begin(), bytes.end());
}

TEST(Files, ListFilesIsSortedMatchesWithoutCaseAndSkipsFolders) {
  KitTestFolder folder;
  for (const char* name : {"Varnok.pdb", "b.PDB", "a.pdb", "VarnokData.pdb", "notes.txt", "x.pdbx", ".pdb"}) {
    Put(folder.File(name), "x");
  }
  ASSERT_EQ(mkdir(folder.File("dir.pdb").c_str(), 0755), 0);

  struct Case {
    const char* pattern;
    std::vector<std::string> names;
  } cases[] = {
      {"*.pdb", {".pdb", "Varnok.pdb", "VarnokData.pdb", "a.pdb", "b.PDB"}},
      {"varnok*.PDB", {"Varnok.pdb", "VarnokData.pdb"}},
      {"?.pdb", {"a.pdb", "b.PDB"}},
      {"*", {".pdb", "Varnok.pdb", "VarnokData.pdb", "a.pdb", "b.PDB", "notes.txt", "x.pdbx"}},
      {"*.pdb*x", {"x.pdbx"}},
      {"notes.txt", {"notes.txt"}},
      {"*.none", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(kit::ListFiles(folder.path().c_str(), c.pattern), c.names) << c.pattern;
  EXPECT_TRUE(kit::ListFiles(folder.File("missing").c_str(), "*").empty());
}

TEST(Files, AtomicWriteReplacesAndLeavesNoTemporaryFile) {
  KitTestFolder folder;
  std::string path = folder.File("settings.ini");
  Put(path, "Gamma=100\nStartSound=1\n");
  Put(path, "Gamma=90\n");
  EXPECT_EQ(Get(path), "Gamma=90\n");
  EXPECT_EQ(kit::ListFiles(folder.path().c_str(), "*"), (std::vector<std::string>{"settings.ini"}));

  // A target that can't be replaced keeps its content and leaves no litter.
  std::string blocked = folder.File("blocked");
  ASSERT_EQ(mkdir(blocked.c_str(), 0755), 0);
  EXPECT_FALSE(kit::WriteWholeFileAtomic(blocked.c_str(), "x", 1));
  EXPECT_FALSE(kit::WriteWholeFileAtomic(folder.File("no/such/folder").c_str(), "x", 1));
  EXPECT_EQ(kit::ListFiles(folder.path().c_str(), "*"), (std::vector<std::string>{"settings.ini"}));
}

TEST(Files, HandlesReadWriteAndAcceptNull) {
  KitTestFolder folder;
  std::string path = folder.File("data.bin");
  kit::File* out = kit::OpenWrite(path.c_str());
  ASSERT_NE(out, nullptr);
  EXPECT_TRUE(kit::Write(out, "hello ", 6));
  EXPECT_TRUE(kit::Write(out, "world", 5));
  EXPECT_TRUE(kit::Sync(out));
  kit::Close(out);

  kit::File* in = kit::OpenRead(path.c_str());
  ASSERT_NE(in, nullptr);
  EXPECT_EQ(kit::Size(in), 11u);
  char buffer[16] = {};
  EXPECT_EQ(kit::ReadAt(in, 6, 5, buffer), 5u);
  EXPECT_STREQ(buffer, "world");
  EXPECT_EQ(kit::ReadAt(in, 9, 10, buffer), 2u);  // short read at the end
  EXPECT_EQ(kit::ReadAt(in, 100, 4, buffer), 0u);
  EXPECT_EQ(kit::ReadAt(in, UINT64_MAX - 1, 4, buffer), 0u);
  kit::Close(in);

  EXPECT_EQ(kit::OpenRead(folder.File("missing").c_str()), nullptr);
  EXPECT_EQ(kit::Size(nullptr), 0u);
  EXPECT_EQ(kit::ReadAt(nullptr, 0, 4, buffer), 0u);
  EXPECT_FALSE(kit::Write(nullptr, "x", 1));
  kit::Close(nullptr);

  EXPECT_TRUE(kit::FileExists(path.c_str()));
  EXPECT_TRUE(kit::Rename(path.c_str(), folder.File("moved.bin").c_str()));
  EXPECT_FALSE(kit::FileExists(path.c_str()));
  EXPECT_TRUE(kit::Remove(folder.File("moved.bin").c_str()));
  EXPECT_FALSE(kit::Remove(folder.File("moved.bin").c_str()));
}

TEST(Files, MakeDirectoriesCreatesEveryLevel) {
  KitTestFolder folder;
  std::string deep = folder.File("a/b/c/");
  EXPECT_TRUE(kit::MakeDirectories(deep.c_str()));
  EXPECT_TRUE(kit::MakeDirectories(deep.c_str()));  // already there
  Put(folder.File("a/b/c/f"), "x");
  EXPECT_FALSE(kit::MakeDirectories(folder.File("a/b/c/f/g").c_str()));
  EXPECT_FALSE(kit::MakeDirectories(""));
}

}  // namespace
