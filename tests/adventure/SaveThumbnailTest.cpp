// A game saved from the title menu keeps a picture of the view in its slot.
// Pound leads to the title from anything open over the view: the automap,
// the spell book, a message in the bar, the message box, a question, the
// travel list, the choice of a spell's target. Each is opened by a walk
// through the in-process driver, the game is saved in slot 1 and resumed,
// and the slot's picture must be the view the thing was open over: the
// view painted afresh once the thing is closed, a third of its size. The
// picture is taken without a change to the frame the player sees.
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
#include "support/PlayDriver.h"

namespace {

// What is open over the view when pound is pressed.
enum Cover { kNothing, kAutomap, kSpellBook, kMessageBar, kMessageBox, kQuestion, kTravelList, kTargetChoice };

struct CoverWalk {
  const char* name;
  // Where the walk begins (an area of the main world, "STARTGAME" the new
  // game's own place) and the facing there.
  const char* from;
  i32 facing;
  // What the walk sets up before its keys, and the keys that open the thing.
  void (*prepare)(PlayDriver&);
  const char* keys;
  Cover cover;
};

Character& FrontLeftMember(PlayDriver& driver) { return *driver.game.party->members[0]; }

// Enough experience for the next level: the level-up box opens when the
// party comes back to the view from the title.
void NextLevelEarned(PlayDriver& driver) { FrontLeftMember(driver).SetXpToNextLevel(); }

// A Heal scroll in the pack, the magic items' page open at it, a wound to
// heal: casting it asks for the member who receives it.
void HealScrollReady(PlayDriver& driver) {
  constexpr u32 kScroll = 85, kHeal = 8, kMagicItemsPage = 5;
  Character& member = FrontLeftMember(driver);
  Item* scroll = driver.game.items->CreateItem(kScroll, 0);
  scroll->enchantment = kHeal;
  scroll->amount = 1;
  member.AddItem(scroll);
  member.hp = 10;
  member.firstSchool = kMagicItemsPage;
  member.readySpell = -1;
}

const CoverWalk kCoverWalks[] = {
    {"nothing open", "STARTGAME", 2, nullptr, "", kNothing},
    {"the automap", "STARTGAME", 2, nullptr, "star", kAutomap},
    {"the spell book", "STARTGAME", 2, nullptr, "softright", kSpellBook},
    {"the town well's message in the bar", "STARTGAME", 0, nullptr, "up action", kMessageBar},
    {"the level-up message box", "STARTGAME", 2, NextLevelEarned, "pound tick action tick", kMessageBox},
    {"the question of a hole that asks first", "cellarwing", 3, nullptr, "up up up up right up", kQuestion},
    {"the town circle's travel list", "STARTGAME", 2, nullptr,
     "left up up up up up up left up up up right up left up up up up right up", kTravelList},
    {"the choice of a Heal's target", "cellarwing", 1, HealScrollReady, "softright down action", kTargetChoice},
};

bool IsCovered(PlayDriver& driver, Cover cover) {
  AdventureScreen* adventure = driver.Adventure();
  switch (cover) {
    case kNothing:
      return adventure->overlay == AdventureScreen::kOverlayNone && !adventure->OpenViewBox() &&
             driver.MessageText().empty();
    case kAutomap: return adventure->overlay == AdventureScreen::kOverlayAutomap;
    case kSpellBook: return adventure->overlay == AdventureScreen::kOverlaySpellBook;
    case kMessageBar: return !driver.MessageText().empty();
    case kMessageBox: return driver.MessageBoxUp() == 1;
    case kQuestion: return driver.QuestionUp() == 1;
    case kTravelList: return driver.TravelListUp() == 1;
    case kTargetChoice:
      return driver.MessageBoxUp() == 1 && adventure->overlay == AdventureScreen::kOverlayChooseMember;
  }
  return false;
}

// The title's "Save Game" in slot 1, its box acknowledged, and "Resume Game".
constexpr const char* kSaveInSlotOne = "pound tick down down down action tick action tick action tick action tick";

// The view's pixels as the thumbnail keeps them: every third column and row.
std::vector<u8> ViewAtAThird(Canvas& canvas) {
  std::vector<u8> pixels((size_t)58 * 40);
  canvas.CopyOutScaled(0, 0, pixels.data(), AdventureScreen::kViewWidth, AdventureScreen::kViewHeight, 1, 3, 1, 3);
  return pixels;
}

void PrintTo(const CoverWalk& walk, std::ostream* out) { *out << '"' << walk.name << '"'; }

class SaveThumbnail : public ::testing::TestWithParam<CoverWalk> {};

TEST_P(SaveThumbnail, TheSlotsPictureIsTheViewUnderWhatIsOpen) {
  const CoverWalk& walk = GetParam();
  PlayDriver driver;
  ASSERT_EQ(driver.Init(), 1);
  ASSERT_EQ(driver.Start(), 1);
  AdventureScreen* adventure = driver.Adventure();
  if (std::string(walk.from) != "STARTGAME") {
    ASSERT_EQ(adventure->ChangeMap(walk.from, 0, 0, 0), 1u);
  }
  adventure->ComputeViewCells(walk.facing);
  driver.Ticks(2);
  if (walk.prepare) walk.prepare(driver);
  SeedRandom(7);
  ASSERT_EQ(driver.Keys(walk.keys), 1);
  ASSERT_TRUE(IsCovered(driver, walk.cover)) << "the walk opens it";
  const std::vector<u8> covered = ViewAtAThird(*driver.game.canvas);
  const u8* frame = driver.game.canvas->frameBuffer;
  const std::vector<u8> shown(frame, frame + Canvas::kPixelCount);
  adventure->CaptureViewImage();
  EXPECT_EQ(shown, std::vector<u8>(frame, frame + Canvas::kPixelCount)) << "taking the picture leaves the frame alone";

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
  EXPECT_EQ(thumbnail, view) << "the slot's picture is the view";
  if (walk.cover != kNothing) {
    EXPECT_NE(covered, view) << "the thing stood over the view";
  }
}

std::string CoverName(const ::testing::TestParamInfo<CoverWalk>& info) { return "cover" + std::to_string(info.index); }

INSTANTIATE_TEST_SUITE_P(OpenThings, SaveThumbnail, ::testing::ValuesIn(kCoverWalks), CoverName);

}  // namespace
