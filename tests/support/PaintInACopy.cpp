#include "support/PaintInACopy.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "core/GameCore.h"
#include "platform/Canvas.h"

namespace {

// A paint that has not sent its frame in this long hangs.
constexpr int kPaintTimeoutMs = 30000;

void WriteAll(int fd, const u8* bytes, size_t size) {
  while (size > 0) {
    const ssize_t written = write(fd, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes += written;
    size -= (size_t)written;
  }
}

// Reads up to size bytes; fewer when the writer closed or timed out.
size_t ReadAll(int fd, u8* bytes, size_t size) {
  size_t got = 0;
  while (got < size) {
    pollfd waiting{fd, POLLIN, 0};
    const int ready = poll(&waiting, 1, kPaintTimeoutMs);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) break;
    const ssize_t read_now = read(fd, bytes + got, size - got);
    if (read_now < 0 && errno == EINTR) continue;
    if (read_now <= 0) break;
    got += (size_t)read_now;
  }
  return got;
}

}  // namespace

CopiedPaint PaintInACopy(GameCore& game, const std::function<void(GameCore&)>& paint) {
  CopiedPaint result;
  if (!game.canvas) {
    result.failure = "no canvas";
    return result;
  }
  int pipeFds[2];
  if (pipe(pipeFds) != 0) {
    result.failure = "no pipe for the copy";
    return result;
  }
  const pid_t child = fork();
  if (child < 0) {
    close(pipeFds[0]);
    close(pipeFds[1]);
    result.failure = "no copy of the process";
    return result;
  }
  if (child == 0) {
    // The copy: paint, send the frame, and end without running anything
    // of the parent's exit (its buffered output, its leak check).
    close(pipeFds[0]);
    paint(game);
    WriteAll(pipeFds[1], game.canvas->frameBuffer, Canvas::kPixelCount);
    close(pipeFds[1]);
    _exit(0);
  }
  close(pipeFds[1]);
  result.frame.resize(Canvas::kPixelCount);
  const size_t got = ReadAll(pipeFds[0], result.frame.data(), result.frame.size());
  close(pipeFds[0]);
  if (got < result.frame.size()) kill(child, SIGKILL);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (got < result.frame.size()) {
    result.failure = WIFSIGNALED(status) ? "the paint crashed (signal " + std::to_string(WTERMSIG(status)) + ")"
                                         : "the paint sent no whole frame";
    result.frame.clear();
  }
  return result;
}
