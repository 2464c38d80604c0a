#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "adventure/ItemPileLayout.h"
#include "adventure/ViewClip.h"
#include "adventure/ViewTestGame.h"
#include "content/Item.h"
#include "content/ItemCatalogue.h"
#include "content/ItemList.h"
#include "platform/Blob.h"

namespace {

// A picture 10 wide and 3 high whose pixel at (column, row) holds
// row * 10 + column + 1, so every drawn pixel names its source.
std::unique_ptr<Image> NumberedImage() {
  auto image = std::make_unique<Image>();
  image->AllocatePixels(10, 3);
  for (i32 row = 0; row < 3; ++row)
    for (i32 column = 0; column < 10; ++column) image->pixels[row * 10 + column] = (u8)(row * 10 + column + 1);
  return image;
}

// What a case must leave on the Canvas: from Canvas (x, y) on, the source
// columns listed (digits), for the source rows firstRow .. lastRow, and
// nothing else anywhere.
struct Expected {
  i32 x, y;
  const char* columns;
  i32 firstRow, lastRow;
};

void ExpectOnly(const ViewTestGame& view, const Expected& e, const std::string& name) {
  i32 drawn = 0;
  for (i32 row = e.firstRow; row <= e.lastRow && e.columns[0]; ++row) {
    for (i32 i = 0; e.columns[i]; ++i) {
      const i32 column = e.columns[i] - '0';
      EXPECT_EQ(view.Pixel(e.x + i, e.y + row - e.firstRow), row * 10 + column + 1)
          << name << " at Canvas (" << e.x + i << ", " << e.y + row - e.firstRow << ")";
      ++drawn;
    }
  }
  EXPECT_EQ(view.NonZeroPixels(), drawn) << name << ": pixels outside the expected part";
}

}  // namespace

TEST(ViewClipTest, ImagesAreCutExactlyAtEachEdge) {
  struct Case {
    const char* name;
    ViewClipRect clip;
    i32 x, y;
    u32 mirror;
    Expected expected;
  };
  const ViewClipRect whole{8, 0, 184, 120};
  const Case cases[] = {
      {"inside", whole, 50, 10, 0, {42, 10, "0123456789", 0, 2}},
      {"across the left clip edge", {30, 0, 184, 120}, 25, 10, 0, {22, 10, "56789", 0, 2}},
      {"across the right clip edge", {8, 0, 60, 120}, 55, 10, 0, {47, 10, "01234", 0, 2}},
      {"across the top edge", {8, 20, 184, 120}, 50, 19, 0, {42, 20, "0123456789", 1, 2}},
      {"across the bottom edge", {8, 0, 184, 12}, 50, 10, 0, {42, 10, "0123456789", 0, 1}},
      {"left of view x 8", whole, 3, 10, 0, {0, 10, "56789", 0, 2}},
      {"right of the view", whole, 184, 10, 0, {0, 0, "", 0, 0}},
      {"ending at view x 8", whole, -2, 10, 0, {0, 0, "", 0, 0}},
      {"below the clip", {8, 0, 184, 10}, 50, 10, 0, {0, 0, "", 0, 0}},
      {"mirrored inside", whole, 50, 10, 1, {42, 10, "9876543210", 0, 2}},
      {"mirrored across the left edge", {30, 0, 184, 120}, 25, 10, 1, {22, 10, "43210", 0, 2}},
      {"mirrored across the right edge", {8, 0, 60, 120}, 55, 10, 1, {47, 10, "98765", 0, 2}},
      // Both edges cut: the columns still in sight, not the image's first.
      {"mirrored, both edges cut", {30, 0, 34, 120}, 25, 10, 1, {22, 10, "4321", 0, 2}},
      {"mirrored, a hot-spot clip left of view x 8", {0, 0, 12, 120}, 3, 10, 1, {0, 10, "4321", 0, 2}},
  };
  auto image = NumberedImage();
  for (const Case& c : cases) {
    ViewTestGame view;
    view.adventure->SetViewClip(c.clip.left, c.clip.top, c.clip.right, c.clip.bottom);
    view.adventure->DrawViewImage(image.get(), c.x, c.y, c.mirror, 0, 0, 0);
    ExpectOnly(view, c.expected, c.name);
  }
}

TEST(ViewClipTest, PartsAreCutTheSameWay) {
  struct Case {
    const char* name;
    ViewClipRect clip;
    i32 x, partX, w;
    u32 mirror;
    Expected expected;
  };
  const ViewClipRect whole{8, 0, 184, 120};
  // Each draws rows 1 and 2 (partY 1, height 2) at view y 10.
  const Case cases[] = {
      {"inside", whole, 50, 2, 5, 0, {42, 10, "23456", 1, 2}},
      {"across the left edge", {52, 0, 184, 120}, 50, 2, 5, 0, {44, 10, "456", 1, 2}},
      {"left of view x 8", whole, 6, 2, 5, 0, {0, 10, "456", 1, 2}},
      {"mirrored at its start", whole, 50, 0, 4, 1, {42, 10, "9876", 1, 2}},
      {"mirrored at its end", whole, 50, 6, 4, 1, {42, 10, "3210", 1, 2}},
      {"mirrored, across the left edge", {52, 0, 184, 120}, 50, 0, 4, 1, {44, 10, "76", 1, 2}},
      {"mirrored, both edges cut", {52, 0, 55, 120}, 50, 1, 6, 1, {44, 10, "654", 1, 2}},
  };
  auto image = NumberedImage();
  for (const Case& c : cases) {
    ViewTestGame view;
    view.adventure->SetViewClip(c.clip.left, c.clip.top, c.clip.right, c.clip.bottom);
    view.adventure->DrawViewImagePart(image.get(), c.x, 10, c.partX, 1, c.w, 2, c.mirror);
    ExpectOnly(view, c.expected, c.name);
  }
}

