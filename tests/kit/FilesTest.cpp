#include "kit/Files.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>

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

// The id of a process that has ended, as a writer killed before its rename.
std::string EndedProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  int status = 0;
  waitpid(child, &status, 0);
  return std::to_string(child);
}

void Touch(const std::string& path) { ASSERT_TRUE(std::ofstream(path).good()) << path; }

// The largest process id this system hands out.
long LargestProcessId() {
  long largest = 0;
  std::ifstream("/proc/sys/kernel/pid_max") >> largest;
  return largest > 0 ? largest : 4194304;
}

// A writer at work elsewhere (another PID namespace, where its id names
// no process here) holds the lock of its file.
struct LockedFile {
  explicit LockedFile(const std::string& path) : fd(open(path.c_str(), O_RDWR | O_CREAT, 0644)) {
    EXPECT_EQ(flock(fd, LOCK_EX), 0) << path;
  }
  ~LockedFile() { close(fd); }
  int fd;
};

// The files of exactly the writers' form "TARGET.tmp-PID-N" that no
// writer holds go at the next write, whatever process made them (even
// this one); a held one, one of another target or any other name stays.
TEST(Files, AtomicWriteRemovesOnlyTheFilesOfWritersThatAreGone) {
  KitTestFolder folder;
  const std::string path = folder.File("settings.ini");
  const std::string largest = std::to_string(LargestProcessId());
  const std::string tooLarge = std::to_string(LargestProcessId() + 1);
  const std::vector<std::string> gone = {"settings.ini.tmp-" + EndedProcess() + "-1",
                                         "settings.ini.tmp-" + EndedProcess() + "-12",
                                         "settings.ini.tmp-" + std::to_string(getpid()) + "-4",
                                         "settings.ini.tmp-" + largest + "-1", "settings.ini.tmp-1-1"};
  const std::string held = "settings.ini.tmp-" + EndedProcess() + "-2";
  const std::vector<std::string> kept = {
      held,
      "Settings.ini.tmp-" + EndedProcess() + "-1",
      "other.ini.tmp-" + EndedProcess() + "-1",
      "settings.ini.tmp-" + EndedProcess(),  // no writer's number
      "settings.ini.tmp-20241231",           // a date of the player's
      "settings.ini.tmp-2024-12-31",
      "settings.ini.tmp-" + tooLarge + "-1",
      "settings.ini.tmp-0-1",
      "settings.ini.tmp-012-1",
      "settings.ini.tmp-12-03",
      "settings.ini.tmp-12x-1",
      "settings.ini.tmp-12-",
      "settings.ini.tmp-12-3-4",
      "settings.ini.tmp-",
  };
  for (const std::string& name : gone) Touch(folder.File(name));
  for (const std::string& name : kept) Touch(folder.File(name));
  LockedFile writerAtWork(folder.File(held));
  ASSERT_EQ(kit::ListFiles(folder.path().c_str(), "*").size(), gone.size() + kept.size());

  Put(path, "Gamma=90\n");
  std::vector<std::string> expected = kept;
  expected.push_back("settings.ini");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(kit::ListFiles(folder.path().c_str(), "*"), expected);
  EXPECT_EQ(Get(path), "Gamma=90\n");
}

// A writer's file is its own from making to renaming: another writer's
// clean-up in between leaves it, and it has the target's mode. Closed
// without a rename (its writer gone), the next write removes it. Two
// writers of one process never share a name.
TEST(Files, AWritersFileIsHeldUntilItIsClosed) {
  KitTestFolder folder;
  const std::string target = folder.File("VarnokSave1.pdb");
  Put(target, "old");
  ASSERT_EQ(chmod(target.c_str(), 0444), 0);
  const std::string prefix = target + ".tmp-" + std::to_string(getpid()) + "-";
  std::string first, second;
  kit::File* writing = kit::CreateTemporaryBeside(target, first);
  kit::File* other = kit::CreateTemporaryBeside(target, second);
  ASSERT_NE(writing, nullptr);
  ASSERT_NE(other, nullptr);
  EXPECT_NE(first, second);
  for (const std::string& name : {first, second}) {
    ASSERT_EQ(name.compare(0, prefix.size(), prefix), 0) << name;
    const std::string number = name.substr(prefix.size());
    EXPECT_FALSE(number.empty());
    EXPECT_EQ(number.find_first_not_of("0123456789"), std::string::npos) << name;
  }
  struct stat info;
  ASSERT_EQ(stat(first.c_str(), &info), 0) << "the second writer's clean-up leaves the first one's file";
  EXPECT_EQ(info.st_mode & 07777, 0444u) << "the target's mode";

  kit::Close(other);  // as a writer killed before its rename
  ASSERT_EQ(chmod(target.c_str(), 0644), 0);
  Put(target, "between");
  EXPECT_TRUE(kit::FileExists(first.c_str())) << "the writer at work keeps its file";
  EXPECT_FALSE(kit::FileExists(second.c_str())) << "the gone writer's file is removed";
  EXPECT_TRUE(kit::Write(writing, "new", 3));
  EXPECT_TRUE(kit::Rename(first.c_str(), target.c_str()));
  kit::Close(writing);
  EXPECT_EQ(Get(target), "new");
  EXPECT_EQ(kit::ListFiles(folder.path().c_str(), "*"), (std::vector<std::string>{"VarnokSave1.pdb"}));
}

