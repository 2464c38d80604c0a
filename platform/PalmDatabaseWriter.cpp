#include "platform/PalmDatabaseWriter.h"

#include <cstring>

#include "platform/FileSystem.h"
#include "platform/PalmDatabase.h"
#include "platform/PalmRecordEntry.h"
#include "platform/PlatformServices.h"

namespace {

// The most records the 16-bit count of the header can name.
const i32 kMaxRecords = 65535;

u64 RoundUp4(u64 position) { return (position + 3) & ~(u64)3; }

}  // namespace

PalmDatabaseWriter::PalmDatabaseWriter() : fileSystem_(nullptr), records_(10) { header.Init(0); }

void PalmDatabaseWriter::Init(PlatformServices* game) {
  fileSystem_ = game ? game->fileSystem : nullptr;
}

void PalmDatabaseWriter::Begin(const char* name, const char* type, const char* creator, u32 flag) {
  header.Init(flag);
  if (name) {
    memset(header.name, 0, sizeof(header.name));
    strncpy(header.name, name, sizeof(header.name) - 1);
  }
  if (type) memcpy(header.type, type, 4);
  if (creator) memcpy(header.creator, creator, 4);
  header.recordCount = (u16)records_.Count();
}

void PalmDatabaseWriter::AddRecord(u16 id, const void* data, u32 size) {
  WriterRecord* record = new WriterRecord;
  record->id = id;
  record->size = size;
  if (size > 0) {
    record->data = new u8[size]();
    if (data) memcpy(record->data, data, size);
  }
  records_.Push(record);
  header.recordCount = (u16)(header.recordCount + 1);
}

// The whole file as one image sized from the records: the header, the
// entries, then each record at the next multiple of 4 followed by two zero
// bytes. Null when the records can't be described by 32-bit offsets.
u8* PalmDatabaseWriter::LayOut(u32& fileSize) {
  i32 count = records_.Count();
  u64 position = PalmHeader::kSize + (u64)count * PalmRecordEntry::kSize;
  for (i32 i = 0; i < count; ++i) position = RoundUp4(position) + records_.Get(i)->size + 2;
  if (position > 0xFFFFFFFFull) return nullptr;
  fileSize = (u32)position;

  u8* image = new u8[fileSize]();
  PalmHeader stored = header;
  stored.recordCount = (u16)count;
  stored.Swap();
  memcpy(image, &stored, PalmHeader::kSize);

  u32 at = PalmHeader::kSize + (u32)count * PalmRecordEntry::kSize;
  for (i32 i = 0; i < count; ++i) {
    const WriterRecord* record = records_.Get(i);
    at = (u32)RoundUp4(at);
    PalmRecordEntry entry;
    entry.Set(at, (u16)record->id);
    entry.Swap();
    memcpy(image + PalmHeader::kSize + i * PalmRecordEntry::kSize, &entry, PalmRecordEntry::kSize);
    if (record->size > 0) memcpy(image + at, record->data, record->size);
    at += record->size + 2;
  }
  return image;
}

int PalmDatabaseWriter::Write(const char* name) {
  if (!fileSystem_ || !name || records_.Count() > kMaxRecords) return 0;
  u32 fileSize = 0;
  u8* image = LayOut(fileSize);
  if (!image) return 0;

  // Written whole beside the old file first: only a complete file that has
  // reached the disk replaces it. A name that is a symbolic link keeps its
  // link, and the file it leads to is replaced.
  const String fileName = PalmDatabase::FileNameFor(name);
  const String target = fileSystem_->ReplacementPathFor(fileName.CStr());
  if (target.IsEmpty()) {
    delete[] image;
    return 0;
  }
  String partName;
  FileHandle* file = fileSystem_->OpenTemporaryBeside(target.CStr(), partName);
  int ok = file != nullptr;
  ok = ok && fileSystem_->Write(file, fileSize, image);
  ok = ok && fileSystem_->Sync(file);
  delete[] image;
  // Renamed while still open: the file stays locked as this writer's
  // until it is in place.
  ok = ok && fileSystem_->Rename(partName.CStr(), target.CStr());
  if (!ok && file) fileSystem_->Remove(partName.CStr());
  if (file) fileSystem_->Close(file);
  if (!ok) return 0;
  // The rename reaches the disk only with its folder: without this a power
  // cut can bring the old file back. The new file is in place whatever the
  // folder's sync answers, so a failed one is no failed write.
  fileSystem_->SyncFolderOf(target.CStr());
  return 1;
}
