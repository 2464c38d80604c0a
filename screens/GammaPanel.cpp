/*
 * Lets the player step the display gamma beside a sample scene. Open reads the stored setting and
 * borrows two map-object kinds and a monster kind, HandleKey steps the value and writes it into
 * the game's settings, and Draw paints the current state. The kinds come from the game's own
 * tables, so their load state is recorded before the preview touches them and put back when it
 * ends. Only the right soft key calls SaveSettings; Close just lets the preview go.
 */
#include "screens/GammaPanel.h"

#include <initializer_list>

#include "content/MonsterKind.h"
#include "content/MonsterKindTable.h"
#include "core/DistanceSprites.h"
#include "core/GameCore.h"
#include "mapobjects/MapObject.h"
#include "mapobjects/MapObjectRegistry.h"
#include "mapobjects/SceneryObject.h"
#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "platform/GameKey.h"
#include "platform/Image.h"
#include "platform/String.h"

namespace {

// The preview box and where its pictures stand in it.
constexpr i32 kBoxX = 63, kBoxY = 63, kBoxSize = 104;
// Two pixels of border on each side: 63 + 2 = 65, and 104 - 2 * 2 = 100.
constexpr i32 kInsideX = 65, kInsideY = 65, kInsideSize = 100;
constexpr i32 kBackdropSrcX = 40, kBackdropSrcY = 10;
constexpr i32 kMonsterX = 129, kMonsterY = 80, kMonsterDepth = 2;  // the third distance scale
// The attack picture ends at row 67 + 98 = 165, exactly the lower inside edge, 65 + 100.
constexpr i32 kAttackX = 83, kAttackY = 67, kAttackW = 64, kAttackH = 98;
// The column's nearest picture, its first columns of pixels left out.
constexpr i32 kColumnX = 65, kColumnY = 69, kColumnSkip = 15;

// The picture a scenery kind shows nearest in the view; none for a kind of
// another class or one whose pictures are not loaded.
const Image* NearestSceneryPicture(MapObject* kind) {
  if (!kind || kind->classCode != SceneryObject::kClassCode) return nullptr;
  return static_cast<SceneryObject*>(kind)->sprites.At(0);
}

}  // namespace

i32 GammaPanel::StartValue(u32 stored) {
  // The unsigned comparison also turns away a negative number stored as a huge one. 75 and 150
  // give 100, while 95 passes unchanged.
  return stored < (u32)kLowest || stored > (u32)kHighest ? kNeutral : (i32)stored;
}

void GammaPanel::DescribeValue(i32 gamma, String& out) {
  // 130 becomes "+3" and 80 becomes "-2"; %d writes the minus itself, so only the plus is added.
  out.Format("%s%d", gamma > kNeutral ? "+" : "", (gamma - kNeutral) / kStep);
}

GammaPanel::GammaPanel() = default;

void GammaPanel::Init(GameCore* owner) {
  game = owner;
  if (!game) return;
  Canvas* canvas = game->canvas;
  // Worked out once, so the game's canvas and colours have to be ready before Init.
  titleColour = game->colours[9].Value();
  textGround = game->colours[10].Value();
  describeColour = NearestColourValue(canvas, 159, 159, 159);
  valueColour = NearestColourValue(canvas, 74, 130, 198);
  softKeyColour = NearestColourValue(canvas, 183, 123, 63);
  previewFill = game->colours[1].Value();
}

void GammaPanel::Open() {
  gamma = StartValue(game ? game->settings.gamma : kNeutral);
  ShowPreview();
}

void GammaPanel::Close() { HidePreview(); }

GammaPanel::KeyResult GammaPanel::HandleKey(u32 key) {
  if (!game) return kIgnored;
  switch (key) {
    case kKeyUp:
    case kKeySoftLeft:
      // The settings may hold a value between the tens, so the step is cut at the limit: 135 goes
      // to 140, not 145. At the limit itself kChanged is still returned.
      gamma = gamma + kStep > kHighest ? kHighest : gamma + kStep;
      game->settings.gamma = (u32)gamma;
      return kChanged;
    case kKeyDown:
    case kKeyAction:
      gamma = gamma - kStep < kLowest ? kLowest : gamma - kStep;
      game->settings.gamma = (u32)gamma;
      return kChanged;
    case kKeySoftRight:
      // Stored even when no step was made, so an out-of-range setting becomes the 100 that was
      // shown.
      game->settings.gamma = (u32)gamma;
      game->SaveSettings();
      HidePreview();
      return kClosed;
    default: return kIgnored;
  }
}

// Has to run before the preview loads the kind, or the record would hold the preview's state. A
// null kind gives a record that Restore skips.
void GammaPanel::Remember(KindAsFound& found, MapObject* kind) {
  found.kind = kind;
  found.loaded = kind ? kind->loaded : 0;
  found.shade = kind ? kind->shadeSet : nullptr;
  found.second = kind ? kind->secondSet : nullptr;
}

