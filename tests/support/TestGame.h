#pragma once
#include "core/GameCore.h"
#include "kit/NullBackend.h"

// A GameCore with just what screen switching, keys and ticks need: a
// Canvas without game data, an empty screen stack and the null backend as
// the machine. The screens are left for each test to set.
class TestGame {
 public:
  TestGame();
  ~TestGame();

  GameCore game;
  kit::NullBackend backend;
};
