#pragma once
#include "mapobjects/MapObjectKinds.h"
#include "platform/Types.h"

// What a map-object class gives every kind of it before the catalogue's
// per-kind changes: its class code, its behaviour flags and traits
// (MapObject::Flag, MapObject::Trait), the InteractActions it accepts, the
// script methods it runs and the properties it answers (ScriptMethodBits)
// and its MapObject::MoveStyle. Each class constructor takes its row.
struct MapObjectClassConstants {
  MapObjectClass objectClass;
  i32 classCode;
  u32 flags;
  u32 traits;
  u32 actionMask;
  u32 methodMask;
  u32 queryMask;
  i32 moveStyle;
};

// The row of a class, all zero for an unknown class. The stairs' row is the
// one of stairs and ladders standing in their cell.
const MapObjectClassConstants& ClassConstantsOf(MapObjectClass objectClass);

// The stairs' row for an opening in a wall side (the exit hole).
const MapObjectClassConstants& WallOpeningStairsConstants();
