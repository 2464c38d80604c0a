#include "screens/IntroScreen.h"
#include "screens/GameScreens.h"
#include "screens/TitleScreen.h"

#include "core/GameCore.h"
#include "platform/Canvas.h"
#include "platform/DeleteAndClear.h"
#include "platform/Fonts.h"
#include "platform/GameKey.h"
#include "platform/Image.h"
#include "platform/ImageLoader.h"
#include "platform/SoundPlayer.h"
#include "platform/SystemWrappers.h"
#include "platform/TextHelpers.h"

namespace {

constexpr i32 kLastPage = kIntroPageCount - 1;
// Which of the five pictures each page shows; the first page shows two
// side by side and the last the shared title picture instead.
constexpr i32 kPagePicture[kIntroPageCount] = {0, 2, 1, 3, 4, 0, -1};
constexpr i32 kColumnWidth = 80;
// A page waits this long after its last character when pause is off.
constexpr u32 kPageWaitTicks = 100;

}  // namespace

IntroScreen::IntroScreen() {}

// Leave has already freed the pictures when the screen was left; this
// frees only what a screen still current at exit holds.
IntroScreen::~IntroScreen() { FreePictures(); }

void IntroScreen::Init(GameCore* owner) {
  game = owner;
  canvas = game->canvas;
  imageLoader = game->imageLoader;
  fonts = game->fonts;
  colours[kBackground] = game->colours[0].Value();
  colours[kLabel] = game->colours[1].Value();
  const u8 greys[] = {200, 100, 50};
  for (int i = 0; i < 3; ++i) colours[kSettled + i] = NearestColourValue(canvas, greys[i], greys[i], greys[i]);
  pause = 1;
}

void IntroScreen::Enter(uintptr_t a1, uintptr_t a2) {
  Screen::Enter(a1, a2);
  FreePictures();
  for (int i = 0; i < kIntroStoryCount; ++i)
    pictures[i] = imageLoader ? imageLoader->Load((u16)(kIntroStoryFirstRecord + i)) : nullptr;
  typing = 0;
  noWorld = 0;
  page = 0;
  StartPage();
  Draw();
  game->tickHold = 0;
  MarkFrame();
}

void IntroScreen::Leave(u32 nextId) {
  Screen::Leave(nextId);
  if (TitleScreenOf(*game)) TitleScreenOf(*game)->StopTitleMusic();
  FreePictures();
}

void IntroScreen::FreePictures() {
  for (Image*& picture : pictures) DeleteAndClear(picture);
}

void IntroScreen::StartPage() {
  if (fonts) fonts->Select(Fonts::kMedium, colours[kSettled], colours[kBackground]);
  text.StartWrapped(fonts, kIntroPages[page], kWrapWidth);
  typing = 1;
}

// Once the new game could not start, the notice stands where the page
// was: a redraw shows it again, not the page it replaced.
void IntroScreen::Draw() {
  if (noWorld) DrawNoWorld();
  else DrawPage();
}

void IntroScreen::DrawPage() {
  if (!canvas) return;
  canvas->Clear(colours[kBackground]);
  if (page == 0) {
    DrawPicture(pictures[0], 10, 5, 1);
    DrawPicture(pictures[1], 90, 5, 1);
  } else if (page == kLastPage) {
    // The title picture stands a little above the frame, clipped.
    canvas->Blit(game->introPicture, 50, -5, 0);
  } else {
    DrawPicture(pictures[kPagePicture[page]], 40, 5, 0);
  }
  DrawSoftKeys();
}

// A picture stands in an 80-pixel column, its foot 80 pixels below y.
void IntroScreen::DrawPicture(const Image* image, i32 x, i32 y, int transparent) {
  if (!image) return;
  const i32 left = x + (kColumnWidth - image->width) / 2;
  const i32 top = y + kColumnWidth - image->height;
  if (top >= 0) {
    if (transparent) canvas->BlitTransparent(image, left, top, colours[kBackground], 0);
    else canvas->Blit(image, left, top, 0);
    return;
  }
  const i32 rows = y + 75;
  if (transparent) canvas->BlitPartTransparent(image, left, 5, 0, 0, image->width, rows, colours[kBackground], 0);
  else canvas->BlitPart(image, left, 5, 0, 0, image->width, rows, 0);
}