TEST(ViewClipTest, ResetClipKeyAndColourVariant) {
  ViewTestGame view;
  AdventureScreen& adventure = *view.adventure;
  adventure.SetViewClip(30, 5, 40, 6);
  adventure.ResetViewClip();
  EXPECT_EQ(adventure.clipLeft, 8);
  EXPECT_EQ(adventure.clipTop, 0);
  EXPECT_EQ(adventure.clipRight, 184);
  EXPECT_EQ(adventure.clipBottom, 120);

  // Transparent: the key (source index 3, column 2 of row 0) is left out.
  auto image = NumberedImage();
  adventure.DrawViewImage(image.get(), 20, 0, 0, MakeColourValue(0, 0, 0, 3), 0, 1);
  EXPECT_EQ(view.Pixel(13, 0), 2);
  EXPECT_EQ(view.Pixel(14, 0), 0);
  EXPECT_EQ(view.Pixel(15, 0), 4);

  // A colour variant remaps this drawing only.
  ColourVariant& variant = view.game.registry->colours[7];
  variant.table = new Blob;
  u8* table = variant.table->Allocate(256);
  for (int i = 0; i < 256; ++i) table[i] = (u8)(i + 100);
  adventure.DrawViewImageDefault(image.get(), 20, 50, 0, 7);
  EXPECT_EQ(view.Pixel(12, 50), 101);
  adventure.DrawViewImageDefault(image.get(), 20, 60, 0, 0);
  EXPECT_EQ(view.Pixel(12, 60), 1);
  EXPECT_EQ(view.game.canvas->remap, view.game.canvas->identity);
}

TEST(ItemPileLayoutTest, RowsAreCentredAlternatedAndStepped) {
  struct Case {
    const char* name;
    std::vector<PileIcon> icons;
    i32 left, right, depth, baseY;
    std::vector<PilePlace> places;
  };
  const PileIcon wide{20, 10, 0}, small{12, 8, 4}, flat{8, 6, 0};
  const Case cases[] = {
      // Overlap 5 at the party's cell; spacing 0 sinks by a sixth there.
      {"one centred row, shifted right", {wide, wide, wide}, 40, 133, 0, 116, {{69, 107}, {84, 107}, {99, 107}}},
      // Overlap 3: three fit the 30 span, the fourth starts a second row
      // shifted left and one row step (3 / 2) lower.
      {"a second row", {small, small, small, small}, 10, 40, 2, 60, {{14, 54}, {23, 54}, {32, 54}, {17, 55}}},
      // Overlap 4, row step 2: the third row is shifted right again.
      {"three rows",
       {{14, 5, 0}, {14, 5, 0}, {14, 5, 0}},
       0,
       10,
       1,
       50,
       {{4, 45}, {-4, 47}, {4, 49}}},
      // An icon wider than the span still starts its row; what remains
      // stays 0, so the row is as wide as the span.
      {"wider than the span", {{30, 5, 0}}, 10, 20, 1, 40, {{14, 35}}},
      {"no spacing away from the party", {flat}, 0, 40, 3, 30, {{19, 24}}},
  };
  for (const Case& c : cases) {
    PilePlace places[ItemPileLayout::kMaxIcons] = {};
    ItemPileLayout::Place(c.icons.data(), (i32)c.icons.size(), c.left, c.right, c.depth, c.baseY, places);
    for (size_t i = 0; i < c.places.size(); ++i) {
      EXPECT_EQ(places[i].x, c.places[i].x) << c.name << ", icon " << i;
      EXPECT_EQ(places[i].y, c.places[i].y) << c.name << ", icon " << i;
    }
  }
}

TEST(ItemPileLayoutTest, PileIconsSkipItemsWithoutKindOrIconAndStopAtTen) {
  ViewTestGame view;
  ItemCatalogue* items = new ItemCatalogue;
  view.game.items = items;
  items->kinds[5].iconGroup = 3;
  items->kinds[6].iconGroup = 0;  // a group without pictures
  Image* icon = new Image;
  icon->AllocatePixels(4, 2);
  for (int i = 0; i < 8; ++i) icon->pixels[i] = 77;
  items->iconGroups[3].depths.images[4] = icon;

  ItemList pile(&view.game);
  auto add = [&](u8 kind) {
    Item* item = new Item;
    item->kind = kind;
    pile.items.Push(item);
  };
  add(200);  // no such kind
  add(6);
  for (int i = 0; i < 12; ++i) add(5);
  // Depth 4: overlap 1, each icon advances 3. The first ten items hold
  // eight icons: one row 24 wide, from view x 60 + (40 - 24) / 2 + 1 = 69
  // over 25 columns, two rows high, standing on 50.
  view.adventure->DrawPileIcons(&pile, 60, 100, 4, 50);
  EXPECT_EQ(view.Pixel(69 - 8, 48), 77);
  EXPECT_EQ(view.Pixel(69 - 8 + 24, 49), 77);
  EXPECT_EQ(view.NonZeroPixels(), 25 * 2);
}
