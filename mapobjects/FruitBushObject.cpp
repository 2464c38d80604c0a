#include "mapobjects/FruitBushObject.h"

#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectClassConstants.h"

FruitBushObject::FruitBushObject() { TakeClassConstants(ClassConstantsOf(kClassFruitBush)); }

// With the obstacle option the kind blocks unless its area is hidden.
i32 FruitBushObject::IsBlocking(MapArea* area) {
  if (!(options & kOptionObstacle)) return 0;
  return !area || area->IsVisible() ? 1 : 0;
}

FruitBushObject::~FruitBushObject() { delete[] fruitPositions; }

void FruitBushObject::SetFruitPositions(i32 count, const i32* pairs) {
  delete[] fruitPositions;
  fruitPositions = nullptr;
  fruitCount = 0;
  if (count <= 0 || !pairs) return;
  fruitPositions = new u8[(size_t)count * 2];
  for (i32 i = 0; i < count * 2; ++i) fruitPositions[i] = (u8)pairs[i];
  fruitCount = count;
}
