#pragma once
#include "platform/PalmHeader.h"
#include "platform/String.h"
#include "platform/Types.h"

class Blob;
class FileSystem;
class PlatformServices;
class StringList;
struct FileHandle;

// Where one record lies in the file. Records have no stored size: each runs
// to the next record's offset, the last one to the end of the file.
struct PalmRecordSlot {
  u32 offset;
  u32 size;
  u16 id;
};

// A .pdb file read by record id. Only the record table is kept in memory;
// every GetRecord reads its record from the file again.
class PalmDatabase {
 public:
  PalmDatabase();
  ~PalmDatabase();
  PalmDatabase(const PalmDatabase&) = delete;
  PalmDatabase& operator=(const PalmDatabase&) = delete;

  // Files are reached through the game's FileSystem.
  void Init(PlatformServices* game);

  // 1 when the file is open and its table read. A file that is missing,
  // shorter than its header and table, of another creator than "Varn", or
  // whose table points outside the file or backwards, gives 0 and no records.
  int Open(const char* name);
  // A new copy of the first record with that id, or null when there is none
  // or it can't be read. The caller deletes it.
  Blob* GetRecord(u16 id);
  // Whether the table lists a record with that id (read nothing).
  int HasRecord(u16 id) const;
  int CreatorIs(const char* creator) const;
  int TypeIs(const char* type) const;
  // The names (without ".pdb") of the databases in the program folder with
  // that creator and type, skipping every name that begins with "Varnok".
  // With others, the rest of the names go there: files that don't open as
  // a database (damaged, cut, empty) or hold another kind. The object is
  // closed afterwards.
  void List(const char* creator, const char* type, StringList& names, StringList* others = nullptr);
  // Safe to call twice.
  void Close();

  i32 RecordCount() const { return recordCount_; }
  // The table's entry i in file order; null outside 0..count-1.
  const PalmRecordSlot* Slot(i32 i) const;

  // The file name a database name opens: ".pdb" is appended unless the
  // file's own name (after the last '/') already contains it
  // (case-sensitive, anywhere in it).
  static String FileNameFor(const char* name);

  PalmHeader header;  // as read, in host order

 private:
  int ReadTable(u32 fileSize);

  FileSystem* fileSystem_;
  FileHandle* file_;
  i32 recordCount_;
  PalmRecordSlot* table_;
};
