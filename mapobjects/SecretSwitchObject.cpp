#include "mapobjects/SecretSwitchObject.h"

#include "mapobjects/MapObjectClassConstants.h"

SecretSwitchObject::SecretSwitchObject() { TakeClassConstants(ClassConstantsOf(kClassSecretSwitch)); }
