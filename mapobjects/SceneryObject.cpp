/*
 * Draws scenery that stands on a cell's floor, picked by depth from one set of pictures, and runs
 * the magic stone, which changes one party member once. LoadImages fills the sprites that Draw and
 * Animate pick from. The stone's spent mark is kept in the area's state and not in this object, so
 * it goes with the placement.
 */
#include "mapobjects/SceneryObject.h"

#include "core/AdventureServices.h"
#include "core/Character.h"
#include "core/GameCore.h"
#include "core/MapCell.h"
#include "core/Party.h"
#include "mapobjects/FloorStanding.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectClassConstants.h"
#include "mapobjects/MapObjectRegistry.h"
#include "mapobjects/ViewSprites.h"
#include "platform/Image.h"
#include "platform/RecordIds.h"

SceneryObject::SceneryObject() { TakeClassConstants(ClassConstantsOf(kClassScenery)); }

// With the obstacle option the kind blocks unless its area is hidden.
i32 SceneryObject::IsBlocking(MapArea* area) {
  if (!(options & kOptionObstacle)) return 0;
  // A null area counts as visible, so an obstacle asked about without its area still blocks.
  return !area || area->IsVisible() ? 1 : 0;
}

void SceneryObject::MakeSolid() {
  actionMask = (actionMask & ~(u32)(kActionEnter | kActionLeave)) | kActionUse | kActionBump;
  flags &= ~(u32)kFlagPileReachable;
}

SceneryObject::~SceneryObject() { UnloadImages(); }

void SceneryObject::LoadImages(RemapSet* shade, RemapSet* second) {
  // The shade set is replaced even when the pictures are already loaded; the early return only
  // keeps them from loading twice.
  shadeSet = shade;
  if (loaded) return;
  u32 total = 0;
  if (game && IsRecordId(imageId)) game->LoadDistanceSprites(sprites, (u16)imageId, shade, 1, nullptr, total);
  imageBytes += (i32)total;
  loaded = 1;
}

void SceneryObject::UnloadImages() {
  sprites.Free();
  imageBytes = 0;
  loaded = 0;
}

void SceneryObject::Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) {
  if (depth < 1 || face != 0) return;
  DrawStandingOnFloor(*this, SpriteForDepth(sprites, depth), area, depth, column, cell, IsBlocking(area));
}

i32 SceneryObject::Animate(MapArea* area, MapCell* cell, i32 side, Image* image, i32 depth, i32 column, i32 face, i32 x,
                   i32 y) {
  if (depth >= 1) DrawStandingSprite(*this, SpriteForDepth(sprites, depth), x, y, cell);
  return 0;
}

i32 SceneryObject::OnUse(MapArea* area, MapCell* cell, u32* redraw) {
  if (redraw) *redraw = 0;
  if (!area || !(options & kOptionMagicStone) || !area->IsVisible() || !adventure) return 0;
  Character* member = area->state == 0 && game && game->party ? game->party->GetRandomLivingMember() : nullptr;
  // Nobody alive touches it; a member at the highest level gains nothing,
  // and the stone keeps its gift for another.
  if (area->state == 0 && !member) return 0;
  // A nonzero state is tested first because member is then null; a spent stone and a member at the
  // highest level share this answer.
  if (area->state || member->level >= kMaxCharacterLevel) {
    adventure->ShowMessageDefault("You're touching the stone, but nothing happens.");
    adventure->PlaySound(kSoundMessage);
    return 0;
  }
  member->SetXpToNextLevel();
  adventure->ShowMessageDefault("By touching the magic stone, one of the characters reached the next level.");
  adventure->PlaySound(kSoundMagicHappen);
  // Only this path spends the stone and asks for a redraw.
  area->state = 1;
  if (redraw) *redraw = 1;
  return 0;
}
