// The adventure screen's pictures and its life as a screen: what Init
// loads for the panel, what Enter sets up for a new or a loaded game and
// what Leave lets go of.
#include "adventure/AdventureScreen.h"

#include "core/GameCore.h"
#include "core/Character.h"
#include "core/Map.h"
#include "core/Party.h"
#include "platform/GameKey.h"
#include "platform/Canvas.h"
#include "platform/Clock.h"
#include "platform/Image.h"
#include "platform/ImageLoader.h"

void AdventureScreen::LoadPanelImages() {
  ImageLoader* loader = game ? game->imageLoader : nullptr;
  LoadImageInto(loader, panelImage, kBottomPanelRecord);
  for (u16 facing = 0; facing < 4; ++facing) LoadImageInto(loader, compassImages[facing], kCompassFirstRecord + facing);
  LoadImageInto(loader, hpBarImage, kHpBarRecord);
  LoadImageInto(loader, spBarImage, kSpBarRecord);
  for (u16 i = 0; i < kPartyEffectIcons; ++i) LoadImageInto(loader, effectIcons[i], kPartyEffectIconFirstRecord + i);
  LoadImageInto(loader, hitMarkImage, kHitMarkRecord);
  LoadImageInto(loader, poisonMarkImage, kPoisonMarkRecord);
  LoadImageInto(loader, spellBookHeader, kSpellBookHeaderRecord);
  LoadImageInto(loader, spellBookTile, kSpellBookTileRecord);
}

void AdventureScreen::FreePanelImages() {
  ReleaseImage(panelImage);
  for (Image*& compass : compassImages) ReleaseImage(compass);
  ReleaseImage(hpBarImage);
  ReleaseImage(spBarImage);
  for (Image*& icon : effectIcons) ReleaseImage(icon);
  ReleaseImage(hitMarkImage);
  ReleaseImage(poisonMarkImage);
  ReleaseImage(spellBookHeader);
  ReleaseImage(spellBookTile);
}

void AdventureScreen::Enter(uintptr_t a1, uintptr_t a2) {
  Screen::Enter(a1, a2);
  active = 1;
  overlay = kOverlayNone;
  parityA = 0;
  parityB = 0;
  parityC = 1;
  // Only a new game starts outside a round with nobody chosen; a loaded
  // one keeps what its saved state restored.
  if (a1 == 0) {
    roundFlag = 0;
    activeCharacter = -1;
    turnMarker = -1;
  }
  // Nothing of the last visit stays over the view. A flight left from it
  // is deleted, not only forgotten.
  messageShown = 0;
  message.Clear();
  messageBoxUp = 0;
  questionUp = 0;
  travelListUp = 0;
  hotSpotCount = 0;
  busyCounter = 0;
  busyMark = 0;
  RemoveViewRecord(flyingEffect);
  viewRedrawRequest = 0;
  drawingPass = 0;
  ResetViewClip();
  monstersTurnPending = 0;
  lastKeySecond = NowSeconds();
  ambientMark = lastKeySecond;
  ambientMonsterKind = nullptr;
  demonicKindNear = 0;
  LoadAutomapImages();
  // A game just loaded tells what its save holds that the game could not
  // bring back as stored (a world whose add-on is missing, a map gone or
  // a place lost), once, in as many pages as it takes.
  if (a1 != 0 && game && game->loadNotice.Count() > 0) {
    ShowMessageBoxPages(game->loadNotice);
    game->loadNotice.Reset();
  }
  // A save made before a level was told (the game left for the title
  // menu with the magic stone's message on the bar) tells it as the game
  // first stands, after the notice's pages.
  if (a1 != 0) CheckLevelUp();
  Draw();
  if (game) game->tickHold = 0;
  MarkFrame();
  if (a1 == 0) SelectCharacter(0, 0);
}

void AdventureScreen::Leave(u32 nextId) {
  // What the screen frees here is set to none, so a second Leave (the
  // destructor's) finds nothing left to free.
  active = 0;
  FreeAutomapImages();
  Screen::Leave(nextId);
}

void AdventureScreen::Resume() {
  if (game) game->tickHold = 0;
  // What was handed to the screen above (a request it has deleted) is gone.
  arg1 = 0;
  arg2 = 0;
  overlay = kOverlayNone;
  lastKeySecond = NowSeconds();
  ambientMark = lastKeySecond;
  // A screen above may have let go of the chosen member (the inn keeps its
  // own choice in it): nobody chosen stays so until a digit or a soft key
  // chooses; only a member who left an empty slot behind gives way.
  FixActiveCharacter();
  // A message left on the bar told what gave the level (the magic stone's
  // touch); its box takes the message's place, as the message's "ok"
  // brings it in play, so that none of the bar shows under the box.
  if (CheckLevelUp() && messageShown) ShowMessage(nullptr, defaultMessageColour);
  Draw();
  // A member who has acted gives the round on; while that member's arrow or
  // spell is still in flight its landing does, and a turn given on here as
  // well would pass over the member who acts next.
  if (roundFlag && !busyCounter) {
    Party* party = game ? game->party : nullptr;
    Character* member = party && activeCharacter >= 0 && activeCharacter < kPartySize
                            ? party->members[activeCharacter]
                            : nullptr;
    if (!member || !member->roundFlag) {
      if (!EndRoundIfClear()) NextActor();
    }
  }
  MarkFrame();
}

void AdventureScreen::Draw() {
  if (!active || !game || !game->canvas) return;
  game->canvas->Clear(game->colours[0].Value());
  if (!backgroundObject) return;
  RedrawView();
  DrawBottomPanel();
  // A box over the view may reach down over the panel's top rows: it goes
  // back over the panel whole, as it stood when it opened.
  if (const u32 box = OpenViewBox(); box && overlay == kOverlayNone) DrawViewBox(box);
  if (overlay == kOverlayAutomap) OpenAutomap();
  else if (overlay == kOverlaySpellBook) DrawSpellBook(18, 20);
}
