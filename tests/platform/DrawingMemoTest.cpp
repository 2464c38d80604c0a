// The memo that lets a drawing be skipped while the frame still shows it:
// it answers yes only for the same key over untouched rows, and it hands
// the canvas's own record of changed rows back as it found it, without
// counting those rows as drawn again.
#include "platform/DrawingMemo.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/Canvas.h"
#include "platform/RecordIds.h"

namespace {

ColourValue Index(u8 index) { return MakeColourValue(0, 0, 0, index); }

class DrawingMemoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas.Init(nullptr);
    canvas.Create(kBasePaletteRecord);
    canvas.Clear(Index(1));
    canvas.Present();
  }
  // A box over rows 100 to 119, remembered under key.
  void DrawBox(u64 key) {
    memo.Begin(&canvas);
    canvas.FillRect(10, 100, 50, 20, Index(7));
    memo.End(&canvas, key);
  }
  Canvas canvas;
  DrawingMemo memo;
};

TEST_F(DrawingMemoTest, TheSameKeyOverUntouchedRowsIsStillShownAndNothingElseIs) {
  EXPECT_EQ(0, memo.StillShown(&canvas, 5)) << "nothing drawn yet";
  DrawBox(5);
  EXPECT_EQ(1, memo.StillShown(&canvas, 5));
  EXPECT_EQ(0, memo.StillShown(&canvas, 6)) << "another key";
  EXPECT_EQ(0, memo.StillShown(nullptr, 5));

  canvas.FillRect(0, 0, 176, 100, Index(3));  // rows above the box only
  EXPECT_EQ(1, memo.StillShown(&canvas, 5));
  canvas.FillRect(175, 119, 1, 1, Index(3));  // the last pixel of its rows, outside the box
  EXPECT_EQ(0, memo.StillShown(&canvas, 5));
  DrawBox(5);
  EXPECT_EQ(1, memo.StillShown(&canvas, 5));
  memo.Forget();
  EXPECT_EQ(0, memo.StillShown(&canvas, 5));
}

TEST_F(DrawingMemoTest, TheCanvasKeepsTheRowsChangedBeforeAndAfter) {
  canvas.FillRect(0, 30, 176, 2, Index(2));
  DrawBox(1);
  EXPECT_EQ(30, canvas.changedTop) << "the earlier rows and the box's together";
  EXPECT_EQ(120, canvas.changedBottom);
  canvas.Present();

  // A frame marked changed with no rows named stays so: sent whole.
  canvas.changed = 1;
  DrawBox(1);
  EXPECT_EQ(1u, canvas.changed);
  EXPECT_GE(canvas.changedTop, canvas.changedBottom);
  canvas.Present();

  // Before nothing: the box's rows alone.
  DrawBox(2);
  EXPECT_EQ(100, canvas.changedTop);
  EXPECT_EQ(120, canvas.changedBottom);

  // Kept rows are put back under the box, not under the earlier rows the
  // memo hands back.
  std::vector<u8> kept(Canvas::kPixelCount);
  canvas.KeepRows(kept.data(), Canvas::kHeight);
  canvas.FillRect(0, 30, 176, 2, Index(4));
  canvas.KeepRows(kept.data(), Canvas::kHeight);
  DrawBox(3);
  canvas.Present();
  canvas.PutBackRows(kept.data(), Canvas::kHeight);
  EXPECT_EQ(100, canvas.changedTop);
  EXPECT_EQ(120, canvas.changedBottom);
}

}  // namespace
