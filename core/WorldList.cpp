// GameCore's world list: the main maps database and the add-ons beside it.
#include <cstdio>
#include <string>

#include "core/GameCore.h"
#include "core/Map.h"
#include "core/World.h"
#include "platform/PalmDatabase.h"
#include "platform/StringList.h"

namespace {

const char* const kMainDatabase = "Varnok";
const char* const kMapsCreator = "Varn";
const char* const kMapsType = "maps";

// An add-on the list leaves out is named on stderr with the reason, so a
// player who put it beside the game learns why it is not there; once a
// run, though the list is made again at every new game and load.
void SayLeftOut(GameCore& game, const char* name, const char* why) {
  const String file = PalmDatabase::FileNameFor(name);
  String line("varnok: the world ");
  for (const char* piece : {file.CStr(), " is left out: ", why, "\n"}) line.Append(piece);
  game.saidOnce.Say(line.CStr());
}

// A save keeps at most World::kMaxSavedMaps maps a world: a world with
// more would be played and then make every save fail, the automatic one
// at quit included. It is left out of the list, and said so.
int HoldsTheMapsASaveKeeps(GameCore& game, const World& world, const char* name) {
  if (world.maps.Count() <= World::kMaxSavedMaps) return 1;
  const std::string why = "it has " + std::to_string(world.maps.Count()) + " maps, more than the " +
                          std::to_string(World::kMaxSavedMaps) + " a saved game keeps";
  SayLeftOut(game, name, why.c_str());
  return 0;
}

// An add-on made for a newer program: the title names it on the first
// start too, in a box that may show only some of the names.
void SayNeedsNewerProgram(GameCore& game, const char* name, const World& world) {
  const std::string why = "it needs a newer version of the game (it asks for " +
                          std::to_string(world.requiredMajor) + "." + std::to_string(world.requiredMinor) + ")";
  SayLeftOut(game, name, why.c_str());
}

// The tests of an add-on, world just made in the list: each failure is
// named.
int AcceptsAddOn(GameCore& game, World& world, PalmDatabase* db, const char* name) {
  if (!world.LoadHeader(db)) {
    SayLeftOut(game, name, "its header is damaged");
    return 0;
  }
  if (world.NeedsNewerProgram()) {
    SayNeedsNewerProgram(game, name, world);
    return 0;
  }
  if (game.FindWorldById(world.id.CStr()) != &world) {
    const std::string why = "a world loaded before it has its id \"" + std::string(world.id.CStr()) + "\"";
    SayLeftOut(game, name, why.c_str());
    return 0;
  }
  if (!HoldsTheMapsASaveKeeps(game, world, name)) return 0;
  world.LoadAreas();
  Map* startMap = nullptr;
  if (!world.FindArea(World::kStartArea, startMap)) {
    SayLeftOut(game, name, "it has no start place (an area named STARTGAME)");
    return 0;
  }
  // Checked at the start, or the map would be entered and show nothing.
  if (const Map* bare = world.FirstMapWithoutItsGrid()) {
    const std::string why = "the grid of its map " + std::string(bare->title.CStr()) + " (" +
                            std::string(bare->name.CStr()) + ") is missing or damaged";
    SayLeftOut(game, name, why.c_str());
    return 0;
  }
  return 1;
}

// The main world's database opened into world, its header and areas read:
// 0 when it is missing, damaged or of more maps than a save keeps.
int ReadMainWorld(GameCore& game, World& world) {
  PalmDatabase* db = new PalmDatabase;
  db->Init(&game);
  if (!db->Open(kMainDatabase)) {
    delete db;
    return 0;
  }
  if (!world.LoadHeader(db) || !HoldsTheMapsASaveKeeps(game, world, kMainDatabase)) return 0;
  world.LoadAreas();
  return 1;
}

}  // namespace

World* GameCore::NewWorld() {
  World* world = new World;
  world->Init(this);
  worlds.Push(world);
  return world;
}

World* GameCore::FindWorldById(const char* text) const {
  if (!text) return nullptr;
  for (i32 i = 0; i < worlds.Count(); ++i)
    if (worlds.Get(i)->id.Equals(text)) return worlds.Get(i);
  return nullptr;
}

void GameCore::RemoveWorld(World* world) {
  const i32 at = worlds.IndexOf(world);
  if (at >= 0) worlds.RemoveAt(at);
}

void GameCore::FreeWorlds() {
  currentWorld = nullptr;
  worlds.DeleteAll();
}

i32 GameCore::LoadWorlds() {
  World* main = NewWorld();
  if (!ReadMainWorld(*this, *main)) {
    // Out of the list, so that the next new game tries again.
    RemoveWorld(main);
    delete main;
    return 0;
  }

  StringList names, others;
  PalmDatabase* db = new PalmDatabase;
  db->Init(this);
  db->List(kMapsCreator, kMapsType, names, &others);
  delete db;
  for (i32 i = 0; i < others.Count(); ++i)
    SayLeftOut(*this, others.Get(i)->CStr(), "it can't be read as a maps database (it is damaged, or another kind of file)");
  const std::string tooMany = "the game takes at most " + std::to_string(kMaxAddOnWorlds) + " add-on worlds";
  i32 accepted = 0;
  for (i32 i = 0; i < names.Count(); ++i) {
    if (accepted == kMaxAddOnWorlds) SayLeftOut(*this, names.Get(i)->CStr(), tooMany.c_str());
    else if (LoadAddOnWorld(names.Get(i)->CStr())) ++accepted;
  }
  return 1;
}

i32 GameCore::MainWorldCanStart() {
  // A scratch world, never in the list: nothing of it outlives the check.
  World scratch;
  scratch.Init(this);
  Map* start = nullptr;
  return ReadMainWorld(*this, scratch) && scratch.FindArea(World::kStartArea, start) != nullptr ? 1 : 0;
}

i32 GameCore::LoadAddOnWorld(const char* name) {
  PalmDatabase* db = new PalmDatabase;
  db->Init(this);
  if (!db->Open(name)) {
    delete db;
    SayLeftOut(*this, name, "it can't be read as a maps database (it is damaged, or another kind of file)");
    return 0;
  }
  World* world = NewWorld();
  const i32 ok = AcceptsAddOn(*this, *world, db, name);
  if (!ok) {
    RemoveWorld(world);
    delete world;  // and its database with it
  }
  return ok;
}

void GameCore::ListTooNewMapDatabases(StringList& names) {
  names.Reset();
  StringList found;
  PalmDatabase lister;
  lister.Init(this);
  lister.List(kMapsCreator, kMapsType, found);
  for (i32 i = 0; i < found.Count(); ++i) {
    PalmDatabase* db = new PalmDatabase;
    db->Init(this);
    if (!db->Open(found.Get(i)->CStr())) {
      delete db;
      continue;
    }
    // A scratch world, never in the list.
    World scratch;
    scratch.Init(this);
    if (!scratch.LoadHeader(db) || !scratch.NeedsNewerProgram()) continue;
    names.Add(*found.Get(i));
    SayNeedsNewerProgram(*this, found.Get(i)->CStr(), scratch);
  }
}

void GameCore::RespawnAllWorlds() {
  for (i32 i = 0; i < worlds.Count(); ++i) worlds.Get(i)->RespawnMaps();
}
