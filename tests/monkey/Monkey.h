#pragma once
#include <random>
#include <set>
#include <string>
#include <vector>

#include "monkey/MonkeyPlaces.h"
#include "monkey/MonkeyStarts.h"
#include "support/PlayDriver.h"

struct MonkeyOptions {
  unsigned long seed = 1;
  long keys = -1;      // -1: not given
  double seconds = 0;  // 0: no time limit
  // 1: every key's settled frame is held against a fresh paint.
  int freshPaint = 0;
  // The place it starts from and comes back to at each leg; null: the
  // new game's square, each leg on a cell not stood on yet.
  const MonkeyStart* start = nullptr;
};

// Plays the demo world with random keys through the play driver. Its run
// is a row of legs: the first starts with a new game, each later one on a
// cell not stood on yet of the map least walked, of any world. On the
// adventure screen most keys walk toward the nearest cell not stood on;
// the others, and every key of the other screens and boxes, are drawn from
// all the keys the game takes, so it fights, answers questions and opens
// the screens. From a chosen start each leg is a new game taken to that
// place, and most keys are the place's own (some of them waits, played as
// ticks); a leg from a start ends after its keys or once the keys have
// stayed away from the place's screen a while. Fails (1, naming the seed and the key) on a party off its
// map, a busy counter raised for over 10 s of game ticks, a settled frame
// that is not what a fresh paint of its screen draws, or a key that takes
// over a minute of real time.
class Monkey {
 public:
  explicit Monkey(const MonkeyOptions& options);
  ~Monkey();
  Monkey(const Monkey&) = delete;
  Monkey& operator=(const Monkey&) = delete;
  int Run();

 private:
  // After each key and each tick: the party on its map, the busy counter
  // let go of within its time (counted in ticks, the game's clock).
  int Check(long index, const char* word, int ticked);
  // A key, or the ticks of a "tickN" word (a start's own keys wait so),
  // each checked as it plays; 0 when a check failed.
  int PlayWord(long index, const char* word);
  int InAGame() const;
  // The intro and the game-over screen stand between games: the one
  // starts a new game by itself, the other leads to the title.
  int LeadsIntoOrOutOfAGame() const;
  // The start's own screen is current.
  int AtStart() const;
  const char* ChooseKey();
  const char* WalkKey();
  // On a cell not stood on yet of the map least walked; 0 while the game
  // is in no state to travel (another screen, a box, a flight, a turn).
  int StartLeg();
  // A new leg when the last one has played its keys (and the game is in
  // a state to travel); 0 when the way to the chosen start fails.
  int BeginLegWhenDue();
  // A new game at the chosen start; 0 when the way there fails.
  int EnterStart();
  int StartFails(long index, const char* word);
  int CanTravel() const;
  void NotePlace();
  // The title chose "Exit Game": it has let go of its menu and stays
  // current, waiting for the end of the program.
  int LeftByExit();
  int Fail(long index, const char* word, const std::string& what);
  void Report(long keys) const;
  // A timer's signal ends the program, naming the seed and the key, when
  // a key has not come back for a minute. A signal, not a thread: a fresh
  // paint made in place (PaintInPlace) needs a process of one thread.
  void WatchForHang();
  void StopWatching();

  MonkeyOptions options_;
  std::mt19937 random_;
  PlayDriver driver_;
  MonkeyPlaces places_;
  std::set<unsigned> screensOpened_;
  // The start's own keys, by the word a walk writes them as.
  std::vector<std::string> ownKeys_;
  // The last frame that was not what a fresh paint draws, "" none.
  std::string paintDifference_;
  int busyTicks_ = 0;
  long legKeys_ = 0;
  // Keys in a row played away from the start's screen.
  long keysAwayFromStart_ = 0;
  long legs_ = 0;
  int keysWithoutNewCell_ = 0;
};
