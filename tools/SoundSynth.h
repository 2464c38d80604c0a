#pragma once
#include <initializer_list>
#include <vector>

#include "platform/Types.h"

// A mono signal at the synthesiser's rate; full scale is -1..1.
using Signal = std::vector<double>;

enum class Waveform { kSine, kSquare, kSaw, kTriangle };

// One point of a glide: at this many seconds the value is reached.
struct GlidePoint {
  double at;
  double value;
};

// The small synthesiser the sound stage makes every game sound with:
// oscillators, noise, one-pole and resonant filters, envelopes, echo and
// mixing. Every random choice comes from the synthesiser's own generator,
// seeded per sound, so a build makes the same bytes every time.
class SoundSynth {
 public:
  SoundSynth() = default;
  void Init(u32 rate, u32 seed);
  u32 Rate() const { return rate_; }
  // Samples in so many seconds (never negative).
  size_t Length(double seconds) const;
  double Seconds(const Signal& signal) const { return rate_ ? (double)signal.size() / rate_ : 0; }

  // Deterministic random numbers: 0..1, and lo..hi.
  double Uniform();
  double Between(double lo, double hi) { return lo + (hi - lo) * Uniform(); }

  // A control curve of so many seconds through the points, gliding
  // geometrically between them (so a pitch glides evenly in octaves),
  // held before the first and after the last. Values must be above 0.
  Signal Glide(double seconds, std::initializer_list<GlidePoint> points) const;

  // Sources.
  Signal Silence(double seconds) const { return Signal(Length(seconds), 0.0); }
  // A tone following a curve of frequencies in Hz, one a sample, with an
  // optional vibrato (rate in Hz, depth as a fraction of the frequency).
  Signal Tone(Waveform shape, const Signal& hz, double vibratoHz = 0, double vibratoDepth = 0) const;
  Signal Tone(Waveform shape, double seconds, double startHz, double endHz) const;
  Signal Noise(double seconds);
  // Single-sample clicks of random height and sign at random times,
  // perSecond on average: filtered, they crackle, crunch and rustle.
  Signal Crackle(double seconds, double perSecond);

  // One-pole filters whose corner follows a curve (Hz a sample) or glides
  // from one corner to another over the signal.
  void LowPass(Signal& signal, const Signal& hz) const;
  void LowPass(Signal& signal, double fromHz, double toHz) const;
  void LowPass(Signal& signal, double hz) const { LowPass(signal, hz, hz); }
  void HighPass(Signal& signal, double fromHz, double toHz) const;
  void HighPass(Signal& signal, double hz) const { HighPass(signal, hz, hz); }
  // A band between two corners: a high pass then a low pass.
  void BandPass(Signal& signal, double lowHz, double highHz) const;
  // A two-pole resonance at a centre following a curve, of a bandwidth in
  // Hz, with unit gain at the centre: a vowel's formant, a ringing body.
  void Resonate(Signal& signal, const Signal& centreHz, double bandwidthHz) const;
  void Resonate(Signal& signal, double centreHz, double bandwidthHz) const;

  // Envelopes, multiplied into the signal. Attack, decay and release in
  // seconds; the release ends with the signal.
  void Adsr(Signal& signal, double attack, double decay, double sustain, double release) const;
  // A rise over attack, then a fall by half every halfLife seconds.
  void Decay(Signal& signal, double attack, double halfLife) const;
  // A steady wobble of the loudness by depth (0..1) at rate Hz.
  void Tremolo(Signal& signal, double hz, double depth) const;
  // A random wobble of the loudness by depth (0..1), changing about hz
  // times a second: grinding, rustling, a rough voice.
  void Roughen(Signal& signal, double hz, double depth);

  // Copies fading by feedback each and a little duller each (a one-pole
  // low pass at dampHz per repeat), every delay seconds; the signal grows
  // to hold the last.
  void Echo(Signal& signal, double delay, double feedback, int repeats, double dampHz) const;
  // Adds part times gain into the signal from atSeconds on; the signal
  // grows when the part runs past its end. The part's last moments are
  // faded (EdgeFadeSeconds), and so are the signal's when it grows, so a
  // part that stops while it still sounds leaves no step in the mix.
  void MixAt(Signal& signal, const Signal& part, double atSeconds, double gain = 1.0) const;
  // Pads with silence or cuts to exactly so many seconds; the sound fades
  // where it stops, at the cut or where the padding begins.
  void Fit(Signal& signal, double seconds) const;
  // The end of a whole sound: a smooth fall to silence over seconds, done
  // silentSeconds before the end, so the sound has died before it stops.
  void Release(Signal& signal, double seconds, double silentSeconds) const;
  // How long the fade is where a part or a fitted sound stops.
  static constexpr double EdgeFadeSeconds() { return 0.01; }
  // Scales so the largest sample is peak (a silent signal stays silent).
  static void Normalise(Signal& signal, double peak);
  static void Scale(Signal& signal, double gain);
  // Multiplies the signal by another sample by sample (ring modulation,
  // a shaped gate); past the other's end the signal is silent.
  static void Multiply(Signal& signal, const Signal& by);

 private:
  u32 rate_ = 0;
  u32 state_ = 0;
};

// A RIFF WAVE image of the samples: PCM, mono, at rate, 8-bit (unsigned)
// or 16-bit (signed) samples. Samples beyond -1..1 are clamped; an odd
// 8-bit count gets the pad byte the format asks for.
std::vector<u8> EncodeWave(const Signal& samples, u32 rate, u32 bits);
