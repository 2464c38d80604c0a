/*
 * Wraps a database record in a Sound and passes its bytes to the current backend. Until Init has
 * run, Load returns null and Play does nothing.
 */
#include "platform/SoundPlayer.h"

#include "kit/Backend.h"
#include "platform/Blob.h"
#include "platform/PalmDatabase.h"
#include "platform/PlatformServices.h"
#include "platform/Sound.h"

void SoundPlayer::Init(PlatformServices* game) {
  data_ = game ? game->data : nullptr;
  muted_ = 0;
  enabled_ = 1;
}

Sound* SoundPlayer::Load(u16 recordId, const char* name, u32 flag) {
  if (!data_) return nullptr;
  Blob* record = data_->GetRecord(recordId);
  if (!record) return nullptr;
  Sound* sound = new Sound;
  // The Sound owns the record from here on: its destructor deletes it.
  sound->wav = record;
  sound->size = record->size;
  sound->recordId = recordId;
  return sound;
}

void SoundPlayer::Play(const Sound* sound) {
  if (!sound || muted_ || !enabled_ || !sound->wav || !sound->wav->data) return;
  kit::Current().PlaySound(sound->wav->data, sound->size, sound->recordId);
}
