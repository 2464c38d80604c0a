#pragma once
#include <vector>

#include "platform/Palette.h"
#include "platform/Types.h"

class DataBuilder;

// The base palette as the pictures are matched against it.
Palette BaseArtPalette();

// Adds a picture of palette indices, or of RGBA pixels quantised to the
// base palette (white is the transparent key), as an image record. Needs
// the scramble pad in the builder. 0 with a message on stderr when it
// cannot.
int AddArtIndexed(DataBuilder& builder, u16 id, const u8* indices, i32 width, i32 height, const char* what);
int AddArtRgba(DataBuilder& builder, u16 id, const std::vector<u8>& rgba, i32 width, i32 height, const char* what);

// A picture being drawn: RGBA pixels, transparent until painted.
struct ArtPicture {
  i32 width = 0, height = 0;
  std::vector<u8> rgba;
};

// The interface pictures drawn by code, by record id (platform/RecordIds.h):
// soft-key backgrounds, frame tile and edges, list arrows, school icons,
// portraits, the dead member's portrait and the intro picture. Null-sized
// for an id that is not one of them.
ArtPicture DrawInterfacePicture(u16 id);
// Every record the game reads that DrawInterfacePicture draws, in id order.
std::vector<u16> InterfacePictureIds();

// Whether portrait n (1-based, as a character or a person's tag names it)
// shows a woman; 0 for a man and for a number outside 1..kPortraitCount.
int PortraitShowsWoman(int number);

// Adds all of them. 0 with a message on stderr on failure.
int AddInterfaceArt(DataBuilder& builder);
