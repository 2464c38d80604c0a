#pragma once
#include "platform/Types.h"

class Image;
class MapArea;
class MapObject;
struct MapCell;

// What stands on a cell's floor and draws one sprite (passage trees,
// scenery, herb flowers): placed by the floor rule with its raises. A tall
// one (raised a little) behind something already animated records a hot
// spot so that it is drawn again after it every tick (covering what lies
// behind when occludes is set); otherwise, or when the list is full, it is
// painted now.
void DrawStandingOnFloor(MapObject& object, const Image* sprite, MapArea* area, i32 depth, i32 column,
                         MapCell* cell, u32 occludes);
// The same sprite drawn at its recorded place (the hot spot's Animate).
void DrawStandingSprite(MapObject& object, const Image* sprite, i32 x, i32 y, const MapCell* cell);
