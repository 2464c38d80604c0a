/*
 * Holds the catalogue of map-object kinds and turns one of its rows into a configured object. A
 * lookup by id or by name yields a row; BuildMapObjectKind creates the class that row names,
 * initialises it, copies in placement, options and automap symbol, and then applies the settings
 * that belong to the single kind. These last steps select by id and cast to the concrete class, so
 * the catalogue, the class switch and the setter switch must agree. Backdrops take a separate
 * initialisation path because they also need shading sets from the registry.
 */
#include "mapobjects/MapObjectKinds.h"

#include "mapobjects/MapObjectRegistry.h"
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
#include "mapobjects/LeverObject.h"
#include "mapobjects/MapExitObject.h"
#include "mapobjects/NpcObject.h"
#include "mapobjects/PassageTreeObject.h"
#include "mapobjects/PositionObject.h"
#include "mapobjects/RainObject.h"
#include "mapobjects/RoadObject.h"
#include "mapobjects/RoofObject.h"
#include "mapobjects/SceneryObject.h"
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
#include "platform/RecordIds.h"
#include "platform/TextHelpers.h"

namespace {

// id, name, category name, class, image id, options, placement, automap
// symbol. Maps refer to kinds by these ids and names: they never change.
const MapObjectKindInfo kKinds[kMapObjectKindCount] = {
    {1, "house door 01", "door", kClassHouseDoor, 7100, 0, 4, 19},
    {2, "house door 02", "door", kClassHouseDoor, 7110, 0, 4, 19},
    {3, "house door 03", "door", kClassHouseDoor, 7120, 0, 4, 19},
    {4, "house roof 01", "roof", kClassRoof, 7130, 0, 0, 0},
    {5, "ornament 01", "ornament", kClassScenery, 7140, 5, 0, 0},
    {6, "house wall 01", "wall", kClassWall, 7150, 0, 0, 43},
    {7, "house wall 02", "wall", kClassWall, 7160, 0, 0, 43},
    {8, "house window 01", "window", kClassWindow, 7170, 1, 0, 0},
    {9, "house window 02", "window", kClassWindow, 7180, 0, 0, 0},
    {10, "house window 03", "window", kClassWindow, 7190, 1, 0, 0},
    {11, "prisoner", "prisoner", kClassHouseDoor, 7220, 1, 0, 23},
    {12, "body 02", "body", kClassBody, 7221, 0, 1, 0},
    {13, "pergamen 01", "pergamen", kClassWallDecoration, 7230, 0, 0, 0},
    {14, "relief 01", "relief", kClassWallDecoration, 7240, 0, 0, 0},
    {15, "sign/blacksmith", "sign", kClassSign, 7256, 0, 0, 0},
    {16, "sign/inn", "sign", kClassSign, 7257, 0, 0, 0},
    {17, "blue brick door", "dung door", kClassBrickDoor, 7270, 0, 0, 11},
    {18, "granular door", "dung door", kClassBrickDoor, 7280, 0, 0, 11},
    {19, "brown brick door", "dung door", kClassBrickDoor, 7290, 0, 0, 11},
    {20, "blue bricks", "bg", kClassBackground, 7320, 0, 0, 0},
    {21, "forest", "bg", kClassBackground, 7321, 0, 0, 0},
    {22, "city ground", "bg", kClassBackground, 7322, 1, 0, 0},
    {23, "sign/armourer", "sign", kClassSign, 7259, 0, 0, 0},
    {24, "relief 02", "relief", kClassWallDecoration, 7243, 0, 0, 0},
    {25, "green one", "bg", kClassBackground, 7325, 0, 0, 0},
    {26, "city road", "road", kClassRoad, 7330, 0, 0, 6},
    {27, "forest road", "road", kClassRoad, 7332, 1, 0, 6},
    {28, "hole 01", "hole", kClassHole, 7360, 0, 0, 8},
    {29, "hole 02", "hole", kClassScenery, 7362, 0, 0, 8},
    {30, "hole 03", "hole", kClassHole, 7363, 0, 0, 8},
    {31, "bush 01", "bush", kClassFruitBush, 7370, 129, 0, 0},
    {32, "bush 02", "bush", kClassScenery, 7371, 1, 0, 0},
    {33, "tree 01", "tree", kClassTree, 7430, 0, 0, 2},
    {34, "tree 02", "tree", kClassTree, 7431, 0, 0, 2},
    {35, "tree 03", "tree", kClassScenery, 7432, 1, 0, 0},
    {36, "tree 04", "tree", kClassScenery, 7433, 1, 0, 0},
    {37, "tree 05", "tree", kClassTree, 7434, 0, 0, 2},
    {38, "shelf 01", "shelf", kClassShelf, 7780, 0, 0, 31},
    {39, "shelf 02", "shelf", kClassShelf02, 7791, 0, 0, 31},
    {40, "shelf 03", "shelf", kClassShelf, 7800, 0, 0, 31},
    {41, "shelf 04", "shelf", kClassShelf, 7810, 0, 0, 31},
    {42, "stair up", "stars up", kClassStairs, 7820, 0, 0, 35},
    {43, "stair down", "stairs down", kClassStairs, 7821, 0, 0, 35},
    {44, "button 01", "button", kClassButton, 7830, 0, 0, 27},
    {45, "lever 01", "lever", kClassLever, 7840, 0, 0, 27},
    {46, "small lever", "lever", kClassLever, 7300, 0, 0, 27},
    {47, "circle teleport", "teleport", kClassTeleport, 7930, 0, 0, 3},
    {48, "blue bricks", "wall", kClassWall, 7900, 0, 0, 43},
    {49, "brown bricks", "wall", kClassWall, 7910, 0, 0, 43},
    {50, "granular", "wall", kClassWall, 7920, 0, 0, 43},
    {51, "rain", "rain", kClassRain, 0, 0, 0, 0},
    {52, "monster head", "door", kClassDoorFrame, 7261, 0, 0, 0},
    {53, "circle", "door", kClassDoorFrame, 7262, 0, 0, 0},
    {54, "sun", "door", kClassDoorFrame, 7263, 0, 0, 0},
    {55, "gate", "door", kClassDoorFrame, 7260, 0, 0, 0},
    {56, "position", "position", kClassPosition, 0, 0, 0, 0},
    {57, "house door 04", "door", kClassHouseDoor, 7090, 0, 3, 19},
    {58, "house window 04", "window", kClassWindow, 7200, 0, 0, 0},
    {59, "sign/magic", "sign", kClassSign, 7258, 0, 0, 0},
    {60, "barrel 01", "barrel", kClassBarrel, 7470, 0, 0, 0},
    {61, "barrel 02", "barrel", kClassBarrel, 7471, 0, 0, 0},
    {62, "blood 01", "blood", kClassScenery, 7480, 0, 0, 0},
    {63, "blood 02", "blood", kClassScenery, 7481, 0, 0, 0},
    {64, "column 01", "column", kClassScenery, 7500, 9, 0, 13},
    {65, "column 02", "column", kClassScenery, 7501, 9, 0, 13},
    {66, "column 03", "column", kClassScenery, 7502, 9, 0, 13},
    {67, "crack 01", "crack", kClassCrack, 7340, 0, 0, 0},
    {68, "web 01", "web", kClassWallDecoration, 7570, 1, 1, 0},
    {69, "web 02", "web", kClassWeb, 7571, 0, 0, 0},
    {70, "web 03", "web", kClassWallDecoration, 7572, 1, 1, 0},
    {71, "vase 01", "vase", kClassBarrel, 7560, 0, 0, 0},
    {72, "vase 02", "vase", kClassBarrel, 7561, 0, 0, 0},
    {73, "rock 01", "rock", kClassScenery, 7540, 41, 0, 48},
    {74, "rock 02", "rock", kClassScenery, 7541, 1, 0, 0},
    {75, "rock 03", "rock", kClassScenery, 7542, 9, 0, 48},
    {76, "rock 04", "rock", kClassScenery, 7543, 1, 0, 0},
    {77, "rock 05", "rock", kClassScenery, 7544, 1, 0, 0},
    {78, "rock 06", "rock", kClassScenery, 7545, 1, 0, 0},
    {79, "Pool 01", "pool", kClassSpellTrap, 7520, 0, 0, 44},
    {80, "Pool 02", "pool", kClassScenery, 7521, 0, 0, 44},
    {81, "Pool 03", "pool", kClassScenery, 7522, 0, 0, 44},
    {82, "Pool 04", "pool", kClassScenery, 7523, 0, 0, 44},
    {83, "Pool 05", "pool", kClassScenery, 7524, 0, 0, 44},
    {84, "Pool 06", "pool", kClassScenery, 7525, 0, 0, 44},
    {85, "candle 01", "candle", kClassCandle01, 7490, 0, 0, 0},
    {86, "keyhole", "keyhole", kClassLever, 7310, 1, 0, 27},
    {87, "swamp", "bg", kClassBackground, 7326, 0, 0, 0},
    {88, "bush 03", "bush", kClassScenery, 7372, 1, 0, 0},
    {89, "bush 04", "bush", kClassScenery, 7373, 1, 0, 0},
    {90, "Fern 01", "fern", kClassScenery, 7380, 0, 0, 0},
    {91, "Fern 02", "fern", kClassScenery, 7381, 0, 0, 0},
    {92, "Flower 01", "flower", kClassScenery, 7390, 17, 0, 0},
    {93, "Flower 02", "flower", kClassScenery, 7391, 17, 0, 0},
    {94, "Flower 03", "flower", kClassHerbFlower, 7392, 17, 0, 0},
    {95, "Flower 04", "flower", kClassHerbFlower, 7393, 17, 0, 0},
    {96, "Grass 01", "grass", kClassScenery, 7400, 0, 0, 0},
    {97, "Grass 02", "grass", kClassScenery, 7401, 0, 0, 0},
    {98, "Mushroom 01", "mushroom", kClassScenery, 7410, 0, 0, 0},
    {99, "Mushroom 02", "mushroom", kClassScenery, 7411, 0, 0, 0},
    {100, "Mushroom 03", "mushroom", kClassScenery, 7412, 0, 0, 0},
    {101, "Root 01", "root", kClassScenery, 7420, 3, 0, 0},
    {102, "Root 02", "root", kClassScenery, 7421, 5, 0, 0},
    {103, "Root 03", "root", kClassScenery, 7422, 5, 0, 0},
    {104, "Root 04", "root", kClassScenery, 7423, 5, 0, 0},
    {105, "tree 06", "tree", kClassPassageTree, 7435, 9, 0, 2},
    {106, "pine 01", "tree", kClassTree, 7440, 0, 0, 7},
    {107, "pine 02", "tree", kClassScenery, 7441, 9, 0, 7},
    {108, "swamp tree 01", "tree", kClassScenery, 7450, 9, 0, 2},
    {109, "swamp tree 02", "tree", kClassScenery, 7451, 9, 0, 2},
    {110, "swamp tree 03", "tree", kClassScenery, 7452, 1, 0, 0},
    {111, "swamp tree 04", "tree", kClassScenery, 7453, 1, 0, 0},
    {112, "swamp tree 05", "tree", kClassScenery, 7454, 1, 0, 0},
    {113, "swamp tree 06", "tree", kClassScenery, 7455, 9, 0, 2},
    {114, "swamp tree 07", "tree", kClassScenery, 7456, 1, 0, 0},
    {115, "treegroup 01", "tree", kClassTreeGroup, 7460, 0, 0, 1},
    {116, "treegroup 02", "tree", kClassTreeGroup, 7461, 0, 0, 1},
    {117, "treegroup 03", "tree", kClassTreeGroup, 7462, 0, 0, 1},
    {118, "treegroup 04", "tree", kClassTreeGroup, 7463, 0, 0, 1},
    {119, "candle 02", "candle", kClassCandle02, 7580, 0, 0, 0},
    {120, "crack 02", "crack", kClassCrack, 7350, 0, 0, 0},
    {121, "Flower 05", "flower", kClassScenery, 7394, 17, 0, 0},
    {122, "Flower 06", "flower", kClassScenery, 7395, 17, 0, 0},
    {123, "exit hole", "exit hole", kClassStairs, 7590, 0, 0, 39},
    {124, "wall trap", "wall trap", kClassWallTrap, 7600, 0, 0, 0},
    {125, "house door 05", "door", kClassHouseDoor, 7603, 0, 4, 19},
    {126, "junk 01", "junk", kClassScenery, 7606, 0, 0, 0},
    {127, "junk 02", "junk", kClassBarrel, 7607, 0, 0, 0},
    {128, "dripstone 01", "dripstone", kClassScenery, 7550, 9, 0, 48},
    {129, "dripstone 02", "dripstone", kClassScenery, 7551, 1, 0, 0},
    {130, "dripstone 03", "dripstone", kClassScenery, 7552, 5, 0, 0},
    {131, "totem 01", "totem", kClassScenery, 7610, 9, 0, 5},
    {132, "statue 01", "statue", kClassScenery, 7611, 9, 0, 5},
    {133, "statue 02", "statue", kClassStatue, 7612, 0, 0, 5},
    {134, "table 01", "table", kClassScenery, 7620, 9, 0, 4},
    {135, "table 02", "table", kClassScenery, 7621, 9, 0, 4},
    {136, "well 1", "well", kClassWell, 7630, 0, 0, 19},
    {137, "trap 01", "trap", kClassTrap, 7640, 0, 0, 9},
    {138, "trap 02", "trap", kClassSpellTrap, 7650, 0, 0, 9},
    {139, "tapestry 01", "tapestry", kClassWallDecoration, 7670, 0, 0, 0},
    {140, "drain 01", "drain", kClassWallDecoration, 7680, 0, 4, 0},
    {141, "bush 05", "bush", kClassScenery, 7374, 9, 0, 14},
    {142, "painting 01", "painting", kClassWallDecoration, 7690, 0, 0, 0},
    {143, "hole 01 up", "hole up", kClassHole, 7361, 4, 0, 0},
    {144, "hole 03 up", "hole up", kClassHole, 7364, 4, 0, 0},
    {145, "stand 01", "stand", kClassStand, 7700, 9, 0, 47},
    {146, "stand 02", "stand", kClassSphereStand, 7701, 9, 0, 45},
    {147, "floor switch", "floor sw", kClassFloorSwitch, 7850, 0, 0, 10},
    {148, "blue", "blue", kClassSphereMarker, 7702, 0, 0, 0},
    {149, "spider egg 01", "egg", kClassEgg, 7710, 0, 0, 0},
    {150, "secret switch", "secret sw", kClassSecretSwitch, 0, 0, 0, 0},
    {151, "relief 03", "relief", kClassWallDecoration, 7246, 0, 0, 0},
    {152, "relief 04", "relief", kClassWallDecoration, 7249, 0, 0, 0},
    {153, "Man", "npc man", kClassNpc, 7890, 0, 0, 23},
    {154, "Woman", "npc woman", kClassNpc, 7891, 0, 0, 23},
    {155, "spider egg 02", "egg", kClassEgg, 7720, 1, 0, 0},
    {156, "green", "green", kClassSphereMarker, 7703, 0, 0, 0},
    {157, "purple", "purple", kClassSphereMarker, 7704, 0, 0, 0},
    {158, "Wall of Force", "wall of force", kClassWallOfForce, 0, 0, 0, 46},
    {159, "ladder", "ladder", kClassStairs, 7367, 1, 0, 35},
    {160, "Map Exit", "map exit", kClassMapExit, 0, 0, 0, 0},
    {161, "house roof 02", "roof", kClassRoof, 7730, 0, 0, 0},
    {162, "house wall 03", "wall", kClassWall, 7733, 0, 0, 43},
    {163, "green brick door", "door", kClassBrickDoor, 7740, 0, 0, 11},
    {164, "grate", "door", kClassDoorFrame, 7742, 0, 0, 0},
    {165, "brown bricks", "bg", kClassBackground, 7750, 0, 0, 0},
    {166, "green bricks", "wall", kClassWall, 7770, 0, 0, 43},
};

// Indexed directly by MapObjectClass, so the names must stand in the order of the enum. A missing
// name is no compile error: those after it shift by one place and the last element becomes null.
const char* const kClassNames[kMapObjectClassCount] = {
    "HouseDoorObject",
    "RoofObject",
    "SceneryObject",
    "WallObject",
    "WindowObject",
    "BodyObject",
    "WallDecorationObject",
    "SignObject",
    "BrickDoorObject",
    "BackgroundObject",
    "RoadObject",
    "HoleObject",
    "FruitBushObject",
    "TreeObject",
    "ShelfObject",
    "Shelf02Object",
    "StairsObject",
    "ButtonObject",
    "LeverObject",
    "TeleportObject",
    "RainObject",
    "DoorFrameObject",
    "PositionObject",
    "BarrelObject",
    "CrackObject",
    "WebObject",
    "SpellTrapObject",
    "Candle01Object",
    "HerbFlowerObject",
    "PassageTreeObject",
    "TreeGroupObject",
    "Candle02Object",
    "WallTrapObject",
    "StatueObject",
    "WellObject",
    "TrapObject",
    "StandObject",
    "SphereStandObject",
    "FloorSwitchObject",
    "SphereMarkerObject",
    "EggObject",
    "SecretSwitchObject",
    "NpcObject",
    "WallOfForceObject",
    "MapExitObject",
};

}  // namespace

