// The frame reader the text-fit test stands on: it tells a text drawn
// whole inside its box from one drawn at another pitch, in another box,
// or partly covered by a later drawing.
#include <gtest/gtest.h>

#include <string>

#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "support/DrawnText.h"
#include "support/TextTestServices.h"

namespace {

TEST(DrawnText, FailsAWrongPitchAWrongBoxAndACoveredLine) {
  TextTestServices t;
  Fonts& fonts = *t.fonts;
  Canvas& canvas = *t.game.canvas;
  const ColourValue ink = TextTestServices::Colour(5, 5, 0), ground = TextTestServices::Colour(0, 0, 2);
  fonts.Select(Fonts::kMedium, ink, ground);
  DrawnText drawn(&canvas, fonts.current, t.game.colours[1].index);
  // Three lines of a box that starts a line only where it ends by y 49.
  const std::string text = "one\rtwo\rsix";
  const TextBox column = {10, 10, 100, 49};
  struct Case {
    i32 gap;    // the line gap the drawing is left with
    i32 cover;  // rows covered under the box's last line by a later fill
    i32 shift;  // how far right of the column the text is drawn
    bool fits;
  } const cases[] = {
      {0, 0, 0, true},
      {1, 0, 0, false},
      {0, 2, 0, false},
      {0, 0, 95, false},
  };
  for (const Case& c : cases) {
    auto draw = [&](const char* shown) {
      canvas.FillRect(0, 0, Canvas::kWidth, 60, ground);
      fonts.SetLineGap(c.gap);
      fonts.DrawTextBox(column.left + c.shift, column.top, column.right + c.shift, column.bottom - 13, shown, 0, 0,
                        nullptr, nullptr);
      fonts.ResetLineGap();
      if (c.cover) canvas.FillRect(0, column.bottom - 1 - c.cover, Canvas::kWidth, c.cover, ground);
    };
    const std::string why = drawn.Misfit(draw, text, {column});
    EXPECT_EQ(why.empty(), c.fits) << "gap " << c.gap << " cover " << c.cover << " shift " << c.shift << ": " << why;
  }
}

}  // namespace