// Loading again with the remembered sets gives a kind back the pictures
// it had; one that had none keeps none, and its sets are put back too.
void GammaPanel::Restore(const KindAsFound& found) {
  MapObject* kind = found.kind;
  if (!kind) return;
  kind->UnloadImages();
  if (found.loaded) kind->LoadImages(found.shade, found.second);
  kind->shadeSet = found.shade;
  kind->secondSet = found.second;
}

void GammaPanel::ShowPreview() {
  // A second call while the preview is up would record its own pictures as the found state.
  if (!game || previewShown) return;
  previewShown = 1;
  MapObjectRegistry* registry = game->registry;
  Remember(backdrop, registry ? registry->GetKind(kBackdropKind) : nullptr);
  Remember(column, registry ? registry->GetKind(kColumnKind) : nullptr);
  monster = game->monsterKinds ? game->monsterKinds->GetKind(kMonsterKind) : nullptr;
  monsterLoaded = monster ? monster->imagesLoaded : 0;
  monsterRemap = monster ? monster->loadRemap : nullptr;
  // The remap sets live in the registry, so nothing can be loaded without one.
  if (!registry) return;
  RemapSet* first = &registry->remapSets[0];
  // Pictures already loaded stay as they are.
  for (MapObject* kind : {backdrop.kind, column.kind})
    if (kind && !kind->loaded) kind->LoadImages(first, first);
  if (monster && !monster->imagesLoaded) monster->LoadImages(first);
}

void GammaPanel::HidePreview() {
  // The right soft key has already hidden the preview, so a Close after it must do nothing.
  if (!previewShown) return;
  previewShown = 0;
  Restore(backdrop);
  Restore(column);
  if (monster) {
    monster->UnloadImages();
    if (monsterLoaded) monster->LoadImages(monsterRemap);
    // Also covers a monster found without pictures, which is not loaded again above.
    monster->loadRemap = monsterRemap;
  }
  backdrop = KindAsFound();
  column = KindAsFound();
  monster = nullptr;
}

void GammaPanel::Draw() {
  // DrawTexts and DrawPreview rely on this check for the canvas and fonts.
  if (!game || !game->canvas || !game->fonts) return;
  Canvas* canvas = game->canvas;
  if (game->frameFill) canvas->TileFill(0, 0, 176, 220, game->frameFill);
  DrawTexts();
  DrawPreview();
  game->DrawSoftKey(softKeyColour, "+1", kSoftKeyLeft, 0, 1);
  game->DrawSoftKey(softKeyColour, "-1", kSoftKeyCentre, 0, 1);
  game->DrawSoftKey(softKeyColour, "back", kSoftKeyRight, 0, 1);
}

void GammaPanel::DrawTexts() {
  Fonts* fonts = game->fonts;
  fonts->Select(Fonts::kLarge, titleColour, textGround);
  fonts->DrawTextBox(10, 5, 210, 25, "Gamma setting", Fonts::kSingleLine, 0, nullptr, nullptr);
  fonts->Select(Fonts::kMedium, describeColour, textGround);
  fonts->DrawTextBox(10, 20, 170, 80, "Adjust the gamma setting to match what your device needs.", 0, 0, nullptr,
                     nullptr);
  String value;
  DescribeValue(gamma, value);
  fonts->Select(Fonts::kLarge, valueColour, textGround);
  fonts->DrawTextBox(0, 80, 40, 110, value.CStr(), Fonts::kRightAligned | Fonts::kSingleLine, 0, nullptr, nullptr);
}

// A backdrop, a column and the Lich show what the gamma does to dark and
// light pictures side by side.
void GammaPanel::DrawPreview() {
  Canvas* canvas = game->canvas;
  // Painted back to front: box, backdrop, column, standing monster, attack. The backdrop goes down
  // without a key colour; the pictures after it pass one.
  canvas->BevelBox(kBoxX, kBoxY, kBoxSize, kBoxSize, 2, 50, previewFill, describeColour);
  const ColourValue key = game->colours[1].Value();
  const Image* backdropImage = backdrop.kind ? backdrop.kind->GetTalkImage() : nullptr;
  if (backdropImage)
    canvas->BlitPart(backdropImage, kInsideX, kInsideY, kBackdropSrcX, kBackdropSrcY, kInsideSize, kInsideSize, 0);
  // The width test keeps at least one column to copy: a picture 40 wide gives 25, one 15 wide is
  // skipped.
  if (const Image* columnImage = NearestSceneryPicture(column.kind); columnImage && columnImage->width > kColumnSkip)
    canvas->BlitPartTransparent(columnImage, kColumnX, kColumnY, kColumnSkip, 0, columnImage->width - kColumnSkip,
                                columnImage->height, key, 0);
  if (!monster) return;
  if (const Image* standing = monster->normalImages.At(kMonsterDepth))
    canvas->BlitTransparent(standing, kMonsterX, kMonsterY, key, 0);
  if (const Image* attack = monster->attackImages.At(0))
    canvas->BlitPartTransparent(attack, kAttackX, kAttackY, 0, 0, kAttackW, kAttackH, key, 0);
}
