// The sounds of spells and blows: casts, magic impacts, weapons striking,
// bites and stings, misses and bows.
#include <cmath>

#include "tools/SoundRecipes.h"

namespace {

// A bow loosed: the string's pluck at hz, bright at first and dulling
// fast, its pitch settling as the string comes to rest, and the arrow's
// hiss leaving.
Signal Twang(SoundSynth& s, double seconds, double hz) {
  // The string starts 12 percent sharp and settles within 0.04 s whatever the length: for 98 Hz it
  // begins near 110 Hz.
  Signal twang = s.Tone(Waveform::kSaw, s.Glide(seconds, {{0, hz * 1.12}, {0.04, hz}}), 7, 0.01);
  s.LowPass(twang, 3000, 250);
  s.Decay(twang, 0.002, seconds / 5);
  // Both layers are brought to a peak of 1.0 first, so the 0.25 below is a true ratio between them
  // however much level the filters took away.
  SoundSynth::Normalise(twang, 1.0);
  Signal hiss = Whoosh(s, 0.15, 2500, 3500, 1800);
  SoundSynth::Normalise(hiss, 1.0);
  s.MixAt(twang, hiss, 0.01, 0.25);
  return twang;
}

// A burst of magic striking: a tone dropping from to under a puff of noise.
Signal MagicImpact(SoundSynth& s, double seconds, double fromHz, double toHz, double noiseHz) {
  // The pitch reaches toHz at 60 percent of the length: 900 to 220 Hz over 0.35 s arrives at 0.21
  // s.
  Signal drop = s.Tone(Waveform::kSquare, s.Glide(seconds, {{0, fromHz}, {seconds * 0.6, toHz}}), 18, 0.05);
  // The cutoff follows the pitches, here from 2700 down to 440 Hz, so the square wave dulls as it
  // falls but keeps some overtones above its note.
  s.LowPass(drop, fromHz * 3, toHz * 2);
  s.Decay(drop, 0.003, seconds / 4);
  SoundSynth::Normalise(drop, 1.0);
  Signal burst = s.Noise(seconds);
  s.LowPass(burst, noiseHz, noiseHz / 4);
  // The noise dies faster than the tone (a sixth of the length against a quarter), leaving the
  // falling pitch audible behind the burst.
  s.Decay(burst, 0.002, seconds / 6);
  SoundSynth::Normalise(burst, 1.0);
  s.MixAt(drop, burst, 0, 0.8);
  return drop;
}

// Fire: a roaring band of low noise that swells and flickers.
Signal Flames(SoundSynth& s, double seconds, double lowHz, double highHz) {
  Signal roar = s.Noise(seconds);
  // The cutoff opens to highHz at 30 percent, then closes below where it began: 300 and 1600 Hz
  // over 0.8 s peak at 0.24 s and end at 240 Hz.
  s.LowPass(roar, s.Glide(seconds, {{0, lowHz}, {seconds * 0.3, highHz}, {seconds, lowHz * 0.8}}));
  s.LowPass(roar, highHz * 1.5);
  s.Roughen(roar, 18, 0.5);
  SoundSynth::Normalise(roar, 1.0);
  Signal crackle = s.Crackle(seconds, 60);
  s.HighPass(crackle, 1500);
  SoundSynth::Normalise(crackle, 1.0);
  // No overall envelope is applied here; each caller shapes the result, which is how one fire
  // serves both a swell and a burst.
  s.MixAt(roar, crackle, 0, 0.35);
  return roar;
}

}  // namespace

Signal SpellTeleportSound(SoundSynth& s) {
  Signal whoosh = Whoosh(s, 0.55, 300, 2800, 400);
  SoundSynth::Normalise(whoosh, 0.8);
  // The shimmer is built apart and enters under the whoosh: its partials start at 0.15, 0.18, 0.21
  // and 0.24 s, so they spread rather than strike together.
  Signal shimmer = s.Silence(0.8);
  const double partials[] = {2093, 2637, 3136, 4186};
  for (int k = 0; k < 4; ++k) {
    Signal partial = s.Tone(Waveform::kSine, s.Glide(0.6, {{0, partials[k]}}), 9, 0.02);
    // The rates are 13, 16, 19 and 22, so the partials do not flicker in step.
    s.Tremolo(partial, 13 + 3 * k, 0.8);
    s.Adsr(partial, 0.1, 0.1, 0.6, 0.35);
    s.MixAt(shimmer, partial, 0.15 + 0.03 * k, 0.3);
  }
  s.MixAt(whoosh, shimmer, 0, 1.0);
  return whoosh;
}

