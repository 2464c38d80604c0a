// The world list and the worlds' states of a saved game's records (each
// world's maps with the party's stored cell and facing), read and written
// again with the game's own record streams, so a test can change a save as
// a damaged file or an add-on's update changes it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/Types.h"

class GameCore;
class PlatformServices;
class RecordStream;

class StoredWorldStates {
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
  using Records = std::vector<std::pair<u16, std::string>>;

  // services: the scramble pad the texts are read and written with. Worlds
  // that share a state record read it once; the later ones have no maps.
  StoredWorldStates(PlatformServices* services, Records& records);

  StoredWorld& WorldOf(const std::string& id);
  StoredMap& MapOf(const std::string& worldId, const std::string& name);
  // A world gone from the game whose records are those of the world given.
  void AddGoneWorld(const std::string& id, const std::string& storedAs);
  // The records hold what the fields now say (a world without maps keeps
  // its record as it was).
  void Put();

  std::string currentWorld;
  std::vector<StoredWorld> worlds;

 private:
  void Read(u16 id, RecordStream& stream);
  template <class Writer>
  void Write(u16 id, Writer write);

  PlatformServices* services_;
  Records& records_;
};

// The records of the game's save in the slot given, in their order.
StoredWorldStates::Records SlotRecords(GameCore& game, u32 slot);
// The slot's save file written with the records given.
void WriteSlot(GameCore& game, u32 slot, const StoredWorldStates::Records& records);

// Fifty-four worlds gone from the game in a save's history, with the
// game's own two: the load's notice comes in two pages, these.
void FiftySixWorlds(StoredWorldStates& stored);
extern const std::vector<std::string> kFiftySixWorldsPages;
