/*
 * Shows stairs, ladders and wall openings in the view and moves the party when it bumps into them.
 * To draw, ChoosePicture names a picture set and a copy for the distance, SetOf turns that into
 * loaded sprites, and Place computes the position from the registry's geometry tables. The inCell
 * value given to the constructor decides the class constants, the sprites loaded and the rules
 * followed. OnBump splits the area's text into target and question, then either asks first or
 * changes the map at once.
 */
#include "mapobjects/StairsObject.h"

#include "core/AdventureServices.h"
#include "core/GameCore.h"
#include "core/MapCell.h"
#include "core/World.h"
#include "mapobjects/AreaTarget.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectClassConstants.h"
#include "mapobjects/MapObjectRegistry.h"
#include "mapobjects/ViewSprites.h"
#include "platform/Image.h"
#include "platform/RecordIds.h"

namespace {

i32 Max(i32 a, i32 b) { return a > b ? a : b; }

}  // namespace

StairsObject::StairsObject(u32 inCellValue) : inCell(inCellValue) {
  TakeClassConstants(inCell ? ClassConstantsOf(kClassStairs) : WallOpeningStairsConstants());
}

StairsObject::~StairsObject() { UnloadImages(); }

void StairsObject::LoadImages(RemapSet* shade, RemapSet* second) {
  shadeSet = shade;
  if (loaded) return;
  u32 total = 0;
  // An opening takes three records in a row, id to id + 2, so the last one must be valid too.
  // In-cell stairs pass the same check though they load only the first.
  if (game && IsRecordId(imageId) && IsRecordId(imageId + 2)) {
    const u16 id = (u16)imageId;
    if (inCell) {
      game->LoadDistanceSprites(stairSprites, id, shade, 0, nullptr, total);
    } else {
      game->LoadDistanceSprites(frontSprites, id, shade, 1, nullptr, total);
      game->LoadDistanceSprites(sideSprites, (u16)(id + 1), shade, 1, nullptr, total);
      game->LoadDistanceSprites3(farSideSprites, (u16)(id + 2), shade, total);
    }
  }
  imageBytes += (i32)total;
  loaded = 1;
}

void StairsObject::UnloadImages() {
  stairSprites.Free();
  frontSprites.Free();
  sideSprites.Free();
  farSideSprites.Free();
  imageBytes = 0;
  loaded = 0;
}

PictureChoice StairsObject::ChoosePicture(u32 inCell, i32 depth, i32 column, i32 face) {
  PictureChoice choice;
  if (depth < 1 || depth > 5) return choice;
  if (inCell) {
    // In-cell stairs are chosen only in the middle column; for the others the choice keeps its
    // defaults.
    if (column == 2) choice = {PictureChoice::kFront, depth - 1};
  } else if (face == 0) {
    choice = {PictureChoice::kFront, depth - 1};
  } else if (column == 1 || column == 3) {
    choice = {PictureChoice::kSide, depth - 1};
  } else if ((column == 0 || column == 4) && (depth == 3 || depth == 4)) {
    // The far side pictures start at depth 3, so depth 3 takes copy 0 and depth 4 takes copy 1.
    choice = {PictureChoice::kFarSide, depth - 3};
  }
  return choice;
}

