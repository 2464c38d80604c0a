// The building blocks most game sounds share: strikes, clicks, creaks, rings,
// rushing air, rustles, a swallow, a voice and a footstep.
#include <algorithm>
#include <cmath>

#include "tools/SoundRecipes.h"

Signal Thump(SoundSynth& s, double hz, double seconds) {
  // The pitch drops from 1.8 times hz within 0.03 s, which gives the blow its punch: 75 Hz starts
  // at 135 Hz.
  Signal body = s.Tone(Waveform::kSine, s.Glide(seconds, {{0, hz * 1.8}, {0.03, hz}}));
  s.Decay(body, 0.002, seconds / 5);
  Signal puff = s.Noise(seconds);
  s.LowPass(puff, hz * 4);
  // The second, identical pass steepens the cut, leaving less hiss above hz * 4.
  s.LowPass(puff, hz * 4);
  s.Decay(puff, 0.001, seconds / 10);
  // The gain is above 1 because the two low passes take most of the noise's level. The sum has no
  // fixed peak, so callers that layer a thump normalise it first.
  s.MixAt(body, puff, 0, 2.5);
  return body;
}

Signal Click(SoundSynth& s, double hz) {
  Signal tick = s.Noise(0.03);
  // The bandwidth scales with hz, so clicks of different pitch keep the same character: 2600 Hz
  // gets about 433 Hz.
  s.Resonate(tick, hz, hz / 6);
  Signal edge = s.Noise(0.003);
  s.HighPass(edge, hz / 2);
  s.MixAt(tick, edge, 0, 0.4);
  s.Decay(tick, 0.0005, 0.004);
  return tick;
}

Signal Knock(SoundSynth& s, double hz) {
  Signal hollow = s.Noise(0.12);
  s.Resonate(hollow, hz, hz / 5);
  s.Decay(hollow, 0.001, 0.012);
  SoundSynth::Normalise(hollow, 1.0);
  // The body sounds an octave under the hollow: a 380 Hz knock has a 190 Hz thump.
  Signal body = Thump(s, hz / 2, 0.12);
  SoundSynth::Normalise(body, 1.0);
  s.MixAt(hollow, body, 0, 0.8);
  return hollow;
}

Signal Creak(SoundSynth& s, double seconds, double fromHz, double toHz, double bodyHz) {
  // The middle pitch is the geometric mean, halfway by ear, moved by up to 15 percent: 100 and 400
  // Hz give 200, so 170 to 230. The draw comes from the synth's seed, so one slot repeats exactly.
  const double mid = std::sqrt(fromHz * toHz) * s.Between(0.85, 1.15);
  Signal pulses =
      s.Tone(Waveform::kSaw, s.Glide(seconds, {{0, fromHz}, {seconds * 0.5, mid}, {seconds, toHz}}), 11, 0.08);
  s.Roughen(pulses, 35, 0.7);
  // Resonate changes its signal in place, so each band needs its own copy of the roughened pulses.
  Signal low = pulses, high = pulses;
  s.Resonate(low, bodyHz, bodyHz / 3);
  s.Resonate(high, bodyHz * 2.3, bodyHz / 2);
  s.MixAt(low, high, 0, 0.6);
  s.Adsr(low, seconds * 0.15, seconds * 0.2, 0.7, seconds * 0.25);
  return low;
}

Signal Ring(SoundSynth& s, double seconds, std::initializer_list<double> partials, double halfLife) {
  Signal ring = s.Silence(seconds);
  double k = 1;
  for (double hz : partials) {
    Signal partial = s.Tone(Waveform::kSine, seconds, hz * s.Between(0.985, 1.015), hz * s.Between(0.995, 1.005));
    // Later partials are shorter and quieter by the square root of their place: the fourth has
    // half the halfLife and half the gain. The order of the list therefore matters.
    s.Decay(partial, 0.0015, halfLife / std::sqrt(k));
    s.MixAt(ring, partial, 0, 1.0 / std::sqrt(k));
    k += 1;
  }
  Signal strike = s.Noise(0.01);
  s.HighPass(strike, 2000);
  s.Decay(strike, 0.0005, 0.002);
  s.MixAt(ring, strike, 0, 0.5);
  return ring;
}

Signal Clink(SoundSynth& s, double base) { return Ring(s, 0.14, {base, base * 1.59, base * 2.33, base * 3.11}, 0.03); }

Signal Whoosh(SoundSynth& s, double seconds, double fromHz, double peakHz, double toHz) {
  Signal air = s.Noise(seconds);
  const Signal centre = s.Glide(seconds, {{0, fromHz}, {seconds * 0.45, peakHz}, {seconds, toHz}});
  // The width follows the louder end frequency, not the peak: 500 and 700 Hz give 560 Hz around a
  // centre that climbs to 2200.
  s.Resonate(air, centre, std::max(fromHz, toHz) * 0.8);
  s.Adsr(air, seconds * 0.4, seconds * 0.15, 0.6, seconds * 0.45);
  return air;
}

