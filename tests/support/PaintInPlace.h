#pragma once
#include <functional>

#include "support/PaintInACopy.h"

class GameCore;

// The same paint as PaintInACopy, with the same promise (the game is left
// exactly as it was), made without a copy of the process: every private
// writable mapping is kept aside, the paint runs here, its frame is taken,
// and the mappings are put back as they were (a mapping the paint made
// goes, one it let go of comes back, the heap's end is set back). Where a
// fork costs milliseconds (a virtual machine that builds each new address
// space by hand), this costs the copies alone.
//
// It needs a process of one thread, and it is no use under the
// sanitizers, whose shadow memory would not follow the heap back:
// Available() says whether this build and process can use it.
int PaintInPlaceAvailable();
CopiedPaint PaintInPlace(GameCore& game, const std::function<void(GameCore&)>& paint);