// Points at the first of kMapObjectKindCount rows in id order. The table is constant and lives as
// long as the program, so callers may keep the pointer and must not free it.
const MapObjectKindInfo* MapObjectKindTable() { return kKinds; }

// Finds the row by position instead of searching, which works because ids run from 1 without gaps
// and row i holds id i + 1. A row inserted in the middle or left out would make every later id
// return the wrong kind.
const MapObjectKindInfo* MapObjectKindInfoFor(i32 id) {
  // Id 0 and negative ids give null, as does 167; the last valid id, 166, reads kKinds[165].
  if (id < 1 || id > kMapObjectKindCount) return nullptr;
  return &kKinds[id - 1];
}

// Returns the first match in id order, so a name used twice needs its category. "blue bricks"
// alone finds backdrop 20, and with "wall" it finds kind 48; "brown bricks" alone finds wall 49,
// and with "bg" it finds backdrop 165.
const MapObjectKindInfo* FindMapObjectKind(const char* name, const char* categoryName) {
  // A null name matches nothing, whereas a null category name means that any category will do.
  if (!name) return nullptr;
  for (const MapObjectKindInfo& kind : kKinds) {
    if (StrICmp(kind.name, name) != 0) continue;
    if (categoryName && StrICmp(kind.categoryName, categoryName) != 0) continue;
    return &kind;
  }
  return nullptr;
}

