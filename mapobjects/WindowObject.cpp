#include "mapobjects/WindowObject.h"

#include "mapobjects/MapObjectClassConstants.h"

WindowObject::WindowObject() { TakeClassConstants(ClassConstantsOf(kClassWindow)); }
