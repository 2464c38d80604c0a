#include "core/SaidOnce.h"

#include <cstdio>
#include <set>
#include <string>

void SayOnceARun(const char* line) {
  // The lines of the whole run, whichever game object said them: a run
  // has one, and its tests one each.
  static std::set<std::string> said;
  if (!line || !said.insert(line).second) return;
  std::fputs(line, stderr);
}
