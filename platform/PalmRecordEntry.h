#pragma once
#include "platform/PalmHeader.h"
#include "platform/Types.h"

// One 8-byte entry of a database's record table. In host order the unique
// id's three bytes are kept lowest first; Swap converts the offset and
// reverses them into the file's order (highest first), and back.
struct PalmRecordEntry {
  static constexpr u32 kSize = 8;

  u32 offset;  // of the record's first byte from the start of the file
  u8 attributes;
  u8 uniqueId[3];

  // The entry the writer stores for a record: the record id is the low 16
  // bits of the unique id.
  void Set(u32 recordOffset, u16 recordId) {
    offset = recordOffset;
    attributes = 0;
    uniqueId[0] = (u8)recordId;
    uniqueId[1] = (u8)(recordId >> 8);
    uniqueId[2] = 0;
  }

  void Swap() {
    offset = SwapBig32(offset);
    u8 first = uniqueId[0];
    uniqueId[0] = uniqueId[2];
    uniqueId[2] = first;
  }
};

static_assert(sizeof(PalmRecordEntry) == PalmRecordEntry::kSize, "an entry is its 8 bytes");
