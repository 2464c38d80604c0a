// The travel list: the journeys it offers (a place of this or another
// world, the way back), its keys and its box.
#include "adventure/AdventureScreen.h"

u32 AdventureScreen::TravelToNamedPlace(const char* worldId, const char* placeName) { return 0; }
u32 AdventureScreen::TravelToMapPosition(const char* worldId, const char* mapName, i32 x, i32 y) { return 0; }
void AdventureScreen::AcceptTravelChoice() {}
void AdventureScreen::CancelTravelList() {}
u32 AdventureScreen::TravelListKey(u32 key) { return 0; }
void AdventureScreen::DrawTravelList() {}
