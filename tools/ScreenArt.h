#pragma once
#include <vector>

#include "platform/Types.h"
#include "tools/ArtCanvas.h"

class DataBuilder;

// The pictures of the screens around play, drawn by code, by record id
// (platform/RecordIds.h): the logo's two pictures and the maker sign's six
// pieces, the title menu's two backgrounds, the intro's five story
// pictures, the game-over screen's two pictures and the ending's three
// (its second page and the two rewards). The backgrounds, the logo
// pictures, the story and the ending pictures are painted in full (the screens
// blit them without a key, or with black as the key); the sign's pieces
// keep white as the transparent key. An id that is none of them gives an
// empty canvas.
ArtCanvas DrawScreenArtPicture(u16 id);
// Every id above, in id order.
std::vector<u16> ScreenArtPictureIds();

// The data builder's stage for them. Needs the scramble pad in the
// builder. 0 with a message on stderr on failure.
int AddScreenArt(DataBuilder& builder);
