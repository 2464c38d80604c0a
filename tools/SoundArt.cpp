#include "tools/SoundArt.h"

#include <algorithm>
#include <cstdio>

#include "platform/RecordIds.h"
#include "tools/DataBuilder.h"
#include "tools/SoundRecipes.h"

namespace {

// How one slot's sound is made: its recipe, its length in seconds, its
// loudest sample (a blip is soft, a distant roar quieter than a blow).
struct SoundRecipe {
  Signal (*make)(SoundSynth& s);
  double seconds;
  double peak;
};

// Every sound ends in a fall to silence, then a moment of silence: a sound
// cut while it still sounds clicks. The shortest fall over their last
// quarter.
constexpr double kReleaseSeconds = 0.04;
constexpr double kSilentEndSeconds = 0.006;

// By slot. The quiet and the distant stay below the blows and the doors.
const SoundRecipe kRecipes[kAdventureSoundCount] = {
    {DoorEnterSound, 0.75, 0.66},
    {DoorClosedSound, 0.45, 0.95},
    {DungeonDoorCloseSound, 0.8, 0.6},
    {DungeonDoorSlideSound, 0.65, 0.61},
    {DungeonDoorKeySound, 0.45, 0.95},
    {MessageSound, 0.1, 0.5},
    {MoneySound, 0.55, 0.8},
    {PotionSound, 0.45, 0.8},
    {WellSound, 0.75, 0.8},
    {FloorButtonDownSound, 0.3, 0.9},
    {FloorButtonUpSound, 0.22, 0.8},
    {LeverSound, 0.6, 0.85},
    {MagicHappenSound, 0.8, 0.75},
    {FallSound, 0.8, 0.85},
    {WearSound, 0.5, 0.7},
    {UnwearSound, 0.5, 0.7},
    {SleepSound, 1.6, 0.6},
    {EatSound, 0.4, 0.8},
    {ButtonOnSound, 0.1, 0.7},
    {ButtonOffSound, 0.1, 0.7},
    {SpearTrapSound, 0.65, 0.85},
    {LevelAdvanceSound, 0.8, 0.8},
    {StairUpSound, 0.8, 0.8},
    {StairDownSound, 0.8, 0.8},
    {DieManSound, 0.75, 0.9},
    {DieWomanSound, 0.75, 0.9},
    {ClickSound, 0.1, 0.6},
    {[](SoundSynth& s) { return Footstep(s, Ground::kNature, 0); }, 0.2, 0.77},
    {[](SoundSynth& s) { return Footstep(s, Ground::kEarth, 0); }, 0.18, 0.42},
    {[](SoundSynth& s) { return Footstep(s, Ground::kCobbles, 0); }, 0.15, 0.95},
    {[](SoundSynth& s) { return Footstep(s, Ground::kDungeon, 0); }, 0.45, 0.81},
    {[](SoundSynth& s) { return Footstep(s, Ground::kNature, 1); }, 0.2, 0.71},
    {[](SoundSynth& s) { return Footstep(s, Ground::kEarth, 1); }, 0.18, 0.53},
    {[](SoundSynth& s) { return Footstep(s, Ground::kCobbles, 1); }, 0.15, 0.9},
    {[](SoundSynth& s) { return Footstep(s, Ground::kDungeon, 1); }, 0.45, 0.8},
    {PageSound, 0.35, 0.6},
    {CardSound, 0.22, 0.6},
    {CardCureSound, 0.7, 0.7},
    {SpellTeleportSound, 0.8, 0.8},
    {SpellPartySound, 0.8, 0.75},
    {SpellSparksSound, 0.6, 0.9},
    {SpellCurseSound, 0.8, 0.47},
    {SpellHit1Sound, 0.35, 0.66},
    {SpellHit2Sound, 0.6, 0.72},
    {SpellHitPoisonSound, 0.7, 0.7},
    {SpellBlastSound, 0.8, 0.8},
    {SpellFireBlastSound, 0.6, 0.8},
    {HitAxeSound, 0.3, 0.9},
    {HitClubSound, 0.25, 0.77},
    {HitKnifeSound, 0.22, 0.95},
    {HitSwordSound, 0.6, 0.75},
    {HitMagicSound, 0.3, 0.45},
    {HitBiteSound, 0.45, 0.95},
    {HitStingSound, 0.4, 0.8},
    {HitMissSound, 0.25, 0.7},
    {HitBowLongSound, 0.6, 0.55},
    {HitBowShortSound, 0.4, 0.6},
    {HitBowHitSound, 0.25, 0.95},
    {CricketsSound, 2.4, 0.5},
    {BirdsSound, 2.6, 0.6},
    {DripSound, 2.6, 0.6},
    {OwlSound, 2.2, 0.6},
    {Roar1Sound, 1.8, 0.65},
    {Roar2Sound, 2.0, 0.65},
    {GrowlSound, 1.4, 0.65},
    {SoulsSound, 2.8, 0.6},
};

}  // namespace

SynthesisedSound SynthesiseSound(u32 slot) {
  SynthesisedSound sound;
  if (slot >= kAdventureSoundCount) return sound;
  const SoundRecipe& recipe = kRecipes[slot];
  sound.rate = kSoundRate;
  sound.bits = kSoundBits;
  // The record id seeds the sound: fixed, and different for the two feet
  // of one ground, which share a recipe.
  SoundSynth synth;
  synth.Init(sound.rate, AdventureSoundRecord(slot));
  sound.samples = recipe.make(synth);
  synth.Fit(sound.samples, recipe.seconds);
  synth.Release(sound.samples, std::min(kReleaseSeconds, recipe.seconds / 4), kSilentEndSeconds);
  SoundSynth::Normalise(sound.samples, recipe.peak);
  return sound;
}

std::vector<u8> SoundWave(u32 slot) {
  const SynthesisedSound sound = SynthesiseSound(slot);
  if (sound.samples.empty()) return {};
  return EncodeWave(sound.samples, sound.rate, sound.bits);
}

int AddSoundArt(DataBuilder& builder) {
  int ok = 1;
  char what[64];
  for (u32 slot = 0; slot < kAdventureSoundCount; ++slot) {
    snprintf(what, sizeof what, "sound \"%s\"", AdventureSoundLabel(slot));
    ok &= builder.Add(AdventureSoundRecord(slot), SoundWave(slot), what);
  }
  return ok;
}
