#include "core/GameApp.h"

#include <cstdio>
#include <string>

#include "core/GameCore.h"
#include "kit/Backend.h"
#include "kit/Files.h"
#include "kit/Host.h"
#include "kit/Keys.h"
#include "platform/Canvas.h"
#include "platform/FileSystem.h"
#include "platform/GameKey.h"
#include "platform/RandomGenerator.h"
#include "platform/Settings.h"

namespace {

// Says which file the game can't start without and where it was looked
// for. A folder of map sources is the likeliest mistake (--data pointed at
// the sources, not at the build), so that case also says where the built
// files are.
std::string MissingDataMessage(const char* file, const std::string& folder) {
  std::string message = std::string(file) + " is missing or damaged in " + folder + ".";
  bool sources = !kit::ListFiles(folder.c_str(), "*.map").empty() ||
                 !kit::ListFiles((folder + "world").c_str(), "*.map").empty();
  if (sources) {
    message += " That folder holds map sources; --data wants the built files, found beside the executable (" +
               kit::ExecutableFolder() + ").";
  }
  return message;
}

const char kFullscreenSetting[] = "Fullscreen";
const char kWindowScaleSetting[] = "WindowScale";

}  // namespace

GameApp::GameApp(ScreenFactory& screens) : screenFactory(screens) {}

GameApp::~GameApp() {
  delete game;
  game = nullptr;
}

int GameApp::OnStart() {
  SeedRandom(kit::TickCount());
  lastTick = 0;
  game = new GameCore;
  // Without its game data the program can show nothing, and without its
  // main world every new game would fail after the intro: either stops the
  // start, saying which file is wrong.
  const char* missing = nullptr;
  if (!game->Init(7, screenFactory)) missing = "The game data VarnokData.pdb";
  else if (!game->MainWorldCanStart()) missing = "The main world Varnok.pdb";
  if (missing) {
    std::string message = MissingDataMessage(missing, kit::ProgramFolder());
    if (!game->missingRecords.IsEmpty()) message += std::string(" It lacks ") + game->missingRecords.CStr() + ".";
    kit::ShowFatalError(message.c_str());
    delete game;
    game = nullptr;
    return 0;
  }
  return 1;
}

void GameApp::OnStop() {
  // A game that could not be kept must not end as if it had been: the old
  // automatic save is left as it was, and the player is told why.
  KeepWindowSettings();  // the player may have resized it
  if (game) {
    game->fileSystem->lastFailure.Clear();
    if (!game->SaveAtEnd()) {
      ReportFailedSave(kit::SaveFolder().empty() ? kit::ProgramFolder() : kit::SaveFolder(),
                       game->fileSystem->lastFailure.CStr());
      RequestQuit(1);
    }
  }
  delete game;
  game = nullptr;
}

void GameApp::ApplyWindowSettings(kit::Backend& backend) {
  const std::string path = kit::SettingsPath();
  const u32 scale = ReadSettingDword(path.c_str(), kWindowScaleSetting, 0);
  const u32 fullscreen = ReadSettingDword(path.c_str(), kFullscreenSetting, 0);
  backend.SetWindowStart(scale <= 16 ? (int)scale : 0, fullscreen != 0);
}

void GameApp::OnWindowChanged() { KeepWindowSettings(); }

void GameApp::KeepWindowSettings() {
  kit::Backend* window = backend();
  if (!window || window->WindowScale() <= 0) return;
  const std::string path = kit::SettingsPath();
  WriteSettingDword(path.c_str(), kFullscreenSetting, window->IsFullscreen() ? 1 : 0);
  WriteSettingDword(path.c_str(), kWindowScaleSetting, (u32)window->WindowScale());
}

void GameApp::ReportFailedSave(const std::string& folder, const char* reason) {
  std::string shown = folder;
  if (shown.size() > 1 && shown.back() == '/') shown.pop_back();
  std::fprintf(stderr, "varnok: the game could not be saved in %s: %s\n", shown.c_str(),
               reason && *reason ? reason : "the save could not be written");
}

void GameApp::OnIdle() {
  if (IsSuspended()) return;
  u32 now = kit::TickCount();
  if (now < lastTick) lastTick = now;  // the counter wrapped
  if (now - lastTick < kTickMs) return;
  if (game) game->Tick();
  // The 30 ms count from the end of the tick: a slow tick delays the next.
  lastTick = kit::TickCount();
  kit::Sleep(1);
}

u32 GameApp::IdleWaitMs() {
  if (!game) return 100;
  u32 now = kit::TickCount();
  if (now < lastTick) return 0;
  u32 elapsed = now - lastTick;
  return elapsed >= kTickMs ? 0 : kTickMs - elapsed;
}

void GameApp::OnResume() {
  if (game && game->canvas) game->canvas->ShowWholeFrame();
}

u32 GameApp::TranslateKeyDown(u32 key) {
  if (key >= kit::kVkDigit0 && key <= kit::kVkDigit9) return key;
  switch (key) {
    case kit::kVkAction: return kKeyAction;
    case kit::kVkLeft: return kKeyLeft;
    case kit::kVkUp: return kKeyUp;
    case kit::kVkRight: return kKeyRight;
    case kit::kVkDown: return kKeyDown;
    default: return 0;
  }
}

u32 GameApp::TranslateKeyUp(u32 key) {
  switch (key) {
    case kit::kVkBack: return kKeyBack;
    case kit::kVkSoftLeft: return kKeySoftLeft;
    case kit::kVkSoftRight: return kKeySoftRight;
    case kit::kVkStar: return kKeyStar;
    case kit::kVkPound: return kKeyPound;
    default: return 0;
  }
}

void GameApp::DeliverKey(u32 gameKey) {
  if (IsSuspended() || !gameKey || !game) return;
  u32 scratch = 0;  // what a screen writes here is ignored
  game->HandleKey(gameKey, &scratch);
}

void GameApp::OnKeyDown(u32 key) { DeliverKey(TranslateKeyDown(key)); }

void GameApp::OnKeyUp(u32 key) { DeliverKey(TranslateKeyUp(key)); }
