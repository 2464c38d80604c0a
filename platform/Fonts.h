#pragma once
#include "platform/Font.h"
#include "platform/Types.h"

class Canvas;
class PlatformServices;
class String;

// All text of the game: the choice of font and colours, measuring, line
// breaking and the drawing of aligned text in a box. This layout draws
// every text in the medium font, whatever font number a caller asks for.
class Fonts {
 public:
  static constexpr int kFontCount = 3;
  static constexpr int kSmall = 0;
  static constexpr int kMedium = 1;
  static constexpr int kLarge = 2;
  static constexpr i32 kRunBytes = 7;
  static constexpr i32 kRunBufferBytes = 5000;
  static constexpr i32 kMaxRuns = kRunBufferBytes / kRunBytes;  // 714

  // Text box flags.
  static constexpr u32 kSingleLine = 1;
  static constexpr u32 kRightAligned = 2;
  static constexpr u32 kCentred = 4;

  Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  void Build(PlatformServices* game);

  void Select(u32 font, ColourValue fg, ColourValue bg);
  void SetForeground(ColourValue c);
  void SetBackground(ColourValue c);
  void UpdateShades();
  void SetSpacing(i32 n) { spacing = n; }
  void SetLineGap(i32 n) { lineGap = n; }
  void ResetLineGap() { lineGap = defaultLineGap; }

  i32 LineHeight() const { return current ? current->lineHeight : 0; }
  i32 GlyphWidth(u8 c) const { return current ? current->GlyphWidth(c) : Font::kNoGlyphEnd; }
  i32 TextWidth(const char* text);
  i32 FindBreak(const char* text, i32 from, i32 maxWidth, i32* width, u32 wrap, u32* atLF);
  void MeasureWrapped(const char* text, i32 width, i32* maxWidth, i32* lines);
  i32 DrawTextBox(i32 x1, i32 y1, i32 x2, i32 y2, const char* text, u32 flags, u32 measureOnly, i32* endPos,
                  i32* lineX);
  i32 DrawCentred(i32 x1, i32 y1, i32 x2, i32 y2, const char* text, u32 measureOnly, i32* endPos, i32* lineX) {
    return DrawTextBox(x1, y1, x2, y2, text, kCentred, measureOnly, endPos, lineX);
  }
  i32 DrawTextFrom(i32 x1, i32 y1, i32 x2, i32 y2, const char* text, u32 flags, i32 skip);
  void WrapToLines(const char* text, i32 width, String& out);
  // out = the text with a CR put into every word that starts a line and
  // is wider than width, where the line reaches the width (at least one
  // character a line), so that no line of it, wrapped to width, is wider:
  // FindBreak gives such a word the whole rest of the text as one line.
  void CutWideWords(const char* text, i32 width, String& out);

  Font fonts[kFontCount];
  Font* current;
  ColourValue foreground;
  ColourValue background;
  i32 spacing;
  ColourValue key;
  u8 keyIndex;
  u8 shade83;
  u8 shade171;
  u8 foregroundIndex;
  u8 backgroundIndex;
  Canvas* canvas;
  i32 lineGap;
  i32 defaultLineGap;
  u8 runBuffer[kRunBufferBytes];
  u8* runCursor;
  u32 runCount;

 private:
  // The layout of DrawTextBox and DrawTextFrom: characters before skip take
  // their place but are not drawn.
  i32 LayOut(i32 x1, i32 y1, i32 x2, i32 y2, const char* text, u32 flags, u32 measureOnly, i32 skip, i32* endPos,
             i32* lineX);
  void AddRun(i32 x, i32 y, u8 c);
  void FlushRuns();
};
