#pragma once
#include "platform/Types.h"

// One shared colour: red, green, blue and the base palette's nearest index.
// Read as one 32-bit word it is a ColourValue.
struct ColourEntry {
  u8 red, green, blue, index;
  ColourValue Value() const { return MakeColourValue(red, green, blue, index); }
};
