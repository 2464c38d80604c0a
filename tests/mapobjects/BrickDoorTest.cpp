// The town's cellar door on the built world: its lock and key, its
// leaf's motion in view, the script's Open and Close, and the lever by
// the cellar that opens it for the party to step through.
#include <gtest/gtest.h>

#include "support/TownFixture.h"
#include "content/Item.h"
#include "content/ItemCatalogue.h"
#include "core/Character.h"
#include "core/MapCell.h"
#include "core/Party.h"
#include "mapobjects/BrickDoorObject.h"
#include "mapobjects/DoorLeafState.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectRegistry.h"
#include "platform/TextHelpers.h"

namespace {

// The cellar door and the lever's wall, and the cells the party uses
// them from (facing south, 2).
constexpr i32 kDoorX = 4, kDoorY = 11, kSouth = 2, kNorth = 0;
constexpr i32 kLeverX = 3, kLeverY = 10, kFrontX = 4, kFrontY = 10;
constexpr i32 kTickLimit = 200;

class BrickDoors : public TownFixture {
 protected:
  void SetUp() override {
    BuiltDataFixture::SetUp();
    Begin();
    door = town->FindAreaByName("dungeondoor");
    ASSERT_NE(door, nullptr);
    cell = town->GetCell(kDoorX, kDoorY);
    ASSERT_NE(cell, nullptr);
    object = static_cast<BrickDoorObject*>(game.registry->GetKind(cell->kind));
    ASSERT_EQ(object->classCode, BrickDoorObject::kClassCode);
  }
  // The party in front of the door, the view painted.
  void FaceTheDoor() {
    Stand(kFrontX, kFrontY, kSouth);
    adventure->DrawView(0);
    log.played.clear();
  }
  // Ticks until the view is free; the ticks it took, or -1.
  i32 TicksUntilFree() {
    for (i32 t = 0; t < kTickLimit; ++t) {
      if (!adventure->IsHoldingPartyActions()) return t;
      adventure->UpdateView(0, 0);
    }
    return -1;
  }
  void GiveKey(const char* tag) {
    Character* holder = game.party->GetFirstMember(0);
    ASSERT_NE(holder, nullptr);
    Item* key = game.items->CreateItem(1, 0);
    ASSERT_NE(key, nullptr);
    delete[] key->tag;
    key->tag = CopyItemText(tag);
    holder->AddItem(key);
  }
  u32 PartyHolds(const char* tag) { return game.party->HasItem(tag) ? 1 : 0; }

