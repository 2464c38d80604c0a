/*
 * Turns a save's raw records into editable worlds and maps and back again. The constructor reads
 * the world list, then the state record each world's base names; a test edits the fields, and Put
 * serializes them into the same Records object, which must outlive this one. SlotRecords and
 * WriteSlot move those records from and to the slot's file, so a test loads, edits, calls Put and
 * then writes the slot.
 */
#include "support/StoredWorldStates.h"

#include <gtest/gtest.h>

#include <set>

#include "core/GameCore.h"
#include "core/SaveRecords.h"
#include "platform/Blob.h"
#include "platform/PalmDatabase.h"
#include "platform/PalmDatabaseWriter.h"
#include "platform/RecordStream.h"
#include "platform/String.h"

namespace {

// Serves both directions, as the stream either fills the values or takes them. The order of the
// fields is the record's layout, so reading and writing cannot drift apart.
void SerializeMap(RecordStream& stream, StoredWorldStates::StoredMap& map) {
  String name(map.name.c_str());
  stream.ScrambledString(name);
  map.name = name.CStr();
  for (i32* value : {&map.base, &map.kept, &map.visit, &map.x, &map.y, &map.facing}) stream.I32(*value);
}

}  // namespace

StoredWorldStates::StoredWorldStates(PlatformServices* services, Records& records)
    : services_(services), records_(records) {
  RecordStream list;
  Read(save_records::kWorldList, list);
  i32 count = 0;
  String id;
  list.I32(count);
  list.ScrambledString(id);
  currentWorld = id.CStr();
  // The count comes from the record, so a failed stream ends the loop before a damaged count can
  // run on.
  for (i32 i = 0; i < count && !list.Failed(); ++i) {
    StoredWorld world;
    list.ScrambledString(id);
    list.I32(world.base);
    world.id = id.CStr();
    worlds.push_back(world);
  }
  EXPECT_FALSE(list.Failed());
  std::set<i32> read;
  for (StoredWorld& world : worlds) {
    // Only the first world with a given base gets the maps; a later one stays without, which makes
    // Put skip it.
    if (!read.insert(world.base).second) continue;
    RecordStream state;
    Read((u16)world.base, state);
    u8 maps = 0;
    state.U8(maps);
    state.I32(world.currentMap);
    for (int j = 0; j < maps; ++j) {
      StoredMap map;
      SerializeMap(state, map);
      world.maps.push_back(map);
    }
    EXPECT_FALSE(state.Failed()) << world.id;
  }
}

// The reference points into worlds, so a later AddGoneWorld may invalidate it. An unknown id fails
// the test but goes on with the first world; at() throws if there is none.
StoredWorldStates::StoredWorld& StoredWorldStates::WorldOf(const std::string& id) {
  for (StoredWorld& world : worlds)
    if (world.id == id) return world;
  ADD_FAILURE() << "no world " << id;
  return worlds.at(0);
}

StoredWorldStates::StoredMap& StoredWorldStates::MapOf(const std::string& worldId, const std::string& name) {
  for (StoredMap& map : WorldOf(worldId).maps)
    if (map.name == name) return map;
  ADD_FAILURE() << "no map " << name;
  return WorldOf(worldId).maps.at(0);
}

void StoredWorldStates::AddGoneWorld(const std::string& id, const std::string& storedAs) {
  StoredWorld gone;
  gone.id = id;
  // Sharing the base is enough, since the new world has no maps and Put leaves the shared record
  // to the world that has them.
  gone.base = WorldOf(storedAs).base;
  worlds.push_back(gone);
}

void StoredWorldStates::Put() {
  Write(save_records::kWorldList, [&](RecordStream& s) {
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
    // Writing a world without maps would replace the state it shares with another world by an
    // empty one.
    if (world.maps.empty()) continue;
    Write((u16)world.base, [&](RecordStream& s) {
      u8 maps = (u8)world.maps.size();
      s.U8(maps);
      s.I32(world.currentMap);
      for (StoredMap& map : world.maps) SerializeMap(s, map);
    });
  }
}

void StoredWorldStates::Read(u16 id, RecordStream& stream) {
  for (const auto& [at, bytes] : records_)
    if (at == id) stream.OpenForRead(services_, (const u8*)bytes.data(), (u32)bytes.size());
}

template <class Writer>
void StoredWorldStates::Write(u16 id, Writer write) {
  RecordStream stream;
  stream.OpenForWrite(services_, nullptr, 0);
  write(stream);
  // Replaces the bytes in place, so the records keep their order; an id that is not among them
  // adds nothing.
  for (auto& [at, bytes] : records_)
    if (at == id) bytes.assign((const char*)stream.Start(), stream.Position());
}

StoredWorldStates::Records SlotRecords(GameCore& game, u32 slot) {
  StoredWorldStates::Records records;
  PalmDatabase db;
  db.Init(&game);
  EXPECT_TRUE(db.Open(game.SaveName(slot).CStr()));
  for (i32 i = 0; i < db.RecordCount(); ++i) {
    const u16 id = db.Slot(i)->id;
    Blob* blob = db.GetRecord(id);
    // A record that gives no blob is kept as empty bytes, so its id and place in the order
    // survive.
    records.push_back({id, blob ? std::string((const char*)blob->data, blob->size) : ""});
    delete blob;
  }
  return records;
}

void WriteSlot(GameCore& game, u32 slot, const StoredWorldStates::Records& records) {
  PalmDatabaseWriter writer;
  writer.Init(&game);
  writer.Begin(("VarnokSave" + std::to_string(slot)).c_str(), "save", "Varn", 0);
  for (const auto& [id, bytes] : records) writer.AddRecord(id, bytes.data(), (u32)bytes.size());
  ASSERT_EQ(writer.Write(game.SaveName(slot).CStr()), 1);
}

void FiftySixWorlds(StoredWorldStates& stored) {
  // Ghost0 to Ghost53 with the game's own two make 56, one more than the 55 the notice allows.
  // Frostmere must already be in the list.
  for (int n = 0; n < 54; ++n) stored.AddGoneWorld("Ghost" + std::to_string(n), "Frostmere");
}

// Five ghosts are named and 49 counted, 54 in all. Neighbouring literals join, so only the comma
// between them separates the two pages.
const std::vector<std::string> kFiftySixWorldsPages = {
    "A saved game holds at most 55 worlds: the next save drops the state of Ghost53. To keep it, copy "
    "VarnokSave1.pdb aside before the next save.",
    "The worlds Ghost0, Ghost1, Ghost2, Ghost3, Ghost4 and 49 more of this game are missing. The others' states are "
    "kept for their return."};
