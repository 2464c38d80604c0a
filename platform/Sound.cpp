/*
 * Deletes the record a Sound owns; Free may be called repeatedly.
 */
#include "platform/Sound.h"

#include "platform/Blob.h"

Sound::~Sound() { Free(); }

void Sound::Free() {
  delete wav;
  wav = nullptr;
  size = 0;
}
