#pragma once
#include "platform/Types.h"

class ItemList;
class MapArea;
class MapObject;

// What the character screen is opened on when it shows a container's or a
// shop's items beside the party's: handed over as the screen's second
// argument; the character screen's Enter takes it and deletes it. The list
// is the map's pile, or a new empty list the map does not hold, which the
// character screen then gives a pile or frees.
struct CharacterScreenRequest {
  u32 withItems = 0;      // 1: an item source is shown
  i32 memberIndex = -1;   // the party member shown first, -1 none
  MapArea* area = nullptr;      // the container's or shop's area
  ItemList* items = nullptr;    // the container's contents or the shop's stock
  MapObject* owner = nullptr;   // the object opened (a shop's class code is 13)
};