ViewPlacement StairsObject::Place(u32 inCell, u32 options, const PictureChoice& choice, i32 depth, i32 column, i32 face,
                                  const MapObjectRegistry& geometry, i32 w, i32 h) {
  auto G = [&geometry](i32 table, i32 d) { return geometry.GetGeometry(table, d); };
  const i32 d = depth, c = column;
  // A picture stands a third of the way down the wall's height, never
  // above the wall's top.
  const i32 standingY = Max(G(11, d) + (G(9, d) - h) / 3, G(11, d));
  ViewPlacement place;
  if (choice.set == PictureChoice::kFront && inCell) {
    place.x = G(1, d) + (G(0, d) - w) / 2;
    // A ladder's position does not depend on its height: its top goes 10 above the wall's top at
    // depth 1 and 2 above it at depth 5.
    place.y = options & kOptionLadder ? G(11, d) - (6 - d) * 2 : standingY;
  } else if (choice.set == PictureChoice::kFront) {
    // Each column away from the middle one shifts the picture by a whole wall width; within that
    // width it is centred.
    place.x = (c - 2) * G(0, d) + (G(0, d) - w) / 2 + G(1, d);
    place.y = standingY;
  } else if (choice.set == PictureChoice::kSide) {
    // The depth terms lower the picture by 8 - 6 = 2 at depth 1 and raise it by 2 at depth 5,
    // before it is held at the wall's top.
    place.y = Max(G(11, d) + (G(9, d) - h) / 3 + (5 - d) * 2 - 12 / (d + 1), G(11, d));
    if (c == 1) {
      place.x = G(1, d) + (G(2, d) - w) * 3 / 4;
      if (place.x < G(1, d)) place.x = G(1, d) + G(2, d) / 5;
      if (d == 1) place.y -= 3;
      place.mirror = 1;
    } else {
      // The right-hand side starts from the next depth's wall edge; depth 5 uses its own entries,
      // so index 6 is not read.
      const i32 next = d + 1 < 5 ? d + 1 : 5;
      place.x = G(0, next) + (G(2, d) - w) / 3 + G(1, next);
      if (place.x + w > G(1, d) + G(0, d)) place.x = G(1, d) + G(0, d) - w;
    }
    // Comes after the right-edge limit, so a picture too wide for the wall keeps its left edge in
    // place and runs over on the right.
    place.x = Max(place.x, G(1, d));
  } else if (choice.set == PictureChoice::kFarSide) {
    place.y = G(4, d) + (G(9, d) - h) / 3;
    if (c == 4) {
      place.x = Max(G(7, d) + (G(3, d) - w) / 3, G(7, d));
    } else {
      place.x = G(6, d) + (G(3, d) - w) * 3 / 4;
      place.mirror = 1;
    }
  }
  return place;
}

const DistanceSprites* StairsObject::SetOf(PictureChoice::Set set) const {
  switch (set) {
    case PictureChoice::kFront: return inCell ? &stairSprites : &frontSprites;
    case PictureChoice::kSide: return &sideSprites;
    case PictureChoice::kFarSide: return &farSideSprites;
    default: return nullptr;
  }
}

void StairsObject::Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) {
  if (!adventure || !registry) return;
  const PictureChoice choice = ChoosePicture(inCell, depth, column, face);
  const DistanceSprites* set = SetOf(choice.set);
  const Image* image = set ? set->At(choice.copy) : nullptr;
  if (!image) return;
  const ViewPlacement place =
      Place(inCell, options, choice, depth, column, face, *registry, image->width, image->height);
  // Coloured as the wall side it is drawn for.
  const u8 variant = cell && side >= 0 && side < MapCell::kSides ? cell->sideVariant[side] : 0;
  adventure->DrawViewImage(image, place.x, place.y, place.mirror, ViewKeyColour(game), variant, 1);
}

// Callers must test for -1 before casting to u32, where it would become a huge slot number.
i32 StairsObject::ClimbSound() const {
  if (direction == kUp) return kSoundStairUp;
  if (direction == kDown) return kSoundStairDown;
  return -1;
}

u32 StairsObject::TargetExists(const char* target) const {
  World* world = game ? game->currentWorld : nullptr;
  Map* map = nullptr;
  return world && world->FindArea(target, map) ? 1 : 0;
}

i32 StairsObject::OnBump(MapArea* area, MapCell* cell, u32* redraw) {
  if (redraw) *redraw = 0;
  if (!area || !area->IsVisible() || !adventure) return 0;
  String target, question;
  SplitAreaTarget(area->text, target, question);
  if (target.IsEmpty()) return 0;
  const i32 sound = ClimbSound();
  if (!question.IsEmpty()) {
    adventure->ShowQuestion(question.CStr(), target.CStr(), 0, 0, 0, 0);
    // The sound belongs to the yes.
    if (sound >= 0) adventure->SetQuestionYesSoundSlot((u32)sound);
    return 0;
  }
  // As after a yes, the sound belongs to a trip that happens: none for a
  // place the world does not hold.
  if (sound >= 0 && TargetExists(target.CStr())) adventure->PlaySound((u32)sound);
  // Called even for a target the world does not hold; only the sound depends on TargetExists.
  adventure->ChangeMap(target.CStr(), 0, 0, 0);
  return 0;
}
