/*
 * Generates, filters, shapes and mixes mono signals of doubles, and packs the result as a WAVE
 * image. Init must come first, since lengths, filters and oscillators all depend on its rate and
 * the random sources on its seed. A sound usually begins as a tone or noise, is changed in place
 * by filters and envelopes, and is then added into a longer signal. The random methods advance one
 * shared state, so adding, dropping or reordering a draw changes all later random values in that
 * sound. Samples may exceed full scale along the way; only the encoder clamps them.
 */
#include "tools/SoundSynth.h"

#include <algorithm>
#include <cmath>

namespace {

const double kPi = 3.14159265358979323846;

// The correction that takes the step out of a sawtooth's or square's edge
// (t is the phase, dt the phase a sample moves): without it the harmonics
// above half the rate fold back as a hiss that has no place in a tone.
double EdgeCorrection(double t, double dt) {
  // These are the samples within one step after the edge, then those within one step before it.
  // The correction is -1 right at the edge and fades to 0 a step away, so a saw at phase 0 gives
  // 0, the middle of its jump. With dt 0 neither branch is taken, which avoids the division.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// The phase must lie in 0 up to but not including 1; dt matters only to the shapes that have
// jumps.
double WaveAt(Waveform shape, double phase, double dt) {
  switch (shape) {
    case Waveform::kSine: return std::sin(2 * kPi * phase);
    case Waveform::kTriangle: return phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
    case Waveform::kSaw: return 2 * phase - 1 - EdgeCorrection(phase, dt);
    case Waveform::kSquare: {
      // A square also jumps in mid-cycle. Shifting the phase by half a turn puts that jump at the
      // wrap, where EdgeCorrection looks for it; its sign is opposite because this edge falls.
      double half = phase + 0.5;
      if (half >= 1) half -= 1;
      return (phase < 0.5 ? 1.0 : -1.0) + EdgeCorrection(phase, dt) - EdgeCorrection(half, dt);
    }
  }
  return 0;
}

// The gain of a raised-cosine fall, 1 at step 0 and near 0 at step
// length - 1: smooth at both ends, so the fade itself adds no click.
double FallGain(size_t step, size_t length) {
  // Dividing by length + 1 keeps the gain strictly between 0 and 1: a length of 3 gives about
  // 0.85, 0.5 and 0.15.
  const double s = std::sin(kPi / 2 * (double)(length - step) / (length + 1));
  return s * s;
}

// Fades the length samples before end by a raised-cosine fall.
void FadeBefore(Signal& signal, size_t end, size_t length) {
  // Without this limit a sound shorter than its fade would make end - length wrap around and index
  // outside the signal.
  length = std::min(length, end);
  for (size_t k = 0; k < length; ++k) signal[end - length + k] *= FallGain(k, length);
}

// Bytes go out lowest first, as RIFF wants, whatever the byte order of the machine.
void Put16(std::vector<u8>& out, u32 v) {
  out.push_back((u8)v);
  out.push_back((u8)(v >> 8));
}
void Put32(std::vector<u8>& out, u32 v) {
  Put16(out, v & 0xffff);
  Put16(out, v >> 16);
}
void PutTag(std::vector<u8>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back((u8)tag[i]);
}

}  // namespace

void SoundSynth::Init(u32 rate, u32 seed) {
  rate_ = rate;
  // The multiplication spreads neighbouring seeds far apart, so sounds seeded 1 and 2 do not begin
  // alike. A state of 0 must be avoided because xorshift would then yield 0 for ever.
  state_ = seed * 2654435761u + 0x9E3779B9u;
  if (state_ == 0) state_ = 1;
}

// Rounds to the nearest sample: 0.01 s at 11025 Hz is 110.25, so 110.
size_t SoundSynth::Length(double seconds) const { return seconds > 0 ? (size_t)std::lround(seconds * rate_) : 0; }

double SoundSynth::Uniform() {
  // xorshift32: small, fast and the same on every machine.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // The upper 24 bits over 2 to the 24th give a value from 0 up to but never reaching 1.
  return (state_ >> 8) / 16777216.0;
}

// Points must be in order of time, as the search below only moves forward. Without points the
// curve is 1 throughout.
Signal SoundSynth::Glide(double seconds, std::initializer_list<GlidePoint> points) const {
  Signal curve(Length(seconds), 1.0);
  if (points.size() == 0) return curve;
  const GlidePoint* first = points.begin();
  const GlidePoint* last = points.end() - 1;
  const GlidePoint* next = first;
  for (size_t i = 0; i < curve.size(); ++i) {
    const double t = (double)i / rate_;
    while (next != points.end() && next->at <= t) ++next;
    if (next == first) {
      curve[i] = first->value;
    } else if (next == points.end()) {
      curve[i] = last->value;
    } else {
      const GlidePoint& a = next[-1];
      const GlidePoint& b = next[0];
      // Here a.at <= t < b.at, so the divisor is above 0 even when two points share a time.
      const double f = (t - a.at) / (b.at - a.at);
      // Equal times give equal ratios: halfway from 100 to 400 the value is 200, not 250.
      curve[i] = a.value * std::pow(b.value / a.value, f);
    }
  }
  return curve;
}

Signal SoundSynth::Tone(Waveform shape, const Signal& hz, double vibratoHz, double vibratoDepth) const {
  Signal out(hz.size());
  // The phase is accumulated instead of computed from time, so a changing frequency bends the wave
  // without a jump.
  double phase = 0;
  for (size_t i = 0; i < hz.size(); ++i) {
    const double t = (double)i / rate_;
    const double f = hz[i] * (1.0 + vibratoDepth * std::sin(2 * kPi * vibratoHz * t));
    // Half a cycle a sample is the most the rate can carry; the limit also means one subtraction
    // below is enough to wrap the phase.
    const double dt = std::clamp(f / rate_, 0.0, 0.5);
    out[i] = WaveAt(shape, phase, dt);
    phase += dt;
    if (phase >= 1) phase -= 1;
  }
  return out;
}

Signal SoundSynth::Tone(Waveform shape, double seconds, double startHz, double endHz) const {
  return Tone(shape, Glide(seconds, {{0, startHz}, {seconds, endHz}}));
}

Signal SoundSynth::Noise(double seconds) {
  Signal out(Length(seconds));
  for (double& v : out) v = 2 * Uniform() - 1;
  return out;
}

Signal SoundSynth::Crackle(double seconds, double perSecond) {
  Signal out(Length(seconds), 0.0);
  // The chance per sample: 2500 a second at 22050 Hz is about 0.11. Height and sign are drawn only
  // on a hit.
  const double chance = perSecond / rate_;
  for (double& v : out) {
    if (Uniform() >= chance) continue;
    const double height = Between(0.3, 1.0);
    v = Uniform() < 0.5 ? -height : height;
  }
  return out;
}

void SoundSynth::LowPass(Signal& signal, const Signal& hz) const {
  double y = 0;
  for (size_t i = 0; i < signal.size(); ++i) {
    // A curve shorter than the signal holds its last value; an empty one puts the corner at half
    // the rate.
    const double f = i < hz.size() ? hz[i] : (hz.empty() ? rate_ / 2.0 : hz.back());
    const double a = 1.0 - std::exp(-2 * kPi * f / rate_);
    y += a * (signal[i] - y);
    signal[i] = y;
  }
}

void SoundSynth::LowPass(Signal& signal, double fromHz, double toHz) const {
  LowPass(signal, Glide(Seconds(signal), {{0, fromHz}, {Seconds(signal), toHz}}));
}

void SoundSynth::HighPass(Signal& signal, double fromHz, double toHz) const {
  // The high pass is what remains after subtracting the low-passed part, so that part is filtered
  // in a copy and the original stays intact.
  Signal low = signal;
  LowPass(low, fromHz, toHz);
  for (size_t i = 0; i < signal.size(); ++i) signal[i] -= low[i];
}

void SoundSynth::BandPass(Signal& signal, double lowHz, double highHz) const {
  HighPass(signal, lowHz);
  LowPass(signal, highHz);
}

void SoundSynth::Resonate(Signal& signal, const Signal& centreHz, double bandwidthHz) const {
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  for (size_t i = 0; i < signal.size(); ++i) {
    // The centre curve needs at least one value; past its end the last one holds. The limits keep
    // the centre between 20 Hz and just under half the rate.
    const double f = std::clamp(i < centreHz.size() ? centreHz[i] : centreHz.back(), 20.0, rate_ * 0.45);
    const double w = 2 * kPi * f / rate_;
    // Centre over bandwidth is the sharpness, such as 700 / 110 = 6.4. The floor of 0.3 stops a
    // low centre with a wide band from flattening the filter further.
    const double alpha = std::sin(w) / (2 * std::max(f / bandwidthHz, 0.3));
    const double a0 = 1 + alpha;
    const double x = signal[i];
    const double y = (alpha * x - alpha * x2 + 2 * std::cos(w) * y1 - (1 - alpha) * y2) / a0;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    signal[i] = y;
  }
}

void SoundSynth::Resonate(Signal& signal, double centreHz, double bandwidthHz) const {
  Resonate(signal, Signal{centreHz}, bandwidthHz);
}

void SoundSynth::Adsr(Signal& signal, double attack, double decay, double sustain, double release) const {
  const double end = Seconds(signal);
  for (size_t i = 0; i < signal.size(); ++i) {
    const double t = (double)i / rate_;
    double level;
    if (t < attack) {
      level = t / attack;
    } else if (t < attack + decay) {
      level = 1.0 - (1.0 - sustain) * (t - attack) / decay;
    } else {
      level = sustain;
    }
    // Taking the smaller level lets the release cut into an attack or decay still running in a
    // short signal, and never raises it.
    if (release > 0 && t > end - release) level = std::min(level, sustain * (end - t) / release);
    signal[i] *= level;
  }
}

void SoundSynth::Decay(Signal& signal, double attack, double halfLife) const {
  for (size_t i = 0; i < signal.size(); ++i) {
    const double t = (double)i / rate_;
    // Half the level is left at attack + halfLife; an attack of 0 skips the rise and its division.
    signal[i] *= t < attack ? t / attack : std::pow(0.5, (t - attack) / halfLife);
  }
}

void SoundSynth::Tremolo(Signal& signal, double hz, double depth) const {
  for (size_t i = 0; i < signal.size(); ++i) {
    const double t = (double)i / rate_;
    // The gain swings between 1 - depth and 1, starting in the middle.
    signal[i] *= 1.0 - depth * (0.5 + 0.5 * std::sin(2 * kPi * hz * t));
  }
}

void SoundSynth::Roughen(Signal& signal, double hz, double depth) {
  // At least one sample, since a step of 0 would break the remainder below.
  const size_t step = std::max<size_t>(1, Length(1.0 / hz));
  double from = Uniform(), to = Uniform();
  for (size_t i = 0; i < signal.size(); ++i) {
    if (i % step == 0 && i > 0) {
      from = to;
      to = Uniform();
    }
    // The gain moves in a straight line between random levels, so it never jumps where one stretch
    // meets the next.
    const double f = (double)(i % step) / step;
    signal[i] *= 1.0 - depth * (from + (to - from) * f);
  }
}

void SoundSynth::Echo(Signal& signal, double delay, double feedback, int repeats, double dampHz) const {
  // The repeats are built from the dry sound, not from the growing mix. The same copy is filtered
  // again each round, so later repeats are duller.
  Signal copy = signal;
  double gain = 1.0;
  for (int k = 1; k <= repeats; ++k) {
    LowPass(copy, dampHz);
    gain *= feedback;
    MixAt(signal, copy, delay * k, gain);
  }
}

void SoundSynth::MixAt(Signal& signal, const Signal& part, double atSeconds, double gain) const {
  const size_t at = Length(atSeconds);
  if (signal.size() < at + part.size()) {
    // The signal stopped at its old end: it fades there as Fit's padding does.
    FadeBefore(signal, signal.size(), Length(EdgeFadeSeconds()));
    signal.resize(at + part.size(), 0.0);
  }
  // A part shorter than two fades keeps its first half whole: a tick's
  // edge is its attack.
  const size_t fade = std::min(Length(EdgeFadeSeconds()), part.size() / 2);
  const size_t fadeFrom = part.size() - fade;
  for (size_t i = 0; i < part.size(); ++i)
    signal[at + i] += gain * part[i] * (i < fadeFrom ? 1.0 : FallGain(i - fadeFrom, fade));
}

void SoundSynth::Fit(Signal& signal, double seconds) const {
  const size_t length = Length(seconds);
  // The smaller of the two lengths is where the sound stops, either at the cut or at the old end
  // before padding.
  FadeBefore(signal, std::min(length, signal.size()), Length(EdgeFadeSeconds()));
  signal.resize(length, 0.0);
}

void SoundSynth::Release(Signal& signal, double seconds, double silentSeconds) const {
  const size_t silent = std::min(signal.size(), Length(silentSeconds));
  // The fade must finish where the silent tail begins, so end is found first; a signal shorter
  // than the tail becomes wholly silent.
  const size_t end = signal.size() - silent;
  FadeBefore(signal, end, Length(seconds));
  std::fill(signal.begin() + end, signal.end(), 0.0);
}

void SoundSynth::Normalise(Signal& signal, double peak) {
  double largest = 0;
  for (double v : signal) largest = std::max(largest, std::fabs(v));
  if (largest > 0) Scale(signal, peak / largest);
}

void SoundSynth::Scale(Signal& signal, double gain) {
  for (double& v : signal) v *= gain;
}

void SoundSynth::Multiply(Signal& signal, const Signal& by) {
  for (size_t i = 0; i < signal.size(); ++i) signal[i] *= i < by.size() ? by[i] : 0.0;
}

std::vector<u8> EncodeWave(const Signal& samples, u32 rate, u32 bits) {
  // Any bits other than 16 gives 8-bit samples.
  const u32 width = bits == 16 ? 2 : 1;
  const u32 dataBytes = (u32)samples.size() * width;
  const u32 pad = dataBytes & 1;
  std::vector<u8> wav;
  wav.reserve(44 + dataBytes + pad);
  PutTag(wav, "RIFF");
  // This size counts what follows the first 8 bytes: 36 bytes of header, the samples and the pad.
  // The data size further down leaves the pad out.
  Put32(wav, 36 + dataBytes + pad);
  PutTag(wav, "WAVE");
  PutTag(wav, "fmt ");
  Put32(wav, 16);
  Put16(wav, 1);  // PCM
  Put16(wav, 1);  // mono
  Put32(wav, rate);
  Put32(wav, rate * width);
  Put16(wav, width);
  Put16(wav, width * 8);
  PutTag(wav, "data");
  Put32(wav, dataBytes);
  for (double v : samples) {
    const double x = std::clamp(v, -1.0, 1.0);
    if (width == 2) {
      // Full scale maps to -32767..32767, symmetrical about 0; the 8-bit form is centred on 128
      // and spans 1..255.
      Put16(wav, (u16)(i16)std::lround(x * 32767));
    } else {
      wav.push_back((u8)std::lround(128 + x * 127));
    }
  }
  if (pad) wav.push_back(0);
  return wav;
}
