// Saved games on the built worlds: the header's description, the adventure
// screen's record, a save read back into fresh worlds, and saves that a
// failing disk or damaged bytes must not turn into a lost or half-loaded game.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "adventure/AdventureScreen.h"
#include "content/Item.h"
#include "content/ItemCatalogue.h"
#include "content/ItemKind.h"
#include "content/ItemList.h"
#include "core/Character.h"
#include "core/GameCore.h"
#include "core/HirelingRoster.h"
#include "core/Map.h"
#include "core/Party.h"
#include "core/SaveRecords.h"
#include "core/SaveSlotInfo.h"
#include "core/World.h"
#include "kit/Files.h"
#include "kit/Host.h"
#include "mapobjects/MapArea.h"
#include "platform/Blob.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/Image.h"
#include "platform/PalmDatabase.h"
#include "platform/PalmDatabaseWriter.h"
#include "platform/RandomGenerator.h"
#include "platform/RecordStream.h"
#include "screens/GameScreens.h"
#include "support/BuiltDataFixture.h"
#include "support/StoredWorldStates.h"

namespace {

// A load's notice as one text, its sentences a space apart.
std::string SaidAsOneText(const StringList& sentences) {
  std::string text;
  for (i32 i = 0; i < sentences.Count(); ++i) {
    if (i > 0) text += ' ';
    text += sentences.Get(i)->CStr();
  }
  return text;
}

using Records = std::map<u16, std::vector<u8>>;

class SavedGames : public BuiltDataFixture {
 protected:
  // A new game on the town, as the intro's finish starts one.
  // A test that plays more than one game ends each and starts the next on
  // the same game object: building it again would leak the first.
  void StartNewGame(bool captureView = true) {
    // A second new game in one test runs on the game already set up: Init
    // twice would leave the first set-up's services behind.
    if (!started) StartGame();
    game.saveFolder.Assign(dir.path().c_str());
    adventure = AdventureScreenOf(game);
    const i32 steps = game.NewGame(1);
    ASSERT_GE(steps, 3);
    game.BeginProgress(steps, "Loading...", 0);
    game.NewGame(0);
    ASSERT_NE(adventure->currentMap, nullptr);
    if (captureView) adventure->CaptureViewImage();
  }
  std::string SlotFile(u32 slot) { return dir.File("VarnokSave" + std::to_string(slot) + ".pdb"); }
  std::vector<u8> FileBytes(u32 slot) {
    std::vector<u8> bytes;
    kit::ReadWholeFile(SlotFile(slot).c_str(), bytes);
    return bytes;
  }
  void PutFile(u32 slot, const std::vector<u8>& bytes) {
    ASSERT_EQ(kit::WriteWholeFileAtomic(SlotFile(slot).c_str(), bytes.data(), bytes.size()), 1);
  }
  // Every record of a slot by id. Scrambled texts differ with their random
  // key, so saves to compare are written with the generator seeded alike.
  Records ReadRecords(u32 slot) {
    Records records;
    PalmDatabase db;
    db.Init(&game);
    if (!db.Open(game.SaveName(slot).CStr())) return records;
    for (i32 i = 0; i < db.RecordCount(); ++i) {
      const u16 id = db.Slot(i)->id;
      Blob* blob = db.GetRecord(id);
      records[id].assign(blob->data, blob->data + blob->size);
      delete blob;
    }
    return records;
  }
  i32 SaveSeeded(u32 slot) {
    SeedRandom(7);
    return game.SaveGame(slot);
  }

