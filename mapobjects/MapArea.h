#pragma once
#include "platform/Types.h"

class RecordStream;

// The state of one placement: a map object in a cell or on a cell side, a
// monster's placement or the party itself. Cells, links, monsters, scripts
// and saved games find it by its id.
class MapArea {
 public:
  enum Flag : u8 {
    kVisible = 1,
    kPartyArea = 16,
    kMapObjectArea = 32,
    kMonsterArea = 64,
  };

  MapArea();
  ~MapArea();
  MapArea(const MapArea&) = delete;
  MapArea& operator=(const MapArea&) = delete;

  // Numbers to 0, visible, no name and no text.
  void Reset();
  // Every field of other, the texts as new copies. Assigning an area to
  // itself changes nothing.
  void Assign(const MapArea& other);

  // The form of the map database at that format version, in the stream's
  // direction (the data builder writes what the game reads).
  void Serialize(RecordStream& stream, i32 mapVersion);
  // The saved-game form of the current version.
  void Save(RecordStream& stream);
  void Load(RecordStream& stream, i32 saveVersion);

  int IsVisible() const { return (flags & kVisible) != 0; }

  u32 time;
  char* text;
  char* name;
  i16 value;
  u8 state;
  u8 flags;
  u8 id;
  u8 kind;
  u8 pile;
  u8 extra;

 private:
  void LoadPresenceForm(RecordStream& stream);
  void LoadOldForm(RecordStream& stream, i32 saveVersion);
};
