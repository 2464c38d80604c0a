#pragma once
#include "platform/Blob.h"
#include "platform/PointerStack.h"
#include "platform/String.h"
#include "platform/Types.h"
#include "platform/U32List.h"

class GameCore;
class PalmDatabase;
class PalmDatabaseWriter;
class RecordStream;

// What a saved game holds of a world that is not loaded now (its add-on is
// missing, damaged or left out): its world-state record and its maps'
// records, carried through every later save as they were stored, so that
// the world finds its state again when it comes back.
class AbsentWorld {
 public:
  // One stored map: where the party stood on it, and its records in the
  // form the saves of today keep (an older save's areas and piles are
  // rewritten into it once, when read). A record of no bytes was not stored.
  struct StoredMap {
    String name;
    i32 kept = 0, visit = 0, x = 0, y = 0, facing = 0;
    Blob records[4];  // by save_records::kAreas .. kPiles
  };

  AbsentWorld() = default;
  AbsentWorld(const AbsentWorld&) = delete;
  AbsentWorld& operator=(const AbsentWorld&) = delete;

  // Reads the world's records from a save of that version, its world-state
  // record at storedBase and its maps' records where that names them. 0
  // when the world-state record is missing, or a record is damaged.
  i32 Read(GameCore& game, PalmDatabase& save, u32 version);
  // Queues the world-state record at base and the maps' records under the
  // ids that base gives them, in the save's form version. 0 when a record
  // could not be written.
  i32 Write(GameCore& game, PalmDatabaseWriter& writer, RecordStream& stream, u32 version, u32 base) const;

  String id;
  u32 storedBase = 0;      // its world-state record in the save it came from
  i32 currentMap = -1;     // the stored index of its current map, -1 none
  PointerStack<StoredMap> maps{10};

 private:
  i32 ReadWorldState(GameCore& game, PalmDatabase& save, u32 version, U32List& bases);
  i32 ReadMapRecords(GameCore& game, PalmDatabase& save, u32 version, StoredMap& map, u32 base);
};
