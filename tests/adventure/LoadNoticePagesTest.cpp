// What a player is told on the screen when a save loads with less than it
// stored: the notice in the message box over the view, page by page as the
// action key turns them, each page whole and above the party's panel. The
// saves are the game's own, changed as a damaged file or an update of an
// add-on changes them, and loaded from the title menu.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "adventure/AdventureScreen.h"
#include "adventure/ViewBoxLayout.h"
#include "core/GameCore.h"
#include "platform/Blob.h"
#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "platform/GameKey.h"
#include "platform/PalmDatabase.h"
#include "platform/PalmDatabaseWriter.h"
#include "platform/String.h"
#include "support/DrawnText.h"
#include "support/PlayDriver.h"
#include "support/StoredWorldStates.h"

namespace {

using Records = StoredWorldStates::Records;

// The records of the game's save in the slot given.
Records SlotRecords(GameCore& game, u32 slot) {
  Records records;
  PalmDatabase db;
  db.Init(&game);
  EXPECT_TRUE(db.Open(game.SaveName(slot).CStr()));
  for (i32 i = 0; i < db.RecordCount(); ++i) {
    const u16 id = db.Slot(i)->id;
    Blob* blob = db.GetRecord(id);
    records.push_back({id, blob ? std::string((const char*)blob->data, blob->size) : ""});
    delete blob;
  }
  return records;
}

void WriteSlot(GameCore& game, u32 slot, const Records& records) {
  PalmDatabaseWriter writer;
  writer.Init(&game);
  writer.Begin(("VarnokSave" + std::to_string(slot)).c_str(), "save", "Varn", 0);
  for (const auto& [id, bytes] : records) writer.AddRecord(id, bytes.data(), (u32)bytes.size());
  ASSERT_EQ(writer.Write(game.SaveName(slot).CStr()), 1);
}

// A cell no map of the demo worlds reaches.
constexpr i32 kOffEveryMap = 1000;

class LoadNoticePages : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(driver.Init(), 1);
    ASSERT_EQ(driver.Start(), 1);
  }

  // The game saved in slot 1, its save changed, and loaded from the title
  // menu over the game: "Load Game", yes to the question, slot 1.
  void SaveChangeAndLoad(const std::function<void(StoredWorldStates&)>& change) {
    ASSERT_EQ(driver.game.SaveGame(1), 1);
    Records records = SlotRecords(driver.game, 1);
    StoredWorldStates stored(&driver.game, records);
    change(stored);
    stored.Put();
    WriteSlot(driver.game, 1, records);
    ASSERT_EQ(driver.Keys("pound tick down down action tick softleft tick action tick"), 1);
    ASSERT_EQ(driver.CurrentScreenId(), (u32)kScreenAdventure);
  }

  // The pages as the player turns them with the action key, each checked
  // as drawn: every pixel of its text inside the box, above the party's
  // panel, and all of its ink shown. The box closes after the last.
  std::vector<std::string> ReadPages() {
    std::vector<std::string> pages;
    AdventureScreen& screen = *driver.Adventure();
    Fonts& fonts = *driver.game.fonts;
    fonts.Select(Fonts::kMedium, screen.defaultMessageColour, screen.textShadowColour);
    DrawnText drawn(driver.game.canvas, fonts.current, driver.game.colours[1].index);
    for (int turned = 0; driver.MessageBoxUp() && turned < 50; ++turned) {
      const std::string page = screen.messageBoxText.CStr();
      SCOPED_TRACE(page);
      pages.push_back(page);
      i32 width = 0, lines = 0;
      fonts.Select(Fonts::kMedium, screen.defaultMessageColour, screen.textShadowColour);
      fonts.MeasureWrapped(page.c_str(), ViewBoxLayout::kMessageBoxWrap, &width, &lines);
      EXPECT_LE(lines, 7);
      const ViewBoxLayout& box = screen.messageBox;
      EXPECT_LE(box.y + box.height + 5, ViewBoxLayout::kPartyPanelTop) << "the frame ends above the panel";
      const std::vector<u8> text = drawn.TextPixels([&] { screen.DrawMessageBox(); });
      const TextBox inside = {box.x, box.y, box.x + box.width, ViewBoxLayout::kPartyPanelTop};
      int in = 0, out = 0;
      for (i32 i = 0; i < Canvas::kPixelCount; ++i)
        if (text[i]) (inside.Holds(i % Canvas::kWidth, i / Canvas::kWidth) ? in : out) += 1;
      EXPECT_EQ(out, 0);
      EXPECT_EQ(in, drawn.InkOf(page)) << "the whole page is shown";
      driver.Press(kKeyAction);
    }
    EXPECT_FALSE(driver.MessageBoxUp());
    return pages;
  }

  PlayDriver driver;
};

