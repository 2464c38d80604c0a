#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kit {

// Plain files. Paths are UTF-8 with '/' as the separator.
struct File;

File* OpenRead(const char* path);
File* OpenWrite(const char* path);  // creates or truncates
uint64_t Size(File* file);          // 0 for null
// Reads up to n bytes at the absolute offset; returns the bytes read.
size_t ReadAt(File* file, uint64_t offset, size_t n, void* buffer);
// Appends n bytes at the current position; 1 when all were written.
int Write(File* file, const void* data, size_t n);
// Flushes the file to the disk; 1 on success.
int Sync(File* file);
void Close(File* file);  // accepts null

int Rename(const char* from, const char* to);  // 1 on success, replaces `to`
int Remove(const char* path);                  // 1 on success
int FileExists(const char* path);
int MakeDirectories(const char* path);         // like mkdir -p; 1 on success

// Names (not paths) of the plain files in dir that match the pattern, where
// '*' matches any run and '?' one character, compared without regard to
// case; sorted bytewise so every run lists the same order.
std::vector<std::string> ListFiles(const char* dir, const char* pattern);

// Whole-file helpers for tools and tests.
int ReadWholeFile(const char* path, std::vector<uint8_t>& bytes);
// Writes beside the target and renames over it once everything is on disk.
int WriteWholeFileAtomic(const char* path, const void* data, size_t n);

}  // namespace kit
