#pragma once
#include <cstddef>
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
// It keeps aside only the mappings whose put-back it knows: anonymous ones
// without a name, the private copies of files, the heap, and the callers'
// frames of the stack. A private writable mapping of any other kind (an
// anonymous one named "[anon:NAME]", a device's own) would be left as the
// paint changed it, so its presence makes the paint go to a copy instead.
// Shared mappings are shared with a copy too, and neither way undoes
// writes to them.
//
// What a paint made here keeps to, where a copy would forgive it:
// - it leaves no file, socket or pipe open and starts no thread: the
//   put-back restores memory only, and a thread's stack would be taken
//   from under it;
// - a signal handler that runs during the paint has its writes undone
//   with the paint's (a counter it raises loses the count), so a handler
//   may only end the program or count what may be lost.
// It needs a process of one thread, and it is no use under the
// sanitizers, whose shadow memory would not follow the heap back:
// Available() says whether this build and process can use it, BuildAllows()
// whether this build can.
int PaintInPlaceBuildAllows();
int PaintInPlaceAvailable();
CopiedPaint PaintInPlace(GameCore& game, const std::function<void(GameCore&)>& paint);

// Called on the text of /proc/self/maps each time it is read, before it is
// used; it may rewrite the text in place, up to capacity bytes with its
// end marked by a 0, and must not allocate (it runs while the heap is being
// put back). A test gives a mapping a name here where the kernel names
// none. nullptr (the default) reads the list as it is.
using MappingsTextEdit = void (*)(char* text, size_t capacity);
void SetMappingsTextEdit(MappingsTextEdit edit);
