/*
 * Paints the adventure screen afresh and compares or reads back the pixels, so that tests see what
 * a player would see. The text checks share one reader, which picks the font and colours of the
 * boxes before it looks for text in a full draw. The page reader builds on the fresh-paint check:
 * for each page it compares the frame, measures the text, then presses the action key. All of them
 * draw into the game's own canvas, so the frame they leave is a repainted one.
 */
#include "support/MessageBoxPages.h"

#include <functional>

#include "adventure/AdventureScreen.h"
#include "adventure/ViewBoxLayout.h"
#include "core/GameCore.h"
#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "platform/GameKey.h"
#include "support/DrawnText.h"
#include "support/PlayDriver.h"

namespace {

std::vector<u8> Frame(const GameCore& game) {
  return std::vector<u8>(game.canvas->frameBuffer, game.canvas->frameBuffer + Canvas::kPixelCount);
}

// The rows of the first difference, for the failure's message.
std::string FirstDifference(const std::vector<u8>& shown, const std::vector<u8>& painted) {
  // Both frames must have the same size, since only the first one's bounds the loop. Indices run
  // row by row: with a width of 176, index 400 is reported as (48, 2).
  for (size_t i = 0; i < shown.size(); ++i)
    if (shown[i] != painted[i])
      return "the frame differs from a fresh paint first at (" + std::to_string(i % Canvas::kWidth) + ", " +
             std::to_string(i / Canvas::kWidth) + ")";
  return "";
}

}  // namespace

::testing::AssertionResult ShowsAFreshPaint(PlayDriver& driver) {
  // The shown frame is copied out before the draw, which overwrites the same buffer. Drawing first
  // would compare the fresh paint with itself and always pass.
  const std::vector<u8> shown = Frame(driver.game);
  driver.Adventure()->Draw();
  const std::vector<u8> painted = Frame(driver.game);
  if (shown == painted) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << FirstDifference(shown, painted);
}

namespace {

// The adventure screen drawn whole, its text pixels read in the font of
// its boxes and handed with the reader to read.
void ReadAdventureText(PlayDriver& driver, const std::function<void(const DrawnText&, const std::vector<u8>&)>& read) {
  AdventureScreen& screen = *driver.Adventure();
  Fonts& fonts = *driver.game.fonts;
  fonts.Select(Fonts::kMedium, screen.defaultMessageColour, screen.textShadowColour);
  DrawnText drawn(driver.game.canvas, fonts.current, driver.game.colours[1].index);
  read(drawn, drawn.TextPixels([&] { screen.Draw(); }));
}

}  // namespace

size_t PlacesInTheMessageBox(PlayDriver& driver, const std::string& line) {
  const ViewBoxLayout& box = driver.Adventure()->messageBox;
  size_t places = 0;
  ReadAdventureText(driver, [&](const DrawnText& drawn, const std::vector<u8>& text) {
    places = drawn.Find(text, line, {box.x, box.y, box.x + box.width, box.y + box.height}).size();
  });
  return places;
}

int TextOverTheViewOutsideTheBox(PlayDriver& driver) {
  std::vector<u8> text;
  // The pixels are copied out because the reader they come from is local to ReadAdventureText and
  // ends with that call.
  ReadAdventureText(driver, [&](const DrawnText&, const std::vector<u8>& read) { text = read; });
  const ViewBoxLayout& box = driver.Adventure()->messageBox;
  // The frame reaches 5 rows below the box's own height, so text there still counts as the box's.
  // The page reader uses the same 5 when it checks that the frame ends above the panel.
  const TextBox boxFrame{box.x, box.y, box.x + box.width, box.y + box.height + 5};
  int outside = 0;
  for (i32 y = 0; y < ViewBoxLayout::kPartyPanelTop; ++y)
    for (i32 x = 0; x < Canvas::kWidth; ++x) outside += text[(size_t)y * Canvas::kWidth + x] && !boxFrame.Holds(x, y);
  return outside;
}

std::vector<std::string> ReadMessageBoxPages(PlayDriver& driver) {
  std::vector<std::string> pages;
  for (const ReadPage& page : ReadMessageBoxPagesAndSounds(driver)) pages.push_back(page.text);
  return pages;
}

std::vector<ReadPage> ReadMessageBoxPagesAndSounds(PlayDriver& driver) {
  std::vector<ReadPage> pages;
  AdventureScreen& screen = *driver.Adventure();
  Fonts& fonts = *driver.game.fonts;
  fonts.Select(Fonts::kMedium, screen.defaultMessageColour, screen.textShadowColour);
  DrawnText drawn(driver.game.canvas, fonts.current, driver.game.colours[1].index);
  size_t soundsBefore = 0;
  // The limit of 50 turns stops a box that never closes from hanging the test; the check after the
  // loop then fails because the box is still up.
  for (int turned = 0; driver.MessageBoxUp() && turned < 50; ++turned) {
    const std::string page = screen.messageBoxText.CStr();
    SCOPED_TRACE(page);
    // The driver's sound mark stays where its caller put it.
    const std::vector<std::string> sounds = driver.SoundsSinceMark();
    // The list holds everything since the mark, so each page takes only the tail that is new. With
    // 2 sounds at the first page and 3 at the second, the second page gets just the third. The
    // list must not shrink while pages are read, or the start would lie past its end.
    pages.push_back({page, std::vector<std::string>(sounds.begin() + (long)soundsBefore, sounds.end())});
    soundsBefore = sounds.size();
    EXPECT_TRUE(ShowsAFreshPaint(driver)) << "the page is drawn";
    i32 width = 0, lines = 0;
    // Selected again for every page, as the full draws in between may leave another font or colour
    // current.
    fonts.Select(Fonts::kMedium, screen.defaultMessageColour, screen.textShadowColour);
    fonts.MeasureWrapped(page.c_str(), ViewBoxLayout::kMessageBoxWrap, &width, &lines);
    EXPECT_LE(lines, 7);
    const ViewBoxLayout& box = screen.messageBox;
    EXPECT_LE(box.y + box.height + 5, ViewBoxLayout::kPartyPanelTop) << "the frame ends above the panel";
    EXPECT_EQ(drawn.NotWholeInside([&] { screen.DrawMessageBox(); }, page,
                                   {box.x, box.y, box.x + box.width, ViewBoxLayout::kPartyPanelTop}),
              "");
    // The reading drew over the frame: the screen as it was, for the key.
    screen.Draw();
    driver.Press(kKeyAction);
  }
  // Sounds that come with the key closing the last page belong to no entry, as the loop ends
  // before it reads them.
  EXPECT_FALSE(driver.MessageBoxUp());
  EXPECT_TRUE(ShowsAFreshPaint(driver)) << "the closed box is drawn away";
  return pages;
}
