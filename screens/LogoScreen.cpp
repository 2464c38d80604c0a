#include "screens/LogoScreen.h"

#include "core/GameCore.h"
#include "platform/Canvas.h"
#include "platform/GameKey.h"
#include "platform/Image.h"
#include "platform/ImageLoader.h"
#include "platform/RecordIds.h"

namespace {

// Where the pictures and the sign stand.
constexpr i32 kPictureX = 13;
constexpr i32 kPictureY = 50;
constexpr i32 kSignX = 36;
constexpr i32 kSignY = 110;
constexpr i32 kRevealSteps = 25;

// The sign reads pieces 0 1 2 3 2 4 5 3; each place shows once the counter
// has passed its threshold, ten frames (five ticks) after the one before.
constexpr int kSignPiece[LogoScreen::kSignPlaces] = {0, 1, 2, 3, 2, 4, 5, 3};
constexpr i32 kSignThreshold[LogoScreen::kSignPlaces] = {65, 75, 85, 95, 105, 115, 125, 135};

}  // namespace

LogoScreen::Step LogoScreen::StepFor(i32 frame, i32 firstPictureWidth) {
  Step step;
  step.nextFrame = frame + 1;
  if (frame < 5) {
    step.phase = kBlack;
  } else if (frame < 30) {
    step.phase = kReveal;
    const i32 stepWidth = firstPictureWidth > 0 ? firstPictureWidth / kRevealSteps : 0;
    step.revealWidth = (frame - 5) * stepWidth;
  } else if (frame < 35) {
    step.phase = kFirstPicture;
  } else if (frame < 45) {
    step.phase = kWhite;
  } else if (frame < 55) {
    step.phase = kSecondPicture;
  } else if (frame >= kTitleAfterFrame) {
    step.phase = kDone;
    step.nextFrame = frame;
  } else {
    // The sign phase runs at two frames a tick; a place is judged by the
    // counter after the first of them.
    step.phase = kSign;
    const i32 judged = frame + 1;
    for (int place = 0; place < kSignPlaces; ++place)
      if (judged > kSignThreshold[place]) step.signPlaces = place + 1;
    step.nextFrame = frame + 2;
  }
  return step;
}

LogoScreen::LogoScreen() = default;

LogoScreen::~LogoScreen() { FreePictures(); }

void LogoScreen::Init(GameCore* owner) {
  game = owner;
  if (!game) return;
  canvas = game->canvas;
  imageLoader = game->imageLoader;
  black = game->colours[0].Value();
  white = game->colours[1].Value();
}

void LogoScreen::Enter(uintptr_t a1, uintptr_t a2) {
  Screen::Enter(a1, a2);
  LoadPictures();
  frame = 0;
  // Ticks run from the next frame on.
  if (game) game->tickHold = 0;
  MarkFrame();
}

void LogoScreen::Leave(u32 nextId) {
  FreePictures();
  Screen::Leave(nextId);
}

u32 LogoScreen::OnKey(u32 key, u32* extra) {
  if (IsSameFrame()) return 0;
  if (key == kKeyAction) return GoToTitle();
  return 0;
}

u32 LogoScreen::Tick(u32 frameCounter) {
  const Step step = StepFor(frame, firstPicture ? firstPicture->width : 0);
  if (step.phase == kDone) return GoToTitle();
  frame = step.nextFrame;
  DrawStep(step);
  return 0;
}

// The title starts with no game in progress.
u32 LogoScreen::GoToTitle() {
  arg1 = 0;
  arg2 = 0;
  kept = 0;
  return kScreenTitle;
}

void LogoScreen::LoadPictures() {
  FreePictures();
  if (!imageLoader) return;
  firstPicture = imageLoader->Load(kLogoFirstRecord);
  secondPicture = imageLoader->Load(kLogoSecondRecord);
  for (int i = 0; i < kMakerSignCount; ++i) signPieces[i] = imageLoader->Load(kMakerSignFirstRecord + i);
}

void LogoScreen::FreePictures() {
  delete firstPicture;
  firstPicture = nullptr;
  delete secondPicture;
  secondPicture = nullptr;
  for (Image*& piece : signPieces) {
    delete piece;
    piece = nullptr;
  }
}

// A missing picture draws nothing; the schedule runs on regardless.
void LogoScreen::DrawStep(const Step& step) {
  if (!canvas) return;
  switch (step.phase) {
    case kBlack: canvas->Clear(black); break;
    case kReveal: {
      canvas->Clear(black);
      const i32 height = firstPicture ? firstPicture->height : 0;
      if (firstPicture) canvas->BlitPart(firstPicture, kPictureX, kPictureY, 0, 0, step.revealWidth, height, 0);
      // The two lines run along the edge of what is revealed.
      if (height > 0) {
        canvas->VLine(kPictureX + step.revealWidth, kPictureY, kPictureY + height, white);
        canvas->VLine(kPictureX + 1 + step.revealWidth, kPictureY, kPictureY + height, white);
      }
      break;
    }
    case kFirstPicture:
      canvas->Clear(black);
      if (firstPicture) canvas->Blit(firstPicture, kPictureX, kPictureY, 0);
      break;
    case kWhite: canvas->Clear(white); break;
    case kSecondPicture:
      canvas->Clear(black);
      if (secondPicture) canvas->Blit(secondPicture, kPictureX, kPictureY, 0);
      break;
    case kSign: DrawSign(step.signPlaces); break;
    case kDone: break;
  }
}

void LogoScreen::DrawSign(i32 places) {
  i32 x = kSignX;
  for (int place = 0; place < places && place < kSignPlaces; ++place) {
    const Image* piece = signPieces[kSignPiece[place]];
    if (!piece) continue;
    canvas->BlitTransparent(piece, x, kSignY, white, 0);
    x += piece->width;
  }
}
