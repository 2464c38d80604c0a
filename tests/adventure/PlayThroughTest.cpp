// The demo world played through from the logo to the ending, in-process
// on the built data: Ysolde's task in the town, the mage's cupboard, two
// hirelings from the inn and the highlander put in front, the cellar's
// wolves and spider (blows and Sparks), the tablet of the sleeping circle
// in the lower cellar, a Heal scroll, a sale at the blacksmith, a card duel
// and a night at the inn, the ice cave of Frostmere and its frost shard, a
// save and a load, and back to the tablet, which shows the ending circle;
// through it the ending, its reward and the save screen, where the won game
// is kept and then loaded back. The party is what a new game hires, and
// wins its battles with no help. Each step is
// a moment of the story with what must hold after it; a picture of the
// screen after each step is written into the build folder's playthrough/
// for a reader to look at (it is not compared).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "adventure/AdventureScreen.h"
#include "adventure/AdventureScreensOf.h"
#include "adventure/ConversationScreen.h"
#include "content/Item.h"
#include "content/ItemList.h"
#include "core/Character.h"
#include "core/GameCore.h"
#include "core/Party.h"
#include "core/ScreenId.h"
#include "platform/Canvas.h"
#include "platform/RandomGenerator.h"
#include "screens/GameScreens.h"
#include "screens/cards/CardGameScreen.h"
#include "screens/character/CharacterScreen.h"
#include "support/GoldenFrame.h"
#include "support/PlayDriver.h"

