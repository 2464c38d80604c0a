// The sounds of the world and of things used: doors and mechanisms, coins,
// drinks, food, clothes, sleep, stairs, the party's deaths and the
// interface's blips.
#include <cmath>

#include "tools/SoundRecipes.h"

namespace {

// A note of a soft chime: a sine with its octave and twelfth, rung gently.
Signal ChimeNote(SoundSynth& s, double seconds, double hz, double attack, double halfLife) {
  // The notes differ only in hz; the shape comes from gains 1.0, 0.35 and 0.12 on partials at one,
  // two and three times it. A one-point Glide is a constant curve, needed because only the curve
  // form of Tone takes a vibrato.
  Signal note = s.Silence(seconds);
  const double overtones[][2] = {{1, 1.0}, {2, 0.35}, {3, 0.12}};
  for (const auto& overtone : overtones) {
    Signal partial = s.Tone(Waveform::kSine, s.Glide(seconds, {{0, hz * overtone[0]}}), 5, 0.004);
    s.MixAt(note, partial, 0, overtone[1]);
  }
  // Decay runs on the finished mix, so all three partials rise and die together.
  s.Decay(note, attack, halfLife);
  return note;
}

// A stair climbed or gone down: four treads, each a little higher (up) or
// lower (down) than the last, the climb slower than the descent.
Signal Stairs(SoundSynth& s, int up) {
  Signal steps = s.Silence(0.8);
  for (int k = 0; k < 4; ++k) {
    // Both directions use the same four pitches, 1.0, 1.12, 1.24 and 1.36, in opposite order.
    const double pitch = up ? 1.0 + 0.12 * k : 1.36 - 0.12 * k;
    Signal heel = Thump(s, 110 * pitch, 0.1);
    SoundSynth::Normalise(heel, 1.0);
    Signal tap = Click(s, 1400 * pitch);
    SoundSynth::Normalise(tap, 1.0);
    s.MixAt(heel, tap, 0, 0.7);
    // The last tread starts at 0.57 s going up and 0.51 s going down, before its jitter of up to
    // 15 ms.
    const double at = up ? 0.19 * k : 0.17 * k;
    s.MixAt(steps, heel, at + s.Between(0, 0.015), s.Between(0.8, 1.0));
  }
  return steps;
}

// A cry dying away: a voice falling from pitch to a lower one.
Signal DeathCry(SoundSynth& s, double fromHz, double toHz, std::initializer_list<Formant> vowel) {
  const double seconds = 0.75;
  // The voice starts a tenth low, reaches fromHz at 0.08 s, sags a little by 0.3 s and then drops.
  // With 170 and 85 that is 153, 170, 156.4 and 85 Hz.
  const Signal pitch = s.Glide(seconds, {{0, fromHz * 0.9}, {0.08, fromHz}, {0.3, fromHz * 0.92}, {seconds, toHz}});
  Signal cry = Voice(s, pitch, vowel, 0.15);
  // The release takes the last 0.35 s, so the fading starts at 0.4 s, while the pitch is still
  // falling.
  s.Adsr(cry, 0.04, 0.2, 0.6, 0.35);
  return cry;
}

// Clothes and armour: a rustle of cloth and the jingle of buckles, in the
// order they are put on (cloth first) or taken off (metal first).
Signal Dressing(SoundSynth& s, int putOn) {
  Signal cloth = Rustle(s, 0.3, 900, 5000, 1400);
  SoundSynth::Normalise(cloth, 1.0);
  Signal metal = s.Silence(0.2);
  for (int k = 0; k < 3; ++k) {
    Signal clink = Clink(s, (putOn ? 1900 : 1700) * s.Between(0.9, 1.2));
    s.MixAt(metal, clink, 0.05 * k + s.Between(0, 0.02), 0.6 - 0.12 * k);
  }
  // Overlapping clinks add up to a peak that varies with their random times and pitches. Bringing
  // it back to 1 here lets the 0.6 below fix the balance of metal to cloth.
  SoundSynth::Normalise(metal, 1.0);
  Signal both = s.Silence(0.5);
  // Whichever part leads starts at 0 and the other follows at 0.22 s or 0.12 s; cloth keeps gain
  // 1.0 and metal 0.6 in both orders.
  s.MixAt(both, putOn ? cloth : metal, 0, putOn ? 1.0 : 0.6);
  s.MixAt(both, putOn ? metal : cloth, putOn ? 0.22 : 0.12, putOn ? 0.6 : 1.0);
  return both;
}

}  // namespace

