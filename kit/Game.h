#pragma once
#include <cstdint>

namespace kit {

class Backend;

// The game shell: owns the message loop and calls the application's hooks.
// Key events reach OnKeyDown/OnKeyUp with kit::VirtualKey codes; losing and
// regaining the focus suspend and resume; a quit request (window close,
// SIGINT, SIGTERM, SIGHUP, the end of a key script, QuitRunningGame) leaves the
// loop, after which OnStop runs. Nothing else ends the process (a stop
// signal while a start-up failure's box is up aside, see ShowFatalError):
// the status goes back to main through Run. The desktop's own keys never reach the
// hooks: the fullscreen key toggles the backend's fullscreen (and calls
// OnWindowChanged), the screenshot key writes the last frame shown as PNG
// into the saves folder's screenshots/ and says where on stdout.
class Game {
 public:
  Game() = default;
  virtual ~Game() = default;

  // Opens the backend, calls OnStart and runs the loop until a quit request.
  // Returns the process exit status: the one the quit request gave (0 for a
  // window close, a signal or the end of a key script) unless OnStop asked
  // for another with RequestQuit (a game that could not be saved at the
  // end), 1 when the display or OnStart failed.
  int Run(Backend& backend, const char* title, int width, int height);

  // Asks the loop to end after the current event, Run then returning status.
  void RequestQuit(int status = 0) {
    quit_requested_ = true;
    exit_status_ = status;
  }
  bool IsSuspended() const { return suspended_; }

 protected:
  virtual int OnStart() { return 1; }
  virtual void OnStop() {}
  virtual void OnIdle() {}
  virtual void OnSuspend() {}
  virtual void OnResume() {}
  virtual void OnKeyDown(uint32_t key) {}
  virtual void OnKeyUp(uint32_t key) {}
  // How long the loop may wait for an event before it calls OnIdle again.
  // Pacing lives in OnIdle; this only keeps an idle loop from spinning.
  virtual uint32_t IdleWaitMs() { return 1; }
  // After the fullscreen key changed the window, for the application to
  // keep what it wants of it.
  virtual void OnWindowChanged() {}
  // The backend of the Run under way; null outside Run.
  Backend* backend() const { return backend_; }

 private:
  // Run's body: open, start, the loop, stop and close.
  int RunOn(Backend& backend, const char* title, int width, int height);
  void Dispatch(const struct Event& event);
  // 1 when the key is one of the desktop's own, handled here.
  bool HandleDesktopKey(const struct Event& event);
  void TakeScreenshot();

  Backend* backend_ = nullptr;
  bool quit_requested_ = false;
  bool suspended_ = false;
  int exit_status_ = 0;
};

// RequestQuit(status) on the game whose Run is under way, for code deep in
// the game that has no way to it; nothing when no loop runs.
void QuitRunningGame(int status);

// SIGINT, SIGTERM and SIGHUP become quit requests of the running loop;
// SIGPIPE is ignored, so a closed standard output drops the lines written
// to it and the game goes on.
void InstallStopSignals();
// 1 once one of them arrived.
int StopSignalled();

}  // namespace kit
