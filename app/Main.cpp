// The program's entry: reads the command line, picks the window or the
// headless backend and runs the game on it with the game's screens.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "core/GameApp.h"
#include "kit/Backend.h"
#include "kit/Files.h"
#include "kit/Game.h"
#include "kit/HeadlessBackend.h"
#include "kit/Host.h"
#include "kit/KeyScript.h"
#include "kit/SdlBackend.h"
#include "screens/GameScreens.h"

namespace {

const char kUsage[] =
    "usage: varnok [--data DIR] [--saves DIR] [--config FILE]\n"
    "       varnok --headless --keys FILE [--shots DIR] [--data DIR] [--saves DIR] [--config FILE]\n"
    "  --data DIR     read the game data and worlds from DIR, not the program's folder\n"
    "  --saves DIR    keep the saved games in DIR (made when missing), not in\n"
    "                 $XDG_DATA_HOME/varnok (~/.local/share/varnok); a headless run\n"
    "                 without it keeps them in a folder of its own, removed at its end\n"
    "  --config FILE  use FILE as the settings file (its folder must exist), not\n"
    "                 $XDG_CONFIG_HOME/varnok/settings.ini (~/.config/varnok/settings.ini);\n"
    "                 a headless run without it uses a file of its own, removed at its end\n"
    "  --headless     run without a window on a virtual clock, keys from --keys FILE\n"
    "  --shots DIR    write the key script's shots and a sound log into DIR\n"
    "  --help, -h     print this and exit\n"
    "keys (the phone's keypad):\n"
    "  arrows             walk and turn; move in lists and menus\n"
    "  Enter              action: use what is ahead, take the pile underfoot, choose, end a battle turn\n"
    "  F1 or Q            left soft key, as labelled at the bottom left (attack, yes, ...)\n"
    "  F2 or W            right soft key, as labelled at the bottom right (cast, no, cancel, ...)\n"
    "  F8 or E            star: opens and closes the map, closes the character pages, leaves the inn\n"
    "  F9 or R            pound: the title menu over the game\n"
    "  Escape, Backspace  Back: erases a letter in name entry; otherwise little used\n"
    "  0-9                choose party member 1-4; letters in name entry (2-9, 0 a space)\n"
    "  F11, Alt+Enter     fullscreen on and off\n"
    "  F12                a screenshot into the saves folder's screenshots/\n";

struct Options {
  bool help = false;
  bool headless = false;
  std::string keys;
  std::string shots;
  std::string data;
  std::string saves;
  std::string config;
  bool configGiven = false;
};

// The folder of a headless run given no saves folder or no settings file:
// its own, holding the saves and the settings file it lacks, so that a
// test or a script never touches the player's saves or settings (nor
// plays with the player's settings), and gone when it ends.
class OwnRunFolder {
 public:
  OwnRunFolder() = default;
  ~OwnRunFolder() {
    if (!path.empty()) kit::RemoveFolderTree(path.c_str());
  }
  OwnRunFolder(const OwnRunFolder&) = delete;
  OwnRunFolder& operator=(const OwnRunFolder&) = delete;
  std::string path;
};

// Makes the folder the saves go in (--saves DIR, else the desktop's own)
// with the user's own rights. 0 after naming what is wrong with a folder
// the user gave; the default folder's failure is only reported, since the
// game can still be played, and a save that fails says so itself.
int PrepareSaveFolder(const std::string& given) {
  const std::string folder = given.empty() ? kit::DefaultSaveFolder() : given;
  std::string why;
  if (!kit::MakePrivateFolder(folder.c_str(), why)) {
    if (!given.empty()) {
      std::fprintf(stderr, "varnok: --saves %s: %s\n", given.c_str(), why.c_str());
      return 0;
    }
    std::fprintf(stderr, "varnok: the saves folder %s can't be made: %s\n", folder.c_str(), why.c_str());
  }
  kit::SetSaveFolder(folder);
  return 1;
}

// A settings file is written where it is asked for, never into a chain of
// folders made up from a typing error: the folder must be there already.
int CheckConfigFolder(const std::string& config) {
  if (config.empty()) return 1;
  size_t slash = config.rfind('/');
  std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : config.substr(0, slash);
  if (kit::IsFolder(folder.c_str())) return 1;
  std::fprintf(stderr, "varnok: --config %s: there is no folder %s\n", config.c_str(), folder.c_str());
  return 0;
}

// 1 when the arguments are good (options.help set for --help); 0 after
// printing what is wrong.
int ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) return 0;
      into = argv[++i];
      return 1;
    };
    int ok = 1;
    if (!strcmp(arg, "--help") || !strcmp(arg, "-h")) options.help = true;
    else if (!strcmp(arg, "--headless")) options.headless = true;
    else if (!strcmp(arg, "--keys")) ok = value(options.keys);
    else if (!strcmp(arg, "--shots")) ok = value(options.shots);
    else if (!strcmp(arg, "--data")) ok = value(options.data);
    else if (!strcmp(arg, "--saves")) ok = value(options.saves);
    else if (!strcmp(arg, "--config")) {
      ok = value(options.config);
      options.configGiven = true;
      // An empty name would quietly mean the player's own file.
      if (ok && options.config.empty()) {
        std::fprintf(stderr, "varnok: bad value '' for --config: a settings file is needed\n%s", kUsage);
        return 0;
      }
    } else ok = 0;
    if (!ok) {
      std::fprintf(stderr, "varnok: bad argument '%s'\n%s", arg, kUsage);
      return 0;
    }
  }
  if (options.help) return 1;
  if (options.headless && options.keys.empty()) {
    std::fprintf(stderr, "varnok: --headless needs --keys FILE\n%s", kUsage);
    return 0;
  }
  if (!options.headless && (!options.keys.empty() || !options.shots.empty())) {
    std::fprintf(stderr, "varnok: --keys and --shots need --headless\n%s", kUsage);
    return 0;
  }
  return CheckConfigFolder(options.config);
}

