#pragma once
#include "platform/Types.h"

// The key codes screens and widgets receive.
enum GameKey : u32 {
  kKeyUp = 1000,
  kKeyDown = 1002,
  kKeyLeft = 1004,
  kKeyRight = 1006,
  kKeyAction = 3006,
  kKeyDigit0 = 48,
  kKeyDigit9 = 57,
  kKeySoftLeft = 4000,
  kKeySoftRight = 4001,
  kKeyStar = 42,
  kKeyPound = 35,
  kKeyBack = 99,
};
