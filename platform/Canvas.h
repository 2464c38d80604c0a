#pragma once
#include "platform/Image.h"
#include "platform/Palette.h"
#include "platform/ShadeCache.h"
#include "platform/Types.h"

class Blob;
class ColourVariant;
class PalmDatabase;
class PlatformServices;
class RandomGenerator;

// Present's ways of converting a frame. The game leaves the choice to the
// processor; tests force each way in turn to hold it to the plain lookup.
enum PresentPath { kPresentByProcessor, kPresentPlainLookup, kPresentByteTables };
// 1 when forced; 0, and no change, when this processor lacks the way.
int ForcePresentPath(PresentPath path);

// The one frame buffer of the program: 176 x 220 palette indices in which
// everything is drawn, with the palettes that show it (a base palette for
// every colour lookup, a current one for the display, changed by gamma and
// fades), the colour remap of the blits, and the conversion to the
// display's 16-bit pixels.
//
// Every drawing operation clips to the buffer and takes signed coordinates:
// screens draw boxes that reach past the edges, and a wrong image size must
// never write outside memory. Inside the buffer each operation draws
// exactly its pixels. A null image draws nothing.
class Canvas {
 public:
  static constexpr i32 kWidth = 176;
  static constexpr i32 kHeight = 220;
  static constexpr i32 kPixelCount = kWidth * kHeight;
  static constexpr i32 kPaletteBytes = 768;
  static constexpr i32 kParticleCount = 150;
  // A palette record: a 24-byte header, then 256 entries of r, g, b and a
  // byte that is not read.
  static constexpr u32 kPaletteHeaderBytes = 24;
  static constexpr u32 kPaletteRecordBytes = kPaletteHeaderBytes + 256 * 4;
  // The road band is drawn in a view 184 columns wide whose columns 8 to
  // 183 land on the screen.
  static constexpr i32 kBandLeft = 8;
  static constexpr i32 kBandRight = 184;

  Canvas();
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // --- Set-up, palettes, fades, remap and presentation ---
  void Init(PlatformServices* owner);
  void Create(u16 paletteRecordId);
  void LoadBasePalette(u16 recordId);
  void LoadCurrentPalette(u16 recordId);
  void ApplyGamma();
  void BuildRgb565();
  void StartFade();
  // 1 when the fade has ended with this step, else 0.
  u32 FadeStep();
  u8 NearestColour(u8 r, u8 g, u8 b) const;
  Blob* GetRecord(u16 id);
  void SetRemap(const u8* table);
  void SetRemapFrom(const ColourVariant* variant);
  void ResetRemap();
  // Shows the rows that differ from the frame shown last and tells the kit
  // which: all of them after a palette change or ShowWholeFrame, or when
  // changed was set by someone other than the drawing calls (the flag is
  // public, so a caller that sets it gets the whole frame again).
  void Present();
  // The next Present sends the whole frame, changed or not: for a display
  // that may have lost it.
  void ShowWholeFrame();
  // Says that rows [top, bottom) may have changed, for code that writes
  // frameBuffer itself (the drawing calls say so on their own). A frame
  // marked changed with no rows named by anyone is presented whole.
  void MarkRowsChanged(i64 top, i64 bottom);
  // A copy of the frame's first rows kept, to be put back under what is
  // drawn over it: KeepRows copies them into kept; PutBackRows copies
  // back, and marks changed, only the rows drawn on since either was last
  // called (every row before the first call, and after a change that
  // named no rows). One keeper at a time: the view's background.
  void KeepRows(u8* kept, i32 rows);
  void PutBackRows(const u8* kept, i32 rows);

  // The palette record the Gamma setting selects.
  static u16 GammaRecord(u32 gamma);

