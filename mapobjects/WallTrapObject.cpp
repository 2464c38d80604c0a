#include "mapobjects/WallTrapObject.h"

#include <cstdint>

#include "content/SpellTable.h"
#include "core/AdventureServices.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "core/Party.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectClassConstants.h"

WallTrapObject::WallTrapObject() { TakeClassConstants(ClassConstantsOf(kClassWallTrap)); }

WallTrapObject::~WallTrapObject() { UnloadImages(); }

WallMountedStyle WallTrapObject::Style() {
  WallMountedStyle style;
  // A third down its wall, on far side walls too.
  style.farRow = WallMountedStyle::kFarRowThirdDown;
  return style;
}

void WallTrapObject::LoadImages(RemapSet* shade, RemapSet* second) {
  shadeSet = shade;
  if (loaded) return;
  u32 total = 0;
  sprites.LoadAll(game, imageId, shade, 1, 1, total);
  imageBytes += (i32)total;
  loaded = 1;
}

void WallTrapObject::UnloadImages() {
  sprites.Free();
  imageBytes = 0;
  loaded = 0;
}

void WallTrapObject::InitArea(MapArea* area) {
  if (area) area->value = 1;
}

void WallTrapObject::Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) {
  DrawWallMounted(*this, Style(), sprites, depth, column, face, side, cell);
}

void WallTrapObject::Run(MapArea* area) {
  if (!area || !adventure || !game) return;
  Map* map = adventure->CurrentMap();
  if (!map) return;
  if (area->value < 2 && game->party) {
    const i32 level = game->party->GetMaxLevel();
    area->value = (i16)(level > INT16_MAX ? INT16_MAX : level);
  }
  Spell* spell = game->spells ? game->spells->GetSpell(kFireball) : nullptr;
  i32 x = 0, y = 0, side = -1;
  if (!spell || !map->FindAreaCell(area->id, x, y, side)) return;
  if (!map->ClearStepsTo(x, y)) return;
  // Only an opening ahead that faces the party shoots: six cells off, or
  // turned away, a flight would start on the party's own cell.
  const i32 steps = map->StepsToCell(x, y, side);
  if (steps < 1 || steps > 5) return;
  // A flight already in the air refuses a second one; only a flight that
  // started holds the view busy and is heard.
  if (!adventure->StartFlyingEffect(spell, steps, 0, 0, 0, area, 0)) return;
  adventure->BeginViewAnimation();
  adventure->PlayCastSound(spell);
}
