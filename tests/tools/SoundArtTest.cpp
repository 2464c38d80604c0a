// The 66 sounds the builder synthesises: each a WAVE the game's player
// takes, of a length that suits it, audible and unclipped, the same on
// every build, and with the trait that makes it the sound it is named.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "adventure/AdventureScreen.h"
#include "platform/Blob.h"
#include "platform/RecordIds.h"
#include "platform/Sound.h"
#include "screens/GameScreens.h"
#include "support/BuiltDataFixture.h"
#include "tools/SoundArt.h"

#ifdef VARNOK_HAVE_SDL
#include <SDL.h>
#endif

namespace {

u32 Le(const u8* p, int bytes) {
  u32 v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | p[i];
  return v;
}

// A sound record read back: the plain PCM mono form the builder writes,
// samples scaled to -1..1. ok 0 when the bytes are not that form.
struct DecodedSound {
  int ok = 0;
  u32 rate = 0, bits = 0;
  std::vector<double> samples;
  double Seconds() const { return rate ? (double)samples.size() / rate : 0; }
};

DecodedSound Decode(const u8* data, size_t size) {
  DecodedSound sound;
  if (size < 44 || memcmp(data, "RIFF", 4) || memcmp(data + 8, "WAVEfmt ", 8) || Le(data + 16, 4) != 16) return sound;
  if (Le(data + 20, 2) != 1 || Le(data + 22, 2) != 1 || memcmp(data + 36, "data", 4)) return sound;
  sound.rate = Le(data + 24, 4);
  sound.bits = Le(data + 34, 2);
  const u32 bytes = Le(data + 40, 4);
  if ((sound.bits != 8 && sound.bits != 16) || bytes > size - 44 || Le(data + 4, 4) + 8 > size) return sound;
  const u32 width = sound.bits / 8;
  for (u32 i = 0; i + width <= bytes; i += width) {
    const u8* p = data + 44 + i;
    sound.samples.push_back(width == 2 ? (i16)Le(p, 2) / 32768.0 : (p[0] - 128) / 128.0);
  }
  sound.ok = 1;
  return sound;
}

DecodedSound Synthesised(u32 slot) {
  const std::vector<u8> wave = SoundWave(slot);
  return Decode(wave.data(), wave.size());
}

// The stretch of a sound between two times, in seconds.
std::vector<double> Between(const DecodedSound& sound, double from, double to) {
  const size_t a = std::min(sound.samples.size(), (size_t)(from * sound.rate));
  const size_t b = std::min(sound.samples.size(), (size_t)(to * sound.rate));
  return std::vector<double>(sound.samples.begin() + a, sound.samples.begin() + std::max(a, b));
}

double Rms(const std::vector<double>& samples) {
  double sum = 0;
  for (double v : samples) sum += v * v;
  return samples.empty() ? 0 : std::sqrt(sum / samples.size());
}

double Peak(const std::vector<double>& samples) {
  double peak = 0;
  for (double v : samples) peak = std::max(peak, std::fabs(v));
  return peak;
}

// Sign changes a second: the higher the pitch or the brighter the noise,
// the more.
double CrossingRate(const std::vector<double>& samples, u32 rate) {
  int crossings = 0;
  for (size_t i = 1; i < samples.size(); ++i) crossings += (samples[i - 1] < 0) != (samples[i] < 0);
  return samples.size() > 1 ? crossings * (double)rate / (samples.size() - 1) : 0;
}

// The pitch of a voiced stretch in Hz by autocorrelation: the shortest
// period whose match comes near the best one, so an octave below never
// wins.
double Pitch(const std::vector<double>& samples, u32 rate) {
  const size_t shortest = rate / 1500, longest = rate / 50;
  std::vector<double> match(longest + 1, 0.0);
  double best = 0;
  for (size_t lag = shortest; lag <= longest && lag < samples.size(); ++lag) {
    double sum = 0, energy = 0;
    for (size_t i = 0; i + lag < samples.size(); ++i) {
      sum += samples[i] * samples[i + lag];
      energy += samples[i] * samples[i] + samples[i + lag] * samples[i + lag];
    }
    match[lag] = energy > 0 ? 2 * sum / energy : 0;
    best = std::max(best, match[lag]);
  }
  for (size_t lag = shortest + 1; lag < longest; ++lag)
    if (match[lag] >= 0.85 * best && match[lag] >= match[lag - 1] && match[lag] >= match[lag + 1])
      return (double)rate / lag;
  return 0;
}

bool IsAmbience(u32 slot) { return slot >= kSoundAmbientCrickets; }

double Dbfs(double level) { return 20 * std::log10(std::max(level, 1e-9)); }

// The RMS of the loudest 100 ms: how loud a short sound strikes the ear,
// whatever silence or echo follows it.
double Loudness(const DecodedSound& sound) {
  const size_t window = std::min(sound.samples.size(), (size_t)(sound.rate / 10));
  double sum = 0, loudest = 0;
  for (size_t i = 0; i < sound.samples.size(); ++i) {
    sum += sound.samples[i] * sound.samples[i];
    if (i >= window) sum -= sound.samples[i - window] * sound.samples[i - window];
    loudest = std::max(loudest, sum);
  }
  return window ? std::sqrt(loudest / window) : 0;
}

// Where a sound has a hard edge, in seconds (-1 for none), and of which
// kind. A stop: the loudest sample of a millisecond lies 40 dB below the
// RMS of the millisecond before it, and that RMS is above -50 dBFS: the
// sound was cut while it still sounded. A step: a jump from one sample to
// the next of more than -50 dBFS that is eight times every other jump
// within 6 ms either side of it: a part cut off under the rest of the
// sound. A crackle's spike falls as steeply as it rose, and a square's
// edges come again every period, so neither is an edge: those jumps are
// the sound's own character.
struct HardEdge {
  double at = -1;
  const char* kind = "";
};

HardEdge FindHardEdge(const DecodedSound& sound) {
  const std::vector<double>& x = sound.samples;
  const size_t ms = sound.rate / 1000, near = 6 * ms;
  const double audible = std::pow(10.0, -50 / 20.0);
  std::vector<double> squares(x.size() + 1, 0.0), jumps(x.size(), 0.0);
  for (size_t i = 0; i < x.size(); ++i) squares[i + 1] = squares[i] + x[i] * x[i];
  for (size_t i = 1; i < x.size(); ++i) jumps[i] = std::fabs(x[i] - x[i - 1]);
  for (size_t i = 1; i < x.size(); ++i) {
    if (i >= ms && i + ms <= x.size()) {
      const double before = std::sqrt((squares[i] - squares[i - ms]) / ms);
      if (before > audible) {
        double after = 0;
        for (size_t j = i; j < i + ms; ++j) after = std::max(after, std::fabs(x[j]));
        if (after < before / 100) return {(double)i / sound.rate, "a stop"};
      }
    }
    // A jump eight times its neighbours' is the one worth the longer look.
    if (jumps[i] <= audible || jumps[i] <= 8 * jumps[i - 1] || (i + 1 < x.size() && jumps[i] <= 8 * jumps[i + 1]))
      continue;
    double other = 0;
    for (size_t j = i > near ? i - near : 1; j <= std::min(x.size() - 1, i + near); ++j)
      if (j != i) other = std::max(other, jumps[j]);
    if (jumps[i] > 8 * other) return {(double)i / sound.rate, "a step"};
  }
  return {};
}

class BuiltSounds : public BuiltDataFixture {};

// Loaded as the game loads them: the adventure screen's slots, filled by
// the platform's sound player from the built data.
TEST_F(BuiltSounds, EverySlotHoldsAPlayableSoundOfItsLength) {
  StartGame();
  ASSERT_NE(AdventureScreenOf(game), nullptr);
  for (u32 slot = 0; slot < kAdventureSoundCount; ++slot) {
    SCOPED_TRACE(AdventureSoundLabel(slot));
    const Sound* sound = AdventureScreenOf(game)->sounds[slot];
    ASSERT_NE(sound, nullptr);
    ASSERT_NE(sound->wav, nullptr);
    const u8* bytes = sound->wav->data;
    const DecodedSound decoded = Decode(bytes, sound->size);
    ASSERT_TRUE(decoded.ok);
    EXPECT_EQ(decoded.rate, kSoundRate);
    EXPECT_EQ(decoded.bits, kSoundBits);
#ifdef VARNOK_HAVE_SDL
    // The parser the game's player hands the image to must take it whole.
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    ASSERT_NE(SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes, (int)sound->size), 1, &format, &samples, &length), nullptr)
        << SDL_GetError();
    EXPECT_EQ(format.channels, 1);
    EXPECT_EQ((u32)format.freq, decoded.rate);
    EXPECT_EQ(length, decoded.samples.size() * decoded.bits / 8);
    SDL_FreeWAV(samples);
#endif
    // A blow or a step is short; sleep and the ambience loops take longer.
    const double seconds = decoded.Seconds();
    if (IsAmbience(slot) || slot == kSoundSleep) {
      EXPECT_GE(seconds, 1.0);
      EXPECT_LE(seconds, 3.0);
    } else {
      EXPECT_GE(seconds, 0.1);
      EXPECT_LE(seconds, 0.8);
    }
    EXPECT_GT(Rms(decoded.samples), 0.02) << "silent";
    EXPECT_GE(Peak(decoded.samples), 0.3) << "barely audible";
    int flat = 0, longestFlat = 0;
    for (double v : decoded.samples) {
      flat = std::fabs(v) >= 0.99 ? flat + 1 : 0;
      longestFlat = std::max(longestFlat, flat);
    }
    EXPECT_LT(longestFlat, 2) << "clipped";
    // What the build wrote is what the recipe makes now.
    const std::vector<u8> made = SoundWave(slot);
    ASSERT_GE(sound->size, made.size());
    EXPECT_TRUE(std::equal(made.begin(), made.end(), bytes));
  }
}

