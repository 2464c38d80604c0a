#pragma once
#include "mapobjects/MapObject.h"

// A person standing at a wall side; talking opens the conversation.
// Kinds 153, 154.
class NpcObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 33;

  NpcObject();
  void SetMale(u32 value) { male = value; }

  u32 male = 1;
};
