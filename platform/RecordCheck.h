#pragma once
#include "platform/RecordIds.h"
#include "platform/Types.h"

// Asks has(id) for every record of the runs and calls missing(id, run) for
// each it lacks; 1 when none is missing. The builder checks what it is
// about to write, the game the data it starts on, both against the list of
// every record the game reads (core/RecordsTheGameReads.h).
template <class Runs, class Has, class Missing>
int HoldsEveryRecord(const Runs& runs, Has has, Missing missing) {
  int all = 1;
  for (const RecordRun& run : runs) {
    for (u16 i = 0; i < run.count; ++i) {
      const u16 id = (u16)(run.first + i);
      if (has(id)) continue;
      missing(id, run);
      all = 0;
    }
  }
  return all;
}
