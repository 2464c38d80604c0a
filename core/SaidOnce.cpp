/*
 * Prints a line to stderr unless null or already said.
 */
#include "core/SaidOnce.h"

#include <cstdio>

void SaidOnce::Say(const char* line) {
  if (!line || !said_.insert(line).second) return;
  std::fputs(line, stderr);
}
