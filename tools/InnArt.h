#pragma once
#include <vector>

#include "platform/Types.h"
#include "tools/ArtCanvas.h"

class DataBuilder;

// The inn's pictures drawn by code, by record id: the four wall strips of
// one timbered, lamplit room (44 x 120 each, side by side one wall), the
// counter that stands right of the last three, the bartenders' seven
// frames behind the counter and in the open room, each carrying what is
// behind the figure (the screen draws them unkeyed over the room), and the
// wooden frame behind a waiting hireling's portrait. All opaque. Any other
// id gives an empty canvas.
ArtCanvas DrawInnPicture(u16 id);
std::vector<u16> InnPictureIds();

// The 256-byte remap table that gives a type-7 inn its other tint.
std::vector<u8> MakeInnRemap();

// The builder's inn stage; 0 with a message on stderr on failure.
int AddInnArt(DataBuilder& builder);
