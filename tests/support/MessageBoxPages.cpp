#include "support/MessageBoxPages.h"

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
  for (size_t i = 0; i < shown.size(); ++i)
    if (shown[i] != painted[i])
      return "the frame differs from a fresh paint first at (" + std::to_string(i % Canvas::kWidth) + ", " +
             std::to_string(i / Canvas::kWidth) + ")";
  return "";
}

}  // namespace

::testing::AssertionResult ShowsAFreshPaint(PlayDriver& driver) {
  const std::vector<u8> shown = Frame(driver.game);
  driver.Adventure()->Draw();
  const std::vector<u8> painted = Frame(driver.game);
  if (shown == painted) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << FirstDifference(shown, painted);
}

std::vector<std::string> ReadMessageBoxPages(PlayDriver& driver) {
  std::vector<std::string> pages;
  AdventureScreen& screen = *driver.Adventure();
  Fonts& fonts = *driver.game.fonts;
  fonts.Select(Fonts::kMedium, screen.defaultMessageColour, screen.textShadowColour);
  DrawnText drawn(driver.game.canvas, fonts.current, driver.game.colours[1].index);
  for (int turned = 0; driver.MessageBoxUp() && turned < 50; ++turned) {
    const std::string page = screen.messageBoxText.CStr();
    SCOPED_TRACE(page);
    pages.push_back(page);
    EXPECT_TRUE(ShowsAFreshPaint(driver)) << "the page is drawn";
    i32 width = 0, lines = 0;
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
  EXPECT_FALSE(driver.MessageBoxUp());
  EXPECT_TRUE(ShowsAFreshPaint(driver)) << "the closed box is drawn away";
  return pages;
}
