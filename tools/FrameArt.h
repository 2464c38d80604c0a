#pragma once
#include <vector>

#include "platform/Types.h"
#include "tools/ArtCanvas.h"

class DataBuilder;

// The adventure screen's frame pictures drawn by code, by record id
// (platform/RecordIds.h): the bottom panel with its wells for the portraits,
// bars, compass and mini map; the compass for each facing; the hit-point and
// spell-point bars; the six party-effect icons; the hit and poison marks
// drawn over a portrait; the spell book's header and parchment tile. The
// panel, compass, bars and tile are painted in full (they are blitted
// without a key); the rest keep white as the transparent key. An id that is
// none of them gives an empty canvas.
ArtCanvas DrawFrameArtPicture(u16 id);
// Every id above, in id order.
std::vector<u16> FrameArtPictureIds();

// The data builder's frame-art stage: adds every picture above. Needs the
// scramble pad in the builder. 0 with a message on stderr on failure.
int AddFrameArt(DataBuilder& builder);
