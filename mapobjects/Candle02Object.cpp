#include "mapobjects/Candle02Object.h"

#include "mapobjects/MapObjectClassConstants.h"

Candle02Object::Candle02Object() { TakeClassConstants(ClassConstantsOf(kClassCandle02)); }
