#include "mapobjects/Candle01Object.h"

#include "mapobjects/MapObjectClassConstants.h"

Candle01Object::Candle01Object() { TakeClassConstants(ClassConstantsOf(kClassCandle01)); }