TEST_F(LoadNoticePages, FiftySixWorldsInTheHistoryTellWhatTheNextSaveDropsFirst) {
  SaveChangeAndLoad([](StoredWorldStates& stored) {
    for (int n = 0; n < 54; ++n) stored.AddGoneWorld("Ghost" + std::to_string(n), "Frostmere");
  });
  EXPECT_EQ(ReadPages(),
            (std::vector<std::string>{
                "A saved game holds at most 55 worlds: the next save drops the state of Ghost53. To keep it, copy "
                "VarnokSave1.pdb aside before the next save.",
                "The worlds Ghost0, Ghost1, Ghost2, Ghost3, Ghost4 and 49 more of this game are missing. The others' "
                "states are kept for their return."}));
}

TEST_F(LoadNoticePages, AMissingAddOnAndAMapResetAreBothShown) {
  SaveChangeAndLoad([](StoredWorldStates& stored) {
    stored.AddGoneWorld("Ghost", "Frostmere");
    stored.MapOf("Frostmere", "frost01").x = kOffEveryMap;
  });
  EXPECT_EQ(ReadPages(),
            (std::vector<std::string>{
                "The party's place on the map Frostmere shore (frost01) of the world Frostmere lay off that map. It is "
                "moved to the map's start.",
                "The world has changed since the save was made, or the save is damaged. The world Ghost of this game "
                "is missing. Its state is kept for its return."}));
}

TEST_F(LoadNoticePages, ThreeMapsResetAreAllNamed) {
  SaveChangeAndLoad([](StoredWorldStates& stored) {
    stored.MapOf("Frostmere", "frost01").x = kOffEveryMap;
    stored.MapOf("Frostmere", "frost02").y = kOffEveryMap;
    stored.MapOf("Varnok", "dungeon01").x = -1;
  });
  EXPECT_EQ(ReadPages(),
            (std::vector<std::string>{
                "The party's place on the map Cellar (dungeon01) of the world Varnok lay off that map. It is moved to "
                "the map's start.",
                "The party's places on the maps Frostmere shore (frost01), Ice cave (frost02) of the world Frostmere "
                "lay off those maps.",
                "Each is moved to its map's start. The worlds have changed since the save was made, or the save is "
                "damaged."}));
  EXPECT_EQ(driver.MapName(), "city01") << "the party's own place was sound";
}

// An update of the add-on renamed the ice cave the party stood in: the
// party stands on the add-on's start place, as a new game would stand it
// on the main world's.
TEST_F(LoadNoticePages, ThePartysMapGoneStandsItOnItsWorldsStart) {
  SaveChangeAndLoad([](StoredWorldStates& stored) {
    stored.currentWorld = "Frostmere";
    StoredWorldStates::StoredWorld& frostmere = stored.WorldOf("Frostmere");
    frostmere.currentMap = 1;
    ASSERT_EQ(frostmere.maps.at(1).name, "frost02");
    frostmere.maps.at(1).name = "frost09";
    frostmere.maps.at(1).x = 5;
    frostmere.maps.at(1).y = 4;
  });
  EXPECT_EQ(driver.MapName(), "frost01");
  EXPECT_EQ(driver.PartyX(), 2);
  EXPECT_EQ(driver.PartyY(), 3);
  EXPECT_EQ(ReadPages(), (std::vector<std::string>{"The map frost09 of the world Frostmere, where the party stood, is "
                                                     "gone. The party stands at the world's start, in Frostmere "
                                                     "shore."}));
}

}  // namespace
