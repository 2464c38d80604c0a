#pragma once
#include "platform/PalmHeader.h"
#include "platform/PointerStack.h"
#include "platform/Types.h"

class FileSystem;
class PlatformServices;

// One record waiting to be written: a copy of the caller's bytes.
struct WriterRecord {
  WriterRecord() = default;
  ~WriterRecord() { delete[] data; }
  WriterRecord(const WriterRecord&) = delete;
  WriterRecord& operator=(const WriterRecord&) = delete;

  u32 id = 0;
  u8* data = nullptr;
  u32 size = 0;
};

// Assembles a new database in memory and writes it in one piece. The file
// is written beside the old one and renamed over it only once it is whole
// and on the disk, so a failed write never costs the previous file.
class PalmDatabaseWriter {
 public:
  PalmDatabaseWriter();
  ~PalmDatabaseWriter() = default;
  PalmDatabaseWriter(const PalmDatabaseWriter&) = delete;
  PalmDatabaseWriter& operator=(const PalmDatabaseWriter&) = delete;

  void Init(PlatformServices* game);
  // A fresh header with that name (at most 31 characters kept), type and
  // creator; a non-zero flag sets the backup attribute. Null keeps "db" and
  // four spaces.
  void Begin(const char* name, const char* type, const char* creator, u32 flag);
  // Queues a copy of size bytes under the record id; the buffer may be
  // reused at once.
  void AddRecord(u16 id, const void* data, u32 size);
  // 1 when the whole file is on the disk under its name; 0 when it could not
  // be written (the old file, if any, is then left as it was).
  int Write(const char* name);

  i32 QueuedCount() const { return records_.Count(); }

  PalmHeader header;  // record count = records queued (in host order)

 private:
  u8* LayOut(u32& fileSize);

  FileSystem* fileSystem_;
  PointerStack<WriterRecord> records_;
};
