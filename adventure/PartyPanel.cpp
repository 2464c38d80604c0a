// The bottom panel under the view: the four party slots with their
// portraits, marks and bars, the compass and the mini map; and the choice
// of the member who acts, whose own digit opens the character screen.
#include "adventure/AdventureScreen.h"

#include "adventure/CharacterScreenRequest.h"
#include "content/ItemList.h"
#include "core/Character.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "core/Party.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObject.h"
#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "platform/Image.h"

namespace {

struct SlotPlace {
  i32 x, y, hpX, hpY, spX, spY;
};

// Front left, front right, back left, back right: portraits at the outer
// edges, their bars towards the middle.
constexpr SlotPlace kSlotPlaces[kPartySize] = {
    {3, 124, 43, 124, 53, 124},
    {137, 124, 117, 124, 127, 124},
    {3, 164, 43, 164, 53, 164},
    {137, 164, 117, 164, 127, 164},
};

// A portrait is 36 x 36 inside its black square; the damage number sits in
// the dark middle of the hit mark; the poison mark covers the lower rows.
constexpr i32 kPortraitSquare = 38;
constexpr i32 kActiveFrame = 37;
constexpr i32 kRoundFrame = 35;
constexpr i32 kPoisonMarkRow = 20;
constexpr i32 kBarCapRows = 3;
// The party-effect icons over the view's lower corners.
constexpr i32 kEffectIconsX = 1, kEffectIconsBottom = 85, kEffectIconStep = 17;
constexpr i32 kCurseIconX = 158, kCurseIcon = 5;

}  // namespace

u32 AdventureScreen::GetPartyMemberPlace(i32 slot, i32* x, i32* y, i32* hpX, i32* hpY, i32* spX, i32* spY) {
  if (slot < 0 || slot >= kPartySize) return 0;
  const SlotPlace& place = kSlotPlaces[slot];
  if (x) *x = place.x;
  if (y) *y = place.y;
  if (hpX) *hpX = place.hpX;
  if (hpY) *hpY = place.hpY;
  if (spX) *spX = place.spX;
  if (spY) *spY = place.spY;
  return 1;
}

Character* AdventureScreen::DrawPartyMember(i32 slot, i32 x, i32 y) {
  Canvas* canvas = game ? game->canvas : nullptr;
  Party* party = game ? game->party : nullptr;
  if (!canvas || slot < 0 || slot >= kPartySize) return nullptr;
  canvas->FillRect(x - 1, y - 1, kPortraitSquare, kPortraitSquare, game->colours[0].Value());
  Character* member = party ? party->members[slot] : nullptr;
  if (!member) return nullptr;
  const ColourValue white = WhiteKey();
  if (member->IsDead()) {
    if (game->deadPortrait) canvas->Blit(game->deadPortrait, x, y, 0);
  } else {
    Image* portrait = member->GetPortrait();
    const int grey = member->IsParalyzed() && game->allDarkGray;
    if (grey) canvas->SetRemapFrom(game->allDarkGray);
    if (portrait) canvas->Blit(portrait, x, y, 0);
    if (grey) canvas->ResetRemap();
    if (member->GetPoison() && poisonMarkImage)
      canvas->BlitTransparent(poisonMarkImage, x, y + kPoisonMarkRow, white, 0);
  }
  if (slot == activeCharacter) canvas->Frame(x - 1, y - 1, kActiveFrame, kActiveFrame, 1, white);
  if (member->IsDead()) return member;
  if (roundFlag) {
    const ColourValue mayAct = MakeColourValue(0, 200, 0, canvas->NearestColour(0, 200, 0));
    const ColourValue acted = MakeColourValue(255, 0, 0, canvas->NearestColour(255, 0, 0));
    canvas->Frame(x, y, kRoundFrame, kRoundFrame, 2, member->roundFlag ? mayAct : acted);
  }
  if ((member->flags & kCharacterHitMarker) && hitMarkImage) {
    canvas->BlitTransparent(hitMarkImage, x, y, white, 0);
    if (game->fonts) {
      String damage;
      damage.Format("%u", member->shownDamage);
      GameCore::UseAltDigitsA(damage);
      game->fonts->Select(0, white, game->colours[0].Value());
      game->fonts->DrawCentred(x + 7, y + 12, x + 30, y + 22, damage.CStr(), 0, nullptr, nullptr);
    }
  }
  return member;
}

