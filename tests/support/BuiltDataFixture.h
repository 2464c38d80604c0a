#pragma once
#include <gtest/gtest.h>

#include <string>

#include "core/GameCore.h"
#include "kit/NullBackend.h"
#include "mapobjects/MapObjectRegistry.h"
#include "support/TempDir.h"

// A test on the data the build made: the program folder is the build's
// bin folder, the settings file is the test's own, and a null backend
// stands in for the window. StartGame then builds the whole GameCore on
// that data, so kinds load their real pictures.
class BuiltDataFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Starts game on the built data (again: a game started before is shut
  // down first); a failure stops the test.
  void StartGame();
  // The registry's one object of a kind, as its class.
  template <class T>
  T& Kind(i32 id) {
    return *static_cast<T*>(game.registry->GetKind(id));
  }

  TempDir dir;
  kit::NullBackend backend;
  std::string savedFolder, savedSettings;
  GameCore game;
  bool started = false;
};
