// Where the saved games go and what the program says when they can't be
// kept: each start's exit status, the first line it prints and the files
// of its folders before and after.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>

#include "core/SaveRecords.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// The logo, the title's "Start New Game", the intro skipped, the town; then
// quit, which keeps the game in the automatic save.
const char kNewGameKeys[] = "wait 120\npress action\nwait 5\npress soft2\nwait 10\nquit\n";
// The same where the title first offers the automatic save found: no.
const char kDeclineThenNewGameKeys[] =
    "wait 120\npress soft2\nwait 3\npress action\nwait 5\npress soft2\nwait 10\nquit\n";
// A size no save fits in: the run's files are cut there (with SIGXFSZ
// ignored, a write past it fails with "File too large"), as on a full disk.
constexpr rlim_t kFileSizeLimit = 4096;

class SaveFolder : public ::testing::Test {
 protected:
  // {dir} becomes the test's folder.
  std::string Expand(std::string text) const {
    for (size_t at; (at = text.find("{dir}")) != std::string::npos;) text.replace(at, 5, dir.path());
    return text;
  }
  // Every path under the test's folder, folders ending with '/', but the
  // files the test itself keeps there.
  std::set<std::string> Listing() const {
    std::set<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(dir.path())) {
      std::string path = fs::relative(entry.path(), dir.path()).string();
      if (path == "run.keys" || path == "output.txt" || path == "s.ini") continue;
      paths.insert(path + (entry.is_directory() && !entry.is_symlink() ? "/" : ""));
    }
    return paths;
  }
  // Mode bits of a folder the program made, for those that must be the
  // user's alone.
  unsigned ModeOf(const std::string& path) const {
    struct stat info;
    return stat(dir.File(path).c_str(), &info) == 0 ? unsigned(info.st_mode & 0777) : 0u;
  }

  TempDir dir;
};

TEST_F(SaveFolder, EachStartKeepsItsSavesWhereItShouldOrSaysWhyNot) {
  struct Case {
    const char* what;
    bool windowed;
    std::vector<std::string> arguments;
    std::vector<std::string> environment;  // NAME=VALUE, or NAME alone to remove it
    std::set<std::string> before;           // folders end with '/'; a .pdb holds an earlier game's save
    int status;
    std::string firstLine;
    std::set<std::string> after;
    std::string privateFolder;  // made by the program: mode 0700
    std::string keys = kNewGameKeys;
    bool fileSizeLimited = false;
  } cases[] = {
      {"--saves DIR: the automatic save goes there, in a folder made for it",
       false, {"--saves", "{dir}/saves/mine"}, {}, {}, 0, "", {"saves/", "saves/mine/", "saves/mine/VarnokSave0.pdb"},
       "saves/mine"},
      {"a headless run without --saves: a folder of its own, gone when it ends; the player's are never touched",
       false, {}, {"TMPDIR={dir}/tmp", "XDG_DATA_HOME={dir}/xdg", "HOME={dir}/home"}, {"tmp/"}, 0, "", {"tmp/"}, ""},
      {"a disk that takes no save at quit: said, status 1, the old automatic save kept",
       false, {"--saves", "{dir}/saves"}, {}, {"saves/", "saves/VarnokSave0.pdb"}, 1,
       "varnok: the game could not be saved in {dir}/saves: File too large",
       {"saves/", "saves/VarnokSave0.pdb"}, "", kDeclineThenNewGameKeys, true},
      {"--saves under a plain file: refused before anything plays",
       false, {"--saves", "{dir}/plain/saves"}, {}, {"plain"}, 2, "varnok: --saves {dir}/plain/saves: Not a directory",
       {"plain"}, ""},
      {"a window: $XDG_DATA_HOME/varnok", true, {},
       {"XDG_DATA_HOME={dir}/xdg", "HOME={dir}/home"}, {"runtime/"}, 0, "",
       {"runtime/", "runtime/varnok.lock", "xdg/", "xdg/varnok/"}, "xdg/varnok"},
      {"a window without XDG_DATA_HOME: ~/.local/share/varnok", true, {}, {"XDG_DATA_HOME", "HOME={dir}/home"},
       {"runtime/"}, 0, "",
       {"runtime/", "runtime/varnok.lock", "home/", "home/.local/", "home/.local/share/", "home/.local/share/varnok/"},
       "home/.local/share/varnok"},
      {"a second window while the first runs: said, status 1, nothing made", true, {},
       {"XDG_DATA_HOME={dir}/xdg", "HOME={dir}/home"}, {"runtime/", "runtime/varnok.lock"}, 1,
       "Varnok is already running.", {"runtime/", "runtime/varnok.lock"}, ""},
  };
  // An earlier game's automatic save, from a run of its own.
  std::ofstream(dir.File("run.keys")) << kNewGameKeys;
  ASSERT_EQ(RunProgram("varnok", {"--headless", "--keys", dir.File("run.keys"), "--saves", dir.File("earlier"),
                                  "--config", dir.File("s.ini")},
                       dir.File("output.txt")),
            0)
      << ReadText(dir.File("output.txt"));
  const std::string oldSave = ReadText(dir.File("earlier/VarnokSave0.pdb"));
  ASSERT_GT(oldSave.size(), kFileSizeLimit);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const std::string& path : Listing()) fs::remove_all(dir.File(path));
    for (const std::string& path : c.before) {
      if (path.back() == '/') fs::create_directories(dir.File(path));
      else std::ofstream(dir.File(path), std::ios::binary) << oldSave;
    }
    std::ofstream(dir.File("run.keys"), std::ios::trunc) << c.keys;
    if (fs::exists(dir.File("runtime"))) fs::permissions(dir.File("runtime"), fs::perms::owner_all);
    // The first window of the second start holds the lock as a running game does.
    int held = -1;
    if (c.before.count("runtime/varnok.lock")) {
      held = open(dir.File("runtime/varnok.lock").c_str(), O_RDWR | O_CLOEXEC);
      ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
    }
    EnvironmentChanges environment;
    std::vector<std::string> values;
    values.reserve(c.environment.size() + 4);
    for (const std::string& change : c.environment) {
      size_t eq = change.find('=');
      if (eq == std::string::npos) {
        environment.push_back({change, nullptr});
        continue;
      }
      values.push_back(Expand(change.substr(eq + 1)));
      environment.push_back({change.substr(0, eq), values.back().c_str()});
    }
    std::vector<std::string> arguments;
    for (const std::string& argument : c.arguments) arguments.push_back(Expand(argument));
    arguments.insert(arguments.end(), {"--config", dir.File("s.ini")});
    const std::string output = dir.File("output.txt");
    int status;
    if (c.windowed) {
      values.push_back(dir.File("runtime"));
      environment.insert(environment.end(), {{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"},
                                             {"XDG_RUNTIME_DIR", values.back().c_str()},
                                             {"ASAN_OPTIONS", "detect_leaks=0"}});
      status = RunProgramAndStop("varnok", arguments, 2, output, environment, 20);
    } else {
      arguments.insert(arguments.begin(), {"--headless", "--keys", dir.File("run.keys")});
      // The limit and the ignored signal pass to the program it starts.
      struct rlimit before;
      getrlimit(RLIMIT_FSIZE, &before);
      void (*signalBefore)(int) = SIG_DFL;
      if (c.fileSizeLimited) {
        struct rlimit limited = {kFileSizeLimit, before.rlim_max};
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
        signalBefore = signal(SIGXFSZ, SIG_IGN);
      }
      status = RunProgram("varnok", arguments, output, environment, 30);
      if (c.fileSizeLimited) {
        setrlimit(RLIMIT_FSIZE, &before);
        signal(SIGXFSZ, signalBefore);
      }
    }
    if (held >= 0) close(held);
    EXPECT_EQ(status, c.status) << ReadText(output);
    EXPECT_EQ(FirstLine(output), Expand(c.firstLine)) << ReadText(output);
    EXPECT_EQ(Listing(), c.after);
    if (c.before.count("saves/VarnokSave0.pdb")) {
      EXPECT_EQ(ReadText(dir.File("saves/VarnokSave0.pdb")), oldSave);
    }
    if (!c.privateFolder.empty()) {
      EXPECT_EQ(ModeOf(c.privateFolder), 0700u) << c.privateFolder;
    }
  }
}

