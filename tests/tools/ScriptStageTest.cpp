#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adventure/AdventureScreen.h"
#include "adventure/ConversationScreen.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "core/Party.h"
#include "core/ScriptContext.h"
#include "core/ScriptEngine.h"
#include "mapobjects/InteractAction.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapLink.h"
#include "mapobjects/MapObjectKinds.h"
#include "mapobjects/MapObjectRegistry.h"
#include "platform/Blob.h"
#include "platform/PalmDatabase.h"
#include "platform/RandomGenerator.h"
#include "platform/RecordIds.h"
#include "platform/RecordStream.h"
#include "platform/TextHelpers.h"
#include "screens/GameScreens.h"
#include "tools/DataBuilder.h"
#include "tools/ScriptStage.h"
#include "tools/WorldBuilder.h"

namespace {

// The name has to be one that FindMapObjectKind knows, since the result is dereferenced at once.
u8 KindNamed(const char* name) { return FindMapObjectKind(name)->id; }

void AddArea(Map& map, u8 id, const char* name, u8 kind) {
  // Takes the next unused slot and counts it. The fixture allocates four slots per map, so a map
  // holds at most four areas.
  MapArea& area = map.areas[map.areaCount++];
  area.id = id;
  area.name = StrDup(name);
  area.flags = MapArea::kVisible | MapArea::kMapObjectArea;
  area.kind = kind;
}

class ScriptStage : public ::testing::Test {
 protected:
  // Both areas have id 1, as ids need to differ only within a map. The link sits in the town while
  // the door is in the cellar, so a script naming the door has to be resolved across maps.
  void SetUp() override {
    for (Map& map : maps) {
      map.areas = new MapArea[4];
      map.links = new MapLink[1];
      map.linkCount = 1;
    }
    maps[0].name.Assign("town");
    AddArea(maps[0], 1, "lever", KindNamed("lever 01"));
    maps[1].name.Assign("cellar");
    AddArea(maps[1], 1, "celldoor", KindNamed("blue brick door"));
    list[0] = &maps[0];
    list[1] = &maps[1];
  }
  // Refills the one link of the town and returns that same object each time, so results of an
  // earlier call must be checked before the next. The old text is freed here, but tokens are not
  // cleared.
  MapLink& Link(const char* text) {
    MapLink& link = maps[0].links[0];
    delete[] link.text;
    link.text = StrDup(text);
    link.area = 1;
    link.action = 1;
    return link;
  }
  int Compile(MapLink& link, i32 format = 21) {
    return CompileLinkScript(&game, list, 2, maps[0], link, format);
  }

  GameCore game;
  Map maps[2];
  Map* list[2] = {};
};

// Names reach every map of the world; the link keeps only its tokens.
TEST_F(ScriptStage, StoresACompiledScriptAsTokensAlone) {
  MapLink& link = Link("if (IsOn()) celldoor.Open();");
  ASSERT_TRUE(Compile(link));
  EXPECT_EQ(link.text, nullptr);
  // The twelve tokens are: if ( IsOn ( ) ) celldoor . Open ( ) ; and counting from 0 puts celldoor
  // at 6.
  ASSERT_EQ(link.tokens.Count(), 12);
  EXPECT_EQ(link.tokens.Get(6)->code, kTokenObject);
  EXPECT_STREQ(link.tokens.Get(6)->text.CStr(), "celldoor");
}

TEST_F(ScriptStage, KeepsTheSourceWhereAskedAndBeforeTheTokenFormat) {
  MapLink& kept = Link("// keep source\nSetOn();");
  ASSERT_TRUE(Compile(kept));
  EXPECT_STREQ(kept.text, "// keep source\nSetOn();");
  EXPECT_TRUE(kept.tokens.IsEmpty());
  MapLink& old = Link("SetOn();");
  // Format 15 keeps plain source even without the keep source line, while the default 21 stores
  // tokens.
  ASSERT_TRUE(Compile(old, 15));
  EXPECT_STREQ(old.text, "SetOn();");
  EXPECT_TRUE(old.tokens.IsEmpty());
}

TEST_F(ScriptStage, RefusesAScriptThatDoesNotCompile) {
  struct Case {
    const char* script;
    const char* error;
  };
  // The last script asks to keep its source and is still refused, so keeping the text does not
  // skip the compile. Its error is expected without a line number.
  for (Case c : {Case{"celldoor.Opne();", "invalid method (error 15) on its line 1 at \"Opne\""},
                 Case{"SetOn();\nnowhere.Open();", "not an object (error 12) on its line 2 at \"nowhere\""},
                 Case{"// keep source\n{", "unenclosed block(s) (error 22)"}}) {
    MapLink& link = Link(c.script);
    // The capture must start before Compile and be fetched after it, once per case, because the
    // message goes to stderr.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Compile(link)) << c.script;
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("map town, area lever, action 1: the script does not compile: "), std::string::npos) << said;
    EXPECT_NE(said.find(c.error), std::string::npos) << said;
  }
}