  AdventureScreen* adventure = nullptr;
};

// What a failed load must leave as it was.
struct GameSnapshot {
  World* world;
  Map* map;
  u32 time;
  i32 x, y, facing;
  Character* members[4];
  u32 gold;
  explicit GameSnapshot(GameCore& game)
      : world(game.currentWorld),
        map(AdventureScreenOf(game)->currentMap),
        time(AdventureScreenOf(game)->gameTime),
        x(map ? map->partyX : 0),
        y(map ? map->partyY : 0),
        facing(map ? map->facing : 0),
        gold(game.party->gold) {
    for (i32 i = 0; i < 4; ++i) members[i] = game.party->members[i];
  }
  void ExpectSame(GameCore& game) const {
    EXPECT_EQ(game.currentWorld, world);
    EXPECT_EQ(AdventureScreenOf(game)->currentMap, map);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(game.currentWorld->currentMap, map);
    EXPECT_EQ(AdventureScreenOf(game)->gameTime, time);
    EXPECT_EQ(map->partyX, x);
    EXPECT_EQ(map->partyY, y);
    EXPECT_EQ(map->facing, facing);
    EXPECT_EQ(game.party->gold, gold);
    for (i32 i = 0; i < 4; ++i) EXPECT_EQ(game.party->members[i], members[i]) << i;
    EXPECT_EQ(game.progress.active, 0u) << "the progress box is ended";
  }
};

TEST(SaveDescription, NamesTheDayAndTheTimeOnATwelveHourDial) {
  struct Case {
    u32 minutes;
    const char* text;
  };
  const Case cases[] = {
      {785, "Day 1, 1:05 pm"},   {1440 + 30, "Day 2, 0:30 am"}, {720, "Day 1, 12:00 pm"},
      {360, "Day 1, 6:00 am"},   {1439, "Day 1, 11:59 pm"},     {0, "Day 1, 0:00 am"},
      {10 * 1440 + 779, "Day 11, 12:59 pm"},
  };
  for (const Case& c : cases) {
    String text;
    GameCore::DescribeGameTime(c.minutes, text);
    EXPECT_STREQ(text.CStr(), c.text) << c.minutes;
  }
}

TEST_F(SavedGames, ANewGameStartsOnTheTownAtSixInTheMorningFacingSouth) {
  StartNewGame();
  Map* start = nullptr;
  ASSERT_NE(game.currentWorld, nullptr);
  EXPECT_EQ(game.currentWorld, game.worlds.Get(0));
  ASSERT_NE(game.currentWorld->FindArea("STARTGAME", start), nullptr);
  EXPECT_EQ(adventure->currentMap, start);
  EXPECT_STREQ(start->name.CStr(), "city01");
  EXPECT_EQ(adventure->gameTime, 360u);
  EXPECT_EQ(start->facing, 2);
  EXPECT_NE(game.party->members[0], nullptr);
  EXPECT_EQ(game.progress.active, 0u) << "the new game ends its progress box";
  EXPECT_EQ(game.IsGameInProgress(), 1);
}

TEST_F(SavedGames, TheEndOfAGameLeavesTheViewPointingIntoNoWorld) {
  StartNewGame();
  adventure->hotSpotCount = 3;
  adventure->frontTargetCount = 1;
  game.EndGame();
  EXPECT_EQ(game.worlds.Count(), 0);
  EXPECT_EQ(game.currentWorld, nullptr);
  EXPECT_EQ(adventure->currentMap, nullptr);
  for (MapCell* cell : adventure->viewCells) EXPECT_EQ(cell, nullptr);
  EXPECT_EQ(adventure->hotSpotCount, 0u);
  EXPECT_EQ(adventure->frontTargetCount, 0u);
  EXPECT_EQ(adventure->flyingEffect, nullptr);
  EXPECT_EQ(game.IsGameInProgress(), 0);
  // No game, no automatic save; the next new game loads the worlds again.
  game.SaveAutomatic();
  EXPECT_FALSE(kit::FileExists(SlotFile(0).c_str()));
  EXPECT_EQ(game.SaveGame(1), 0) << "no game, no save over a slot";
  EXPECT_FALSE(kit::FileExists(SlotFile(1).c_str()));
  ASSERT_GE(game.NewGame(1), 3);
  EXPECT_GT(game.worlds.Count(), 0);
}

TEST_F(SavedGames, TheScreenRecordComesBackWithItsIndexesClamped) {
  StartNewGame();
  Map* map = adventure->currentMap;
  struct Case {
    i32 member, turn, time, previousX, previousY;
    i32 wantMember, wantTurn, wantTime;
    bool previousOnMap;
  };
  const Case cases[] = {
      {2, 1, 785, map->partyX, map->partyY, 2, 1, 785, true},
      {-1, -1, 0, 0, 0, -1, -1, 0, true},
      {7, 99, -5, -1, 3, 3, 3, 0, false},
      {-40, -2, 1440 * 3, map->width, map->height, -1, -1, 1440 * 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member);
    AdventureStateRecord record;
    adventure->FillStateRecord(record);
    record.values[1] = c.previousX;
    record.values[2] = c.previousY;
    record.values[11] = c.time;
    record.values[21] = c.member;
    record.values[23] = c.turn;
    RecordStream out;
    out.OpenForWrite(&game, nullptr, 0);
    for (i32& value : record.values) out.I32(value);
    ASSERT_EQ(out.Position(), 24u * 4u);
    RecordStream in;
    in.OpenForRead(&game, out.Start(), out.Position());
    ASSERT_EQ(adventure->SerializeState(in, 24), 1);
    EXPECT_EQ(adventure->activeCharacter, c.wantMember);
    EXPECT_EQ(adventure->turnMarker, c.wantTurn);
    EXPECT_EQ(adventure->gameTime, (u32)c.wantTime);
    EXPECT_EQ(adventure->previousX, c.previousOnMap ? c.previousX : map->partyX);
    EXPECT_EQ(adventure->previousY, c.previousOnMap ? c.previousY : map->partyY);
    // A record written back holds what was applied.
    RecordStream again;
    again.OpenForWrite(&game, nullptr, 0);
    adventure->SerializeState(again, 24);
    RecordStream back;
    back.OpenForRead(&game, again.Start(), again.Position());
    AdventureStateRecord reread;
    ASSERT_EQ(AdventureScreen::ReadStateRecord(back, reread), 1);
    EXPECT_EQ(reread.values[21], c.wantMember);
    EXPECT_EQ(reread.values[11], c.wantTime);
  }
  // A short record applies nothing.
  const u32 time = adventure->gameTime;
  u8 shortRecord[40] = {};
  RecordStream in;
  in.OpenForRead(&game, shortRecord, sizeof shortRecord);
  EXPECT_EQ(adventure->SerializeState(in, 24), 0);
  EXPECT_EQ(adventure->gameTime, time);
}

TEST_F(SavedGames, TheScreenRecordsActiveFlagFollowsEnterAndLeave) {
  StartNewGame();
  adventure->Enter(0, 0);
  ASSERT_EQ(game.SaveGame(1), 1);
  const Records records = ReadRecords(1);
  ASSERT_EQ(records.count(6000), 1u);
  const std::vector<u8>& state = records.at(6000);
  ASSERT_GE(state.size(), 44u);
  // Value 11, big-endian.
  EXPECT_EQ((state[40] << 24) | (state[41] << 16) | (state[42] << 8) | state[43], 1);
  adventure->Leave(kScreenTitle);
  AdventureStateRecord record;
  adventure->FillStateRecord(record);
  EXPECT_EQ(record.values[10], 0);
}

TEST_F(SavedGames, OnlyVisitedMapsKeepMonstersAndPiles) {
  StartNewGame();
  ASSERT_EQ(game.SaveGame(1), 1);
  const Records records = ReadRecords(1);
  World* world = game.worlds.Get(0);
  ASSERT_GE(world->maps.Count(), 2);
  for (u16 id : {9000, 9999, 10000, 8000, 7000, 6000}) EXPECT_EQ(records.count(id), 1u) << id;
  i32 kept = 0, unvisited = 0;
  for (i32 j = 0; j < world->maps.Count(); ++j) {
    const Map* map = world->maps.Get(j);
    const u16 base = (u16)(10000 + 10 + 10 * j);
    SCOPED_TRACE(map->name.CStr());
    EXPECT_EQ(records.count(base), 1u);
    EXPECT_EQ(records.count(base + 1), 1u);
    EXPECT_EQ(records.count(base + 2), map->kept ? 1u : 0u);
    EXPECT_EQ(records.count(base + 3), map->kept ? 1u : 0u);
    kept += map->kept != 0;
    unvisited += map->kept == 0;
  }
  EXPECT_EQ(kept, 1) << "only the town was entered";
  EXPECT_GE(unvisited, 1);

  SaveSlotInfo* info = game.ReadSaveSlotInfo(1);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->version, 24u);
  EXPECT_EQ(info->slot, 1u);
  EXPECT_STREQ(info->description.CStr(), "Day 1, 6:00 am");
  EXPECT_STREQ(info->mapTitle.CStr(), adventure->currentMap->title.CStr());
  ASSERT_NE(info->thumbnail, nullptr);
  EXPECT_EQ(info->thumbnail->width, 58);
  EXPECT_EQ(info->thumbnail->height, 40);
  EXPECT_EQ(std::memcmp(info->thumbnail->pixels, adventure->viewImage->pixels, 58 * 40), 0);
  delete info;
  EXPECT_EQ(game.ReadSaveSlotInfo(2), nullptr) << "an empty slot";
  EXPECT_EQ(game.ReadSaveSlotInfo(5), nullptr) << "no such slot";
}

