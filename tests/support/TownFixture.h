#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "adventure/AdventureScreen.h"
#include "core/Map.h"
#include "core/World.h"
#include "kit/NullBackend.h"
#include "platform/RecordIds.h"
#include "platform/SoundPlayer.h"
#include "screens/GameScreens.h"
#include "support/BuiltDataFixture.h"

// The null machine, writing down the record id of every sound played.
class TownSoundLog : public kit::NullBackend {
 public:
  void PlaySound(const uint8_t*, size_t, uint32_t tag) override { played.push_back(tag); }
  bool Played(u32 slot) const {
    for (uint32_t tag : played)
      if (tag == AdventureSoundRecord(slot)) return true;
    return false;
  }
  std::vector<uint32_t> played;
};

// A new game on the built worlds, the party in the town square with the
// adventure screen current and every sound written down.
class TownFixture : public BuiltDataFixture {
 protected:
  // The game shuts down on the plain machine: the log hears only the test.
  void TearDown() override {
    kit::SetCurrent(&backend);
    BuiltDataFixture::TearDown();
  }
  void Begin() {
    StartGame();
    ASSERT_EQ(game.StartNewGame(), 1);
    adventure = AdventureScreenOf(game);
    town = adventure->currentMap;
    ASSERT_NE(town, nullptr);
    kit::SetCurrent(&log);
    game.sound->SetMuted(0);  // the settings may start the game silent
    log.played.clear();
  }
  // Stands the party on (x, y) facing that way (0 north, 1 west, 2 south,
  // 3 east), with the view cells computed.
  void Stand(i32 x, i32 y, i32 facing) {
    town->partyX = x;
    town->partyY = y;
    adventure->ComputeViewCells(facing);
  }
  // A key in a frame of its own, as the game loop sends it.
  u32 Key(u32 key) {
    ++game.frameCounter;
    u32 extra = 0;
    return adventure->OnKey(key, &extra);
  }
  const char* Message() const { return adventure->messageShown ? adventure->message.CStr() : ""; }

  TownSoundLog log;
  AdventureScreen* adventure = nullptr;
  Map* town = nullptr;
};
