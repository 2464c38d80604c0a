/*
 * Takes the local time from kit and keeps the latest reading.
 */
#include "platform/Clock.h"

#include "kit/Backend.h"

u32 NowSeconds() { return kit::LocalSeconds(); }

u32 Clock::Update() {
  last_ = NowSeconds();
  return last_;
}
