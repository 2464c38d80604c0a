#pragma once
#include <string>

#include "support/FreshPaintRules.h"

class PlayDriver;

// The frame the player sees with one area of it spoiled, as a redraw left
// out would leave it (every pixel there changed), held against a fresh
// paint: the check's report ("" when it finds nothing). The frame and the
// driver's way of hearing of differences are put back after.
std::string DifferenceOverASpoiledArea(PlayDriver& driver, fresh_paint::Area area);
