#include "kit/Host.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#ifdef VARNOK_HAVE_SDL
#include <SDL.h>
#endif

namespace kit {

namespace {

std::string program_folder;
std::string settings_path;
int instance_lock_fd = -1;  // held open for the life of the process

std::string WithTrailingSlash(std::string folder) {
  if (folder.empty()) return "./";
  if (folder.back() != '/') folder += '/';
  return folder;
}

std::string ExecutableFolder() {
  std::string buffer(4096, '\0');
  for (;;) {
    ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (n < 0) return "./";
    if (static_cast<size_t>(n) < buffer.size()) {
      buffer.resize(static_cast<size_t>(n));
      break;
    }
    buffer.resize(buffer.size() * 2);  // long install paths are fine
  }
  size_t slash = buffer.rfind('/');
  if (slash == std::string::npos) return "./";
  return buffer.substr(0, slash + 1);
}

std::string NonEmptyEnv(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : "";
}

std::string HomeFolder() {
  std::string home = NonEmptyEnv("HOME");
  if (!home.empty()) return home;
  if (struct passwd* entry = ::getpwuid(::getuid())) {
    if (entry->pw_dir && *entry->pw_dir) return entry->pw_dir;
  }
  return "";
}

}  // namespace

std::string ProgramFolder() {
  if (program_folder.empty()) program_folder = ExecutableFolder();
  return program_folder;
}

void SetProgramFolder(const std::string& folder) { program_folder = WithTrailingSlash(folder); }

std::string SettingsPath() {
  if (!settings_path.empty()) return settings_path;
  // The XDG base directory rules ignore relative values of XDG_CONFIG_HOME.
  std::string config = NonEmptyEnv("XDG_CONFIG_HOME");
  if (!config.empty() && config[0] == '/') return config + "/varnok/settings.ini";
  std::string home = HomeFolder();
  if (!home.empty()) return home + "/.config/varnok/settings.ini";
  return ProgramFolder() + "settings.ini";
}

void SetSettingsPath(const std::string& path) { settings_path = path; }

int AcquireSingleInstance(const char* name) {
  if (instance_lock_fd >= 0) return 1;
  std::string base = name && *name ? name : "varnok";
  std::string runtime = NonEmptyEnv("XDG_RUNTIME_DIR");
  std::string path = !runtime.empty()
                         ? runtime + "/" + base + ".lock"
                         : "/tmp/" + base + "-" + std::to_string(::getuid()) + ".lock";
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  // Without a lock file nobody can be told apart; better to run than to
  // refuse a game that may well be the only one.
  if (fd < 0) return 1;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return 0;
  }
  instance_lock_fd = fd;
  return 1;
}

void ShowFatalError(const char* message) {
  const char* text = message ? message : "";
  std::fprintf(stderr, "Fatal Error: %s\n", text);
#ifdef VARNOK_HAVE_SDL
  // Only while the window backend has video running: a headless run must
  // never stop on a box nobody will click.
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Fatal Error", text, nullptr);
  }
#endif
}

}  // namespace kit