// An automatic save that can't be read (damaged, or from a newer version)
// is never replaced without a word: the run keeps it aside beside itself
// and says so on stderr, and the automatic save at quit is a new file.
TEST_F(SaveFolder, AnUnreadableAutomaticSaveIsKeptAsideAndSaid) {
  std::ofstream(dir.File("run.keys")) << kNewGameKeys;
  ASSERT_EQ(RunProgram("varnok", {"--headless", "--keys", dir.File("run.keys"), "--saves", dir.File("earlier"),
                                  "--config", dir.File("s.ini")},
                       dir.File("output.txt")),
            0);
  std::string newer = ReadText(dir.File("earlier/VarnokSave0.pdb"));
  ASSERT_GT(newer.size(), 100u);
  // The header is the first record; its fourth byte is the version.
  const size_t header = ((size_t)(unsigned char)newer[78] << 24) | ((size_t)(unsigned char)newer[79] << 16) |
                        ((size_t)(unsigned char)newer[80] << 8) | (unsigned char)newer[81];
  newer.at(header + 3) = (char)(save_records::kVersion + 1);
  const std::pair<const char*, std::string> cases[] = {{"damaged", "the automatic save of an earlier game"},
                                                       {"from a newer version", newer}};
  // The title's message closed, then a new game, then quit.
  std::ofstream(dir.File("run.keys"), std::ios::trunc)
      << "wait 120\npress action\nwait 3\npress action\nwait 5\npress soft2\nwait 10\nquit\n";
  for (const auto& [what, bytes] : cases) {
    SCOPED_TRACE(what);
    const std::string saves = dir.File(std::string("saves-") + (what[0] == 'd' ? "damaged" : "newer"));
    fs::create_directories(saves);
    std::ofstream(saves + "/VarnokSave0.pdb", std::ios::binary) << bytes;
    const std::string output = dir.File("output.txt");
    EXPECT_EQ(RunProgram("varnok", {"--headless", "--keys", dir.File("run.keys"), "--saves", saves, "--config",
                                    dir.File("s.ini")},
                         output),
              0)
        << ReadText(output);
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(saves)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("VarnokSave0.pdb.unreadable-", 0) == 0) kept.push_back(name);
    }
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadText(saves + "/" + kept[0]), bytes) << "the old bytes are kept";
    EXPECT_EQ(FirstLine(output), "varnok: the saved game " + saves + "/VarnokSave0.pdb can't be loaded (damaged, or "
                                 "from a newer version); it is kept as " + saves + "/" + kept[0]);
    const std::string made = ReadText(saves + "/VarnokSave0.pdb");
    EXPECT_GT(made.size(), 1000u) << "the automatic save at quit is a new one";
    EXPECT_NE(made, bytes);
  }
}

}  // namespace