  // --- Fills, lines, frames, boxes ---
  void Clear(ColourValue c);
  void FillRect(i32 x, i32 y, i32 w, i32 h, ColourValue c);
  void HLine(i32 x1, i32 x2, i32 y, ColourValue c);
  void VLine(i32 x, i32 y1, i32 y2, ColourValue c);
  void Frame(i32 x, i32 y, i32 w, i32 h, i32 thickness, ColourValue c);
  void BevelBox(i32 x, i32 y, i32 w, i32 h, i32 bevel, i32 amount, ColourValue fill, ColourValue edge);
  void BevelBoxTiled(i32 x, i32 y, i32 w, i32 h, i32 bevel, i32 amount, const Image* tile, ColourValue edge);
  void TileFill(i32 x, i32 y, i32 w, i32 h, const Image* tile);

  // --- Images out of the buffer ---
  Image* NewImage(i32 w, i32 h);
  // Pixels of the rectangle outside the buffer come out as index 0.
  void CopyOut(i32 x, i32 y, u8* dst, i32 w, i32 h);
  Image* Grab(i32 x, i32 y, i32 w, i32 h);
  void CopyOutScaled(i32 x, i32 y, u8* dst, i32 w, i32 h, i32 xNum, i32 xDen, i32 yNum, i32 yDen);
  Image* MakeScaledImage(const Image* source, i32 xNum, i32 xDen, i32 yNum, i32 yDen, ColourValue key,
                         i32 maxHeight, i32 cropWidth, const u8* table);

  // --- Blits ---
  void Blit(const Image* image, i32 x, i32 y, u32 mirror);
  void BlitTransparent(const Image* image, i32 x, i32 y, ColourValue key, u32 mirror);
  void BlitPart(const Image* image, i32 x, i32 y, i32 srcX, i32 srcY, i32 w, i32 h, u32 mirror);
  void BlitPartTransparent(const Image* image, i32 x, i32 y, i32 srcX, i32 srcY, i32 w, i32 h, ColourValue key,
                           u32 mirror);
  void BlitScaled(const Image* view, i32 x, i32 y, u32 mirror);
  // The w x h part at (srcX, srcY) with the source columns as given: a
  // mirrored part reads the same columns and draws them right to left, its
  // first column at x + w - 1. (BlitPart instead picks the first or last w
  // columns of a mirrored image.) Views that cut a mirrored picture on both
  // sides need the exact columns.
  void BlitSourcePart(const Image* image, i32 x, i32 y, i32 srcX, i32 srcY, i32 w, i32 h, u32 mirror);
  void BlitSourcePartTransparent(const Image* image, i32 x, i32 y, i32 srcX, i32 srcY, i32 w, i32 h,
                                 ColourValue key, u32 mirror);

  // --- Special blits ---
  void ShadeColours(ColourValue fg, ColourValue bg, u8* shade83, u8* shade171);
  void BlitPartShaded(const Image* image, i32 x, i32 y, i32 srcX, i32 srcY, i32 w, i32 h, u8 key, u8 forGrey83,
                      u8 forGrey171, u8 forBlack);
  void GlyphRunBlit(const Image* strip, i32 srcY, i32 rows, const u8* runs, i32 count, u8 key, u8 forGrey83,
                    u8 forGrey171, u8 forBlack);
  void TrapezoidBlit(const Image* texture, i32 x, i32 texTop, i32 yTop, i32 yBottom, i32 leftTop, i32 leftBottom,
                     i32 rightTop, i32 rightBottom, u32 mirror, u32 ragged, const i32* raggedTable, i32 yClip);
  void MaskedBlit(const Image* image, i32 x, i32 y, i32 srcX, i32 srcY, const Image* mask, i32 w, i32 h,
                  u32 mirrorMask, const u8* table);
  void TileListBlit(const Image* sheet, i32 tileW, i32 tileH, const u8* triples, i32 count, i32 x, i32 y,
                    ColourValue key);
  void TileListBlitClipped(const Image* sheet, i32 tileW, i32 tileH, const u8* triples, i32 count, i32 dstX,
                           i32 dstY, i32 clipW, i32 clipH, i32 clipX, i32 clipY, ColourValue key);
  void InitParticles();
  void DrawParticles(i32 x0, i32 y0, i32 width, i32 height, i32 count, const u8* table5, const u8* table4,
                     const u8* table3);

