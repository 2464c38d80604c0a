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

