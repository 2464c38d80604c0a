#include <gtest/gtest.h>

#include <vector>

#include "adventure/AdventureScreen.h"
#include "platform/RecordIds.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "core/ScriptContext.h"
#include "core/World.h"
#include "kit/NullBackend.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectRegistry.h"
#include "mapobjects/SecretSwitchObject.h"
#include "mapobjects/WallObject.h"
#include "platform/Blob.h"
#include "platform/Sound.h"
#include "platform/SoundPlayer.h"
#include "platform/TextHelpers.h"

namespace {

constexpr i32 kSecretSwitch = 150, kBlueBricks = 48, kBrickDoor = 17;
constexpr u16 kButtonOnRecord = 8828, kButtonOffRecord = 8830;

// The null machine, writing down the record id of every sound played.
class SoundLog : public kit::NullBackend {
 public:
  void PlaySound(const uint8_t*, size_t, uint32_t tag) override { played.push_back(tag); }
  std::vector<uint32_t> played;
};

Sound* MakeSound(u16 recordId) {
  Sound* sound = new Sound;
  sound->wav = new Blob;
  sound->size = 4;
  sound->wav->Allocate(sound->size);
  sound->recordId = recordId;
  return sound;
}

// A world of two maps as the script host reaches them: the switch and a
// cellar door on map 0 (the current one), a tower door and a second
// "cellardoor" on map 1.
class SecretSwitch : public ::testing::Test {
 protected:
  void SetUp() override {
    registry.Build(nullptr);
    for (int id = 1; id <= 166; ++id) {
      registry.GetKind(id)->adventure = &adventure;
      registry.GetKind(id)->game = &game;
    }
    game.scriptContext = &host;
    for (int m = 0; m < 2; ++m) {
      maps[m].areas = new MapArea[2];
      maps[m].areaCount = 2;
      for (int i = 0; i < 2; ++i) maps[m].areas[i].id = (u8)(i + 1);
    }
    Name(Switch(), "switch");
    Name(CellarDoor(), "cellardoor");
    Name(TowerDoor(), "towerdoor");
    Name(maps[1].areas[1], "cellardoor");
    adventure.currentMap = &maps[0];
    worldMaps[0] = &maps[0];
    worldMaps[1] = &maps[1];
    host.SetWorldMaps(worldMaps, 2);
    cell.kind = kBlueBricks;
    // The switch's two clicks, heard through the sound log.
    kit::SetCurrent(&log);
    game.sound = new SoundPlayer;
    game.sound->Init(&game);
    adventure.game = &game;
    adventure.sounds[kSoundButtonOn] = MakeSound(kButtonOnRecord);
    adventure.sounds[kSoundButtonOff] = MakeSound(kButtonOffRecord);
  }
  void TearDown() override {
    game.scriptContext = nullptr;
    kit::SetCurrent(nullptr);
  }

  static void Name(MapArea& area, const char* name) {
    delete[] area.name;
    area.name = StrDup(name);
  }
  static void Aim(MapArea& area, const char* text) {
    delete[] area.text;
    area.text = StrDup(text);
  }
  MapArea& Switch() { return maps[0].areas[0]; }
  MapArea& CellarDoor() { return maps[0].areas[1]; }
  MapArea& TowerDoor() { return maps[1].areas[0]; }
  SecretSwitchObject* Object() { return static_cast<SecretSwitchObject*>(registry.GetKind(kSecretSwitch)); }
  i32 Use(MapArea* area, u32& redraw) { return Object()->OnEvent(kActionUse, area, &cell, &redraw); }