AdventureScreen::BarLayout AdventureScreen::LayOutBar(i32 value, i32 maximum, i32 height) {
  BarLayout bar{0, 0, 0, 0, 0};
  if (height <= 0) return bar;
  // A negative value (hit points below 0 on the way to death) is empty.
  if (value < 0) value = 0;
  if (maximum > 0 && value >= maximum) {
    bar.whole = 1;
    return bar;
  }
  const i64 divisor = maximum > value ? maximum : maximum == 0 ? 1 : maximum;
  const i64 filled = (i64)value * height / divisor;
  if (filled >= height) {
    bar.whole = 1;
    return bar;
  }
  const i32 rows = (i32)filled;
  bar.blackRows = height - rows;
  if (rows > kBarCapRows) {
    // Full cap, then the picture's lower rows below it.
    bar.capRows = kBarCapRows;
    bar.bodyFrom = height - rows + kBarCapRows;
    bar.bodyRows = rows - kBarCapRows;
  } else {
    // Too short for cap and body: the first rows of the picture.
    bar.capRows = rows;
  }
  return bar;
}

void AdventureScreen::DrawBar(i32 value, i32 maximum, const Image* image, i32 x, i32 y) {
  Canvas* canvas = game ? game->canvas : nullptr;
  if (!canvas || !image || image->width <= 0 || image->height <= 0) return;
  const BarLayout bar = LayOutBar(value, maximum, image->height);
  if (bar.whole) {
    canvas->Blit(image, x, y, 0);
    return;
  }
  canvas->FillRect(x, y, image->width, bar.blackRows, game->colours[0].Value());
  const i32 top = y + bar.blackRows;
  if (bar.capRows) canvas->BlitPart(image, x, top, 0, 0, image->width, bar.capRows, 0);
  if (bar.bodyRows) canvas->BlitPart(image, x, top + bar.capRows, 0, bar.bodyFrom, image->width, bar.bodyRows, 0);
}

void AdventureScreen::DrawPartyMemberSlot(i32 slot) {
  i32 x = 0, y = 0, hpX = 0, hpY = 0, spX = 0, spY = 0;
  if (!GetPartyMemberPlace(slot, &x, &y, &hpX, &hpY, &spX, &spY)) return;
  Character* member = DrawPartyMember(slot, x, y);
  if (!member) return;
  if (member->IsDead()) {
    DrawBar(0, 0, hpBarImage, hpX, hpY);
    DrawBar(0, 0, spBarImage, spX, spY);
    return;
  }
  DrawBar(member->hp, member->maxHp, hpBarImage, hpX, hpY);
  DrawBar(member->sp, member->maxSp, spBarImage, spX, spY);
}

void AdventureScreen::RedrawPartySlots() {
  Party* party = game ? game->party : nullptr;
  if (!party || overlay == kOverlayAutomap) return;
  for (i32 slot = 0; slot < kPartySize; ++slot)
    if (party->members[slot]) DrawPartyMemberSlot(slot);
}

void AdventureScreen::DrawBottomPanel() {
  Canvas* canvas = game ? game->canvas : nullptr;
  if (!canvas) return;
  if (panelImage) canvas->Blit(panelImage, 0, kPanelTop, 0);
  DrawCompass();
  RedrawPartySlots();
  DrawMiniMapPanel();
  DrawSoftKeys();
}

void AdventureScreen::DrawCompass() {
  if (!currentMap || !game || !game->canvas) return;
  const i32 facing = currentMap->facing;
  if (facing < 0 || facing > 3 || !compassImages[facing]) return;
  // In a round the compass gives way to the battle: its place shows the
  // panel's own picture, so a turn in the round leaves no compass pointing
  // the old way.
  if (roundFlag) {
    if (panelImage)
      game->canvas->BlitPart(panelImage, kCompassX, kCompassY, kCompassX, kCompassY - kPanelTop,
                             compassImages[facing]->width, compassImages[facing]->height, 0);
    return;
  }
  game->canvas->Blit(compassImages[facing], kCompassX, kCompassY, 0);
}

