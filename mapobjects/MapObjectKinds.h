#pragma once
#include "platform/Types.h"

// The 45 classes that give map-object kinds their behaviour, in the order
// the catalogue lists them.
enum MapObjectClass : u8 {
  kClassHouseDoor,
  kClassRoof,
  kClassScenery,
  kClassWall,
  kClassWindow,
  kClassBody,
  kClassWallDecoration,
  kClassSign,
  kClassBrickDoor,
  kClassBackground,
  kClassRoad,
  kClassHole,
  kClassFruitBush,
  kClassTree,
  kClassShelf,
  kClassShelf02,
  kClassStairs,
  kClassButton,
  kClassLever,
  kClassTeleport,
  kClassRain,
  kClassDoorFrame,
  kClassPosition,
  kClassBarrel,
  kClassCrack,
  kClassWeb,
  kClassSpellTrap,
  kClassCandle01,
  kClassHerbFlower,
  kClassPassageTree,
  kClassTreeGroup,
  kClassCandle02,
  kClassWallTrap,
  kClassStatue,
  kClassWell,
  kClassTrap,
  kClassStand,
  kClassSphereStand,
  kClassFloorSwitch,
  kClassSphereMarker,
  kClassEgg,
  kClassSecretSwitch,
  kClassNpc,
  kClassWallOfForce,
  kClassMapExit,
  kMapObjectClassCount
};

// One map-object kind as the maps know it: its id (the number map cells
// and areas store), its names, its class and the per-kind values the
// registry's builder gives it on top of its class's constants.
struct MapObjectKindInfo {
  u8 id;                     // 1..166
  const char* name;          // e.g. "house door 01"
  const char* categoryName;  // e.g. "door"
  MapObjectClass objectClass;
  i32 imageId;               // first image record, 0 for none
  u32 options;               // MapObject::SetOptions
  i32 placement;             // MapObject::SetParams
  i32 automapSymbol;         // 0 for none
};

constexpr int kMapObjectKindCount = 166;

// The whole catalogue, entry i holding kind i + 1.
const MapObjectKindInfo* MapObjectKindTable();

// The kind of an id, null outside 1..166.
const MapObjectKindInfo* MapObjectKindInfoFor(i32 id);

// The first kind, in id order, whose name equals name ignoring case; null
// when none does. Two names are used twice, by a wall and a backdrop
// ("blue bricks" 48 and 20, "brown bricks" 49 and 165): give the category
// name ("wall", "bg") to choose; a null categoryName matches any.
const MapObjectKindInfo* FindMapObjectKind(const char* name, const char* categoryName = nullptr);

// The class's name, e.g. "HouseDoorObject"; "" for an unknown class.
const char* MapObjectClassName(MapObjectClass objectClass);

class GameCore;
class MapObject;
class MapObjectRegistry;

// A new object of the kind's class, set up as the kind: Init (InitEx for
// the backdrops, with their shading sets from the registry), its per-kind
// values and setters, and MakeSolid for the obstacle kinds. Its images are
// not loaded. Null for a null info.
MapObject* BuildMapObjectKind(GameCore* game, MapObjectRegistry* registry, const MapObjectKindInfo* info);
