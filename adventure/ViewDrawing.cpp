// The view clip and the image drawing of the first-person view: every map
// object, monster and spell effect draws through these, in view
// coordinates, cut to the clip; and the item piles lying in view cells.
#include "adventure/AdventureScreen.h"
#include "adventure/ItemPileLayout.h"
#include "adventure/ViewClip.h"
#include "content/Item.h"
#include "content/ItemCatalogue.h"
#include "content/ItemKind.h"
#include "content/ItemList.h"
#include "core/GameCore.h"
#include "mapobjects/MapObjectRegistry.h"
#include "platform/Canvas.h"

namespace {

// Geometry tables the pile placement reads: the face width and the left x
// of the party's line at a distance boundary, and the floor band by depth.
const i32 kFaceWidthTable = 0;
const i32 kLineLeftTable = 1;
const i32 kFloorHeightTable = 8;
const i32 kFloorTopTable = 10;
// The pile of the party's own cell lies at a fixed place.
const i32 kOwnPileLeft = 40, kOwnPileRight = 133, kOwnPileBase = 116;
// DrawFloorItems reads two of the tables at depth + 1, so raising this limit also needs their
// entries one step further out.
const i32 kFarthestPileDepth = 4;

}  // namespace

// The edges are stored unchecked. CutToViewClip treats right and bottom as exclusive, so an empty
// or inverted rectangle simply lets nothing be drawn. The clip holds for all later drawing until
// it is set again.
void AdventureScreen::SetViewClip(i32 left, i32 top, i32 right, i32 bottom) {
  clipLeft = left;
  clipTop = top;
  clipRight = right;
  clipBottom = bottom;
}

void AdventureScreen::ResetViewClip() { SetViewClip(kViewLeft, 0, kViewRight, kViewBottom); }

// The key matters only when transparent is set. An uncut image takes the whole-image blits, a cut
// one goes through BlitViewPart.
void AdventureScreen::DrawViewImage(const Image* image, i32 x, i32 y, u32 mirror, ColourValue key, u8 colourVariant,
                                    u32 transparent) {
  Canvas* canvas = game ? game->canvas : nullptr;
  if (!canvas || !image || image->width <= 0 || image->height <= 0) return;
  ViewPart part;
  const ViewClipRect clip{clipLeft, clipTop, clipRight, clipBottom};
  // With a clip from 0 to 100, a 40 wide image at x 0 loses 8 columns to the Canvas edge: part.x
  // is 0, part.w 32 and part.srcX 8, or 0 when mirrored.
  if (!CutToViewClip(clip, image->width, x, y, 0, 0, image->width, image->height, mirror, part)) return;
  // The remap is Canvas state, so it is set only once something is known to be visible; no early
  // return can leave it on for the next drawing.
  const int remapped = SelectColourVariant(colourVariant);
  if (!part.cut) {
    if (transparent)
      canvas->BlitTransparent(image, part.x, part.y, key, mirror);
    else
      canvas->Blit(image, part.x, part.y, mirror);
  } else {
    BlitViewPart(image, part, key, mirror, transparent);
  }
  if (remapped) canvas->ResetRemap();
}

void AdventureScreen::DrawViewImageDefault(const Image* image, i32 x, i32 y, u32 mirror, u8 colourVariant) {
  DrawViewImage(image, x, y, mirror, WhiteKey(), colourVariant, 0);
}

// The w and h given are the size of the piece both in the image and on the Canvas; nothing is
// resized. They are cut against the clip, not against the image's own size.
void AdventureScreen::DrawViewImageScaled(const Image* image, i32 x, i32 y, i32 partX, i32 partY, i32 w, i32 h,
                                          u32 mirror, ColourValue key, u8 colourVariant, u32 transparent) {
  Canvas* canvas = game ? game->canvas : nullptr;
  if (!canvas || !image) return;
  ViewPart part;
  const ViewClipRect clip{clipLeft, clipTop, clipRight, clipBottom};
  if (!CutToViewClip(clip, image->width, x, y, partX, partY, w, h, mirror, part)) return;
  const int remapped = SelectColourVariant(colourVariant);
  BlitViewPart(image, part, key, mirror, transparent);
  if (remapped) canvas->ResetRemap();
}

void AdventureScreen::DrawViewImagePart(const Image* image, i32 x, i32 y, i32 partX, i32 partY, i32 w, i32 h,
                                        u32 mirror) {
  DrawViewImageScaled(image, x, y, partX, partY, w, h, mirror, WhiteKey(), 0, 0);
}

