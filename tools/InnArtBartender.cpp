#include <cmath>

#include "tools/InnArtParts.h"

namespace {

// Where one drawing of a bartender puts the parts; the two frames' sizes
// share the loop and differ in these.
struct Build {
  i32 width, height;
  double middle;
  double headY, headRx, headRy;
  double shoulderY, shoulderHalf, waistY, waistHalf, hipY;
  double apronTop, apronBottom, apronHalf;  // Tobin's apron; Brenna wears none
  ArtPoint mugHand;  // the hand under the mug, on the picture's left
  double mugW, mugH;
  double arm;         // the arms' thickness
  double ragCircle;   // the radius the rag's hand circles the mug by
  bool legs;          // standing in the room: trousers, boots and shadow
  double feetY;
};

// Brenna is slighter than Tobin: a narrower head, shoulders and waist.
const Build kBehindCounter = {.width = 26,
                              .height = 60,
                              .middle = 13,
                              .headY = 11,
                              .headRx = 4.6,
                              .headRy = 5.8,
                              .shoulderY = 20,
                              .shoulderHalf = 8.5,
                              .waistY = 40,
                              .waistHalf = 6.5,
                              .hipY = 60,
                              .apronTop = 0,
                              .apronBottom = 0,
                              .apronHalf = 0,
                              .mugHand = {10, 38},
                              .mugW = 5,
                              .mugH = 6,
                              .arm = 2.0,
                              .ragCircle = 2.0,
                              .legs = false,
                              .feetY = 0};

const Build kInRoom = {.width = 40,
                       .height = 110,
                       .middle = 20,
                       .headY = 27,
                       .headRx = 6,
                       .headRy = 7.5,
                       .shoulderY = 39,
                       .shoulderHalf = 11.5,
                       .waistY = 64,
                       .waistHalf = 11,
                       .hipY = 70,
                       .apronTop = 52,
                       .apronBottom = 90,
                       .apronHalf = 9,
                       .mugHand = {15, 60},
                       .mugW = 6,
                       .mugH = 7,
                       .arm = 2.8,
                       .ragCircle = 3.0,
                       .legs = true,
                       .feetY = 106};

// Tobin's green shirt, the one his portrait shows.
Rgb Shirt(int level) { return Tone(kMatLeaf, level); }

// The head bows a pixel in the loop's fifth and sixth frames: the nod.
i32 NodOf(i32 frame) { return frame == 4 || frame == 5 ? 1 : 0; }

ArtPoint RagHand(const Build& b, i32 frame) {
  const double angle = 2.0 * M_PI * frame / kBartenderLoop;
  const double cx = b.mugHand.x + b.mugW / 2, cy = b.mugHand.y - b.mugH / 2;
  return {cx + 2 + b.ragCircle * std::cos(angle), cy + b.ragCircle * 0.7 * std::sin(angle)};
}

void Legs(ArtCanvas& c, const Build& b) {
  for (double side : {-1.0, 1.0}) {
    const double x = b.middle + side * 5;
    c.ThickLine(x, b.hipY, x + side * 0.5, b.feetY - 7, 3.6, Tone(kMatLeather, 3));
    c.Rect((i32)(x - 4 + side), (i32)b.feetY - 7, 8, 7, Tone(kMatLeather, 1));
    c.Rect((i32)(x - 3 + side), (i32)b.feetY - 6, 3, 1, Tone(kMatLeather, 5));
  }
}

// The shirt and the leather waistcoat over it, widest at the belly.
void Torso(ArtCanvas& c, const Build& b) {
  const double m = b.middle;
  c.Polygon({{m - b.shoulderHalf, b.shoulderY}, {m + b.shoulderHalf, b.shoulderY},
             {m + b.waistHalf + 1, b.waistY - 6}, {m + b.waistHalf, b.hipY}, {m - b.waistHalf, b.hipY},
             {m - b.waistHalf - 1, b.waistY - 6}},
            Tone(kMatLeather, 5));
  // The shirt's open front between the waistcoat's sides.
  c.Polygon({{m - 3, b.shoulderY}, {m + 3, b.shoulderY}, {m + 1, b.apronTop}, {m - 1, b.apronTop}}, Shirt(9));
  c.Rect((i32)(m - b.waistHalf), (i32)b.waistY - 2, (i32)(2 * b.waistHalf) + 1, 2, Tone(kMatLeather, 2));
  c.Set((i32)m, (i32)b.waistY - 2, Tone(kMatGold, 10));
}

void Apron(ArtCanvas& c, const Build& b) {
  const double m = b.middle;
  c.Polygon({{m - b.apronHalf + 1, b.apronTop}, {m + b.apronHalf - 1, b.apronTop}, {m + b.apronHalf, b.apronBottom},
             {m - b.apronHalf, b.apronBottom}},
            Tone(kMatSand, 12));
  for (double x = m - b.apronHalf + 3; x < m + b.apronHalf - 1; x += 4)
    c.Line((i32)x, (i32)b.apronTop + 6, (i32)x, (i32)b.apronBottom - 1, Tone(kMatSand, 9));
}

void HisHead(ArtCanvas& c, const Build& b, i32 nod) {
  const double m = b.middle, y = b.headY + nod;
  c.Rect((i32)(m - 2), (i32)(y + b.headRy - 2), 5, 4, Tone(kMatSkin, 7));  // neck
  c.ShadedEllipse(m, y, b.headRx, b.headRy, kMatSkin, 6, 10);
  // Dark hair over the crown and a full moustache.
  c.Ellipse(m, y - b.headRy * 0.7, b.headRx + 0.4, b.headRy * 0.45, Tone(kMatLeather, 2));
  const i32 eyeY = (i32)std::lround(y);
  c.Set((i32)(m - b.headRx * 0.45), eyeY, Ink());
  c.Set((i32)(m + b.headRx * 0.45), eyeY, Ink());
  const i32 lipY = (i32)std::lround(y + b.headRy * 0.4);
  const i32 moustache = (i32)std::lround(b.headRx * 0.45);
  c.Rect((i32)m - moustache, lipY, 2 * moustache + 1, 1, Tone(kMatLeather, 2));
  c.Set((i32)m, lipY - 2, Tone(kMatSkin, 5));  // the nose's shadow
}

void Mug(ArtCanvas& c, const Build& b) {
  const i32 x = (i32)b.mugHand.x, y = (i32)(b.mugHand.y - b.mugH), w = (i32)b.mugW, h = (i32)b.mugH;
  c.Rect(x, y, w, h, Tone(kMatMetal, 8));
  c.Rect(x, y, 1, h, Tone(kMatMetal, 12));
  c.Rect(x + w - 1, y, 1, h, Tone(kMatMetal, 5));
  c.Rect(x - 2, y + 1, 2, 1, Tone(kMatMetal, 6));  // the handle, toward his holding hand
  c.Rect(x - 2, y + h - 2, 2, 1, Tone(kMatMetal, 6));
  c.Rect(x - 2, y + 1, 1, h - 2, Tone(kMatMetal, 6));
}

// The arms: the right (the picture's left) holds the mug, the other hand
// wipes it with the rag; sleeves to the elbows, bare forearms.
void Arms(ArtCanvas& c, const Build& b, i32 frame, Rgb sleeve, Rgb forearm) {
  const double m = b.middle;
  const ArtPoint leftShoulder = {m - b.shoulderHalf + b.arm, b.shoulderY + b.arm};
  const ArtPoint leftElbow = {leftShoulder.x - 1, b.mugHand.y - (b.mugHand.y - b.shoulderY) * 0.3};
  const ArtPoint rightShoulder = {m + b.shoulderHalf - b.arm, b.shoulderY + b.arm};
  const ArtPoint rag = RagHand(b, frame);
  const ArtPoint rightElbow = {rightShoulder.x + 1, rag.y + 1};
  c.ThickLine(leftShoulder.x, leftShoulder.y, leftElbow.x, leftElbow.y, b.arm, sleeve);
  c.ThickLine(leftElbow.x, leftElbow.y, b.mugHand.x, b.mugHand.y - 1, b.arm * 0.85, forearm);
  Mug(c, b);
  c.ThickLine(rightShoulder.x, rightShoulder.y, rightElbow.x, rightElbow.y, b.arm, sleeve);
  c.ThickLine(rightElbow.x, rightElbow.y, rag.x, rag.y, b.arm * 0.85, forearm);
  // The rag bunched in the hand.
  c.Ellipse(rag.x - 0.5, rag.y, b.arm * 1.1, b.arm * 0.9, Tone(kMatSand, 13));
  c.Set((i32)(rag.x - 1), (i32)rag.y, Tone(kMatSand, 9));
}

// Her colours, the ones her portrait shows: auburn hair, fair skin, a
// dress and headband of grey cloth (kCounterBartenderRamps).
Rgb Auburn(int level) { return Tone(kMatLeather, level); }
Rgb HerSkin(int level) { return Tone(kMatSkin, level); }
Rgb DressTone(int level) { return Tone(kMatStone, level); }

// The hair that falls behind her head to her shoulders, drawn first.
void HairBehind(ArtCanvas& c, const Build& b, i32 nod) {
  const double m = b.middle, y = b.headY + nod;
  c.Ellipse(m, y, b.headRx + 1.8, b.headRy + 0.6, Auburn(8));
  c.Rect((i32)std::lround(m - b.headRx - 2), (i32)y, (i32)std::lround(2 * b.headRx + 4), (i32)(b.shoulderY + 5 - y),
         Auburn(8));
  // Strands down the fall, lit on the left.
  c.Line((i32)std::lround(m - b.headRx - 1), (i32)y + 1, (i32)std::lround(m - b.headRx - 1), (i32)b.shoulderY + 3,
         Auburn(10));
  c.Line((i32)std::lround(m + b.headRx + 1), (i32)y + 1, (i32)std::lround(m + b.headRx + 1), (i32)b.shoulderY + 3,
         Auburn(6));
}

// The grey dress: narrow shoulders, a round neck, lit down its left side.
void Dress(ArtCanvas& c, const Build& b) {
  const double m = b.middle;
  ArtCanvas dress(b.width, b.height);
  dress.Polygon({{m - b.shoulderHalf, b.shoulderY + 1}, {m - b.shoulderHalf + 2, b.shoulderY - 1},
                 {m + b.shoulderHalf - 2, b.shoulderY - 1}, {m + b.shoulderHalf, b.shoulderY + 1},
                 {m + b.waistHalf, b.waistY}, {m + b.waistHalf + 2, b.hipY}, {m - b.waistHalf - 2, b.hipY},
                 {m - b.waistHalf, b.waistY}},
                DressTone(6));
  for (i32 y = 0; y < b.height; ++y)
    for (i32 x = 0; x < b.width; ++x) {
      if (!dress.Opaque(x, y)) continue;
      if (!dress.Opaque(x - 2, y)) dress.Set(x, y, DressTone(8));
      if (!dress.Opaque(x + 2, y)) dress.Set(x, y, DressTone(4));
    }
  // The bare throat in the round neck, inside the neck's darker hem.
  for (i32 y = (i32)b.shoulderY - 2; y < (i32)b.shoulderY + 3; ++y)
    for (i32 x = (i32)m - 4; x <= (i32)m + 4; ++x) {
      const double dx = (x + 0.5 - m) / 3.0, dy = (y + 0.5 - (b.shoulderY - 1)) / 3.0;
      const double d = dx * dx + dy * dy;
      if (d <= 0.55) dress.Tint(x, y, HerSkin(10));
      else if (d <= 1.0) dress.Tint(x, y, DressTone(3));
    }
  c.Stamp(dress, 0, 0);
}

// Her face between the locks that frame it, the grey band over her brow.
void HerHead(ArtCanvas& c, const Build& b, i32 nod) {
  const double m = b.middle, y = b.headY + nod;
  c.Rect((i32)(m - 1), (i32)(y + b.headRy - 2), 3, 4, HerSkin(10));  // neck
  c.ShadedEllipse(m, y, b.headRx, b.headRy, kMatSkin, 10, 13);
  // The hair over her crown down to the band, and a lock at each temple.
  const i32 bandY = (i32)std::lround(y - b.headRy * 0.45);
  ArtCanvas crown(b.width, b.height);
  crown.Ellipse(m, y - 0.5, b.headRx + 0.8, b.headRy + 0.4, Auburn(9));
  crown.ClearRect(0, bandY, b.width, b.height);
  c.Stamp(crown, 0, 0);
  c.Line((i32)std::lround(m - 3), bandY - 3, (i32)m, bandY - 4, Auburn(11));
  c.Rect((i32)std::lround(m - b.headRx), bandY, 1, (i32)std::lround(b.headRy * 1.1), Auburn(9));
  c.Rect((i32)std::lround(m + b.headRx) - 1, bandY, 1, (i32)std::lround(b.headRy * 1.1), Auburn(7));
  c.Rect((i32)std::lround(m - b.headRx), bandY, (i32)std::lround(2 * b.headRx), 1, DressTone(8));
  // Eyes, the nose's shadow and red lips.
  const i32 eyeY = (i32)std::lround(y + 0.5);
  c.Set((i32)std::lround(m - b.headRx * 0.45) - 1, eyeY, Ink());
  c.Set((i32)std::lround(m + b.headRx * 0.45), eyeY, Ink());
  c.Set((i32)m, eyeY + 2, HerSkin(9));
  c.Rect((i32)m - 1, (i32)std::lround(y + b.headRy * 0.55), 2, 1, Tone(kMatRed, 9));
}

// Tobin: waistcoat over his green shirt, an apron, trousers and boots.
ArtCanvas Tobin(const Build& b, i32 frame) {
  ArtCanvas c(b.width, b.height);
  if (b.legs) Legs(c, b);
  Torso(c, b);
  Apron(c, b);
  HisHead(c, b, NodOf(frame));
  Arms(c, b, frame, Shirt(9), Tone(kMatSkin, 8));
  c.Outline(Ink());
  if (!b.legs) return c;
  // His shadow on the boards, under the outline.
  ArtCanvas shadowed(b.width, b.height);
  shadowed.Ellipse(b.middle, b.feetY, 13, 2.2, Tone(kMatWood, 1));
  shadowed.Stamp(c, 0, 0);
  return shadowed;
}

// Brenna: her hair down her back, the grey dress, the fair face.
ArtCanvas Brenna(const Build& b, i32 frame) {
  ArtCanvas c(b.width, b.height);
  const i32 nod = NodOf(frame);
  HairBehind(c, b, nod);
  Dress(c, b);
  HerHead(c, b, nod);
  Arms(c, b, frame, DressTone(7), HerSkin(11));
  c.Outline(Ink());
  return c;
}

}  // namespace

ArtCanvas BartenderBehindCounter(i32 frame) { return Brenna(kBehindCounter, frame); }

ArtCanvas BartenderInRoom(i32 frame) { return Tobin(kInRoom, frame); }