int RunHeadless(const Options& options) {
  kit::KeyScript script;
  if (!script.Load(options.keys.c_str())) {
    std::fprintf(stderr, "varnok: %s\n", script.error().c_str());
    return 2;
  }
  // A shots folder that can't be written would fail the run at its first
  // shot, after every key before it was played: stop before the first.
  std::string why;
  if (!options.shots.empty() && !kit::MakeOutputFolder(options.shots.c_str(), why)) {
    std::fprintf(stderr, "varnok: --shots %s: %s\n", options.shots.c_str(), why.c_str());
    return 2;
  }
  OwnRunFolder own;
  if (options.saves.empty() || !options.configGiven) {
    own.path = kit::MakeTemporaryFolder("varnok-run-");
    if (own.path.empty()) {
      std::fprintf(stderr,
                   "varnok: no folder of its own could be made for the saves and settings; give them with --saves DIR "
                   "and --config FILE\n");
      return 2;
    }
  }
  if (options.saves.empty()) kit::SetSaveFolder(own.path);
  if (!options.configGiven) kit::SetSettingsPath(own.path + "/settings.ini");
  kit::HeadlessBackend backend(script, options.shots);
  kit::SetCurrent(&backend);
  int status;
  {
    GameApp app(GameScreens::Shared());
    status = app.Run(backend, "Varnok", 176, 220);
  }
  kit::SetCurrent(nullptr);
  if (status == 0 && !backend.ok()) status = 1;
  return status;
}

int RunWindowed(const std::string& saves) {
  std::unique_ptr<kit::Backend> backend(kit::NewSdlBackend());
  if (!backend) {
    kit::ShowFatalError("This build has no window backend; run it with --headless.");
    return 1;
  }
  // The display first: a game that can't be seen must not hold the lock
  // and turn the next, visible start away.
  if (!kit::ConnectDisplay()) return 1;
  if (!kit::AcquireSingleInstance("varnok")) {
    kit::ShowNotice("Varnok is already running.");
    return 1;
  }
  if (saves.empty()) PrepareSaveFolder("");
  GameApp::ApplyWindowSettings(*backend);
  kit::SetCurrent(backend.get());
  int status;
  {
    GameApp app(GameScreens::Shared());
    status = app.Run(*backend, "Varnok", 176, 220);
  }
  kit::SetCurrent(nullptr);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  kit::InstallStopSignals();
  Options options;
  if (!ParseOptions(argc, argv, options)) return 2;
  if (options.help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (!options.data.empty()) kit::SetProgramFolder(options.data);
  if (options.configGiven) kit::SetSettingsPath(options.config);
  if (!options.saves.empty() && !PrepareSaveFolder(options.saves)) return 2;
  return options.headless ? RunHeadless(options) : RunWindowed(options.saves);
}
