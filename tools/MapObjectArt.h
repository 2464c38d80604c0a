#pragma once
#include "platform/Types.h"
#include "tools/ArtCanvas.h"

class DataBuilder;

// The pictures of the map-object kinds, drawn by code: every image record
// a kind loads (ListMapObjectImageRecords), at the size the view asks for,
// white as the transparent key. Empty for an id that is none of them.
ArtCanvas DrawMapObjectPicture(u16 id);

// The data builder's map-object stage: adds every map-object picture and
// the remap records (shading sets, colour variants, rain tables). Needs
// the scramble pad in the builder. 0 with a message on stderr when a
// picture is missing or cannot be added.
int AddMapObjectArt(DataBuilder& builder);

// All the pictures on one sheet, labelled by position in id order, as a
// PNG file; 1 when written.
int WriteMapObjectContactSheet(const char* path);
