#pragma once
#include "platform/Types.h"

class Map;
class RandomGenerator;
struct MapCell;

// Where an outgoing arrow or spell lands: the cells its shape covers and
// the monsters in them, in the order they are hit and checked for death.
// A rule: it reads the map and draws nothing. The monsters are kept by id,
// so that the death checks find each one even after an earlier death has
// moved a cell's second monster into the first slot.
class SpellLanding {
 public:
  // Whether a cell stops the line of a line spell; the adventure screen
  // answers with its own blocking rule, a test with its own.
  class LineBlock {
   public:
    virtual ~LineBlock() = default;
    virtual u32 Blocks(MapCell* cell) = 0;
  };

  // One monster the landing reaches, or the party (monster id 0) when its
  // own cell lies in an area landing; reduced: it takes two thirds.
  struct Target {
    i32 x, y;
    u8 monsterId;
    u32 reduced;
  };
  // The 3 x 3 square with two monsters a cell and the party is the most a
  // landing holds.
  static constexpr int kMaxTargets = 19;
  // A line runs to this many steps ahead of the party.
  static constexpr i32 kLineEnd = 5;

  SpellLanding();

  // Lays out the landing of a spell with these flags (SpellFlags) on cell
  // (x, y), the party at (partyX, partyY) stepping (forwardDx, forwardDy)
  // ahead. random picks one of two monsters of a single-target landing.
  void LayOut(Map& map, i32 x, i32 y, u32 spellFlags, i32 partyX, i32 partyY, i32 forwardDx, i32 forwardDy,
              LineBlock& block, RandomGenerator* random);
  // Whether it lays out the landing at (x, y) with that flags word: the
  // death checks reuse the landing's own monsters (its random choice).
  u32 Matches(i32 x, i32 y, u32 spellFlags) const;

  i32 count;
  Target targets[kMaxTargets];
  // What it was laid out for (Matches).
  u32 laidOut;
  i32 atX, atY;
  u32 flags;

 private:
  void LayOutArea(Map& map, i32 x, i32 y, i32 partyX, i32 partyY);
  void LayOutLine(Map& map, i32 x, i32 y, i32 partyX, i32 partyY, i32 forwardDx, i32 forwardDy, LineBlock& block);
  void LayOutCell(Map& map, i32 x, i32 y, u32 both, RandomGenerator* random);
  // Both monsters of the cell, first then second.
  void AddCellMonsters(const MapCell& cell, i32 x, i32 y, u32 reduced);
  void Add(i32 x, i32 y, u8 monsterId, u32 reduced);
};
