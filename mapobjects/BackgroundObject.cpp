/*
 * Holds one backdrop picture and the pair of remap sets that belongs to the time of day. InitEx
 * stores the day pair, LoadImages chooses the picture by the current hour, and UpdateDayNight
 * changes pair and picture together. Draw only paints what is loaded, with the variant the current
 * map names.
 */
#include "mapobjects/BackgroundObject.h"

#include "core/AdventureServices.h"
#include "core/GameCoreDrawing.h"
#include "core/Map.h"
#include "mapobjects/MapObjectClassConstants.h"
#include "mapobjects/ViewSprites.h"
#include "platform/Image.h"

BackgroundObject::BackgroundObject() { TakeClassConstants(ClassConstantsOf(kClassBackground)); }

BackgroundObject::~BackgroundObject() { BackgroundObject::UnloadImages(); }

void BackgroundObject::InitEx(GameCore* owner, i32 kind, i32 firstImageId, const char* kindName,
                              const char* kindCategoryName, RemapSet* first, RemapSet* second) {
  MapObject::InitEx(owner, kind, firstImageId, kindName, kindCategoryName, first, second);
  dayFirst = first;
  daySecond = second;
}

bool BackgroundObject::IsNightNow() const { return adventure && adventure->IsNight(); }

void BackgroundObject::LoadImages(RemapSet* shade, RemapSet* second) {
  shadeSet = shade;
  if (loaded) return;
  // For image 500 with option 1 this gives 500 by day and 501 by night.
  const i32 id = imageId + (HasNight() && IsNightNow() ? 1 : 0);  // the night picture follows the day one
  u32 total = 0;
  delete image;
  image = nullptr;
  if (game && IsRecordId(id)) game->LoadSprite(image, (u16)id, total);
  imageBytes += (i32)total;
  loaded = 1;
}

void BackgroundObject::UnloadImages() {
  delete image;
  image = nullptr;
  imageBytes = 0;
  loaded = 0;
}

void BackgroundObject::Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) {
  if (face != kBackdropFace || !adventure || !image) return;
  const Map* map = adventure->CurrentMap();
  // The map's data names the variant; a number no variant byte can hold
  // names none rather than a wrapped one.
  const i32 value = map ? map->defaultKinds[Map::kBackdrop].value : 0;
  const u8 colour = value > 0 && value <= 255 ? (u8)value : 0;
  adventure->DrawViewImageDefault(image, 0, 0, parity ? 1 : 0, colour);
}

i32 BackgroundObject::UpdateDayNight() {
  if (!HasNight()) return 0;
  const bool night = IsNightNow();
  RemapSet* wantedFirst = night ? nightFirst : dayFirst;
  RemapSet* wantedSecond = night ? nightSecond : daySecond;
  // The first set in use tells which pair is current, so nothing is reloaded while it is already
  // the wanted one.
  if (shadeSet == wantedFirst) return 0;
  shadeSet = wantedFirst;
  secondSet = wantedSecond;
  // LoadImages returns early while loaded is set, so the old picture has to go first.
  UnloadImages();
  LoadImages(wantedFirst, wantedSecond);
  return 1;
}
