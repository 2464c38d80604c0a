// What a new user meets first: each command line's exit status and the
// first line it prints, the start without a display.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

class CommandLine : public ::testing::Test {
 protected:
  void SetUp() override {
    Write("run.keys", "wait 1\nquit\n");
    Write("bom.keys", "\xEF\xBB\xBFwait 2 # let the logo settle\npress action   # and go on\nquit\n");
    std::string many;
    while (many.size() <= (1u << 20)) many += "wait 1\n";
    Write("big.keys", many);
    Write("big.ini", std::string((1u << 20) + 1, 'x'));
    Write("plain", "not a folder\n");
    std::ifstream built(std::string(VARNOK_BIN_DIR) + "/VarnokData.pdb", std::ios::binary);
    std::string head(500, '\0');
    built.read(head.data(), head.size());
    Write("cut.pdb", head);
    std::filesystem::create_directories(dir.File("empty"));
    std::filesystem::create_directories(dir.File("fifo"));
    mkfifo(dir.File("fifo/VarnokData.pdb").c_str(), 0644);
  }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(dir.File(name), std::ios::binary) << text;
  }
  // {dir}, {src} and {bin} in a text become the folders they name.
  std::string Expand(std::string text) const {
    const std::pair<std::string, std::string> names[] = {
        {"{dir}", dir.path()}, {"{src}", VARNOK_SOURCE_DIR}, {"{bin}", VARNOK_BIN_DIR}};
    for (const auto& [name, value] : names) {
      for (size_t at; (at = text.find(name)) != std::string::npos;) text.replace(at, name.size(), value);
    }
    return text;
  }

  TempDir dir;
};

