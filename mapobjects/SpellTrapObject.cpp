#include "mapobjects/SpellTrapObject.h"

#include "mapobjects/MapObjectClassConstants.h"

SpellTrapObject::SpellTrapObject() { TakeClassConstants(ClassConstantsOf(kClassSpellTrap)); }