// The sounds the build wrote: each fades to silence (its last 5 ms below
// -60 dBFS) with no hard edge on the way, and the sounds of one family,
// heard one after another, are about as loud (their loudness within 6 dB).
TEST_F(BuiltSounds, EverySoundFadesToSilenceAndEachFamilyIsEvenlyLoud) {
  StartGame();
  ASSERT_NE(AdventureScreenOf(game), nullptr);
  std::vector<DecodedSound> built;
  for (u32 slot = 0; slot < kAdventureSoundCount; ++slot) {
    SCOPED_TRACE(AdventureSoundLabel(slot));
    const Sound* sound = AdventureScreenOf(game)->sounds[slot];
    ASSERT_TRUE(sound && sound->wav);
    built.push_back(Decode(sound->wav->data, sound->size));
    const DecodedSound& s = built.back();
    ASSERT_TRUE(s.ok);
    EXPECT_LT(Dbfs(Peak(Between(s, s.Seconds() - 0.005, s.Seconds()))), -60) << "still sounding at its end";
    const HardEdge edge = FindHardEdge(s);
    EXPECT_LT(edge.at, 0) << edge.kind << " at " << edge.at << " s";
  }
  const struct Family {
    const char* name;
    AdventureSound first, last;
  } families[] = {
      {"doors", kSoundDoorEnter, kSoundDungeonDoorKey},
      {"steps", kSoundStepNature, kSoundStepDungeon2},
      {"spells", kSoundSpellTeleport, kSoundSpellFireBlast},
      {"hits", kSoundHitAxe, kSoundHitBowHit},
  };
  for (const Family& family : families) {
    double softest = 0, loudest = -999;
    for (u32 slot = family.first; slot <= family.last; ++slot) {
      softest = std::min(softest, Dbfs(Loudness(built[slot])));
      loudest = std::max(loudest, Dbfs(Loudness(built[slot])));
    }
    EXPECT_LE(loudest - softest, 6) << family.name << ": " << softest << " to " << loudest << " dBFS";
  }
}

