// The frame reader the text-fit test stands on: it tells a text drawn
// whole inside its box from one drawn at another pitch, in another box,
// or partly covered by a later drawing.
#include <gtest/gtest.h>

#include <string>

#include "platform/Canvas.h"
#include "platform/Font.h"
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

// A text with letters of which the frame shows nothing is no fit, though
// no pixel of it lies outside its box and the ink it shows matches the ink
// counted: the drawing left it out, its letters follow an LF, or the font
// has no strip to draw or count with.
TEST(DrawnText, FailsATextOfWhichNothingShows) {
  TextTestServices t;
  Fonts& fonts = *t.fonts;
  Canvas& canvas = *t.game.canvas;
  const ColourValue ink = TextTestServices::Colour(5, 5, 0), ground = TextTestServices::Colour(0, 0, 2);
  fonts.Select(Fonts::kMedium, ink, ground);
  const TextBox column = {10, 10, 100, 49};
  struct Case {
    const char* what;
    std::string text;
    bool drawsText;
    bool strip;
  } const cases[] = {
      {"left out", "six", false, true},
      {"after an LF", "\nsix", true, true},
      // Drawing would load the strip again: a font without one draws nothing.
      {"without a strip", "six", false, false},
  };
  for (const Case& c : cases) {
    auto draw = [&](const char* shown) {
      canvas.FillRect(0, 0, Canvas::kWidth, 60, ground);
      if (c.drawsText)
        fonts.DrawTextBox(column.left, column.top, column.right, column.bottom, shown, 0, 0, nullptr, nullptr);
    };
    Image* strip = fonts.current->image;
    if (!c.strip) fonts.current->image = nullptr;
    std::string why;
    {
      DrawnText drawn(&canvas, fonts.current, t.game.colours[1].index);
      why = drawn.Misfit(draw, c.text, {column});
    }
    fonts.current->image = strip;
    EXPECT_NE(why, "") << c.what;
  }
}

}  // namespace
