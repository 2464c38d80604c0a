#pragma once
#include "platform/Types.h"

class Blob;

// One sound record kept in memory: the complete image of a RIFF WAVE file.
class Sound {
 public:
  Sound() = default;
  ~Sound();
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  // Frees the record; the caller deletes the Sound.
  void Free();

  Blob* wav = nullptr;
  u32 size = 0;
  u16 recordId = 0;  // names the sound in the headless sound log
};
