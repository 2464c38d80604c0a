#pragma once
#include "platform/Types.h"

class Blob;
class Canvas;

// A named recolouring: the id of a 256-entry remap record whose byte i
// replaces palette index i while an image is drawn.
class ColourVariant {
 public:
  static constexpr u32 kTableBytes = 256;

  ColourVariant();
  ~ColourVariant();
  ColourVariant(const ColourVariant&) = delete;
  ColourVariant& operator=(const ColourVariant&) = delete;

  void Set(u32 remapId, const char* colourName);
  // Loads the record of id; a missing record, or one too short to hold the
  // whole table, leaves no table. Returns the table.
  Blob* Load(Canvas* canvas);
  // The loaded 256 entries, null when there are none.
  const u8* Table() const;

  u32 id;
  Blob* table;       // owned, null until loaded or when missing
  const char* name;  // static text, not owned
};

// Takes a remap record for a table: null for a missing record and for one
// shorter than a table, which is freed.
Blob* TakeRemapTable(Blob* record);
