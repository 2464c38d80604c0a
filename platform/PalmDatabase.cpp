#include "platform/PalmDatabase.h"

#include <cstring>

#include "platform/Blob.h"
#include "platform/FileSystem.h"
#include "platform/PalmRecordEntry.h"
#include "platform/PlatformServices.h"
#include "platform/StringList.h"

PalmDatabase::PalmDatabase() : fileSystem_(nullptr), file_(nullptr), recordCount_(0), table_(nullptr) {
  header.Init(0);
}

PalmDatabase::~PalmDatabase() { Close(); }

void PalmDatabase::Init(PlatformServices* game) {
  fileSystem_ = game ? game->fileSystem : nullptr;
}

String PalmDatabase::FileNameFor(const char* name) {
  String fileName(name ? name : "");
  // Only the file's own name counts: a folder on the way may hold ".pdb"
  // ("my.pdb.saves/VarnokSave1") and still needs the ending.
  const char* slash = name ? strrchr(name, '/') : nullptr;
  const char* ownName = slash ? slash + 1 : name;
  if (!ownName || !strstr(ownName, ".pdb")) fileName.Append(".pdb");
  return fileName;
}

int PalmDatabase::Open(const char* name) {
  Close();
  header.Init(0);
  if (!fileSystem_ || !name) return 0;
  file_ = fileSystem_->OpenRead(FileNameFor(name).CStr());
  if (!file_) return 0;

  u32 fileSize = fileSystem_->Size(file_);
  if (fileSize < PalmHeader::kSize ||
      fileSystem_->ReadAt(file_, 0, PalmHeader::kSize, &header) != PalmHeader::kSize) {
    header.Init(0);
    Close();
    return 0;
  }
  header.Swap();
  if (!CreatorIs("Varn") || !ReadTable(fileSize)) {
    Close();
    return 0;
  }
  return 1;
}

// Reads the whole record table in one go and checks it before trusting it:
// the table must fit in the file, and every offset must lie inside the file
// and never run backwards, or the sizes taken from them would be nonsense.
int PalmDatabase::ReadTable(u32 fileSize) {
  u32 count = header.recordCount;
  u64 tableEnd = PalmHeader::kSize + (u64)count * PalmRecordEntry::kSize;
  if (tableEnd > fileSize) return 0;
  if (count == 0) return 1;

  u32 tableBytes = count * PalmRecordEntry::kSize;
  u8* raw = new u8[tableBytes];
  int ok = fileSystem_->ReadAt(file_, PalmHeader::kSize, tableBytes, raw) == tableBytes;
  PalmRecordSlot* table = new PalmRecordSlot[count]();
  for (u32 i = 0; ok && i < count; ++i) {
    const u8* entry = raw + i * PalmRecordEntry::kSize;
    table[i].offset = ReadBig32(entry);
    table[i].id = (u16)((entry[6] << 8) | entry[7]);
    if (table[i].offset > fileSize || (i > 0 && table[i].offset < table[i - 1].offset)) ok = 0;
    if (ok && i > 0) table[i - 1].size = table[i].offset - table[i - 1].offset;
  }
  delete[] raw;
  if (!ok) {
    delete[] table;
    return 0;
  }
  table[count - 1].size = fileSize - table[count - 1].offset;
  table_ = table;
  recordCount_ = (i32)count;
  return 1;
}

Blob* PalmDatabase::GetRecord(u16 id) {
  for (i32 i = 0; i < recordCount_; ++i) {
    const PalmRecordSlot& slot = table_[i];
    if (slot.id != id) continue;
    Blob* record = new Blob;
    if (slot.size > 0) {
      record->AllocateForOverwrite(slot.size);
      // A file cut short since it was opened reads short: no record then,
      // so no byte the read left unwritten is ever seen.
      if (fileSystem_->ReadAt(file_, slot.offset, slot.size, record->data) != slot.size) {
        delete record;
        return nullptr;
      }
    }
    return record;
  }
  return nullptr;
}

int PalmDatabase::CreatorIs(const char* creator) const {
  return creator && memcmp(header.creator, creator, 4) == 0;
}

int PalmDatabase::TypeIs(const char* type) const { return type && memcmp(header.type, type, 4) == 0; }

void PalmDatabase::List(const char* creator, const char* type, StringList& names, StringList* others) {
  names.Reset();
  if (others) others->Reset();
  if (!fileSystem_) return;
  String found;
  for (int more = fileSystem_->FindFirst("*.pdb", found); more; more = fileSystem_->FindNext(found)) {
    // The game data, the main maps and the saved games are never add-ons.
    if (found.ComparePrefixNoCase("Varnok") == 0) continue;
    found.ReplaceAll(".pdb", "");
    if (Open(found.CStr()) && CreatorIs(creator) && TypeIs(type)) names.Add(found);
    else if (others) others->Add(found);
    Close();
  }
}

void PalmDatabase::Close() {
  if (file_ && fileSystem_) fileSystem_->Close(file_);
  file_ = nullptr;
  delete[] table_;
  table_ = nullptr;
  recordCount_ = 0;
}

int PalmDatabase::HasRecord(u16 id) const {
  for (i32 i = 0; i < recordCount_; ++i)
    if (table_[i].id == id) return 1;
  return 0;
}

const PalmRecordSlot* PalmDatabase::Slot(i32 i) const {
  return (i >= 0 && i < recordCount_) ? &table_[i] : nullptr;
}
