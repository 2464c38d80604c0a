#include "kit/ImmediateStopScope.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "kit/Game.h"

namespace {

// With the game's stop handlers in place, a stop signal inside the scope
// ends the process with 1 before the line after it runs.
void StopInsideTheScope(int stopSignal) {
  kit::InstallStopSignals();
  kit::ImmediateStopScope scope;
  raise(stopSignal);
  _exit(9);
}

// After the scope, a stop signal only sets the loop's flag again: 7 when
// it did and the process went on.
void StopAfterTheScope(int stopSignal) {
  kit::InstallStopSignals();
  { kit::ImmediateStopScope scope; }
  raise(stopSignal);
  _exit(kit::StopSignalled() ? 7 : 8);
}

// As SDL shows its box: the scope's owner forks a child that only waits
// (here for at most 20 s) and, once the child runs, gets a stop signal.
// Run in a process that adopts the orphans, so the child's end can be
// read: 7 when the owner ended with 1 and its child was killed with it,
// not left behind.
void StopWithAForkedChild(int stopSignal) {
  prctl(PR_SET_CHILD_SUBREAPER, 1);
  int child_runs[2], child_pid[2];
  if (pipe(child_runs) != 0 || pipe(child_pid) != 0) _exit(10);
  const pid_t owner = fork();
  if (owner == 0) {
    kit::InstallStopSignals();
    kit::ImmediateStopScope scope;
    if (fork() == 0) {
      alarm(20);
      const pid_t self = getpid();
      if (write(child_runs[1], &self, sizeof self) != sizeof self) _exit(11);
      for (;;) pause();
    }
    pid_t child = 0;
    if (read(child_runs[0], &child, sizeof child) != sizeof child) _exit(12);
    if (write(child_pid[1], &child, sizeof child) != sizeof child) _exit(13);
    raise(stopSignal);
    _exit(9);
  }
  pid_t child = 0;
  if (read(child_pid[0], &child, sizeof child) != sizeof child) _exit(14);
  int owner_status = 0, child_status = 0;
  waitpid(owner, &owner_status, 0);
  waitpid(child, &child_status, 0);
  const bool owner_ended = WIFEXITED(owner_status) && WEXITSTATUS(owner_status) == 1;
  const bool child_killed = WIFSIGNALED(child_status) && WTERMSIG(child_status) == SIGKILL;
  _exit(owner_ended && child_killed ? 7 : 8);
}

// A wait that never looks at the stop flag (a message box) must still end
// on Ctrl+C, a stop request or a closed terminal, the box's own process
// with it, and the loop must get its stop requests back after it.
TEST(ImmediateStopScopeDeathTest, AStopEndsTheProcessAndItsForksInsideAndReachesTheLoopAfter) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (int stopSignal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(stopSignal);
    EXPECT_EXIT(StopInsideTheScope(stopSignal), ::testing::ExitedWithCode(1), "");
    EXPECT_EXIT(StopWithAForkedChild(stopSignal), ::testing::ExitedWithCode(7), "");
    EXPECT_EXIT(StopAfterTheScope(stopSignal), ::testing::ExitedWithCode(7), "");
  }
}

}  // namespace