namespace {

constexpr u32 kSeed = 0x5EED;

// The duel played as a careful player plays it: each card in hand weighed
// by what it would do now (the hardest blow, a heal that is not wasted, the
// vampire's form before its touch), until the result asks to play again.
i32 CardWorth(const Card* card, const CardSide& me, const CardSide& them) {
  if (!card) return -1;
  switch (card->effect) {
    case kCardDamage: return card->amount * 2;
    case kCardPoisonCloud: return them.vampire ? 0 : 4 * (card->amount + 1) + 4 * card->amount;
    case kCardVampiricTouch: return me.vampire ? card->amount * 3 : 0;
    case kCardHarmUndead: return them.vampire ? card->amount * 2 : 0;
    case kCardFormToVampire: return me.vampire ? 0 : 9;
    case kCardHeal: return me.hp + card->amount <= me.maxHp ? card->amount * 2 : 1;
    case kCardCurePoison: return me.poison * 4;
    case kCardMentalShield: return me.shielded ? 0 : 6;
    case kCardCurse: return them.cursed ? 0 : 6;
    case kCardRemoveCurse: return me.cursed ? 6 : 0;
    case kCardDispelOpponent: return them.shielded && !them.cursed ? 5 : 0;
    case kCardDispelSelf: return me.cursed && !me.shielded ? 5 : 0;
    default: return 0;
  }
}

void PlayTheDuel(PlayDriver& driver) {
  for (int turn = 0; turn < 60; ++turn) {
    CardGameScreen* table = CardGameScreenOf(driver.game);
    if (driver.CurrentScreenId() != kScreenCards || !table || table->question.open) return;
    i32 best = 0;
    for (i32 place = 1; place < CardDuel::kHandSize; ++place)
      if (CardWorth(table->duel.playerHand[place], table->duel.player, table->duel.opponent) >
          CardWorth(table->duel.playerHand[best], table->duel.player, table->duel.opponent))
        best = place;
    const std::string digit(1, (char)('1' + best));
    driver.Keys((digit + " " + digit + " tick60").c_str());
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
  const char* message = "";      // in the message bar, the character screen's line or the talk's page
  const char* questGiven = "";   // a quest the party now knows
  const char* questSolved = "";  // a quest now solved
  i32 gold = -1;
  const char* carries = "";                // a tag the party carries
  void (*prepare)(PlayDriver&) = nullptr;  // what the player does before the keys
  i32 xp = -1;                             // the front left member's experience
  i32 frontRightHp = -1;                   // the front right member's hit points
};

// The shard's tag names the main world, whose tablet asks for it.
const char* const kShard = "Varnok@frostshard";

// The battles' keys. In a round the front members strike (the left soft
// key) and Ketiara, at the back since the party's order changed, casts
// Sparks from her book (the right soft key, action); a school key in the
// book turns it to the attack spells the first time. With a monster
// killed in the middle of a round its message is dismissed and "end turn"
// lets the others act. After a kill the message stays until the next key.
const char* const kCellarWolves =
    "1 softleft softleft softright softleft action "  // the front left member acts first
    "softleft softleft softright action "               // one wolf falls to the Sparks
    "action action softleft";                           // the message, end turn, the other falls
const char* const kCellarSpider = "softleft softleft action softleft softleft";  // her spell points spent
const char* const kFrostWolf = "up 1 softleft softleft softright softleft softleft action softleft softleft";
const char* const kIceSpider = "action up right softleft softleft softright action softleft";

std::string TextOnScreen(PlayDriver& driver) {
  if (driver.CurrentScreenId() == kScreenCharacter && CharacterScreenOf(driver.game))
    return CharacterScreenOf(driver.game)->messageText.CStr();
  if (driver.CurrentScreenId() == kScreenConversation && ConversationScreenOf(driver.game))
    return ConversationScreenOf(driver.game)->shownText.CStr();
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
  char file[256];
  std::snprintf(file, sizeof file, "%s/%02d-%s.png", ScreenshotDir().c_str(), index, name);
  golden::WriteFramePng(file, canvas->frameBuffer, canvas->currentPalette);
}

bool CarriesNamed(const Character& member, const char* name) {
  for (i32 i = 0; i < member.inventory->Count(); ++i) {
    const Item* item = member.inventory->At(i);
    if (item && item->name && std::string(item->name) == name) return true;
  }
  return false;
}

bool KnowsQuest(const Party& party, const char* name) {
  for (i32 i = 0; i < party.quests.Count(); ++i)
    if (std::string(party.quests.Get(i)->name) == name) return true;
  return false;
}

TEST(PlayThrough, FromTheLogoThroughTheEndingToTheWonGameSavedAndLoaded) {
  const std::vector<Step> steps = {
      // Ysolde tells whose way the sleeping circle was and where it leads.
      {"ysolde-gives-the-task", "left up up up up up up right up up tick", kScreenConversation, "city01", 14, 10,
       "Ysolde looks up from her loom. 'A circle sleeps in the lower cellar, below the east wing's holes. The sorcerer "
       "N'Gora fled Sohl's Tower through it and put it to sleep behind him. His tablet beside it tells what wakes "
       "it.'\r\r(You have a new quest.)",
       "Journey's end"},
      {"bye", "softleft", kScreenAdventure, "city01", 14, 10},
      {"the-mages-cupboard", "left left up left up up up up up up up up up left up action", kScreenCharacter, "city01",
       5, 10},
      {"its-things-taken", "action action action action star", kScreenAdventure, "city01", 5, 10},
      {"the-inn", "left left up right up up up up up up up up left up up up up up tick", kScreenInn, "city01", 13, 5},
      {"two-hirelings", "6 right action right action softright star", kScreenAdventure, "city01", 13, 5},
      {"seirenna-to-the-front", "1 1 softright 0 3", kScreenCharacter, "city01", 13, 5, "Ketiara is replaced with Seirenna."},
      {"back-from-the-status-page", "star", kScreenAdventure, "city01", 13, 5},
      {"the-armourers-prices", "left up up up up up up up up up right up action", kScreenCharacter, "city01", 4, 5,
       "Not enough gold.", "", "", 50, "", nullptr},
      {"the-lever", "softright left left up up up up up right up left action tick40 action", kScreenAdventure, "city01",
       3, 10, "", "", "", 50, "cellkey"},
      {"down-the-cellar-stairs", "left up right tick20 up action", kScreenAdventure, "dungeon01", 2, 1},
      {"the-wolves-come", "left up up up up up up up up up", kScreenAdventure, "dungeon01", 8, 1},
      {"the-wolves-fall", kCellarWolves, kScreenAdventure, "dungeon01", 8, 1, "", "", "", 50, "", nullptr, 66},
      {"the-hole-that-asks", "up up up up up up up right up", kScreenAdventure, "dungeon01", 15, 2},
      {"climbed-down", "softleft", kScreenAdventure, "dungeon02", 2, 1},
      {"the-tablet", "left up up up up up up right up left action", kScreenAdventure, "dungeon02", 8, 2,
       "Runes run round an empty socket: 'I, N'Gora, put this way into the Tower to sleep. Ice that never melts wakes "
       "it: seek it in the cave below the frozen lake.'",
       "The frost shard"},
      {"up-into-the-wing", "left up left up up up up up up action", kScreenAdventure, "dungeon01", 11, 1},
      {"the-spider", "up up up up up up up", kScreenAdventure, "dungeon01", 4, 1},
      {"the-spider-falls", kCellarSpider, kScreenAdventure, "dungeon01", 4, 1, "", "", "", 50, "", nullptr, 92},
      {"back-in-town", "up up action", kScreenAdventure, "city01", 4, 10},
      // The spell book's magic items: the Heal scroll on the wounded front
      // member, chosen by digit.
      {"a-heal-scroll", "3 softright softleft down down action 2 tick20", kScreenAdventure, "city01", 4, 10, "",
       "", "", 50, "", nullptr, 92, 30},
      {"the-blacksmith", "right up right up up up up up up up up right up up", kScreenCharacter, "city01", 12, 10},
      {"the-staff-sold", "softleft right action", kScreenCharacter, "city01", 12, 10,
       "Ketiara sold a Gnarled Staff for 350\t.", "", "", 400},
      {"to-the-card-table", "softright left left up right up left up up up up up tick 7 softleft tick40", kScreenCards,
       "city01", 13, 5},
      // The inn's sharp card player wins the bet of 50; "no" to another
      // game, and the farewell leads back to the inn.
      {"the-duel-lost", "", kScreenCards, "city01", 13, 5, "", "", "", 350, "", PlayTheDuel},
      {"no-second-game", "softright action tick", kScreenInn, "city01", 13, 5, "", "", "", 350},
      {"a-night-at-the-inn", "8 softleft tick200 star", kScreenAdventure, "city01", 13, 5, "", "", "", 310},
      {"the-town-circle", "right up up left up up right up left up", kScreenAdventure, "city01", 16, 2},
      {"to-frostmere", "down action", kScreenAdventure, "frost01", 2, 3, "You arrived at the Frostmere shore."},
      {"the-ice-cave", "up up right up up up action", kScreenAdventure, "frost02", 2, 1},
      {"the-frost-wolf", kFrostWolf, kScreenAdventure, "frost02", 3, 1, "", "", "", 310, "", nullptr, 125},
      {"the-ice-spider", kIceSpider, kScreenAdventure, "frost02", 4, 1, "", "", "", 310, "", nullptr, 151},
      {"its-loot", "up action action action", kScreenCharacter, "frost02", 4, 2, "Seirenna took a Frost shard.", "",
       "", 330, kShard},
      {"saved", "star pound tick down down down action tick action tick action tick action tick", kScreenAdventure,
       "frost02", 4, 2},
      {"a-step-after-the-save", "left left up", kScreenAdventure, "frost02", 4, 1},
      {"loaded", "pound tick down down action tick softleft tick action tick", kScreenAdventure, "frost02", 4, 2, "",
       "", "", 330, kShard, nullptr, 151},
      {"up-to-the-shore", "right up up right up left action", kScreenAdventure, "frost01", 5, 1},
      {"the-circle-home", "left up left up right up", kScreenAdventure, "frost01", 6, 3},
      // The way home ends on the town's circle; from there round the inn
      // and along the road to the cellar house.
      {"home-to-the-main-world", "down action", kScreenAdventure, "city01", 16, 2,
       "You're back again in the main world."},
      {"down-again",
       "up right up left up up up right up up up up up up up up up up up up left up up up up left up right up action",
       kScreenAdventure, "dungeon01", 2, 1},
      {"to-the-hole-again", "left up up up up up up up up up up up up up right up softleft", kScreenAdventure,
       "dungeon02", 2, 1},
      {"the-shard-in-the-tablet", "left up up up up up up right up left action", kScreenAdventure, "dungeon02", 8, 2,
       "The frost shard sinks into the socket. Light runs along the runes, and in the corner beside you a circle "
       "wakes: the way into the Tower, to Mersant.",
       "", "Journey's end", 330, "", nullptr, 234},
      {"into-the-ending-circle", "right up", kScreenEnding, "dungeon02", 8, 3},
      // The three pages turned, each before its typing ends, then the
      // sword chosen: the save screen opens on the game that ended.
      {"the-ending-read", "tick40 action tick40 action tick40 action", kScreenEnding, "dungeon02", 8, 3},
      {"the-sword-chosen", "1 action", kScreenSaveLoad, "dungeon02", 8, 3},
      // The won game kept in the second slot, beside the ice cave's save,
      // and loaded back from the title menu.
      {"the-won-game-saved", "2 action tick", kScreenSaveLoad, "dungeon02", 8, 3},
      {"back-beside-the-circle", "action tick", kScreenAdventure, "dungeon02", 8, 3},
      {"the-won-game-loaded", "pound tick down down action tick softleft tick 2 action tick", kScreenAdventure,
       "dungeon02", 8, 3, "", "", "Journey's end", 330},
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
    if (step.frontRightHp >= 0) {
      EXPECT_EQ(driver.game.party->members[1]->hp, step.frontRightHp);
    }
  }
  // The game loaded after the ending is the won one: the tablet took the
  // shard and closed both tasks, and the front left member, a highlander,
  // carries the sword chosen for the reward.
  EXPECT_TRUE(driver.game.party->IsQuestSolved("The frost shard"));
  EXPECT_FALSE(driver.game.party->HasItem(kShard));
  EXPECT_TRUE(CarriesNamed(*driver.game.party->members[0], "Power of Thessil"));
}

}  // namespace
