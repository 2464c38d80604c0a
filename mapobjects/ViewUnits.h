#pragma once
#include "platform/Types.h"

// Positions given in the 320 x 200 units of the stored view tables, in the
// 176 x 220 layout's pixels (integer division, toward zero).
inline i32 ScaleToView(i32 value) { return value * 6 / 10; }