  MapArea* door = nullptr;
  MapCell* cell = nullptr;
  BrickDoorObject* object = nullptr;
};

TEST_F(BrickDoors, TheLockTakesOnlyItsKeyAndUsesItUp) {
  struct Case {
    const char* name;
    u8 option, state;
    const char* text;  // the key the area names
    const char* held;  // the key the party holds
    const char* message;
    u32 sound;
    u32 opens, keyLeft;
  };
  const Case cases[] = {
      {"unlocked opens", 0, 0, nullptr, nullptr, "", kSoundDungeonDoorSlide, 1, 0},
      {"unlocked closes", 0, 1, nullptr, nullptr, "", kSoundDungeonDoorClose, 1, 0},
      {"locked and open", 1, 1, "cellkey", "Varnok@cellkey", "The door cannot be closed.", kSoundMessage, 0, 1},
      {"locked without a key text", 1, 0, nullptr, "Varnok@cellkey", "", kSoundMessage, 0, 1},
      {"locked without the key", 1, 0, "cellkey", "Varnok@otherkey", "You don't have the required key.",
       kSoundMessage, 0, 1},
      {"locked with the key", 1, 0, "cellkey", "Varnok@cellkey", "You open the door with your key.",
       kSoundDungeonDoorKey, 1, 0},
      {"another option", 2, 0, "cellkey", "Varnok@cellkey", "", 0xFF, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FaceTheDoor();
    cell->option = c.option;
    door->state = c.state;
    delete[] door->text;
    door->text = c.text ? StrDup(c.text) : nullptr;
    if (c.held) GiveKey(c.held);
    adventure->ShowMessage("", 0);
    u32 redraw = 7;
    EXPECT_EQ(object->OnUse(door, cell, &redraw), 0);
    EXPECT_EQ(redraw, 0u);
    EXPECT_STREQ(Message(), c.message);
    EXPECT_TRUE(c.sound == 0xFF ? log.played.empty() : log.Played(c.sound));
    EXPECT_EQ(adventure->IsHoldingPartyActions(), c.opens);
    EXPECT_GE(TicksUntilFree(), 0);
    EXPECT_EQ(door->state, c.opens ? (u8)!c.state : c.state);
    if (c.held) {
      EXPECT_EQ(PartyHolds(c.held), c.keyLeft);
    }
    while (c.held && PartyHolds(c.held)) game.party->RemoveItem(c.held);
  }
}

TEST_F(BrickDoors, AUseWhileTheLeafMovesIsIgnored) {
  FaceTheDoor();
  cell->option = 0;
  u32 redraw = 0;
  object->OnUse(door, cell, &redraw);
  adventure->UpdateView(0, 0);
  log.played.clear();
  object->OnUse(door, cell, &redraw);
  EXPECT_TRUE(log.played.empty());
  EXPECT_GT(TicksUntilFree(), 1);
  EXPECT_EQ(door->state, 1);
  // A hit only sounds.
  object->OnHit(door, cell, &redraw);
  EXPECT_TRUE(log.Played(kSoundHitMiss));
  EXPECT_EQ(door->state, 1);
}

TEST_F(BrickDoors, TheScriptOpensInViewByItsLeafAndOutOfViewAtOnce) {
  // Out of view: at once, without a sound.
  Stand(kFrontX, kFrontY, kNorth);
  adventure->DrawView(0);
  log.played.clear();
  object->OpenArea(door);
  EXPECT_EQ(door->state, 1);
  EXPECT_FALSE(adventure->IsHoldingPartyActions());
  EXPECT_TRUE(log.played.empty());
  // In view: the leaf closes over a number of ticks, then the state turns.
  FaceTheDoor();
  object->CloseArea(door);
  EXPECT_TRUE(log.Played(kSoundDungeonDoorClose));
  EXPECT_EQ(door->state, 1);
  EXPECT_GT(TicksUntilFree(), 5);
  EXPECT_EQ(door->state, 0);
  // Hidden while its leaf moves: nothing draws it any more, and the view
  // is let go at once.
  object->OpenArea(door);
  ASSERT_TRUE(adventure->IsHoldingPartyActions());
  ScriptValue* result = nullptr;
  object->CallMethod(door, "SetHidden", nullptr, nullptr, &result);
  EXPECT_FALSE(adventure->IsHoldingPartyActions());
  EXPECT_EQ(door->state, 1);
  EXPECT_EQ(object->IsBlocking(door), 0);
}

TEST_F(BrickDoors, AStyleOutsideTheFourOpensAsARise) {
  FaceTheDoor();
  cell->option = 0;
  cell->overlayOption = 7;
  u32 redraw = 0;
  object->OnUse(door, cell, &redraw);
  EXPECT_TRUE(log.Played(kSoundDungeonDoorSlide));
  EXPECT_GT(TicksUntilFree(), 1);
  EXPECT_EQ(door->state, 1);
}

TEST_F(BrickDoors, ADoorWithoutAFrameMovesAtOnce) {
  FaceTheDoor();
  cell->option = 0;
  cell->overlayKind = 0;
  adventure->DrawView(0);
  u32 redraw = 0;
  object->OnUse(door, cell, &redraw);
  EXPECT_FALSE(adventure->IsHoldingPartyActions());
  EXPECT_EQ(door->state, 1);
  for (int t = 0; t < 6; ++t) adventure->UpdateView(0, 0);
}

TEST_F(BrickDoors, TheLeverOpensTheCellarForThePartyToStepThrough) {
  // The lever turns on its use and its link then opens or shuts the door.
  MapArea* lever = town->FindAreaByName("lever");
  ASSERT_NE(lever, nullptr);
  auto pull = [&](u8 leverState) {
    Stand(kLeverX, kLeverY, kSouth);
    adventure->DrawView(0);
    ASSERT_NE(lever->state != 0, leverState != 0) << "the pull turns the lever";
    adventure->ShowMessage("", 0);
    ASSERT_GE(TicksUntilFree(), 0);  // the monsters' turn after a step
    adventure->ActOnFrontCell();
    EXPECT_GE(TicksUntilFree(), 0);
  };
  auto stepIn = [&]() {
    Stand(kFrontX, kFrontY, kSouth);
    adventure->DrawView(0);
    adventure->MoveParty(AdventureScreen::kMoveForward);
    return town->partyX == kDoorX && town->partyY == kDoorY;
  };
  EXPECT_FALSE(stepIn());  // closed and locked at the start
  pull(1);
  EXPECT_EQ(door->state, 1);
  EXPECT_TRUE(stepIn());
  pull(0);
  EXPECT_EQ(door->state, 0);
  EXPECT_FALSE(stepIn());
  pull(1);
  EXPECT_TRUE(stepIn());
}

}  // namespace