TEST_F(SavedGames, ASaveLoadedIntoFreshWorldsSavesTheSameRecords) {
  StartNewGame();
  // Both maps visited: the dungeon is left (its contents become snapshot
  // bytes) and the party stands in the town again, a step turned.
  ASSERT_EQ(adventure->ChangeMap("dungeon01", 0, 0, 0), 1);
  // Entering a map stamps its visit time; a load enters the party's map.
  adventure->gameTime = 785;
  ASSERT_EQ(adventure->ChangeMap("city01", 0, 0, 0), 1);
  adventure->ComputeViewCells(1);
  game.party->gold = 1234;
  ASSERT_EQ(SaveSeeded(1), 1);
  const Records saved = ReadRecords(1);

  game.EndGame();
  ASSERT_EQ(game.LoadGame(1), 1);
  EXPECT_EQ(game.progress.active, 0u);
  ASSERT_NE(adventure->currentMap, nullptr);
  EXPECT_STREQ(adventure->currentMap->name.CStr(), "city01");
  EXPECT_EQ(adventure->currentMap->facing, 1);
  EXPECT_EQ(adventure->gameTime, 785u);
  EXPECT_EQ(game.party->gold, 1234u);
  EXPECT_NE(game.party->members[0], nullptr);

  ASSERT_EQ(SaveSeeded(2), 1);
  const Records again = ReadRecords(2);
  ASSERT_EQ(again.size(), saved.size());
  for (const auto& [id, bytes] : saved) {
    ASSERT_EQ(again.count(id), 1u) << id;
    const std::vector<u8>& other = again.at(id);
    size_t first = 0;
    while (first < bytes.size() && first < other.size() && bytes[first] == other[first]) ++first;
    std::string hex;
    for (size_t k = first > 8 ? first - 8 : 0; k < first + 8 && k < bytes.size() && k < other.size(); ++k)
      hex += std::to_string(bytes[k]) + "/" + std::to_string(other[k]) + " ";
    EXPECT_EQ(other, bytes) << "record " << id << " differs from byte " << first << " of " << bytes.size() << ": " << hex;
  }
}

// A save of an earlier program version keeps its items in the plain form,
// in the party's packs and in the piles of the map it was made on; it
// loads with everything it holds, and the next save is of today's form.
TEST_F(SavedGames, ASaveOfAnEarlierFormatLoadsWithWhatItHolds) {
  for (u32 version : {22u, 23u}) {
    SCOPED_TRACE(version);
    StartNewGame();
    ASSERT_EQ(adventure->ChangeMap("dungeon01", 0, 0, 0), 1);
    adventure->gameTime = 2000;
    Map* dungeon = adventure->currentMap;
    const i32 x = dungeon->partyX, y = dungeon->partyY;
    game.party->gold = 77;
    Item* gift = game.items->CreateItem(5, 0);
    gift->acBonus = 2;
    gift->valueBonus = 40;
    gift->enchantment = 3;
    game.party->members[0]->AddItem(gift);
    const i32 packSize = game.party->members[0]->inventory->Count();
    i32 pileItems = 0;
    for (i32 i = 0; i < dungeon->piles.Count(); ++i) pileItems += dungeon->piles.Get(i)->Count();
    ASSERT_GT(pileItems, 0) << "the dungeon has piles";
    ASSERT_EQ(save_records::WriteSave(game, 3, version), 1);

    game.EndGame();
    ASSERT_EQ(game.LoadGame(3), 1);
    ASSERT_NE(adventure->currentMap, nullptr);
    EXPECT_STREQ(adventure->currentMap->name.CStr(), "dungeon01");
    EXPECT_EQ(adventure->currentMap->partyX, x);
    EXPECT_EQ(adventure->currentMap->partyY, y);
    EXPECT_EQ(adventure->gameTime, 2000u);
    EXPECT_EQ(game.party->gold, 77u);
    ASSERT_NE(game.party->members[0], nullptr);
    ItemList* pack = game.party->members[0]->inventory;
    ASSERT_EQ(pack->Count(), packSize);
    Item* kept = nullptr;
    for (i32 i = 0; i < pack->Count(); ++i)
      if (pack->At(i)->kind == 5 && pack->At(i)->enchantment == 3) kept = pack->At(i);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->acBonus, 2);
    EXPECT_EQ(kept->valueBonus, 40);
    i32 pileItemsAfter = 0;
    for (i32 i = 0; i < adventure->currentMap->piles.Count(); ++i)
      pileItemsAfter += adventure->currentMap->piles.Get(i)->Count();
    EXPECT_EQ(pileItemsAfter, pileItems);
    SaveSlotInfo* info = game.ReadSaveSlotInfo(3);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->version, version);
    delete info;
    ASSERT_EQ(game.SaveGame(3), 1);
    info = game.ReadSaveSlotInfo(3);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->version, save_records::kVersion);
    delete info;
    game.EndGame();
  }
}

