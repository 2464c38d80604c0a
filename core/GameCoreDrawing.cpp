// GameCore's drawing operations shared by many screens, map objects,
// monsters, items and spell effects.
#include "core/GameCoreDrawing.h"

#include "core/SoftKeysAsDrawn.h"

#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/ImageLoader.h"
#include "platform/RecordIds.h"
#include "platform/RemapSet.h"
#include "platform/SystemWrappers.h"

namespace {

constexpr i32 kSoftKeyBarTop = SoftKeysAsDrawn::kTop;
constexpr i32 kSoftKeyBarHeight = SoftKeysAsDrawn::kRows;
constexpr i32 kSoftKeyPieceTop = 205;
constexpr i32 kSoftKeyPieceHeight = 14;
constexpr i32 kSoftKeyTextTop = 207;
constexpr i32 kSoftKeyTextBottom = 220;
constexpr i32 kProgressWidth = 148;
constexpr i32 kProgressHeight = 57;
// The bar is drawn 10 px in from the box's left, so 128 of the 148 px leave 10 px on the right as
// well.
constexpr i32 kBarWidth = 128;
constexpr i32 kBarHeight = 19;

i32 Clamp(i32 v, i32 lo, i32 hi) { return v < lo ? lo : (v > hi ? hi : v); }

// The right-most count columns of an image, or all of them when it is
// narrower: a wide label never asks for a column left of 0.
void RightColumns(i32 imageWidth, i32 count, i32* srcX, i32* width) {
  *width = Clamp(count, 0, imageWidth);
  *srcX = imageWidth - *width;
}

// An entry outside the set, like a null set, gives null, the same value depth 0 passes for no
// table, so the loaders below can work out an entry from the depth without checking it.
const u8* RemapTable(const RemapSet* remaps, i32 entry) {
  return remaps && entry >= 0 && entry < RemapSet::kDepths ? remaps->Table(entry) : nullptr;
}

// A null image counts as 0, so a failed load adds nothing to a caller's total.
u32 PixelCount(const Image* image) { return image ? (u32)image->width * (u32)image->height : 0; }

}  // namespace

// --- Framed boxes ---

void GameCore::DrawFramedBox(i32 x, i32 y, i32 w, i32 h, u32 withBottom) {
  if (!canvas) return;
  // The fill starts 6 px in, just inside the edge strips, and a closed box loses 6 px on each
  // side: 148 by 57 gives a fill of 136 by 45. An open box keeps the full h, so its fill ends at y
  // + h + 6, level with the lengthened sides.
  canvas->TileFill(x + 6, y + 6, w - 12, withBottom == 1 ? h - 12 : h, frameFill);
  DrawFrameEdges(x, y, w, h, withBottom);
}

void GameCore::DrawFrameEdges(i32 x, i32 y, i32 w, i32 h, u32 withBottom) {
  if (!canvas) return;
  // A box without a bottom edge is open downward: its sides run 6 px on.
  const i32 sideHeight = withBottom == 1 ? h : h + 6;
  // frameEdgeA supplies the 3 px horizontal strips and frameEdgeB the 3 px vertical ones. Each
  // lies 3 px inside the box's outline, so it ends exactly where the fill begins.
  canvas->BlitPart(frameEdgeA, x, y + 3, 0, 0, w, 3, 0);
  canvas->BlitPart(frameEdgeB, x + 3, y, 0, 0, 3, sideHeight, 0);
  canvas->BlitPart(frameEdgeB, x + w - 6, y, 0, 0, 3, sideHeight, 0);
  if (withBottom == 1) canvas->BlitPart(frameEdgeA, x, y + h - 6, 0, 0, w, 3, 0);
}

// --- Digit styles ---

void GameCore::UseAltDigitsA(String& text) {
  for (i32 i = 0; i < text.Length(); ++i) {
    const char c = text.CharAt(i);
    // '0' to '9' (48 to 57) become codes 14 to 23. These are no longer digits, so a second call
    // leaves the text as it is.
    if (c >= '0' && c <= '9') text.SetCharAt(i, (char)(c - 34));
  }
}

void GameCore::UseAltDigitsB(String& text) {
  for (i32 i = 0; i < text.Length(); ++i) {
    const char c = text.CharAt(i);
    // '0' to '9' become codes 160 to 169, which also fail the digit test on a second call.
    if (c >= '0' && c <= '9') text.SetCharAt(i, (char)((u8)c + 112));
  }
}