TEST_F(CommandLine, EachGivesItsStatusAndNamesWhatIsWrong) {
  struct Case {
    const char* program;
    std::vector<std::string> arguments;
    int status;
    std::string firstLine;  // ending in "..." only the start is compared
  } cases[] = {
      {"varnok", {"--help"}, 0, "usage: varnok [--data DIR] [--saves DIR] [--config FILE]"},
      {"varnok", {"-h"}, 0, "usage: varnok [--data DIR] [--saves DIR] [--config FILE]"},
      {"varnok", {"--bogus"}, 2, "varnok: bad argument '--bogus'"},
      {"varnok", {"--keys", "{dir}/run.keys"}, 2, "varnok: --keys and --shots need --headless"},
      {"varnok-databuild", {"--help"}, 0, "usage: varnok-databuild --data DIR --out DIR"},
      {"varnok-databuild", {"-h"}, 0, "usage: varnok-databuild --data DIR --out DIR"},
      {"varnok-databuild", {"--bogus", "x"}, 2, "usage: varnok-databuild --data DIR --out DIR"},
      // Key scripts: the reason a file can't be used, and what is accepted.
      {"varnok", {"--headless", "--keys", "{dir}/missing.keys", "--config", "{dir}/s.ini"}, 2,
       "varnok: {dir}/missing.keys: cannot be read: No such file or directory"},
      {"varnok", {"--headless", "--keys", "{dir}/big.keys", "--config", "{dir}/s.ini"}, 2,
       "varnok: {dir}/big.keys: cannot be read: is larger than 1 MB"},
      {"varnok", {"--headless", "--keys", "/dev/zero", "--config", "{dir}/s.ini"}, 2,
       "varnok: /dev/zero: cannot be read: is a device, not a file"},
      {"varnok", {"--headless", "--keys", "{dir}/bom.keys", "--config", "{dir}/s.ini"}, 0, ""},
      // Folders and files the run needs are checked before any key plays.
      {"varnok", {"--headless", "--keys", "{dir}/run.keys", "--shots", "{dir}/plain/shots", "--config", "{dir}/s.ini"},
       2, "varnok: --shots {dir}/plain/shots: Not a directory"},
      {"varnok", {"--headless", "--keys", "{dir}/run.keys", "--config", ""}, 2,
       "varnok: bad value '' for --config: a settings file is needed"},
      {"varnok", {"--config", "{dir}/none/settings.ini"}, 2,
       "varnok: --config {dir}/none/settings.ini: there is no folder {dir}/none"},
      {"varnok", {"--headless", "--keys", "{dir}/run.keys", "--config", "{dir}/big.ini"}, 0,
       "varnok: settings file {dir}/big.ini: is larger than 1 MB; the defaults are used and the file is left as it is"},
      // The game data: where it was looked for, and what --data wants.
      {"varnok", {"--headless", "--keys", "{dir}/run.keys", "--data", "{dir}/empty", "--config", "{dir}/s.ini"}, 1,
       "Fatal Error: The game data VarnokData.pdb is missing or damaged in {dir}/empty/."},
      {"varnok", {"--headless", "--keys", "{dir}/run.keys", "--data", "{src}/data", "--config", "{dir}/s.ini"}, 1,
       "Fatal Error: The game data VarnokData.pdb is missing or damaged in {src}/data/. That folder holds map "
       "sources; --data wants the built files, found beside the executable (..."},
      {"varnok", {"--headless", "--keys", "{dir}/run.keys", "--data", "{dir}/fifo", "--config", "{dir}/s.ini"}, 1,
       "Fatal Error: The game data VarnokData.pdb is missing or damaged in {dir}/fifo/."},
      // Listing tells an unreadable file from a foreign one and a cut one.
      {"varnok-databuild", {"--list", "{dir}/missing.pdb"}, 1,
       "varnok-databuild: {dir}/missing.pdb cannot be read: No such file or directory"},
      {"varnok-databuild", {"--list", "{dir}/run.keys"}, 1, "varnok-databuild: {dir}/run.keys is not a database of ours"},
      {"varnok-databuild", {"--list", "{dir}/cut.pdb"}, 1, "varnok-databuild: {dir}/cut.pdb is cut short"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> arguments;
    std::string shown = c.program;
    for (const std::string& argument : c.arguments) {
      arguments.push_back(Expand(argument));
      shown += " " + argument;
    }
    SCOPED_TRACE(shown);
    const std::string output = dir.File("output.txt");
    EXPECT_EQ(RunProgram(c.program, arguments, output, {}, 20), c.status) << ReadText(output);
    std::string expected = Expand(c.firstLine);
    std::string line = FirstLine(output);
    if (expected.size() >= 3 && expected.compare(expected.size() - 3, 3, "...") == 0) {
      expected.resize(expected.size() - 3);
      line.resize(std::min(line.size(), expected.size()));
    }
    EXPECT_EQ(line, expected) << ReadText(output);
  }
}

// A build without the window backend has no windowed game to end.
#ifdef VARNOK_HAVE_SDL
// Without a display SDL would fall back on a windowless driver and run a
// game nobody sees, holding the lock against the next start.
TEST_F(CommandLine, WithoutADisplayTheWindowedGameEndsAtOnceAndLeavesNoLock) {
  const std::string runtime = dir.File("runtime");
  ASSERT_TRUE(std::filesystem::create_directories(runtime));
  std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
  const EnvironmentChanges noDisplay = {
      {"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", nullptr}, {"SDL_VIDEODRIVER", nullptr},
      {"XDG_RUNTIME_DIR", runtime.c_str()}};
  const std::string output = dir.File("output.txt");
  // A game that ran instead of ending would be stopped at the run's limit
  // and answer -1, not 1.
  EXPECT_EQ(RunProgram("varnok", {"--config", dir.File("s.ini")}, output, noDisplay, 3), 1) << ReadText(output);
  EXPECT_NE(ReadText(output).find("varnok: no display (is DISPLAY or WAYLAND_DISPLAY set?)\n"), std::string::npos)
      << ReadText(output);
  EXPECT_TRUE(std::filesystem::is_empty(runtime)) << "the lock was taken";
}
#endif

}  // namespace