// A map's stored party place is taken when it lies on the map, its last
// column and row included; one a step past any edge puts the party on the
// map's start instead (here a map the party is not on).
TEST_F(SavedGames, AStoredPlaceIsKeptOnTheMapAndMovedOffItsEdges) {
  StartNewGame();
  Map* dungeon = game.currentWorld->FindMap("dungeon01");
  ASSERT_NE(dungeon, nullptr);
  ASSERT_NE(adventure->currentMap, dungeon);
  const i32 w = dungeon->width, h = dungeon->height;
  ASSERT_GT(w, 1);
  ASSERT_GT(h, 1);
  struct Case {
    i32 x, y;
    bool kept;
  };
  const Case cases[] = {
      {-1, -1, false}, {0, 0, true},      {w - 1, h - 1, true}, {w, 0, false},
      {0, h, false},   {w - 1, h, false}, {-1, 0, false},       {0, -1, false},
  };
  i32 startX = -1, startY = -1;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    game.currentWorld->FindMap("dungeon01")->partyX = c.x;
    game.currentWorld->FindMap("dungeon01")->partyY = c.y;
    ASSERT_EQ(game.SaveGame(1), 1);
    game.EndGame();
    ASSERT_EQ(game.LoadGame(1), 1);
    const Map* loaded = game.currentWorld->FindMap("dungeon01");
    ASSERT_NE(loaded, nullptr);
    if (startX < 0) {
      startX = loaded->partyX;
      startY = loaded->partyY;
    }
    EXPECT_EQ(loaded->partyX, c.kept ? c.x : startX);
    EXPECT_EQ(loaded->partyY, c.kept ? c.y : startY);
  }
  EXPECT_TRUE(startX >= 0 && startX < w && startY >= 0 && startY < h) << "the start lies on the map";
}

TEST_F(SavedGames, AFailingDiskNeverCostsThePreviousSave) {
  StartNewGame();
  ASSERT_EQ(game.SaveGame(1), 1);
  const std::vector<u8> previous = FileBytes(1);
  ASSERT_GT(previous.size(), 1000u);
  adventure->gameTime = 2000;  // a save that got through would differ
  FileSystem* files = game.fileSystem;
  std::vector<i64> budgets;
  for (i64 b = 0; b < (i64)previous.size(); b += (i64)previous.size() / 300 + 1) budgets.push_back(b);
  budgets.push_back((i64)previous.size() - 1);
  for (i64 budget : budgets) {
    files->writeBudget = budget;
    EXPECT_EQ(game.SaveGame(1), 0) << budget;
    files->writeBudget = -1;
    ASSERT_EQ(FileBytes(1), previous) << budget;
  }
  for (u32* flag : {&files->failSync, &files->failRename}) {
    *flag = 1;
    EXPECT_EQ(game.SaveGame(1), 0);
    *flag = 0;
    ASSERT_EQ(FileBytes(1), previous);
  }
  EXPECT_TRUE(kit::ListFiles(dir.path().c_str(), "*.tmp-*").empty()) << "no half file stays behind";
  EXPECT_EQ(game.LoadGame(1), 1);
  EXPECT_EQ(adventure->gameTime, 360u);
}

// The folder is synced after the rename, when the new save already stands
// under its name: a folder that can't be synced costs nothing, and the
// save is not reported as lost.
TEST_F(SavedGames, AFolderThatCannotBeSyncedStillKeepsTheNewSave) {
  StartNewGame();
  ASSERT_EQ(game.SaveGame(1), 1);
  const std::vector<u8> previous = FileBytes(1);
  adventure->gameTime = 2000;
  game.fileSystem->failFolderSync = 1;
  EXPECT_EQ(game.SaveGame(1), 1);
  game.fileSystem->failFolderSync = 0;
  EXPECT_NE(FileBytes(1), previous);
  EXPECT_TRUE(kit::ListFiles(dir.path().c_str(), "*.tmp-*").empty());
  adventure->gameTime = 0;
  ASSERT_EQ(game.LoadGame(1), 1);
  EXPECT_EQ(adventure->gameTime, 2000u);
}

TEST_F(SavedGames, ADamagedSaveLoadsNothingAndChangesNothing) {
  StartNewGame();
  ASSERT_EQ(game.SaveGame(1), 1);
  const std::vector<u8> good = FileBytes(1);
  // The running game differs from the save in every way a load would show.
  ASSERT_EQ(adventure->ChangeMap("dungeon01", 0, 0, 0), 1);
  adventure->gameTime = 5000;
  game.party->gold = 77;
  const GameSnapshot before(game);

  auto expectRefused = [&](const std::vector<u8>& bytes, const char* what) {
    SCOPED_TRACE(what);
    PutFile(3, bytes);
    EXPECT_EQ(game.ReadSaveSlotInfo(3), nullptr);
    EXPECT_EQ(game.LoadGame(3), 0);
    before.ExpectSame(game);
  };
  auto patched = [&](size_t at, const char* text) {
    std::vector<u8> bytes = good;
    std::memcpy(bytes.data() + at, text, 4);
    return bytes;
  };
  expectRefused(patched(60, "data"), "another type");
  expectRefused(patched(64, "Xarn"), "another creator");
  expectRefused({}, "empty");
  expectRefused(std::vector<u8>(good.begin(), good.begin() + 70), "cut in the table");
  // The header record begins with its tags.
  PalmDatabase db;
  db.Init(&game);
  ASSERT_TRUE(db.Open(game.SaveName(1).CStr()));
  const u32 headerAt = db.Slot(0)->offset;
  db.Close();
  std::vector<u8> tags = good;
  tags[headerAt + 1] ^= 0x40;
  expectRefused(tags, "wrong tags");

  // A good header with a body cut anywhere, or with its records missing:
  // nothing of it is applied.
  for (size_t cut = headerAt + 4000; cut < good.size(); cut += good.size() / 40 + 1) {
    std::vector<u8> bytes(good.begin(), good.begin() + (long)cut);
    PutFile(3, bytes);
    const i32 loaded = game.LoadGame(3);
    if (!loaded) before.ExpectSame(game);
    EXPECT_EQ(game.progress.active, 0u);
    if (loaded) return;  // a cut in the last record's padding loads whole
  }
}

