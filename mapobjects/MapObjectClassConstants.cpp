/*
 * Fixes at compile time what sets one map object class apart from another: its class code, flags,
 * traits, actions, script methods, queries and move style. A class constructor fetches its row
 * through ClassConstantsOf and copies it with TakeClassConstants; from then on MapObject filters
 * script method names with the copied masks. Rows are fetched by using the class number as the
 * index, so their order matters, and a static_assert guards it. Stairs have a second row outside
 * the table, with an accessor of its own. The rows are constant and last as long as the program,
 * so references to them stay valid.
 */
#include "mapobjects/MapObjectClassConstants.h"

#include "mapobjects/BackgroundObject.h"
#include "mapobjects/BarrelObject.h"
#include "mapobjects/BodyObject.h"
#include "mapobjects/BrickDoorObject.h"
#include "mapobjects/ButtonObject.h"
#include "mapobjects/Candle01Object.h"
#include "mapobjects/Candle02Object.h"
#include "mapobjects/CrackObject.h"
#include "mapobjects/DoorFrameObject.h"
#include "mapobjects/EggObject.h"
#include "mapobjects/FloorSwitchObject.h"
#include "mapobjects/FruitBushObject.h"
#include "mapobjects/HerbFlowerObject.h"
#include "mapobjects/HoleObject.h"
#include "mapobjects/HouseDoorObject.h"
#include "mapobjects/InteractAction.h"
#include "mapobjects/LeverObject.h"
#include "mapobjects/MapExitObject.h"
#include "mapobjects/MapObject.h"
#include "mapobjects/NpcObject.h"
#include "mapobjects/PassageTreeObject.h"
#include "mapobjects/PositionObject.h"
#include "mapobjects/RainObject.h"
#include "mapobjects/RoadObject.h"
#include "mapobjects/RoofObject.h"
#include "mapobjects/SceneryObject.h"
#include "mapobjects/ScriptMethods.h"
#include "mapobjects/SecretSwitchObject.h"
#include "mapobjects/Shelf02Object.h"
#include "mapobjects/ShelfObject.h"
#include "mapobjects/SignObject.h"
#include "mapobjects/SpellTrapObject.h"
#include "mapobjects/SphereMarkerObject.h"
#include "mapobjects/SphereStandObject.h"
#include "mapobjects/StairsObject.h"
#include "mapobjects/StandObject.h"
#include "mapobjects/StatueObject.h"
#include "mapobjects/TeleportObject.h"
#include "mapobjects/TrapObject.h"
#include "mapobjects/TreeGroupObject.h"
#include "mapobjects/TreeObject.h"
#include "mapobjects/WallDecorationObject.h"
#include "mapobjects/WallObject.h"
#include "mapobjects/WallOfForceObject.h"
#include "mapobjects/WallTrapObject.h"
#include "mapobjects/WebObject.h"
#include "mapobjects/WellObject.h"
#include "mapobjects/WindowObject.h"

