#pragma once
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/Types.h"

class Map;

// The places the monkey stood on, per map of every world, against the
// map's walkable cells (those no object blocks, as the map was first
// seen), and the way to the nearest walkable cell not stood on yet.
class MonkeyPlaces {
 public:
  using Cell = std::pair<i32, i32>;

  // Learns the map's walkable cells the first time it is current.
  void See(const std::string& world, Map& map);
  void StandOn(const std::string& world, const Map& map);

  // The first step, as a facing (0 north, 1 west, 2 south, 3 east), of a
  // shortest way over the map's walkable cells from the party's cell to
  // one not stood on; -1 when none is reachable.
  i32 FacingTowardNewCell(const std::string& world, Map& map) const;
  // The walkable cells of a map seen before that were not stood on.
  std::vector<Cell> CellsNotStoodOn(const std::string& world, const std::string& map) const;
  // Stood on / walkable, 0 for a map never seen.
  double Share(const std::string& world, const std::string& map) const;
  size_t PlacesStoodOn() const;
  // One line a map: "world/map: stood on S of W walkable cells (P%)".
  void Report() const;

 private:
  struct MapPlaces {
    i32 width = 0, height = 0;
    std::vector<u8> walkable;  // by y * width + x
    std::set<Cell> stoodOn;
  };
  static std::string Key(const std::string& world, const std::string& map) { return world + "/" + map; }
  size_t WalkableCount(const MapPlaces& places) const;

  std::map<std::string, MapPlaces> maps_;
};
