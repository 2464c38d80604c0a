#include "kit/Game.h"

#include <signal.h>

#include <cstdio>
#include <string>

#include "kit/Backend.h"
#include "kit/Host.h"
#include "kit/Keys.h"
#include "kit/Screenshot.h"

namespace kit {

namespace {

volatile sig_atomic_t stop_signalled = 0;

void OnStopSignal(int) { stop_signalled = 1; }

// The game whose Run is under way; null between runs.
Game* running_game = nullptr;

// Makes a game the running one for the life of its Run, whichever way Run
// returns.
class RunningGameScope {
 public:
  explicit RunningGameScope(Game* game) : previous_(running_game) { running_game = game; }
  ~RunningGameScope() { running_game = previous_; }
  RunningGameScope(const RunningGameScope&) = delete;
  RunningGameScope& operator=(const RunningGameScope&) = delete;

 private:
  Game* previous_;
};

// While suspended nothing runs, so the loop only needs to look for the
// focus coming back now and then.
constexpr uint32_t kSuspendedWaitMs = 100;

}  // namespace

void InstallStopSignals() {
  struct sigaction action = {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a blocking wait should wake up
  // SIGHUP too: a closed terminal or a dropped ssh session is an ordinary
  // way out, and the automatic save must be written on it.
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGHUP, &action, nullptr);
  // A closed output (`varnok | true`, a launcher that dropped its pipe) must
  // not end the game without its automatic save: the line that can't be
  // written is dropped, and the write answers its error instead.
  signal(SIGPIPE, SIG_IGN);
}

int StopSignalled() { return stop_signalled ? 1 : 0; }

void QuitRunningGame(int status) {
  if (running_game) running_game->RequestQuit(status);
}

int Game::Run(Backend& backend, const char* title, int width, int height) {
  quit_requested_ = false;
  suspended_ = false;
  exit_status_ = 0;
  RunningGameScope scope(this);
  backend_ = &backend;
  const int status = RunOn(backend, title, width, height);
  backend_ = nullptr;
  return status;
}

int Game::RunOn(Backend& backend, const char* title, int width, int height) {
  if (!backend.Open(title, width, height)) {
    // The kit reports its own start-up failures; the game has not begun.
    ShowFatalError("The window could not be opened.");
    return 1;
  }
  if (!OnStart()) {
    backend.Close();
    return 1;
  }
  while (!quit_requested_ && !StopSignalled()) {
    Event event;
    while (!quit_requested_ && backend.PollEvent(event)) Dispatch(event);
    if (quit_requested_ || StopSignalled()) break;
    if (!suspended_) OnIdle();
    if (quit_requested_ || StopSignalled()) break;
    backend.WaitEvent(suspended_ ? kSuspendedWaitMs : IdleWaitMs());
  }
  OnStop();
  backend.Close();
  return exit_status_;
}

bool Game::HandleDesktopKey(const Event& event) {
  if (event.type != EventType::KeyDown && event.type != EventType::KeyUp) return false;
  if (event.key != kVkFullscreen && event.key != kVkScreenshot) return false;
  if (event.type == EventType::KeyUp || !backend_) return true;  // they act on key-down
  if (event.key == kVkFullscreen) {
    backend_->SetFullscreen(!backend_->IsFullscreen());
    OnWindowChanged();
  } else {
    TakeScreenshot();
  }
  return true;
}

void Game::TakeScreenshot() {
  int width = 0, height = 0;
  const uint16_t* frame = backend_->LastFrame(width, height);
  const std::string folder = SaveFolder().empty() ? ProgramFolder() : SaveFolder();
  std::string why;
  const std::string path = WriteScreenshot(folder, backend_->LocalSeconds(), frame, width, height, why);
  if (path.empty()) {
    std::fprintf(stderr, "varnok: the screenshot could not be written in %sscreenshots: %s\n", folder.c_str(),
                 why.c_str());
    return;
  }
  std::printf("Screenshot saved: %s\n", path.c_str());
  std::fflush(stdout);
}

void Game::Dispatch(const Event& event) {
  if (HandleDesktopKey(event)) return;
  switch (event.type) {
    case EventType::KeyDown:
      OnKeyDown(event.key);
      break;
    case EventType::KeyUp:
      OnKeyUp(event.key);
      break;
    case EventType::FocusLost:
      if (!suspended_) {
        suspended_ = true;
        OnSuspend();
      }
      break;
    case EventType::FocusGained:
      if (suspended_) {
        suspended_ = false;
        OnResume();
      }
      break;
    case EventType::Quit:
      quit_requested_ = true;
      break;
    case EventType::None:
      break;
  }
}

}  // namespace kit
