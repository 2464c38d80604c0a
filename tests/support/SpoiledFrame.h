#pragma once
#include <string>

#include "platform/Types.h"
#include "support/FreshPaintRules.h"

class PlayDriver;

// The frame the player sees with one area of it spoiled, as a redraw left
// out would leave it (every pixel there changed), held against a fresh
// paint: the check's report ("" when it finds nothing). The frame and the
// driver's way of hearing of differences are put back after.
std::string DifferenceOverASpoiledArea(PlayDriver& driver, fresh_paint::Area area);
// The same with the area recoloured through a table, as a streak of rain
// recolours what it falls on.
std::string DifferenceOverARecolouredArea(PlayDriver& driver, fresh_paint::Area area, const u8* table);