const char* MapObjectClassName(MapObjectClass objectClass) {
  // Out-of-range classes get an empty string, so the result can be printed without a null check.
  if (objectClass >= kMapObjectClassCount) return "";
  return kClassNames[objectClass];
}

namespace {

// Creates the bare object with what its constructor sets; image, names, options and per-kind
// settings come later in BuildMapObjectKind. The class made here is the one ApplySetters casts to,
// so moving a kind to another class means checking its setter case as well. The caller owns the
// result.
MapObject* NewObjectOfClass(const MapObjectKindInfo& info) {
  switch (info.objectClass) {
    // The one constructor here that takes an argument, since stairs come in two forms: kinds 42,
    // 43 and 159 stand in their cell and pass 1.
    case kClassStairs: return new StairsObject(info.id == 123 ? 0 : 1);  // the exit hole is a wall opening
    case kClassHouseDoor: return new HouseDoorObject;
    case kClassRoof: return new RoofObject;
    case kClassScenery: return new SceneryObject;
    case kClassWall: return new WallObject;
    case kClassWindow: return new WindowObject;
    case kClassBody: return new BodyObject;
    case kClassWallDecoration: return new WallDecorationObject;
    case kClassSign: return new SignObject;
    case kClassBrickDoor: return new BrickDoorObject;
    case kClassBackground: return new BackgroundObject;
    case kClassRoad: return new RoadObject;
    case kClassHole: return new HoleObject;
    case kClassFruitBush: return new FruitBushObject;
    case kClassTree: return new TreeObject;
    case kClassShelf: return new ShelfObject;
    case kClassShelf02: return new Shelf02Object;
    case kClassButton: return new ButtonObject;
    case kClassLever: return new LeverObject;
    case kClassTeleport: return new TeleportObject;
    case kClassRain: return new RainObject;
    case kClassDoorFrame: return new DoorFrameObject;
    case kClassPosition: return new PositionObject;
    case kClassBarrel: return new BarrelObject;
    case kClassCrack: return new CrackObject;
    case kClassWeb: return new WebObject;
    case kClassSpellTrap: return new SpellTrapObject;
    case kClassCandle01: return new Candle01Object;
    case kClassHerbFlower: return new HerbFlowerObject;
    case kClassPassageTree: return new PassageTreeObject;
    case kClassTreeGroup: return new TreeGroupObject;
    case kClassCandle02: return new Candle02Object;
    case kClassWallTrap: return new WallTrapObject;
    case kClassStatue: return new StatueObject;
    case kClassWell: return new WellObject;
    case kClassTrap: return new TrapObject;
    case kClassStand: return new StandObject;
    case kClassSphereStand: return new SphereStandObject;
    case kClassFloorSwitch: return new FloorSwitchObject;
    case kClassSphereMarker: return new SphereMarkerObject;
    case kClassEgg: return new EggObject;
    case kClassSecretSwitch: return new SecretSwitchObject;
    case kClassNpc: return new NpcObject;
    case kClassWallOfForce: return new WallOfForceObject;
    case kClassMapExit: return new MapExitObject;
    // A class without a case yields null, which BuildMapObjectKind passes on to its own caller.
    default: return nullptr;
  }
}

// The backdrops' shading sets: the first and second set of the pair, -1
// for none; kind 22 alone also has a night pair.
struct BackdropSets {
  // The map-object id that the row belongs to, compared with info.id in InitBackdrop.
  u8 kind;
  // Signed so that -1 can stand for no set; other values are indices into the registry's
  // remapSets.
  i8 first;
  i8 second;
};
// Has one row for each backdrop kind of the catalogue. A backdrop added there without a row here
// would be initialised with two null sets. Kind 21 names set 5 twice, so both of its pointers are
// the same.
const BackdropSets kBackdropSets[] = {
    {20, 0, -1}, {21, 5, 5}, {22, 1, 2}, {25, 0, -1}, {87, 6, -1}, {165, 0, -1},
};

// Turns a set index into a pointer into the registry, not a copy. A missing registry or a negative
// index gives null; the upper end is not checked, so an index must lie within remapSets.
RemapSet* SetOf(MapObjectRegistry* registry, int index) {
  return registry && index >= 0 ? &registry->remapSets[index] : nullptr;
}

// Stands in for the plain Init call that other classes get, because InitEx also takes the two
// shading sets. For kind 22 it passes sets 1 and 2 here and sets 3 and 4 as the night pair; for
// kind 20 it passes set 0 and null.
void InitBackdrop(BackgroundObject* backdrop, GameCore* game, MapObjectRegistry* registry,
                  const MapObjectKindInfo& info) {
  // Both stay null when the kind has no row in kBackdropSets or there is no registry.
  RemapSet* first = nullptr;
  RemapSet* second = nullptr;
  for (const BackdropSets& sets : kBackdropSets) {
    if (sets.kind != info.id) continue;
    first = SetOf(registry, sets.first);
    second = SetOf(registry, sets.second);
  }
  // The night pair is handed over before InitEx runs; keep this order unless InitEx is known not
  // to depend on it.
  if (info.id == 22) backdrop->SetNightRemapSets(SetOf(registry, 3), SetOf(registry, 4));
  backdrop->InitEx(game, info.id, info.imageId, info.name, info.categoryName, first, second);
}

// The per-kind setters of the classes: pictures, positions and directions.
void ApplySetters(MapObject* object, u8 id) {
  // The casts are unchecked: each id listed must have, in the catalogue, the class its case casts
  // to, or the setter would write into an object of another type. Kinds that need no setter fall
  // through to the default and keep what their class and Init gave them.
  switch (id) {
    // The four brick doors share one handle and one lock picture, records 7300 and 7310. Both
    // lookups use ids inside the table, so they cannot return null.
    case 17: case 18: case 19: case 163:
      // The handle and the lock are the small lever's and the keyhole's pictures.
      static_cast<BrickDoorObject*>(object)->SetLeafImages(MapObjectKindInfoFor(46)->imageId,
                                                           MapObjectKindInfoFor(86)->imageId);
      break;
    // The gate and the grate; the other door frames, kinds 52 to 54, keep the class's default.
    case 55: case 164: static_cast<DoorFrameObject*>(object)->SetSeeThrough(1); break;
    // Covers go to the two floor holes only. The upward holes 143 and 144 are of the same class
    // and are left without one. The cover record must also be named in AddExtraRecords to appear
    // in the image list.
    case 28: static_cast<HoleObject*>(object)->SetCover(kHole01CoverRecord, 57, 39, 26, 18); break;
    case 30: static_cast<HoleObject*>(object)->SetCover(kHole03CoverRecord, 30, 20, 16, 10); break;
    case 31: {
      // Five pairs for the count of 5 passed below, so one more fruit takes two more numbers and a
      // higher count. Being static, the array outlives the call even if the bush were to keep the
      // pointer.
      static const i32 kFruits[10] = {70, 40, 50, 70, 40, 45, 10, 20, 15, 65};
      FruitBushObject* bush = static_cast<FruitBushObject*>(object);
      bush->SetFruitImage(kFruitRecord);
      bush->SetFruitPositions(5, kFruits);
      break;
    }
    // Kinds 38, 40 and 41 share a class but have different pictures (7780, 7800 and 7810), so each
    // has its own item position. A changed shelf picture calls for a look at these numbers.
    case 38: static_cast<ShelfObject*>(object)->SetItemPosition(28, 96, 90); break;
    case 40: static_cast<ShelfObject*>(object)->SetItemPosition(23, 91, 60); break;
    case 41: static_cast<ShelfObject*>(object)->SetItemPosition(24, 127, 80); break;
    // This shelf is a Shelf02Object, so it cannot be folded into the cases above: a cast to
    // ShelfObject would be to the wrong type.
    case 39: static_cast<Shelf02Object*>(object)->SetItemPosition(16, 97, 95); break;
    case 133: static_cast<StatueObject*>(object)->SetItemPosition(-15, 35, 100); break;
    case 145: static_cast<StandObject*>(object)->SetItemPosition(6, 74, 13); break;
    // Stair up and the ladder share direction 1, and stair down has 2. The exit hole, kind 123, is
    // of the same class but gets no direction here and keeps the one its constructor left.
    case 42: case 159: static_cast<StairsObject*>(object)->SetDirection(1); break;
    case 43: static_cast<StairsObject*>(object)->SetDirection(2); break;
    // Set for lever 45 alone; the small lever 46 and the keyhole 86 are also LeverObjects and do
    // without it.
    case 45: static_cast<LeverObject*>(object)->SetFarEdge(); break;
    case 47: {
      TeleportObject* teleport = static_cast<TeleportObject*>(object);
      teleport->SetSparkleGeometry(28, 18, 12, 8, 6);
      // The same record as for the wall of force, kind 158, so a new sparkle picture changes both.
      // The image list holds it once, under kind 47, which comes first.
      teleport->SetSecondImage(kTeleportSparkleRecord);
      break;
    }
    case 158: static_cast<WallOfForceObject*>(object)->SetSecondImage(kTeleportSparkleRecord); break;
    // The four dungeon walls 48, 49, 50 and 166 each get a switch picture with its own geometry;
    // house walls get neither. The setter receives the "off" record, and the image list adds the
    // one after it as "on". A wall given a switch here also needs a row in kDecorations, or its
    // two records are missing from that list.
    case 48: {
      WallObject* wall = static_cast<WallObject*>(object);
      wall->SetDecorationImage(kBlueBrickSwitchRecord);
      // Ten numbers forming five pairs that shrink from the first, 63 and 76, to the last, 12 and
      // 16. The other three walls follow the same pattern, so a new wall should keep the order
      // from large to small.
      wall->SetDecorationGeometry(63, 76, 42, 50, 28, 33, 17, 21, 12, 16);
      break;
    }
    case 49: {
      WallObject* wall = static_cast<WallObject*>(object);
      wall->SetDecorationImage(kBrownBrickSwitchRecord);
      wall->SetDecorationGeometry(65, 93, 43, 61, 28, 41, 18, 26, 12, 18);
      break;
    }
    case 50: {
      WallObject* wall = static_cast<WallObject*>(object);
      wall->SetDecorationImage(kGranularSwitchRecord);
      wall->SetDecorationGeometry(203, 51, 134, 33, 89, 22, 56, 14, 48, 10);
      break;
    }
    case 166: {
      WallObject* wall = static_cast<WallObject*>(object);
      wall->SetDecorationImage(kGreenBrickSwitchRecord);
      wall->SetDecorationGeometry(51, 70, 34, 46, 24, 30, 14, 20, 9, 16);
      break;
    }
    // The two barrels and two vases start in four different states, 0 to 3. Kind 127 is a
    // BarrelObject too but has no case, so it keeps the state its class starts with.
    case 60: static_cast<BarrelObject*>(object)->SetInitialState(1); break;
    case 61: static_cast<BarrelObject*>(object)->SetInitialState(0); break;
    case 71: static_cast<BarrelObject*>(object)->SetInitialState(3); break;
    case 72: static_cast<BarrelObject*>(object)->SetInitialState(2); break;
    // AddExtraRecords makes the same choice between the pool's and the rune trap's sparkle; change
    // both together.
    case 79: static_cast<SpellTrapObject*>(object)->SetImage(kPoolSparkleRecord); break;
    case 138: static_cast<SpellTrapObject*>(object)->SetImage(kRuneTrapSparkleRecord); break;
    // The argument is an item kind and not a map-object id, although 88 and 89 also occur in the
    // catalogue, as bushes.
    case 94: static_cast<HerbFlowerObject*>(object)->SetItemKind(88); break;
    case 95: static_cast<HerbFlowerObject*>(object)->SetItemKind(89); break;
    case 153: static_cast<NpcObject*>(object)->SetMale(1); break;
    case 154: static_cast<NpcObject*>(object)->SetMale(0); break;
    default: break;
  }
}

// Where a kind differs from its class's constants.
void ApplyKindChanges(MapObject* object, u8 id) {
  // Runs after the constructor and the setters, so it edits values that are already in place: |=
  // adds to what the class gives, &= with a complement takes away, and a plain = discards the
  // class's value. Choose the operator with that in mind when adding a kind.
  switch (id) {
    case 11:  // the prisoner: a person behind a door, without door sound
      // Replaces the class code of a HouseDoorObject, so code that tests class codes can tell the
      // prisoner from a house door although both are the same C++ class.
      object->classCode = HouseDoorObject::kPrisonerClassCode;
      object->flags |= MapObject::kFlagPileReachable;
      // The cast makes the complement in the unsigned type of traits, so this one bit is cleared
      // and the other traits stay.
      object->traits &= ~(u32)MapObject::kTraitDoorSound;
      break;
    // The same two floor holes that have covers; 143 and 144 keep the plain flags of their class.
    case 28: case 30: object->flags |= MapObject::kFlagPartyCellHook; break;
    case 60: case 61: case 71: case 72:  // searchable barrels and vases
      // The flags, the accepted actions and the script method are widened together for a
      // searchable container. Kind 127 is a barrel by class but is not listed, so it gets none of
      // this.
      object->flags |= MapObject::kFlagOpensOnUse | MapObject::kFlagTreasure;
      object->actionMask |= kActionUse | kActionItemScreenClosed;
      object->methodMask |= kMethodHaveItem;
      break;
    // The tables are plain scenery by class. This assignment replaces the whole mask, so they
    // accept use and bump and nothing else that the class may allow.
    case 134: case 135: object->actionMask = kActionUse | kActionBump; break;
    default: break;
  }
}

// Tells BuildMapObjectKind whether to call MakeSolid. False does not mean that the party can walk
// through the kind, only that the blocking behaviour is left as its class and options made it.
bool IsSolidKind(u8 id) {
  // Every id here has bit 8 set in its options (9 = 8 + 1, or 41 = 32 + 8 + 1 for kind 73). The
  // reverse does not hold: kind 145 has options 9 and is not listed, so the list cannot be
  // replaced by a test of that bit.
  static const u8 kSolidKinds[] = {64, 65, 66, 73, 75, 105, 107, 108, 109, 113, 128, 131, 132, 134, 135, 141, 146};
  for (u8 solid : kSolidKinds) {
    if (solid == id) return true;
  }
  return false;
}

}  // namespace

