#pragma once
#include <memory>
#include <vector>

#include "platform/Types.h"
#include "tools/WorldSource.h"

class GameCore;
class Item;
class Map;
class MonsterInstance;

// The monster whose scripts the area carries, or none.
const MonsterSource* MonsterOfArea(const MapSource& source, const std::string& areaName);

// What lives in one map besides its cells: the monsters and the item
// piles of its source, checked against the assembled map and made into
// the two records the game reads when the map is first entered.
class MapContents {
 public:
  MapContents();
  ~MapContents();
  MapContents(const MapContents&) = delete;
  MapContents& operator=(const MapContents&) = delete;

  // After the cells and areas of map stand: gives the piles their ids,
  // enters the containers' piles in their areas and links the monsters to
  // their areas. 0 after reporting the first fault at its line.
  int Assemble(const MapSource& source, Map& map);

  // The monsters in the map-data form of that format.
  std::vector<u8> MonsterRecord(GameCore* game, i32 format);
  // The piles in the old pile form of that format, with an id counter
  // above every stored id.
  std::vector<u8> PileRecord(GameCore* game, i32 format);

 private:
  struct Pile {
    u8 id = 0;
    u8 x = kNoCell, y = kNoCell;
    std::vector<std::unique_ptr<Item>> items;
  };
  static constexpr u8 kNoCell = 255;
  static constexpr int kMaxPiles = 255;
  static constexpr int kMonstersPerCell = 2;

  int AssemblePiles(const MapSource& source, const Map& map);
  int EnterContainers(const MapSource& source, Map& map);
  int AssembleMonsters(const MapSource& source, Map& map);
  // The id of the pile named so, which nothing else holds yet; 0 after
  // reporting why it can't be held.
  int TakePile(const MapSource& source, const std::string& name, int line, const char* holder);

  std::vector<Pile> piles_;
  std::vector<int> pileHeld_;  // by pile index: the line of its holder, 0 none
  std::vector<std::unique_ptr<MonsterInstance>> monsters_;
};
