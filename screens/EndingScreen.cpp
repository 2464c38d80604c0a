#include "screens/EndingScreen.h"

#include "content/Item.h"
#include "content/ItemCatalogue.h"
#include "content/ItemKind.h"
#include "core/GameCore.h"
#include "core/Party.h"
#include "platform/Canvas.h"
#include "platform/DeleteAndClear.h"
#include "platform/Fonts.h"
#include "platform/GameKey.h"
#include "platform/Image.h"
#include "platform/ImageLoader.h"
#include "platform/RecordIds.h"
#include "platform/SystemWrappers.h"
#include "screens/EndingStory.h"
#include "screens/GameScreens.h"
#include "screens/TitleScreen.h"

namespace {

constexpr i32 kPictureBox = 80;
// A page waits this long after its last character when the pause is off.
constexpr u32 kPageWaitTicks = 100;
constexpr u16 kPictureRecords[] = {kIntroStoryFirstRecord, kEndingSecondPageRecord, kEndingFirstRewardRecord,
                                   kEndingSecondRewardRecord};

// The two rewards: which kind of the catalogue in which variant, and what
// makes each more than a common sword or staff.
struct Reward {
  u32 kind, variant;
  const char* name;
  u8 enchantment, amount;
  u8 damageMinBonus, damageMaxBonus;
  i32 valueBonus;
};
constexpr Reward kRewards[] = {
    {15, 4, "Power of Thessil", 129, 10, 5, 5, 10000},      // a battle sword of strength
    {13, 0, "Wisdom of Thessil", 132, 15, 10, 10, 10000},   // a war staff of intelligence
};

}  // namespace

EndingScreen::EndingScreen() {}

// Leave has already freed the pictures when the screen was left; this
// frees only what a screen still current at exit holds.
EndingScreen::~EndingScreen() { FreePictures(); }

void EndingScreen::Init(GameCore* owner) {
  game = owner;
  canvas = game->canvas;
  imageLoader = game->imageLoader;
  fonts = game->fonts;
  colours[kBackground] = game->colours[0].Value();
  colours[kLabel] = game->colours[1].Value();
  const u8 greys[] = {200, 100, 50};
  for (int i = 0; i < 3; ++i) colours[kSettled + i] = NearestColourValue(canvas, greys[i], greys[i], greys[i]);
  pauseOn = 1;
}

void EndingScreen::Enter(uintptr_t a1, uintptr_t a2) {
  Screen::Enter(a1, a2);
  FreePictures();
  for (int i = 0; i < kPictureCount; ++i) pictures[i] = imageLoader ? imageLoader->Load(kPictureRecords[i]) : nullptr;
  typing = 0;
  page = 0;
  StartPage();
  choicePhase = 0;
  choice = kNoChoice;
  Draw();
  if (TitleScreenOf(*game)) TitleScreenOf(*game)->PlayTitleMusic();
  game->tickHold = 0;
  MarkFrame();
}

void EndingScreen::Leave(u32 nextId) {
  Screen::Leave(nextId);
  if (TitleScreenOf(*game)) TitleScreenOf(*game)->StopTitleMusic();
  FreePictures();
}

void EndingScreen::FreePictures() {
  for (Image*& picture : pictures) DeleteAndClear(picture);
}

void EndingScreen::StartPage() {
  if (fonts) fonts->Select(Fonts::kMedium, colours[kSettled], colours[kSecondNewest]);
  text.StartWrapped(fonts, kEndingPages[page], kWrapWidth);
  typing = 1;
}

// The action key, or a finished page with the pause off: the next page,
// or after the last the choice under its full text.
void EndingScreen::TurnPage() {
  if (page >= kLastPage) {
    typing = 0;
    choicePhase = 1;
    text.typed.Assign(text.target);
    Draw();
    return;
  }
  ++page;
  StartPage();
  DrawPage();
}

u32 EndingScreen::Tick(u32 frame) {
  if (!typing) return 0;
  const TypedText::Step step = text.Advance();
  if (step == TypedText::kWaiting) return 0;
  if (step == TypedText::kTypedOne) {
    // The newest character dark, the one before it mid grey, older text light.
    ClearTextArea();
    text.DrawStages([this](const String& stage, ColourValue colour) { DrawTextLine(stage.CStr(), colour); },
                    colours[kNewest], colours[kSecondNewest], colours[kSettled]);
    return 0;
  }
  DrawTextLine(text.typed.CStr(), colours[kSettled]);
  if (canvas) canvas->Present();
  if (pauseOn) return 0;
  SleepTicks(kPageWaitTicks);
  TurnPage();
  return 0;
}

u32 EndingScreen::OnKey(u32 key, u32* extra) {
  if (IsSameFrame()) return 0;
  if (typing) {
    if (key == kKeySoftLeft) {
      pauseOn = !pauseOn;
      DrawSoftKeys();
    } else if (key == kKeyAction) {
      TurnPage();
    }
    return 0;
  }
  if (!choicePhase) return 0;
  if (key == '1' || key == '2') {
    choice = key == '1' ? kFirstReward : kSecondReward;
    Draw();
    return 0;
  }
  if (key == kKeyAction && choice != kNoChoice) return TakeReward();
  return 0;
}

