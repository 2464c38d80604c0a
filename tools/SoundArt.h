#pragma once
#include <vector>

#include "platform/Types.h"
#include "tools/SoundSynth.h"

class DataBuilder;

// One of the adventure screen's sounds as made: its samples (-1..1) and
// the form its record stores them in.
struct SynthesisedSound {
  u32 rate = 0;  // samples a second
  u32 bits = 0;  // 8 or 16
  Signal samples;
};

// Every sound is stored as PCM mono, 16-bit at 22,050 Hz: ringing tones
// and quiet tails keep their shape.
constexpr u32 kSoundRate = 22050;
constexpr u32 kSoundBits = 16;

// The sound of an adventure-sound slot (platform/RecordIds.h), made afresh
// from its recipe and its own seed, so every call gives the same samples.
// No samples for a number that is no slot.
SynthesisedSound SynthesiseSound(u32 slot);
// The slot's record: the complete RIFF WAVE image of its sound.
std::vector<u8> SoundWave(u32 slot);

// The data builder's sound stage: adds the 66 sounds at their record ids.
// 0 with a message on stderr on failure.
int AddSoundArt(DataBuilder& builder);
