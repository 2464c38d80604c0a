#include "tools/SpellEffectArt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/RecordIds.h"
#include "tools/DataBuilder.h"
#include "tools/InterfaceArt.h"

namespace {

const double kPi = 3.14159265358979323846;

// One ball of a lumpy shape (a cloud, a puff, a ball of fire).
struct Bump {
  double x, y, r;
};

// Shades the union of the bumps as spheres lit from the upper left: each
// pixel takes the light of the sphere nearest the eye there, so the bumps
// meet in soft creases, as the lumps of a cloud do.
void ShadeBumps(ArtCanvas& c, const Bump* bumps, int count, ArtMaterial material, int low, int high) {
  const double lx = -0.45, ly = -0.55, lz = 0.7;
  const double norm = std::sqrt(lx * lx + ly * ly + lz * lz);
  for (i32 y = 0; y < c.Height(); ++y)
    for (i32 x = 0; x < c.Width(); ++x) {
      double bestZ = -1, light = 0;
      for (int i = 0; i < count; ++i) {
        const double nx = (x + 0.5 - bumps[i].x) / bumps[i].r, ny = (y + 0.5 - bumps[i].y) / bumps[i].r;
        const double d = nx * nx + ny * ny;
        if (d > 1.0) continue;
        const double nz = std::sqrt(1.0 - d);
        const double z = nz * bumps[i].r;
        if (z <= bestZ) continue;
        bestZ = z;
        light = (lx * nx + ly * ny + lz * nz) / norm;
      }
      if (bestZ < 0) continue;
      light = std::clamp((light + 0.3) / 1.3, 0.0, 1.0);
      c.Set(x, y, Tone(material, low + (int)std::lround(light * (high - low))));
    }
}

// A four-pointed glint: long arms along the axes, short ones on the
// diagonals, a bright heart and a dark line round it so it shows on any
// background.
void Glint(ArtCanvas& c, i32 cx, i32 cy, i32 arm, ArtMaterial material) {
  ArtCanvas g(2 * arm + 3, 2 * arm + 3);
  const i32 m = arm + 1;
  g.Rect(m - arm, m, 2 * arm + 1, 1, Tone(material, 12));
  g.Rect(m, m - arm, 1, 2 * arm + 1, Tone(material, 12));
  for (i32 k = 1; k <= arm / 2; ++k) {
    g.Set(m - k, m - k, Tone(material, 10));
    g.Set(m + k, m - k, Tone(material, 10));
    g.Set(m - k, m + k, Tone(material, 10));
    g.Set(m + k, m + k, Tone(material, 10));
  }
  if (arm >= 3) {
    g.Rect(m - 1, m, 3, 1, Tone(material, 15));
    g.Rect(m, m - 1, 1, 3, Tone(material, 15));
  } else {
    g.Set(m, m, Tone(material, 15));
  }
  g.Outline(Tone(material, 3));
  c.Stamp(g, cx - m, cy - m);
}

// A number from -1 to 1, the same in every build.
double Jitter(u32 a, u32 b, u32 c) { return (ArtHash(a, b, c) % 2001) / 1000.0 - 1.0; }

// --- The cloud of the mind spells: one puff, 40 x 40 ---
// Drawn five times over the target (at its place and half its size toward
// each corner) through the spell's colour, grey or purple: a pale puff
// that fills its square, without an outline, so the five copies merge
// into one cloud whose lumps show by their shaded rims; a curl of mist
// winds in each.
ArtCanvas CloudPuff() {
  ArtCanvas c(40, 40);
  const Bump bumps[] = {{20, 21, 15}, {10, 24, 9.5}, {30, 24, 9.5}, {13, 12, 9},
                        {27, 12, 9},  {20, 31, 9},   {20, 8, 7.5}};
  ShadeBumps(c, bumps, 7, kMatSky, 8, 15);
  c.Rim(kMatSky, 6);
  ArtPoint last = {20, 21};
  for (int s = 1; s <= 18; ++s) {
    const double a = s * 3.3 * kPi / 18, r = 1.0 + s * 0.5;
    const ArtPoint p = {20 + r * std::cos(a), 21 + r * std::sin(a) * 0.85};
    c.Line((i32)std::lround(last.x), (i32)std::lround(last.y), (i32)std::lround(p.x), (i32)std::lround(p.y),
           Tone(kMatSky, s < 9 ? 15 : 13));
    last = p;
  }
  return c;
}

// --- The fireball, 60 x 60: a ball of fire whose flames stream outward ---
// Flying away from the eye, its flames trail back all round it; they curl
// one way, as the ball spins.
void FlameTongue(ArtCanvas& c, double cx, double cy, double a, double base, double reach, double width, Rgb colour) {
  std::vector<ArtPoint> outline;
  const int steps = 8;
  // Out along one side, curling as it goes, and back along the other.
  for (int k = 0; k <= steps; ++k) {
    const double t = k / (double)steps, r = base + (reach - base) * t;
    const double angle = a - width * (1 - t) + 0.45 * t * t;
    outline.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
  }
  for (int k = steps - 1; k >= 0; --k) {
    const double t = k / (double)steps, r = base + (reach - base) * t * 0.92;
    const double angle = a + width * (1 - t) + 0.45 * t * t;
    outline.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
  }
  c.Polygon(outline, colour);
}

ArtCanvas Fireball() {
  ArtCanvas c(60, 60);
  const double cx = 30, cy = 30;
  const int tongues = 9;
  struct Layer {
    double base, reach, width;
    int tone;
  };
  const Layer layers[3] = {{12, 27, 0.42, 5}, {11, 22, 0.36, 8}, {10, 17.5, 0.3, 11}};
  for (int l = 0; l < 3; ++l)
    for (int k = 0; k < tongues; ++k) {
      const double a = (k + 0.35 * l) * 2 * kPi / tongues + 0.15 * Jitter(7942, k, l);
      const double reach = layers[l].reach * (0.86 + 0.14 * Jitter(7942, k, 10 + l));
      FlameTongue(c, cx, cy, a, layers[l].base, reach, layers[l].width, Tone(kMatFire, layers[l].tone));
    }
  c.ShadedEllipse(cx, cy, 13.5, 13.5, kMatFire, 11, 15);
  c.Ellipse(cx - 2.5, cy - 2.5, 6, 5.5, Tone(kMatFire, 15));
  c.Outline(Tone(kMatFire, 1));
  return c;
}

// --- The poison cloud, 80 x 60: a yellow-green miasma with bubbles ---
// Flat and pale where a bush would be round and dark, with curls of fume
// on it so it reads as gas.
ArtCanvas PoisonCloud() {
  ArtCanvas c(80, 60);
  const Bump bumps[] = {{16, 37, 12}, {30, 28, 15}, {49, 25, 16}, {65, 35, 12},
                        {40, 41, 14}, {24, 45, 10}, {56, 45, 11}, {40, 17, 9}};
  ShadeBumps(c, bumps, 8, kMatLeaf, 9, 15);
  c.Rim(kMatLeaf, 7);
  // Curls of fume drifting over it.
  const Bump curls[] = {{28, 30, 6}, {50, 27, 7}, {41, 42, 5}, {63, 37, 4.5}, {18, 39, 4.5}};
  for (int i = 0; i < 5; ++i) {
    const Bump& k = curls[i];
    ArtPoint last = {k.x + k.r, k.y};
    for (int s = 1; s <= 14; ++s) {
      const double a = s * 1.6 * kPi / 14, r = k.r * (1 - 0.55 * s / 14.0);
      const ArtPoint p = {k.x + r * std::cos(a), k.y - r * std::sin(a) * 0.8};
      c.Line((i32)std::lround(last.x), (i32)std::lround(last.y), (i32)std::lround(p.x), (i32)std::lround(p.y),
             i % 2 ? Tone(kMatMoss, 15) : Tone(kMatLeaf, 7));
      last = p;
    }
  }
  // Bubbles rising out of it, and drops falling from its belly.
  const Bump bubbles[] = {{22, 24, 3}, {57, 17, 3.5}, {12, 8, 3}, {67, 10, 2.5}, {36, 5, 2}};
  for (const Bump& b : bubbles) {
    c.Ellipse(b.x, b.y, b.r, b.r, Tone(kMatLeaf, 5));
    c.Ellipse(b.x, b.y, b.r - 1, b.r - 1, Tone(kMatMoss, 13));
    c.Set((i32)(b.x - b.r / 2), (i32)(b.y - b.r / 2), Tone(kMatMoss, 15));
  }
  for (const auto& drop : {ArtPoint{30, 55}, ArtPoint{47, 57}, ArtPoint{62, 52}}) {
    c.Polygon({{drop.x, drop.y - 4}, {drop.x + 1.8, drop.y}, {drop.x - 1.8, drop.y}}, Tone(kMatLeaf, 10));
    c.Ellipse(drop.x, drop.y + 0.5, 1.8, 1.8, Tone(kMatLeaf, 10));
  }
  c.Outline(Tone(kMatLeaf, 1));
  return c;
}

// --- The plain hit, 40 x 40: an arrow flying away toward the upper left ---
// Its near end (the feathers) is at the lower right; mirrored it flies from
// the left side of the view toward the centre.
ArtCanvas Arrow() {
  ArtCanvas c(40, 40);
  // The shaft, thicker at the near end.
  c.Polygon({{8, 9.5}, {9.5, 8}, {36, 33}, {33, 36}}, Tone(kMatWood, 8));
  c.Line(9, 8, 35, 33, Tone(kMatWood, 12));
  // The feathers: two vanes on each side of the near end.
  c.Polygon({{28, 30}, {31, 27}, {38, 30}, {35, 33}}, Tone(kMatRed, 10));
  c.Polygon({{30, 28}, {27, 31}, {30, 38}, {33, 35}}, Tone(kMatSand, 14));
  c.Line(31, 27, 38, 30, Tone(kMatRed, 13));
  // The head.
  c.Polygon({{2, 2}, {12, 6}, {9, 9}, {6, 12}}, Tone(kMatMetal, 10));
  c.Line(2, 2, 11, 6, Tone(kMatMetal, 14));
  c.Outline(Ink());
  return c;
}

// --- The six icon frames over a 36 x 36 portrait ---
// A ring of glints that opens out from the centre and fades; gold, which
// the healing spells' colour turns blue.
ArtCanvas IconFrame(int frame) {
  ArtCanvas c(36, 36);
  const i32 cx = 18, cy = 18;
  struct Ring {
    int count;
    double radius;
    i32 arm;
    i32 centreArm;  // 0 for none
  };
  const Ring rings[6] = {{0, 0, 0, 4}, {4, 8, 2, 5}, {6, 11, 3, 2}, {8, 13.5, 3, 0}, {8, 15, 2, 0}, {8, 16, 1, 0}};
  const Ring& ring = rings[frame];
  const double turn = frame * kPi / 14;
  for (int k = 0; k < ring.count; ++k) {
    const double a = turn + k * 2 * kPi / ring.count + kPi / 4;
    Glint(c, cx + (i32)std::lround(ring.radius * std::cos(a)), cy + (i32)std::lround(ring.radius * std::sin(a)),
          ring.arm, kMatGold);
  }
  if (ring.centreArm) Glint(c, cx, cy, ring.centreArm, kMatGold);
  return c;
}

// --- Bolts, 40 x 80 each: the flight shows frame d mod n at depth d ---

// Lightning bolt: a jagged stroke of blue-white light with its forks,
// struck anew in every frame.
ArtCanvas LightningFrame(int frame) {
  ArtCanvas c(40, 80);
  const int segments = 8;
  ArtPoint points[segments + 1];
  for (int k = 0; k <= segments; ++k) {
    const double swing = (k == 0 || k == segments) ? 3 : 10;
    points[k] = {20 + swing * Jitter(7970, frame, k), 2 + k * 76.0 / segments};
  }
  // Two forks off the middle of the stroke.
  for (int f = 0; f < 2; ++f) {
    const ArtPoint& from = points[2 + f * 3];
    const double side = (f == 0 ? -1 : 1) * (frame % 2 ? -1 : 1);
    const ArtPoint mid = {from.x + side * 6, from.y + 5 + 2 * Jitter(7971, frame, f)};
    const ArtPoint end = {from.x + side * 13, from.y + 13 + 3 * Jitter(7972, frame, f)};
    c.ThickLine(from.x, from.y, mid.x, mid.y, 1.4, Tone(kMatSky, 9));
    c.ThickLine(mid.x, mid.y, end.x, end.y, 1.2, Tone(kMatSky, 9));
    c.ThickLine(from.x, from.y, mid.x, mid.y, 0.5, Tone(kMatSky, 15));
    c.ThickLine(mid.x, mid.y, end.x, end.y, 0.5, Tone(kMatSky, 14));
  }
  for (int k = 0; k < segments; ++k)
    c.ThickLine(points[k].x, points[k].y, points[k + 1].x, points[k + 1].y, 3.2, Tone(kMatSky, 8));
  for (int k = 0; k < segments; ++k)
    c.ThickLine(points[k].x, points[k].y, points[k + 1].x, points[k + 1].y, 1.8, Tone(kMatSky, 12));
  for (int k = 0; k < segments; ++k)
    c.ThickLine(points[k].x, points[k].y, points[k + 1].x, points[k + 1].y, 0.8, Tone(kMatSky, 15));
  c.Outline(Tone(kMatSky, 1));
  return c;
}

// Harm undead: a radiant orb of holy light in its halo, trailing a soft
// tail of light toward the eye as it flies off; its rays turn between the
// two frames.
ArtCanvas HarmUndeadFrame(int frame) {
  ArtCanvas c(40, 80);
  const double cx = 20, cy = 20;
  // The tail: widest at the orb, tapering to a point at the bottom, soft
  // at its sides (every other pixel of the outer glow).
  for (i32 y = (i32)cy; y < 79; ++y)
    for (i32 x = 0; x < 40; ++x) {
      const double t = (y - cy) / (79 - cy);
      const double half = 11 * (1 - t) * (1 - t * 0.4);
      const double dx = std::fabs(x + 0.5 - cx);
      if (dx > half) continue;
      if (dx > half * 0.62) {
        if ((x + y) % 2 == 0) c.Set(x, y, Tone(kMatGold, 9));
      } else if (dx > half * 0.3) {
        c.Set(x, y, Tone(kMatGold, 12));
      } else {
        c.Set(x, y, Tone(kMatGold, 15));
      }
    }
  // Eight rays, turned a sixteenth of a turn in the second frame.
  for (int k = 0; k < 8; ++k) {
    const double a = k * kPi / 4 + frame * kPi / 8;
    const double reach = k % 2 ? 15 : 19.5;
    c.ThickLine(cx + 10 * std::cos(a), cy + 10 * std::sin(a), cx + reach * std::cos(a), cy + reach * std::sin(a), 0.8,
                Tone(kMatGold, 13));
  }
  c.Ellipse(cx, cy, 11, 11, Tone(kMatGold, 10));
  c.ShadedEllipse(cx, cy, 9, 9, kMatGold, 12, 15);
  c.Ellipse(cx - 1.5, cy - 1.5, 4.5, 4.5, Tone(kMatSand, 15));
  c.Outline(Tone(kMatGold, 3));
  Glint(c, frame ? 7 : 33, 46, 2, kMatGold);
  Glint(c, frame ? 32 : 8, 60, 2, kMatGold);
  return c;
}

// Sparks: a swarm of small bursts of white-yellow light, crackling arcs
// between some of them, scattered anew in every frame.
ArtCanvas SparksFrame(int frame) {
  ArtCanvas c(40, 80);
  const int sparks = 12;
  ArtPoint at[sparks];
  for (int s = 0; s < sparks; ++s) {
    // Spread along the bolt, widest in its middle.
    const double along = (s + 0.5) / sparks;
    at[s] = {20 + 12 * Jitter(8000, frame, s) * std::sin(along * kPi), 6 + along * 68 + 3 * Jitter(8001, frame, s)};
  }
  // Arcs from every other spark to the next, bent once.
  for (int s = 0; s + 1 < sparks; s += 2) {
    const ArtPoint& p = at[s];
    const ArtPoint& q = at[s + 1];
    const ArtPoint bend = {(p.x + q.x) / 2 + 4 * Jitter(8002, frame, s), (p.y + q.y) / 2};
    c.Line((i32)p.x, (i32)p.y, (i32)bend.x, (i32)bend.y, Tone(kMatGold, 14));
    c.Line((i32)bend.x, (i32)bend.y, (i32)q.x, (i32)q.y, Tone(kMatGold, 14));
  }
  for (int s = 0; s < sparks; ++s)
    Glint(c, (i32)at[s].x, (i32)at[s].y, 2 + (i32)(ArtHash(8003, frame, s) % 3), kMatGold);
  return c;
}

// --- The fire band, 16 x 40 pieces side by side along the view ---
// Every piece shares the same bed of flame at its sides, so pieces join
// whatever their order; the licking tongues differ, and as the band steps
// on they move along it.
void BandTongue(ArtCanvas& c, double x, double height, double width, double lean, Rgb colour) {
  std::vector<ArtPoint> outline;
  const int steps = 10;
  // Up the left side to the tip, bending as flames do, and down the right.
  for (int k = 0; k <= steps; ++k) {
    const double t = k / (double)steps;
    outline.push_back({x - width * std::pow(1 - t, 0.6) + lean * t * t, 40 - height * t});
  }
  for (int k = steps - 1; k >= 0; --k) {
    const double t = k / (double)steps;
    outline.push_back({x + width * std::pow(1 - t, 0.6) + lean * t * t * 0.8, 40 - height * t});
  }
  c.Polygon(outline, colour);
}

ArtCanvas FireBandPiece(int piece) {
  ArtCanvas c(16, 40);
  const double heights[5] = {38, 29, 35, 27, 32};
  const double leans[5] = {-3, 2, 3.5, -1.5, 1};
  const double h = heights[piece], lean = leans[piece];
  // The bed joins its neighbours at the same height on both sides.
  c.Polygon({{0, 40}, {0, 22}, {3, 20}, {6, 23}, {10, 23}, {13, 20}, {16, 22}, {16, 40}}, Tone(kMatFire, 8));
  c.Polygon({{0, 40}, {0, 31}, {3, 29}, {6, 32}, {10, 32}, {13, 29}, {16, 31}, {16, 40}}, Tone(kMatFire, 11));
  BandTongue(c, 8, h, 7.8, lean, Tone(kMatFire, 8));
  BandTongue(c, 8, h * 0.74, 5, lean * 0.7, Tone(kMatFire, 11));
  BandTongue(c, 8, h * 0.46, 3, lean * 0.4, Tone(kMatFire, 14));
  c.Ellipse(8, 37.5, 2.5, 2, Tone(kMatFire, 15));
  // A small second tongue off the big one, on the side it leans from.
  const double side = lean < 0 ? 3 : 13;
  BandTongue(c, side, h * 0.42, 2.2, lean * 0.5, Tone(kMatFire, 10));
  for (i32 x = 0; x < 16; ++x) c.Set(x, 39, Tone(kMatFire, 5 + (i32)(ArtHash(7990, x) % 3)));
  c.Outline(Tone(kMatFire, 2));
  return c;
}

// --- The drain of Vampiric touch, 60 x 54, in its own colours ---
// Three strings of blood-red drops are pulled up out of the bottom of the
// view and wind into a glowing heart.
ArtCanvas Drain() {
  ArtCanvas c(60, 54);
  for (int s = 0; s < 3; ++s) {
    // Drops strung along a winding path, growing as they near the heart.
    const double startX = 8 + s * 22;
    for (int k = 0; k < 6; ++k) {
      const double t = k / 6.0;
      const double x = startX + (30 - startX) * t + 4 * std::sin(t * 2.2 * kPi + s * 2.0), y = 52 - t * 32;
      const double r = 1.1 + 1.5 * t;
      c.Ellipse(x, y, r, r * 1.25, Tone(kMatRed, 9));
      if (r > 1.5) c.Set((i32)std::floor(x - r / 2), (i32)std::floor(y - r / 2), Tone(kMatRed, 14));
    }
  }
  // The heart: two lobes and a point, lit from the upper left.
  ArtCanvas heart(60, 54);
  const Bump lobes[] = {{24.5, 11, 7.5}, {35.5, 11, 7.5}};
  ShadeBumps(heart, lobes, 2, kMatRed, 8, 15);
  heart.Polygon({{17.5, 13}, {42.5, 13}, {30, 28}}, Tone(kMatRed, 9));
  heart.Polygon({{20, 13}, {30, 13}, {30, 25}}, Tone(kMatRed, 11));
  ShadeBumps(heart, lobes, 2, kMatRed, 8, 15);
  heart.Set(22, 7, Tone(kMatRed, 15));
  heart.Set(23, 7, Tone(kMatRed, 15));
  heart.Set(22, 8, Tone(kMatRed, 15));
  heart.Rim(kMatRed, 5);
  c.Stamp(heart, 0, 0);
  c.Outline(Tone(kMatRed, 1));
  return c;
}

}  // namespace

