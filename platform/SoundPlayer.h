#pragma once
#include "platform/Types.h"

class PalmDatabase;
class PlatformServices;
class Sound;

// Plays WAV records of the game data from memory, one at a time: a new
// sound replaces the one playing. The platform keeps its own converted copy,
// so a Sound may be freed while it plays.
class SoundPlayer {
 public:
  void Init(PlatformServices* game);
  int IsMuted() const { return muted_; }
  int IsEnabled() const { return enabled_; }
  void SetMuted(u32 flag) { muted_ = flag ? 1 : 0; }

  // A new Sound holding the record, or null when the record is missing.
  // name and flag are the caller's labels and are not used.
  Sound* Load(u16 recordId, const char* name = nullptr, u32 flag = 0);
  // Starts the sound and returns at once; nothing when muted or null.
  void Play(const Sound* sound);

 private:
  u32 muted_ = 0;
  u32 enabled_ = 0;
  PalmDatabase* data_ = nullptr;
};

// The title music's player: there is no music, so it does nothing.
class MusicPlayer {
 public:
  void Init() {}
  void* Load(u16 recordId, const char* name = nullptr) { return nullptr; }
  void Play(void* music) {}
  void Stop() {}
  void Free(void* music) {}
};
