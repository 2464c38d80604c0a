#pragma once
#include "platform/Blob.h"
#include "platform/PalmDatabase.h"
#include "platform/PalmDatabaseWriter.h"
#include "platform/RecordStream.h"
#include "platform/Types.h"

// The framing every record of a saved game shares: one write stream rewound
// for each record, and each read record given its own read stream.
class GameCore;

namespace save_records {

// The saved games' format version and the ids of their fixed records.
constexpr u32 kVersion = 24;
constexpr u16 kHeader = 9000;
constexpr u16 kWorldList = 9999;
constexpr u16 kRoster = 8000;
constexpr u16 kParty = 7000;
constexpr u16 kAdventure = 6000;
constexpr u32 kFirstWorld = 10000;
constexpr u32 kWorldStride = 1000;
// Saves up to this version keep no visit time in a world's map list.
constexpr u32 kLastVersionWithoutVisitTime = 10;
// The form version departed maps' monsters and piles are kept in as
// snapshot bytes, whatever the version of the save they came from.
constexpr u32 kSnapshotVersion = 24;
// A map's records: its base, then areas, explored, monsters and piles.
constexpr u32 MapBase(u32 worldBase, i32 map) { return worldBase + 10 + 10 * (u32)map; }
constexpr u32 kAreas = 0, kExplored = 1, kMonsters = 2, kPiles = 3;

// Writes the running game into the slot in the given format version: the
// game saves in kVersion; an earlier version down to kOldestWritableVersion
// gives the file an older program wrote (items in their plain form), which
// the loader still reads. 1 only when the whole file was written.
constexpr u32 kOldestWritableVersion = 22;
i32 WriteSave(GameCore& game, u32 slot, u32 version);

// Rewinds the stream, lets write fill it and queues what it wrote under id.
// 0 when the stream failed.
template <class Writer>
i32 Queue(PalmDatabaseWriter& writer, RecordStream& stream, u32 id, Writer write) {
  stream.Rewind();
  write(stream);
  if (stream.Failed()) return 0;
  writer.AddRecord((u16)id, stream.Start(), stream.Position());
  return 1;
}

// Reads record id with read(stream); -1 when the save has no such record,
// else what read answered.
template <class Reader>
i32 Read(PalmDatabase& save, PlatformServices* owner, u32 id, Reader read) {
  Blob* record = save.GetRecord((u16)id);
  if (!record) return -1;
  RecordStream stream;
  stream.OpenForRead(owner, record->data, record->size);
  const i32 result = read(stream);
  delete record;
  return result;
}

}  // namespace save_records
