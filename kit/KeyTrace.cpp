/*
 * Appends each key code as a decimal line to the file VARNOK_KEY_TRACE names, if it is set.
 */
#include "kit/KeyTrace.h"

#include <cstdio>
#include <cstdlib>

namespace kit {

void TraceKey(uint32_t key) {
  const char* path = std::getenv("VARNOK_KEY_TRACE");
  if (!path || !*path) return;
  if (FILE* file = std::fopen(path, "a")) {
    std::fprintf(file, "%u\n", static_cast<unsigned>(key));
    std::fclose(file);
  }
}

}  // namespace kit
