#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "content/MonsterKind.h"
#include "content/MonsterKindTable.h"
#include "core/GameCore.h"
#include "core/SaveRecords.h"
#include "kit/Host.h"
#include "kit/NullBackend.h"
#include "mapobjects/MapObject.h"
#include "mapobjects/MapObjectRegistry.h"
#include "platform/Blob.h"
#include "platform/Canvas.h"
#include "platform/FileSystem.h"
#include "platform/Fonts.h"
#include "platform/GameKey.h"
#include "platform/MenuList.h"
#include "platform/PalmDatabase.h"
#include "platform/PalmDatabaseWriter.h"
#include "platform/RecordIds.h"
#include "platform/RecordStream.h"
#include "platform/Settings.h"
#include "platform/SoundPlayer.h"
#include "platform/StringList.h"
#include "screens/GameScreens.h"
#include "screens/TitleScreen.h"
#include "support/BuiltDataFixture.h"
#include "support/DrawnText.h"
#include "support/GoldenFrame.h"
#include "support/PlayDriver.h"
#include "support/TempDir.h"
#include "support/TestServices.h"

namespace {

using Ids = std::vector<u32>;

TEST(TitleTexts, TheMapVersionMessageNamesEveryDatabase) {
  struct Case {
    std::vector<std::string> names;
    const char* want;
  };
  const Case cases[] = {
      {{"Frostmere2"},
       "The following downloaded map needs newer game version: Frostmere2.\r Please upgrade your game version to the "
       "latest one from varnok.example"},
      {{"a16", "a20"},
       "The following downloaded maps need newer game version: a16, a20.\r Please upgrade your game version to the "
       "latest one from varnok.example"},
  };
  for (const Case& c : cases) {
    StringList names;
    for (const std::string& name : c.names) {
      String text;
      text.Assign(name.c_str());
      names.Add(text);
    }
    String out;
    TitleScreen::ComposeTooNewMessage(names, names.Count(), out);
    EXPECT_STREQ(out.CStr(), c.want);
  }
}

TEST(TitleBoxes, QuestionAtTheLowerRightMessageCentred) {
  struct Case {
    i32 textWidth, lines, lineHeight;
    TitleScreen::Box question, message;
  };
  const Case cases[] = {
      {100, 2, 11, {46, 156, 120, 40}, {28, 72, 120, 38}},
      {50, 1, 11, {96, 168, 70, 28}, {38, 70, 100, 27}},  // a short message stays 100 wide, at y 70
      {120, 5, 11, {26, 120, 140, 76}, {18, 39, 140, 71}},
      // Nine lines would start above the screen: the box starts at the top.
      {120, 9, 11, {26, 72, 140, 124}, {18, 0, 140, 115}},
  };
  for (const Case& c : cases) {
    const TitleScreen::Box q = TitleScreen::QuestionBoxFor(c.textWidth, c.lines, c.lineHeight);
    const TitleScreen::Box m = TitleScreen::MessageBoxFor(c.textWidth, c.lines, c.lineHeight);
    EXPECT_EQ((Ids{(u32)q.x, (u32)q.y, (u32)q.width, (u32)q.height}),
              (Ids{(u32)c.question.x, (u32)c.question.y, (u32)c.question.width, (u32)c.question.height}))
        << c.textWidth << " x " << c.lines;
    EXPECT_EQ((Ids{(u32)m.x, (u32)m.y, (u32)m.width, (u32)m.height}),
              (Ids{(u32)c.message.x, (u32)c.message.y, (u32)c.message.width, (u32)c.message.height}))
        << c.textWidth << " x " << c.lines;
  }
}

TEST(GammaValues, StoredValuesOutsideTheRangeStartAtTheMiddle) {
  struct Case {
    u32 stored;
    i32 start;
    const char* shown;
  };
  const Case cases[] = {{80, 80, "-2"},   {90, 90, "-1"},  {100, 100, "0"}, {110, 110, "+1"}, {140, 140, "+4"},
                        {79, 100, "0"},   {141, 100, "0"}, {200, 100, "0"}, {0, 100, "0"},    {0xFFFFFFFFu, 100, "0"}};
  for (const Case& c : cases) {
    EXPECT_EQ(GammaPanel::StartValue(c.stored), c.start) << c.stored;
    String shown;
    GammaPanel::DescribeValue(GammaPanel::StartValue(c.stored), shown);
    EXPECT_STREQ(shown.CStr(), c.shown) << c.stored;
  }
}

// The title on the built data, the saves in the test's own folder.
class Title : public BuiltDataFixture {
 protected:
  void SetUp() override {
    BuiltDataFixture::SetUp();
    StartGame();
    game.saveFolder.Assign(dir.path().c_str());
  }
  TitleScreen& title() { return *TitleScreenOf(game); }
  // Enters the title as the logo or a screen of the game does, one tick
  // later, so that keys count.
  void EnterTitle(uintptr_t gameInProgress, u32 firstStart = 0) {
    game.firstStart = firstStart;
    game.current->arg1 = gameInProgress;
    game.current->arg2 = 0;
    // The adventure screen waits under the title it opens.
    game.current->kept = gameInProgress ? 1 : 0;
    game.SetScreen(kScreenTitle);
    ASSERT_EQ(game.current, (Screen*)TitleScreenOf(game));
    game.Tick();
  }
  void StartAGame() { ASSERT_EQ(game.StartNewGame(), 1); }
  void SaveAGameInSlot0() {
    StartAGame();
    ASSERT_EQ(game.SaveGame(0), 1);
    game.EndGame();
  }
  void Press(u32 key) { game.HandleKey(key, nullptr); }
  Ids MenuIds() {
    Ids ids;
    for (i32 i = 0; title().menu && i < title().menu->count; ++i) ids.push_back(title().menu->ids.Get(i));
    return ids;
  }
  // Moves the selection down to the item and chooses it.
  void Choose(u32 code) {
    const Ids ids = MenuIds();
    i32 index = 0;
    while (index < (i32)ids.size() && ids[index] != code) ++index;
    ASSERT_LT(index, (i32)ids.size()) << "no item " << code;
    while (title().menu->selection != index) Press(kKeyDown);
    Press(kKeyAction);
  }
};

TEST_F(Title, TheMenuWithAndWithoutAGame) {
  EnterTitle(0);
  EXPECT_EQ(MenuIds(), (Ids{1, 2, 8, 4}));
  EXPECT_EQ(title().menu->y, 117);
  EXPECT_EQ(title().menu->selection, 0);
  EXPECT_EQ(title().state, (u32)TitleScreen::kMenu);

  StartAGame();
  EnterTitle(1);
  EXPECT_EQ(MenuIds(), (Ids{5, 1, 2, 6, 8, 4}));
  EXPECT_EQ(title().menu->y, 87);
  EXPECT_EQ(title().menu->selection, 0);
}

TEST_F(Title, WhichItemsAskAndWhereYesLeads) {
  struct Case {
    u32 inGame, code;
    const char* question;  // null: no question
    u32 screen;            // current after the action (0: still the title)
    u32 keptBelow;         // the title waits on the stack
    uintptr_t nextArg1;
  };
  const char* const inProgress = "You have a game in progress. Are you sure ?";
  const Case cases[] = {
      {0, TitleScreen::kStartNewGame, nullptr, kScreenIntro, 0, 0},
      {1, TitleScreen::kStartNewGame, inProgress, kScreenIntro, 0, 0},
      {0, TitleScreen::kLoadGame, nullptr, kScreenSaveLoad, 1, 0},
      {1, TitleScreen::kLoadGame, inProgress, kScreenSaveLoad, 1, 0},
      {1, TitleScreen::kSaveGame, nullptr, kScreenSaveLoad, 1, 1},
      {0, TitleScreen::kHelp, nullptr, kScreenHelp, 1, 0},
      {1, TitleScreen::kResumeGame, nullptr, kScreenAdventure, 0, 0},
      {0, TitleScreen::kExitGame, "Are you sure you want to exit the game?", 0, 0, 0},
      {1, TitleScreen::kExitGame, inProgress, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("item " + std::to_string(c.code) + (c.inGame ? " in a game" : ""));
    game.EndGame();
    if (c.inGame) StartAGame();
    EnterTitle(c.inGame);
    if (c.question) {
      Choose(c.code);
      ASSERT_EQ(game.current, (Screen*)TitleScreenOf(game));
      EXPECT_EQ(title().state, (u32)TitleScreen::kQuestion);
      EXPECT_STREQ(title().questionText.CStr(), c.question);
      const i32 selected = title().menu->selection;
      Press(kKeyAction);  // neither yes nor no
      EXPECT_EQ(title().state, (u32)TitleScreen::kQuestion);
      Press(kKeySoftRight);
      EXPECT_EQ(title().state, (u32)TitleScreen::kMenu);
      EXPECT_EQ(title().menu->selection, selected) << "no keeps the item chosen";
      Press(kKeyAction);
      ASSERT_EQ(title().state, (u32)TitleScreen::kQuestion);
      Press(kKeySoftLeft);
    } else {
      Choose(c.code);
    }
    if (c.screen == 0) {
      // Exit: the title is left for the program's end (no loop runs here to
      // end); keys that still come do nothing.
      EXPECT_EQ(title().menu, nullptr);
      Press(kKeyAction);
      Press(kKeySoftLeft);
      continue;
    }
    EXPECT_EQ(game.current, game.ScreenFor(c.screen));
    EXPECT_EQ(game.current->arg1, c.nextArg1);
    const bool titleWaits = !game.screenStack->IsEmpty() && game.screenStack->Top() == (Screen*)TitleScreenOf(game);
    EXPECT_EQ(titleWaits, c.keptBelow == 1);
    if (c.code == TitleScreen::kStartNewGame) {
      EXPECT_EQ(game.IsGameInProgress(), 0) << "the old game is ended";
    }
    if (c.code == TitleScreen::kResumeGame) {
      EXPECT_EQ(game.IsGameInProgress(), 1);
    }
    // Back from a screen the title waits under: the same menu, redrawn.
    if (titleWaits) {
      game.SetScreen(kScreenBack);
      ASSERT_EQ(game.current, (Screen*)TitleScreenOf(game));
      EXPECT_EQ(MenuIds().size(), c.inGame ? 6u : 4u);
      EXPECT_EQ(title().state, (u32)TitleScreen::kMenu);
    }
  }
}

TEST_F(Title, TheAutoSaveIsOfferedAtTheFirstStartOnlyWhenSlot0HoldsAGame) {
  EnterTitle(0, 1);
  EXPECT_EQ(title().state, (u32)TitleScreen::kMenu) << "no automatic save: a plain menu";
  EXPECT_EQ(game.firstStart, 0u);

  SaveAGameInSlot0();
  title().autoSaveOffered = 0;  // as in a new run
  EnterTitle(0, 0);
  EXPECT_EQ(title().state, (u32)TitleScreen::kMenu) << "only at the first start";
  EnterTitle(0, 1);
  ASSERT_EQ(title().state, (u32)TitleScreen::kQuestion);
  EXPECT_EQ(title().questionId, (u32)TitleScreen::kLoadAutoSave);
  Press(kKeySoftRight);
  EXPECT_EQ(title().state, (u32)TitleScreen::kMenu);
  EnterTitle(0, 1);
  EXPECT_EQ(title().state, (u32)TitleScreen::kMenu) << "once a run";

  title().autoSaveOffered = 0;
  EnterTitle(0, 1);
  ASSERT_EQ(title().state, (u32)TitleScreen::kQuestion);
  Press(kKeySoftLeft);
  EXPECT_EQ(game.current, (Screen*)AdventureScreenOf(game));
  EXPECT_EQ(game.IsGameInProgress(), 1);
}

TEST_F(Title, AnAutoSaveThatCannotBeReadLeavesTheTitleWithoutAGame) {
  SaveAGameInSlot0();
  EnterTitle(0, 1);
  ASSERT_EQ(title().state, (u32)TitleScreen::kQuestion);
  // The slot goes bad between the offer and the answer: it is kept aside
  // all the same.
  std::ofstream(dir.File("VarnokSave0.pdb"), std::ios::binary | std::ios::trunc) << "not a save";
  Press(kKeySoftLeft);
  EXPECT_EQ(game.current, (Screen*)TitleScreenOf(game));
  EXPECT_EQ(title().state, (u32)TitleScreen::kMessage);
  EXPECT_NE(std::strstr(title().messageText.CStr(), "It is kept as\rVarnokSave0.pdb\r.unreadable-\r"), nullptr);
  EXPECT_FALSE(std::filesystem::exists(dir.File("VarnokSave0.pdb")));
  EXPECT_EQ(game.IsGameInProgress(), 0);
  EXPECT_EQ(MenuIds(), (Ids{1, 2, 8, 4}));
  Press(kKeyAction);
  EXPECT_EQ(title().state, (u32)TitleScreen::kMenu);
}

// "VarnokSave0.pdb.unreadable-YYYY-MM-DD-HHMMSS", perhaps with "-N" after it.
bool IsKeptAsideName(const std::string& name) {
  const std::string stem = "VarnokSave0.pdb.unreadable-", date = "dddd-dd-dd-dddddd";
  if (name.compare(0, stem.size(), stem) != 0 || name.size() < stem.size() + date.size()) return false;
  for (size_t i = 0; i < date.size(); ++i) {
    const char c = name[stem.size() + i];
    if (date[i] == 'd' ? !std::isdigit((unsigned char)c) : c != '-') return false;
  }
  const std::string tail = name.substr(stem.size() + date.size());
  return tail.empty() || (tail.size() > 1 && tail[0] == '-' && tail.find_first_not_of("0123456789", 1) == std::string::npos);
}

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A slot 0 that can't be read (damaged, or written by a newer version) is
// neither offered nor lost: it is kept aside beside itself under a name
// that says so, and the message says under which; then the menu.
TEST_F(Title, AnUnreadableAutoSaveIsKeptAsideAndTheMessageSaysWhere) {
  SaveAGameInSlot0();
  const std::string slot0 = dir.File("VarnokSave0.pdb");
  std::string newer = FileText(slot0);
  PalmDatabase db;
  db.Init(&game);
  ASSERT_TRUE(db.Open(game.SaveName(0).CStr()));
  newer.at(db.Slot(0)->offset + 3) = (char)(save_records::kVersion + 1);  // the header's version
  db.Close();
  const std::pair<const char*, std::string> cases[] = {
      {"damaged", "not a save"}, {"cut", newer.substr(0, 100)}, {"from a newer version", newer}};
  // The name is shown on lines of its own, broken around ".unreadable-".
  const std::string said = "The auto-saved game could not be loaded. It is kept as\r";
  std::vector<std::string> kept;
  for (const auto& [what, bytes] : cases) {
    SCOPED_TRACE(what);
    std::ofstream(slot0, std::ios::binary | std::ios::trunc) << bytes;
    title().autoSaveOffered = 0;  // as in a new run
    EnterTitle(0, 1);
    ASSERT_EQ(title().state, (u32)TitleScreen::kMessage);
    const std::string text = title().messageText.CStr();
    ASSERT_EQ(text.compare(0, said.size(), said), 0) << text;
    ASSERT_EQ(text.back(), '.');
    std::string name = text.substr(said.size(), text.size() - said.size() - 1);
    EXPECT_EQ(name.find("VarnokSave0.pdb\r.unreadable-\r"), 0u) << name;
    EXPECT_EQ(name.find('\r', 30), 39u) << "the date on a line of its own: " << name;
    name.erase(std::remove(name.begin(), name.end(), '\r'), name.end());
    EXPECT_TRUE(IsKeptAsideName(name)) << name;
    EXPECT_EQ(FileText(dir.File(name)), bytes) << "the old bytes are kept";
    EXPECT_FALSE(std::filesystem::exists(slot0));
    kept.push_back(name);
    Press(kKeyAction);
    EXPECT_EQ(title().state, (u32)TitleScreen::kMenu) << "nothing is offered";
  }
  EXPECT_NE(kept[0], kept[1]) << "one kept file never takes another's place";
  EXPECT_NE(kept[1], kept[2]);
}

TEST_F(Title, TheMapVersionMessageLeadsToTheAutoSaveOffer) {
  SaveAGameInSlot0();
  EnterTitle(0, 0);
  StringList names;
  String name;
  name.Assign("a16");
  names.Add(name);
  name.Assign("a20");
  names.Add(name);
  ASSERT_EQ(title().OpenMapVersionMessage(names), 1);
  EXPECT_EQ(title().state, (u32)TitleScreen::kMessage);
  EXPECT_NE(std::strstr(title().messageText.CStr(), "a16, a20"), nullptr);
  title().Draw();
  EXPECT_TRUE(golden::MatchesGolden("title", "map-version-message", *game.canvas));
  for (u32 key : {(u32)kKeySoftLeft, (u32)kKeySoftRight, (u32)kKeyBack, (u32)kKeyDown}) {
    Press(key);
    EXPECT_EQ(title().state, (u32)TitleScreen::kMessage) << key;
  }
  Press(kKeyAction);
  EXPECT_EQ(title().state, (u32)TitleScreen::kQuestion);
  EXPECT_EQ(title().questionId, (u32)TitleScreen::kLoadAutoSave);
}

std::string Repeated(const std::string& words, int times) {
  std::string text;
  for (int n = 0; n < times; ++n) text += words;
  return text;
}

// An add-on's file name of many words.
std::string LongName() { return "Winter" + Repeated(" of the north", 40); }

// The title's message as the player turns its pages with the action key,
// each read from the drawn frame: the frame is the title painted afresh as
// the message first stands and after every key, so a page turned but never
// drawn shows; the box stands where its rule puts it, inside the screen,
// with every pixel of the page's text inside it and all of its ink shown.
// The message is closed after the last page.
std::vector<std::string> ReadMessagePages(GameCore& game, const std::function<void()>& pressAction) {
  TitleScreen& title = *TitleScreenOf(game);
  Fonts& fonts = *game.fonts;
  fonts.Select(Fonts::kMedium, 0, 0);
  DrawnText drawn(game.canvas, fonts.current, game.colours[1].index);
  auto showsAFreshPaint = [&] {
    const std::vector<u8> shown(game.canvas->frameBuffer, game.canvas->frameBuffer + Canvas::kPixelCount);
    title.Draw();
    return shown == std::vector<u8>(game.canvas->frameBuffer, game.canvas->frameBuffer + Canvas::kPixelCount);
  };
  std::vector<std::string> pages;
  for (int turned = 0; title.state == TitleScreen::kMessage && turned < 20; ++turned) {
    const std::string page = title.messageText.CStr();
    pages.push_back(page);
    SCOPED_TRACE(page);
    EXPECT_TRUE(showsAFreshPaint()) << "the page is drawn";
    const TitleScreen::Box box = title.messageBox;
    EXPECT_EQ(box.y, std::max(0, 94 - (box.height - 16))) << "the box stands where its rule puts it";
    EXPECT_LE(box.y + box.height + 5, Canvas::kHeight) << "the frame ends inside the screen";
    EXPECT_EQ(drawn.NotWholeInside([&] { title.DrawMessageBox(); }, page,
                                   {box.x, box.y, box.x + box.width, box.y + box.height + 5}),
              "");
    // The reading drew over the frame: the title as it was, for the key.
    title.Draw();
    pressAction();
  }
  EXPECT_NE(title.state, (u32)TitleScreen::kMessage);
  EXPECT_TRUE(showsAFreshPaint()) << "the closed message is drawn away";
  return pages;
}

// Many add-ons too new for the game: the box names as many as leave the
// upgrade sentence inside it and counts the rest; a name too long for even
// that comes in pages. Each page is drawn whole inside the screen, the
// action key turns it, and the last one closes the message.
TEST_F(Title, TheUpgradeSentenceIsShownHoweverManyMapsNeedANewerGame) {
  const std::string upgrade = ".\r Please upgrade your game version to the latest one from varnok.example";
  const struct {
    const char* what;
    std::vector<std::string> names;
    std::vector<std::string> pages;
  } cases[] = {
      {"fourteen",
       {"Winter01", "Winter02", "Winter03", "Winter04", "Winter05", "Winter06", "Winter07", "Winter08", "Winter09",
        "Winter10", "Winter11", "Winter12", "Winter13", "Winter14"},
       {"The following downloaded maps need newer game version: Winter01, Winter02, Winter03, Winter04, Winter05, "
        "Winter06, Winter07, Winter08 and 6 more.\r Please upgrade your game version to the latest one from "
        "varnok.example"}},
      {"one name taller than the box",
       {LongName()},
       {"The following downloaded map needs newer game version: Winter" + Repeated(" of the north", 16) + " of the",
        "north" + Repeated(" of the north", 22),
        "of the north.\r Please upgrade your game version to the latest one from varnok.example"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EnterTitle(0, 0);
    StringList names;
    for (const std::string& name : c.names) names.Add(String(name.c_str()));
    ASSERT_EQ(title().OpenMapVersionMessage(names), 1);
    title().Draw();
    const std::vector<std::string> pages = ReadMessagePages(game, [&] { Press(kKeyAction); });
    ASSERT_FALSE(pages.empty());
    EXPECT_TRUE(pages.back().ends_with(upgrade.substr(upgrade.find("latest")))) << pages.back();
    EXPECT_EQ(pages, c.pages);
  }
}

// The pages of the title's message joined as one text, each page's line
// breaks taken for spaces: the message as composed.
std::string JoinedPages(TitleScreen& title) {
  std::string text;
  for (i32 page = 0; page < 100; ++page) {
    if (page > 0) text += " ";
    text += title.messagePages.Shown();
    if (!title.messagePages.TurnPage()) break;
  }
  std::replace(text.begin(), text.end(), '\r', ' ');
  return text;
}

// However many names and however long, the box names some and counts the
// rest, never "and 1 more" (that count takes a name's room, so the name
// itself is shown): the names shown and the count add up to all of them,
// and the upgrade sentence ends the message. The counts run past the six
// a short list leaves in the box.
TEST_F(Title, TheMapVersionMessageNeverCountsOneName) {
  EnterTitle(0, 0);
  title().autoSaveOffered = 1;
  const std::string letters = "Northernicefieldsexpansionwwwmm";
  const std::string version = "newer game version: ", counted = " more.";
  for (size_t length = 1; length <= 29; ++length) {
    for (i32 count = 1; count <= 23; ++count) {
      SCOPED_TRACE(std::to_string(count) + " names of " + std::to_string(length) + " letters");
      StringList names;
      for (i32 n = 0; n < count; ++n) names.Add(String(letters.substr(0, length).c_str()));
      ASSERT_EQ(title().OpenMapVersionMessage(names), 1);
      const std::string text = JoinedPages(title());
      ASSERT_TRUE(text.ends_with("latest one from varnok.example")) << text;
      const size_t more = text.find(counted);
      if (more == std::string::npos) continue;
      const size_t from = text.find(version) + version.size();
      const size_t and_ = text.rfind(" and ", more);
      ASSERT_NE(and_, std::string::npos) << text;
      const i32 shown = 1 + (i32)std::count(text.begin() + (long)from, text.begin() + (long)and_, ',');
      const i32 rest = std::stoi(text.substr(and_ + 5, more - and_ - 5));
      EXPECT_GE(rest, 2) << text;
      EXPECT_EQ(shown + rest, count) << text;
    }
  }
}

// The message of an add-on name taller than the box comes in pages; after
// its last one, the automatic save, unreadable, is kept aside and its box
// says so, whole, on a page of its own: nothing of the pages before is
// left to show in its place.
TEST_F(Title, TheKeptAsideBoxAfterAPagedMessageShowsItsOwnText) {
  SaveAGameInSlot0();
  std::ofstream(dir.File("VarnokSave0.pdb"), std::ios::binary | std::ios::trunc) << "not a save";
  EnterTitle(0, 0);
  StringList names;
  names.Add(String(LongName().c_str()));
  ASSERT_EQ(title().OpenMapVersionMessage(names), 1);
  title().Draw();
  const std::vector<std::string> pages = ReadMessagePages(game, [&] { Press(kKeyAction); });
  ASSERT_EQ(pages.size(), 4u) << "three pages of the name, then the kept-aside box";
  EXPECT_TRUE(pages[2].ends_with("varnok.example")) << pages[2];
  EXPECT_TRUE(pages[3].starts_with("The auto-saved game could not be loaded. It is kept as\rVarnokSave0.pdb\r"))
      << pages[3];
  EXPECT_FALSE(std::filesystem::exists(dir.File("VarnokSave0.pdb")));
}

TEST_F(Title, KeysWithoutAMeaningInTheMenuDoNothing) {
  EnterTitle(0);
  Press(kKeyDown);
  const int muted = game.sound->IsMuted();
  std::vector<u32> keys = {kKeyBack, kKeyStar, kKeyPound, kKeyLeft, kKeyRight};
  for (u32 digit = kKeyDigit0; digit <= kKeyDigit9; ++digit) keys.push_back(digit);
  for (u32 key : keys) {
    Press(key);
    EXPECT_EQ(game.current, (Screen*)TitleScreenOf(game)) << key;
    EXPECT_EQ(title().state, (u32)TitleScreen::kMenu) << key;
    EXPECT_EQ(title().menu->selection, 1) << key;
    EXPECT_EQ(game.sound->IsMuted(), muted) << key;
  }
}

TEST_F(Title, TheRightSoftKeySwitchesTheSoundsForTheRunOnly) {
  EnterTitle(0);
  const u32 startSound = game.settings.startSound;
  const int muted = game.sound->IsMuted();
  Press(kKeySoftRight);
  EXPECT_EQ(game.sound->IsMuted(), !muted);
  Press(kKeySoftRight);
  EXPECT_EQ(game.sound->IsMuted(), muted);
  Press(kKeySoftRight);
  EXPECT_EQ(game.settings.startSound, startSound);
  game.SaveSettings();
  EXPECT_EQ(ReadSettingDword(kit::SettingsPath().c_str(), "StartSound", 99), startSound);
}

TEST_F(Title, TheGammaPanelStepsAppliesAndStores) {
  struct Case {
    u32 stored;
    std::vector<u32> keys;
    i32 shown;        // the panel's value after the keys
    u32 setting;      // the Gamma setting after the keys
  };
  const Case cases[] = {
      {200, {}, 100, 200},  // shown as 100 until a step
      {200, {kKeyUp}, 110, 110},
      {200, {kKeyDown}, 90, 90},
      {140, {kKeyUp}, 140, 140},
      {140, {kKeySoftLeft, kKeySoftLeft}, 140, 140},
      {80, {kKeyAction}, 80, 80},
      {100, {kKeyDown, kKeyDown, kKeyDown}, 80, 80},
      {90, {kKeyBack, kKeyDigit0 + 1, kKeyLeft}, 90, 90},  // nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("stored " + std::to_string(c.stored));
    game.settings.gamma = c.stored;
    EnterTitle(0);
    Press(kKeySoftLeft);
    ASSERT_EQ(title().state, (u32)TitleScreen::kGamma);
    for (u32 key : c.keys) Press(key);
    EXPECT_EQ(title().gammaPanel.gamma, c.shown);
    EXPECT_EQ(game.settings.gamma, c.setting);
    Press(kKeySoftRight);
    EXPECT_EQ(title().state, (u32)TitleScreen::kMenu);
    EXPECT_EQ(ReadSettingDword(kit::SettingsPath().c_str(), "Gamma", 0), (u32)c.shown) << "back stores the value";
  }
}

TEST_F(Title, AGammaStepShowsAtOnce) {
  game.settings.gamma = 100;
  EnterTitle(0);
  Press(kKeySoftLeft);
  const std::vector<u8> before(game.canvas->currentPalette, game.canvas->currentPalette + 768);
  Press(kKeyUp);
  const std::vector<u8> brighter(game.canvas->currentPalette, game.canvas->currentPalette + 768);
  EXPECT_NE(brighter, before);
  Press(kKeyUp);  // 120
  Press(kKeyDown);
  EXPECT_EQ(std::vector<u8>(game.canvas->currentPalette, game.canvas->currentPalette + 768), brighter);
}

TEST_F(Title, ThePreviewPutsItsKindsBackAsItFoundThem) {
  MapObject* backdrop = game.registry->GetKind(GammaPanel::kBackdropKind);
  MapObject* column = game.registry->GetKind(GammaPanel::kColumnKind);
  MonsterKind* lich = game.monsterKinds->GetKind(GammaPanel::kMonsterKind);
  ASSERT_NE(backdrop, nullptr);
  ASSERT_NE(column, nullptr);
  ASSERT_NE(lich, nullptr);
  // The column is in use by a map, shaded by another set than the preview's.
  RemapSet* mapShade = &game.registry->remapSets[3];
  column->LoadImages(mapShade, mapShade);
  RemapSet* const backdropShade = backdrop->shadeSet;
  const RemapSet* const lichRemap = lich->loadRemap;
  ASSERT_EQ(backdrop->loaded, 0);
  ASSERT_EQ(lich->imagesLoaded, 0u);

  EnterTitle(0);
  Press(kKeySoftLeft);
  EXPECT_EQ(backdrop->loaded, 1);
  EXPECT_EQ(lich->imagesLoaded, 1u);
  EXPECT_NE(lich->normalImages.At(2), nullptr);
  EXPECT_EQ(column->shadeSet, mapShade) << "a loaded kind stays as it is";
  EXPECT_TRUE(golden::MatchesGolden("title", "gamma-panel", *game.canvas));

  Press(kKeySoftRight);
  EXPECT_EQ(backdrop->loaded, 0);
  EXPECT_EQ(backdrop->shadeSet, backdropShade);
  EXPECT_EQ(lich->imagesLoaded, 0u);
  EXPECT_EQ(lich->loadRemap, lichRemap);
  EXPECT_EQ(column->loaded, 1);
  EXPECT_EQ(column->shadeSet, mapShade);
}

TEST_F(Title, GoldenFrames) {
  EnterTitle(0);
  EXPECT_TRUE(golden::MatchesGolden("title", "menu", *game.canvas));
  Choose(TitleScreen::kExitGame);
  EXPECT_TRUE(golden::MatchesGolden("title", "exit-question", *game.canvas));
  StartAGame();
  EnterTitle(1);
  EXPECT_TRUE(golden::MatchesGolden("title", "menu-in-a-game", *game.canvas));
}

}  // namespace

namespace {

// The header's tags, version and format, then the major version it asks
// for: written again in place, the rest of the record as it was.
void AskForMajorVersion(std::string& header, i32 major) {
  u8 version = 0, format = 0;
  RecordStream in;
  in.OpenForRead(nullptr, (const u8*)header.data(), (u32)header.size());
  in.Tag('#');
  in.Tag('v');
  in.U8(version);
  in.U8(format);
  ASSERT_FALSE(in.Failed());
  RecordStream out;
  out.OpenForWrite(nullptr, (u8*)header.data(), (u32)header.size());
  out.Tag('#');
  out.Tag('v');
  out.U8(version);
  out.U8(format);
  out.I32(major);
  ASSERT_FALSE(out.Failed());
}

// The built data copied into the folder.
void PlaceBuiltData(const std::string& folder) {
  for (const char* built : {"VarnokData.pdb", "Varnok.pdb", "Frostmere.pdb"})
    std::filesystem::copy_file(std::string(VARNOK_BIN_DIR) + "/" + built, folder + "/" + built);
}

// Frostmere, of the built data in the folder, there again as NAME.pdb
// asking for version 9 of the program: an add-on the title names at the
// program's first start. The file is written through the game's own
// database classes.
void PlaceATooNewAddOn(const std::string& folder, const std::string& name) {
  // The file system reads and writes through the kit's current backend,
  // let go of however the writing ends.
  struct CurrentBackend {
    CurrentBackend() { kit::SetCurrent(&backend); }
    ~CurrentBackend() { kit::SetCurrent(nullptr); }
    kit::NullBackend backend;
  } current;
  TestServices services;
  services.fileSystem = new FileSystem;
  services.fileSystem->Init(&services);
  PalmDatabase db;
  db.Init(&services);
  ASSERT_TRUE(db.Open((folder + "/Frostmere").c_str()));
  PalmDatabaseWriter writer;
  writer.Init(&services);
  writer.Begin(name.c_str(), "maps", "Varn", 0);
  for (i32 i = 0; i < db.RecordCount(); ++i) {
    const u16 id = db.Slot(i)->id;
    Blob* blob = db.GetRecord(id);
    ASSERT_NE(blob, nullptr);
    std::string bytes((const char*)blob->data, blob->size);
    delete blob;
    if (id == kWorldHeaderRecord) AskForMajorVersion(bytes, 9);
    writer.AddRecord(id, bytes.data(), (u32)bytes.size());
  }
  db.Close();
  ASSERT_EQ(writer.Write((folder + "/" + name + ".pdb").c_str()), 1);
}

void PlaceDataWithATooNewAddOn(const std::string& folder, const std::string& name) {
  PlaceBuiltData(folder);
  PlaceATooNewAddOn(folder, name);
}

// The program started on the data folder, at its title.
void StartAtTheTitle(PlayDriver& driver, const std::string& folder) {
  ASSERT_EQ(driver.Init(folder), 1);
  for (int tick = 0; tick < 300 && driver.CurrentScreenId() != kScreenTitle; ++tick) driver.Ticks(1);
  ASSERT_EQ(driver.CurrentScreenId(), (u32)kScreenTitle) << "the logo leads to the title";
  driver.Ticks(1);
}

// The program started on a data folder that holds an add-on needing a
// newer program, whose file name is one word wider than the box (add-on
// files are named by their makers, of any length): the name goes on by
// characters on the next line, and the upgrade sentence after it is shown.
TEST(TitleWalk, AnAddOnNameWiderThanTheBoxLeavesTheUpgradeSentenceShown) {
  TempDir data;
  ASSERT_NO_FATAL_FAILURE(PlaceDataWithATooNewAddOn(data.path(), "Northernicefieldsexpan"));
  PlayDriver driver;
  ASSERT_NO_FATAL_FAILURE(StartAtTheTitle(driver, data.path()));
  EXPECT_EQ(
      ReadMessagePages(driver.game, [&] { driver.Press(kKeyAction); }),
      (std::vector<std::string>{"The following downloaded map needs newer game version: Northernicefieldsex\rpan.\r "
                                "Please upgrade your game version to the latest one from varnok.example"}));
  EXPECT_EQ(TitleScreenOf(driver.game)->state, (u32)TitleScreen::kMenu);
}

// Six add-ons too new for the program, named by their makers each one word
// wider than the box: each name takes two lines, so that all six would
// leave no room for the upgrade sentence. The box names three, counts the
// rest and shows the sentence, in one page.
TEST(TitleWalk, SixAddOnNamesWiderThanTheBoxAreCountedInOneBox) {
  const struct {
    const char* stem;
    const char* page;
  } cases[] = {
      {"WWWWWWWWWWWWWW",
       "The following downloaded maps need newer game version: WWWWWWWWW\rWWWWW1, WWWWWWWWW\rWWWWW2, "
       "WWWWWWWWW\rWWWWW3 and 3 more.\r Please upgrade your game version to the latest one from varnok.example"},
      {"Wwwwwwwwwwwwwwwwww",
       "The following downloaded maps need newer game version: Wwwwwwwwwww\rwwwwwww1, Wwwwwwwwwww\rwwwwwww2, "
       "Wwwwwwwwwww\rwwwwwww3 and 3 more.\r Please upgrade your game version to the latest one from varnok.example"},
      {"Northernicefieldsexpan",
       "The following downloaded maps need newer game version: Northernicefieldsex\rpan1, Northernicefieldsex\rpan2, "
       "Northernicefieldsex\rpan3 and 3 more.\r Please upgrade your game version to the latest one from "
       "varnok.example"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stem);
    TempDir data;
    PlaceBuiltData(data.path());
    for (int n = 1; n <= 6; ++n) ASSERT_NO_FATAL_FAILURE(PlaceATooNewAddOn(data.path(), c.stem + std::to_string(n)));
    PlayDriver driver;
    ASSERT_NO_FATAL_FAILURE(StartAtTheTitle(driver, data.path()));
    EXPECT_EQ(ReadMessagePages(driver.game, [&] { driver.Press(kKeyAction); }), (std::vector<std::string>{c.page}));
  }
}

// An add-on's file name is its maker's, of any bytes: a line feed or a
// carriage return in it (which the font takes for the end of the box's
// text, or of a line) is drawn as a mark, and the upgrade sentence after
// it is shown. stderr names the file as it is.
TEST(TitleWalk, LineEndsInAnAddOnsFileNameEndNoSentence) {
  const struct {
    const char* name;
    const char* shown;
  } cases[] = {{"North\nern", "North?ern"}, {"North\rern", "North?ern"}, {"\nNorth\r\nern\n", "?North??ern?"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    TempDir data;
    ASSERT_NO_FATAL_FAILURE(PlaceDataWithATooNewAddOn(data.path(), c.name));
    PlayDriver driver;
    testing::internal::CaptureStderr();
    ASSERT_NO_FATAL_FAILURE(StartAtTheTitle(driver, data.path()));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(std::string(c.name) + ".pdb"), std::string::npos) << said;
    EXPECT_EQ(
        ReadMessagePages(driver.game, [&] { driver.Press(kKeyAction); }),
        (std::vector<std::string>{std::string("The following downloaded map needs newer game version: ") + c.shown +
                                  ".\r Please upgrade your game version to the latest one from "
                                  "varnok.example"}));
    EXPECT_EQ(TitleScreenOf(driver.game)->state, (u32)TitleScreen::kMenu);
  }
}

}  // namespace
