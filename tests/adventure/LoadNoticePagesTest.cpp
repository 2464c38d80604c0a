// What a player is told on the screen when a save loads with less than it
// stored: the notice in the message box over the view, page by page as the
// action key turns them, each page whole and above the party's panel. The
// saves are the game's own, changed as a damaged file or an update of an
// add-on changes them, and loaded from the title menu.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "adventure/AdventureScreen.h"
#include "adventure/ViewBoxLayout.h"
#include "core/GameCore.h"
#include "core/SaveRecords.h"
#include "platform/Blob.h"
#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "platform/GameKey.h"
#include "platform/PalmDatabase.h"
#include "platform/PalmDatabaseWriter.h"
#include "platform/RecordStream.h"
#include "platform/String.h"
#include "support/DrawnText.h"
#include "support/PlayDriver.h"

namespace {

namespace sr = save_records;

// The world list and the worlds' states of a save, read and written again
// with the game's own record streams.
class StoredWorlds {
 public:
  struct StoredMap {
    std::string name;
    i32 base = 0, kept = 0, visit = 0, x = 0, y = 0, facing = 0;
  };
  struct StoredWorld {
    std::string id;
    i32 base = 0, currentMap = -1;
    std::vector<StoredMap> maps;
  };

  StoredWorlds(GameCore& game, u32 slot) : game_(game), slot_(slot) {
    PalmDatabase db;
    db.Init(&game);
    EXPECT_TRUE(db.Open(game.SaveName(slot).CStr()));
    for (i32 i = 0; i < db.RecordCount(); ++i) {
      const u16 id = db.Slot(i)->id;
      Blob* blob = db.GetRecord(id);
      records_.push_back({id, std::string((const char*)blob->data, blob->size)});
      delete blob;
    }
    RecordStream list;
    Open(sr::kWorldList, list);
    i32 count = 0;
    String id;
    list.I32(count);
    list.ScrambledString(id);
    currentWorld = id.CStr();
    for (i32 i = 0; i < count; ++i) {
      StoredWorld world;
      list.ScrambledString(id);
      list.I32(world.base);
      world.id = id.CStr();
      worlds.push_back(world);
    }
    for (StoredWorld& world : worlds) {
      if (!read_.insert(world.base).second) continue;
      RecordStream state;
      Open((u16)world.base, state);
      u8 maps = 0;
      state.U8(maps);
      state.I32(world.currentMap);
      for (int j = 0; j < maps; ++j) {
        StoredMap map;
        String name;
        state.ScrambledString(name);
        map.name = name.CStr();
        for (i32* value : {&map.base, &map.kept, &map.visit, &map.x, &map.y, &map.facing}) state.I32(*value);
        world.maps.push_back(map);
      }
      EXPECT_FALSE(state.Failed()) << world.id;
    }
    EXPECT_FALSE(list.Failed());
  }

  StoredWorld& WorldOf(const std::string& id) {
    for (StoredWorld& world : worlds)
      if (world.id == id) return world;
    ADD_FAILURE() << "no world " << id;
    return worlds.at(0);
  }
  StoredMap& MapOf(const std::string& worldId, const std::string& name) {
    for (StoredMap& map : WorldOf(worldId).maps)
      if (map.name == name) return map;
    ADD_FAILURE() << "no map " << name;
    return WorldOf(worldId).maps.at(0);
  }
  // A world gone from the game whose records are those of the world given.
  void AddGoneWorld(const std::string& id, const std::string& storedAs) {
    StoredWorld gone;
    gone.id = id;
    gone.base = WorldOf(storedAs).base;
    worlds.push_back(gone);
  }

  void Write() {
    Put(sr::kWorldList, [&](RecordStream& s) {
      i32 count = (i32)worlds.size();
      String id(currentWorld.c_str());
      s.I32(count);
      s.ScrambledString(id);
      for (StoredWorld& world : worlds) {
        String worldId(world.id.c_str());
        s.ScrambledString(worldId);
        s.I32(world.base);
      }
    });
    for (StoredWorld& world : worlds) {
      if (world.maps.empty()) continue;
      Put((u16)world.base, [&](RecordStream& s) {
        u8 maps = (u8)world.maps.size();
        s.U8(maps);
        s.I32(world.currentMap);
        for (StoredMap& map : world.maps) {
          String name(map.name.c_str());
          s.ScrambledString(name);
          for (i32* value : {&map.base, &map.kept, &map.visit, &map.x, &map.y, &map.facing}) s.I32(*value);
        }
      });
    }
    PalmDatabaseWriter writer;
    writer.Init(&game_);
    writer.Begin(("VarnokSave" + std::to_string(slot_)).c_str(), "save", "Varn", 0);
    for (const auto& [id, bytes] : records_) writer.AddRecord(id, bytes.data(), (u32)bytes.size());
    ASSERT_EQ(writer.Write(game_.SaveName(slot_).CStr()), 1);
  }

  std::string currentWorld;
  std::vector<StoredWorld> worlds;

 private:
  void Open(u16 id, RecordStream& stream) {
    for (const auto& [at, bytes] : records_)
      if (at == id) stream.OpenForRead(&game_, (const u8*)bytes.data(), (u32)bytes.size());
  }
  void Put(u16 id, const std::function<void(RecordStream&)>& write) {
    RecordStream stream;
    stream.OpenForWrite(&game_, nullptr, 0);
    write(stream);
    for (auto& [at, bytes] : records_)
      if (at == id) bytes.assign((const char*)stream.Start(), stream.Position());
  }

  GameCore& game_;
  u32 slot_;
  std::vector<std::pair<u16, std::string>> records_;
  std::set<i32> read_;
};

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
  void SaveChangeAndLoad(const std::function<void(StoredWorlds&)>& change) {
    ASSERT_EQ(driver.game.SaveGame(1), 1);
    {
      StoredWorlds stored(driver.game, 1);
      change(stored);
      stored.Write();
    }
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
  SaveChangeAndLoad([](StoredWorlds& stored) {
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
  SaveChangeAndLoad([](StoredWorlds& stored) {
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
  SaveChangeAndLoad([](StoredWorlds& stored) {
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
  SaveChangeAndLoad([](StoredWorlds& stored) {
    stored.currentWorld = "Frostmere";
    StoredWorlds::StoredWorld& frostmere = stored.WorldOf("Frostmere");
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
