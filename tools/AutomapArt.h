#pragma once
#include <vector>

#include "platform/Types.h"
#include "tools/ArtCanvas.h"

class DataBuilder;

// The automap's pictures drawn by code, by record id: the frame (a
// parchment map between a wooden board at the top and at the bottom and
// thin leather edges down the sides, uniform along each edge so the
// screen's cut pieces join without a seam), the 8 x 8 tile sheet (white
// the key; tile 0 and the floor tile opaque) and the parchment tile under
// the full map's viewport. Any other id gives an empty canvas.
ArtCanvas DrawAutomapPicture(u16 id);
std::vector<u16> AutomapPictureIds();
// One tile of the sheet, 8 x 8.
ArtCanvas DrawAutomapTile(int tile);

// The builder's automap stage; 0 with a message on stderr on failure.
int AddAutomapArt(DataBuilder& builder);
