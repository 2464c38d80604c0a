#include "adventure/AdventureScreen.h"

#include "core/GameCore.h"
#include "mapobjects/MapObject.h"
#include "platform/Canvas.h"
#include "platform/Clock.h"
#include "platform/Image.h"

AdventureScreen::AdventureScreen() = default;

AdventureScreen::~AdventureScreen() {
  FreePanelImages();
  FreeAutomapImages();
  delete flyingEffect;
  delete viewImage;
  FreeSounds();
}

void AdventureScreen::Init(GameCore* owner) {
  game = owner;
  LoadSounds();
  LoadPanelImages();
  InitBoxColours();
  CopyPanelColours();
  InitTravelList();
  InitSpellBook();
  CreateViewImage();
  // The animation clock: the step counter starts at the clock's second,
  // so the first steps differ from any mark left at 0.
  lastTickFrame = 0;
  lastStepFrame = 0;
  stepCounter = NowSeconds();
  lastClockSecond = 0;
  animationStep = 0;
  busyCounter = 0;
  busyMark = 0;
}

void AdventureScreen::InitBoxColours() {
  // Messages are white unless a script chooses; every box's text has the
  // same dark grey second colour.
  defaultMessageColour = game ? game->colours[1].Value() : 0;
  messageColour = defaultMessageColour;
  const u8 shadowIndex = game && game->canvas ? game->canvas->NearestColour(63, 63, 63) : 0;
  textShadowColour = MakeColourValue(63, 63, 63, shadowIndex);
}
