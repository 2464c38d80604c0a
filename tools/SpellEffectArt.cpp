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

// A line of light: a wide dim glow, a brighter body and a white-hot core.
void LightLine(ArtCanvas& c, double x0, double y0, double x1, double y1, double width, ArtMaterial material) {
  c.ThickLine(x0, y0, x1, y1, width, Tone(material, 8));
  c.ThickLine(x0, y0, x1, y1, width * 0.55, Tone(material, 12));
  c.ThickLine(x0, y0, x1, y1, width * 0.22, Tone(material, 15));
}

// A number from -1 to 1, the same in every build.
double Jitter(u32 a, u32 b, u32 c) { return (ArtHash(a, b, c) % 2001) / 1000.0 - 1.0; }

// --- The cloud of the mind spells: one puff, 40 x 40 ---
// Drawn five times over the target (at its place and half its size toward
// each corner) through the spell's colour, grey or purple: a pale, even
// puff that takes either hue.
ArtCanvas CloudPuff() {
  ArtCanvas c(40, 40);
  const Bump bumps[] = {{20, 24, 13}, {11, 23, 9}, {29, 22, 10}, {16, 14, 9}, {26, 13, 8.5}, {20, 31, 8}};
  ShadeBumps(c, bumps, 6, kMatSky, 7, 15);
  c.Rim(kMatSky, 5);
  c.Outline(Tone(kMatSky, 2));
  for (const auto& dot : {ArtPoint{14, 17}, ArtPoint{26, 25}, ArtPoint{19, 29}})
    c.Set((i32)dot.x, (i32)dot.y, Tone(kMatSky, 15));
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

// Harm undead: a spindle of holy golden light crossed by a bright flare,
// the flare and its rays turning between the two frames.
ArtCanvas HarmUndeadFrame(int frame) {
  ArtCanvas c(40, 80);
  auto spindle = [&](double halfWidth, int tone) {
    std::vector<ArtPoint> outline;
    for (int k = 0; k <= 20; ++k) {
      const double t = k / 20.0, y = 4 + t * 72;
      outline.push_back({20 + halfWidth * std::sin(t * kPi), y});
    }
    for (int k = 20; k >= 0; --k) {
      const double t = k / 20.0, y = 4 + t * 72;
      outline.push_back({20 - halfWidth * std::sin(t * kPi), y});
    }
    c.Polygon(outline, Tone(kMatGold, tone));
  };
  spindle(8, 9);
  spindle(5, 12);
  spindle(2, 15);
  // The flare: a cross in the first frame, turned a quarter in the second.
  const double cy = 32;
  if (frame == 0) {
    LightLine(c, 5, cy, 35, cy, 2.6, kMatGold);
    LightLine(c, 20, cy - 16, 20, cy + 16, 2.6, kMatGold);
  } else {
    LightLine(c, 9, cy - 11, 31, cy + 11, 2.4, kMatGold);
    LightLine(c, 31, cy - 11, 9, cy + 11, 2.4, kMatGold);
  }
  c.Outline(Tone(kMatGold, 3));
  Glint(c, frame ? 8 : 31, 58, 2, kMatGold);
  Glint(c, frame ? 31 : 9, 12, 2, kMatGold);
  return c;
}

// Sparks: a swarm of small crackling sparks, each a sharp zigzag of
// white-yellow light, scattered anew in every frame.
ArtCanvas SparksFrame(int frame) {
  ArtCanvas c(40, 80);
  const int sparks = 10;
  for (int s = 0; s < sparks; ++s) {
    // Spread along the bolt, widest in its middle.
    const double along = (s + 0.5) / sparks;
    ArtPoint p = {20 + 13 * Jitter(8000, frame, s) * std::sin(along * kPi),
                  4 + along * 70 + 3 * Jitter(8001, frame, s)};
    const double heading = kPi * Jitter(8002, frame, s);
    ArtCanvas spark(40, 80);
    for (int k = 0; k < 3; ++k) {
      const double a = heading + (k % 2 ? 1.1 : -1.1);
      const ArtPoint q = {p.x + 4.5 * std::cos(a), p.y + 4.5 * std::sin(a)};
      spark.ThickLine(p.x, p.y, q.x, q.y, 0.9, Tone(kMatGold, 11));
      p = q;
    }
    ArtCanvas core = spark;
    spark.Outline(Tone(kMatFire, 3));
    c.Stamp(spark, 0, 0);
    // A bright line down the middle of each spark.
    for (i32 y = 0; y < core.Height(); ++y)
      for (i32 x = 0; x < core.Width(); ++x)
        if (core.Opaque(x, y) && core.Opaque(x - 1, y) && core.Opaque(x + 1, y) && core.Opaque(x, y - 1) &&
            core.Opaque(x, y + 1))
          c.Set(x, y, Tone(kMatGold, 15));
  }
  for (int g = 0; g < 4; ++g)
    Glint(c, 20 + (i32)std::lround(12 * Jitter(8004, frame, g)),
          10 + g * 20 + (i32)std::lround(4 * Jitter(8005, frame, g)), g % 2 ? 3 : 2, kMatGold);
  return c;
}

// --- The fire band, 16 x 40 pieces side by side along the view ---
// Every piece shares the same bed of embers at its sides, so pieces join
// whatever their order; the tongues differ, and as the band steps on they
// move along it.
ArtCanvas FireBandPiece(int piece) {
  ArtCanvas c(16, 40);
  const double heights[5] = {38, 27, 34, 23, 31};
  const double sways[5] = {-2, 1.5, 2.5, -1, 0.5};
  const double h = heights[piece], sway = sways[piece];
  c.Polygon({{0, 40}, {0, 31}, {4, 29}, {8 + sway, 40 - h}, {12, 29}, {16, 31}, {16, 40}}, Tone(kMatFire, 6));
  c.Polygon({{1, 40}, {2, 34}, {8 + sway * 0.7, 40 - h * 0.7}, {14, 34}, {15, 40}}, Tone(kMatFire, 10));
  c.Polygon({{4, 40}, {5, 36}, {8 + sway * 0.4, 40 - h * 0.4}, {11, 36}, {12, 40}}, Tone(kMatFire, 13));
  c.Ellipse(8, 37.5, 2.5, 2, Tone(kMatFire, 15));
  // The embers at the foot.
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