Signal SpellPartySound(SoundSynth& s) {
  // A warm major chord, each note with its soft octave, swelling gently.
  const double notes[] = {392, 493.9, 587.3, 784};
  Signal chord = s.Silence(0.8);
  for (int k = 0; k < 4; ++k) {
    Signal note = s.Tone(Waveform::kTriangle, s.Glide(0.8, {{0, notes[k]}}), 5, 0.005);
    s.LowPass(note, 2500);
    // All four notes start at 0 but rise over 0.06, 0.10, 0.14 and 0.18 s, so the chord opens from
    // its lowest note upward.
    s.Adsr(note, 0.06 + 0.04 * k, 0.2, 0.6, 0.4);
    s.MixAt(chord, note, 0, 0.7);
  }
  return chord;
}

Signal SpellSparksSound(SoundSynth& s) {
  Signal sparks = s.Crackle(0.6, 1200);
  s.HighPass(sparks, 1200);
  Signal sizzle = s.Noise(0.6);
  s.HighPass(sizzle, 3000);
  s.Roughen(sizzle, 40, 0.8);
  s.MixAt(sparks, sizzle, 0, 0.45);
  // The envelope comes after the mix, so sparks and sizzle swell and fade as one.
  s.Adsr(sparks, 0.02, 0.2, 0.7, 0.2);
  return sparks;
}

Signal SpellCurseSound(SoundSynth& s) {
  Signal hum = s.Tone(Waveform::kSaw, s.Glide(0.8, {{0, 58}, {0.8, 52}}), 0.7, 0.02);
  // This second tone lies 3.5 Hz above the first at the start and 3 Hz above it at the end; the
  // two beat against each other at about that rate, which gives the slow throb.
  Signal beat = s.Tone(Waveform::kSaw, s.Glide(0.8, {{0, 61.5}, {0.8, 55}}));
  s.MixAt(hum, beat, 0, 0.8);
  s.LowPass(hum, 350);
  s.LowPass(hum, 500);
  s.Tremolo(hum, 4.5, 0.35);
  s.Adsr(hum, 0.15, 0.1, 0.85, 0.25);
  return hum;
}

Signal SpellHit1Sound(SoundSynth& s) { return MagicImpact(s, 0.35, 900, 220, 2500); }

Signal SpellHit2Sound(SoundSynth& s) {
  Signal hit = MagicImpact(s, 0.6, 420, 70, 1500);
  Signal body = Thump(s, 55, 0.4);
  // Thump returns its sound at no fixed peak, so it is normalised before 0.8 can mean anything.
  SoundSynth::Normalise(body, 1.0);
  s.MixAt(hit, body, 0, 0.8);
  return hit;
}

Signal SpellHitPoisonSound(SoundSynth& s) {
  Signal hiss = s.Noise(0.7);
  s.HighPass(hiss, 2500);
  s.Roughen(hiss, 14, 0.5);
  // At 30 grains a second this is about 21 pops in 0.7 s, sparse enough to be heard singly once
  // the resonance gives them a pitch.
  Signal bubbles = s.Crackle(0.7, 30);
  s.Resonate(bubbles, 900, 200);
  SoundSynth::Normalise(bubbles, 0.6);
  s.MixAt(hiss, bubbles, 0, 1.0);
  s.Adsr(hiss, 0.12, 0.15, 0.75, 0.3);
  return hiss;
}

Signal SpellBlastSound(SoundSynth& s) {
  Signal roar = Flames(s, 0.8, 300, 1600);
  // A slow rise and long release make this a rolling blast; SpellFireBlastSound gives the same
  // flames a sharp start instead.
  s.Adsr(roar, 0.08, 0.2, 0.6, 0.45);
  return roar;
}

Signal SpellFireBlastSound(SoundSynth& s) {
  Signal burst = Flames(s, 0.6, 600, 3000);
  // The decay is applied before the whump is mixed in, so the whump keeps its own envelope.
  s.Decay(burst, 0.015, 0.14);
  Signal whump = Thump(s, 70, 0.3);
  SoundSynth::Normalise(whump, 1.0);
  s.MixAt(burst, whump, 0, 0.7);
  return burst;
}

Signal HitAxeSound(SoundSynth& s) {
  Signal chop = Knock(s, 520);
  SoundSynth::Normalise(chop, 1.0);
  Signal body = Thump(s, 120, 0.25);
  SoundSynth::Normalise(body, 1.0);
  // Knock already holds a thump at half its pitch, 260 Hz; this one at 120 Hz adds the weight
  // below it.
  s.MixAt(chop, body, 0, 0.8);
  Signal splinter = s.Crackle(0.06, 1500);
  s.HighPass(splinter, 2000);
  SoundSynth::Normalise(splinter, 1.0);
  s.MixAt(chop, splinter, 0.005, 0.4);
  return chop;
}

