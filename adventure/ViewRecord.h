#pragma once
#include "platform/Types.h"

class Character;
class Image;
class Item;
class MapArea;
class MapObject;
class MonsterInstance;
class MonsterKind;
class Spell;
struct MapCell;

// One thing drawn in the first-person view that is drawn again every tick
// over the kept view background: a map object's or a monster's hot spot, or
// the one flying effect (an arrow or a spell in flight). Typed fields stand
// in for the stored words, so nothing here is cut to 32 bits.
struct ViewRecord {
  MonsterKind* monsterKind = nullptr;  // a monster's hot spot; the kind behind an incoming effect
  MonsterInstance* monster = nullptr;  // a monster's hot spot; the monster behind a missile
  i32 level = 0;                       // the level of an incoming effect
  MapObject* object = nullptr;         // a map object's hot spot
  Image* image = nullptr;              // the picture a map object recorded
  Spell* spell = nullptr;              // the flying effect
  u32 outgoing = 0;
  u32 hit = 0;
  u32 exploding = 0;
  i32 range = 0;       // in half cells, 0 for no limit
  i32 xOffset = 0;
  i32 colour = 0;      // colour variant id
  MapArea* area = nullptr;  // the placement, or the source of a flight
  MapCell* cell = nullptr;
  i32 side = -1;
  i32 depth = 0;       // the depth, or a flight's position in half cells
  i32 column = 0;
  i32 face = 0;
  i32 x = 0;
  i32 y = 0;
  i32 xFrom = 0;       // the span of the view in which it is still visible
  i32 xTo = 0;
  // An arrow's shooter and the quiver it came from, kept from the shot to
  // the landing so that a change of the active member in between does not
  // change whose arrow lands.
  Character* shooter = nullptr;
  Item* quiver = nullptr;
};
