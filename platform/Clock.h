#pragma once
#include "platform/Types.h"

// Local wall-clock time in seconds since 1970-01-01 00:00, counted as if the
// local time were universal time.
u32 NowSeconds();

class Clock {
 public:
  Clock() { Update(); }
  void Init() {}
  // Reads the time, keeps it and returns it.
  u32 Update();
  u32 last() const { return last_; }

 private:
  u32 last_ = 0;
};
