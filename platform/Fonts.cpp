#include "platform/Fonts.h"

#include "platform/Canvas.h"
#include "platform/FontGlyphTable.h"
#include "platform/PlatformServices.h"
#include "platform/RecordIds.h"
#include "platform/String.h"
#include "platform/TextHelpers.h"

namespace {

const char kCR = 13;
const char kLF = 10;

bool IsLineEnd(char c) { return c == kCR || c == kLF; }

}  // namespace

Fonts::Fonts()
    : current(&fonts[kMedium]),
      foreground(0),
      background(0),
      spacing(0),
      key(0),
      keyIndex(0),
      shade83(0),
      shade171(0),
      foregroundIndex(0),
      backgroundIndex(0),
      canvas(nullptr),
      lineGap(0),
      defaultLineGap(0),
      runBuffer(),
      runCursor(runBuffer),
      runCount(0) {}

void Fonts::Build(PlatformServices* game) {
  canvas = game ? game->canvas : nullptr;
  key = game ? game->colours[1].Value() : 0;
  lineGap = 0;
  defaultLineGap = 0;
  u16 starts[256], ends[256];
  MediumGlyphColumns(starts, ends);
  Font& medium = fonts[kMedium];
  medium.Init(kMediumFontRecord, game, starts, ends, kMediumLineHeight, kMediumSpacing);
  medium.EnsureImage();
  current = &medium;
  spacing = (i32)medium.spacing;
  UpdateShades();
}

void Fonts::Select(u32 font, ColourValue fg, ColourValue bg) {
  // Every font number draws with the medium font in this layout.
  current = &fonts[kMedium];
  spacing = (i32)current->spacing;
  if (ColourIndex(fg) != foregroundIndex || ColourIndex(bg) != backgroundIndex) {
    foreground = fg;
    background = bg;
    UpdateShades();
  }
}

void Fonts::SetForeground(ColourValue c) {
  if (ColourIndex(c) == foregroundIndex) return;
  foreground = c;
  UpdateShades();
}

void Fonts::SetBackground(ColourValue c) {
  if (ColourIndex(c) == backgroundIndex) return;
  background = c;
  UpdateShades();
}

void Fonts::UpdateShades() {
  keyIndex = ColourIndex(key);
  foregroundIndex = ColourIndex(foreground);
  backgroundIndex = ColourIndex(background);
  if (canvas) canvas->ShadeColours(foreground, background, &shade83, &shade171);
}

i32 Fonts::TextWidth(const char* text) {
  i32 width = 0;
  u32 atLF = 0;
  FindBreak(text, 0, 1000, &width, 0, &atLF);
  return width;
}

i32 Fonts::FindBreak(const char* text, i32 from, i32 maxWidth, i32* width, u32 wrap, u32* atLF) {
  i32 w = 0;
  u32 lf = 0;
  const i32 len = StrLen(text);
  i32 i = from < 0 ? 0 : from;
  i32 result = len;
  bool overflow = false;
  while (i < len) {
    const char c = text[i];
    if (IsLineEnd(c)) {
      lf = c == kLF;
      result = i;
      break;
    }
    w += GlyphWidth((u8)c) + spacing;
    if (w >= maxWidth) {
      overflow = true;
      break;
    }
    ++i;
  }
  if (overflow) {
    result = i;
    if (wrap) {
      // Back to the last space of the line; without one, the rest of the
      // text stays one line.
      result = len;
      for (i32 j = i; j > from; --j) {
        w -= GlyphWidth((u8)text[j]) + spacing;
        if (text[j] == ' ') {
          result = j;
          break;
        }
      }
    }
  }
  if (width) *width = w;
  if (atLF) *atLF = lf;
  return result;
}

void Fonts::MeasureWrapped(const char* text, i32 width, i32* maxWidth, i32* lines) {
  i32 widest = 0, count = 0;
  const i32 len = StrLen(text);
  if (text && width != 0) {
    i32 pos = 0;
    while (pos < len) {
      i32 w = 0;
      u32 atLF = 0;
      i32 end = FindBreak(text, pos, width, &w, 1, &atLF);
      if (w != 0) {
        if (w > widest) widest = w;
        ++count;
        if (atLF) break;
      }
      if (end < len && IsLineEnd(text[end])) {
        if (w == 0) ++count;
        ++end;
      } else {
        while (end < len && text[end] == ' ') ++end;
      }
      pos = end;
    }
  }
  if (maxWidth) *maxWidth = widest;
  if (lines) *lines = count;
}

i32 Fonts::DrawTextBox(i32 x1, i32 y1, i32 x2, i32 y2, const char* text, u32 flags, u32 measureOnly, i32* endPos,
                       i32* lineX) {
  return LayOut(x1, y1, x2, y2, text, flags, measureOnly, 0, endPos, lineX);
}

i32 Fonts::DrawTextFrom(i32 x1, i32 y1, i32 x2, i32 y2, const char* text, u32 flags, i32 skip) {
  return LayOut(x1, y1, x2, y2, text, flags, 0, skip, nullptr, nullptr);
}

