/*
 * Turns names into paths and passes the file work to kit, wrapping each open file in a FileHandle
 * that lives until Close. Failure comes back as 0, null or an empty string, and many of the calls
 * that change the disk also put the reason into lastFailure. The fault fields are tested here, so
 * a simulated failure returns the same way as a real one. One search at a time is held between
 * FindFirst and FindNext.
 */
#include "platform/FileSystem.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "kit/Files.h"
#include "platform/Clock.h"
#include "platform/PlatformServices.h"

// The state of one directory search: every matching name, taken at
// FindFirst, handed out in order by FindNext.
struct FileSystem::Search {
  std::vector<std::string> names;
  size_t next = 0;
};

// Frees only the search; handles still open stay with their callers.
FileSystem::~FileSystem() { delete search_; }

void FileSystem::Init(PlatformServices* owner) { game = owner; }

String FileSystem::PathFor(const char* name) const {
  String path;
  if (!name) return path;
  if (strchr(name, '/') || !game) {
    path.Assign(name);
  } else {
    // No separator is added, so folder has to end in '/'. With "/g/", the name "a.sav" becomes
    // "/g/a.sav", which passes through PathFor unchanged if given again.
    path.Assign(game->folder.CStr());
    path.Append(name);
  }
  return path;
}

static FileHandle* Wrap(kit::File* file) {
  if (!file) return nullptr;
  FileHandle* handle = new FileHandle;
  handle->file = file;
  return handle;
}

FileHandle* FileSystem::OpenRead(const char* name) {
  if (!name) return nullptr;
  return Wrap(kit::OpenRead(PathFor(name).CStr()));
}

void FileSystem::NoteFailure(int errorCode) { lastFailure.Assign(strerror(errorCode)); }

FileHandle* FileSystem::OpenWrite(const char* name) {
  if (!name) return nullptr;
  FileHandle* handle = Wrap(kit::OpenWrite(PathFor(name).CStr()));
  if (!handle) NoteFailure(errno);
  return handle;
}

u32 FileSystem::Size(FileHandle* handle) {
  if (!handle) return 0;
  u64 size = kit::Size(handle->file);
  // Plain truncation would make a 5 GiB file look like 1 GiB.
  return size > 0xFFFFFFFFull ? 0xFFFFFFFFu : (u32)size;
}

u32 FileSystem::ReadAt(FileHandle* handle, u32 offset, u32 n, void* buffer) {
  if (!buffer || n == 0) return 0;
  // A null handle counts as nothing read, so the whole buffer is still zeroed.
  size_t got = handle ? kit::ReadAt(handle->file, offset, n, buffer) : 0;
  // Never hand uninitialised bytes on: what didn't arrive reads as zero.
  if (got < n) memset((u8*)buffer + got, 0, n - got);
  return (u32)got;
}

int FileSystem::Write(FileHandle* handle, u32 n, const void* data) {
  if (!handle) return 0;
  if (n == 0) return 1;
  if (!data) return 0;
  // With a budget of 10, a write of 4 leaves 6; a write of 8 then puts down 6, sets the budget to
  // 0 and fails. A negative budget skips this.
  if (writeBudget >= 0 && (u64)writeBudget < n) {
    // A disk that fills up: what fits is written, then the write fails.
    if (writeBudget > 0) kit::Write(handle->file, data, (size_t)writeBudget);
    writeBudget = 0;
    NoteFailure(ENOSPC);
    return 0;
  }
  if (writeBudget >= 0) writeBudget -= n;
  if (kit::Write(handle->file, data, n)) return 1;
  NoteFailure(errno);
  return 0;
}

int FileSystem::Sync(FileHandle* handle) {
  if (!handle) return 0;
  if (failSync) {
    NoteFailure(EIO);
    return 0;
  }
  if (kit::Sync(handle->file)) return 1;
  NoteFailure(errno);
  return 0;
}

int FileSystem::SyncFolderOf(const char* name) {
  // Unlike Sync, a failure here leaves lastFailure as it was.
  return name && !failFolderSync ? kit::SyncFolderOf(PathFor(name).CStr()) : 0;
}

void FileSystem::Close(FileHandle*& handle) {
  if (!handle) return;
  kit::Close(handle->file);
  delete handle;
  // Clears the caller's own pointer, so closing it again does nothing.
  handle = nullptr;
}

int FileSystem::Rename(const char* from, const char* to) {
  if (!from || !to) return 0;
  if (failRename) {
    NoteFailure(EROFS);
    return 0;
  }
  if (kit::Rename(PathFor(from).CStr(), PathFor(to).CStr())) return 1;
  NoteFailure(errno);
  return 0;
}

String FileSystem::ReplacementPathFor(const char* name) {
  String path;
  if (!name) return path;
  path.Assign(kit::ReplacementTarget(PathFor(name).CStr()).c_str());
  if (path.IsEmpty()) NoteFailure(ELOOP);
  return path;
}

FileHandle* FileSystem::OpenTemporaryBeside(const char* path, String& name) {
  name.Clear();
  if (!path) return nullptr;
  std::string made;
  FileHandle* handle = Wrap(kit::CreateTemporaryBeside(PathFor(path).CStr(), made));
  if (!handle) NoteFailure(errno);
  name.Assign(made.c_str());
  return handle;
}

int FileSystem::Remove(const char* name) {
  if (!name) return 0;
  return kit::Remove(PathFor(name).CStr());
}

String FileSystem::KeepAside(const char* name, const char* tag) {
  String kept;
  if (!name || !tag) return kept;
  const String path = PathFor(name);
  kept.Assign(kit::AsideName(path.CStr(), tag, NowSeconds()).c_str());
  if (kept.IsEmpty()) {
    lastFailure.Assign("every name to keep it under is taken");
    return kept;
  }
  // Going through Rename makes failRename apply and records the reason for a failure.
  if (!Rename(path.CStr(), kept.CStr())) {
    kept.Clear();
    return kept;
  }
  // The file has already moved, so the new path is returned whatever this flush gives.
  SyncFolderOf(kept.CStr());
  return kept;
}

int FileSystem::Exists(const char* name) {
  if (!name) return 0;
  return kit::FileExists(PathFor(name).CStr());
}

int FileSystem::FindFirst(const char* pattern, String& name) {
  name.Clear();
  delete search_;
  // The old search is dropped even when this one can't run, so FindNext then finds nothing rather
  // than leftover names.
  search_ = new Search;
  if (!pattern || !game) return 0;
  // A pattern with a folder in it searches that folder.
  std::string full = PathFor(pattern).CStr();
  size_t slash = full.rfind('/');
  std::string dir = slash == std::string::npos ? std::string(".") : full.substr(0, slash + 1);
  std::string glob = slash == std::string::npos ? full : full.substr(slash + 1);
  search_->names = kit::ListFiles(dir.c_str(), glob.c_str());
  return FindNext(name);
}

int FileSystem::FindNext(String& name) {
  name.Clear();
  if (!search_ || search_->next >= search_->names.size()) return 0;
  // The list is fixed by now, so a file removed since FindFirst is still named.
  name.Assign(search_->names[search_->next++].c_str());
  return 1;
}
