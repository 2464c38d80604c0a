#pragma once
#include "platform/Types.h"

// The settings, kept between runs (see Settings.h for the file).
struct GameSettings {
  u32 startMode = 0;
  u32 startSound = 1;
  u32 startUnsolved = 0;
  u32 arrowMap = 0;
  u32 mapRotate = 0;
  u32 gamma = 100;
  u32 keys[12] = {};
  u32 volume = 0;
};
