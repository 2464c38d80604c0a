#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adventure/CharacterScreenRequest.h"
#include "adventure/ConversationScreen.h"
#include "adventure/ViewTestGame.h"
#include "content/ItemList.h"
#include "mapobjects/InteractAction.h"
#include "platform/RecordIds.h"
#include "screens/GameScreens.h"

namespace {

// A map object that writes down the cell events it gets, with the cell's
// place and the game minute at that moment, and answers what the test
// sets for each. Blocking when asked.
class CellEventProbe : public MapObject {
 public:
  struct Event {
    u32 action;
    i32 x, y;
    u32 minute;
  };
  CellEventProbe(i32 kind, AdventureScreen* screen, std::vector<Event>* log) : screen_(screen), log_(log) {
    kindId = kind;
    adventure = screen;
    actionMask = kActionEnter | kActionLeave | kActionBump;
  }
  i32 IsBlocking(MapArea*) override { return blocking; }
  i32 OnEvent(u32 action, MapArea* area, MapCell* cell, u32* redraw) override {
    Map* map = screen_->currentMap;
    const i32 index = (i32)(cell - map->cells);
    log_->push_back({action, index % map->width, index / map->width, screen_->gameTime});
    if (action == kActionEnter) return enterResult;
    if (action == kActionLeave && leaveResult == kScreenCharacter) {
      // As a container's handler hands the character screen its request.
      auto* request = new CharacterScreenRequest;
      request->items = new ItemList(screen_->game);
      screen_->arg2 = (uintptr_t)request;
      screen_->kept = 1;
    }
    // As a map exit's handler takes the party elsewhere.
    if (action == kActionLeave && leaveTakesTo) screen_->SetCurrentMap(leaveTakesTo);
    if (action == kActionLeave) return leaveResult;
    return bumpResult;
  }

  i32 blocking = 0;
  i32 enterResult = 0, leaveResult = 0, bumpResult = 0;
  Map* leaveTakesTo = nullptr;

 private:
  AdventureScreen* screen_;
  std::vector<Event>* log_;
};

// A 5 x 5 map of open cells with the party in the middle facing north
// (forward is y - 1), the clock at 10:00, and the probe's kinds: 50 open,
// 51 blocking; each placement on its own area.
class MoveTestGame : public ViewTestGame {
 public:
  static constexpr i32 kOpenKind = 50, kBlockingKind = 51;
  MoveTestGame() {
    MakeMap(5, 5, 8, 2, 2);
    map.facing = 0;
    adventure->gameTime = 600;
    open = AddProbe(kOpenKind);
    blocking = AddProbe(kBlockingKind);
    blocking->blocking = 1;
    adventure->ComputeViewCells(0);
  }
  CellEventProbe* AddProbe(i32 kind) {
    auto* probe = new CellEventProbe(kind, adventure, &events);
    delete game.registry->kinds[kind];
    game.registry->kinds[kind] = probe;
    return probe;
  }
  void Place(i32 x, i32 y, i32 kind, u8 areaId) {
    MapCell* cell = map.GetCell(x, y);
    cell->kind = (u8)kind;
    cell->area = areaId;
  }
  std::vector<CellEventProbe::Event> events;
  CellEventProbe* open = nullptr;
  CellEventProbe* blocking = nullptr;
};

}  // namespace

