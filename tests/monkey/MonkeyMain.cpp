// varnok-monkey: a new game played with random keys through the in-process
// play driver, a few ticks between keys. It fails (status 1, naming the
// seed, the key's index and what broke) when the busy counter stays raised
// for more than ten seconds of game ticks or the party stands off its map;
// a crash or a sanitizer report ends it with the sanitizer's own status.
//
//   varnok-monkey [--seed N] [--keys M] [--seconds S]
//
// --keys stops after M keys (20,000 unless --seconds is given), --seconds
// after S seconds of real time; with both, whichever comes first.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <set>
#include <string>
#include <utility>

#include "adventure/AdventureScreen.h"
#include "core/ScreenId.h"
#include "core/Map.h"
#include "platform/GameKey.h"
#include "platform/RandomGenerator.h"
#include "screens/TitleScreen.h"
#include "support/PlayDriver.h"

namespace {

// Every key the game takes, by the word a walk writes it as. The arrows
// and the action key come more often than the rest, so that the party gets
// about the world instead of spending its keys in the title menu.
constexpr const char* kMonkeyKeys[] = {"up",     "up",       "up",        "up",   "up",    "up",   "left", "left",
                                       "left",   "right",    "right",     "right", "down", "down", "action",
                                       "action", "action",   "softleft",  "softright", "back", "pound", "star",
                                       "0",      "1",        "2",         "3",    "4",     "5",    "6",
                                       "7",      "8",        "9"};
constexpr int kMonkeyKeyCount = (int)(sizeof(kMonkeyKeys) / sizeof(kMonkeyKeys[0]));
// Ten seconds of 30 ms ticks.
constexpr int kBusyTickLimit = 10000 / 30;
constexpr int kMaxTicksBetweenKeys = 4;

struct MonkeyOptions {
  unsigned long seed = 1;
  long keys = -1;     // -1: not given
  double seconds = 0;  // 0: no time limit
};

int ParseNumber(const char* text, double& value) {
  char* end = nullptr;
  value = std::strtod(text, &end);
  return end != text && *end == 0 && value >= 0;
}

int ParseOptions(int argc, char** argv, MonkeyOptions& options) {
  for (int i = 1; i < argc; ++i) {
    double value = 0;
    if (i + 1 >= argc || !ParseNumber(argv[i + 1], value)) return 0;
    if (!std::strcmp(argv[i], "--seed")) {
      options.seed = (unsigned long)value;
    } else if (!std::strcmp(argv[i], "--keys")) {
      options.keys = (long)value;
    } else if (!std::strcmp(argv[i], "--seconds")) {
      options.seconds = value;
    } else {
      return 0;
    }
    ++i;
  }
  if (options.keys < 0) options.keys = options.seconds > 0 ? 0 : 20000;
  return 1;
}

class Monkey {
 public:
  explicit Monkey(const MonkeyOptions& options) : options_(options), random_((std::mt19937::result_type)options.seed) {}

  int Run() {
    SeedRandom((u32)options_.seed);
    if (!driver_.Init() || !driver_.Start()) return Fail(-1, "", "the new game does not start");
    const auto start = std::chrono::steady_clock::now();
    long index = 0;
    for (; options_.keys == 0 || index < options_.keys; ++index) {
      if (options_.seconds > 0 && (index & 63) == 0) {
        std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        if (spent.count() >= options_.seconds) break;
      }
      const char* word = kMonkeyKeys[random_() % kMonkeyKeyCount];
      driver_.Press(PlayDriver::KeyForWord(word));
      if (!Check(index, word, 0)) return 1;
      const int ticks = 1 + (int)(random_() % kMaxTicksBetweenKeys);
      for (int t = 0; t < ticks; ++t) {
        driver_.Ticks(1);
        if (!Check(index, word, 1)) return 1;
      }
      // A game that ended (the party died) or that the title's "Exit Game"
      // left (the program would end there; no loop runs here) starts again,
      // so the keys go on playing the game.
      if (LeftByExit()) driver_.game.EndGame();
      if (!driver_.Adventure() || !driver_.Adventure()->currentMap) {
        if (!driver_.Start()) return Fail(index, word, "a new game after the end does not start");
      }
      if (driver_.Adventure() && driver_.Adventure()->currentMap)
        places_.insert(driver_.MapName() + " " + std::to_string(driver_.PartyX()) + "," + std::to_string(driver_.PartyY()));
    }
    std::printf("varnok-monkey: seed %lu, %ld keys, %zu places stood on\n", options_.seed, index, places_.size());
    return 0;
  }

 private:
  // After each key and each tick: the party on its map, the busy counter
  // let go of within its time (counted in ticks, the game's clock).
  int Check(long index, const char* word, int ticked) {
    AdventureScreen* adventure = driver_.Adventure();
    Map* map = adventure ? adventure->currentMap : nullptr;
    if (map && !map->GetCell(map->partyX, map->partyY)) {
      const std::string what = "the party stands off the map " + driver_.MapName() + " at (" +
                               std::to_string(map->partyX) + ", " + std::to_string(map->partyY) + ")";
      return !Fail(index, word, what);
    }
    // The view's animations run only while the adventure screen is the
    // current one: a flight waits under the title menu or the saves.
    if (!adventure || !adventure->busyCounter) busyTicks_ = 0;
    else if (driver_.CurrentScreenId() == kScreenAdventure) busyTicks_ += ticked;
    if (busyTicks_ > kBusyTickLimit) return !Fail(index, word, "the busy counter stays raised for over 10 s");
    return 1;
  }

  // The title chose "Exit Game": it has let go of its menu and stays
  // current, waiting for the end of the program.
  int LeftByExit() {
    GameCore& game = driver_.game;
    return game.current && game.current == game.titleScreen && !game.titleScreen->menu;
  }

  int Fail(long index, const char* word, const std::string& what) {
    std::fprintf(stderr, "varnok-monkey: seed %lu, key %ld (%s): %s\n", options_.seed, index, word, what.c_str());
    return 1;
  }

  MonkeyOptions options_;
  std::mt19937 random_;
  PlayDriver driver_;
  int busyTicks_ = 0;
  std::set<std::string> places_;
};

}  // namespace

int main(int argc, char** argv) {
  MonkeyOptions options;
  if (!ParseOptions(argc, argv, options)) {
    std::fprintf(stderr, "usage: varnok-monkey [--seed N] [--keys M] [--seconds S]\n");
    return 2;
  }
  Monkey monkey(options);
  return monkey.Run();
}