Signal DoorEnterSound(SoundSynth& s) {
  Signal door = Creak(s, 0.42, 70, 120, 700);
  SoundSynth::Normalise(door, 0.8);
  Signal latch = Click(s, 1800);
  SoundSynth::Normalise(latch, 1.0);
  // The latch is mixed at 0 and so marks the start of the creak. The step at 0.5 s lies past the
  // 0.42 s asked of the creak; MixAt lengthens the signal and leaves the gap silent.
  s.MixAt(door, latch, 0, 0.7);
  Signal step = Footstep(s, Ground::kEarth, 0);
  SoundSynth::Normalise(step, 1.0);
  s.MixAt(door, step, 0.5, 0.9);
  return door;
}

Signal DoorClosedSound(SoundSynth& s) {
  Signal knocks = s.Silence(0.4);
  // The second knock comes at 0.17 s with gain 0.85, and each is detuned by up to 5 percent so the
  // two are not identical.
  for (int k = 0; k < 2; ++k) s.MixAt(knocks, Knock(s, 260 * s.Between(0.95, 1.05)), 0.17 * k, 1.0 - 0.15 * k);
  // The bolt rattles faintly in its keep: the door is locked.
  Signal bolt = Click(s, 2200);
  s.MixAt(knocks, bolt, 0.36, 0.3);
  return knocks;
}

Signal DungeonDoorCloseSound(SoundSynth& s) {
  Signal grind = s.Noise(0.5);
  s.BandPass(grind, 90, 700);
  // A depth of 0.85 lets the loudness wander between 0.15 and full, which breaks the smooth noise
  // into stone-like grit.
  s.Roughen(grind, 45, 0.85);
  s.Adsr(grind, 0.08, 0.1, 0.8, 0.08);
  SoundSynth::Normalise(grind, 0.6);
  Signal thud = Thump(s, 55, 0.3);
  SoundSynth::Normalise(thud, 1.0);
  // The grind's release runs from 0.42 to 0.5 s, so the thud at 0.46 s lands as the grinding
  // stops.
  s.MixAt(grind, thud, 0.46, 1.0);
  // The echo comes last so that it repeats the thud as well as the grind: two copies, at 0.09 and
  // 0.18 s, with gains 0.25 and 0.0625.
  s.Echo(grind, 0.09, 0.25, 2, 900);
  return grind;
}

Signal DungeonDoorSlideSound(SoundSynth& s) {
  Signal slide = s.Noise(0.65);
  s.BandPass(slide, 150, 1100);
  s.Roughen(slide, 30, 0.75);
  Signal rumble = s.Tone(Waveform::kSaw, s.Glide(0.65, {{0, 45}, {0.65, 52}}), 3, 0.05);
  // The low pass takes the buzz off the sawtooth and leaves a rumble below the scraping noise.
  s.LowPass(rumble, 200);
  s.MixAt(slide, rumble, 0, 0.5);
  // Shaping after the mix makes scrape and rumble start and stop as one body.
  s.Adsr(slide, 0.12, 0.1, 0.85, 0.15);
  return slide;
}

Signal DungeonDoorKeySound(SoundSynth& s) {
  Signal key = s.Silence(0.4);
  // The bit scrapes over the wards, then the bolt snaps back.
  for (int k = 0; k < 3; ++k) {
    Signal scrape = Click(s, 3200 * s.Between(0.9, 1.1));
    SoundSynth::Normalise(scrape, 1.0);
    // The scrapes fall at 0.04, 0.09 and 0.14 s, which leaves a short wait before the bolt at 0.24
    // s.
    s.MixAt(key, scrape, 0.04 + 0.05 * k, 0.45);
  }
  Signal bolt = Ring(s, 0.15, {1150, 2480, 3900}, 0.02);
  SoundSynth::Normalise(bolt, 1.0);
  Signal clack = Knock(s, 700);
  SoundSynth::Normalise(clack, 1.0);
  // The clack joins the ring first, so one MixAt below places both at the same instant.
  s.MixAt(bolt, clack, 0, 0.8);
  s.MixAt(key, bolt, 0.24, 1.0);
  return key;
}

