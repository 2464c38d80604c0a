/*
 * Checks how images are allocated, scaled and serialized, mostly on pictures whose pixels hold
 * their own column or row number, so that a scaled copy shows which source lines it kept. Lines
 * can be chosen by a fixed keep pattern for each ratio or by the KeepSkip counter, and the two do
 * not always agree. SetScaled copies nothing: its view shares the source's pixels, so the source
 * must outlive it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/Image.h"
#include "platform/RecordStream.h"

namespace {

// An image whose pixel (x, y) tells where it came from: row in the high
// bits when there are few enough, so scaled copies can be read back.
std::unique_ptr<Image> Numbered(i32 w, i32 h, u8 (*value)(i32 x, i32 y)) {
  auto image = std::make_unique<Image>();
  image->AllocatePixels(w, h);
  for (i32 y = 0; y < h; ++y)
    for (i32 x = 0; x < w; ++x) image->pixels[y * w + x] = value(x, y);
  return image;
}

u8 ColumnNumber(i32 x, i32) { return (u8)x; }
u8 RowNumber(i32, i32 y) { return (u8)y; }

// Next is called once for every line, taken or not, because the rule keeps its place in the cycle
// between calls.
std::vector<i32> TakenLines(i32 num, i32 den, i32 count) {
  KeepSkip rule(num, den);
  std::vector<i32> taken;
  for (i32 i = 0; i < count; ++i)
    if (rule.Next()) taken.push_back(i);
  return taken;
}

}  // namespace

TEST(ScaleRatios, TableHoldsTheTenRatiosAndPatterns) {
  struct Row {
    i32 num, den;
    std::vector<u8> pattern;
  };
  const Row expected[kScaleRatioCount] = {
      {1, 1, {1}},
      {2, 3, {1, 0, 1}},
      {4, 9, {1, 0, 1, 0, 1, 0, 1, 0, 0}},
      {2, 7, {1, 0, 0, 1, 0, 0, 0}},
      {2, 9, {1, 0, 0, 0, 1, 0, 0, 0, 0}},
      {4, 5, {1, 1, 0, 1, 1}},
      {3, 5, {1, 0, 1, 0, 1}},
      {3, 4, {1, 0, 1, 1}},
      {1, 2, {1, 0}},
      {11, 20, {1, 0, 1, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1}},
  };
  i32 nums[kScaleRatioCount], dens[kScaleRatioCount];
  u8 patterns[kScaleRatioCount][kMaxScaleDen];
  BuildScaleTables(nums, dens, patterns);
  for (int i = 0; i < kScaleRatioCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(ScaleRatioNum(i), expected[i].num);
    EXPECT_EQ(ScaleRatioDen(i), expected[i].den);
    EXPECT_EQ(nums[i], expected[i].num);
    EXPECT_EQ(dens[i], expected[i].den);
    std::vector<u8> pattern(ScaleKeepPattern(i), ScaleKeepPattern(i) + expected[i].den);
    EXPECT_EQ(pattern, expected[i].pattern);
    EXPECT_EQ(std::vector<u8>(patterns[i], patterns[i] + expected[i].den), expected[i].pattern);
    // A pattern needs exactly num ones, or den source lines would not shrink to num: 11/20 has
    // eleven ones in twenty entries.
    int ones = 0;
    for (u8 keep : pattern) ones += keep;
    EXPECT_EQ(ones, expected[i].num);
  }
}

TEST(KeepSkip, AlternatesUntilNumAreTakenThenSkipsTheRest) {
  EXPECT_EQ(TakenLines(2, 3, 9), (std::vector<i32>{0, 2, 3, 5, 6, 8}));
  // Lines are taken and skipped in turn, 0, 2, 4, 6; with four taken, the rest of the nine, 7 and
  // 8, are skipped.
  EXPECT_EQ(TakenLines(4, 9, 9), (std::vector<i32>{0, 2, 4, 6}));
  EXPECT_EQ(TakenLines(1, 3, 7), (std::vector<i32>{0, 3, 6}));
  EXPECT_EQ(TakenLines(1, 1, 3), (std::vector<i32>{0, 1, 2}));
  // Not the keep patterns: these put the second line at 3 and 4.
  EXPECT_EQ(TakenLines(2, 7, 14), (std::vector<i32>{0, 2, 7, 9}));
  EXPECT_EQ(TakenLines(2, 9, 9), (std::vector<i32>{0, 2}));
}

TEST(Image, NewImageIsEmptyAndAllocationRefusesAbsurdSizes) {
  Image image;
  EXPECT_EQ(image.pixels, nullptr);
  EXPECT_EQ(image.width, 0);
  EXPECT_EQ(image.scaledView, 0);
  EXPECT_TRUE(image.AllocatePixels(4096, 1));
  EXPECT_EQ(image.width, 4096);
  // The 4096 x 1 picture is still held when the first bad size arrives, so a refused call must
  // also drop the old pixels and zero both sizes.
  for (auto [w, h] : {std::pair{0, 5}, {5, 0}, {-1, 5}, {4097, 1}, {1, 4097}}) {
    EXPECT_FALSE(image.AllocatePixels(w, h));
    EXPECT_EQ(image.pixels, nullptr);
    EXPECT_EQ(image.width, 0);
    EXPECT_EQ(image.height, 0);
  }
}

TEST(Image, ScaledViewBorrowsTheSourcePixels) {
  auto source = Numbered(100, 200, ColumnNumber);
  u8 table[256] = {};
  {
    Image view;
    // Index 6 is 3/5 in the ratio table, so 100 x 200 becomes 60 x 120. Only the reported size
    // changes; the shared pixels stay unscaled, so the view also carries the source's own size.
    view.SetScaled(source.get(), 6, table);
    EXPECT_EQ(view.width, 60);
    EXPECT_EQ(view.height, 120);
    EXPECT_EQ(view.sourceWidth, 100);
    EXPECT_EQ(view.sourceHeight, 200);
    EXPECT_EQ(view.pixels, source->pixels);
    EXPECT_EQ(view.colourTable, table);
    EXPECT_EQ(view.scaledView, 1);
    EXPECT_EQ(view.ownsPixels, 0);
    EXPECT_EQ(view.scaleIndex, 6);
    // On a view this leaves the borrowed pointer in place; releasing it would destroy pixels the
    // source still uses.
    view.FreePixels();
    EXPECT_EQ(view.pixels, source->pixels);
  }
  // The view's end left the source intact (ASan would flag a double free).
  EXPECT_EQ(source->pixels[99], 99);
}

TEST(MakeScaledImage, TwoThirdsTakesLinesByAlternation) {
  auto columns = Numbered(30, 30, ColumnNumber);
  std::unique_ptr<Image> scaled(MakeScaledImage(columns.get(), 2, 3, 2, 3, 255, 0, 0, nullptr));
  ASSERT_NE(scaled, nullptr);
  EXPECT_EQ(scaled->width, 20);
  EXPECT_EQ(scaled->height, 20);
  const u8 firstColumns[] = {0, 2, 3, 5, 6, 8};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(scaled->pixels[i], firstColumns[i]);
  EXPECT_EQ(scaled->pixels[19], 29);

  auto rows = Numbered(30, 30, RowNumber);
  scaled.reset(MakeScaledImage(rows.get(), 2, 3, 2, 3, 255, 0, 0, nullptr));
  for (int i = 0; i < 6; ++i) EXPECT_EQ(scaled->pixels[i * 20], firstColumns[i]);
}

TEST(MakeScaledImage, MaxHeightKeepsTheBottomRows) {
  // Rows numbered mod 256; the bottom 252 of 300 start at row 48.
  auto rows = Numbered(30, 300, RowNumber);
  // The limit counts scaled rows: 168 rows at 2/3 need 168 * 3 / 2 = 252 source rows, and the cut
  // comes off the top. The last row kept is 299, stored as 299 - 256 = 43.
  std::unique_ptr<Image> scaled(MakeScaledImage(rows.get(), 2, 3, 2, 3, 255, 168, 0, nullptr));
  ASSERT_NE(scaled, nullptr);
  EXPECT_EQ(scaled->width, 20);
  EXPECT_EQ(scaled->height, 168);
  EXPECT_EQ(scaled->pixels[0], 48);
  EXPECT_EQ(scaled->pixels[20], 50);
  EXPECT_EQ(scaled->pixels[40], 51);
  EXPECT_EQ(scaled->pixels[167 * 20], (u8)299);
}

TEST(MakeScaledImage, OddCropRoundsUpAndKeepsTheMiddleColumns) {
  auto columns = Numbered(60, 2, ColumnNumber);
  // The requested 41 becomes 42 and columns 10 to 51 remain, ten dropped on the left and eight on
  // the right. Index 42 then starts the second row, since rows are packed at the cropped width and
  // not at the source's 60.
  std::unique_ptr<Image> scaled(MakeScaledImage(columns.get(), 1, 1, 1, 1, 255, 0, 41, nullptr));
  ASSERT_NE(scaled, nullptr);
  EXPECT_EQ(scaled->width, 42);
  EXPECT_EQ(scaled->height, 2);
  for (int i = 0; i < 42; ++i) EXPECT_EQ(scaled->pixels[i], 10 + i);
  EXPECT_EQ(scaled->pixels[42], 10);
}

TEST(MakeScaledImage, KeyStaysAndOtherPixelsGoThroughTheTable) {
  auto columns = Numbered(4, 1, ColumnNumber);  // 0 1 2 3
  u8 table[256];
  for (int i = 0; i < 256; ++i) table[i] = (u8)(i + 100);
  // The key is 0, so pixel 0 keeps its value although the table maps it to 100; 1, 2 and 3 become
  // 101 to 103.
  std::unique_ptr<Image> scaled(MakeScaledImage(columns.get(), 1, 1, 1, 1, 0, 0, 0, table));
  ASSERT_NE(scaled, nullptr);
  EXPECT_EQ(std::vector<u8>(scaled->pixels, scaled->pixels + 4), (std::vector<u8>{0, 101, 102, 103}));
  scaled.reset(MakeScaledImage(columns.get(), 1, 1, 1, 1, 0, 0, 0, nullptr));
  EXPECT_EQ(std::vector<u8>(scaled->pixels, scaled->pixels + 4), (std::vector<u8>{0, 1, 2, 3}));
}

TEST(MakeScaledImage, DepthRatiosGiveTheirSizes) {
  auto source = Numbered(176, 220, ColumnNumber);
  // Sizes round down: 176 * 2 / 3 is 117.3 and gives 117, 220 * 2 / 3 is 146.7 and gives 146. No
  // scaled height exceeds its maxHeight, so nothing is cut.
  struct Case {
    i32 num, den, maxHeight, w, h;
  } cases[] = {{1, 1, 220, 176, 220}, {2, 3, 168, 117, 146}, {4, 9, 138, 78, 97},
               {2, 7, 126, 50, 62},   {2, 9, 102, 39, 48}};
  for (const Case& c : cases) {
    std::unique_ptr<Image> scaled(MakeScaledImage(source.get(), c.num, c.den, c.num, c.den, 255, c.maxHeight, 0, nullptr));
    ASSERT_NE(scaled, nullptr);
    EXPECT_EQ(scaled->width, c.w) << c.num << "/" << c.den;
    EXPECT_EQ(scaled->height, c.h) << c.num << "/" << c.den;
    EXPECT_EQ(scaled->ownsPixels, 0);
    EXPECT_EQ(scaled->scaledView, 0);
  }
  // A too-narrow source or a bad ratio gives an empty picture or none.
  auto thin = Numbered(1, 1, ColumnNumber);
  // 1 * 2 / 9 rounds down to 0, which yields an Image without pixels, not null. A caller has to
  // handle both this and the null returned for a zero numerator or a null source.
  std::unique_ptr<Image> empty(MakeScaledImage(thin.get(), 2, 9, 2, 9, 255, 0, 0, nullptr));
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->pixels, nullptr);
  EXPECT_EQ(MakeScaledImage(source.get(), 0, 1, 1, 1, 255, 0, 0, nullptr), nullptr);
  EXPECT_EQ(MakeScaledImage(nullptr, 1, 1, 1, 1, 255, 0, 0, nullptr), nullptr);
}

TEST(ImageSerialize, WritesSizesThenPixelsAndReadsThemBack) {
  auto source = Numbered(3, 2, ColumnNumber);
  u8 buffer[64] = {};
  RecordStream out;
  out.OpenForWrite(nullptr, buffer, sizeof(buffer));
  // The last argument picks the direction: 1 writes, 0 reads. Two four-byte sizes, high byte
  // first, and 3 * 2 pixels make 14 bytes.
  ASSERT_TRUE(source->Serialize(out, 24, 1));
  ASSERT_EQ(out.Position(), 14u);
  const u8 expected[] = {0, 0, 0, 3, 0, 0, 0, 2, 0, 1, 2, 0, 1, 2};
  EXPECT_EQ(std::vector<u8>(out.Start(), out.Start() + 14), std::vector<u8>(expected, expected + 14));

  Image copy;
  // Starting from a 7 x 7 picture shows that reading replaces both the old pixels and the old
  // size.
  copy.AllocatePixels(7, 7);
  RecordStream in;
  in.OpenForRead(nullptr, expected, sizeof(expected));
  ASSERT_TRUE(copy.Serialize(in, 24, 0));
  EXPECT_EQ(copy.width, 3);
  EXPECT_EQ(copy.height, 2);
  EXPECT_EQ(std::vector<u8>(copy.pixels, copy.pixels + 6), (std::vector<u8>{0, 1, 2, 0, 1, 2}));
}

TEST(ImageSerialize, RefusesSizesTheRecordCannotHold) {
  // 0x1001 is 4097, one over the limit; four FF bytes read as -1; 2 x 2 needs four pixel bytes but
  // three follow; the last record ends two bytes into the height's place, before any pixel.
  struct Case {
    const char* what;
    std::vector<u8> bytes;
  } cases[] = {
      {"zero width", {0, 0, 0, 0, 0, 0, 0, 1, 9}},
      {"negative height", {0, 0, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF, 9}},
      {"over 4096", {0, 0, 0x10, 1, 0, 0, 0, 1, 9}},
      {"more pixels than bytes", {0, 0, 0, 2, 0, 0, 0, 2, 1, 2, 3}},
      {"sizes cut short", {0, 0, 0, 2, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Image image;
    image.AllocatePixels(2, 2);
    RecordStream in;
    in.OpenForRead(nullptr, c.bytes.data(), (u32)c.bytes.size());
    EXPECT_FALSE(image.Serialize(in, 24, 0));
    EXPECT_EQ(image.pixels, nullptr);
    EXPECT_EQ(image.width, 0);
    EXPECT_EQ(image.height, 0);
  }
}
