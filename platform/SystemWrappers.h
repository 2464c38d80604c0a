#pragma once
#include "platform/Types.h"

// Suspends the game for n x 10 ms; screens show an effect for a moment so.
void SleepTicks(u32 n);
// Copies n bytes; the ranges may overlap.
void MemMove(void* dst, const void* src, u32 n);
// Sets n bytes to the low byte of value.
void MemFill(void* dst, u32 n, u32 value);
// Stands where the start-up replaces a member; does nothing.
void DoNothing();
// Ends the game from inside it: asks the kit's loop to stop once the key or
// tick under way is handled, and returns. The loop's stop hook then writes
// the automatic save when a game is in progress, and the program ends with
// status 0.
void QuitApplication();