i32 Fonts::LayOut(i32 x1, i32 y1, i32 x2, i32 y2, const char* text, u32 flags, u32 measureOnly, i32 skip,
                  i32* endPos, i32* lineX) {
  i32 lines = 1;
  i32 pos = 0;
  i32 y = y1;
  const i32 boxWidth = x2 - x1;
  const i32 len = StrLen(text);
  if (lineX) *lineX = x1;
  if (len == 0) {
    if (endPos) *endPos = 0;
    return 1;
  }
  if (!measureOnly && current) current->EnsureImage();
  const i32 advanceSpacing = current ? (i32)current->spacing : 0;
  for (;;) {
    i32 width = 0;
    u32 atLF = 0;
    const i32 end = FindBreak(text, pos, boxWidth, &width, (flags & kSingleLine) ? 0 : 1, &atLF);
    i32 x = x1;
    if (flags & kCentred) x += (boxWidth - width) / 2;
    else if (flags & kRightAligned) x += boxWidth - width;
    if (lineX) *lineX = x;
    // Every position of the text counts one towards skip: the characters
    // of the lines and each CR, LF or wrapped space stepped over.
    for (i32 i = pos; i < end; ++i) {
      const u8 c = (u8)text[i];
      if (!measureOnly && i >= skip) AddRun(x, y, c);
      x += advanceSpacing + GlyphWidth(c);
    }
    if (!measureOnly) FlushRuns();
    pos = end;
    if (pos >= len || (flags & kSingleLine)) break;
    ++lines;
    if (IsLineEnd(text[pos])) {
      ++pos;
    } else {
      while (pos < len && text[pos] == ' ') ++pos;
    }
    if (atLF) break;
    y += LineHeight() + lineGap;
    if (y > y2 || pos >= len) break;
  }
  if (endPos) *endPos = pos;
  return lines;
}

void Fonts::AddRun(i32 x, i32 y, u8 c) {
  if (!current || !canvas) return;
  const Font& font = *current;
  const i32 w = font.GlyphWidth(c);
  if (w <= 0) return;
  // A run holds unsigned 16-bit positions. A glyph that starts left of or
  // above the frame (centred text wider than its box, a box partly off the
  // screen) is drawn on its own through the clipping blit instead.
  if (x < 0 || y < 0) {
    if (x + w > 0 && y + font.lineHeight > 0)
      canvas->BlitPartShaded(font.image, x, y, font.glyphStart[c], 1, w, font.lineHeight, keyIndex, shade83,
                             shade171, foregroundIndex);
    return;
  }
  if (x >= canvas->width || y >= canvas->height) return;
  // A line longer than the buffer is drawn in parts, never past its end.
  if (runCount >= (u32)kMaxRuns) FlushRuns();
  u8* run = runCursor;
  run[0] = (u8)x;
  run[1] = (u8)(x >> 8);
  run[2] = (u8)y;
  run[3] = (u8)(y >> 8);
  run[4] = (u8)font.glyphStart[c];
  run[5] = (u8)(font.glyphStart[c] >> 8);
  run[6] = (u8)(w > 255 ? 255 : w);
  runCursor += kRunBytes;
  ++runCount;
}

void Fonts::FlushRuns() {
  if (runCount && canvas && current)
    canvas->GlyphRunBlit(current->image, 1, current->lineHeight, runBuffer, (i32)runCount, keyIndex, shade83,
                         shade171, foregroundIndex);
  runCursor = runBuffer;
  runCount = 0;
}

void Fonts::WrapToLines(const char* text, i32 width, String& out) {
  out.Clear();
  const i32 len = StrLen(text);
  i32 pos = 0;
  while (pos < len) {
    i32 w = 0;
    u32 atLF = 0;
    i32 end = FindBreak(text, pos, width, &w, 1, &atLF);
    if (end != pos) {
      out.AppendN(text + pos, end - pos);
      out.AppendChar(kCR);
    }
    if (end < len && IsLineEnd(text[end])) {
      ++end;
    } else {
      while (end < len && text[end] == ' ') ++end;
    }
    pos = end;
  }
}

// This walks the text line by line as WrapToLines does, but the two give
// different things back, so each has its own walk. WrapToLines writes the
// lines out: it drops the spaces a wrap steps over, ends every line with a
// CR and goes on past an LF. CutWideWords gives the text itself back with
// CRs put in, to be laid out later by LayOut and MeasureWrapped: every
// space stays (those after a CR are drawn), a CR stays one line end, and
// nothing after an LF is touched, since the layout stops there. Only a
// line that FindBreak's wrapping gives the rest of the text to is cut, at
// the character that reaches the width.
void Fonts::CutWideWords(const char* text, i32 width, String& out) {
  out.Clear();
  const i32 len = StrLen(text);
  i32 pos = 0;
  while (pos < len) {
    i32 w = 0;
    u32 atLF = 0;
    i32 end = FindBreak(text, pos, width, &w, 1, &atLF);
    // Wrapping found no space, but the line without wrapping ends before
    // the text does: it reached the width inside a word.
    const i32 full = end == len ? FindBreak(text, pos, width, &w, 0, &atLF) : len;
    if (full < len) {
      const i32 cut = full > pos ? full : pos + 1;
      out.AppendN(text + pos, cut - pos);
      if (cut < len) out.AppendChar(kCR);
      pos = cut;
      continue;
    }
    out.AppendN(text + pos, end - pos);
    if (end < len && text[end] == kLF) {
      // Nothing after an LF is laid out.
      out.Append(text + end);
      return;
    }
    if (end < len && text[end] == kCR) {
      out.AppendChar(kCR);
      ++end;
    } else {
      while (end < len && text[end] == ' ') out.AppendChar(text[end++]);
    }
    pos = end;
  }
}