void AdventureScreen::DrawPartyEffectIcons() {
  Party* party = game ? game->party : nullptr;
  Canvas* canvas = game ? game->canvas : nullptr;
  if (!party || !canvas) return;
  // The party's effects stack up the left edge over the view, each shown
  // one taking the next place; the curse stands alone on the right.
  struct EffectIcon {
    u32 effect;
    i32 icon;  // index of the icon from its first record
  };
  static constexpr EffectIcon kLeftColumn[] = {
      {kEffectBless, 0}, {kEffectStoneSkin, 2}, {kEffectBerserk, 3}, {kEffectMentalShield, 4}, {kEffectFirewall, 1}};
  const ColourValue white = WhiteKey();
  i32 y = kEffectIconsBottom;
  for (const EffectIcon& shown : kLeftColumn) {
    if (!party->GetEffect(shown.effect)) continue;
    if (effectIcons[shown.icon]) canvas->BlitTransparent(effectIcons[shown.icon], kEffectIconsX, y, white, 0);
    y -= kEffectIconStep;
  }
  if (party->GetEffect(kEffectCurse) && effectIcons[kCurseIcon])
    canvas->BlitTransparent(effectIcons[kCurseIcon], kCurseIconX, kEffectIconsBottom, white, 0);
}

void AdventureScreen::UpdatePartyHitMarkers() {
  Party* party = game ? game->party : nullptr;
  if (!party) return;
  for (i32 slot = 0; slot < kPartySize; ++slot) {
    Character* member = party->members[slot];
    if (member && member->UpdateHitMarker()) DrawPartyMemberSlot(slot);
  }
}

void AdventureScreen::DrawMiniMapPanel() { DrawAutomap(kMiniMapX, kMiniMapY, 0, 1, 1); }

u32 AdventureScreen::SelectCharacter(i32 slot, u32 withSound) {
  // A message in the bar goes with any choice.
  if (messageShown) {
    messageShown = 0;
    Draw();
    CheckLevelUp();
    return 0;
  }
  Party* party = game ? game->party : nullptr;
  if (!party || slot < 0 || slot >= kPartySize || !party->members[slot]) return 0;
  // The active member's own digit opens their screen, but only once they
  // are also the turn marker and the actor, as any choice makes them.
  const u32 opensScreen = slot == activeCharacter && overlay != kOverlaySpellBook;
  const i32 previous = activeCharacter;
  if (previous >= 0 && previous != slot) {
    activeCharacter = -1;
    DrawPartyMemberSlot(previous);
  }
  activeCharacter = slot;
  if (!roundFlag) turnMarker = slot;
  actor = party->members[slot];
  DrawPartyMemberSlot(slot);
  if (opensScreen) return OpenMemberScreen(slot);
  if (withSound) PlaySound(kSoundClick);
  DrawSoftKeys();
  return 0;
}

u32 AdventureScreen::CheckLevelUp() {
  if (!ShowLevelUpMessage(LevelsDueUntold())) return 0;
  Draw();
  return 1;
}

u32 AdventureScreen::CheckLevelUpAfterTheReport() {
  if (!messageShown) return CheckLevelUp();
  // The box would stand over the bar's upper lines, and the next soft key
  // would take the report away half read.
  const String report(message);
  if (!ShowLevelUpMessage(LevelsDueUntold(), report.CStr())) return 0;
  ShowMessage(nullptr, defaultMessageColour);
  Draw();
  return 1;
}

u32 AdventureScreen::OpenMemberScreen(i32 slot) {
  // The floor is offered unless the cell's own object stands over it: an
  // object that does not let the pile be reached, and is shown.
  MapCell* cell = currentMap ? PartyCell() : nullptr;
  const u32 covered = IsFloorPileCovered(cell);
  ItemList* pile = nullptr;
  if (cell && !covered) {
    pile = cell->pile ? currentMap->FindPile(cell->pile) : nullptr;
    if (!pile) pile = new ItemList(game);
  }
  CaptureViewImage();
  CharacterScreenRequest* request = new CharacterScreenRequest;
  request->memberIndex = slot;
  request->items = pile;
  request->owner = backgroundObject;
  return HandToCharacterScreen(request);
}