Signal MessageSound(SoundSynth& s) {
  Signal blip = s.Tone(Waveform::kSine, 0.1, 880, 900);
  Signal octave = s.Tone(Waveform::kSine, 0.1, 1760, 1800);
  s.MixAt(blip, octave, 0, 0.2);
  s.Adsr(blip, 0.005, 0.03, 0.5, 0.05);
  return blip;
}

Signal MoneySound(SoundSynth& s) {
  Signal coins = s.Silence(0.5);
  for (int k = 0; k < 6; ++k) {
    // The product of two random numbers leans towards 0, so coins bunch early with a few
    // stragglers. Coin k falls between 0.03 + 0.04k and 0.33 + 0.04k seconds; these spans overlap,
    // so a later k may sound first.
    const double at = 0.03 + 0.3 * s.Uniform() * s.Uniform() + 0.04 * k;
    s.MixAt(coins, Clink(s, 2300 * s.Between(0.85, 1.25)), at, s.Between(0.4, 1.0));
  }
  return coins;
}

Signal PotionSound(SoundSynth& s) {
  Signal drink = s.Silence(0.45);
  // The gulps start at 0.02, 0.16 and 0.30 s with gains 1.0, 0.85 and 0.7.
  for (int k = 0; k < 3; ++k) s.MixAt(drink, Gulp(s, 170 * s.Between(0.9, 1.1)), 0.02 + 0.14 * k, 1.0 - 0.15 * k);
  return drink;
}

Signal WellSound(SoundSynth& s) {
  Signal splash = s.Noise(0.3);
  s.LowPass(splash, 4000, 500);
  s.Roughen(splash, 60, 0.6);
  s.Decay(splash, 0.01, 0.07);
  for (int k = 0; k < 4; ++k) {
    // A drop starts at 560 to 910 Hz and ends at 1120 to 1820 Hz, so whatever the draws its pitch
    // rises, as a plop does.
    Signal drop = s.Tone(Waveform::kSine, 0.05, 700 * s.Between(0.8, 1.3), 1400 * s.Between(0.8, 1.3));
    s.Decay(drop, 0.002, 0.012);
    s.MixAt(splash, drop, 0.04 + 0.05 * k + s.Between(0, 0.03), 0.3);
  }
  // Splash and gulps are each levelled before they meet, so the 0.8 below holds whatever the
  // random drops added to the peak.
  SoundSynth::Normalise(splash, 1.0);
  Signal gulps = s.Silence(0.3);
  for (int k = 0; k < 2; ++k) s.MixAt(gulps, Gulp(s, 190 * s.Between(0.9, 1.1)), 0.13 * k, 0.9);
  SoundSynth::Normalise(gulps, 1.0);
  s.MixAt(splash, gulps, 0.38, 0.8);
  return splash;
}

Signal FloorButtonDownSound(SoundSynth& s) {
  // Pressing uses a 70 Hz thump and a gritty noise; the release below uses a 180 Hz thump and a
  // tick, so the two can be told apart by ear.
  Signal clunk = Thump(s, 70, 0.3);
  SoundSynth::Normalise(clunk, 1.0);
  Signal grate = s.Noise(0.12);
  s.BandPass(grate, 150, 600);
  s.Decay(grate, 0.003, 0.02);
  SoundSynth::Normalise(grate, 1.0);
  s.MixAt(clunk, grate, 0, 0.5);
  return clunk;
}

Signal FloorButtonUpSound(SoundSynth& s) {
  Signal clunk = Thump(s, 180, 0.2);
  SoundSynth::Normalise(clunk, 1.0);
  Signal tick = Click(s, 1300);
  SoundSynth::Normalise(tick, 1.0);
  s.MixAt(clunk, tick, 0, 0.5);
  return clunk;
}

Signal LeverSound(SoundSynth& s) {
  Signal lever = Creak(s, 0.36, 55, 95, 1000);
  SoundSynth::Normalise(lever, 0.7);
  Signal clack = Knock(s, 900);
  SoundSynth::Normalise(clack, 1.0);
  Signal snap = Click(s, 2400);
  SoundSynth::Normalise(snap, 1.0);
  s.MixAt(clack, snap, 0, 0.6);
  // The clack comes at 0.38 s, just after the 0.36 s asked of the creak, as the lever reaches its
  // stop.
  s.MixAt(lever, clack, 0.38, 1.0);
  return lever;
}

