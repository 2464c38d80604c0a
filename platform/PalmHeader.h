#pragma once
#include <cstddef>
#include <cstring>

#include "platform/PalmNow.h"
#include "platform/Types.h"

// Host-order values to and from the big-endian form of the database files.
// Each is its own inverse, so one call converts either way.
inline u16 SwapBig16(u16 value) {
  u8 bytes[2] = {(u8)(value >> 8), (u8)value};
  u16 swapped;
  memcpy(&swapped, bytes, 2);
  return swapped;
}

inline u32 SwapBig32(u32 value) {
  u8 bytes[4] = {(u8)(value >> 24), (u8)(value >> 16), (u8)(value >> 8), (u8)value};
  u32 swapped;
  memcpy(&swapped, bytes, 4);
  return swapped;
}

inline u32 ReadBig32(const u8* bytes) {
  return ((u32)bytes[0] << 24) | ((u32)bytes[1] << 16) | ((u32)bytes[2] << 8) | bytes[3];
}

// The 78 bytes at the start of every database file. Held in host order;
// Swap turns it into the file's big-endian form and back, so the first 78
// bytes of the struct are exactly the header as stored.
struct PalmHeader {
  static constexpr u32 kSize = 78;

  char name[32];
  u16 attributes;
  u16 version;
  u32 creationDate;      // seconds since 1904-01-01 00:00 local time
  u32 modificationDate;
  u32 backupDate;
  u32 modificationNumber;
  u32 appInfoId;
  u32 sortInfoId;
  char type[4];          // four characters, no terminator
  char creator[4];
  u32 uniqueIdSeed;
  u32 nextRecordListId;
  u16 recordCount;

  // A fresh header named "db", type and creator four spaces, stamped now.
  // A non-zero flag adds the backup attribute bit (0x0800).
  void Init(u32 flag) {
    memset(this, 0, sizeof(*this));
    memcpy(name, "db", 2);
    attributes = flag ? 0x0808 : 0x0008;
    version = 1;
    creationDate = PalmNow();
    modificationDate = PalmNow();
    memcpy(type, "    ", 4);
    memcpy(creator, "    ", 4);
  }

  void Swap() {
    attributes = SwapBig16(attributes);
    version = SwapBig16(version);
    creationDate = SwapBig32(creationDate);
    modificationDate = SwapBig32(modificationDate);
    backupDate = SwapBig32(backupDate);
    modificationNumber = SwapBig32(modificationNumber);
    appInfoId = SwapBig32(appInfoId);
    sortInfoId = SwapBig32(sortInfoId);
    uniqueIdSeed = SwapBig32(uniqueIdSeed);
    nextRecordListId = SwapBig32(nextRecordListId);
    recordCount = SwapBig16(recordCount);
  }
};

static_assert(offsetof(PalmHeader, attributes) == 32 && offsetof(PalmHeader, creationDate) == 36 &&
                  offsetof(PalmHeader, type) == 60 && offsetof(PalmHeader, creator) == 64 &&
                  offsetof(PalmHeader, uniqueIdSeed) == 68 && offsetof(PalmHeader, recordCount) == 76,
              "the header's fields sit where the file keeps them");