// --- Progress box ---

void GameCore::BeginProgress(i32 max, const char* text, u32 top) {
  // The whole state is set before DrawProgress reads it, and AdvanceProgress does nothing until
  // active is 1.
  progress.active = 1;
  progress.current = 0;
  progress.max = max;
  progress.text.Assign(text ? text : "");
  progress.x = 20;
  progress.y = top ? 20 : 100;
  DrawProgress();
  if (canvas) canvas->Present();
}

void GameCore::DrawProgress() {
  if (!canvas) return;
  const i32 x = progress.x, y = progress.y;
  DrawFramedBox(x, y, kProgressWidth, kProgressHeight, 1);
  // Without fonts the box and its bar are still drawn, only the text is left out.
  if (fonts) {
    fonts->Select(Fonts::kMedium, colours[8].Value(), colours[10].Value());
    fonts->DrawCentred(x, y + 9, x + kProgressWidth, y + 9 + fonts->LineHeight(), progress.text.CStr(), 0, nullptr,
                       nullptr);
  }
  canvas->Frame(x + 10, y + 26, kBarWidth, kBarHeight, 1, colours[8].Value());
  const i32 max = progress.max == 0 ? 1 : progress.max;
  // The product is taken in 64 bits so that a large count can't overflow. Step 5 of 20 gives 5 *
  // 128 / 20 = 32, and the fill below paints one column more, so even step 0 shows a thin line.
  const i32 fill = Clamp((i32)((i64)progress.current * kBarWidth / max), 0, kBarWidth);
  canvas->FillRect(x + 10, y + 26, fill + 1, kBarHeight, colours[8].Value());
}

void GameCore::AdvanceProgress(i32 n) {
  // An inactive or already full box is left alone, so loading code may report steps whether or not
  // a box is showing.
  if (!progress.active || progress.current >= progress.max) return;
  const i64 next = (i64)progress.current + n;
  // Steps beyond the maximum are dropped: 5 more at 18 of 20 gives 20, not 23.
  progress.current = (i32)(next > progress.max ? progress.max : next);
  const i32 max = progress.max == 0 ? 1 : progress.max;
  const i32 fill = Clamp((i32)((i64)progress.current * kBarWidth / max), 0, kBarWidth);
  if (!canvas) return;
  // Only the filled part of the bar is repainted; the frame and text from DrawProgress must still
  // be on the canvas.
  canvas->FillRect(progress.x + 10, progress.y + 26, fill + 1, kBarHeight, colours[8].Value());
  canvas->Present();
}

void GameCore::AddProgressSteps(i32 n) {
  // Without a maximum nothing is done yet: 0 per cent.
  const i64 percent = progress.max == 0 ? 0 : (i64)progress.current * 100 / progress.max;
  // n is the number of steps still to come. The percentage had to be taken before this line
  // changes the maximum: at 10 of 20, adding 30 makes the maximum 40 and the current step 20,
  // still 50 per cent. Nothing is drawn until the next AdvanceProgress.
  progress.max = progress.current + n;
  progress.current = (i32)((i64)progress.max * percent / 100);
}

void GameCore::EndProgress() {
  if (progress.active && progress.max != 0) {
    // Stepping back to one short of the maximum gets past AdvanceProgress's test for a full box,
    // so the full bar is always painted and presented before the pause. The active flag is cleared
    // last because AdvanceProgress needs it.
    progress.current = progress.max - 1;
    AdvanceProgress(1);
    SleepTicks(10);
  }
  progress.active = 0;
}

// --- Soft keys ---

void GameCore::DrawSoftKeyBar() {
  if (canvas) canvas->FillRect(0, kSoftKeyBarTop, 176, kSoftKeyBarHeight, colours[0].Value());
}