Item* EndingScreen::CreateReward(u32 which) const {
  if (which != kFirstReward && which != kSecondReward) return nullptr;
  const Reward& reward = kRewards[which - 1];
  ItemKind* kind = game->items ? game->items->GetKind(reward.kind) : nullptr;
  Item* item = kind ? kind->CreateItem(reward.variant) : nullptr;
  if (!item) return nullptr;
  delete[] item->name;
  item->name = CopyItemText(reward.name);
  item->enchantment = reward.enchantment;
  item->amount = reward.amount;
  item->damageMinBonus = reward.damageMinBonus;
  item->damageMaxBonus = reward.damageMaxBonus;
  item->valueBonus = reward.valueBonus;
  return item;
}

// The reward into the pack (somebody carries it even when nobody can act),
// then the save screen for saving, this screen not kept under it.
u32 EndingScreen::TakeReward() {
  Item* reward = CreateReward((u32)choice);
  if (game->party) game->party->GiveItem(reward);
  else delete reward;
  arg1 = 1;
  arg2 = 0;
  kept = 0;
  return kScreenSaveLoad;
}

void EndingScreen::Draw() {
  DrawPage();
  DrawTextLine(text.typed.CStr(), colours[kSettled]);
  if (!choicePhase) return;
  if (fonts) {
    fonts->Select(Fonts::kMedium, colours[kSettled], colours[kBackground]);
    fonts->DrawTextBox(5, 170, 176, 200, "(choose one of the pictures above...)", 0, 0, nullptr, nullptr);
  }
  if (choice != kNoChoice) DrawSoftKeys();
}

void EndingScreen::DrawPage() {
  if (!canvas) return;
  canvas->Clear(colours[kBackground]);
  if (page < kLastPage) {
    DrawPicture(pictures[page == 0 ? kFirstPagePicture : kSecondPagePicture], 48, 5);
  } else {
    DrawChoices();
  }
  if (!choicePhase) DrawSoftKeys();
}

// The two rewards side by side under their numbers, the chosen one framed.
void EndingScreen::DrawChoices() {
  const ColourValue white = colours[kLabel];
  if (choice == kFirstReward) canvas->Frame(2, 2, 86, 86, 2, white);
  DrawChoiceLabel("1", 7, 80);
  DrawPicture(pictures[kFirstRewardPicture], 5, 5);
  if (choice == kSecondReward) canvas->Frame(87, 2, 86, 86, 2, white);
  DrawChoiceLabel("2", 92, 165);
  DrawPicture(pictures[kSecondRewardPicture], 90, 5);
}

void EndingScreen::DrawChoiceLabel(const char* digit, i32 left, i32 right) {
  if (!fonts) return;
  String label(digit);
  GameCore::UseAltDigitsA(label);
  fonts->Select(Fonts::kMedium, colours[kLabel], colours[kBackground]);
  fonts->DrawCentred(left, 5, right, 20, label.CStr(), 0, nullptr, nullptr);
}

// A picture stands in an 80 x 80 box at (x, y), centred across and its
// foot on the box's bottom; a taller one loses its top above row 5.
void EndingScreen::DrawPicture(const Image* image, i32 x, i32 y) {
  if (!image || !canvas) return;
  const i32 left = image->width <= kPictureBox ? x + (kPictureBox - image->width) / 2
                                               : x - (image->width - kPictureBox) / 2;
  const i32 top = y + kPictureBox - image->height;
  if (top >= 0) {
    canvas->Blit(image, left, top, 0);
    return;
  }
  const i32 rows = top + image->height - 5;
  if (rows > 0) canvas->BlitPart(image, left, 5, 0, 0, image->width, rows, 0);
}

void EndingScreen::ClearTextArea() {
  if (canvas) canvas->FillRect(kTextLeft, kTextTop, kWrapWidth, 110, colours[kBackground]);
}

void EndingScreen::DrawTextLine(const char* shown, ColourValue colour) {
  if (!fonts) return;
  fonts->Select(Fonts::kMedium, colour, colours[kBackground]);
  fonts->DrawTextBox(kTextLeft, kTextTop, kTextRight, kTextBottom, shown, 0, 0, nullptr, nullptr);
}

void EndingScreen::DrawSoftKeys() {
  game->DrawSoftKeyBar();
  const ColourValue white = colours[kLabel];
  if (!choicePhase) {
    game->DrawSoftKey(white, pauseOn ? "pause on" : "pause off", kSoftKeyLeft, 0, 1);
    game->DrawSoftKey(white, "next", kSoftKeyCentre, 0, 1);
  } else if (choice != kNoChoice) {
    game->DrawSoftKey(white, "ok", kSoftKeyCentre, 0, 1);
  }
}