Signal HitClubSound(SoundSynth& s) { return Thump(s, 75, 0.25); }

Signal HitKnifeSound(SoundSynth& s) {
  Signal thrust = Whoosh(s, 0.09, 1500, 3500, 2500);
  SoundSynth::Normalise(thrust, 0.6);
  Signal stab = s.Noise(0.12);
  s.LowPass(stab, 900);
  s.Decay(stab, 0.003, 0.02);
  SoundSynth::Normalise(stab, 1.0);
  Signal tip = Click(s, 2800);
  SoundSynth::Normalise(tip, 1.0);
  // The tip joins the stab before the stab joins the thrust, so moving the stab's start moves
  // both.
  s.MixAt(stab, tip, 0, 0.5);
  // The stab lands at 0.08 s, just inside the 0.09 s thrust, leaving no gap between movement and
  // blow.
  s.MixAt(thrust, stab, 0.08, 1.0);
  return thrust;
}

Signal HitSwordSound(SoundSynth& s) {
  Signal slash = Whoosh(s, 0.16, 900, 4000, 2500);
  SoundSynth::Normalise(slash, 0.7);
  // The partials are not whole multiples of 820 Hz (2210 is about 2.7 times it), so the ear hears
  // metal and not a musical note.
  Signal clang = Ring(s, 0.45, {820, 2210, 3350, 4810, 6300}, 0.1);
  SoundSynth::Normalise(clang, 1.0);
  // The clang starts 0.03 s before the slash ends and runs to 0.58 s, within the recipe's 0.6 s.
  s.MixAt(slash, clang, 0.13, 1.0);
  return slash;
}

Signal HitMagicSound(SoundSynth& s) {
  Signal zap = s.Tone(Waveform::kSquare, s.Glide(0.3, {{0, 2400}, {0.25, 180}}), 40, 0.15);
  Signal fizz = s.Noise(0.3);
  s.HighPass(fizz, 2000);
  s.MixAt(zap, fizz, 0, 0.25);
  // One decay over both layers keeps the fizz from outlasting the zap.
  s.Decay(zap, 0.002, 0.07);
  return zap;
}

Signal HitBiteSound(SoundSynth& s) {
  // This glide also sets the snarl's length, because Voice takes its duration from the pitch
  // signal.
  const Signal pitch = s.Glide(0.3, {{0, 95}, {0.12, 130}, {0.3, 85}});
  Signal snarl = Voice(s, pitch, {{550, 150, 1.0}, {1100, 220, 0.6}, {2400, 400, 0.2}}, 0.5);
  s.Roughen(snarl, 70, 0.7);
  s.Adsr(snarl, 0.03, 0.1, 0.7, 0.1);
  SoundSynth::Normalise(snarl, 1.0);
  Signal snap = Knock(s, 1100);
  SoundSynth::Normalise(snap, 1.0);
  // The jaws close at 0.28 s, in the last 0.02 s of the snarl; a longer snarl needs a later snap.
  s.MixAt(snarl, snap, 0.28, 0.7);
  return snarl;
}

Signal HitStingSound(SoundSynth& s) {
  Signal buzz = s.Tone(Waveform::kSquare, s.Glide(0.32, {{0, 210}, {0.32, 240}}), 22, 0.04);
  s.BandPass(buzz, 300, 2500);
  s.Tremolo(buzz, 30, 0.4);
  s.Adsr(buzz, 0.06, 0.1, 0.8, 0.06);
  SoundSynth::Normalise(buzz, 0.7);
  Signal prick = Click(s, 3500);
  SoundSynth::Normalise(prick, 1.0);
  // The prick falls in the buzz's 0.06 s release, which starts at 0.26 s, so it stands out.
  s.MixAt(buzz, prick, 0.3, 1.0);
  return buzz;
}

Signal HitMissSound(SoundSynth& s) { return Whoosh(s, 0.25, 500, 2200, 700); }

// The long bow differs from the short one only in a lower note and a longer ring: its decay time
// is 0.12 s against 0.08 s.
Signal HitBowLongSound(SoundSynth& s) { return Twang(s, 0.6, 98); }

Signal HitBowShortSound(SoundSynth& s) { return Twang(s, 0.4, 175); }

Signal HitBowHitSound(SoundSynth& s) {
  Signal thunk = Knock(s, 380);
  SoundSynth::Normalise(thunk, 1.0);
  Signal shaft = Ring(s, 0.2, {190, 410}, 0.03);
  SoundSynth::Normalise(shaft, 1.0);
  s.MixAt(thunk, shaft, 0.003, 0.6);
  return thunk;
}