// Returns what the text drawing returns, 0 without a canvas or fonts, and the bare text width for
// an unknown position, where nothing is drawn.
i32 GameCore::DrawSoftKey(ColourValue colour, const char* text, SoftKeyPosition position, i32 centreX,
                          u32 withBackground) {
  if (!canvas || !fonts) return 0;
  // The font has to be selected before the text is measured, since every position below is worked
  // out from that width.
  fonts->Select(Fonts::kMedium, colour, colours[0].Value());
  const i32 w = fonts->TextWidth(text);
  const ColourValue key = colours[1].Value();
  if (position == kSoftKeyLeft) {
    if (withBackground && softKeyLeft) {
      i32 srcX, width;
      RightColumns(softKeyLeft->width, w + 8, &srcX, &width);
      // The piece is cut from the image's right end, so that end closes the label whatever its
      // length: with a 100 px image and a 30 px text, columns 62 to 99 are drawn at x 0.
      canvas->BlitPartTransparent(softKeyLeft, 0, kSoftKeyPieceTop, srcX, 0, width, kSoftKeyPieceHeight, key, 0);
    }
    return fonts->DrawTextBox(1, kSoftKeyTextTop, w + 3, kSoftKeyTextBottom, text, Fonts::kSingleLine, 0, nullptr,
                              nullptr);
  }
  if (position == kSoftKeyRight) {
    if (withBackground && softKeyRight) {
      const i32 width = Clamp(w + 8, 0, softKeyRight->width);
      // The mirror of the left key: the image's left end opens the label, and 168 - w plus w + 8
      // columns ends at the screen's right edge, 176.
      canvas->BlitPartTransparent(softKeyRight, 168 - w, kSoftKeyPieceTop, 0, 0, width, kSoftKeyPieceHeight, key, 0);
    }
    return fonts->DrawTextBox(175 - w, kSoftKeyTextTop, 176, kSoftKeyTextBottom, text, Fonts::kRightAligned, 0,
                              nullptr, nullptr);
  }
  if (position == kSoftKeyCentre) {
    const i32 h = w / 2;
    if (withBackground && softKeyCentre) {
      // The left end of the centre image, then its right end.
      const i32 pieceWidth = Clamp(h + 7, 0, softKeyCentre->width);
      // centreX is an offset from the middle of the screen, x 88. With offset 0 and a 40 px text,
      // h is 20 and each piece is 27 px: the left covers 61 to 87 and the right starts at 88, so
      // they meet without a gap.
      canvas->BlitPartTransparent(softKeyCentre, centreX - h + 81, kSoftKeyPieceTop, 0, 0, pieceWidth,
                                  kSoftKeyPieceHeight, key, 0);
      canvas->BlitPartTransparent(softKeyCentre, centreX + 88, kSoftKeyPieceTop, softKeyCentre->width - pieceWidth, 0,
                                  pieceWidth, kSoftKeyPieceHeight, key, 0);
    }
    return fonts->DrawTextBox(centreX - h + 87, kSoftKeyTextTop, centreX + h + 89, kSoftKeyTextBottom, text,
                              Fonts::kCentred, 0, nullptr, nullptr);
  }
  return w;
}

// With draw other than 1 this only measures and returns the height of one row; otherwise it
// returns the y below the last row.
i32 GameCore::DrawSoftKeyMenu(ColourValue colour, const char* const* texts, i32 n, u32 draw) {
  if (!fonts) return 0;
  fonts->Select(Fonts::kMedium, colour, colours[0].Value());
  i32 widest = 0;
  for (i32 i = 0; texts && i < n; ++i) {
    const i32 w = fonts->TextWidth(texts[i]);
    if (w > widest) widest = w;
  }
  const i32 line = fonts->LineHeight() + 1;
  if (draw != 1) return line;
  if (n < 0) n = 0;
  // A popup taller than the screen starts above it; the Canvas clips it.
  const i32 top = 216 - line * n;
  if (canvas && softKeyLeft) {
    i32 srcX, width;
    RightColumns(softKeyLeft->width, widest + 8, &srcX, &width);
    // With 12 px rows and 3 texts, top is 180 and the background 38 px high, ending at 218; the
    // rows start at 184, 196 and 208. The height can't exceed the image's own.
    const i32 height = Clamp(line * n + 2, 0, softKeyLeft->height);
    canvas->BlitPartTransparent(softKeyLeft, 0, top, srcX, 0, width, height, colours[1].Value(), 0);
  }
  i32 y = top + 4;
  for (i32 i = 0; texts && i < n; ++i) {
    fonts->DrawTextBox(2, y, widest + 3, y + line, texts[i], Fonts::kSingleLine, 0, nullptr, nullptr);
    y += line;
  }
  return y;
}

