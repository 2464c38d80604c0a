#pragma once
#include <vector>

#include "platform/Palette.h"
#include "platform/Types.h"

class DataBuilder;

// The base palette (record 3000) as the pictures are matched against it.
Palette BaseArtPalette();

// Adds a picture of palette indices, or of RGBA pixels quantised to the
// base palette (white is the transparent key), as an image record. Needs
// the scramble pad (record 3001) in the builder. 0 with a message on
// stderr when it cannot.
int AddArtIndexed(DataBuilder& builder, u16 id, const u8* indices, i32 width, i32 height, const char* what);
int AddArtRgba(DataBuilder& builder, u16 id, const std::vector<u8>& rgba, i32 width, i32 height, const char* what);

// A picture being drawn: RGBA pixels, transparent until painted.
struct ArtPicture {
  i32 width = 0, height = 0;
  std::vector<u8> rgba;
};

// The interface pictures drawn by code, by record id: soft-key backgrounds
// 7030-7032, frame tile and edges 4350-4352, list arrows 8290-8293, school
// icons 8300-8309, portraits 8220-8280, the dead member's portrait 8410
// and the intro picture 7020. Null-sized for an id that is not one of them.
ArtPicture DrawInterfacePicture(u16 id);
// Every id DrawInterfacePicture knows, in id order.
std::vector<u16> InterfacePictureIds();

// Adds all of them. 0 with a message on stderr on failure.
int AddInterfaceArt(DataBuilder& builder);
