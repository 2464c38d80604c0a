#pragma once
#include "core/Screen.h"
#include "platform/String.h"
#include "platform/Types.h"
#include "screens/TypedText.h"

class Canvas;
class Fonts;
class Image;
class ImageLoader;
class Item;

// The end of a won game: three pages typed out under their pictures, the
// newest characters fading in from the black, then a choice of reward
// between two pictures. The reward goes into the pack and the save screen
// follows, so the player can keep the won game.
class EndingScreen : public Screen {
 public:
  // The text box under the pictures and the width its lines wrap at.
  static constexpr i32 kTextLeft = 5, kTextTop = 89, kTextRight = 173, kTextBottom = 199;
  static constexpr i32 kWrapWidth = 168;
  static constexpr i32 kLastPage = 2;
  // The rewards, by the number the player presses.
  enum { kNoChoice = 0, kFirstReward = 1, kSecondReward = 2 };

  EndingScreen();
  ~EndingScreen() override;
  void Init(GameCore* owner);

  void Enter(uintptr_t a1, uintptr_t a2) override;
  void Leave(u32 nextId) override;
  void Draw() override;
  u32 OnKey(u32 key, u32* extra) override;
  u32 OnStylus(i32, i32, u32, u32, u32*) override { return 0; }
  u32 Tick(u32 frame) override;

  // The reward item of a choice as the catalogue makes it and the ending
  // then changes it; null for no choice or a catalogue without its kind.
  Item* CreateReward(u32 which) const;

  // 1: a finished page waits for the action key. Set by Init and changed
  // only by the player, so it holds for every visit of the run.
  i32 pauseOn = 0;
  // 1 from the end of the last page, while the player picks a reward.
  i32 choicePhase = 0;
  i32 choice = kNoChoice;
  // 1 while a page is typed or waits to be turned.
  i32 typing = 0;
  i32 page = 0;
  TypedText text;

 private:
  enum { kBackground, kLabel, kSettled, kSecondNewest, kNewest, kColourCount };
  enum { kFirstPagePicture, kSecondPagePicture, kFirstRewardPicture, kSecondRewardPicture, kPictureCount };

  void StartPage();
  void TurnPage();
  u32 TakeReward();
  void DrawPage();
  void DrawChoices();
  void DrawChoiceLabel(const char* digit, i32 left, i32 right);
  void DrawPicture(const Image* image, i32 x, i32 y);
  void ClearTextArea();
  void DrawTextLine(const char* text, ColourValue colour);
  void DrawSoftKeys();
  void FreePictures();

  Canvas* canvas = nullptr;
  ImageLoader* imageLoader = nullptr;
  Fonts* fonts = nullptr;
  ColourValue colours[kColourCount] = {};
  Image* pictures[kPictureCount] = {};
};
