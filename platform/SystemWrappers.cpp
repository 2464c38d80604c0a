/*
 * Thin calls into the kit and the C library; the memory ones skip null pointers and zero lengths.
 */
#include "platform/SystemWrappers.h"

#include <cstring>

#include "kit/Backend.h"
#include "kit/Game.h"

void SleepTicks(u32 n) { kit::Sleep(n * 10); }

void MemMove(void* dst, const void* src, u32 n) {
  if (dst && src && n) memmove(dst, src, n);
}

void MemFill(void* dst, u32 n, u32 value) {
  if (dst && n) memset(dst, (int)(value & 0xff), n);
}

void DoNothing() {}

void QuitApplication() { kit::QuitRunningGame(0); }