  // --- State, in this order ---
  PlatformServices* game;
  PalmDatabase* data;
  RandomGenerator* random;
  i32 width;
  i32 height;
  u8 blackIndex;
  u8 grey83Index;
  u8 grey171Index;
  u8* frameBuffer;  // width x height, row stride = width; owned
  u32 fading;       // 1 while a fade runs
  u32 fadePhase;    // 1 darkening, 0 brightening
  u32 stepsLeft;
  u32 fadeAmount;   // added or taken per channel and step
  u8 fadeTarget[kPaletteBytes];
  u8* currentPalette;  // 768 bytes shown on the display; owned
  u16 lookup[256];     // RGB565 of each current-palette entry
  Palette basePalette;
  u32 changed;  // 1 when the buffer differs from what was last presented
  // The rows drawn since the last Present, [changedTop, changedBottom);
  // empty when top >= bottom.
  i32 changedTop;
  i32 changedBottom;
  // 1 when a drawing call or MarkRowsChanged said since the last Present
  // which rows it changed (perhaps none, for a drawing wholly outside the
  // frame). With changed set and this 0, the change came from a caller
  // that set the flag itself: Present sends the whole frame.
  u32 rowsSaid;
  // The rows drawn since the keeper last asked, [drawnTop, drawnBottom).
  i32 drawnTop;
  i32 drawnBottom;
  u32 created;
  const u8* remap;  // the table in force; identity when none is set
  u8 identity[256];
  ShadeCache shadeCache;
  i32 particleX[kParticleCount];
  i32 particleY[kParticleCount];
  i32 particleLength[kParticleCount];  // 0 dead, else 3 to 5
  // Where the drops fell: the frame's pixels the last DrawParticles
  // recoloured, by index, a pixel once for every streak over it. While
  // nothing draws the view again (a box up) the frame shows a streak's
  // colour there and nowhere else.
  static constexpr i32 kMostDropPixels = kParticleCount * 5 * 3;
  static_assert(kPixelCount <= 0x10000, "a pixel's index fits 16 bits");
  u16 dropPixels[kMostDropPixels];
  i32 dropPixelCount = 0;
  i32* ratioDen;
  i32* ratioNum;
  u8** keepPatterns;
  // The display's frame: what Present converts into and hands to the kit.
  u16* displayPixels;  // owned, width x height
  // What the display shows: the indices and colours last presented, to
  // find the rows that differ. shownValid 0: nothing known, send all.
  u8* shownFrame;  // owned, width x height
  u16 shownLookup[256];
  u32 shownValid;

 private:
  // Reads a palette record into dst; 0 (dst untouched) when the record is
  // missing or too short.
  int ReadPaletteRecord(u16 recordId, u8* dst);
  void BlitRect(const Image* image, i32 x, i32 y, i32 srcX, i32 srcY, i32 w, i32 h, i32 key, u32 mirror);
  // The rectangle of the image at (x, y), leaving out the key, every other
  // pixel through ink (no remap).
  void ShadedRect(const Image* image, i32 x, i32 y, i32 srcX, i32 srcY, i32 w, i32 h, u8 key, const u8* ink);
  // The ink table of the shaded blits: every index as it is, except the
  // three ink indices of the fonts and buttons.
  void BuildInkTable(u8 forGrey83, u8 forGrey171, u8 forBlack, u8* ink) const;
  // The rows [top, bottom) of the frame that differ from the shown one,
  // narrowed from both ends.
  void NarrowToChangedRows(i32& top, i32& bottom) const;
  // The rows drawn since the last call, then forgets them.
  void TakeRowsDrawn(i32& top, i32& bottom);
  // The display's pixels live elsewhere from now: a backend that kept them
  // copies them.
  void LetGoOfDisplayPixels();
  // Draws a count of random numbers for the rain; 0 without a generator.
  i32 RandomNumber(i32 n);
  u8 patternStore_[kScaleRatioCount][kMaxScaleDen];
};

// The colour (r, g, b) with the index of the palette entry nearest to it on
// that canvas; index 0 without a canvas.
ColourValue NearestColourValue(const Canvas* canvas, u8 r, u8 g, u8 b);
