#pragma once
#include "platform/Types.h"

// The current local date and time as seconds since 1904-01-01 00:00, the
// clock of Palm database headers (local time counted as universal time).
u32 PalmNow();