// The edge measure on small sounds: a tone cut in full and a low tone cut
// under a faint hiss are found; the same tone faded, a crackle over a
// sizzle and a square wave's edges are not.
TEST(SoundArt, TheHardEdgeMeasureFindsCutsNotCrackleOrSquares) {
  SoundSynth synth;
  synth.Init(kSoundRate, 1);
  const auto decoded = [&](Signal samples) {
    DecodedSound sound;
    sound.ok = 1;
    sound.rate = kSoundRate;
    sound.bits = kSoundBits;
    sound.samples = samples;
    return sound;
  };
  const auto withSilence = [&](Signal samples) {
    samples.resize(samples.size() + synth.Length(0.05), 0.0);
    return samples;
  };
  // Cut where the 75 Hz tone stands at its crest (a quarter period in).
  Signal thud = synth.Tone(Waveform::kSine, 0.1 + 0.25 / 75, 75, 75);
  SoundSynth::Scale(thud, 0.5);
  Signal underHiss = withSilence(thud);
  Signal hiss = synth.Noise(synth.Seconds(underHiss));
  synth.HighPass(hiss, 4000);
  SoundSynth::Normalise(hiss, 0.02);
  synth.MixAt(underHiss, hiss, 0);
  Signal faded = thud;
  synth.Release(faded, 0.04, 0.005);
  Signal sparks = synth.Crackle(0.3, 300);
  synth.HighPass(sparks, 1200);
  Signal sizzle = synth.Noise(0.3);
  synth.HighPass(sizzle, 3000);
  synth.MixAt(sparks, sizzle, 0, 0.1);
  Signal square = synth.Tone(Waveform::kSquare, 0.3, 180, 180);
  SoundSynth::Scale(square, 0.5);
  synth.Release(square, 0.04, 0.005);
  const struct {
    const char* what;
    Signal samples;
    const char* edge;
  } cases[] = {
      {"a tone cut in full", withSilence(thud), "a stop"},
      {"a tone cut under a hiss", underHiss, "a step"},
      {"the tone faded", withSilence(faded), ""},
      {"crackle over a sizzle", withSilence(sparks), ""},
      {"a square wave", withSilence(square), ""},
  };
  for (const auto& c : cases) {
    const HardEdge edge = FindHardEdge(decoded(c.samples));
    EXPECT_STREQ(edge.kind, c.edge) << c.what << " at " << edge.at;
  }
}

