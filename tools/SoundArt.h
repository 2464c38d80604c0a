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

// The sounds are stored as PCM mono, 8-bit at 11,025 Hz, except those
// whose ringing tones and quiet tails would turn to grit in 8 bits
// (chimes, the fanfare, ringing metal, birdsong): 16-bit at 22,050 Hz.
constexpr u32 kPlainSoundRate = 11025;
constexpr u32 kFineSoundRate = 22050;

// The sound of an adventure-sound slot (platform/RecordIds.h), made afresh
// from its recipe and its own seed, so every call gives the same samples.
// No samples for a number that is no slot.
SynthesisedSound SynthesiseSound(u32 slot);
// The slot's record: the complete RIFF WAVE image of its sound.
std::vector<u8> SoundWave(u32 slot);

// The data builder's sound stage: adds the 66 sounds at their record ids.
// 0 with a message on stderr on failure.
int AddSoundArt(DataBuilder& builder);