  SoundLog log;
  GameCore game;
  ScriptContext host;
  MapObjectRegistry registry;
  AdventureScreen adventure;
  Map maps[2];
  Map* worldMaps[2] = {};
  MapCell cell{};
};

TEST_F(SecretSwitch, EachUseFlipsItAndATargetOnAnotherMapFollows) {
  Aim(Switch(), "towerdoor");
  struct Step {
    u8 before, after;
  };
  // Any nonzero state counts as on; the target is set, not flipped.
  for (Step s : {Step{0, 1}, Step{1, 0}, Step{5, 0}, Step{0, 1}}) {
    Switch().state = s.before;
    TowerDoor().state = 77;
    u32 redraw = 9;
    EXPECT_EQ(Use(&Switch(), redraw), 0);
    EXPECT_EQ(redraw, 1u);
    EXPECT_EQ(Switch().state, s.after);
    EXPECT_EQ(TowerDoor().state, s.after) << "the door on the other map follows";
    ASSERT_FALSE(log.played.empty());
    EXPECT_EQ(log.played.back(), s.after ? kButtonOnRecord : kButtonOffRecord) << "from state " << (int)s.before;
  }
  EXPECT_EQ(log.played.size(), 4u);
  // A used switch answers the player with the class's message.
  EXPECT_STREQ(Object()->NothingDoneText(), "Nothing found.");
}

TEST_F(SecretSwitch, TargetsThatCannotFollowAreLeftAlone) {
  u32 redraw = 0;
  // The first map in the world's order that holds the name is the target.
  Aim(Switch(), "cellardoor");
  Use(&Switch(), redraw);
  EXPECT_EQ(CellarDoor().state, 1);
  EXPECT_EQ(maps[1].areas[1].state, 0);
  // A hidden target keeps its state; the switch still flips.
  Aim(Switch(), "towerdoor");
  TowerDoor().flags &= (u8)~MapArea::kVisible;
  TowerDoor().state = 1;
  Use(&Switch(), redraw);
  EXPECT_EQ(Switch().state, 0);
  EXPECT_EQ(TowerDoor().state, 1);
  // No area of that name, or no name at all: only the switch moves.
  for (const char* text : {"nowhere", ""}) {
    Aim(Switch(), text);
    const u8 before = Switch().state;
    Use(&Switch(), redraw);
    EXPECT_NE(Switch().state, before) << text;
  }
  EXPECT_EQ(Object()->FindTarget(""), nullptr);
  EXPECT_EQ(Object()->FindTarget(nullptr), nullptr);
}

TEST_F(SecretSwitch, WithoutTheWorldsMapsOnlyTheCurrentMapIsSearched) {
  host.SetWorldMaps(nullptr, 0);
  EXPECT_EQ(Object()->FindTarget("cellardoor"), &CellarDoor());
  EXPECT_EQ(Object()->FindTarget("towerdoor"), nullptr);
  adventure.currentMap = nullptr;
  EXPECT_EQ(Object()->FindTarget("cellardoor"), nullptr);
  game.scriptContext = nullptr;
  adventure.currentMap = &maps[1];
  EXPECT_EQ(Object()->FindTarget("towerdoor"), &TowerDoor());
}

TEST_F(SecretSwitch, TheCurrentWorldsMapsAreSearchedInTheWorldsOrder) {
  // The world lists the second map first: its "cellardoor" is the target,
  // whatever the script host holds.
  World world;
  world.maps.Push(&maps[1]);
  world.maps.Push(&maps[0]);
  game.currentWorld = &world;
  Aim(Switch(), "cellardoor");
  u32 redraw = 0;
  Use(&Switch(), redraw);
  EXPECT_EQ(maps[1].areas[1].state, 1);
  EXPECT_EQ(CellarDoor().state, 0);
  EXPECT_EQ(Object()->FindTarget("towerdoor"), &TowerDoor());
  EXPECT_EQ(Object()->FindTarget("nowhere"), nullptr);
  game.currentWorld = nullptr;
  // The maps are the fixture's, not the world's.
  while (world.maps.Pop()) {
  }
}

TEST_F(SecretSwitch, HiddenOrMissingSwitchesDoNothing) {
  Aim(Switch(), "towerdoor");
  Switch().flags &= (u8)~MapArea::kVisible;
  u32 redraw = 9;
  EXPECT_EQ(Use(&Switch(), redraw), 0);
  EXPECT_EQ(redraw, 9u) << "a hidden switch leaves the flag alone";
  EXPECT_EQ(Switch().state, 0);
  EXPECT_EQ(TowerDoor().state, 0);
  EXPECT_EQ(Use(nullptr, redraw), 0);
  EXPECT_EQ(redraw, 0u);
  EXPECT_TRUE(log.played.empty()) << "and makes no sound";
}

TEST_F(SecretSwitch, OnlyAWallShowsTheSwitch) {
  MapCell other{};
  other.kind = kBlueBricks;
  EXPECT_EQ(SecretSwitchObject::WallOf(registry, &other), registry.GetKind(kBlueBricks));
  for (u8 kind : {kBrickDoor, 0, 200}) {
    other.kind = kind;
    EXPECT_EQ(SecretSwitchObject::WallOf(registry, &other), nullptr) << (int)kind;
    // Drawn on such a cell it shows nothing and touches nothing.
    Object()->Draw(&Switch(), 1, 2, 0, 0, &other, 0);
  }
  EXPECT_EQ(SecretSwitchObject::WallOf(registry, nullptr), nullptr);
}

}  // namespace
