#include "tools/SoundArt.h"

#include <cstdio>

#include "platform/RecordIds.h"
#include "tools/DataBuilder.h"
#include "tools/SoundRecipes.h"

namespace {

// How one slot's sound is made: its recipe, its length in seconds, its
// loudest sample (a blip is soft, a distant roar quieter than a blow) and
// whether it needs the finer form.
struct SoundRecipe {
  Signal (*make)(SoundSynth& s);
  double seconds;
  double peak;
  int fine;
};

// By slot. The quiet and the distant stay below the blows and the doors.
const SoundRecipe kRecipes[kAdventureSoundCount] = {
    {DoorEnterSound, 0.75, 0.85, 0},
    {DoorClosedSound, 0.45, 0.85, 0},
    {DungeonDoorCloseSound, 0.8, 0.9, 0},
    {DungeonDoorSlideSound, 0.65, 0.8, 0},
    {DungeonDoorKeySound, 0.45, 0.8, 0},
    {MessageSound, 0.1, 0.5, 0},
    {MoneySound, 0.55, 0.8, 1},
    {PotionSound, 0.45, 0.8, 0},
    {WellSound, 0.75, 0.8, 0},
    {FloorButtonDownSound, 0.3, 0.9, 0},
    {FloorButtonUpSound, 0.22, 0.8, 0},
    {LeverSound, 0.6, 0.85, 0},
    {MagicHappenSound, 0.8, 0.75, 1},
    {FallSound, 0.8, 0.85, 0},
    {WearSound, 0.5, 0.7, 0},
    {UnwearSound, 0.5, 0.7, 0},
    {SleepSound, 1.6, 0.6, 0},
    {EatSound, 0.4, 0.8, 0},
    {ButtonOnSound, 0.1, 0.7, 0},
    {ButtonOffSound, 0.1, 0.7, 0},
    {SpearTrapSound, 0.65, 0.85, 1},
    {LevelAdvanceSound, 0.8, 0.8, 1},
    {StairUpSound, 0.8, 0.8, 0},
    {StairDownSound, 0.8, 0.8, 0},
    {DieManSound, 0.75, 0.9, 0},
    {DieWomanSound, 0.75, 0.9, 0},
    {ClickSound, 0.1, 0.6, 0},
    {[](SoundSynth& s) { return Footstep(s, Ground::kNature, 0); }, 0.2, 0.6, 0},
    {[](SoundSynth& s) { return Footstep(s, Ground::kEarth, 0); }, 0.18, 0.7, 0},
    {[](SoundSynth& s) { return Footstep(s, Ground::kCobbles, 0); }, 0.15, 0.6, 0},
    {[](SoundSynth& s) { return Footstep(s, Ground::kDungeon, 0); }, 0.45, 0.7, 0},
    {[](SoundSynth& s) { return Footstep(s, Ground::kNature, 1); }, 0.2, 0.55, 0},
    {[](SoundSynth& s) { return Footstep(s, Ground::kEarth, 1); }, 0.18, 0.65, 0},
    {[](SoundSynth& s) { return Footstep(s, Ground::kCobbles, 1); }, 0.15, 0.55, 0},
    {[](SoundSynth& s) { return Footstep(s, Ground::kDungeon, 1); }, 0.45, 0.65, 0},
    {PageSound, 0.35, 0.6, 0},
    {CardSound, 0.22, 0.6, 0},
    {CardCureSound, 0.7, 0.7, 1},
    {SpellTeleportSound, 0.8, 0.8, 1},
    {SpellPartySound, 0.8, 0.75, 1},
    {SpellSparksSound, 0.6, 0.8, 0},
    {SpellCurseSound, 0.8, 0.85, 0},
    {SpellHit1Sound, 0.35, 0.85, 0},
    {SpellHit2Sound, 0.6, 0.9, 0},
    {SpellHitPoisonSound, 0.7, 0.7, 0},
    {SpellBlastSound, 0.8, 0.9, 0},
    {SpellFireBlastSound, 0.6, 0.9, 0},
    {HitAxeSound, 0.3, 0.9, 0},
    {HitClubSound, 0.25, 0.9, 0},
    {HitKnifeSound, 0.22, 0.85, 0},
    {HitSwordSound, 0.6, 0.85, 1},
    {HitMagicSound, 0.3, 0.8, 0},
    {HitBiteSound, 0.45, 0.9, 0},
    {HitStingSound, 0.4, 0.8, 0},
    {HitMissSound, 0.25, 0.7, 0},
    {HitBowLongSound, 0.6, 0.85, 0},
    {HitBowShortSound, 0.4, 0.85, 0},
    {HitBowHitSound, 0.25, 0.85, 0},
    {CricketsSound, 2.4, 0.5, 0},
    {BirdsSound, 2.6, 0.6, 1},
    {DripSound, 2.6, 0.6, 0},
    {OwlSound, 2.2, 0.6, 0},
    {Roar1Sound, 1.8, 0.65, 0},
    {Roar2Sound, 2.0, 0.65, 0},
    {GrowlSound, 1.4, 0.65, 0},
    {SoulsSound, 2.8, 0.6, 0},
};

}  // namespace

SynthesisedSound SynthesiseSound(u32 slot) {
  SynthesisedSound sound;
  if (slot >= kAdventureSoundCount) return sound;
  const SoundRecipe& recipe = kRecipes[slot];
  sound.rate = recipe.fine ? kFineSoundRate : kPlainSoundRate;
  sound.bits = recipe.fine ? 16 : 8;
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
