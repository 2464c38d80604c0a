#pragma once
#include "platform/Types.h"

class Blob;
class Canvas;

// Five remap tables that shade a picture by its distance in the view:
// table 0 for the nearest depth up to table 4 for the farthest.
class RemapSet {
 public:
  static constexpr int kDepths = 5;

  RemapSet();
  ~RemapSet();
  RemapSet(const RemapSet&) = delete;
  RemapSet& operator=(const RemapSet&) = delete;

  // Table i from record firstId + i; a missing or short record leaves none.
  void Load(Canvas* canvas, u32 firstId);
  void MakeIdentity();
  // Every colour becomes one grey level per depth.
  void MakeFlat();
  // The 256 entries of table depth, null when there are none.
  const u8* Table(int depth) const;

  Blob* tables[kDepths];  // owned, each 256 bytes or null
};