// --- Portraits and sprite sets ---

Image* GameCore::LoadPortrait(i32 n) {
  // Portraits are numbered from 1, so number 1 is the first record and anything lower has no
  // picture. The caller owns the image.
  if (!imageLoader || n < 1) return nullptr;
  return imageLoader->Load((u16)(kPortraitFirstRecord + n - 1));
}

void GameCore::LoadDistanceSprites(DistanceSprites& set, u16 imageId, const RemapSet* remaps, u32 shift,
                                   const i32* cropWidths, u32& total) {
  if (!imageLoader || !canvas) return;
  Image* source = imageLoader->Load(imageId);
  // When the source can't be loaded, the set keeps its earlier images and the total is unchanged.
  if (!source) return;
  for (int d = 0; d < DistanceSprites::kDepths; ++d) {
    const DistanceScale& scale = kDistanceScales[d];
    // The nearest depth keeps its own colours. Depth 1 takes entry 0, or entry 1 with shift, and
    // so on outward.
    const u8* table = d == 0 ? nullptr : RemapTable(remaps, d - 1 + (shift ? 1 : 0));
    // The old image is deleted first, so a set can be loaded again; each slot must hold null or an
    // image the set owns.
    delete set.images[d];
    set.images[d] = canvas->MakeScaledImage(source, scale.num, scale.den, scale.num, scale.den, colours[1].Value(),
                                            scale.heightLimit, cropWidths ? cropWidths[d] : 0, table);
    total += PixelCount(set.images[d]);
  }
  delete source;
}

void GameCore::LoadDistanceSprites3(DistanceSprites& set, u16 imageId, const RemapSet* remaps, u32& total) {
  if (!imageLoader || !canvas) return;
  Image* source = imageLoader->Load(imageId);
  if (!source) return;
  for (int d = 0; d < DistanceSprites::kShortDepths; ++d) {
    const DistanceScale& scale = kDistanceScales[d];
    delete set.images[d];
    // Unlike in the full set, depth 0 is remapped too: the entries start at 2.
    set.images[d] = canvas->MakeScaledImage(source, scale.num, scale.den, scale.num, scale.den, colours[1].Value(),
                                            scale.heightLimit, 0, RemapTable(remaps, d + 2));
    total += PixelCount(set.images[d]);
  }
  delete source;
}

void GameCore::LoadSpriteFrames(DistanceSprites& set, u16 firstId, i32 n, const RemapSet* remaps, u32 shift,
                                u32& total) {
  // This also protects the remainder by n below from a zero divisor.
  if (n <= 0 || !imageLoader || !canvas) return;
  Image** sources = new Image*[n];
  for (i32 i = 0; i < n; ++i) sources[i] = imageLoader->Load((u16)(firstId + i));
  for (int d = 0; d < DistanceSprites::kDepths; ++d) {
    const DistanceScale& scale = kDistanceScales[d];
    const u8* table = d == 0 ? nullptr : RemapTable(remaps, d - 1 + (shift ? 1 : 0));
    delete set.images[d];
    // The frames repeat over the depths: with 3 frames, depths 0 to 3 use frames 0, 1, 2 and 0.
    set.images[d] = canvas->MakeScaledImage(sources[d % n], scale.num, scale.den, scale.num, scale.den,
                                            colours[1].Value(), scale.heightLimit, 0, table);
    total += PixelCount(set.images[d]);
  }
  // One frame may serve several depths, so the sources are freed only after all depths are made.
  for (i32 i = 0; i < n; ++i) delete sources[i];
  delete[] sources;
}

void GameCore::LoadSprite(Image*& image, u16 imageId, u32& total) {
  // The previous pointer is overwritten, not deleted, so an image already held must go through
  // FreeSprite first.
  image = imageLoader ? imageLoader->Load(imageId) : nullptr;
  total += PixelCount(image);
}

void GameCore::FreeDistanceSprites(DistanceSprites& set) { set.Free(); }

void GameCore::FreeDistanceSprites3(DistanceSprites& set) { set.Free(); }

void GameCore::FreeSprite(Image*& image) {
  delete image;
  // Clearing the pointer makes a second call harmless.
  image = nullptr;
}
