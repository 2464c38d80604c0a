/*
 * Stands a flower on the floor and hands the party an item when it is picked. One set of sprites
 * serves both Draw and Animate, and it is empty until LoadImages has run. What lasts between uses
 * is kept in the area, not in the object: its time records the last picking, and its text may
 * supply a tag for the item.
 */
#include "mapobjects/HerbFlowerObject.h"

#include "content/Item.h"
#include "content/ItemCatalogue.h"
#include "core/AdventureServices.h"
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
#include "platform/String.h"

HerbFlowerObject::HerbFlowerObject() { TakeClassConstants(ClassConstantsOf(kClassHerbFlower)); }

// With the obstacle option the kind blocks unless its area is hidden.
i32 HerbFlowerObject::IsBlocking(MapArea* area) {
  if (!(options & kOptionObstacle)) return 0;
  // Without an area there is nothing that could be hidden, so the obstacle still blocks.
  return !area || area->IsVisible() ? 1 : 0;
}

HerbFlowerObject::~HerbFlowerObject() { UnloadImages(); }

void HerbFlowerObject::LoadImages(RemapSet* shade, RemapSet* second) {
  shadeSet = shade;
  if (loaded) return;
  u32 total = 0;
  if (game && IsRecordId(imageId)) game->LoadDistanceSprites(sprites, (u16)imageId, shade, 1, nullptr, total);
  imageBytes += (i32)total;
  // Set even when no picture was loaded, so later calls return early until UnloadImages clears it.
  loaded = 1;
}

void HerbFlowerObject::UnloadImages() {
  sprites.Free();
  imageBytes = 0;
  loaded = 0;
}

void HerbFlowerObject::Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) {
  if (depth < 1 || face != 0) return;
  DrawStandingOnFloor(*this, SpriteForDepth(sprites, depth), area, depth, column, cell, 0);
}

i32 HerbFlowerObject::Animate(MapArea* area, MapCell* cell, i32 side, Image* image, i32 depth, i32 column, i32 face, i32 x,
                   i32 y) {
  if (depth >= 1) DrawStandingSprite(*this, SpriteForDepth(sprites, depth), x, y, cell);
  return 0;
}

i32 HerbFlowerObject::OnUse(MapArea* area, MapCell* cell, u32* redraw) {
  if (redraw) *redraw = 0;
  if (!area || !itemKind || !area->IsVisible() || !adventure || !game || !game->party) return 0;
  // A time of 0 counts as never picked. At 23 hours since the last picking the party is refused,
  // at 24 this check passes.
  if (area->time && adventure->GetHoursSince(area->time) < kRegrowHours) {
    adventure->ShowMessageDefault("You can't find seasoned flowers.");
    return 0;
  }
  // Nobody able to pick them: the flowers stay, and their day with them.
  if (game->party->IsDisabled()) return 0;
  Item* item = game->items ? game->items->CreateItem(itemKind, 0) : nullptr;
  // Leaving before the time is set keeps the flower ready for another try at once.
  if (!item) return 0;
  adventure->ShowMessageDefault("You pick seasoned flowers.");
  if (area->text && area->text[0]) {
    // A tagged flower belongs to a quest of the current world.
    String tag;
    game->party->QualifyTag(area->text, tag);
    delete[] item->tag;
    item->tag = CopyItemText(tag.CStr());
  }
  game->party->GiveItem(item);
  area->time = adventure->GetGameTime();
  return 0;
}
