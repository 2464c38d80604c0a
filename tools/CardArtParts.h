#pragma once
#include "platform/Types.h"
#include "tools/ArtCanvas.h"

// The card pictures' size: they sit in the face's window, from the face's
// row 2. The card screen starts a label of three 13-row lines at the face's
// row 21, its tallest letters' ink at row 22, so a picture ends on row 20
// and one row of parchment parts it from the label.
constexpr i32 kCardPictureWidth = 19, kCardPictureHeight = 19;

// A card's picture by its record's place in the run (0 cure poison, 1
// curse, 2 fire blast, 3 fireball, 4 harm undead, 5 heal, 6 form to human,
// 7 sparks and lightning, 8 mental shield, 9 poison cloud, 10 remove curse,
// 11 form to vampire, 12 vampiric touch, 13 dispel); empty past the run.
ArtCanvas CardSpellPicture(int place);
