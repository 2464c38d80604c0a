// The ambience loops: night and day in the forest, a cave's drips, an owl,
// distant monsters and lost souls. Each starts and ends quietly, so a
// repeat joins without a click.
#include <cmath>

#include "tools/SoundRecipes.h"

namespace {

// A roar: a rough, low voice swelling and dying, heard through distance
// (the highs gone, an echo behind it).
Signal Roar(SoundSynth& s, double seconds, std::initializer_list<GlidePoint> pitch, double roughness) {
  Signal roar = Voice(s, s.Glide(seconds, pitch), {{420, 140, 1.0}, {850, 220, 0.6}, {1700, 400, 0.2}}, 0.6);
  s.Roughen(roar, 45, roughness);
  s.LowPass(roar, 1400);
  s.Adsr(roar, seconds * 0.3, seconds * 0.2, 0.7, seconds * 0.35);
  s.Echo(roar, 0.23, 0.3, 2, 700);
  return roar;
}

}  // namespace

Signal CricketsSound(SoundSynth& s) {
  Signal night = s.Silence(2.4);
  // Two crickets, each chirping in bursts of pulses at its own rate.
  const double carriers[] = {4200, 3700};
  const double periods[] = {0.55, 0.8};
  for (int c = 0; c < 2; ++c) {
    for (double at = s.Between(0.05, 0.3); at < 2.2; at += periods[c] * s.Between(0.95, 1.05)) {
      Signal chirp = s.Silence(0.1);
      for (int p = 0; p < 4; ++p) {
        Signal pulse = s.Tone(Waveform::kSine, 0.015, carriers[c], carriers[c] * 0.98);
        s.Adsr(pulse, 0.003, 0.004, 0.6, 0.006);
        s.MixAt(chirp, pulse, 0.022 * p, 1.0);
      }
      s.MixAt(night, chirp, at, c ? 0.6 : 1.0);
    }
  }
  s.Adsr(night, 0.1, 0.1, 1.0, 0.15);
  return night;
}

Signal BirdsSound(SoundSynth& s) {
  Signal day = s.Silence(2.6);
  for (double at = 0.1; at < 2.3; at += s.Between(0.25, 0.5)) {
    // A phrase: a few quick swoops up or down around the bird's note.
    const double base = s.Between(2200, 3600);
    const int notes = 2 + (int)(s.Uniform() * 3);
    for (int n = 0; n < notes; ++n) {
      const double seconds = s.Between(0.05, 0.1);
      const double from = base * s.Between(0.8, 1.25), to = base * s.Between(0.8, 1.3);
      Signal note = s.Tone(Waveform::kSine, s.Glide(seconds, {{0, from}, {seconds * 0.6, to}, {seconds, from}}),
                           s.Between(25, 45), 0.04);
      s.Adsr(note, 0.01, 0.02, 0.7, 0.02);
      s.MixAt(day, note, at + 0.08 * n, s.Between(0.4, 1.0));
    }
  }
  s.Adsr(day, 0.05, 0.1, 1.0, 0.1);
  return day;
}

Signal DripSound(SoundSynth& s) {
  Signal cave = s.Silence(2.6);
  for (double at = s.Between(0.1, 0.3); at < 2.0; at += s.Between(0.35, 0.7)) {
    // A drop: a tiny bubble whose pitch leaps upward as it closes.
    const double hz = s.Between(900, 1400);
    Signal drop = s.Tone(Waveform::kSine, s.Glide(0.06, {{0, hz}, {0.05, hz * 2.2}}));
    s.Decay(drop, 0.001, 0.012);
    s.MixAt(cave, drop, at, s.Between(0.5, 1.0));
  }
  s.Echo(cave, 0.19, 0.35, 3, 1600);
  s.Fit(cave, 2.6);
  s.Adsr(cave, 0.05, 0.1, 1.0, 0.3);
  return cave;
}

Signal OwlSound(SoundSynth& s) {
  Signal night = s.Silence(2.2);
  // "Hoo ... hoo-hoo-hooo": a soft breathy tone bending up and back.
  const double starts[] = {0.15, 0.85, 1.1, 1.35};
  const double lengths[] = {0.45, 0.18, 0.18, 0.55};
  for (int k = 0; k < 4; ++k) {
    const double seconds = lengths[k];
    Signal hoot = s.Tone(Waveform::kSine, s.Glide(seconds, {{0, 360}, {seconds * 0.3, 410}, {seconds, 370}}), 4, 0.006);
    Signal breath = s.Noise(seconds);
    s.Resonate(breath, 400, 80);
    SoundSynth::Normalise(breath, 0.25);
    s.MixAt(hoot, breath, 0, 1.0);
    s.Adsr(hoot, seconds * 0.3, seconds * 0.2, 0.7, seconds * 0.4);
    s.MixAt(night, hoot, starts[k], 1.0);
  }
  s.Echo(night, 0.3, 0.2, 1, 800);
  s.Fit(night, 2.2);
  return night;
}

Signal Roar1Sound(SoundSynth& s) { return Roar(s, 1.4, {{0, 80}, {0.5, 110}, {1.4, 70}}, 0.6); }

Signal Roar2Sound(SoundSynth& s) { return Roar(s, 1.6, {{0, 60}, {0.9, 95}, {1.6, 55}}, 0.7); }

Signal GrowlSound(SoundSynth& s) {
  Signal growl = Voice(s, s.Glide(1.4, {{0, 52}, {0.7, 60}, {1.4, 48}}), {{330, 120, 1.0}, {700, 200, 0.5}}, 0.8);
  s.Tremolo(growl, 24, 0.7);
  s.Roughen(growl, 30, 0.5);
  s.LowPass(growl, 700);
  s.Adsr(growl, 0.3, 0.2, 0.8, 0.4);
  return growl;
}

Signal SoulsSound(SoundSynth& s) {
  Signal souls = s.Silence(2.8);
  // Three voices moaning "oo" on slow, crossing glides.
  const double pitches[][3] = {{180, 150, 170}, {240, 270, 210}, {130, 140, 115}};
  for (int v = 0; v < 3; ++v) {
    const double seconds = s.Between(1.6, 2.2);
    Signal moan =
        Voice(s, s.Glide(seconds, {{0, pitches[v][0]}, {seconds * 0.5, pitches[v][1]}, {seconds, pitches[v][2]}}),
              {{320, 90, 1.0}, {800, 160, 0.35}}, 0.5);
    s.LowPass(moan, 1200);
    s.Tremolo(moan, s.Between(0.8, 1.5), 0.4);
    s.Adsr(moan, seconds * 0.35, seconds * 0.2, 0.75, seconds * 0.35);
    s.MixAt(souls, moan, 0.1 + 0.3 * v, 1.0);
  }
  s.Echo(souls, 0.27, 0.3, 2, 900);
  s.Fit(souls, 2.8);
  s.Adsr(souls, 0.05, 0.1, 1.0, 0.25);
  return souls;
}
