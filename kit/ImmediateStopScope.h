#pragma once
#include <signal.h>

namespace kit {

// While one lives, SIGINT, SIGTERM and SIGHUP end the process at once with
// status 1 instead of asking the running loop to quit: for a wait inside
// code that never looks at the loop's stop flag (SDL's message box, which
// runs an event loop of its own) and that holds nothing to save. A process
// forked while it lives ends with this one: SDL shows its box from a child
// process and only waits for it, and a box left behind would stay on the
// screen and keep every file this process holds open (the single-instance
// lock among them). The handlers that were there before are put back when
// it ends, so a stop request after it reaches the loop again.
class ImmediateStopScope {
 public:
  ImmediateStopScope();
  ~ImmediateStopScope();
  ImmediateStopScope(const ImmediateStopScope&) = delete;
  ImmediateStopScope& operator=(const ImmediateStopScope&) = delete;

 private:
  static constexpr int kSignalCount = 3;
  struct sigaction previous_[kSignalCount];
};

}  // namespace kit
