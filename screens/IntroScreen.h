#pragma once
#include "core/Screen.h"
#include "platform/RecordIds.h"
#include "platform/String.h"
#include "platform/Types.h"
#include "screens/IntroStory.h"
#include "screens/TypedText.h"

class Canvas;
class Fonts;
class Image;
class ImageLoader;

// The story before a new game: seven pages typed out under their pictures,
// the newest characters fading in from the black. At the end, or when the
// player skips it, the new game starts and the adventure screen follows.
class IntroScreen : public Screen {
 public:
  // The text box under the pictures and the width its lines wrap at.
  static constexpr i32 kTextLeft = 5, kTextTop = 89, kTextRight = 173, kTextBottom = 199;
  static constexpr i32 kWrapWidth = 168;

  IntroScreen();
  ~IntroScreen() override;
  void Init(GameCore* owner);

  void Enter(uintptr_t a1, uintptr_t a2) override;
  void Leave(u32 nextId) override;
  void Draw() override;
  u32 OnKey(u32 key, u32* extra) override;
  u32 OnStylus(i32, i32, u32, u32, u32*) override { return 0; }
  u32 Tick(u32 frame) override;

  // 1: a finished page waits for the player. Set by Init only, so the
  // player's choice holds for every intro of the run.
  i32 pause = 0;
  i32 typing = 0;
  i32 page = 0;
  // Set when the new game could not start: the screen shows why and leads
  // back to the title on the next key.
  i32 noWorld = 0;
  TypedText text;

 private:
  enum { kBackground, kLabel, kSettled, kSecondNewest, kNewest, kColourCount };

  void StartPage();
  void DrawPage();
  void DrawPicture(const Image* image, i32 x, i32 y, int transparent);
  void DrawPageText(const char* shown, ColourValue colour, int whole);
  void DrawSoftKeys();
  // The next page, or the new game after the last.
  u32 NextPage();
  u32 Finish();
  void ShowNoWorld();
  void DrawNoWorld();
  void FreePictures();

  Canvas* canvas = nullptr;
  ImageLoader* imageLoader = nullptr;
  Fonts* fonts = nullptr;
  ColourValue colours[kColourCount] = {};
  Image* pictures[kIntroStoryCount] = {};
};