// The same each build, and no two slots alike (not even the two feet of
// one ground, which share a recipe).
TEST(SoundArt, EverySoundIsMadeTheSameEachTimeAndNoTwoAreAlike) {
  std::vector<std::vector<u8>> waves;
  for (u32 slot = 0; slot < kAdventureSoundCount; ++slot) {
    waves.push_back(SoundWave(slot));
    EXPECT_EQ(waves.back(), SoundWave(slot)) << slot;
  }
  for (u32 a = 0; a < kAdventureSoundCount; ++a)
    for (u32 b = a + 1; b < kAdventureSoundCount; ++b)
      EXPECT_NE(waves[a], waves[b]) << AdventureSoundLabel(a) << " and " << AdventureSoundLabel(b);
  EXPECT_TRUE(SoundWave(kAdventureSoundCount).empty());
}

TEST(SoundArt, EachSoundHasWhatMakesItSo) {
  auto sound = [](AdventureSound slot) { return Synthesised(slot); };
  auto pitchAt = [](const DecodedSound& s, double from, double to) { return Pitch(Between(s, from, to), s.rate); };
  // A pitch that must be found: none (0) would make every comparison moot.
  auto voicedAt = [&](const DecodedSound& s, double from, double to) {
    const double pitch = pitchAt(s, from, to);
    EXPECT_GT(pitch, 40) << "no pitch between " << from << " and " << to;
    return pitch;
  };
  auto brightness = [](const DecodedSound& s) { return CrossingRate(s.samples, s.rate); };
  struct Case {
    const char* what;
    std::function<void()> check;
  } cases[] = {
      {"the fanfare climbs note by note",
       [&] {
         const DecodedSound s = sound(kSoundLevelAdvance);
         double previous = 0;
         for (double at : {0.02, 0.14, 0.26, 0.4}) {
           const double pitch = voicedAt(s, at, at + 0.08);
           EXPECT_GT(pitch, previous * 1.1) << at;
           previous = pitch;
         }
       }},
      {"the man cries lower than the woman",
       [&] {
         const double man = voicedAt(sound(kSoundDieMan), 0.05, 0.3);
         const double woman = voicedAt(sound(kSoundDieWoman), 0.05, 0.3);
         EXPECT_LT(man * 1.6, woman);
       }},
      {"a cry falls as it dies",
       [&] {
         const DecodedSound s = sound(kSoundDieWoman);
         EXPECT_GT(voicedAt(s, 0.05, 0.2), voicedAt(s, 0.5, 0.65) * 1.2);
       }},
      {"the long bow is deeper than the short one",
       [&] {
         EXPECT_LT(voicedAt(sound(kSoundHitBowLong), 0.05, 0.2) * 1.4, voicedAt(sound(kSoundHitBowShort), 0.05, 0.2));
       }},
      {"the step in the dungeon echoes after it has died away",
       [&] {
         for (AdventureSound slot : {kSoundStepDungeon, kSoundStepDungeon2}) {
           const DecodedSound s = sound(slot);
           const double gap = Rms(Between(s, 0.11, 0.155)), echo = Rms(Between(s, 0.16, 0.2));
           EXPECT_GT(echo, 2 * gap) << slot;
           EXPECT_LT(echo, Rms(Between(s, 0, 0.04))) << slot << ": an echo is fainter than the tap";
         }
         const DecodedSound cobbles = sound(kSoundStepRock);
         EXPECT_LT(Rms(Between(cobbles, 0.1, 0.15)), 0.01) << "the open street does not answer";
       }},
      {"the other foot is a little different",
       [&] {
         for (AdventureSound first : {kSoundStepNature, kSoundStepGround, kSoundStepRock, kSoundStepDungeon}) {
           const DecodedSound a = sound(first),
                              b = sound((AdventureSound)(first + kSoundStepNature2 - kSoundStepNature));
           EXPECT_NE(a.samples, b.samples) << first;
           EXPECT_NEAR(a.Seconds(), b.Seconds(), 0.05) << first;
         }
       }},
      {"the plate sinks lower than it springs back, the switch clicks out lower than in",
       [&] {
         EXPECT_LT(brightness(sound(kSoundFloorButtonDown)), brightness(sound(kSoundFloorButtonUp)));
         EXPECT_LT(brightness(sound(kSoundButtonOff)), brightness(sound(kSoundButtonOn)));
       }},
      {"the fall's rush sinks",
       [&] {
         const DecodedSound s = sound(kSoundFall);
         EXPECT_GT(CrossingRate(Between(s, 0.05, 0.3), s.rate), 1.5 * CrossingRate(Between(s, 0.5, 0.75), s.rate));
       }},
      {"the curse hums low, the sparks crackle high",
       [&] {
         EXPECT_LT(brightness(sound(kSoundSpellCurse)), 400);
         EXPECT_GT(brightness(sound(kSoundSpellSparks)), 1500);
       }},
      {"an ambience loop starts and ends quietly, so its repeat does not click",
       [&] {
         for (u32 slot = kSoundAmbientCrickets; slot < kAdventureSoundCount; ++slot) {
           const DecodedSound s = sound((AdventureSound)slot);
           EXPECT_LT(Peak(Between(s, 0, 0.005)), 0.05) << slot;
           EXPECT_LT(Peak(Between(s, s.Seconds() - 0.005, s.Seconds())), 0.05) << slot;
         }
       }},
      {"the interface blip is soft beside a blow",
       [&] { EXPECT_LT(Peak(sound(kSoundMessage).samples) * 1.5, Peak(sound(kSoundHitClub).samples)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.check();
  }
}

}  // namespace
