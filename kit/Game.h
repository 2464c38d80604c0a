#pragma once
#include <cstdint>

namespace kit {

class Backend;

// The game shell: owns the message loop and calls the application's hooks.
// Key events reach OnKeyDown/OnKeyUp with kit::VirtualKey codes; losing and
// regaining the focus suspend and resume; a quit request (window close,
// SIGINT, SIGTERM, SIGHUP, the end of a key script) leaves the loop, after
// which OnStop runs.
class Game {
 public:
  Game() = default;
  virtual ~Game() = default;

  // Opens the backend, calls OnStart and runs the loop until a quit request.
  // Returns the process exit status: 0 after a normal end, 1 when the
  // display or OnStart failed.
  int Run(Backend& backend, const char* title, int width, int height);

  // Asks the loop to end after the current event.
  void RequestQuit() { quit_requested_ = true; }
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

 private:
  void Dispatch(const struct Event& event);

  bool quit_requested_ = false;
  bool suspended_ = false;
};

// SIGINT, SIGTERM and SIGHUP become quit requests of the running loop.
void InstallStopSignals();
// 1 once one of them arrived.
int StopSignalled();

}  // namespace kit
