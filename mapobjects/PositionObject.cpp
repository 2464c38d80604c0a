/*
 * Takes its class constants at construction and adds no behaviour.
 */
#include "mapobjects/PositionObject.h"

#include "mapobjects/MapObjectClassConstants.h"

PositionObject::PositionObject() { TakeClassConstants(ClassConstantsOf(kClassPosition)); }
