#pragma once
#include "platform/Types.h"
#include "tools/ArtCanvas.h"

// The card pictures' size: they sit in the face's window, from the face's
// row 2. A label of three lines starts at the face's row 21 (its 13-row
// lines centred round row 40), so a picture ends on row 20, above the
// first line's tallest letters.
constexpr i32 kCardPictureWidth = 19, kCardPictureHeight = 19;

// A card's picture by its record's place in the run (0 cure poison, 1
// curse, 2 fire blast, 3 fireball, 4 harm undead, 5 heal, 6 form to human,
// 7 sparks and lightning, 8 mental shield, 9 poison cloud, 10 remove curse,
// 11 form to vampire, 12 vampiric touch, 13 dispel); empty past the run.
ArtCanvas CardSpellPicture(int place);
