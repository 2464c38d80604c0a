#include "platform/PalmNow.h"

#include "platform/Clock.h"

// Seconds from 1904-01-01 to 1970-01-01; the sum wraps in 32 bits.
static const u32 kPalmEpochOffset = 2082844800u;

u32 PalmNow() { return NowSeconds() + kPalmEpochOffset; }
