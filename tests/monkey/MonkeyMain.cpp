// varnok-monkey: the demo world played with random keys through the
// in-process play driver, a few ticks between keys (Monkey.h says how it
// chooses them). It fails (status 1, naming the seed, the key's index and
// what broke) when the busy counter stays raised for more than ten seconds
// of game ticks, the party stands off its map or a key hangs; a crash, a
// sanitizer report or a leak ends it with the sanitizer's own status, after
// the seed it printed first. At the end it prints the cells stood on per
// map and the screens opened.
//
//   varnok-monkey [--seed N] [--keys M] [--seconds S] [--fresh-paint 1]
//                 [--start NAME]
//
// --keys stops after M keys (20,000 unless --seconds is given), --seconds
// after S seconds of real time; with both, whichever comes first.
// --fresh-paint 1 also fails on a key whose settled frame is not what a
// fresh paint of its screen draws (each check paints in a copy of the
// process, which costs a few tens of milliseconds under the sanitizers).
// --start plays from a chosen place instead of the new game's square (the
// inn, the card table, a shop, a pack, a fight, a talk, the travel list,
// the ending, the intro: tests/monkey/MonkeyStarts.cpp), each leg a new game
// taken there again; the usage names them, and "explore" first, the
// default (tests/monkey/starts.txt lists the same names). At the end it
// also prints the checked frames per place.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "monkey/Monkey.h"

namespace {

int ParseNumber(const char* text, double& value) {
  char* end = nullptr;
  value = std::strtod(text, &end);
  return end != text && *end == 0 && value >= 0;
}

int ParseOptions(int argc, char** argv, MonkeyOptions& options) {
  for (int i = 1; i < argc; i += 2) {
    if (!std::strcmp(argv[i], "--start")) {
      if (i + 1 >= argc) return 0;
      // The default start is named too, so that a list of starts can
      // hold it beside the places.
      options.start = FindMonkeyStart(argv[i + 1]);
      if (!options.start && std::strcmp(argv[i + 1], kExploreStartName)) return 0;
      continue;
    }
    double value = 0;
    if (i + 1 >= argc || !ParseNumber(argv[i + 1], value)) return 0;
    if (!std::strcmp(argv[i], "--seed")) {
      options.seed = (unsigned long)value;
    } else if (!std::strcmp(argv[i], "--keys")) {
      options.keys = (long)value;
    } else if (!std::strcmp(argv[i], "--seconds")) {
      options.seconds = value;
    } else if (!std::strcmp(argv[i], "--fresh-paint")) {
      options.freshPaint = value != 0;
    } else {
      return 0;
    }
  }
  if (options.keys < 0) options.keys = options.seconds > 0 ? 0 : 20000;
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  MonkeyOptions options;
  if (!ParseOptions(argc, argv, options)) {
    std::string starts = kExploreStartName;
    for (const MonkeyStart& start : MonkeyStarts()) starts += std::string(" ") + start.name;
    std::fprintf(stderr,
                 "usage: varnok-monkey [--seed N] [--keys M] [--seconds S] [--fresh-paint 1] [--start NAME]\n"
                 "  NAME: %s\n",
                 starts.c_str());
    return 2;
  }
  Monkey monkey(options);
  return monkey.Run();
}
