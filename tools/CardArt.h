#pragma once
#include <vector>

#include "platform/Types.h"
#include "tools/ArtCanvas.h"

class DataBuilder;

// The card duel's pictures drawn by code, by record id: the card's empty
// face (white the key; greyed by the game it is the card's back, so its
// picture window holds the back's emblem, which a card's picture covers),
// the empty pile's outline (keyed), the opaque table tile (seamless baize),
// the human and vampire busts (opaque), the hit and poison splashes
// (keyed, with a plate in the status colour where the number is written),
// the opaque curse, shield and poison marks and the 14 opaque card
// pictures. Any other id gives an empty canvas.
ArtCanvas DrawCardPicture(u16 id);
std::vector<u16> CardPictureIds();

// The card face's parchment, which the labels are written on: the face's
// label band is exactly this colour, so a label shows no box round it.
Rgb CardParchment();

// The builder's card-game stage; 0 with a message on stderr on failure.
int AddCardArt(DataBuilder& builder);