Signal Rustle(SoundSynth& s, double seconds, double lowHz, double highHz, double grainsPerSecond) {
  Signal grains = s.Crackle(seconds, grainsPerSecond);
  Signal hiss = s.Noise(seconds);
  // The faint hiss fills the gaps between grains; mixed before the band pass, it shares their
  // colour and envelope.
  s.MixAt(grains, hiss, 0, 0.25);
  s.BandPass(grains, lowHz, highHz);
  s.Roughen(grains, 25, 0.8);
  s.Adsr(grains, seconds * 0.2, seconds * 0.2, 0.7, seconds * 0.3);
  return grains;
}

Signal Gulp(SoundSynth& s, double hz) {
  const double seconds = 0.11;
  // The quick rise to 1.5 times hz in 0.035 s, then the sag to 0.9, makes the gulp; the length is
  // fixed, so hz alone varies it.
  Signal glug = s.Tone(Waveform::kSine, s.Glide(seconds, {{0, hz * 0.7}, {0.035, hz * 1.5}, {seconds, hz * 0.9}}));
  s.Decay(glug, 0.008, 0.025);
  Signal wet = s.Noise(seconds);
  s.Resonate(wet, s.Glide(seconds, {{0, hz * 2}, {0.04, hz * 4}}), hz);
  s.Decay(wet, 0.004, 0.015);
  s.MixAt(glug, wet, 0, 0.4);
  return glug;
}

Signal Voice(SoundSynth& s, const Signal& pitch, std::initializer_list<Formant> formants, double breath) {
  Signal source = s.Tone(Waveform::kSaw, pitch, 5.5, 0.025);
  s.Roughen(source, 60, 0.25);
  Signal air = s.Noise(s.Seconds(pitch));
  s.MixAt(source, air, 0, breath);
  Signal voice = s.Silence(s.Seconds(pitch));
  for (const Formant& formant : formants) {
    // Each formant filters a fresh copy of the source and the bands are summed. Filtering one
    // after another would leave only what the bands have in common.
    Signal band = source;
    s.Resonate(band, formant.hz, formant.bandwidth);
    s.MixAt(voice, band, 0, formant.gain);
  }
  return voice;
}

Signal Footstep(SoundSynth& s, Ground ground, int foot) {
  // The other foot lands a little differently: a touch lower and softer.
  const double tilt = foot ? 0.9 : 1.0;
  // The tilt scales frequencies only: the second foot's 2600 Hz click becomes 2340 Hz. The final
  // loudness of each foot comes from its slot's peak in the recipe table.
  switch (ground) {
    case Ground::kNature: {
      Signal crunch = Rustle(s, 0.16, 700 * tilt, 4500, 900);
      s.Decay(crunch, 0.01, 0.05);
      SoundSynth::Normalise(crunch, 1.0);
      Signal soft = Thump(s, 90 * tilt, 0.12);
      SoundSynth::Normalise(soft, 1.0);
      s.MixAt(crunch, soft, 0, 0.5);
      return crunch;
    }
    case Ground::kEarth: {
      Signal thud = Thump(s, 75 * tilt, 0.16);
      SoundSynth::Normalise(thud, 1.0);
      Signal scuff = s.Noise(0.08);
      s.BandPass(scuff, 200, 900 * tilt);
      s.Decay(scuff, 0.004, 0.015);
      SoundSynth::Normalise(scuff, 1.0);
      s.MixAt(thud, scuff, 0.005, 0.35);
      return thud;
    }
    case Ground::kCobbles: {
      Signal tick = Click(s, 2600 * tilt);
      SoundSynth::Normalise(tick, 1.0);
      Signal heel = Thump(s, 140 * tilt, 0.08);
      SoundSynth::Normalise(heel, 1.0);
      s.MixAt(tick, heel, 0, 0.45);
      Signal toe = Click(s, 3100 * tilt);
      SoundSynth::Normalise(toe, 1.0);
      // The toe follows the heel by 0.045 s, so one step on stone is heard as two taps.
      s.MixAt(tick, toe, 0.045, 0.35);
      return tick;
    }
    case Ground::kDungeon: {
      Signal tap = Click(s, 1500 * tilt);
      SoundSynth::Normalise(tap, 1.0);
      Signal heel = Thump(s, 110 * tilt, 0.1);
      SoundSynth::Normalise(heel, 1.0);
      s.MixAt(tap, heel, 0, 0.6);
      // Held to 0.1 s, the tap leaves 0.06 s of quiet before the first repeat at 0.16 s. The
      // second, at 0.32 s, ends by 0.42 s, within the recipe's 0.45.
      s.Fit(tap, 0.1);
      // The vault answers: a faint, duller repeat after the tap has died.
      s.Echo(tap, 0.16, 0.3, 2, 1800);
      return tap;
    }
  }
  // Reached only when ground matches none of the cases; the caller then gets an empty signal.
  return Signal();
}
