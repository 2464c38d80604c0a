// The demo world played through from the logo to the ending, in-process
// on the built data: Ysolde's task in the town, the mage's cupboard, a
// hireling from the inn, the cellar's wolves and spider, the tablet of the
// sleeping circle in the lower cellar, a Heal scroll, a sale at the
// blacksmith, a night at the inn, the ice cave of Frostmere and its frost
// shard, a save and a load, and back to the tablet, which shows the ending
// circle; through it the ending, its reward and the save screen. Each step is a moment of the story with what must hold after it;
// a picture of the screen after each step is written into the build
// folder's playthrough/ for a reader to look at (it is not compared).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "adventure/AdventureScreen.h"
#include "core/Character.h"
#include "core/GameCore.h"
#include "core/Party.h"
#include "core/ScreenId.h"
#include "kit/Png.h"
#include "platform/Canvas.h"
#include "platform/RandomGenerator.h"
#include "screens/character/CharacterScreen.h"
#include "support/PlayDriver.h"

namespace {

constexpr u32 kSeed = 0x5EED;

// A new party of hirelings at level 1 does not outlast the cellar's wolves
// and the spider's poison; the story, not the battle rules (tested on their
// own), is what this walk is about. So the party gets a veteran's blows and
// endurance once it is hired.
void VeteranParty(PlayDriver& driver) {
  for (Character* member : driver.game.party->members) {
    if (!member) continue;
    member->damageMin = member->damageMax = 40;
    member->baseEnd += 18;
    member->end += 18;
    member->maxHp += 90;
    member->hp = member->maxHp;
  }
}

// What a step expects afterwards; an empty text or a negative number is
// not checked.
struct Step {
  const char* name;
  const char* keys;
  u32 screen;
  const char* map;
  i32 x, y;
  const char* message = "";      // in the message bar, or the character screen's line
  const char* questGiven = "";   // a quest the party now knows
  const char* questSolved = "";  // a quest now solved
  i32 gold = -1;
  const char* carries = "";                // a tag the party carries
  void (*prepare)(PlayDriver&) = nullptr;  // before the keys
  i32 xp = -1;                             // the front left member's experience
  i32 frontHp = -1;                        // and hit points
};

// The shard's tag names the main world, whose tablet asks for it.
const char* const kShard = "Varnok@frostshard";

const char* const kRound = "softleft softleft action";  // the two front members strike, the third waits

std::string Round(int n) {
  std::string keys;
  for (int i = 0; i < n; ++i) keys += std::string(i ? " " : "") + kRound;
  return keys;
}

std::string TextOnScreen(PlayDriver& driver) {
  if (driver.CurrentScreenId() == kScreenCharacter && driver.game.characterScreen)
    return driver.game.characterScreen->messageText.CStr();
  return driver.MessageText();
}

std::string ScreenshotDir() { return std::string(VARNOK_BUILD_DIR) + "/playthrough"; }

// The pictures of an earlier run go first, so the folder shows this one.
void ClearScreenshots() {
  std::error_code ignored;
  std::filesystem::remove_all(ScreenshotDir(), ignored);
  std::filesystem::create_directories(ScreenshotDir(), ignored);
}

void WriteScreenshot(PlayDriver& driver, int index, const char* name) {
  const Canvas* canvas = driver.game.canvas;
  if (!canvas || !canvas->frameBuffer || !canvas->currentPalette) return;
  const std::string dir = ScreenshotDir();
  std::vector<u8> rgb(176 * 220 * 3);
  for (int i = 0; i < 176 * 220; ++i)
    for (int c = 0; c < 3; ++c) rgb[(size_t)i * 3 + c] = canvas->currentPalette[canvas->frameBuffer[i] * 3 + c];
  char file[256];
  std::snprintf(file, sizeof file, "%s/%02d-%s.png", dir.c_str(), index, name);
  kit::WritePngRgb(file, rgb.data(), 176, 220);
}

bool KnowsQuest(const Party& party, const char* name) {
  for (i32 i = 0; i < party.quests.Count(); ++i)
    if (std::string(party.quests.Get(i)->name) == name) return true;
  return false;
}

TEST(PlayThrough, FromTheLogoThroughTheEndingToTheSaveScreen) {
  // Battles' keys, kept alive for the table.
  const std::string cellarRounds = Round(3), oneRound = Round(1);
  const std::string frostWolf = "up right " + Round(2), iceSpider = "left up right " + Round(1);
  const std::vector<Step> steps = {
      {"ysolde-gives-the-task", "left up up up up up up right up up tick", kScreenConversation, "city01", 14, 10, "",
       "Journey's end"},
      {"bye", "softleft", kScreenAdventure, "city01", 14, 10},
      {"the-mages-cupboard", "left left up left up up up up up up up up up left up action", kScreenCharacter, "city01",
       5, 10},
      {"its-things-taken", "action action action action star", kScreenAdventure, "city01", 5, 10},
      {"the-inn", "left left up right up up up up up up up up left up up up up up tick", kScreenInn, "city01", 13, 5},
      {"two-hirelings", "6 right action right action softright star", kScreenAdventure, "city01", 13, 5},
      {"the-armourers-prices", "left up up up up up up up up up right up action", kScreenCharacter, "city01", 4, 5,
       "Not enough gold.", "", "", 50, "", VeteranParty},
      {"the-lever", "softright left left up up up up up right up left action tick40 action", kScreenAdventure, "city01",
       3, 10, "", "", "", 50, "cellkey"},
      {"down-the-cellar-stairs", "left up right tick20 up action", kScreenAdventure, "dungeon01", 2, 1},
      {"the-wolves-come", "left up up up up up up up up up", kScreenAdventure, "dungeon01", 8, 1},
      {"the-wolves-fall", cellarRounds.c_str(), kScreenAdventure, "dungeon01", 8, 1, "", "", "", 50, "", nullptr, 99},
      {"the-hole-that-asks", "up up up up up up up right up", kScreenAdventure, "dungeon01", 15, 2},
      {"climbed-down", "softleft", kScreenAdventure, "dungeon02", 2, 1},
      {"the-tablet", "left up up up up up up right up left action", kScreenAdventure, "dungeon02", 8, 2,
       "Runes run round an empty socket: 'Ice that never melts wakes the circle. Seek it in the cave below the frozen "
       "lake.'",
       "The frost shard"},
      {"up-into-the-wing", "left up left up up up up up up action", kScreenAdventure, "dungeon01", 11, 1},
      {"the-spider", "up up up up up up up", kScreenAdventure, "dungeon01", 4, 1},
      {"the-spider-falls", oneRound.c_str(), kScreenAdventure, "dungeon01", 4, 1, "", "", "", 50, "", nullptr, 152},
      {"back-in-town", "up up action", kScreenAdventure, "city01", 4, 10},
      // The spell book's magic items: the Heal scroll on the wounded front
      // member, chosen by digit.
      {"a-heal-scroll", "softright softleft softleft down down action 1 tick20", kScreenAdventure, "city01", 4, 10, "",
       "", "", 50, "", nullptr, 152, 120},
      {"the-blacksmith", "right up right up up up up up up up up right up up", kScreenCharacter, "city01", 12, 10},
      {"the-staff-sold", "softleft right action", kScreenCharacter, "city01", 12, 10,
       "Ketiara sold a Gnarled Staff for 350\t.", "", "", 400},
      {"a-night-at-the-inn", "softright left left up right up left up up up up up tick 8 softleft tick200 star",
       kScreenAdventure, "city01", 13, 5, "", "", "", 360},
      {"the-town-circle", "right up up left up up right up left up", kScreenAdventure, "city01", 16, 2},
      {"to-frostmere", "down down action", kScreenAdventure, "frost01", 2, 3, "You arrived at the Frostmere."},
      {"the-ice-cave", "up up right up up up action", kScreenAdventure, "frost02", 2, 1},
      {"the-frost-wolf", frostWolf.c_str(), kScreenAdventure, "frost02", 3, 1, "", "", "", 360, "", nullptr, 218},
      {"the-ice-spider", iceSpider.c_str(), kScreenAdventure, "frost02", 4, 1, "", "", "", 360, "", nullptr, 244},
      {"its-loot", "up action action action", kScreenCharacter, "frost02", 4, 2, "Ketiara took a Frost shard.", "", "",
       380, kShard},
      {"saved", "star pound tick down down down action tick action tick action tick action tick", kScreenAdventure,
       "frost02", 4, 2},
      {"a-step-after-the-save", "left left up", kScreenAdventure, "frost02", 4, 1},
      {"loaded", "pound tick down down action tick softleft tick action tick", kScreenAdventure, "frost02", 4, 2, "",
       "", "", 380, kShard, nullptr, 244},
      {"up-to-the-shore", "right up up right up left action", kScreenAdventure, "frost01", 5, 1},
      {"the-circle-home", "left up left up right up", kScreenAdventure, "frost01", 6, 3},
      {"home-to-the-main-world", "down action", kScreenAdventure, "city01", 4, 10,
       "You're back again in the main world."},
      {"down-again", "up action", kScreenAdventure, "dungeon01", 2, 1},
      {"to-the-hole-again", "left up up up up up up up up up up up up up right up softleft", kScreenAdventure,
       "dungeon02", 2, 1},
      {"the-shard-in-the-tablet", "left up up up up up up right up left action", kScreenAdventure, "dungeon02", 8, 2,
       "The frost shard sinks into the socket. Light runs along the runes, and in the corner beside you a circle "
       "wakes.",
       "", "Journey's end", 380, "", nullptr, 327},
      {"into-the-ending-circle", "right up", kScreenEnding, "dungeon02", 8, 3},
      // The three pages turned, each before its typing ends, then the
      // sword chosen: the save screen opens on the game that ended.
      {"the-ending-read", "tick40 action tick40 action tick40 action", kScreenEnding, "dungeon02", 8, 3},
      {"the-sword-chosen", "1 action", kScreenSaveLoad, "dungeon02", 8, 3},
  };
  PlayDriver driver;
  ASSERT_EQ(driver.Init(), 1);
  ClearScreenshots();
  int index = 0;
  // From the logo, as a player starts: the action key skips the logo,
  // takes the title menu's first item ("Start New Game") and turns the
  // intro's pages until the game begins.
  const struct {
    const char* name;
    const char* keys;
    u32 screen;
  } opening[] = {
      {"the-logo", "tick5", kScreenLogo},
      {"the-title-menu", "action tick5", kScreenTitle},
      {"the-intro", "action tick5", kScreenIntro},
      {"the-game-begins", "action action action action action action action tick5", kScreenAdventure},
  };
  for (const auto& moment : opening) {
    SCOPED_TRACE(moment.name);
    ASSERT_EQ(driver.Keys(moment.keys), 1);
    WriteScreenshot(driver, index++, moment.name);
    ASSERT_EQ(driver.CurrentScreenId(), moment.screen);
  }
  ASSERT_EQ(driver.MapName(), "city01");
  SeedRandom(kSeed);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    if (step.prepare) step.prepare(driver);
    ASSERT_EQ(driver.Keys(step.keys), 1);
    WriteScreenshot(driver, index++, step.name);
    EXPECT_EQ(driver.CurrentScreenId(), step.screen);
    EXPECT_EQ(driver.MapName(), step.map);
    EXPECT_EQ(driver.PartyX(), step.x);
    EXPECT_EQ(driver.PartyY(), step.y);
    if (*step.message) {
      EXPECT_EQ(TextOnScreen(driver), step.message);
    }
    if (*step.questGiven) {
      EXPECT_TRUE(KnowsQuest(*driver.game.party, step.questGiven)) << step.questGiven;
    }
    if (*step.questSolved) {
      EXPECT_TRUE(driver.game.party->IsQuestSolved(step.questSolved)) << step.questSolved;
    }
    if (step.gold >= 0) {
      EXPECT_EQ(driver.game.party->gold, (u32)step.gold);
    }
    if (*step.carries) {
      EXPECT_TRUE(driver.game.party->HasItem(step.carries)) << step.carries;
    }
    if (step.xp >= 0) {
      EXPECT_EQ(driver.game.party->members[0]->xp, step.xp);
    }
    if (step.frontHp >= 0) {
      EXPECT_EQ(driver.game.party->members[0]->hp, step.frontHp);
    }
  }
  // The tablet took the shard and closed both tasks.
  EXPECT_TRUE(driver.game.party->IsQuestSolved("The frost shard"));
  EXPECT_FALSE(driver.game.party->HasItem(kShard));
}

}  // namespace
