// The null backend is defined inline in its header; this file anchors it in
// the library so every program that links the kit gets the same definition.
#include "kit/NullBackend.h"
