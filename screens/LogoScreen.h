#pragma once
#include "core/Screen.h"

class Canvas;
class Image;
class ImageLoader;

// The logo shown at start: the first picture revealed from the left, a
// white flash, the second picture and the maker sign appearing piece by
// piece; then the title menu. The action key skips to the title at once.
// Everything is drawn by Tick; Draw has nothing to add.
class LogoScreen : public Screen {
 public:
  // The maker sign's eight places, by piece (0..5 from the first piece's
  // record), each shown once the counter has passed its threshold.
  static constexpr int kSignPlaces = 8;
  static constexpr i32 kTitleAfterFrame = 165;

  // What one tick draws, decided by the counter alone so that a table can
  // hold the schedule.
  enum Phase : u32 {
    kBlack = 0,        // cleared black
    kReveal = 1,       // black, the left revealWidth columns of the first picture and the two lines
    kFirstPicture = 2, // black, the whole first picture
    kWhite = 3,        // cleared white
    kSecondPicture = 4,// black, the second picture
    kSign = 5,         // nothing cleared: the pieces shown so far
    kDone = 6,         // nothing drawn: on to the title
  };
  struct Step {
    Phase phase = kBlack;
    i32 revealWidth = 0;  // kReveal: columns of the first picture shown
    i32 signPlaces = 0;   // kSign: how many of the eight places are drawn
    i32 nextFrame = 0;    // the counter after the tick
  };
  static Step StepFor(i32 frame, i32 firstPictureWidth);

  LogoScreen();
  ~LogoScreen() override;
  LogoScreen(const LogoScreen&) = delete;
  LogoScreen& operator=(const LogoScreen&) = delete;

  void Init(GameCore* owner);
  void Enter(uintptr_t a1, uintptr_t a2) override;
  // Frees the pictures; safe to run twice.
  void Leave(u32 nextId) override;
  u32 OnKey(u32 key, u32* extra) override;
  u32 OnStylus(i32, i32, u32, u32, u32*) override { return 0; }
  u32 Tick(u32 frameCounter) override;

  i32 frame = 0;

 private:
  void LoadPictures();
  void FreePictures();
  void DrawStep(const Step& step);
  void DrawSign(i32 places);
  u32 GoToTitle();

  Canvas* canvas = nullptr;
  ImageLoader* imageLoader = nullptr;
  ColourValue black = 0;
  ColourValue white = 0;
  Image* firstPicture = nullptr;
  Image* secondPicture = nullptr;
  Image* signPieces[6] = {};
};
