#include "mapobjects/NpcObject.h"

#include "core/AdventureServices.h"
#include "core/GameCoreDrawing.h"
#include "core/ScreenId.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectClassConstants.h"
#include "mapobjects/MapObjectRegistry.h"
#include "mapobjects/ViewSprites.h"
#include "mapobjects/WallMountedPlacement.h"
#include "platform/Image.h"
#include "platform/TextHelpers.h"

NpcObject::NpcObject() { TakeClassConstants(ClassConstantsOf(kClassNpc)); }

void NpcObject::LoadImages(RemapSet* shade, RemapSet* second) {
  shadeSet = shade;
  if (loaded) return;
  u32 total = 0;
  if (game && IsRecordId(imageId)) {
    game->LoadDistanceSprites(sprites, (u16)imageId, shade, 0, nullptr, total);
  }
  imageBytes += (i32)total;
  loaded = 1;
}

void NpcObject::UnloadImages() {
  sprites.Free();
  imageBytes = 0;
  loaded = 0;
}

void NpcObject::InitArea(MapArea* area) {
  if (!area) return;
  delete[] area->text;
  area->text = StrDup(male ? "[01]" : "[03]");
}

PictureChoice NpcObject::ChoosePicture(i32 depth, i32 column, i32 face) {
  PictureChoice choice;
  if (depth < 1 || depth > 5 || column < 0 || column > 4) return choice;
  if (face == 0) return {PictureChoice::kFront, depth - 1};
  // On the walls beside the line of sight the person is drawn from the
  // next larger copy: it stands out from its wall toward the party.
  bool seen;
  if (face == kRightWallFace) seen = column == 3 && depth <= 4;
  else if (column == 1 || column == 3) seen = depth <= 4;
  else seen = (column == 0 || column == 4) && (depth == 3 || depth == 4);
  if (seen) choice = {PictureChoice::kFront, depth};
  return choice;
}

ViewPlacement NpcObject::Place(const MapObjectRegistry& g, i32 d, i32 c, i32 face, i32 w, i32 h) {
  ViewPlacement at;
  if (face == 0) {
    const i32 width = g.GetGeometry(0, d);
    at.x = (c - 2) * width + (width - w) / 3 + g.GetGeometry(1, d);
    at.y = g.GetGeometry(11, d) + g.GetGeometry(9, d) - h + 2 * (7 - d);
    return at;
  }
  if (face == kRightWallFace) {
    at.x = (c - 2) * g.GetGeometry(0, d) + g.GetGeometry(1, d) - 3 * (5 - d) + (d == 1 ? 3 : 0);
    at.y = g.GetGeometry(11, d) + g.GetGeometry(9, d) - h - 2 * (6 - d);
    return at;
  }
  if (c == 0 || c == 4) {
    const bool near = d == 3;
    at.x = c == 0 ? (near ? 8 : 31) : (near ? 170 : 154);
    at.y = c == 0 ? (near ? 27 : 23) : 25;
    return at;
  }
  // On the side walls of columns 1 and 3 the person stands by the nearer
  // cell's face.
  const i32 nearer = d + 1;
  const i32 left = g.GetGeometry(1, nearer), width = g.GetGeometry(0, nearer);
  const i32 nudge = d == 4 ? 5 : 0;
  at.x = (c == 1 ? left - (16 - 3 * d) : left + width - 3 * (6 - d)) + nudge;
  at.y = g.GetGeometry(11, nearer) + g.GetGeometry(9, nearer) - h + 3 * (6 - d);
  return at;
}

void NpcObject::Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) {
  if (!adventure || !registry) return;
  const PictureChoice choice = ChoosePicture(depth, column, face);
  Image* picture = choice.Drawn() ? sprites.At(choice.copy) : nullptr;
  if (!picture) return;
  const ViewPlacement at = Place(*registry, depth, column, face, picture->width, picture->height);
  // Something recorded earlier lies behind the person and is drawn again
  // every tick: the person must be too, after it. A hot spot the list
  // cannot take is drawn at once rather than not at all.
  if (adventure->HasHotSpots() != 0 && adventure->AddViewHotSpot(this, area, cell, side, picture, depth, column, 0,
                                                                 at.x, at.y, at.x, at.x + picture->width, 1)) {
    return;
  }
  adventure->DrawViewImage(picture, at.x, at.y, 0, ViewKeyColour(game), SideVariant(cell, side), 1);
}

i32 NpcObject::Animate(MapArea* area, MapCell* cell, i32 side, Image* image, i32 depth, i32 column, i32 face,
                       i32 x, i32 y) {
  if (adventure && image) adventure->DrawViewImage(image, x, y, 0, ViewKeyColour(game), SideVariant(cell, side), 1);
  return 0;
}

i32 NpcObject::OnUse(MapArea* area, MapCell* cell, u32* redraw) {
  if (redraw) *redraw = 0;
  // Without an area there is nobody to hand the conversation screen.
  if (!area || !area->IsVisible() || !adventure) return 0;
  adventure->SetNextScreenPartner((uintptr_t)area);
  adventure->WaitUnderNextScreen();
  return kScreenConversation;
}
