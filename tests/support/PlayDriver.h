#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/GameCore.h"
#include "kit/NullBackend.h"
#include "platform/Types.h"
#include "support/TempDir.h"

class AdventureScreen;

// A machine with nothing attached that remembers every sound the game
// plays, by the record id the sound player hands over as the tag.
class SoundRecordingBackend : public kit::NullBackend {
 public:
  void PlaySound(const uint8_t*, size_t, uint32_t tag) override { played.push_back(tag); }

  std::vector<uint32_t> played;
};

// Plays the game in-process on the built data, as the application does:
// keys go to GameCore::HandleKey each in a frame of its own, and a tick is
// 30 ms of the backend's clock followed by GameCore::Tick. The state a walk
// checks comes out as plain values, so a walk reads as a table.
//
// It takes over the kit's program folder, settings path and backend while
// it lives (one driver at a time) and gives them back when it goes.
class PlayDriver {
 public:
  PlayDriver() = default;
  ~PlayDriver();
  PlayDriver(const PlayDriver&) = delete;
  PlayDriver& operator=(const PlayDriver&) = delete;

  // Builds the game on the data beside the built program, or in the
  // folder given (a copy with files of the test's own); 0 when it does not
  // start (no data). The game starts on the logo, as the program does.
  int Init();
  int Init(const std::string& dataFolder);
  // A new game, as the intro ends one: 0 when there is no world to start in.
  int Start();

  // One key in a fresh frame (a screen ignores a key in the frame it was
  // entered in).
  void Press(u32 gameKey);
  // n ticks of 30 ms.
  void Ticks(int count);
  // Plays words separated by spaces: up down left right action 0..9 pound
  // star softleft softright back, and "tick" or "tickN" for ticks between
  // them. Each key is followed by one tick, and then by the ticks of the
  // spell it sent flying and of the monsters' turn it began, as a player
  // waits for the monsters before the next key. 0 (and nothing more played) at the first word it does not
  // know.
  int Keys(const char* words);
  // The current screen drawn whole and shown, after a walk set the game's
  // state by hand (a facing, a member, hit points): the game would have
  // drawn what it changed, and the frames after are held against it.
  void Repaint();
  // The game key a word names; 0 for none.
  static u32 KeyForWord(const std::string& word);
  // The ticks a "tick" or "tickN" word waits; -1 for any other word.
  static int TicksOfWord(const std::string& word);

  // --- State out ---
  AdventureScreen* Adventure() const;
  // The current map's name, "" without one.
  std::string MapName() const;
  i32 PartyX() const;
  i32 PartyY() const;
  i32 Facing() const;  // 0 north, 1 west, 2 south, 3 east; -1 without a map
  u32 GameTime() const;
  // The message bar's text while it is shown, else "", as a player reads
  // it: the font's two sets of alternative digits given as plain digits.
  std::string MessageText() const;
  int QuestionUp() const;
  int MessageBoxUp() const;
  int TravelListUp() const;
  // The current screen's id (kScreenNone when none is current).
  u32 CurrentScreenId() const;
  // The sounds played since the last mark, as their slots' labels (a sound
  // of no slot as "#" and its record id).
  void MarkSounds();
  std::vector<std::string> SoundsSinceMark() const;

  GameCore game;
  SoundRecordingBackend backend;

  // After every key and every run of ticks, once the game has settled,
  // the frame the player sees is held against a fresh paint of the
  // current screen (tests/support/FreshPaintCheck.h). Each difference goes
  // here; by default it fails the running test. A walk that checks the
  // check itself, or the monkey, hears of it instead.
  std::function<void(const std::string& difference)> onFreshPaintDifference;
  // The settled frames held against a fresh paint so far, in all and by
  // the place they were met (fresh_paint::CheckedPlace).
  long freshPaintsChecked = 0;
  std::map<std::string, long> freshPaintsByPlace;
  // 0: the driver's own keys and ticks leave the frame unchecked, and the
  // caller checks when it chooses (the monkey, once a key).
  int checksEveryAction = 1;
  // The check itself, when the game has settled on a screen that paints
  // itself whole.
  void CheckFreshPaint();

 private:
  // Ticks while a spell flies or the monsters' turn is pending, at most
  // the limit.
  static constexpr int kMonstersTurnTickLimit = 100;
  void WaitForMonstersTurn();

  TempDir dir;
  std::string savedFolder, savedSettings;
  size_t soundMark = 0;
  int initialised = 0;
};
