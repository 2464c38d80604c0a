/*
 * Keeps, per world and map, a grid of walkable cells fixed at first sight and a growing set of
 * cells stood on, and compares the two to steer a walk. See fills the grid that the search and the
 * share are measured by, so it has to run before their answers mean anything. The search also asks
 * the live map what is blocked now.
 */
#include "monkey/MonkeyPlaces.h"

#include <cstdio>
#include <deque>

#include "core/Map.h"

void MonkeyPlaces::See(const std::string& world, Map& map) {
  MapPlaces& places = maps_[Key(world, map.name.CStr())];
  // A filled grid marks the map as learned, so later calls leave it alone even if objects have
  // moved since.
  if (!places.walkable.empty() || map.width <= 0 || map.height <= 0) return;
  places.width = map.width;
  places.height = map.height;
  places.walkable.assign((size_t)map.width * (size_t)map.height, 0);
  for (i32 y = 0; y < map.height; ++y)
    for (i32 x = 0; x < map.width; ++x)
      places.walkable[(size_t)y * (size_t)map.width + (size_t)x] = !map.IsCellBlocked(map.GetCell(x, y), 0);
}

void MonkeyPlaces::StandOn(const std::string& world, const Map& map) {
  maps_[Key(world, map.name.CStr())].stoodOn.insert({map.partyX, map.partyY});
}

i32 MonkeyPlaces::FacingTowardNewCell(const std::string& world, Map& map) const {
  auto found = maps_.find(Key(world, map.name.CStr()));
  // The stored grid is indexed with the live map's width below, so both sizes must agree.
  if (found == maps_.end() || found->second.width != map.width || found->second.height != map.height) return -1;
  const MapPlaces& places = found->second;
  const i32 width = map.width;
  // Breadth first over the cells the party could step on now; each cell
  // remembers the facing of the first step that reached it.
  std::vector<i8> firstStep((size_t)width * (size_t)map.height, -2);
  std::deque<Cell> open;
  firstStep[(size_t)map.partyY * (size_t)width + (size_t)map.partyX] = -1;
  open.push_back({map.partyX, map.partyY});
  while (!open.empty()) {
    const Cell cell = open.front();
    open.pop_front();
    const i8 step = firstStep[(size_t)cell.second * (size_t)width + (size_t)cell.first];
    // A cell blocked at first sight but open now can be crossed, yet is no goal.
    if (step >= 0 && places.walkable[(size_t)cell.second * (size_t)width + (size_t)cell.first] &&
        !places.stoodOn.count(cell))
      return step;
    for (i32 facing = 0; facing < 4; ++facing) {
      const i32 x = cell.first + map.steps[facing][2], y = cell.second + map.steps[facing][3];
      MapCell* next = map.GetCell(x, y);
      // The null test comes first, so only coordinates that have a cell index firstStep.
      if (!next || firstStep[(size_t)y * (size_t)width + (size_t)x] != -2 || map.IsCellBlocked(next, 0)) continue;
      // Leaving the party's cell by facing 1 stores 1; a cell reached from there by facing 0
      // inherits the 1.
      firstStep[(size_t)y * (size_t)width + (size_t)x] = (i8)(step >= 0 ? step : facing);
      open.push_back({x, y});
    }
  }
  return -1;
}

std::vector<MonkeyPlaces::Cell> MonkeyPlaces::CellsNotStoodOn(const std::string& world, const std::string& map) const {
  std::vector<Cell> cells;
  auto found = maps_.find(Key(world, map));
  if (found == maps_.end()) return cells;
  const MapPlaces& places = found->second;
  for (i32 y = 0; y < places.height; ++y)
    for (i32 x = 0; x < places.width; ++x)
      if (places.walkable[(size_t)y * (size_t)places.width + (size_t)x] && !places.stoodOn.count({x, y}))
        cells.push_back({x, y});
  return cells;
}

size_t MonkeyPlaces::WalkableCount(const MapPlaces& places) const {
  size_t count = 0;
  for (u8 walkable : places.walkable) count += walkable;
  return count;
}

// With 40 walkable cells and 30 not stood on this gives 0.25. A known map without walkable cells
// gives 1, so StartLeg does not prefer it.
double MonkeyPlaces::Share(const std::string& world, const std::string& map) const {
  auto found = maps_.find(Key(world, map));
  if (found == maps_.end()) return 0;
  const size_t walkable = WalkableCount(found->second);
  const size_t notStoodOn = CellsNotStoodOn(world, map).size();
  return walkable ? (double)(walkable - notStoodOn) / (double)walkable : 1;
}

size_t MonkeyPlaces::PlacesStoodOn() const {
  size_t count = 0;
  // Counts blocked cells stood on too, unlike Report.
  for (const auto& [key, places] : maps_) count += places.stoodOn.size();
  return count;
}

void MonkeyPlaces::Report() const {
  for (const auto& [key, places] : maps_) {
    const size_t walkable = WalkableCount(places);
    size_t stood = 0;
    for (const Cell& cell : places.stoodOn)
      stood += cell.first >= 0 && cell.second >= 0 && cell.first < places.width && cell.second < places.height &&
               places.walkable[(size_t)cell.second * (size_t)places.width + (size_t)cell.first];
    std::printf("varnok-monkey: %s: stood on %zu of %zu walkable cells (%.0f%%)\n", key.c_str(), stood, walkable,
                walkable ? 100.0 * (double)stood / (double)walkable : 100.0);
  }
}
