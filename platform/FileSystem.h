#pragma once
#include "platform/String.h"
#include "platform/Types.h"

class PlatformServices;
namespace kit {
struct File;
}

// One open file, handed out by FileSystem::OpenRead/OpenWrite.
struct FileHandle {
  kit::File* file = nullptr;
};

// Files in the program folder. A name without a '/' is taken from the
// program folder; a name with one is used as given.
class FileSystem {
 public:
  FileSystem() = default;
  ~FileSystem();
  FileSystem(const FileSystem&) = delete;
  FileSystem& operator=(const FileSystem&) = delete;

  void Init(PlatformServices* owner);

  // Null when the file can't be opened or created.
  FileHandle* OpenRead(const char* name);
  FileHandle* OpenWrite(const char* name);  // replaces an existing file
  // 0 for a null handle. Files beyond 4 GiB report 0xFFFFFFFF.
  u32 Size(FileHandle* handle);
  // Reads n bytes at the absolute offset and returns how many arrived; a
  // short count is a failed read and the rest of the buffer is zeroed.
  u32 ReadAt(FileHandle* handle, u32 offset, u32 n, void* buffer);
  // Writes n bytes at the current position; 1 when all were written.
  int Write(FileHandle* handle, u32 n, const void* data);
  // Flushes what was written to the disk; 1 on success.
  int Sync(FileHandle* handle);
  // Flushes the entries of the folder a name lies in (a rename into it) to
  // the disk; 1 on success.
  int SyncFolderOf(const char* name);
  void Close(FileHandle*& handle);

  int Rename(const char* from, const char* to);  // replaces `to`
  // Where a file replaced whole under that name lands: its path with every
  // symbolic link on the last step followed, so the link stays and the file
  // it leads to is replaced; empty (and the reason kept) for a loop of links.
  String ReplacementPathFor(const char* name);
  // The new file of this writer's own beside that path, open for writing,
  // its name in `name`, to be renamed over the path before it is closed
  // (it is locked while open, so no other writer's clean-up takes it); it
  // has the old file's mode, and what killed writers left there is
  // removed. Null (and the reason kept) when it can't be made.
  FileHandle* OpenTemporaryBeside(const char* path, String& name);
  int Remove(const char* name);
  // Keeps the file rather than let a new one replace it: renamed beside
  // itself to "NAME.TAG-YYYY-MM-DD-HHMMSS" (the local time; "-N" after it
  // for a name already taken; a symbolic link is moved as the link). The
  // new path; empty, and the reason kept, when it could not be moved (as
  // Rename, failRename fails it).
  String KeepAside(const char* name, const char* tag);
  int Exists(const char* name);

  // Lists the program folder's files that match the pattern, in sorted
  // order. The first / next name found goes into name; empty when none.
  int FindFirst(const char* pattern, String& name);
  int FindNext(String& name);

  // The path a name opens: the program folder in front unless it has a '/'.
  String PathFor(const char* name) const;

  // Disk faults on demand, for tests of what a failed write leaves: Write
  // puts down at most writeBudget more bytes (-1 for no limit) and fails
  // once the budget runs out, as on a full disk; Sync fails while its flag
  // is set, as on a failing disk; SyncFolderOf likewise; Rename, as in a
  // folder made read-only.
  i64 writeBudget = -1;
  u32 failSync = 0;
  u32 failFolderSync = 0;
  u32 failRename = 0;

  // Why the latest OpenWrite, OpenTemporaryBeside, Write, Sync or Rename
  // that failed did, as
  // the system says it ("No space left on device"); empty when none failed
  // since it was last cleared.
  String lastFailure;

 private:
  void NoteFailure(int errorCode);

  PlatformServices* game = nullptr;
  struct Search;
  Search* search_ = nullptr;
};
