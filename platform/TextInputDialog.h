#pragma once
#include "platform/Types.h"

class Canvas;
class Fonts;
class PlatformServices;

// A one-line text entry typed multi-tap style on the digit keys: each of
// 2 to 9 carries a group of letters, repeated presses step through it, and
// a pause, the 0 key or another letter key accepts the letter. The screen
// passes every key and tick and takes the text when it reports done.
class TextInputDialog {
 public:
  static constexpr i32 kBufferSize = 100;
  static constexpr i32 kGoOn = 0;
  static constexpr i32 kDone = 10;
  static constexpr i32 kCancelled = 11;
  static constexpr u32 kAcceptFrames = 20;
  static constexpr u32 kBlinkFrames = 10;
  static constexpr i32 kBoxWidth = 140;
  static constexpr i32 kBoxHeight = 50;

  struct LetterGroup {
    const char* letters;
    i32 count;
  };

  TextInputDialog();

  void Init(PlatformServices* owner, i32 x, i32 y, i32 maxLength, i32 fieldWidth, const char* text, i32 font,
            const char* prompt, ColourValue promptColour, ColourValue textColour, ColourValue fieldColour,
            ColourValue frameColour);
  // The form the screens of other layouts call, with the colours and flags
  // of the pen keyboard this layout does not show; those are ignored.
  void Init(PlatformServices* owner, i32 x, i32 y, i32 maxLength, i32 fieldWidth, const char* text, i32 font,
            const char* prompt, ColourValue promptColour, ColourValue textColour, ColourValue fieldColour,
            ColourValue frameColour, ColourValue colour13, u32 buttonFlags, ColourValue keyTextColour,
            ColourValue specialKeyColour, ColourValue specialKeyBackground, ColourValue lineColour, u32 unused) {
    Init(owner, x, y, maxLength, fieldWidth, text, font, prompt, promptColour, textColour, fieldColour, frameColour);
  }

  void Draw();
  i32 HandleKey(u32 key, u32* handled);
  i32 Tick(u32 frame);
  const char* TrimmedText();

  char text[kBufferSize];
  i32 length;
  i32 maxLength;
  i32 fieldWidth;
  i32 x, y;
  i32 font;
  ColourValue textColour, fieldColour, frameColour;
  i32 fieldX, fieldY;
  i32 lineHeight;
  const char* prompt;
  ColourValue promptColour;
  u8 caseState;
  PlatformServices* game;
  Canvas* canvas;
  Fonts* fonts;
  u32 cursorVisible;
  u32 lastBlinkFrame;
  u32 pending;
  u32 lastKeyFrame;
  LetterGroup letterGroups[8];  // keys 2 to 9

 private:
  void DrawField();
  // The first character the field shows: 0, or, for a text too wide for
  // the field, the first of its end that fits with the cursor after it.
  i32 FirstShownCharacter() const;
  // 1 when the character was typed, 0 when the field is full.
  int Type(char c);
  void DeleteLast();
  void AcceptPending();
  void PressLetterKey(const LetterGroup& group);
  u32 Frame() const;
};