TEST_F(SavedGames, FlippedBytesEitherLoadOrChangeNothing) {
  StartNewGame();
  ASSERT_EQ(adventure->ChangeMap("dungeon01", 0, 0, 0), 1);
  ASSERT_EQ(adventure->ChangeMap("city01", 0, 0, 0), 1);
  ASSERT_EQ(game.SaveGame(1), 1);
  const std::vector<u8> good = FileBytes(1);
  for (size_t at = 78; at < good.size(); at += good.size() / 150 + 1) {
    SCOPED_TRACE(at);
    adventure->gameTime = 9999;
    const GameSnapshot before(game);
    std::vector<u8> bytes = good;
    bytes[at] ^= 0xA5;
    PutFile(3, bytes);
    if (!game.LoadGame(3)) before.ExpectSame(game);
    EXPECT_EQ(game.progress.active, 0u);
    ASSERT_NE(adventure->currentMap, nullptr);
  }
}

TEST_F(SavedGames, TooManyMapsForTheRecordIdsAreRefused) {
  StartNewGame();
  World* world = game.worlds.Get(0);
  PointerStack<Map> extra(10);
  extra.owns = 0;
  while (world->maps.Count() <= World::kMaxSavedMaps) {
    world->maps.Push(world->maps.Get(0));  // the same map listed again
    extra.Push(world->maps.Get(0));
  }
  EXPECT_EQ(game.SaveGame(1), 0);
  EXPECT_FALSE(kit::FileExists(SlotFile(1).c_str()));
  world->maps.count -= extra.Count();
  EXPECT_EQ(game.SaveGame(1), 1);
}

// The id of a process that has ended, as a writer killed before its rename.
std::string EndedProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  int status = 0;
  waitpid(child, &status, 0);
  return std::to_string(child);
}

// A slot that is a symbolic link is written through it, as the settings
// are: the link stays and the file it leads to takes the new save. What
// writers killed before their rename left beside that file goes with the
// next save; the file of a writer at work (it holds its lock, whatever
// its process id says here) stays, and so does a name of the player's.
TEST_F(SavedGames, ASaveGoesThroughItsLinkAndClearsWhatKilledWritersLeft) {
  StartNewGame();
  ASSERT_EQ(mkdir(dir.File("kept").c_str(), 0755), 0);
  ASSERT_EQ(symlink("kept/mine.pdb", SlotFile(1).c_str()), 0);
  const std::string running = "mine.pdb.tmp-" + EndedProcess() + "-1";
  const std::string players = "mine.pdb.tmp-20241231";
  for (const std::string& name : {"mine.pdb.tmp-" + EndedProcess() + "-3", running, players})
    ASSERT_TRUE(std::ofstream(dir.File("kept/" + name)).good());
  const int writerAtWork = open(dir.File("kept/" + running).c_str(), O_RDONLY);
  ASSERT_EQ(flock(writerAtWork, LOCK_EX), 0);

  for (u32 time : {400u, 800u}) {
    adventure->gameTime = time;
    ASSERT_EQ(game.SaveGame(1), 1);
    struct stat info;
    ASSERT_EQ(lstat(SlotFile(1).c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode)) << "the slot is still the link";
    // The listing is sorted by name, and where the writer's name stands
    // among the others depends on the process id.
    std::vector<std::string> expected{"mine.pdb", running, players};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(kit::ListFiles(dir.File("kept").c_str(), "*"), expected);
    EXPECT_TRUE(kit::ListFiles(dir.path().c_str(), "*.tmp-*").empty());
    adventure->gameTime = 0;
    ASSERT_EQ(game.LoadGame(1), 1);
    EXPECT_EQ(adventure->gameTime, time) << "the file behind the link holds the new save";
  }
  close(writerAtWork);
}

