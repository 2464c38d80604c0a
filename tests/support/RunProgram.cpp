/*
 * Starts built programs as child processes for tests and reads back the files they leave. The
 * public runners all go through Spawn, which forks, sets up output and environment in the child
 * alone and executes the program, while the parent polls in WaitAtMost until the child ends or its
 * time is up.
 */
#include "support/RunProgram.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace {

// Waits for the child for at most timeoutSeconds; then kills it. With
// stopAfterSeconds it is sent SIGTERM once that much time has gone.
int WaitAtMost(pid_t child, int timeoutSeconds, int stopAfterSeconds) {
  const long kStepMs = 10;
  for (long waited = 0;; waited += kStepMs) {
    int status = 0;
    pid_t done = waitpid(child, &status, WNOHANG);
    // A program ended by a signal has no exit status and gives -1; one that handles SIGTERM and
    // exits by itself gives its own status.
    if (done == child) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (done < 0) return -1;
    // The count moves in steps of 10 ms, so it meets the stop time exactly once: with 2 seconds,
    // at 2000, after 200 sleeps.
    if (stopAfterSeconds > 0 && waited == stopAfterSeconds * 1000L) kill(child, SIGTERM);
    if (waited >= timeoutSeconds * 1000L) {
      kill(child, SIGKILL);
      // SIGKILL cannot be caught, so this wait ends soon, and it reaps the child so that no zombie
      // stays behind.
      waitpid(child, &status, 0);
      return -1;
    }
    struct timespec step = {0, kStepMs * 1000000L};
    nanosleep(&step, nullptr);
  }
}

// How the child's standard output and error are set up before it runs.
enum class Output { kToFile, kClosedPipe };

int Spawn(const std::string& name, const std::vector<std::string>& arguments, Output output,
          const std::string& outputPath, const EnvironmentChanges& environment, int timeoutSeconds,
          int stopAfterSeconds) {
  std::string program = std::string(VARNOK_BIN_DIR) + "/" + name;
  // execv wants writable char pointers ending in a null. They point into program and copies, so
  // neither may change or go before the call.
  std::vector<char*> argv;
  argv.push_back(program.data());
  std::vector<std::string> copies(arguments);
  for (std::string& argument : copies) argv.push_back(argument.data());
  argv.push_back(nullptr);
  // The reading end is closed before the child exists, so its very first
  // write finds nobody to read it.
  int pipeEnds[2] = {-1, -1};
  if (output == Output::kClosedPipe) {
    if (pipe(pipeEnds) != 0) return -1;
    close(pipeEnds[0]);
  }
  pid_t child = fork();
  if (child < 0) {
    if (pipeEnds[1] >= 0) close(pipeEnds[1]);
    return -1;
  }
  if (child == 0) {
    int fd = outputPath.empty() ? -1 : open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (output == Output::kClosedPipe) {
      dup2(pipeEnds[1], 1);
      close(pipeEnds[1]);
      // An ignored signal stays ignored across execv, so the default has to be restored here.
      signal(SIGPIPE, SIG_DFL);
    } else if (fd >= 0) {
      dup2(fd, 1);
    }
    if (fd >= 0) {
      // In file mode both streams share one open file and its offset, so neither overwrites the
      // other's text.
      dup2(fd, 2);
      close(fd);
    }
    for (const auto& [variable, value] : environment) {
      if (value) setenv(variable.c_str(), value, 1);
      else unsetenv(variable.c_str());
    }
    execv(program.c_str(), argv.data());
    // Reached only when execv fails; the caller then gets 127. _exit skips the exit handlers and
    // stdio buffers inherited from the test.
    _exit(127);
  }
  if (pipeEnds[1] >= 0) close(pipeEnds[1]);
  return WaitAtMost(child, timeoutSeconds, stopAfterSeconds);
}

}  // namespace

int RunProgram(const std::string& name, const std::vector<std::string>& arguments,
               const std::string& outputPath, const EnvironmentChanges& environment, int timeoutSeconds) {
  return RunProgramAndStop(name, arguments, 0, outputPath, environment, timeoutSeconds);
}

int RunProgramAndStop(const std::string& name, const std::vector<std::string>& arguments, int stopAfterSeconds,
                      const std::string& outputPath, const EnvironmentChanges& environment, int timeoutSeconds) {
  return Spawn(name, arguments, Output::kToFile, outputPath, environment, timeoutSeconds, stopAfterSeconds);
}

int RunProgramWithClosedOutput(const std::string& name, const std::vector<std::string>& arguments,
                               const std::string& errorPath, int timeoutSeconds) {
  return Spawn(name, arguments, Output::kClosedPipe, errorPath, {}, timeoutSeconds, 0);
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  // A file that cannot be opened reads as "", just like an empty one.
  text << in.rdbuf();
  return text.str();
}

std::string FirstLine(const std::string& path) {
  std::string text = ReadText(path);
  // Without a newline find gives npos, and the whole text is returned.
  return text.substr(0, text.find('\n'));
}
