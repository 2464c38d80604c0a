#include "kit/ImmediateStopScope.h"

#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace kit {

namespace {

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The process whose scope is alive; 0 while none is.
volatile sig_atomic_t scope_owner = 0;

// Only async-signal-safe calls here: the signal may cut into anything.
void EndAtOnce(int) { _exit(1); }

// Runs in every forked child. One forked inside the scope is killed when
// its parent ends; a parent that ended before this line leaves the child
// with another parent already, and the child ends by itself.
void EndWithTheScopesOwner() {
  const pid_t owner = scope_owner;
  if (owner == 0) return;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != owner) _exit(1);
}

void WatchForks() {
  static const bool registered = pthread_atfork(nullptr, nullptr, EndWithTheScopesOwner) == 0;
  (void)registered;
}

}  // namespace

ImmediateStopScope::ImmediateStopScope() {
  static_assert(sizeof(kStopSignals) / sizeof(kStopSignals[0]) == kSignalCount);
  WatchForks();
  scope_owner = getpid();
  struct sigaction action = {};
  action.sa_handler = EndAtOnce;
  sigemptyset(&action.sa_mask);
  for (int i = 0; i < kSignalCount; ++i) sigaction(kStopSignals[i], &action, &previous_[i]);
}

ImmediateStopScope::~ImmediateStopScope() {
  for (int i = 0; i < kSignalCount; ++i) sigaction(kStopSignals[i], &previous_[i], nullptr);
  scope_owner = 0;
}

}  // namespace kit