namespace {

using enum MapObject::Flag;
using enum MapObject::Trait;
using enum MapObject::MoveStyle;

// One row per class, in the order of MapObjectClass: class code, flags;
// traits; actions, methods, queries, move style.
constexpr MapObjectClassConstants kClassConstants[kMapObjectClassCount] = {
    {kClassHouseDoor, HouseDoorObject::kClassCode,
     kFlagUseIsBump | kFlagOpensOnUse | kFlagUnread17,
     kTraitDoorSound | kTraitUnread0 | kTraitUnread3,
     kActionBump | kActionTalk, kMethodsPlacement, kMethodIsVisible, kMovePlain},
    {kClassRoof, RoofObject::kClassCode,
     kFlagUnread10,
     0,
     0, 0, 0, kMovePlain},
    {kClassScenery, SceneryObject::kClassCode,
     kFlagPileReachable | kFlagUnread1,
     kTraitUnread1,
     kActionEnter | kActionLeave, kMethodsPlacement, kMethodIsVisible, kMovePlain},
    {kClassWall, WallObject::kClassCode,
     kFlagUnread5 | kFlagUnread14,
     kTraitUnread1,
     kActionBump, kMethodsPlacement, kMethodIsVisible, kMovePlain},
    {kClassWindow, WindowObject::kClassCode,
     kFlagUnread20,
     kTraitUnread0,
     kActionUse | kActionBump, kMethodsPlacement, kMethodIsVisible, kMovePlain},
    {kClassBody, BodyObject::kClassCode,
     kFlagUnread4,
     kTraitUnread0 | kTraitUnread2,
     kActionUse | kActionBump, kMethodsPlacement, kMethodIsVisible, kMovePlain},
    {kClassWallDecoration, WallDecorationObject::kClassCode,
     kFlagUnread7,
     kTraitUnread0,
     kActionUse | kActionBump, kMethodsPlacement, kMethodIsVisible, kMovePlain},
    {kClassSign, SignObject::kClassCode,
     kFlagStickingOut,
     kTraitUnread0,
     0, 0, 0, kMovePlain},
    {kClassBrickDoor, BrickDoorObject::kClassCode,
     kFlagDoor | kFlagPileReachable | kFlagUnread5,
     kTraitUnread1 | kTraitUnread3 | kTraitUnread4,
     kActionUse | kActionBump | kActionHit,
     kMethodsPlacement | kMethodsDoor, kMethodIsVisible | kMethodIsOpened, kMovePlain},
    {kClassBackground, BackgroundObject::kClassCode,
     kFlagPileReachable | kFlagUnread0,
     0,
     0, 0, 0, kMovePlain},
    {kClassRoad, RoadObject::kClassCode,
     kFlagFloorCovering | kFlagPileReachable,
     kTraitUnread1,
     kActionEnter | kActionLeave, kMethodsPlacement, kMethodIsVisible, kMovePlain},
    {kClassHole, HoleObject::kClassCode,
     kFlagPileReachable | kFlagUnread1,
     kTraitUnread1 | kTraitUnread3,
     kActionEnter | kActionLeave, kMethodsPlacement, kMethodIsVisible, kMoveFall},
    {kClassFruitBush, FruitBushObject::kClassCode,
     kFlagPileReachable | kFlagUnread1,
     kTraitUnread1,
     kActionUse, kMethodsPlacement, kMethodIsVisible, kMovePlain},
    {kClassTree, TreeObject::kClassCode,
     kFlagUnread12,
     kTraitUnread1,
     kActionUse | kActionBump, kMethodsPlacement, kMethodIsVisible, kMovePlain},
    {kClassShelf, ShelfObject::kClassCode,
     kFlagOpensOnUse | kFlagTreasure | kFlagUnread3,
     kTraitUnread0 | kTraitUnread3,
     kActionUse | kActionItemScreenClosed, kMethodsPlacement | kMethodHaveItem, kMethodIsVisible, kMovePlain},
    {kClassShelf02, Shelf02Object::kClassCode,
     kFlagOpensOnUse | kFlagTreasure | kFlagUnread8,
     kTraitUnread0 | kTraitUnread2 | kTraitUnread3,
     kActionUse | kActionItemScreenClosed, kMethodsPlacement | kMethodHaveItem, kMethodIsVisible, kMovePlain},
    // Stairs and ladders standing in their cell.
    {kClassStairs, StairsObject::kClassCode,
     kFlagUseIsBump | kFlagUnread4,
     kTraitUnread0 | kTraitUnread2 | kTraitUnread3,
     kActionUse | kActionBump, kMethodsPlacement, kMethodIsVisible, kMovePlain},
    {kClassButton, ButtonObject::kClassCode,
     kFlagUnread2,
     kTraitEventAfterScript | kTraitUnread0 | kTraitUnread3,
     kActionUse, kMethodsPlacement | kMethodsSwitch, kMethodIsVisible | kMethodIsOn, kMovePlain},
    {kClassLever, LeverObject::kClassCode,
     kFlagUnread2 | kFlagUnread19,
     kTraitEventAfterScript | kTraitUnread0 | kTraitUnread3,
     kActionUse, kMethodsPlacement | kMethodsSwitch, kMethodIsVisible | kMethodIsOn, kMovePlain},
    {kClassTeleport, TeleportObject::kClassCode,
     kFlagUnread1 | kFlagUnread18,
     kTraitUnread1 | kTraitUnread3,
     kActionEnter, kMethodsPlacement | kMethodsSwitch, kMethodIsVisible | kMethodIsOn, kMoveTeleport},
    {kClassRain, RainObject::kClassCode,
     kFlagUnread13,
     0,
     0, 0, 0, kMovePlain},
    {kClassDoorFrame, DoorFrameObject::kClassCode,
     kFlagDoorFrame,
     0,
     0, 0, 0, kMovePlain},
    {kClassPosition, PositionObject::kClassCode,
     kFlagPileReachable,
     kTraitUnread1 | kTraitUnread3,
     0, kMethodsState | kMethodsTimer, 0, kMovePlain},
    {kClassBarrel, BarrelObject::kClassCode,
     kFlagStandsOut,
     kTraitUnread0,
     0, 0, 0, kMovePlain},
    {kClassCrack, CrackObject::kClassCode,
     kFlagUnread7,
     kTraitUnread0,
     kActionUse | kActionBump | kActionHit, kMethodsPlacement, kMethodIsVisible, kMovePlain},
    {kClassWeb, WebObject::kClassCode,
     kFlagBurns | kFlagPileReachable | kFlagUnread5,
     kTraitUnread1 | kTraitUnread3 | kTraitUnread4,
     kActionUse | kActionBump | kActionHit, kMethodsPlacement, kMethodIsVisible, kMovePlain},
    {kClassSpellTrap, SpellTrapObject::kClassCode,
     kFlagPileReachable | kFlagUnread1,
     kTraitUnread1 | kTraitUnread3,
     kActionEnter | kActionLeave, kMethodsPlacement, kMethodIsVisible, kMovePlain},
    {kClassCandle01, Candle01Object::kClassCode,
     kFlagStandsOut,
     kTraitUnread0 | kTraitUnread3,
     0, kMethodsVisibility | kMethodsFilter, kMethodIsVisible, kMovePlain},
    {kClassHerbFlower, HerbFlowerObject::kClassCode,
     kFlagPileReachable | kFlagUnread1,
     kTraitUnread1,
     kActionUse | kActionEnter | kActionLeave, kMethodsPlacement, kMethodIsVisible, kMovePlain},
    {kClassPassageTree, PassageTreeObject::kClassCode,
     kFlagUseIsBump | kFlagPileReachable | kFlagUnread1,
     kTraitUnread1 | kTraitUnread3,
     kActionUse | kActionBump, kMethodsPlacement, kMethodIsVisible, kMoveFall},
    {kClassTreeGroup, TreeGroupObject::kClassCode,
     kFlagDrawnByOwner | kFlagPileReachable,
     kTraitUnread1,
     kActionUse | kActionBump, kMethodsPlacement, kMethodIsVisible, kMovePlain},
    {kClassCandle02, Candle02Object::kClassCode,
     kFlagPileReachable | kFlagUnread1,
     kTraitUnread1 | kTraitUnread3,
     0, kMethodsVisibility | kMethodsFilter, kMethodIsVisible, kMovePlain},
    {kClassWallTrap, WallTrapObject::kClassCode,
     kFlagUnread7,
     kTraitUnread0 | kTraitUnread3,
     kActionUse | kActionBump,
     kMethodsVisibility | kMethodsFilter | kMethodsTimer | kMethodRun, kMethodIsVisible, kMovePlain},
    {kClassStatue, StatueObject::kClassCode,
     kFlagOpensOnUse | kFlagUnread1 | kFlagUnread27 | kFlagUnread30,
     kTraitUnread1 | kTraitUnread2 | kTraitUnread3,
     kActionUse | kActionBump, kMethodsPlacement, kMethodIsVisible, kMovePlain},
    {kClassWell, WellObject::kClassCode,
     kFlagUnread4,
     kTraitUnread0 | kTraitUnread2 | kTraitUnread3,
     kActionUse | kActionBump, kMethodsPlacement, kMethodIsVisible, kMovePlain},
    {kClassTrap, TrapObject::kClassCode,
     kFlagPileReachable | kFlagUnread1,
     kTraitUnread1 | kTraitUnread3,
     kActionEnter | kActionLeave, kMethodsPlacement | kMethodsSwitch, kMethodIsVisible | kMethodIsOn, kMovePlain},
    {kClassStand, StandObject::kClassCode,
     kFlagOpensOnUse | kFlagUnread1 | kFlagUnread27,
     kTraitUnread1 | kTraitUnread2 | kTraitUnread3,
     kActionUse | kActionBump | kActionItemScreenClosed,
     kMethodsPlacement | kMethodHaveItem, kMethodIsVisible, kMovePlain},
    {kClassSphereStand, SphereStandObject::kClassCode,
     kFlagUnread1,
     kTraitUnread1 | kTraitUnread3,
     kActionUse, kMethodsPlacement, kMethodIsVisible, kMovePlain},
    {kClassFloorSwitch, FloorSwitchObject::kClassCode,
     kFlagPileReachable | kFlagUnread1,
     kTraitEventAfterScript | kTraitUnread1 | kTraitUnread3,
     kActionEnter | kActionLeave | kActionItemScreenClosed,
     kMethodsVisibility | kMethodsSwitch | kMethodsState | kMethodsTimer, kMethodIsVisible | kMethodIsOn, kMovePlain},
    {kClassSphereMarker, SphereMarkerObject::kClassCode,
     0,
     0,
     0, 0, 0, kMovePlain},
    {kClassEgg, EggObject::kClassCode,
     kFlagStandsOut,
     kTraitUnread0 | kTraitUnread3,
     kActionUse | kActionHit, kMethodsPlacement, kMethodIsVisible, kMovePlain},
    {kClassSecretSwitch, SecretSwitchObject::kClassCode,
     kFlagUnread2,
     kTraitEventAfterScript | kTraitUnread0 | kTraitUnread3,
     kActionUse,
     kMethodsVisibility | kMethodsSwitch | kMethodsState | kMethodsTimer, kMethodIsVisible | kMethodIsOn, kMovePlain},
    {kClassNpc, NpcObject::kClassCode,
     kFlagStandsOut | kFlagUseIsTalk | kFlagOpensOnUse,
     kTraitUnread0 | kTraitUnread3,
     kActionTalk, kMethodsPlacement, kMethodIsVisible, kMovePlain},
    {kClassWallOfForce, WallOfForceObject::kClassCode,
     kFlagUnread1 | kFlagUnread18,
     kTraitUnread1 | kTraitUnread3 | kTraitUnread4,
     kActionEnter, kMethodsPlacement | kMethodsSwitch, kMethodIsVisible | kMethodIsOn, kMovePlain},
    {kClassMapExit, MapExitObject::kClassCode,
     kFlagPileReachable | kFlagUnread1 | kFlagUnread18,
     kTraitUnread1 | kTraitUnread3,
     kActionEnter, kMethodsState | kMethodsTimer, 0, kMovePlain},
};

// Compares the row's own class number with its position, because the class code says nothing about
// the position: the lever's row is the nineteenth, index 18, but its class code is 3, and the map
// exit's row has index 44 and class code 38. Being constexpr, the function can run inside the
// static_assert below and needs no call at run time.
constexpr bool RowsFollowTheClassOrder() {
  for (int i = 0; i < kMapObjectClassCount; ++i) {
    // One misplaced row is enough to fail. Without the sign's row, index 7, the brick door's row
    // would move up from 8 to 7 and the comparison would be 8 against 7. A row forgotten at the
    // very end is found too, since the array's length is fixed by kMapObjectClassCount and the
    // last element would then lack its own class number.
    if (kClassConstants[i].objectClass != i) return false;
  }
  return true;
}
// A new class needs an entry in MapObjectClass and a row at the same position; if only one of them
// is added or moved, the build stops here. The check looks at nothing but the class number, so a
// wrong flag, mask or class code in a correctly placed row still compiles.
static_assert(RowsFollowTheClassOrder(), "one row per class, in the order of MapObjectClass");

// An exit hole, an opening in a wall side, carries other unread bits than
// the stairs standing in their cell.
constexpr MapObjectClassConstants kWallOpeningStairs =
    {kClassStairs, StairsObject::kClassCode,
     kFlagUseIsBump | kFlagUnread7,
     kTraitUnread0 | kTraitUnread3,
     kActionUse | kActionBump, kMethodsPlacement, kMethodIsVisible, kMovePlain};

// The row for a number outside the table. Its method and query masks are 0, so an object that
// takes it answers kMethodNotSupported to every name in the base CallMethod and Query, and its
// move style is 0, kMovePlain.
constexpr MapObjectClassConstants kNoClass = {};

}  // namespace

// Methods and queries are separate masks, and a name must be in the one that is asked. The map
// exit's row has queries 0, so the base Query refuses every name for it, while CallMethod still
// accepts those in kMethodsState and kMethodsTimer. The actions are only copied into actionMask:
// MapObject::OnEvent does not look at them, so removing an action from a row does not by itself
// keep its handler from running.
const MapObjectClassConstants& ClassConstantsOf(MapObjectClass objectClass) {
  // The class number is the index: kClassLever, 18, gives the row with class code 3.
  // kMapObjectClassCount is one past the last row and already gets kNoClass, so the table is not
  // read beyond its end. The caller receives a reference to the shared row and not a copy.
  return objectClass < kMapObjectClassCount ? kClassConstants[objectClass] : kNoClass;
}

// This row cannot stand in the table, because it has the same class number as the standing stairs
// and each number has one place there. The two rows differ in flags, 0x1000080 here against
// 0x1000010 there, and in traits, 9 against 13. Class code, actions, methods, queries and move
// style are the same, so a change to one of these that is meant for all stairs must be made in
// both rows.
const MapObjectClassConstants& WallOpeningStairsConstants() { return kWallOpeningStairs; }
