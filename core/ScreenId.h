#pragma once
#include "platform/Types.h"

// Which screen a switch selects. 0 keeps the current screen; 99 returns to
// the screen on top of the screen stack.
enum ScreenId : u32 {
  kScreenNone = 0,
  kScreenAdventure = 1,
  kScreenInn = 2,
  kScreenConversation = 3,
  kScreenCharacter = 4,
  kScreenTitle = 5,
  kScreenGameOver = 6,
  kScreenSaveLoad = 7,
  kScreenCards = 8,
  kScreenIntro = 9,
  kScreenEnding = 11,
  kScreenHelp = 12,
  kScreenLogo = 13,
  kScreenControlRemap = 14,
  kScreenBack = 99,
};

// The key codes screens receive.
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
