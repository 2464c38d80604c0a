#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kit {

// Plain files. Paths are UTF-8 with '/' as the separator.
struct File;

// Plain files only: a FIFO, a device or a folder is refused at once, so a
// reader never waits on a pipe nobody writes or reads a device forever.
File* OpenRead(const char* path);
File* OpenWrite(const char* path);  // creates or truncates
uint64_t Size(File* file);          // 0 for null
// Reads up to n bytes at the absolute offset; returns the bytes read.
size_t ReadAt(File* file, uint64_t offset, size_t n, void* buffer);
// Appends n bytes at the current position; 1 when all were written.
int Write(File* file, const void* data, size_t n);
// Flushes the file to the disk; 1 on success.
int Sync(File* file);
// Flushes the entries of the folder that holds path (a rename into it, a
// file made in it) to the disk, so that they outlast a power cut; 1 on
// success.
int SyncFolderOf(const char* path);
void Close(File* file);  // accepts null

int Rename(const char* from, const char* to);  // 1 on success, replaces `to`
// A look at the moment just before a rename, for tests of what may happen
// then (another writer's clean-up while a writer's file waits to be
// renamed into place): called with both paths before every Rename, the
// writers' included. An empty one (the default) sees nothing.
using RenameWatch = std::function<void(const char* from, const char* to)>;
void WatchRenames(RenameWatch watch);
int Remove(const char* path);                  // 1 on success
int FileExists(const char* path);
int MakeDirectories(const char* path);         // like mkdir -p; 1 on success
int IsFolder(const char* path);

// Makes the folder (like mkdir -p) for files to be written into; 0 and why
// in `error` ("Not a directory", "Permission denied", ...) when it can't
// be made or written to.
int MakeOutputFolder(const char* path, std::string& error);
// The same for a folder of this user's alone: every folder it makes is
// mode 0700 (those already there are left as they are).
int MakePrivateFolder(const char* path, std::string& error);
// A new, empty folder of mode 0700 under $TMPDIR (else /tmp) whose name
// starts with prefix; empty when none could be made.
std::string MakeTemporaryFolder(const char* prefix);
// Removes a folder and everything in it; a symbolic link inside is removed,
// never followed. 1 when nothing is left at path.
int RemoveFolderTree(const char* path);

// Names (not paths) of the plain files in dir that match the pattern, where
// '*' matches any run and '?' one character, compared without regard to
// case; sorted bytewise so every run lists the same order.
std::vector<std::string> ListFiles(const char* dir, const char* pattern);

// "YYYY-MM-DD-HHMMSS" for localSeconds (local time counted as universal
// time, as Backend::LocalSeconds counts it): the stamp in the names of
// files kept by the time they were made.
std::string DateAndTimeName(uint32_t localSeconds);
// The name a file at path is kept under rather than replaced:
// "PATH.TAG-YYYY-MM-DD-HHMMSS", from the second try on with "-N" after it,
// the first that names nothing yet; empty when a hundred are taken.
std::string AsideName(const char* path, const char* tag, uint32_t localSeconds);

// Whole-file helpers for tools and tests.
int ReadWholeFile(const char* path, std::vector<uint8_t>& bytes);
// A file from outside, read whole when it holds at most maxBytes: a plain
// file or a pipe (never waited on when nobody writes it). 0 and why in
// `error` when it is missing, unreadable, a folder or device, or larger.
int ReadWholeFile(const char* path, size_t maxBytes, std::vector<uint8_t>& bytes, std::string& error);
// Why a plain file at path can't be opened for reading ("No such file or
// directory", "is a folder", ...); empty when it can.
std::string ReadFailure(const char* path);
// The file a replacement of path lands in: every symbolic link on the last
// step followed, so the link stays and the file it leads to is replaced;
// empty for a loop of links.
std::string ReplacementTarget(const char* path);
// The new file a writer writes beside the target before it renames it
// over the target, open for writing, its name in `path`:
// "TARGET.tmp-PID-N" (the name cut to fit the longest name a folder
// takes), N counting the writers of this process, so that no two writers
// ever share one. It is made afresh and locked (flock) until it is closed:
// a writer renames before it closes. When the target is there the new file
// takes its mode (with owner read and write added when its owner could not
// read it) and, where this writer may give them, its owner and group.
// Files of exactly that form whose lock nobody holds are taken for a
// killed writer's and removed first (opened for writing to take the lock,
// else for reading); a file of a writer at work, even one of another PID
// namespace, stays. Null, with errno, when it can't be made.
File* CreateTemporaryBeside(const std::string& target, std::string& path);
// Writes beside the target and renames over it once everything is on disk,
// through ReplacementTarget and CreateTemporaryBeside, with the old file's
// mode and owner as that says; a file or folder marked read-only (no write
// permission for anyone) is never written.
int WriteWholeFileAtomic(const char* path, const void* data, size_t n);
// The same, with why it failed in `error` ("is read-only", "its folder is
// read-only", "File name too long", "No space left on device", ...).
int WriteWholeFileAtomic(const char* path, const void* data, size_t n, std::string& error);

}  // namespace kit
