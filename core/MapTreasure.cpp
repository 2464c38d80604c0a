// Placeholder bodies: the map's contents are being built.
#include "core/Map.h"

void Map::FillTreasure(MapArea* area) {}
void Map::FillAllTreasures() {}