Signal MagicHappenSound(SoundSynth& s) {
  Signal chime = s.Silence(0.8);
  const double notes[] = {1318.5, 1760, 1975.5, 2637, 3520};
  for (int k = 0; k < 5; ++k) {
    // The detuning is at most 0.3 percent, about 5 Hz at 1760, enough for a shimmer without
    // sounding out of tune.
    Signal partial = s.Tone(Waveform::kSine, s.Glide(0.8, {{0, notes[k] * s.Between(0.997, 1.003)}}), 6.5, 0.012);
    s.Tremolo(partial, s.Between(7, 11), 0.5);
    // Later notes also swell more slowly, from 0.01 s for the first to 0.13 s for the fifth.
    s.Decay(partial, 0.01 + 0.03 * k, 0.22);
    // Gains run 1, 0.8, 0.67, 0.57 and 0.5. Each partial lasts 0.8 s, so the fifth, starting at
    // 0.14 s, stretches the chime to 0.94 s.
    s.MixAt(chime, partial, 0.035 * k, 1.0 / (1 + 0.25 * k));
  }
  return chime;
}

Signal FallSound(SoundSynth& s) {
  Signal rush = s.Noise(0.8);
  // The falling centre, 2600 to 250 Hz, gives unpitched noise its sense of dropping.
  s.Resonate(rush, s.Glide(0.8, {{0, 2600}, {0.8, 250}}), 700);
  s.LowPass(rush, 4000, 600);
  s.Roughen(rush, 12, 0.3);
  s.Adsr(rush, 0.15, 0.1, 0.9, 0.25);
  return rush;
}

Signal WearSound(SoundSynth& s) { return Dressing(s, 1); }

Signal UnwearSound(SoundSynth& s) { return Dressing(s, 0); }

Signal SleepSound(SoundSynth& s) {
  // A yawn ("aah" gliding down), then two soft snores.
  const Signal yawnPitch = s.Glide(0.6, {{0, 150}, {0.15, 190}, {0.6, 110}});
  Signal yawn = Voice(s, yawnPitch, {{750, 120, 1.0}, {1150, 160, 0.6}, {2500, 300, 0.15}}, 0.4);
  s.Adsr(yawn, 0.12, 0.2, 0.7, 0.25);
  SoundSynth::Normalise(yawn, 0.8);
  Signal sleep = s.Silence(1.6);
  s.MixAt(sleep, yawn, 0, 1.0);
  for (int k = 0; k < 2; ++k) {
    // The breath is 1.2 against the yawn's 0.4, and the pitch is about 60 Hz, so the same Voice
    // comes out as a rasp.
    Signal snore = Voice(s, s.Glide(0.4, {{0, 60}, {0.4, 52}}), {{450, 120, 1.0}, {900, 200, 0.3}}, 1.2);
    s.LowPass(snore, 900);
    s.Adsr(snore, 0.15, 0.1, 0.8, 0.15);
    SoundSynth::Normalise(snore, 0.5);
    // Snores of 0.4 s at 0.7 and 1.15 s end at 1.55 s, inside the 1.6 s laid out above.
    s.MixAt(sleep, snore, 0.7 + 0.45 * k, 1.0);
  }
  return sleep;
}

Signal EatSound(SoundSynth& s) {
  Signal bites = s.Silence(0.45);
  for (int k = 0; k < 2; ++k) {
    Signal crunch = s.Crackle(0.16, 2500);
    Signal juice = s.Noise(0.16);
    // The noise goes in before the filter, roughening and decay, so it takes the same shape as the
    // roughly 400 clicks of the crackle.
    s.MixAt(crunch, juice, 0, 0.2);
    s.BandPass(crunch, 900, 4000);
    s.Roughen(crunch, 80, 0.7);
    s.Decay(crunch, 0.006, 0.04);
    s.MixAt(bites, crunch, 0.2 * k, 1.0 - 0.2 * k);
  }
  return bites;
}

Signal ButtonOnSound(SoundSynth& s) {
  Signal click = Click(s, 2100);
  // The second click follows 18 ms later and higher; the off sound uses a lower pair, so on and
  // off differ by pitch.
  s.MixAt(click, Click(s, 3000), 0.018, 0.6);
  return click;
}

Signal ButtonOffSound(SoundSynth& s) {
  Signal click = Click(s, 1200);
  s.MixAt(click, Click(s, 1700), 0.02, 0.6);
  return click;
}

