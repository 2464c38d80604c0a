#pragma once
#include <vector>

#include "platform/Types.h"
#include "tools/ArtCanvas.h"

class DataBuilder;

// The item pictures drawn by code, by record id: the inventory pictures
// (40 x 40 with their own cell background), the paper-doll pictures the
// kinds name (with the women's variants), and the floor icons of item
// piles. An id that is none of them gives an empty
// canvas.
ArtCanvas DrawItemArtPicture(u16 id);
// A paper-doll picture lands this far right of its kind's x offset on the
// body: the character screen adds 4, its view's image call takes 8 off.
constexpr i32 kDollPictureShiftX = -4;
// Where a weapon's paper-doll picture holds its grip: the point that the
// kind's offsets put in the man's and in the woman's right fist.
ArtPoint WeaponDollGrip(u32 kind);

// Every picture id above, in id order.
std::vector<u16> ItemArtPictureIds();

// Adds those pictures, the 48 item colour remaps and the spell colour
// remaps. 0 with a message on stderr on failure.
int AddItemArt(DataBuilder& builder);
