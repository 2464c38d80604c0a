#pragma once
#include "platform/PlatformServices.h"

// The game object of the platform tests: a test fills the members it needs,
// and whatever it leaves in them is freed here, as GameCore frees its own
// (the game data closed while the file system it reads through exists).
class TestServices : public PlatformServices {
 public:
  TestServices() = default;
  ~TestServices();
};