// Runs body in a child process that has become uid:gid (root hands its
// rights away there); true when body answered true.
bool RunAs(uid_t uid, gid_t gid, const std::function<bool()>& body) {
  const pid_t child = fork();
  if (child == 0) {
    const bool dropped = setgroups(0, nullptr) == 0 && setgid(gid) == 0 && setuid(uid) == 0;
    _exit(dropped && body() ? 0 : 1);
  }
  int status = 1;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A player's folder where the clean-up runs as the player, not as root,
// whose rights would open any file: a killed writer's leftover of mode
// 0200 (the mode of the target it was made for) opens only for writing,
// one of a 0444 slot only for reading, and each is removed. A target of
// another user's that the player may write is replaced, and the new file
// is the player's own: a writer that may not give a file away keeps it,
// and the write still goes through.
TEST(Files, APlayersCleanUpTakesTheLockOfALeftoverItCanOnlyWriteOrOnlyRead) {
  ASSERT_EQ(geteuid(), 0u) << "this test gives files to other users and writes as one of them: run it as root, as CI does";
  const uid_t player = 4711, other = 4712;
  const struct {
    const char* what;
    mode_t leftoverMode;
  } cases[] = {{"a leftover it can only write", 0200}, {"a leftover it can only read", 0444}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    KitTestFolder folder;
    ASSERT_EQ(chmod(folder.path().c_str(), 0755), 0);
    const std::string home = folder.File("player");
    ASSERT_EQ(mkdir(home.c_str(), 0755), 0);
    ASSERT_EQ(chown(home.c_str(), player, player), 0);
    const std::string target = home + "/settings.ini";
    const std::string leftover = target + ".tmp-" + EndedProcess() + "-1";
    Touch(leftover);
    ASSERT_EQ(chown(leftover.c_str(), player, player), 0);
    ASSERT_EQ(chmod(leftover.c_str(), c.leftoverMode), 0);
    Touch(target);
    ASSERT_EQ(chown(target.c_str(), other, other), 0);
    ASSERT_EQ(chmod(target.c_str(), 0666), 0);

    EXPECT_TRUE(
        RunAs(player, player, [&] { return kit::WriteWholeFileAtomic(target.c_str(), "Gamma=90\n", 9) == 1; }));
    EXPECT_FALSE(kit::FileExists(leftover.c_str())) << "the leftover was opened and its lock taken";
    EXPECT_EQ(Get(target), "Gamma=90\n");
    struct stat info;
    ASSERT_EQ(stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, player) << "the player may not give the file to another";
    EXPECT_EQ(info.st_mode & 07777, 0666u);
  }
}

TEST(Files, AFolderIsSyncedOnlyWhenItExists) {
  KitTestFolder folder;
  EXPECT_TRUE(kit::SyncFolderOf(folder.File("settings.ini").c_str()));
  EXPECT_FALSE(kit::SyncFolderOf(folder.File("missing/settings.ini").c_str()));
  EXPECT_FALSE(kit::SyncFolderOf(nullptr));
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

// Files from outside are read only when they are what they claim to be and
// small enough; the reason is given otherwise, and nothing ever waits on a
// pipe nobody writes.
TEST(Files, BoundedReadsSayWhyAFileIsRefused) {
  KitTestFolder folder;
  Put(folder.File("small"), "wait 1\n");
  Put(folder.File("large"), std::string(101, 'x'));
  ASSERT_EQ(mkfifo(folder.File("fifo").c_str(), 0644), 0);
  struct Case {
    std::string path;
    int ok;
    std::string error;
  } cases[] = {
      {folder.File("small"), 1, ""},
      {folder.File("large"), 0, "is larger than 100 bytes"},
      {folder.File("missing"), 0, "No such file or directory"},
      {folder.path(), 0, "is a folder"},
      {"/dev/zero", 0, "is a device, not a file"},
      {folder.File("fifo"), 1, ""},  // nobody writes it: empty, at once
  };
  auto start = std::chrono::steady_clock::now();
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes;
    std::string error;
    EXPECT_EQ(kit::ReadWholeFile(c.path.c_str(), 100, bytes, error), c.ok) << c.path;
    EXPECT_EQ(error, c.error) << c.path;
    if (!c.ok) {
      EXPECT_TRUE(bytes.empty()) << c.path;
    }
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  // The game's own files are plain files only: a FIFO is refused, not waited on.
  EXPECT_EQ(kit::OpenRead(folder.File("fifo").c_str()), nullptr);
  EXPECT_EQ(kit::OpenRead(folder.path().c_str()), nullptr);
  EXPECT_EQ(kit::ReadFailure(folder.File("fifo").c_str()), "is a pipe, not a file");
  EXPECT_EQ(kit::ReadFailure(folder.File("small").c_str()), "");
}

// A replacement through a symbolic link replaces the file it leads to,
// relative or absolute, also when that file does not exist yet.
TEST(Files, AtomicWriteFollowsLinksAndKeepsThem) {
  KitTestFolder folder;
  ASSERT_EQ(mkdir(folder.File("real").c_str(), 0755), 0);
  Put(folder.File("real/a.ini"), "old\n");
  ASSERT_EQ(symlink("real/a.ini", folder.File("relative").c_str()), 0);
  ASSERT_EQ(symlink(folder.File("relative").c_str(), folder.File("chained").c_str()), 0);
  ASSERT_EQ(symlink("real/new.ini", folder.File("dangling").c_str()), 0);
  ASSERT_EQ(symlink("loop", folder.File("loop").c_str()), 0);

  Put(folder.File("chained"), "new\n");
  EXPECT_EQ(Get(folder.File("real/a.ini")), "new\n");
  Put(folder.File("dangling"), "made\n");
  EXPECT_EQ(Get(folder.File("real/new.ini")), "made\n");
  for (const char* link : {"relative", "chained", "dangling", "loop"}) {
    struct stat info;
    ASSERT_EQ(lstat(folder.File(link).c_str(), &info), 0) << link;
    EXPECT_TRUE(S_ISLNK(info.st_mode)) << link;
  }
  EXPECT_FALSE(kit::WriteWholeFileAtomic(folder.File("loop").c_str(), "x", 1));
  EXPECT_EQ(kit::ListFiles(folder.File("real").c_str(), "*"), (std::vector<std::string>{"a.ini", "new.ini"}));
}

TEST(Files, AnOutputFolderIsMadeOrTheReasonGiven) {
  KitTestFolder folder;
  Put(folder.File("plain"), "x");
  std::string error;
  EXPECT_TRUE(kit::MakeOutputFolder(folder.File("shots/run1").c_str(), error)) << error;
  EXPECT_TRUE(kit::IsFolder(folder.File("shots/run1").c_str()));
  EXPECT_FALSE(kit::MakeOutputFolder(folder.File("plain").c_str(), error));
  EXPECT_EQ(error, "is not a folder");
  EXPECT_FALSE(kit::MakeOutputFolder(folder.File("plain/shots").c_str(), error));
  EXPECT_EQ(error, "Not a directory");
}

// The saves folder is the user's alone: each folder made on the way is
// 0700, one already there keeps its mode.
TEST(Files, APrivateFolderIsMadeForTheUserAlone) {
  KitTestFolder folder;
  mkdir(folder.File("shared").c_str(), 0755);
  std::string error;
  EXPECT_TRUE(kit::MakePrivateFolder(folder.File("shared/data/varnok").c_str(), error)) << error;
  struct stat info;
  for (const char* made : {"shared/data", "shared/data/varnok"}) {
    ASSERT_EQ(stat(folder.File(made).c_str(), &info), 0) << made;
    EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
  }
  ASSERT_EQ(stat(folder.File("shared").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0755u);
  Put(folder.File("plain"), "x");
  EXPECT_FALSE(kit::MakePrivateFolder(folder.File("plain/varnok").c_str(), error));
  EXPECT_EQ(error, "Not a directory");
}

// A headless run's own saves folder: new, private, and removed whole with
// what was written into it, never what a link inside leads to.
TEST(Files, ATemporaryFolderIsRemovedWithEverythingInIt) {
  KitTestFolder folder;
  const std::string savedTmp = getenv("TMPDIR") ? getenv("TMPDIR") : "";
  setenv("TMPDIR", folder.path().c_str(), 1);
  const std::string own = kit::MakeTemporaryFolder("varnok-saves-");
  setenv("TMPDIR", savedTmp.c_str(), 1);
  ASSERT_EQ(own.rfind(folder.File("varnok-saves-"), 0), 0u) << own;
  struct stat info;
  ASSERT_EQ(stat(own.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  Put(folder.File("outside"), "kept");
  mkdir((own + "/screenshots").c_str(), 0700);
  Put(own + "/VarnokSave0.pdb", "save");
  Put(own + "/screenshots/shot.png", "png");
  ASSERT_EQ(symlink(folder.path().c_str(), (own + "/link").c_str()), 0);
  EXPECT_TRUE(kit::RemoveFolderTree(own.c_str()));
  EXPECT_FALSE(kit::FileExists(own.c_str()));
  EXPECT_TRUE(kit::FileExists(folder.File("outside").c_str()));
  EXPECT_TRUE(kit::RemoveFolderTree(own.c_str())) << "nothing there is nothing left";
}

}  // namespace