// The demo world as the build wrote it: every link runs to its end, from
// its tokens or, for the one kept as text, from its source.
TEST(DemoWorldScripts, EveryLinkRunsFromTokensOrSource) {
  GameCore* game = NewToolGame();
  PalmDatabase data;
  data.Init(game);
  ASSERT_TRUE(data.Open((std::string(VARNOK_BIN_DIR) + "/VarnokData.pdb").c_str()));
  // The game holds on to this blob, so it is not deleted here, unlike the records read below.
  game->scrambleTable = data.GetRecord(kScramblePadRecord);
  PalmDatabase world;
  world.Init(game);
  ASSERT_TRUE(world.Open((std::string(VARNOK_BIN_DIR) + "/Varnok.pdb").c_str()));
  Blob* header = world.GetRecord(kWorldHeaderRecord);
  ASSERT_NE(header, nullptr);
  // The world's format is the byte at offset 3 of its header; every map reader below is given it.
  const i32 format = header->data[3];
  delete header;

  MapObjectRegistry registry;
  registry.Build(nullptr);
  game->registry = &registry;
  game->random = new RandomGenerator;
  AdventureScreen* adventure = new AdventureScreen;
  PutScreen(*game, adventure);
  // The scripts speak to the party too.
  game->party = new Party;
  game->party->SetUp(game);
  // A talk, or a script that opens a dialog, writes its words to the
  // conversation.
  ConversationScreen* conversation = new ConversationScreen;
  conversation->Init(game);
  PutScreen(*game, conversation);
  // Every map of the world: map m keeps its records from 100 + 10 m.
  i32 mapCount = 0;
  // Probes records 101, 111, 121 and so on until one is absent, so the maps must be numbered
  // without a gap.
  while (Blob* grid = world.GetRecord((u16)(100 + 10 * mapCount + 1))) {
    delete grid;
    ++mapCount;
  }
  ASSERT_GE(mapCount, 3);
  std::vector<Map> maps(mapCount);
  std::vector<Map*> list;
  for (Map& map : maps) list.push_back(&map);
  auto read = [&](Map& map, u16 id, i32 (Map::*reader)(RecordStream&, i32)) {
    Blob* record = world.GetRecord(id);
    ASSERT_NE(record, nullptr) << id;
    RecordStream stream;
    stream.OpenForRead(game, record->data, record->size);
    EXPECT_TRUE((map.*reader)(stream, format)) << id;
    // Freed only after the reader has run, because the stream was opened on this record's bytes.
    delete record;
  };
  for (int m = 0; m < mapCount; ++m) {
    // Map 2, for example, has its cells in record 121, its areas in 122 and its links in 123.
    read(maps[m], (u16)(100 + 10 * m + 1), &Map::SerializeCells);
    read(maps[m], (u16)(100 + 10 * m + 2), &Map::SerializeAreas);
    read(maps[m], (u16)(100 + 10 * m + 3), &Map::SerializeLinks);
  }

  ScriptContext host;
  host.Init(game);
  // As in the game, a script finds the objects of its own map only.
  ScriptEngine engine;
  engine.Init(game);
  int fromText = 0, fromTokens = 0;
  for (Map& map : maps) {
    // Has to follow the map being run, or names would be looked up among another map's objects.
    adventure->currentMap = &map;
    for (i32 i = 0; i < map.linkCount; ++i) {
      MapLink& link = map.links[i];
      MapArea* area = map.FindArea(link.area);
      ASSERT_NE(area, nullptr);
      // A monster's scripts run when its monster is hit or dies; a run
      // without the monster is refused.
      if (area->flags & MapArea::kMonsterArea) continue;
      i32 x = 0, y = 0, side = -1;
      ASSERT_TRUE(map.FindAreaCell(area->id, x, y, side)) << area->name;
      // Each link runs at four game times, so a script that branches on the time is tried on more
      // than one path.
      for (u32 time : {300u, 700u, 1200u, 1400u}) {
        adventure->gameTime = time;
        const u32 talk = link.action == kActionTalk;
        // Leaves any conversation from the run before, so that IsStarted below speaks of this run.
        conversation->Leave(0);
        host.Prepare(area, link.action, map.GetCell(x, y),
                     talk ? ScriptContext::kOutputConversation : ScriptContext::kOutputMessageBar);
        // Taken before the run, so that a higher count afterwards proves this script showed a
        // message.
        const u32 shown = adventure->messagesShown;
        // A null text marks a link stored as tokens alone, as the fixture test above expects of a
        // compiled script.
        const i32 ran = link.text ? engine.RunSource(link.text, &host) : engine.RunTokens(&link.tokens, &host);
        EXPECT_TRUE(ran) << area->name << ": " << engine.lastResult << " " << engine.errorText.CStr();
        // A script of a container's closing speaks only of what was put
        // in; here nothing was.
        if (talk || conversation->IsStarted()) {
          EXPECT_GT(conversation->pendingText.Length(), 0) << area->name;
        } else if (link.action != kActionItemScreenClosed) {
          EXPECT_GT(adventure->messagesShown, shown) << area->name;
        }
      }
      (link.text ? fromText : fromTokens) += 1;
    }
  }
  // Counts links, not runs: the four times of one link add one.
  EXPECT_EQ(fromText, 1);
  EXPECT_GE(fromTokens, 3);
  // The registry and the maps are locals of this test, so the pointers to them are dropped before
  // the game is deleted.
  game->registry = nullptr;
  // The cast tells PutScreen which kind of screen to clear, which a bare nullptr could not. The
  // game lets go of the conversation before it is deleted.
  PutScreen(*game, (ConversationScreen*)nullptr);
  delete conversation;
  adventure->currentMap = nullptr;
  world.Close();
  data.Close();
  delete game;
}

}  // namespace
