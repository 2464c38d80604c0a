// A game saved from the title menu keeps a picture of the view in its slot.
// Pound leads to the title from anything open over the view: the automap,
// the spell book, a message in the bar, the message box, a question, the
// travel list, the choice of a spell's target. Each is opened by a walk
// through the in-process driver, the game is saved in slot 1 and resumed,
// and the slot's picture must be the view the thing was open over: the
// view painted afresh once the thing is closed, a third of its size. The
// picture is taken without a change to the frame the player sees.
//
// The picture is also taken where a key over the open thing leaves for the
// character screen (a member's digit, the action key on a pile), whose
// pound then leads to the title: the picture kept there is the view too.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "adventure/AdventureScreen.h"
#include "content/Item.h"
#include "content/ItemCatalogue.h"
#include "core/Character.h"
#include "core/GameCore.h"
#include "core/Party.h"
#include "core/SaveSlotInfo.h"
#include "core/ScreenId.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/RandomGenerator.h"
#include "support/OpenThingWalks.h"
#include "support/PlayDriver.h"

namespace {

// The walks saved both from the adventure's pound and from the member's
// page, which the member's digit opens over them.
constexpr OpenThingWalk kNothing = {"nothing open", "STARTGAME", 2, nullptr, "", kNothingOpen};
constexpr OpenThingWalk kLevelUpBox = {
    "the level-up message box", "STARTGAME", 2, ANextLevelEarned, "pound tick action tick", kMessageBox};

// Where the slot's picture is taken on the way to the title's "Save Game".
struct PictureTaking {
  const char* name;
  // The keys over the open thing that open the character screen, whose
  // pound then leads to the title; null: the adventure's own pound.
  const char* toTheCharacterScreen;
};

constexpr PictureTaking kAtTheAdventuresPound = {"at the adventure's pound", nullptr};
constexpr PictureTaking kAtTheMembersPage = {"at the member's page", "1"};
constexpr PictureTaking kAtThePile = {"at the pile", "action"};

struct Case {
  OpenThingWalk walk;
  PictureTaking taking;
};

void PrintTo(const Case& c, std::ostream* out) { *out << '"' << c.walk.name << "\", " << c.taking.name; }

const Case kCases[] = {
    {kNothing, kAtTheAdventuresPound},
    {{"the automap", "STARTGAME", 2, nullptr, "star", kAutomap}, kAtTheAdventuresPound},
    {{"the spell book", "STARTGAME", 2, nullptr, "softright", kSpellBook}, kAtTheAdventuresPound},
    {{"the town well's message in the bar", "STARTGAME", 0, nullptr, "up action", kMessageBar}, kAtTheAdventuresPound},
    {kLevelUpBox, kAtTheAdventuresPound},
    {{"the question of a hole that asks first", "cellarwing", 3, nullptr, "up up up up right up", kQuestion},
     kAtTheAdventuresPound},
    {{"the town circle's travel list", "STARTGAME", 2, nullptr, kToTheTownCircle, kTravelList}, kAtTheAdventuresPound},
    {{"the choice of a Heal's target", "cellarwing", 1, HealScrollAndAWound, "softright down action", kTargetChoice},
     kAtTheAdventuresPound},
    {kNothing, kAtTheMembersPage},
    {kLevelUpBox, kAtTheMembersPage},
    {{"a script's question over a pile", "STARTGAME", 2, AScriptsQuestionOverAPile, "", kQuestion}, kAtThePile},
};

// The view's pixels as the thumbnail keeps them: every third column and row.
std::vector<u8> ViewAtAThird(Canvas& canvas) {
  std::vector<u8> pixels((size_t)58 * 40);
  canvas.CopyOutScaled(0, 0, pixels.data(), AdventureScreen::kViewWidth, AdventureScreen::kViewHeight, 1, 3, 1, 3);
  return pixels;
}

// How many pixels of two pictures of the same size differ.
size_t PixelsApart(const std::vector<u8>& one, const std::vector<u8>& other) {
  size_t apart = 0;
  for (size_t i = 0; i < one.size() && i < other.size(); ++i) apart += one[i] != other[i];
  return apart;
}

class SaveThumbnail : public ::testing::TestWithParam<Case> {};

TEST_P(SaveThumbnail, TheSlotsPictureIsTheViewUnderWhatIsOpen) {
  const OpenThingWalk& walk = GetParam().walk;
  const char* toTheCharacterScreen = GetParam().taking.toTheCharacterScreen;
  PlayDriver driver;
  ASSERT_EQ(driver.Init(), 1);
  ASSERT_EQ(driver.Start(), 1);
  AdventureScreen* adventure = driver.Adventure();
  ASSERT_TRUE(PlayOpenThingWalk(driver, walk));
  const std::vector<u8> covered = ViewAtAThird(*driver.game.canvas);
  const u8* frame = driver.game.canvas->frameBuffer;
  const std::vector<u8> shown(frame, frame + Canvas::kPixelCount);
  adventure->CaptureViewImage();
  EXPECT_EQ(shown, std::vector<u8>(frame, frame + Canvas::kPixelCount)) << "taking the picture leaves the frame alone";

  if (toTheCharacterScreen) {
    ASSERT_EQ(driver.Keys(toTheCharacterScreen), 1);
    ASSERT_EQ(driver.CurrentScreenId(), (u32)kScreenCharacter);
  }
  ASSERT_EQ(driver.Keys(kSaveInSlotOne), 1);
  ASSERT_EQ(driver.CurrentScreenId(), (u32)kScreenAdventure);
  SaveSlotInfo* info = driver.game.ReadSaveSlotInfo(1);
  ASSERT_NE(info, nullptr);
  ASSERT_NE(info->thumbnail, nullptr);
  ASSERT_EQ(info->thumbnail->width, 58);
  ASSERT_EQ(info->thumbnail->height, 40);
  const std::vector<u8> thumbnail(info->thumbnail->pixels, info->thumbnail->pixels + 58 * 40);
  delete info;

  // The view with the thing closed, painted afresh.
  adventure->CloseViewBoxes();
  adventure->overlay = AdventureScreen::kOverlayNone;
  adventure->ShowMessage("", adventure->defaultMessageColour);
  adventure->Draw();
  const std::vector<u8> view = ViewAtAThird(*driver.game.canvas);
  EXPECT_EQ(PixelsApart(thumbnail, view), 0u) << "the slot's picture is the view";
  if (walk.open != kNothingOpen) {
    EXPECT_NE(covered, view) << "the thing stood over the view";
  }
}

std::string CoverName(const ::testing::TestParamInfo<Case>& info) { return "cover" + std::to_string(info.index); }

INSTANTIATE_TEST_SUITE_P(OpenThings, SaveThumbnail, ::testing::ValuesIn(kCases), CoverName);

}  // namespace
