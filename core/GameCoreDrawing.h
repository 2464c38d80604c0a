#pragma once
// GameCore's shared drawing operations (framed boxes, digit styles, the
// progress box, soft keys, portraits and the distance sprite sets) are
// methods of GameCore, implemented in GameCoreDrawing.cpp and declared in
// the block "Shared drawing" of core/GameCore.h. This header gathers what
// their callers need beside GameCore itself.
#include "core/DistanceSprites.h"
#include "core/GameCore.h"