// With whole 0 only the last three characters are drawn: the rest already
// stands on the screen in its settled colour.
void IntroScreen::DrawPageText(const char* shown, ColourValue colour, int whole) {
  if (!fonts) return;
  fonts->Select(Fonts::kMedium, colour, colours[kBackground]);
  const i32 length = StrLen(shown);
  if (!whole && length >= 4)
    fonts->DrawTextFrom(kTextLeft, kTextTop, kTextRight, kTextBottom, shown, 0, length - 3);
  else
    fonts->DrawTextBox(kTextLeft, kTextTop, kTextRight, kTextBottom, shown, 0, 0, nullptr, nullptr);
}

void IntroScreen::DrawSoftKeys() {
  game->DrawSoftKeyBar();
  game->DrawSoftKey(colours[kLabel], pause ? "pause on" : "pause off", kSoftKeyLeft, 0, 1);
  game->DrawSoftKey(colours[kLabel], "next", kSoftKeyCentre, 0, 1);
  game->DrawSoftKey(colours[kLabel], "skip intro", kSoftKeyRight, 0, 1);
}

u32 IntroScreen::Tick(u32 frame) {
  if (!typing) return 0;
  const TypedText::Step step = text.Advance();
  if (step == TypedText::kWaiting) return 0;
  if (step == TypedText::kTypedOne) {
    text.DrawStages([this](const String& stage, ColourValue colour) { DrawPageText(stage.CStr(), colour, 0); },
                    colours[kNewest], colours[kSecondNewest], colours[kSettled]);
    return 0;
  }
  DrawPageText(text.typed.CStr(), colours[kSettled], 1);
  if (canvas) canvas->Present();
  if (pause) return 0;
  SleepTicks(kPageWaitTicks);
  return NextPage();
}

u32 IntroScreen::OnKey(u32 key, u32* extra) {
  if (IsSameFrame()) return 0;
  if (noWorld) {
    if (key != kKeyAction && key != kKeySoftRight) return 0;
    arg1 = arg2 = 0;
    kept = 0;
    return kScreenTitle;
  }
  switch (key) {
    case kKeyAction: return NextPage();
    case kKeySoftLeft:
      pause = !pause;
      DrawSoftKeys();
      return 0;
    case kKeySoftRight: return Finish();
    default: return 0;
  }
}

u32 IntroScreen::NextPage() {
  if (page >= kLastPage) return Finish();
  ++page;
  StartPage();
  DrawPage();
  return 0;
}

u32 IntroScreen::Finish() {
  if (TitleScreenOf(*game)) TitleScreenOf(*game)->StopTitleMusic();
  typing = 0;
  if (canvas) {
    canvas->Clear(colours[kBackground]);
    canvas->Blit(game->introPicture, 50, -5, 0);
  }
  const i32 steps = game->NewGame(1);
  if (steps <= 0) {
    ShowNoWorld();
    return 0;
  }
  game->BeginProgress(steps, "Loading...", 0);
  game->NewGame(0);
  arg1 = arg2 = 0;
  kept = 0;
  return kScreenAdventure;
}

// Without a world there is nothing to enter: rather than an adventure
// screen with no map, the player reads why and goes back to the title.
void IntroScreen::ShowNoWorld() {
  noWorld = 1;
  DrawNoWorld();
  if (canvas) canvas->Present();
}

// Over the title picture the loading left, as Finish drew it.
void IntroScreen::DrawNoWorld() {
  if (!canvas) return;
  canvas->Clear(colours[kBackground]);
  canvas->Blit(game->introPicture, 50, -5, 0);
  DrawPageText("The world could not be loaded, so no game can start.", colours[kSettled], 1);
  game->DrawSoftKeyBar();
  game->DrawSoftKey(colours[kLabel], "back", kSoftKeyRight, 0, 1);
}
