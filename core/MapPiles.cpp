// Placeholder bodies: the map's contents are being built.
#include "core/Map.h"

ItemList* Map::FindPile(i32 id) { return nullptr; }
i32 Map::NewPileId() { return 0; }
i32 Map::AddPile(ItemList* pile) { return 0; }
void Map::AttachPile(ItemList* pile) {}
ItemList* Map::DetachPileById(i32 id) { return nullptr; }
ItemList* Map::DetachPile(ItemList* pile) { return nullptr; }
void Map::DeletePile(ItemList* pile) {}
void Map::DeletePileById(i32 id) {}
i32 Map::PutPileInCell(ItemList* pile, i32 x, i32 y) { return 0; }
void Map::ClearPiles() {}
void Map::PlaceAll() {}
