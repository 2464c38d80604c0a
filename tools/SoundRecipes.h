#pragma once
#include <initializer_list>

#include "tools/SoundSynth.h"

// The building blocks the game's sounds are put together from, and the sounds
// themselves by group. Each takes the synthesiser already set to the
// sound's rate and seed and answers the sound before its level is set.

// --- Building blocks (SoundArtCommon.cpp) ----------------------------------

// A body struck: a sine falling onto hz with a puff of low noise.
Signal Thump(SoundSynth& s, double hz, double seconds);
// A short hard tick ringing at hz.
Signal Click(SoundSynth& s, double hz);
// Wood knocked: a hollow ring at hz over a thump.
Signal Knock(SoundSynth& s, double hz);
// Wood or iron under strain: stick-slip pulses gliding between two rates
// through the body's resonances.
Signal Creak(SoundSynth& s, double seconds, double fromHz, double toHz, double bodyHz);
// Struck metal: the partials (Hz), each a little off at random, the higher
// dying sooner.
Signal Ring(SoundSynth& s, double seconds, std::initializer_list<double> partials, double halfLife);
// One coin on another: bright inharmonic partials over base.
Signal Clink(SoundSynth& s, double base);
// Air rushing past: noise through a band whose centre glides from, over
// peak, to.
Signal Whoosh(SoundSynth& s, double seconds, double fromHz, double peakHz, double toHz);
// Cloth, paper or leaves: grainy noise between two corners.
Signal Rustle(SoundSynth& s, double seconds, double lowHz, double highHz, double grainsPerSecond);
// Liquid swallowed: a quick rising then falling glug at hz.
Signal Gulp(SoundSynth& s, double hz);

// A formant of a voice: its centre, bandwidth and loudness.
struct Formant {
  double hz, bandwidth, gain;
};
// A voice: a buzzy source on the pitch curve, with vibrato, through the
// formants, and a breath of noise.
Signal Voice(SoundSynth& s, const Signal& pitch, std::initializer_list<Formant> formants, double breath);

// The ground a step falls on; foot 0 or 1 is which foot.
enum class Ground { kNature, kEarth, kCobbles, kDungeon };
Signal Footstep(SoundSynth& s, Ground ground, int foot);

// --- The world: doors, mechanisms, things used (SoundArtWorld.cpp) --------
Signal DoorEnterSound(SoundSynth& s);
Signal DoorClosedSound(SoundSynth& s);
Signal DungeonDoorCloseSound(SoundSynth& s);
Signal DungeonDoorSlideSound(SoundSynth& s);
Signal DungeonDoorKeySound(SoundSynth& s);
Signal MessageSound(SoundSynth& s);
Signal MoneySound(SoundSynth& s);
Signal PotionSound(SoundSynth& s);
Signal WellSound(SoundSynth& s);
Signal FloorButtonDownSound(SoundSynth& s);
Signal FloorButtonUpSound(SoundSynth& s);
Signal LeverSound(SoundSynth& s);
Signal MagicHappenSound(SoundSynth& s);
Signal FallSound(SoundSynth& s);
Signal WearSound(SoundSynth& s);
Signal UnwearSound(SoundSynth& s);
Signal SleepSound(SoundSynth& s);
Signal EatSound(SoundSynth& s);
Signal ButtonOnSound(SoundSynth& s);
Signal ButtonOffSound(SoundSynth& s);
Signal SpearTrapSound(SoundSynth& s);
Signal LevelAdvanceSound(SoundSynth& s);
Signal StairUpSound(SoundSynth& s);
Signal StairDownSound(SoundSynth& s);
Signal DieManSound(SoundSynth& s);
Signal DieWomanSound(SoundSynth& s);
Signal ClickSound(SoundSynth& s);
Signal PageSound(SoundSynth& s);
Signal CardSound(SoundSynth& s);
Signal CardCureSound(SoundSynth& s);

// --- Spells and blows (SoundArtCombat.cpp) ---------------------------------
Signal SpellTeleportSound(SoundSynth& s);
Signal SpellPartySound(SoundSynth& s);
Signal SpellSparksSound(SoundSynth& s);
Signal SpellCurseSound(SoundSynth& s);
Signal SpellHit1Sound(SoundSynth& s);
Signal SpellHit2Sound(SoundSynth& s);
Signal SpellHitPoisonSound(SoundSynth& s);
Signal SpellBlastSound(SoundSynth& s);
Signal SpellFireBlastSound(SoundSynth& s);
Signal HitAxeSound(SoundSynth& s);
Signal HitClubSound(SoundSynth& s);
Signal HitKnifeSound(SoundSynth& s);
Signal HitSwordSound(SoundSynth& s);
Signal HitMagicSound(SoundSynth& s);
Signal HitBiteSound(SoundSynth& s);
Signal HitStingSound(SoundSynth& s);
Signal HitMissSound(SoundSynth& s);
Signal HitBowLongSound(SoundSynth& s);
Signal HitBowShortSound(SoundSynth& s);
Signal HitBowHitSound(SoundSynth& s);

// --- Ambience loops (SoundArtAmbience.cpp) ----------------------------------
Signal CricketsSound(SoundSynth& s);
Signal BirdsSound(SoundSynth& s);
Signal DripSound(SoundSynth& s);
Signal OwlSound(SoundSynth& s);
Signal Roar1Sound(SoundSynth& s);
Signal Roar2Sound(SoundSynth& s);
Signal GrowlSound(SoundSynth& s);
Signal SoulsSound(SoundSynth& s);