ArtCanvas DrawSpellEffectPicture(u16 id) {
  switch (id) {
    case kEffectCloudRecord: return CloudPuff();
    case kEffectFireballRecord: return Fireball();
    case kEffectPoisonCloudRecord: return PoisonCloud();
    case kEffectHitRecord: return Arrow();
    case kDrainRecord: return Drain();
    default: break;
  }
  const int icon = id - kEffectIconFirstRecord, lightning = id - kLightningBoltFirstRecord;
  const int harm = id - kHarmUndeadFirstRecord, sparks = id - kSparksFirstRecord, band = id - kFireBandFirstRecord;
  if (icon >= 0 && icon < kEffectIconCount) return IconFrame(icon);
  if (lightning >= 0 && lightning < kLightningBoltCount) return LightningFrame(lightning);
  if (harm >= 0 && harm < kHarmUndeadCount) return HarmUndeadFrame(harm);
  if (sparks >= 0 && sparks < kSparksCount) return SparksFrame(sparks);
  if (band >= 0 && band < kFireBandCount) return FireBandPiece(band);
  return ArtCanvas();
}

std::vector<u16> SpellEffectPictureIds() {
  const RecordRun runs[] = {
      {kEffectCloudRecord, 1, ""},
      {kEffectFireballRecord, 1, ""},
      {kEffectPoisonCloudRecord, 1, ""},
      {kEffectHitRecord, 1, ""},
      {kEffectIconFirstRecord, kEffectIconCount, ""},
      {kLightningBoltFirstRecord, kLightningBoltCount, ""},
      {kHarmUndeadFirstRecord, kHarmUndeadCount, ""},
      {kFireBandFirstRecord, kFireBandCount, ""},
      {kSparksFirstRecord, kSparksCount, ""},
      {kDrainRecord, 1, ""},
  };
  std::vector<u16> ids;
  for (const RecordRun& run : runs)
    for (u16 i = 0; i < run.count; ++i) ids.push_back((u16)(run.first + i));
  std::sort(ids.begin(), ids.end());
  return ids;
}

int AddSpellEffectArt(DataBuilder& builder) {
  int ok = 1;
  char what[64];
  for (u16 id : SpellEffectPictureIds()) {
    const ArtCanvas picture = DrawSpellEffectPicture(id);
    if (picture.Empty()) {
      fprintf(stderr, "varnok-databuild: no spell-effect picture for record %u\n", id);
      ok = 0;
      continue;
    }
    snprintf(what, sizeof what, "spell effect %u", id);
    // What fails one picture (the pad, the encoder) fails them all: say it once.
    if (!AddArtRgba(builder, id, picture.Rgba(), picture.Width(), picture.Height(), what)) return 0;
  }
  return ok;
}
