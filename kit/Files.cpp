#include "kit/Files.h"

#include <cstdint>

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <utility>

namespace kit {

struct File {
  int fd = -1;
};

namespace {

File* Wrap(int fd) {
  if (fd < 0) return nullptr;
  File* file = new File;
  file->fd = fd;
  return file;
}

int WriteAll(int fd, const void* data, size_t n) {
  const char* bytes = static_cast<const char*>(data);
  while (n > 0) {
    ssize_t written = ::write(fd, bytes, n);
    if (written < 0) {
      if (errno == EINTR) continue;
      return 0;
    }
    bytes += written;
    n -= static_cast<size_t>(written);
  }
  return 1;
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// '*' any run, '?' one character, letters without regard to case.
bool Matches(const char* pattern, const char* name) {
  const char* starPattern = nullptr;
  const char* starName = nullptr;
  while (*name) {
    if (*pattern == '*') {
      starPattern = ++pattern;
      starName = name;
    } else if (*pattern == '?' || (*pattern && Lower(*pattern) == Lower(*name))) {
      ++pattern;
      ++name;
    } else if (starPattern) {
      pattern = starPattern;
      name = ++starName;
    } else {
      return false;
    }
  }
  while (*pattern == '*') ++pattern;
  return *pattern == 0;
}

bool IsDirectory(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Opens for reading without ever blocking in open() itself (a FIFO with
// no writer would), then switches back to blocking reads.
int OpenWithoutWaiting(const char* path, struct stat& info) {
  int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return -1;
  int flags = ::fcntl(fd, F_GETFL);
  if (::fstat(fd, &info) != 0 || flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

const char* NotPlainReason(const struct stat& info) {
  if (S_ISDIR(info.st_mode)) return "is a folder";
  if (S_ISFIFO(info.st_mode)) return "is a pipe, not a file";
  return "is a device, not a file";
}

std::string SizeText(size_t bytes) {
  const size_t mb = size_t(1) << 20;
  if (bytes >= mb && bytes % mb == 0) return std::to_string(bytes / mb) + " MB";
  return std::to_string(bytes) + " bytes";
}

// The largest process id the system hands out; a number above it names
// no writer, whatever its digits.
long LargestProcessId() {
  long largest = 4194304;  // the kernel's own ceiling, when /proc can't say
  if (FILE* limit = std::fopen("/proc/sys/kernel/pid_max", "re")) {
    long read = 0;
    if (std::fscanf(limit, "%ld", &read) == 1 && read > 0) largest = read;
    std::fclose(limit);
  }
  return largest;
}

// A number as a writer writes it: digits without a leading zero.
bool IsWrittenNumber(const std::string& text, size_t longest) {
  return !text.empty() && text.size() <= longest && text[0] != '0' &&
         text.find_first_not_of("0123456789") == std::string::npos;
}

// Whether a name's tail after ".tmp-" is exactly what a writer puts
// there, "PID-N": anything else (a date, a name of the player's own) is no
// file of ours.
bool IsWritersTail(const std::string& tail) {
  const size_t dash = tail.find('-');
  if (dash == std::string::npos) return false;
  const std::string pid = tail.substr(0, dash), number = tail.substr(dash + 1);
  return IsWrittenNumber(pid, 10) && std::stol(pid) <= LargestProcessId() && IsWrittenNumber(number, 20);
}

// Whether fd and path are one file: a name can be taken by another file
// between a look at it and a step on it.
bool IsSameFile(int fd, const std::string& path) {
  struct stat opened, named;
  return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 && S_ISREG(named.st_mode) &&
         opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// A leftover is opened for writing to take its lock: over NFS an exclusive
// flock needs a file open for writing, and a leftover of mode 0200 opens no
// other way for its owner. One that can't be written (a 0444 slot's, for a
// player who is not root) is opened for reading.
int OpenToLock(const std::string& path) {
  const int flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
  const int fd = ::open(path.c_str(), O_WRONLY | flags);
  return fd >= 0 ? fd : ::open(path.c_str(), O_RDONLY | flags);
}

// A writer holds the lock of its file from making it to closing it, so a
// file whose lock can be taken has no writer any more, whichever process
// (or PID namespace) made it. A file system that takes no locks keeps the
// file: it can't tell.
void RemoveIfNoWriterHolds(const std::string& path) {
  const int fd = OpenToLock(path);
  if (fd < 0) return;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && IsSameFile(fd, path)) ::unlink(path.c_str());
  ::close(fd);
}

// A writer killed between making its file beside the target and renaming
// it leaves "TARGET.tmp-PID-N" behind for good; the next write removes
// those no writer holds.
void RemoveLeftoverTemps(const std::string& tempPrefix) {
  const std::string folder = FolderOf(tempPrefix);
  const std::string namePrefix = tempPrefix.substr(tempPrefix.rfind('/') + 1);
  for (const std::string& name : ListFiles(folder.c_str(), (namePrefix + "*").c_str())) {
    // The listing ignores case; only our own exact name.
    if (name.compare(0, namePrefix.size(), namePrefix) != 0) continue;
    if (IsWritersTail(name.substr(namePrefix.size()))) RemoveIfNoWriterHolds(folder + "/" + name);
  }
}

// Takes the lock of a writer's new file and checks that its name still
// leads to it: a clean-up that took the lock first removes the file. A
// file system without locks leaves the file unlocked, and no clean-up
// removes it there either.
bool LockAsItsWriter(int fd, const std::string& path) {
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return false;
  return IsSameFile(fd, path);
}

}  // namespace

std::string ReplacementTarget(const char* path) {
  if (!path || !*path) return "";
  std::string current = path;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat info;
    if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
    std::string link(4096, '\0');
    ssize_t n = ::readlink(current.c_str(), link.data(), link.size());
    if (n <= 0 || static_cast<size_t>(n) >= link.size()) return "";
    link.resize(static_cast<size_t>(n));
    current = link[0] == '/' ? link : FolderOf(current) + "/" + link;
  }
  return "";
}

namespace {

// Why a file that is there (old) or is to be made at path must not be
// written; empty when it may. A rename would replace a file marked
// read-only and the system lets a privileged user write anywhere, so the
// marks themselves are honoured, whoever runs the program.
std::string WriteRefusal(const std::string& path, const struct stat* old) {
  const int kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;
  if (old && (old->st_mode & kAnyWrite) == 0) return "is read-only";
  if (old && ::access(path.c_str(), W_OK) != 0) return std::strerror(errno);
  const std::string folder = FolderOf(path);
  struct stat info;
  if (::stat(folder.c_str(), &info) != 0) return std::strerror(errno);
  if (!S_ISDIR(info.st_mode)) return std::strerror(ENOTDIR);
  if ((info.st_mode & kAnyWrite) == 0) return "its folder is read-only";
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return std::strerror(errno);
  return "";
}

// "PATH.tmp-" for the file beside a target, its name cut where the
// writer's process id and number would carry it past the longest name a
// folder takes.
std::string TempPrefixOf(const std::string& target) {
  const size_t kLongestName = 255, kSuffix = 5 + 10 + 1 + 10;  // ".tmp-", a process id, "-" and a number
  const size_t slash = target.rfind('/');
  const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  std::string prefix = target;
  if (target.size() - nameStart + kSuffix > kLongestName && target.size() - nameStart <= kLongestName) {
    prefix.resize(nameStart + kLongestName - kSuffix);
  }
  return prefix + ".tmp-";
}

// Gives the new file the old one's owner and group where this writer may
// (a program run as root over a player's folder leaves the player's file
// the player's), else its group alone where that is one of this user's;
// false when neither could be given.
bool GiveOldOwner(int fd, const struct stat& old) {
  if (old.st_uid == ::geteuid() && old.st_gid == ::getegid()) return true;
  return ::fchown(fd, old.st_uid, old.st_gid) == 0 || ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
}

// The new file stands as the old one did: its owner and group where they
// can be given, and its mode, so that a file its owner keeps private stays
// private and one marked read-only stays so. One its owner could not read
// gets owner read and write on top: what was just written can always be
// read back by the one it belongs to. No set-id or sticky bit is carried:
// a save or a settings file is no program, and a writer run as root would
// hand out a set-id file of the owner's. False when the mode can't be set.
bool TakeOwnerAndMode(int fd, const struct stat& old) {
  GiveOldOwner(fd, old);  // a writer that may not give it keeps the file its own
  mode_t mode = old.st_mode & 0777;
  if ((mode & S_IRUSR) == 0) mode |= S_IRUSR | S_IWUSR;
  return ::fchmod(fd, mode) == 0;
}

}  // namespace

File* CreateTemporaryBeside(const std::string& target, std::string& path) {
  // Writers of one process (the settings and a save, two saves) each get
  // a number of their own; the process id keeps two processes apart.
  static std::atomic<unsigned long> writers{0};
  const std::string prefix = TempPrefixOf(target);
  RemoveLeftoverTemps(prefix);
  struct stat old;
  const bool replacing = ::stat(target.c_str(), &old) == 0;
  // A name taken already (a process of the same id in another namespace)
  // or lost to a clean-up before the lock was held: the next number.
  constexpr int kMaxTries = 8;
  for (int attempt = 0; attempt < kMaxTries; ++attempt) {
    path = prefix + std::to_string(::getpid()) + "-" + std::to_string(++writers);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) break;
    if (!LockAsItsWriter(fd, path)) {
      ::close(fd);
      errno = EEXIST;
      continue;
    }
    if (replacing && !TakeOwnerAndMode(fd, old)) {
      const int why = errno;
      ::unlink(path.c_str());
      ::close(fd);
      errno = why;
      break;
    }
    return Wrap(fd);
  }
  path.clear();
  return nullptr;
}

File* OpenRead(const char* path) {
  if (!path) return nullptr;
  struct stat info;
  int fd = OpenWithoutWaiting(path, info);
  if (fd >= 0 && !S_ISREG(info.st_mode)) {
    ::close(fd);
    errno = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
    return nullptr;
  }
  return Wrap(fd);
}

File* OpenWrite(const char* path) {
  if (!path) return nullptr;
  return Wrap(::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
}

uint64_t Size(File* file) {
  if (!file) return 0;
  struct stat info;
  if (::fstat(file->fd, &info) != 0 || info.st_size < 0) return 0;
  return static_cast<uint64_t>(info.st_size);
}

size_t ReadAt(File* file, uint64_t offset, size_t n, void* buffer) {
  if (!file || !buffer) return 0;
  char* bytes = static_cast<char*>(buffer);
  size_t done = 0;
  while (done < n) {
    uint64_t at = offset + done;
    if (at < offset || at > static_cast<uint64_t>(INT64_MAX)) break;
    ssize_t got = ::pread(file->fd, bytes + done, n - done, static_cast<off_t>(at));
    if (got < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (got == 0) break;
    done += static_cast<size_t>(got);
  }
  return done;
}

int Write(File* file, const void* data, size_t n) {
  if (!file) return 0;
  if (n == 0) return 1;
  if (!data) return 0;
  return WriteAll(file->fd, data, n);
}

int Sync(File* file) {
  if (!file) return 0;
  return ::fsync(file->fd) == 0;
}

int SyncFolderOf(const char* path) {
  if (!path) return 0;
  int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return 0;
  int ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

void Close(File* file) {
  if (!file) return;
  ::close(file->fd);
  delete file;
}

namespace {

RenameWatch& Watch() {
  static RenameWatch watch;
  return watch;
}

}  // namespace

void WatchRenames(RenameWatch watch) { Watch() = std::move(watch); }

int Rename(const char* from, const char* to) {
  if (!from || !to) return 0;
  if (Watch()) Watch()(from, to);
  return ::rename(from, to) == 0;
}

int Remove(const char* path) {
  if (!path) return 0;
  return ::unlink(path) == 0;
}

int FileExists(const char* path) {
  if (!path) return 0;
  struct stat info;
  return ::stat(path, &info) == 0;
}

int MakeDirectories(const char* path) {
  if (!path || !*path) return 0;
  std::string full = path;
  for (size_t i = 1; i <= full.size(); ++i) {
    if (i < full.size() && full[i] != '/') continue;
    std::string part = full.substr(0, i);
    if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return 0;
  }
  return IsDirectory(full);
}

int IsFolder(const char* path) { return path && IsDirectory(path); }

namespace {

// Makes each missing folder of the path with the given mode; 0 and why
// when a step can't be made, the end is no folder or can't be written to.
int MakeFolderChain(const char* path, mode_t mode, std::string& error) {
  error.clear();
  if (!path || !*path) {
    error = "no folder given";
    return 0;
  }
  std::string full = path;
  for (size_t i = 1; i <= full.size(); ++i) {
    if (i < full.size() && full[i] != '/') continue;
    std::string part = full.substr(0, i);
    if (::mkdir(part.c_str(), mode) != 0 && errno != EEXIST) {
      error = std::strerror(errno);
      return 0;
    }
  }
  if (!IsDirectory(full)) {
    error = "is not a folder";
    return 0;
  }
  if (::access(full.c_str(), W_OK | X_OK) != 0) {
    error = std::strerror(errno);
    return 0;
  }
  return 1;
}

}  // namespace

int MakeOutputFolder(const char* path, std::string& error) { return MakeFolderChain(path, 0755, error); }

int MakePrivateFolder(const char* path, std::string& error) { return MakeFolderChain(path, 0700, error); }

std::string MakeTemporaryFolder(const char* prefix) {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base == '/' ? base : "/tmp") + "/" + (prefix ? prefix : "") + "XXXXXX";
  return ::mkdtemp(pattern.data()) ? pattern : "";  // mkdtemp makes it 0700
}

int RemoveFolderTree(const char* path) {
  if (!path || !*path) return 0;
  struct stat info;
  if (::lstat(path, &info) != 0) return errno == ENOENT;
  if (!S_ISDIR(info.st_mode)) return ::unlink(path) == 0;
  if (DIR* handle = ::opendir(path)) {
    std::vector<std::string> names;
    while (struct dirent* entry = ::readdir(handle)) {
      if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) names.push_back(entry->d_name);
    }
    ::closedir(handle);
    for (const std::string& name : names) RemoveFolderTree((std::string(path) + "/" + name).c_str());
  }
  return ::rmdir(path) == 0;
}

std::vector<std::string> ListFiles(const char* dir, const char* pattern) {
  std::vector<std::string> names;
  if (!dir || !pattern) return names;
  std::string folder = *dir ? dir : ".";
  DIR* handle = ::opendir(folder.c_str());
  if (!handle) return names;
  while (struct dirent* entry = ::readdir(handle)) {
    if (!Matches(pattern, entry->d_name)) continue;
    bool plain = entry->d_type == DT_REG;
    if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
      struct stat info;
      std::string path = folder + "/" + entry->d_name;
      plain = ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
    }
    if (plain) names.push_back(entry->d_name);
  }
  ::closedir(handle);
  std::sort(names.begin(), names.end());
  return names;
}

std::string DateAndTimeName(uint32_t localSeconds) {
  const time_t seconds = static_cast<time_t>(localSeconds);
  struct tm when = {};
  gmtime_r(&seconds, &when);  // the seconds already count local time
  // 32 bits of seconds end in 2106: the stamp is always 17 characters.
  char name[32];
  return std::strftime(name, sizeof name, "%Y-%m-%d-%H%M%S", &when) ? name : "";
}

std::string AsideName(const char* path, const char* tag, uint32_t localSeconds) {
  if (!path || !*path || !tag) return "";
  // More tries than files kept in one second.
  constexpr int kMaxTries = 100;
  const std::string stem = std::string(path) + "." + tag + "-" + DateAndTimeName(localSeconds);
  for (int attempt = 1; attempt <= kMaxTries; ++attempt) {
    const std::string aside = attempt == 1 ? stem : stem + "-" + std::to_string(attempt);
    struct stat info;
    if (::lstat(aside.c_str(), &info) != 0 && errno == ENOENT) return aside;
  }
  return "";
}

int ReadWholeFile(const char* path, std::vector<uint8_t>& bytes) {
  std::string error;
  return ReadWholeFile(path, SIZE_MAX, bytes, error);
}

int ReadWholeFile(const char* path, size_t maxBytes, std::vector<uint8_t>& bytes, std::string& error) {
  bytes.clear();
  error.clear();
  if (!path) {
    error = "no file given";
    return 0;
  }
  struct stat info;
  int fd = OpenWithoutWaiting(path, info);
  if (fd < 0) {
    error = std::strerror(errno);
    return 0;
  }
  if (!S_ISREG(info.st_mode) && !S_ISFIFO(info.st_mode)) {
    error = NotPlainReason(info);
    ::close(fd);
    return 0;
  }
  // The size is only a first look: a pipe has none, and a file may grow.
  bool tooLarge = info.st_size > 0 && static_cast<uint64_t>(info.st_size) > maxBytes;
  uint8_t chunk[65536];
  while (!tooLarge) {
    ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0) {
      if (errno == EINTR) continue;
      error = std::strerror(errno);
      break;
    }
    if (got == 0) break;
    if (static_cast<size_t>(got) > maxBytes - bytes.size()) tooLarge = true;
    else bytes.insert(bytes.end(), chunk, chunk + got);
  }
  ::close(fd);
  if (tooLarge) error = "is larger than " + SizeText(maxBytes);
  if (!error.empty()) bytes.clear();
  return error.empty();
}

std::string ReadFailure(const char* path) {
  if (!path) return "no file given";
  struct stat info;
  int fd = OpenWithoutWaiting(path, info);
  if (fd < 0) return std::strerror(errno);
  ::close(fd);
  return S_ISREG(info.st_mode) ? "" : NotPlainReason(info);
}

int WriteWholeFileAtomic(const char* given, const void* data, size_t n) {
  std::string error;
  return WriteWholeFileAtomic(given, data, n, error);
}

int WriteWholeFileAtomic(const char* given, const void* data, size_t n, std::string& error) {
  error.clear();
  if (!given || !*given || (n > 0 && !data)) {
    error = "no file given";
    return 0;
  }
  const std::string target = ReplacementTarget(given);
  if (target.empty()) {
    error = "is a loop of symbolic links";
    return 0;
  }
  const char* path = target.c_str();
  struct stat old;
  const bool replacing = ::stat(path, &old) == 0;
  error = WriteRefusal(target, replacing ? &old : nullptr);
  if (!error.empty()) return 0;
  std::string temp;
  File* file = CreateTemporaryBeside(target, temp);
  if (!file) {
    error = std::strerror(errno);
    return 0;
  }
  int ok = WriteAll(file->fd, data, n) && ::fsync(file->fd) == 0;
  if (!ok) error = std::strerror(errno);
  // The rename comes before the close: the lock is held until the file is
  // in place, so no clean-up takes it for a killed writer's. What the
  // close could still report is on the disk already (the sync said so).
  if (ok && !Rename(temp.c_str(), path)) {
    error = std::strerror(errno);
    ok = 0;
  }
  if (!ok) ::unlink(temp.c_str());
  Close(file);
  if (!ok) return 0;
  // Make the rename itself durable; a folder that can't be synced still
  // holds the new file, so this is not a failure.
  SyncFolderOf(path);
  return 1;
}

}  // namespace kit