// Column 2 is the party's own line. At depth 0 the column is ignored.
void AdventureScreen::DrawFloorItems(u8 pileId, i32 depth, i32 column) {
  if (depth == 0) {
    DrawItemPile(pileId, kOwnPileLeft, kOwnPileRight, 0, kOwnPileBase);
    return;
  }
  if (depth < 1 || depth > kFarthestPileDepth) return;
  MapObjectRegistry* registry = game ? game->registry : nullptr;
  if (!registry) return;
  const i32 faceWidth = registry->GetGeometry(kFaceWidthTable, depth + 1);
  // Column 2 adds no shift; column 1 moves the cell one face width to the left, column 3 one to
  // the right.
  const i32 x = (column - 2) * faceWidth + registry->GetGeometry(kLineLeftTable, depth + 1);
  // The pile gets the middle half of the face: with x 48 and a face width of 80 it spans 68 to
  // 108.
  i32 left = x + faceWidth / 4;
  i32 right = left + faceWidth / 2;
  if (depth == kFarthestPileDepth) {
    --left;
    ++right;
  }
  // The base is the middle of the floor band: a top of 100 and a height of 20 give 110.
  const i32 baseY =
      registry->GetGeometry(kFloorTopTable, depth) + registry->GetGeometry(kFloorHeightTable, depth) / 2;
  DrawItemPile(pileId, left, right, depth, baseY);
}

void AdventureScreen::DrawItemPile(u8 pileId, i32 left, i32 right, i32 depth, i32 baseY) {
  DrawPileIcons(FindPile(pileId), left, right, depth, baseY);
}

// Works in three passes: collect the usable icons, let ItemPileLayout place them together, then
// draw them in pile order, so a later icon covers an earlier one where they overlap.
void AdventureScreen::DrawPileIcons(const ItemList* pile, i32 left, i32 right, i32 depth, i32 baseY) {
  ItemCatalogue* items = game ? game->items : nullptr;
  if (!pile || !items || pile->Count() == 0) return;
  Image* images[ItemPileLayout::kMaxIcons] = {};
  PileIcon icons[ItemPileLayout::kMaxIcons] = {};
  i32 count = 0;
  // Only the first kMaxIcons entries are looked at, which keeps the fixed arrays in bounds. An
  // entry skipped below is not replaced by one from further down the pile.
  const i32 considered = pile->Count() < ItemPileLayout::kMaxIcons ? pile->Count() : ItemPileLayout::kMaxIcons;
  for (i32 i = 0; i < considered; ++i) {
    const Item* item = pile->At(i);
    ItemKind* kind = item ? items->GetKind(item->kind) : nullptr;
    i32 spacing = 0;
    Image* icon = kind ? items->GetIcon(kind->iconGroup, (u32)depth, spacing) : nullptr;
    // Skipping without raising count keeps images and icons packed, so one index fits both of them
    // and places.
    if (!icon || icon->width <= 0 || icon->height <= 0) continue;
    images[count] = icon;
    icons[count] = PileIcon{icon->width, icon->height, spacing};
    ++count;
  }
  PilePlace places[ItemPileLayout::kMaxIcons];
  ItemPileLayout::Place(icons, count, left, right, depth, baseY, places);
  for (i32 i = 0; i < count; ++i) DrawViewImage(images[i], places[i].x, places[i].y, 0, WhiteKey(), 0, 1);
}

// Uses game and its canvas unchecked: callers must have tested both and cut the part first.
void AdventureScreen::BlitViewPart(const Image* image, const ViewPart& part, ColourValue key, u32 mirror,
                                   u32 transparent) {
  Canvas* canvas = game->canvas;
  if (transparent)
    canvas->BlitSourcePartTransparent(image, part.x, part.y, part.srcX, part.srcY, part.w, part.h, key, mirror);
  else
    canvas->BlitSourcePart(image, part.x, part.y, part.srcX, part.srcY, part.w, part.h, mirror);
}

// Returns 1 only when a remap was really set, which tells the caller to reset it after drawing.
// Variant 0 or an unknown one leaves the Canvas as it is.
int AdventureScreen::SelectColourVariant(u8 colourVariant) {
  if (colourVariant == 0 || !game->registry) return 0;
  ColourVariant* variant = game->registry->GetColour(colourVariant);
  if (!variant) return 0;
  game->canvas->SetRemapFrom(variant);
  return 1;
}

ColourValue AdventureScreen::WhiteKey() const { return game ? game->colours[1].Value() : 0; }
