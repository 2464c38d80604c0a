/*
 * Holds the process-wide choice of backend and stands in for the SDL functions when
 * VARNOK_HAVE_SDL is undefined.
 */
#include "kit/Backend.h"

#include "kit/NullBackend.h"
#include "kit/SdlBackend.h"

namespace kit {

namespace {

NullBackend& DefaultBackend() {
  static NullBackend backend;
  return backend;
}

Backend* current_backend = nullptr;

}  // namespace

Backend& Current() {
  if (current_backend) return *current_backend;
  return DefaultBackend();
}

// The pointer is only borrowed: the old backend isn't deleted here, and a current one must be
// replaced before it is destroyed.
void SetCurrent(Backend* backend) { current_backend = backend; }

#ifndef VARNOK_HAVE_SDL
int HaveSdl() { return 0; }
int ConnectDisplay() { return 0; }
Backend* NewSdlBackend() { return nullptr; }
uint32_t VirtualKeyOfScancode(int, bool) { return 0; }
#endif

}  // namespace kit
