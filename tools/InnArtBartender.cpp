#include <cmath>

#include "tools/InnArtParts.h"

namespace {

// Where one drawing of the bartender puts his parts; the two frames' sizes
// share the figure and differ only in these.
struct Build {
  i32 width, height;
  double middle;
  double headY, headRx, headRy;
  double shoulderY, shoulderHalf, waistY, waistHalf, hipY;
  double apronTop, apronBottom, apronHalf;
  ArtPoint mugHand;  // the hand under the mug, on the picture's left
  double mugW, mugH;
  double arm;         // the arms' thickness
  double ragCircle;   // the radius the rag's hand circles the mug by
  bool legs;          // standing in the room: trousers, boots and shadow
  double feetY;
};

const Build kBehindCounter = {.width = 26,
                              .height = 60,
                              .middle = 13,
                              .headY = 11,
                              .headRx = 5,
                              .headRy = 6,
                              .shoulderY = 20,
                              .shoulderHalf = 10,
                              .waistY = 50,
                              .waistHalf = 9,
                              .hipY = 60,
                              .apronTop = 30,
                              .apronBottom = 60,
                              .apronHalf = 7,
                              .mugHand = {10, 38},
                              .mugW = 5,
                              .mugH = 6,
                              .arm = 2.2,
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

// His green shirt, the one his portrait shows.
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

void Head(ArtCanvas& c, const Build& b, i32 nod) {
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

// The arms: his right (the picture's left) holds the mug, the other's hand
// wipes it with the rag.
void Arms(ArtCanvas& c, const Build& b, i32 frame) {
  const double m = b.middle;
  const ArtPoint leftShoulder = {m - b.shoulderHalf + b.arm, b.shoulderY + b.arm};
  const ArtPoint leftElbow = {leftShoulder.x - 1, b.mugHand.y - (b.mugHand.y - b.shoulderY) * 0.3};
  const ArtPoint rightShoulder = {m + b.shoulderHalf - b.arm, b.shoulderY + b.arm};
  const ArtPoint rag = RagHand(b, frame);
  const ArtPoint rightElbow = {rightShoulder.x + 1, rag.y + 1};
  const Rgb sleeve = Shirt(9);
  c.ThickLine(leftShoulder.x, leftShoulder.y, leftElbow.x, leftElbow.y, b.arm, sleeve);
  c.ThickLine(leftElbow.x, leftElbow.y, b.mugHand.x, b.mugHand.y - 1, b.arm * 0.85, Tone(kMatSkin, 8));
  Mug(c, b);
  c.ThickLine(rightShoulder.x, rightShoulder.y, rightElbow.x, rightElbow.y, b.arm, sleeve);
  c.ThickLine(rightElbow.x, rightElbow.y, rag.x, rag.y, b.arm * 0.85, Tone(kMatSkin, 8));
  // The rag bunched in his hand.
  c.Ellipse(rag.x - 0.5, rag.y, b.arm * 1.1, b.arm * 0.9, Tone(kMatSand, 13));
  c.Set((i32)(rag.x - 1), (i32)rag.y, Tone(kMatSand, 9));
}

ArtCanvas Bartender(const Build& b, i32 frame) {
  ArtCanvas c(b.width, b.height);
  if (b.legs) Legs(c, b);
  Torso(c, b);
  Apron(c, b);
  Head(c, b, NodOf(frame));
  Arms(c, b, frame);
  c.Outline(Ink());
  if (!b.legs) return c;
  // His shadow on the boards, under the outline.
  ArtCanvas shadowed(b.width, b.height);
  shadowed.Ellipse(b.middle, b.feetY, 13, 2.2, Tone(kMatWood, 1));
  shadowed.Stamp(c, 0, 0);
  return shadowed;
}

}  // namespace

ArtCanvas BartenderBehindCounter(i32 frame) { return Bartender(kBehindCounter, frame); }

ArtCanvas BartenderInRoom(i32 frame) { return Bartender(kInRoom, frame); }
