#pragma once
#include <cstdint>

namespace kit {

// With the environment variable VARNOK_KEY_TRACE naming a file, appends the
// game key to it, one decimal code a line; without it, does nothing. The
// windowed smoke test watches the file to see keys reach the game.
void TraceKey(uint32_t key);

}  // namespace kit