// A slot replaced (after "Overwrite?") keeps its file's mode, as the
// settings do: one marked read-only stays so, a private one private. One
// its owner could not read (shown as "- Unreadable -") gets owner read and
// write on top, so the game just saved can be loaded by the one who saved
// it.
TEST_F(SavedGames, AReplacedSlotKeepsItsModeAndItsOwnerCanReadIt) {
  StartNewGame();
  struct Case {
    unsigned before, after;
  };
  for (const Case c : {Case{0444, 0444}, Case{0600, 0600}, Case{0640, 0640}, Case{0200, 0600}, Case{0000, 0600},
                       Case{0044, 0644}, Case{04755, 0755}, Case{02640, 0640}}) {
    SCOPED_TRACE(c.before);
    ASSERT_EQ(game.SaveGame(1), 1);
    ASSERT_EQ(chmod(SlotFile(1).c_str(), c.before), 0);
    adventure->gameTime = 400 + c.before;
    ASSERT_EQ(game.SaveGame(1), 1);
    struct stat info;
    ASSERT_EQ(stat(SlotFile(1).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, c.after);
    adventure->gameTime = 0;
    ASSERT_EQ(game.LoadGame(1), 1);
    EXPECT_EQ(adventure->gameTime, 400 + c.before) << "the new save is in place";
  }
}

// Run as root over a player's saves (sudo -E, or --saves into the
// player's folder), a replaced slot stays the player's file, with its
// group and mode: the player can still read it.
TEST_F(SavedGames, ASlotReplacedByRootStaysThePlayersFile) {
  ASSERT_EQ(geteuid(), 0u) << "this test writes over another user's save as root: run it as root, as CI does";
  StartNewGame();
  ASSERT_EQ(game.SaveGame(1), 1);
  const uid_t player = 4711;
  const gid_t players = 4713;
  ASSERT_EQ(chown(SlotFile(1).c_str(), player, players), 0);
  ASSERT_EQ(chmod(SlotFile(1).c_str(), 0600), 0);
  adventure->gameTime = 777;
  ASSERT_EQ(game.SaveGame(1), 1);
  struct stat info;
  ASSERT_EQ(stat(SlotFile(1).c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, player);
  EXPECT_EQ(info.st_gid, players);
  EXPECT_EQ(info.st_mode & 07777, 0600u);
  adventure->gameTime = 0;
  ASSERT_EQ(game.LoadGame(1), 1);
  EXPECT_EQ(adventure->gameTime, 777u) << "the new save is in place";
}

// The database's own name is the slot's name alone, never the saves
// folder's path (which holds the login name). Saves of earlier builds hold
// that path there; the name is never read, so they load as they did.
TEST_F(SavedGames, TheDatabaseIsNamedByItsSlotAlone) {
  StartNewGame();
  ASSERT_EQ(game.SaveGame(2), 1);
  std::vector<u8> bytes = FileBytes(2);
  ASSERT_GT(bytes.size(), 32u);
  std::vector<u8> name(32, 0);
  std::memcpy(name.data(), "VarnokSave2", 11);
  EXPECT_EQ(std::vector<u8>(bytes.begin(), bytes.begin() + 32), name);
  EXPECT_EQ(std::string((const char*)bytes.data(), 32).find(dir.path()), std::string::npos);

  const char* olderName = "/home/somebody/.local/share/var";  // 31 bytes and the end
  std::memcpy(bytes.data(), olderName, 32);
  PutFile(2, bytes);
  SaveSlotInfo* info = game.ReadSaveSlotInfo(2);
  EXPECT_NE(info, nullptr);
  delete info;
  EXPECT_EQ(game.LoadGame(2), 1);
}

// The automatic save never takes the place of one that can't be read:
// that one is kept aside first, and where it can't be moved (every name to
// keep it under is taken) the save fails and leaves it as it was. That is
// said once on stderr, though the title finds it first and the end again.
TEST_F(SavedGames, TheAutomaticSaveKeepsAnUnreadableOneAside) {
  StartNewGame();
  const std::vector<u8> damaged = {'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'};
  PutFile(0, damaged);
  // Every name of every second the calls below may take: the date's name
  // and its numbered ones.
  const std::string slotFile = dir.File("VarnokSave0.pdb");
  for (u32 second = NowSeconds(), last = second + 30; second <= last; ++second) {
    const std::string stem = slotFile + ".unreadable-" + kit::DateAndTimeName(second);
    for (int n = 1; n <= 100; ++n) std::ofstream(n == 1 ? stem : stem + "-" + std::to_string(n));
  }
  String keptAs;
  testing::internal::CaptureStderr();
  EXPECT_EQ(game.KeepUnreadableSave(0, keptAs), -1);
  EXPECT_EQ(game.SaveAutomatic(), 0);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(said, "varnok: the saved game " + slotFile +
                      " can't be loaded and could not be kept aside (every name to keep it under is taken); it is "
                      "left as it is\n");
  EXPECT_EQ(FileBytes(0), damaged);
  for (const std::string& name : kit::ListFiles(dir.path().c_str(), "*.unreadable-*"))
    std::filesystem::remove(dir.File(name));

  EXPECT_EQ(game.SaveAutomatic(), 1);
  const std::vector<std::string> kept = kit::ListFiles(dir.path().c_str(), "VarnokSave0.pdb.unreadable-*");
  ASSERT_EQ(kept.size(), 1u);
  std::vector<u8> keptBytes;
  ASSERT_TRUE(kit::ReadWholeFile(dir.File(kept[0]).c_str(), keptBytes));
  EXPECT_EQ(keptBytes, damaged);
  SaveSlotInfo* info = game.ReadSaveSlotInfo(0);
  EXPECT_NE(info, nullptr) << "slot 0 holds the new save";
  delete info;
  EXPECT_EQ(game.KeepUnreadableSave(0, keptAs), 0) << "a readable save stays where it is";
  EXPECT_TRUE(keptAs.IsEmpty());
  EXPECT_EQ(game.SaveAutomatic(), 1);
  EXPECT_EQ(kit::ListFiles(dir.path().c_str(), "*.unreadable-*").size(), 1u);
}

// The add-on beside the main world in a data folder of the test's own, so
// that a case can take it away and put it back.
class AddOnSaves : public SavedGames {
 protected:
  void SetUp() override {
    SavedGames::SetUp();
    data = dir.File("data");
    std::filesystem::create_directories(data);
    for (const char* file : {"VarnokData.pdb", "Varnok.pdb", "Frostmere.pdb"})
      std::filesystem::copy_file(std::string(VARNOK_BIN_DIR) + "/" + file, data + "/" + file);
    kit::SetProgramFolder(data + "/");
  }
  void TakeTheAddOnAway() { std::filesystem::rename(data + "/Frostmere.pdb", dir.File("Frostmere.away")); }
  void PutTheAddOnBack() { std::filesystem::rename(dir.File("Frostmere.away"), data + "/Frostmere.pdb"); }
  // A save whose scrambled texts all take the key 0, so that the same
  // state writes the same bytes however many texts came before it.
  i32 SaveUnkeyed(u32 slot) {
    RandomGenerator* random = game.random;
    game.random = nullptr;
    const i32 saved = slot == 0 ? game.SaveAutomatic() : game.SaveGame(slot);
    game.random = random;
    return saved;
  }
  void PutRecords(u32 slot, const Records& records) {
    PalmDatabaseWriter writer;
    writer.Init(&game);
    writer.Begin(("VarnokSave" + std::to_string(slot)).c_str(), "save", "Varn", 0);
    for (const auto& [id, bytes] : records) writer.AddRecord(id, bytes.data(), (u32)bytes.size());
    ASSERT_EQ(writer.Write(game.SaveName(slot).CStr()), 1);
  }
  // The slot's world list: the worlds' ids in order.
  std::vector<std::string> WorldIds(u32 slot) {
    const std::vector<u8> bytes = ReadRecords(slot)[save_records::kWorldList];
    RecordStream s;
    s.OpenForRead(&game, bytes.data(), (u32)bytes.size());
    i32 count = 0, base = 0;
    String id;
    s.I32(count);
    s.ScrambledString(id);
    std::vector<std::string> ids;
    for (i32 i = 0; i < count && !s.Failed(); ++i) {
      s.ScrambledString(id);
      s.I32(base);
      ids.push_back(id.CStr());
    }
    return ids;
  }
  // The records of the world at that place of the slot's world list.
  Records WorldRecords(u32 slot, u32 index) {
    Records records;
    const u32 base = save_records::kFirstWorld + save_records::kWorldStride * index;
    for (const auto& [id, bytes] : ReadRecords(slot))
      if (id >= base && id < base + save_records::kWorldStride) records[id] = bytes;
    return records;
  }
  // The slot's world states changed as an update or a damaged file
  // changes them.
  void ChangeWorldStates(u32 slot, const std::function<void(StoredWorldStates&)>& change) {
    StoredWorldStates::Records records;
    for (const auto& [id, bytes] : ReadRecords(slot)) records.push_back({id, std::string(bytes.begin(), bytes.end())});
    StoredWorldStates stored(&game, records);
    change(stored);
    stored.Put();
    Records changed;
    for (const auto& [id, bytes] : records) changed[id].assign(bytes.begin(), bytes.end());
    PutRecords(slot, changed);
  }
  std::string data;
};

// A save made in the add-on, loaded while the add-on is gone: the party
// stands in the main world, the player is told which world is missing,
// and every later save carries the add-on's records as they were stored,
// so that the add-on finds its state again when it comes back.
TEST_F(AddOnSaves, AMissingWorldIsNamedAndItsStateOutlastsTheSavesWithoutIt) {
  StartNewGame();
  ASSERT_EQ(adventure->TravelToNamedPlace("Frostmere", "STARTGAME"), 1);
  Map* shore = adventure->currentMap;
  const std::string shoreName = shore->name.CStr();
  ASSERT_GT(shore->areaCount, 0);
  shore->areas[0].state ^= 3;  // something done there
  adventure->ComputeViewCells(3);
  game.party->gold = 4321;
  ASSERT_EQ(SaveUnkeyed(1), 1);
  const Records stored = WorldRecords(1, 1);
  ASSERT_GE(stored.size(), 5u) << "the world's record, and those of the map the party stands on";

  u32 from = 1;
  for (u32 slot : {2u, 0u}) {
    SCOPED_TRACE(slot);
    // The party was in the missing world only in the first save.
    const char* notice = from == 1 ? "The world Frostmere of this game is missing. The party stands in Varnok. Its "
                                     "state is kept for its return."
                                   : "The world Frostmere of this game is missing. Its state is kept for its return.";
    game.EndGame();
    if (from == 1) TakeTheAddOnAway();
    ASSERT_EQ(game.LoadGame(from), 1);
    EXPECT_EQ(game.FindWorldById("Frostmere"), nullptr);
    EXPECT_EQ(game.currentWorld, game.worlds.Get(0)) << "the party stands in the main world";
    EXPECT_EQ(adventure->currentMap, game.worlds.Get(0)->currentMap);
    EXPECT_EQ(game.party->gold, 4321u);
    EXPECT_EQ(SaidAsOneText(game.loadNotice), notice);
    // The adventure screen entered with the game just loaded shows it once.
    game.current->arg1 = 1;
    game.current->arg2 = 0;
    game.SetScreen(kScreenAdventure);
    ASSERT_EQ(game.current, (Screen*)adventure);
    EXPECT_EQ(adventure->messageBoxUp, 1u);
    EXPECT_STREQ(adventure->messageBoxText.CStr(), notice);
    EXPECT_EQ(game.loadNotice.Count(), 0);
    // A save, and then the automatic one of the program's end.
    ASSERT_EQ(SaveUnkeyed(slot), 1);
    EXPECT_EQ(WorldRecords(slot, 1), stored) << "carried as stored";
    from = slot;
  }

  game.EndGame();
  PutTheAddOnBack();
  ASSERT_EQ(game.LoadGame(0), 1);
  EXPECT_EQ(game.loadNotice.Count(), 0);
  World* frost = game.FindWorldById("Frostmere");
  ASSERT_NE(frost, nullptr);
  EXPECT_EQ(game.currentWorld, game.worlds.Get(0)) << "the party stays where the last save had it";
  Map* back = frost->FindMap(shoreName.c_str());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->facing, 3);
  ASSERT_EQ(SaveUnkeyed(3), 1);
  EXPECT_EQ(WorldRecords(3, 1), stored) << "the add-on's state is intact";
}

// Where a loaded party stands when its world holds no map for it. A world
// it left (the main world standing in for the missing add-on) stores
// none, and neither does a world whose map the party stood on is gone: the
// party stands on the world's first map where it last stood there. The
// cell of a first map the party never entered is none it stood on, though
// it lies open, and one an update walled up since is no place to stand:
// it stands on the world's start. Its step back is then its
// own cell, though the save's previous cell (where it arrived on the map
// it left) lies on its new map too.
TEST_F(AddOnSaves, APartyWithoutItsMapStandsWhereItLastStoodOnTheFirstMapElseAtTheStart) {
  const struct Case {
    const char* what;
    std::vector<std::string> journeys;  // places of Frostmere, after a step south in the town
    std::function<void(StoredWorldStates&)> change;
    bool addOnAway;
    const char* world;
    const char* map;
    i32 x, y;
    const char* notice;
  } cases[] = {
      {"the party in a missing add-on", {"STARTGAME"}, nullptr, true, "Varnok", "city01", 8, 10,
       "The world Frostmere of this game is missing. The party stands in Varnok. Its state is kept for its return."},
      {"the party's map gone, the first map's cell stood on",
       {"frost01", "frost02"},
       [](StoredWorldStates& stored) {
         ASSERT_EQ(stored.MapOf("Frostmere", "frost01").x, 5) << "where the shore's way back from the cave lands";
         ASSERT_EQ(stored.MapOf("Frostmere", "frost01").y, 1);
         stored.MapOf("Frostmere", "frost02").name = "frost09";
       },
       false, "Frostmere", "frost01", 5, 1,
       "The map frost09 of the world Frostmere, where the party stood, is gone. The party stands where it last stood "
       "in Frostmere shore."},
      {"the party's map gone, the first map's cell stood on and walled up since",
       {"frost01", "frost02"},
       [](StoredWorldStates& stored) {
         // The shore's north wall over the way back: the party saw it from
         // there, so it is explored as a cell stood on is.
         ASSERT_EQ(stored.MapOf("Frostmere", "frost01").x, 5);
         stored.MapOf("Frostmere", "frost01").y = 0;
         stored.MapOf("Frostmere", "frost02").name = "frost09";
       },
       false, "Frostmere", "frost01", 2, 3,
       "The map frost09 of the world Frostmere, where the party stood, is gone. The party stands at the world's "
       "start, in Frostmere shore."},
      {"the party's map gone, the first map's cell never stood on",
       {"frost02"},
       [](StoredWorldStates& stored) {
         stored.MapOf("Frostmere", "frost01").x = 5;
         stored.MapOf("Frostmere", "frost01").y = 1;
         stored.MapOf("Frostmere", "frost02").name = "frost09";
       },
       false, "Frostmere", "frost01", 2, 3,
       "The map frost09 of the world Frostmere, where the party stood, is gone. The party stands at the world's "
       "start, in Frostmere shore."},
      {"a world whose first map the party never entered",
       {"frost02"},
       [](StoredWorldStates& stored) { stored.WorldOf("Frostmere").currentMap = -1; },
       false, "Frostmere", "frost01", 2, 3, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartNewGame();
    ASSERT_EQ(adventure->currentMap->partyX, 8);
    ASSERT_EQ(adventure->currentMap->partyY, 9);
    adventure->MoveParty(AdventureScreen::kMoveForward);
    ASSERT_EQ(adventure->currentMap->partyY, 10) << "one step south";
    for (const std::string& place : c.journeys)
      ASSERT_EQ(adventure->TravelToNamedPlace("Frostmere", place.c_str()), 1) << place;
    ASSERT_EQ(game.SaveGame(1), 1);
    if (c.change) ChangeWorldStates(1, c.change);
    AdventureStateRecord stored;
    const std::vector<u8> screenRecord = ReadRecords(1)[save_records::kAdventure];
    RecordStream in;
    in.OpenForRead(&game, screenRecord.data(), (u32)screenRecord.size());
    ASSERT_EQ(AdventureScreen::ReadStateRecord(in, stored), 1);
    const i32 previousX = stored.values[AdventureStateRecord::kPreviousX];
    const i32 previousY = stored.values[AdventureStateRecord::kPreviousY];
    game.EndGame();
    if (c.addOnAway) TakeTheAddOnAway();

    ASSERT_EQ(game.LoadGame(1), 1);
    ASSERT_NE(adventure->currentMap, nullptr);
    EXPECT_STREQ(game.currentWorld->id.CStr(), c.world);
    EXPECT_STREQ(adventure->currentMap->name.CStr(), c.map);
    EXPECT_EQ(adventure->currentMap->partyX, c.x);
    EXPECT_EQ(adventure->currentMap->partyY, c.y);
    EXPECT_EQ(SaidAsOneText(game.loadNotice), c.notice);
    ASSERT_NE(adventure->currentMap->GetCell(previousX, previousY), nullptr) << "the save's previous cell is on the map";
    ASSERT_FALSE(previousX == c.x && previousY == c.y);
    adventure->StepBack();
    EXPECT_EQ(adventure->currentMap->partyX, c.x) << "a step back keeps the party on its cell";
    EXPECT_EQ(adventure->currentMap->partyY, c.y);
    game.EndGame();
    if (c.addOnAway) PutTheAddOnBack();
  }
}

// A save whose history names more worlds than a save's record ids can
// number loads with all of them, and its notice names the world the next
// save drops (standard error names every world); that save carries the
// others.
TEST_F(AddOnSaves, TheWorldANextSaveDropsIsNamed) {
  StartNewGame();
  ASSERT_EQ(game.SaveGame(1), 1);
  Records records = ReadRecords(1);
  // The two loaded worlds, then 54 gone ones, each stored as Frostmere is:
  // a save carries 55 worlds.
  std::vector<std::string> ids = {"Varnok", "Frostmere"};
  for (int n = 1; n <= 54; ++n) ids.push_back((n < 10 ? "Gone0" : "Gone") + std::to_string(n));
  RecordStream list;
  list.OpenForWrite(&game, nullptr, 0);
  i32 count = (i32)ids.size();
  String current("Varnok");
  list.I32(count);
  list.ScrambledString(current);
  for (size_t i = 0; i < ids.size(); ++i) {
    String id(ids[i].c_str());
    i32 base = (i32)(save_records::kFirstWorld + save_records::kWorldStride * (i == 0 ? 0 : 1));
    list.ScrambledString(id);
    list.I32(base);
  }
  records[save_records::kWorldList].assign(list.Start(), list.Start() + list.Position());
  PutRecords(1, records);

  game.EndGame();
  testing::internal::CaptureStderr();
  ASSERT_EQ(game.LoadGame(1), 1);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(SaidAsOneText(game.loadNotice),
            "A saved game holds at most 55 worlds: the next save drops the state of Gone54. To keep it, copy "
            "VarnokSave1.pdb aside before the next save. The worlds Gone01, Gone02, Gone03, Gone04, Gone05 and 49 "
            "more of this game are missing. The others' states are kept for their return.");
  // Standard error names every missing world, on one line.
  std::string everyName;
  for (size_t i = 2; i < ids.size(); ++i) {
    if (i > 2) everyName += ", ";
    everyName += ids[i];
  }
  EXPECT_EQ(said,
            "varnok: A saved game holds at most 55 worlds: the next save drops the state of Gone54. To keep it, copy "
            "VarnokSave1.pdb aside before the next save. The worlds " +
                everyName + " of this game are missing. The others' states are kept for their return.\n");
  ASSERT_EQ(game.SaveGame(2), 1);
  ids.pop_back();
  EXPECT_EQ(WorldIds(2), ids);
}

// A game left the moment it began, before any view was captured, is still
// a game in progress: it is kept, with a blank thumbnail (every pixel 0).
TEST_F(SavedGames, TheAutomaticSaveKeepsAGameJustBegunInSlotZero) {
  StartNewGame(false);
  EXPECT_EQ(game.IsGameInProgress(), 1);
  game.SaveAutomatic();
  SaveSlotInfo* info = game.ReadSaveSlotInfo(0);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->slot, 0u);
  ASSERT_NE(info->thumbnail, nullptr);
  ASSERT_NE(info->thumbnail->pixels, nullptr);
  const u32 size = (u32)info->thumbnail->width * info->thumbnail->height;
  EXPECT_EQ(size, 58u * 40u);
  for (u32 i = 0; i < size; ++i) ASSERT_EQ(info->thumbnail->pixels[i], 0) << i;
  delete info;
}

}  // namespace
