#pragma once
#include "platform/Types.h"

// One variant of an item kind: a material that changes damage, armour class
// and price, a potion's sort, an arrow sort or a key colour. The catalogue's
// materials are variants too; kinds copy them.
class ItemVariant {
 public:
  ItemVariant();

  // Fills the record; the treasure level starts at 0 (never random).
  void Set(const char* name, u8 colour, u8 prefixFlag, i8 damageMinMod, i8 damageMaxMod, i8 acMod, i32 priceMod);

  const char* name;  // a constant of the catalogue, "" for the plain variant
  u8 prefixFlag;     // 1: the display name is this name, a blank and the kind's name
  i8 damageMinMod;
  i8 damageMaxMod;
  i8 acMod;
  i32 priceMod;
  u32 treasureLevel;  // 1..5: entered in that treasure table; 0: never random
  u8 colour;          // item colour index given to items of this variant
};
