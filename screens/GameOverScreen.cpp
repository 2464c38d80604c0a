#include "screens/GameOverScreen.h"

#include "core/GameCore.h"
#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "platform/GameKey.h"
#include "platform/Image.h"
#include "platform/ImageLoader.h"
#include "platform/RecordIds.h"

namespace {

// The lower picture shows only its top rows, under the upper one.
constexpr i32 kLowerTop = 100;
constexpr i32 kLowerRows = 100;

}  // namespace

// "\r" breaks the lines; the third one ends in a blank.
const char* const GameOverScreen::kMessage =
    "You failed to accomplish your\rquest: the destiny of Calvero\rdepends on one, evil power - \ronce again...";

GameOverScreen::GameOverScreen() {}

// Leave has freed the pictures when the screen was left; only a screen
// still current at exit has any here.
GameOverScreen::~GameOverScreen() { FreePictures(); }

void GameOverScreen::Init(GameCore* owner) {
  game = owner;
  canvas = game->canvas;
  imageLoader = game->imageLoader;
  fonts = game->fonts;
  colours[kLabel] = game->colours[1].Value();
  colours[kBackground] = game->colours[0].Value();
  colours[kNewest] = NearestColourValue(canvas, 27, 51, 135);
  colours[kSecondNewest] = NearestColourValue(canvas, 63, 115, 187);
  colours[kSettled] = NearestColourValue(canvas, 131, 207, 255);
}

void GameOverScreen::Enter(uintptr_t a1, uintptr_t a2) {
  Screen::Enter(a1, a2);
  // Nothing of the lost game survives but the saved games.
  game->EndGame();
  FreePictures();
  if (imageLoader) {
    upper = imageLoader->Load(kGameOverUpperRecord);
    lower = imageLoader->Load(kGameOverLowerRecord);
  }
  allShown = 0;
  String shown(10);
  LayOutMessage(shown);
  text.Start(shown.CStr());
  typing = 1;
  Draw();
  game->tickHold = 0;
  MarkFrame();
}

// The message's own line breaks are for a narrower font: in this one its
// first three lines are each a little too wide for the band over the
// pictures, so each would wrap and the end would fall out of the box. It
// is laid out again as one paragraph, wrapped once before typing so that
// no word jumps to the next line while it grows.
void GameOverScreen::LayOutMessage(String& out) {
  String paragraph(kMessage);
  paragraph.ReplaceAll("\r", " ");
  paragraph.ReplaceAll("  ", " ");
  if (!fonts) {
    out.Assign(paragraph);
    return;
  }
  fonts->Select(Fonts::kMedium, colours[kSettled], colours[kBackground]);
  fonts->WrapToLines(paragraph.CStr(), kTextRight - kTextLeft, out);
}

void GameOverScreen::Leave(u32 nextId) {
  Screen::Leave(nextId);
  FreePictures();
}

void GameOverScreen::FreePictures() {
  delete upper;
  upper = nullptr;
  delete lower;
  lower = nullptr;
}

void GameOverScreen::Draw() {
  if (!canvas) return;
  canvas->Clear(colours[kBackground]);
  DrawPictures();
  game->DrawSoftKey(colours[kLabel], "the end", kSoftKeyRight, 0, 1);
}

void GameOverScreen::DrawPictures() {
  if (!canvas) return;
  canvas->Blit(upper, 0, 0, 0);
  if (lower) canvas->BlitPart(lower, 0, kLowerTop, 0, 0, lower->width, kLowerRows, 0);
}

void GameOverScreen::DrawTextLine(const char* shown, ColourValue colour) {
  if (!fonts) return;
  fonts->Select(Fonts::kMedium, colour, colours[kBackground]);
  fonts->DrawTextBox(kTextLeft, kTextTop, kTextRight, kTextBottom, shown, 0, 0, nullptr, nullptr);
}

u32 GameOverScreen::Tick(u32 frame) {
  if (!typing) return 0;
  const TypedText::Step step = text.Advance(allShown);
  if (step == TypedText::kWaiting) return 0;
  if (step == TypedText::kTypedOne) {
    // The newest character dark blue, the one before mid blue, the rest light blue.
    DrawPictures();
    text.DrawStages([this](const String& stage, ColourValue colour) { DrawTextLine(stage.CStr(), colour); },
                    colours[kNewest], colours[kSecondNewest], colours[kSettled]);
    return 0;
  }
  DrawTextLine(text.target.CStr(), colours[kSettled]);
  allShown = 1;
  if (canvas) canvas->Present();
  return 0;
}

u32 GameOverScreen::OnKey(u32 key, u32* extra) {
  if (IsSameFrame()) return 0;
  if (key != kKeyAction && key != kKeySoftRight) return 0;
  if (!allShown) {
    allShown = 1;  // the next tick shows the whole message
    return 0;
  }
  arg1 = arg2 = 0;
  kept = 0;
  return kScreenTitle;
}
