#include "kit/Host.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#ifdef VARNOK_HAVE_SDL
#include <SDL.h>

#include "kit/Game.h"
#include "kit/ImmediateStopScope.h"
#include "kit/SdlBackend.h"
#endif

namespace kit {

namespace {

std::string program_folder;
std::string settings_path;
std::string save_folder;
int instance_lock_fd = -1;  // held open for the life of the process

std::string WithTrailingSlash(std::string folder) {
  if (folder.empty()) return "./";
  if (folder.back() != '/') folder += '/';
  return folder;
}

std::string FolderOfExecutable() {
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

// The XDG base directory rules ignore relative values.
std::string AbsoluteEnv(const char* name) {
  std::string value = NonEmptyEnv(name);
  return !value.empty() && value[0] == '/' ? value : "";
}

// A folder of this user's alone: made when missing, and refused when it is
// anything but a real folder this user owns and only this user can write.
bool IsOwnFolder(const std::string& folder) {
  struct stat info;
  return ::lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid() &&
         (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

std::string LockFolder() {
  std::string runtime = AbsoluteEnv("XDG_RUNTIME_DIR");
  if (!runtime.empty()) return runtime;
  std::string cache = AbsoluteEnv("XDG_CACHE_HOME");
  if (cache.empty()) {
    std::string home = HomeFolder();
    if (home.empty()) return "";
    cache = home + "/.cache";
  }
  ::mkdir(cache.c_str(), 0700);
  std::string folder = cache + "/varnok";
  ::mkdir(folder.c_str(), 0700);
  return IsOwnFolder(folder) ? folder : "";
}

#ifdef VARNOK_HAVE_SDL
// SDL's box waits for its click in an event loop of its own, which never
// looks at the stop flag: while it is up, a stop request ends the process
// at once with status 1, the status the program ends with after either box.
// Neither box holds anything to save. A stop that came before the box
// shows none.
void ShowBoxUntilClickedOrStopped(Uint32 flags, const char* title, const char* text) {
  ImmediateStopScope stop_ends_the_process;
  if (StopSignalled()) return;
  SDL_ShowSimpleMessageBox(flags, title, text, nullptr);
}
#endif

}  // namespace

std::string ProgramFolder() {
  if (program_folder.empty()) program_folder = FolderOfExecutable();
  return program_folder;
}

std::string ExecutableFolder() { return FolderOfExecutable(); }

void SetProgramFolder(const std::string& folder) { program_folder = WithTrailingSlash(folder); }

std::string SettingsPath() { return settings_path.empty() ? DefaultSettingsPath() : settings_path; }

std::string DefaultSettingsPath() {
  std::string config = AbsoluteEnv("XDG_CONFIG_HOME");
  if (!config.empty()) return config + "/varnok/settings.ini";
  std::string home = HomeFolder();
  if (!home.empty()) return home + "/.config/varnok/settings.ini";
  return ProgramFolder() + "settings.ini";
}

void SetSettingsPath(const std::string& path) { settings_path = path; }

std::string SaveFolder() { return save_folder; }

void SetSaveFolder(const std::string& folder) { save_folder = folder.empty() ? "" : WithTrailingSlash(folder); }

std::string DefaultSaveFolder() {
  std::string data = AbsoluteEnv("XDG_DATA_HOME");
  if (!data.empty()) return data + "/varnok/";
  std::string home = HomeFolder();
  if (!home.empty()) return home + "/.local/share/varnok/";
  return ProgramFolder();
}

int AcquireSingleInstance(const char* name) {
  if (instance_lock_fd >= 0) return 1;
  std::string base = name && *name ? name : "varnok";
  std::string folder = LockFolder();
  // Without a lock file nobody can be told apart; better to run than to
  // refuse a game that may well be the only one.
  if (folder.empty()) return 1;
  std::string path = folder + "/" + base + ".lock";
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return 1;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return 0;
  }
  instance_lock_fd = fd;
  return 1;
}

void ShowNotice(const char* message) {
  const char* text = message ? message : "";
  std::fprintf(stderr, "%s\n", text);
  std::fflush(stderr);
#ifdef VARNOK_HAVE_SDL
  if (SDL_WasInit(SDL_INIT_VIDEO) && !IsWindowlessDriver(SDL_GetCurrentVideoDriver())) {
    ShowBoxUntilClickedOrStopped(SDL_MESSAGEBOX_INFORMATION, "Varnok", text);
  }
#endif
}

void ShowFatalError(const char* message) {
  const char* text = message ? message : "";
  std::fprintf(stderr, "Fatal Error: %s\n", text);
#ifdef VARNOK_HAVE_SDL
  // Only while the window backend has video running: a headless run must
  // never stop on a box nobody will click.
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    ShowBoxUntilClickedOrStopped(SDL_MESSAGEBOX_ERROR, "Fatal Error", text);
  }
#endif
}

}  // namespace kit