Signal SpearTrapSound(SoundSynth& s) {
  Signal trap = Whoosh(s, 0.15, 600, 3000, 2500);
  SoundSynth::Normalise(trap, 0.7);
  for (int k = 0; k < 3; ++k) {
    const double base = 1250 * s.Between(0.9, 1.12);
    // The ratios 2.18, 3.12 and 4.07 are not whole numbers, which makes the ring metallic instead
    // of a musical note.
    Signal blade = Ring(s, 0.5, {base, base * 2.18, base * 3.12, base * 4.07}, 0.12);
    s.MixAt(trap, blade, 0.1 + 0.025 * k, 0.8 - 0.15 * k);
  }
  return trap;
}

Signal LevelAdvanceSound(SoundSynth& s) {
  // A major arpeggio on a brassy tone, the top note held.
  const double notes[] = {523.25, 659.25, 783.99, 1046.5};
  Signal fanfare = s.Silence(0.8);
  for (int k = 0; k < 4; ++k) {
    // Notes start every 0.12 s and the short ones last 0.13 s, so each overlaps the next by 10 ms
    // without a gap. The held one runs from 0.36 to 0.76 s. Only it gets vibrato: a rate of 0
    // leaves the pitch steady.
    const double seconds = k == 3 ? 0.4 : 0.13;
    Signal note = s.Tone(Waveform::kSaw, s.Glide(seconds, {{0, notes[k]}}), k == 3 ? 6 : 0, 0.006);
    s.LowPass(note, 3500, 1800);
    s.Adsr(note, 0.008, 0.05, 0.75, k == 3 ? 0.2 : 0.03);
    s.MixAt(fanfare, note, 0.12 * k, 1.0);
  }
  return fanfare;
}

Signal StairUpSound(SoundSynth& s) { return Stairs(s, 1); }

Signal StairDownSound(SoundSynth& s) { return Stairs(s, 0); }

Signal DieManSound(SoundSynth& s) {
  // The cry falls a full octave, 170 to 85 Hz; the woman's starts at 390 Hz and has higher
  // formants.
  return DeathCry(s, 170, 85, {{700, 110, 1.0}, {1150, 140, 0.5}, {2450, 220, 0.15}});
}

Signal DieWomanSound(SoundSynth& s) {
  return DeathCry(s, 390, 230, {{880, 140, 1.0}, {1400, 180, 0.5}, {2900, 260, 0.15}});
}

Signal ClickSound(SoundSynth& s) {
  Signal click = Click(s, 2600);
  // Fit makes the length exactly 0.1 s whatever Click returns, and fades where the sound stops.
  s.Fit(click, 0.1);
  return click;
}

Signal PageSound(SoundSynth& s) {
  Signal page = Rustle(s, 0.3, 1400, 5200, 600);
  // The slow attack of 0.18 s lets the rustle swell towards the flap at 0.27 s, where the page
  // lands.
  s.Adsr(page, 0.18, 0.05, 0.8, 0.07);
  SoundSynth::Normalise(page, 0.8);
  Signal flap = s.Noise(0.06);
  s.BandPass(flap, 300, 2500);
  s.Decay(flap, 0.003, 0.012);
  SoundSynth::Normalise(flap, 1.0);
  s.MixAt(page, flap, 0.27, 1.0);
  return page;
}

Signal CardSound(SoundSynth& s) {
  Signal snap = Click(s, 3800);
  SoundSynth::Normalise(snap, 1.0);
  Signal slide = s.Noise(0.2);
  s.Resonate(slide, s.Glide(0.2, {{0, 4200}, {0.2, 2200}}), 2500);
  s.Decay(slide, 0.004, 0.05);
  SoundSynth::Normalise(slide, 0.7);
  s.MixAt(snap, slide, 0.005, 1.0);
  return snap;
}

Signal CardCureSound(SoundSynth& s) {
  Signal chime = s.Silence(0.7);
  const double notes[] = {659.25, 830.6, 987.8, 1318.5};
  // Notes start 0.08 s apart and last 0.45 s, so the fourth ends at 0.69 s, just within the chime.
  for (int k = 0; k < 4; ++k) s.MixAt(chime, ChimeNote(s, 0.45, notes[k], 0.03, 0.12), 0.08 * k, 0.8);
  return chime;
}
