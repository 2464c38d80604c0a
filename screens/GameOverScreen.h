#pragma once
#include "core/Screen.h"
#include "platform/String.h"
#include "platform/Types.h"
#include "screens/TypedText.h"

class Canvas;
class Fonts;
class Image;
class ImageLoader;

// The end of a lost game: the game is thrown away on entry, and a short
// failure message is typed over two pictures. The first action or right
// soft key shows all of it, the next leads to the title with no game.
class GameOverScreen : public Screen {
 public:
  static constexpr i32 kTextLeft = 2, kTextTop = 89, kTextRight = 174, kTextBottom = 139;
  static const char* const kMessage;

  GameOverScreen();
  ~GameOverScreen() override;
  void Init(GameCore* owner);

  void Enter(uintptr_t a1, uintptr_t a2) override;
  void Leave(u32 nextId) override;
  void Draw() override;
  u32 OnKey(u32 key, u32* extra) override;
  u32 OnStylus(i32, i32, u32, u32, u32*) override { return 0; }
  u32 Tick(u32 frame) override;
  // The message as this screen types it, wrapped to the text band.
  void LayOutMessage(String& out);

  i32 typing = 0;
  // The whole message stands; the next key leaves.
  i32 allShown = 0;
  TypedText text;

 private:
  enum { kLabel, kBackground, kNewest, kSecondNewest, kSettled, kColourCount };

  void DrawPictures();
  void DrawTextLine(const char* shown, ColourValue colour);
  void FreePictures();

  Canvas* canvas = nullptr;
  ImageLoader* imageLoader = nullptr;
  Fonts* fonts = nullptr;
  ColourValue colours[kColourCount] = {};
  Image* upper = nullptr;
  Image* lower = nullptr;
};
