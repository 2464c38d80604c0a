#include "tools/SoundArt.h"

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

// By slot. The quiet and the distant stay below the blows and the doors.
const SoundRecipe kRecipes[kAdventureSoundCount] = {
    {DoorEnterSound, 0.75, 0.85},
    {DoorClosedSound, 0.45, 0.85},
    {DungeonDoorCloseSound, 0.8, 0.9},
    {DungeonDoorSlideSound, 0.65, 0.8},
    {DungeonDoorKeySound, 0.45, 0.8},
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
    {[](SoundSynth& s) { return Footstep(s, Ground::kNature, 0); }, 0.2, 0.6},
    {[](SoundSynth& s) { return Footstep(s, Ground::kEarth, 0); }, 0.18, 0.7},
    {[](SoundSynth& s) { return Footstep(s, Ground::kCobbles, 0); }, 0.15, 0.6},
    {[](SoundSynth& s) { return Footstep(s, Ground::kDungeon, 0); }, 0.45, 0.7},
    {[](SoundSynth& s) { return Footstep(s, Ground::kNature, 1); }, 0.2, 0.55},
    {[](SoundSynth& s) { return Footstep(s, Ground::kEarth, 1); }, 0.18, 0.65},
    {[](SoundSynth& s) { return Footstep(s, Ground::kCobbles, 1); }, 0.15, 0.55},
    {[](SoundSynth& s) { return Footstep(s, Ground::kDungeon, 1); }, 0.45, 0.65},
    {PageSound, 0.35, 0.6},
    {CardSound, 0.22, 0.6},
    {CardCureSound, 0.7, 0.7},
    {SpellTeleportSound, 0.8, 0.8},
    {SpellPartySound, 0.8, 0.75},
    {SpellSparksSound, 0.6, 0.8},
    {SpellCurseSound, 0.8, 0.85},
    {SpellHit1Sound, 0.35, 0.85},
    {SpellHit2Sound, 0.6, 0.9},
    {SpellHitPoisonSound, 0.7, 0.7},
    {SpellBlastSound, 0.8, 0.9},
    {SpellFireBlastSound, 0.6, 0.9},
    {HitAxeSound, 0.3, 0.9},
    {HitClubSound, 0.25, 0.9},
    {HitKnifeSound, 0.22, 0.85},
    {HitSwordSound, 0.6, 0.85},
    {HitMagicSound, 0.3, 0.8},
    {HitBiteSound, 0.45, 0.9},
    {HitStingSound, 0.4, 0.8},
    {HitMissSound, 0.25, 0.7},
    {HitBowLongSound, 0.6, 0.85},
    {HitBowShortSound, 0.4, 0.85},
    {HitBowHitSound, 0.25, 0.85},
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