TEST(PartyMovementTest, MovePartyRefusesTurnsAndStepsByTheRules) {
  enum Setup {
    kNothing,
    kBusy,
    kQuestion,
    kMessageBox,
    kTravelList,
    kMonstersTurn,
    kRound,
    kWallAhead,
    kMonsterAhead,
    kWallBehind,
    kEdgeAhead,
    kEdgeBehind,
    kTalkOpened
  };
  struct Case {
    const char* name;
    Setup setup;
    u32 direction;
    u32 result;
    i32 dx, dy;        // the party's move
    i32 facing;        // afterwards
    u32 minutes;       // that passed
    u32 monstersTurn;  // started
    u32 roundMessage;
  };
  const Case cases[] = {
      {"busy", kBusy, 0, 0, 0, 0, 0, 0, 0, 0},
      {"the question box", kQuestion, 0, 0, 0, 0, 0, 0, 0, 0},
      {"the message box", kMessageBox, 1, 0, 0, 0, 0, 0, 0, 0},
      {"the travel list", kTravelList, 3, 0, 0, 0, 0, 0, 0, 0},
      {"the monsters' turn pending", kMonstersTurn, 2, 0, 0, 0, 0, 0, 1, 0},
      {"a round: forward", kRound, 0, 0, 0, 0, 0, 0, 0, 1},
      {"a round: back", kRound, 3, 0, 0, 0, 0, 0, 0, 1},
      {"a round: a turn left", kRound, 1, 0, 0, 0, 1, 0, 0, 0},
      {"a round: a turn right", kRound, 2, 0, 0, 0, 3, 0, 0, 0},
      {"a step forward", kNothing, 0, 0, 0, -1, 0, 1, 1, 0},
      {"a step back", kNothing, 3, 0, 0, 1, 0, 1, 1, 0},
      {"a wall ahead", kWallAhead, 0, 0, 0, 0, 0, 0, 0, 0},
      {"a monster ahead", kMonsterAhead, 0, 0, 0, 0, 0, 0, 0, 0},
      {"a wall behind", kWallBehind, 3, 0, 0, 0, 0, 0, 0, 0},
      {"the edge ahead", kEdgeAhead, 0, 0, 0, 0, 0, 0, 0, 0},
      {"the edge behind", kEdgeBehind, 3, 0, 0, 0, 0, 0, 0, 0},
      {"a talk opened by the step", kTalkOpened, 0, kScreenConversation, 0, -1, 0, 1, 0, 0},
      {"no such direction", kNothing, 4, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    MoveTestGame t;
    AdventureScreen& adventure = *t.adventure;
    Map& map = t.map;
    switch (c.setup) {
      case kBusy: adventure.busyCounter = 1; break;
      case kQuestion: adventure.questionUp = 1; break;
      case kMessageBox: adventure.messageBoxUp = 1; break;
      case kTravelList: adventure.travelListUp = 1; break;
      case kMonstersTurn: adventure.monstersTurnPending = 1; break;
      case kRound: adventure.roundFlag = 1; break;
      case kWallAhead: t.Place(2, 1, MoveTestGame::kBlockingKind, 1); break;
      case kMonsterAhead: map.GetCell(2, 1)->monster[0] = 1; break;
      case kWallBehind: t.Place(2, 3, MoveTestGame::kBlockingKind, 1); break;
      case kEdgeAhead: map.partyY = 0; break;
      case kEdgeBehind: map.partyY = 4; break;
      case kTalkOpened:
        PutScreen(t.game, new ConversationScreen);
        ConversationScreenOf(t.game)->started = 1;
        break;
      case kNothing: break;
    }
    const i32 x = map.partyX, y = map.partyY;
    adventure.previousX = adventure.previousY = -7;
    const u32 parityA = adventure.parityA, parityB = adventure.parityB, parityC = adventure.parityC;

    EXPECT_EQ(adventure.MoveParty(c.direction), c.result) << c.name;
    EXPECT_EQ(map.partyX, x + c.dx) << c.name;
    EXPECT_EQ(map.partyY, y + c.dy) << c.name;
    EXPECT_EQ(map.facing, c.facing) << c.name;
    EXPECT_EQ(adventure.gameTime, 600 + c.minutes) << c.name;
    if (c.setup != kMonstersTurn) {
      EXPECT_EQ(adventure.monstersTurnPending, c.monstersTurn) << c.name;
    }
    EXPECT_EQ(adventure.messageShown, c.roundMessage) << c.name;
    if (c.roundMessage) {
      EXPECT_STREQ(adventure.message.CStr(), "The party is in a round. You can't move until you finish the turn.");
    }
    const bool moved = c.dx || c.dy;
    const bool turned = c.facing != 0;
    // Every accepted move remembers where the party stood; a refusal
    // leaves the cell of the move before.
    const bool accepted = moved || turned || c.setup == kWallAhead || c.setup == kMonsterAhead ||
                          c.setup == kWallBehind || c.setup == kEdgeAhead || c.setup == kEdgeBehind;
    EXPECT_EQ(adventure.previousX, accepted ? x : -7) << c.name;
    EXPECT_EQ(adventure.previousY, accepted ? y : -7) << c.name;
    // A turn flips all three parity bits, a step only B and C.
    EXPECT_EQ(adventure.parityA, parityA ^ (turned ? 1 : 0)) << c.name;
    EXPECT_EQ(adventure.parityB, parityB ^ (turned || moved ? 1 : 0)) << c.name;
    EXPECT_EQ(adventure.parityC, parityC ^ (turned || moved ? 1 : 0)) << c.name;
    EXPECT_EQ(adventure.kept, c.result == kScreenConversation ? 1u : 0u) << c.name;
  }
}

TEST(PartyMovementTest, FourTurnsComeBackToTheFacingAndEachTurnLooksAround) {
  MoveTestGame t;
  AdventureScreen& adventure = *t.adventure;
  t.map.AllocExplored();  // nothing seen yet
  // Facing west the party sees two cells to its left; facing south two
  // below it.
  struct Look {
    u32 direction;
    i32 facing;
    i32 seenX, seenY;
  };
  const Look looks[] = {{1, 1, 0, 2}, {1, 2, 2, 4}, {1, 3, 4, 2}, {1, 0, 2, 0},
                        {2, 3, 4, 2}, {2, 2, 2, 4}, {2, 1, 0, 2}, {2, 0, 2, 0}};
  for (const Look& look : looks) {
    if (look.direction == 2) t.map.AllocExplored();
    EXPECT_EQ(t.map.IsExplored(look.seenX, look.seenY), 0u) << look.facing;
    EXPECT_EQ(adventure.MoveParty(look.direction), 0u);
    EXPECT_EQ(t.map.facing, look.facing);
    EXPECT_EQ(t.map.IsExplored(look.seenX, look.seenY), 1u) << look.facing;
  }
  EXPECT_EQ(adventure.gameTime, 600u) << "turning is free";
  EXPECT_EQ(adventure.monstersTurnPending, 0u);
  // The last turn was the party's last move: a step back keeps it here.
  adventure.StepBack();
  EXPECT_EQ(t.map.partyX, 2);
  EXPECT_EQ(t.map.partyY, 2);
}

TEST(PartyMovementTest, StepSoundsFollowTheFloorThenTheBackdropAndAlternate) {
  struct Case {
    i32 cellKind, backdrop;
    u32 first, second;
  };
  const Case cases[] = {
      {26, 20, kSoundStepRock, kSoundStepRock2},      {27, 21, kSoundStepGround, kSoundStepGround2},
      {0, 20, kSoundStepDungeon, kSoundStepDungeon2}, {5, 25, kSoundStepDungeon, kSoundStepDungeon2},
      {0, 21, kSoundStepNature, kSoundStepNature2},   {9, 87, kSoundStepNature, kSoundStepNature2},
      {0, 22, kSoundStepGround, kSoundStepGround2},   {0, 0, kSoundStepGround, kSoundStepGround2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AdventureScreen::ChooseStepSound(c.cellKind, c.backdrop, 0), c.first) << c.cellKind << "/" << c.backdrop;
    EXPECT_EQ(AdventureScreen::ChooseStepSound(c.cellKind, c.backdrop, 1), c.second) << c.cellKind << "/" << c.backdrop;
  }
}

TEST(PartyMovementTest, APartyOffTheMapEntersNothing) {
  MoveTestGame t;
  t.map.partyX = -3;
  t.map.partyY = 9;
  EXPECT_EQ(t.adventure->EnterCell(), 0u);
  EXPECT_EQ(t.adventure->MoveParty(AdventureScreen::kMoveForward), 0u);
  EXPECT_EQ(t.adventure->gameTime, 600u);
}

TEST(PartyMovementTest, ADroppedResultLetsGoOfWhatItsHandlerLeft) {
  MoveTestGame t;
  AdventureScreen& adventure = *t.adventure;
  // A character screen that will not open: its request and the new list
  // nobody holds are freed (the leak check sees it otherwise).
  auto* request = new CharacterScreenRequest;
  request->items = new ItemList(&t.game);
  adventure.kept = 1;
  adventure.arg1 = 5;
  adventure.arg2 = (uintptr_t)request;
  adventure.DropScreenResult(kScreenCharacter);
  EXPECT_EQ(adventure.kept, 0u);
  EXPECT_EQ(adventure.arg1, 0u);
  EXPECT_EQ(adventure.arg2, 0u);

  // A talk a script opened is left for the next event's check to show.
  PutScreen(t.game, new ConversationScreen);
  ConversationScreenOf(t.game)->started = 1;
  adventure.kept = 1;
  adventure.DropScreenResult(kScreenConversation);
  EXPECT_EQ(adventure.kept, 1u);
}

TEST(PartyMovementTest, AStepLeavesThenEntersAndABumpCostsNothing) {
  MoveTestGame t;
  AdventureScreen& adventure = *t.adventure;
  t.Place(2, 2, MoveTestGame::kOpenKind, 1);
  t.Place(2, 1, MoveTestGame::kOpenKind, 2);
  t.Place(2, 0, MoveTestGame::kBlockingKind, 3);
  MapObject* taker = nullptr;
  ASSERT_NE(adventure.QueryInteract(kActionEnter, t.map.GetCell(2, 1), AdventureScreen::kTargetObject, &taker), 0u)
      << "the cell ahead's object takes no enter event";

  EXPECT_EQ(adventure.MoveParty(AdventureScreen::kMoveForward), 0u);
  ASSERT_EQ(t.events.size(), 2u);
  // The minute passed before the party left its cell.
  EXPECT_EQ(t.events[0].action, (u32)kActionLeave);
  EXPECT_EQ(t.events[0].x, 2);
  EXPECT_EQ(t.events[0].y, 2);
  EXPECT_EQ(t.events[0].minute, 601u);
  EXPECT_EQ(t.events[1].action, (u32)kActionEnter);
  EXPECT_EQ(t.events[1].y, 1);

  // Into the wall: the bump goes to it, and no time passes.
  t.events.clear();
  // The step's monsters' turn runs out: its delay, then a step with no monster.
  for (int tick = 0; tick < 3; ++tick) EXPECT_EQ(adventure.RunMonstersTurnTick(), 0u);
  EXPECT_EQ(adventure.IsMonstersTurnPending(), 0u);
  EXPECT_EQ(adventure.MoveParty(AdventureScreen::kMoveForward), 0u);
  ASSERT_EQ(t.events.size(), 1u);
  EXPECT_EQ(t.events[0].action, (u32)kActionBump);
  EXPECT_EQ(t.events[0].y, 0);
  EXPECT_EQ(adventure.gameTime, 601u);

  // An enter that asks for a screen ends the step there: no monsters' turn.
  t.events.clear();
  t.open->enterResult = kScreenInn;
  t.Place(2, 2, MoveTestGame::kOpenKind, 4);
  EXPECT_EQ(adventure.MoveParty(AdventureScreen::kMoveBack), (u32)kScreenInn);
  EXPECT_EQ(adventure.monstersTurnPending, 0u);

  // A leave that asked for the character screen is not followed: the
  // screen stays current and the request is freed.
  t.open->enterResult = 0;
  t.open->leaveResult = kScreenCharacter;
  EXPECT_EQ(adventure.MoveParty(AdventureScreen::kMoveForward), 0u);
  EXPECT_EQ(t.map.partyY, 1);
  EXPECT_EQ(adventure.kept, 0u);
  EXPECT_EQ(adventure.arg2, 0u);
  EXPECT_EQ(adventure.monstersTurnPending, 1u);

  // A leave that took the party to another map: the cell it was to enter
  // is on the map left, so nothing enters it.
  // The step's monsters' turn runs out: its delay, then a step with no monster.
  for (int tick = 0; tick < 3; ++tick) EXPECT_EQ(adventure.RunMonstersTurnTick(), 0u);
  EXPECT_EQ(adventure.IsMonstersTurnPending(), 0u);
  Map elsewhere;
  elsewhere.Init(&t.game);
  t.open->leaveResult = 0;
  t.open->leaveTakesTo = &elsewhere;
  t.events.clear();
  EXPECT_EQ(adventure.MoveParty(AdventureScreen::kMoveBack), 0u);
  ASSERT_EQ(t.events.size(), 1u);
  EXPECT_EQ(t.events[0].action, (u32)kActionLeave);
  adventure.SetCurrentMap(&t.map);
}