// Builds one object from a catalogue row and hands ownership to the caller. Kind 60, for example,
// becomes a BarrelObject initialised with image 7470, gets placement, options and automap symbol
// 0, then initial state 1 from ApplySetters, then the searchable flags and masks from
// ApplyKindChanges, and is not made solid.
MapObject* BuildMapObjectKind(GameCore* game, MapObjectRegistry* registry, const MapObjectKindInfo* info) {
  // Lets a failed lookup be passed straight in: the null from MapObjectKindInfoFor or
  // FindMapObjectKind comes back as a null object.
  if (!info) return nullptr;
  MapObject* object = NewObjectOfClass(*info);
  if (!object) return nullptr;
  // Backdrops receive the registry as an argument here, since the object's own registry field is
  // not assigned until after initialisation.
  if (info->objectClass == kClassBackground) {
    InitBackdrop(static_cast<BackgroundObject*>(object), game, registry, *info);
  } else {
    // The category number is descriptive only; the catalogue gives none.
    object->Init(game, info->id, 0, info->imageId, info->name, info->categoryName);
  }
  // The registry may be built before the game points at it.
  object->registry = registry;
  // Placement and options follow Init or InitEx and precede the per-kind setters, so a setter has
  // the last word where both touch the same state. Keep that order when adding steps.
  object->SetParams(info->placement);
  object->SetOptions(info->options);
  object->automapSymbol = info->automapSymbol;
  ApplySetters(object, info->id);
  // Must come after construction, because it modifies the flags, traits and masks that the
  // constructor has filled in from the class's row.
  ApplyKindChanges(object, info->id);
  // Comes last, so the object already has its options and kind changes when it is made solid.
  if (IsSolidKind(info->id)) object->MakeSolid();
  return object;
}
