#pragma once
#include <vector>

#include "platform/Types.h"
#include "tools/ArtCanvas.h"

class DataBuilder;

// The spell-effect pictures drawn by code, by record id (the spell effects
// of platform/RecordIds.h): the cloud puff, the fireball, the poison
// cloud, the arrow of the plain hit, the six icon frames over a portrait,
// the frames of the three bolts, the five pieces of the fire band and the
// rising drain. Each at the size its drawing in the view allows, white as
// the transparent key. An id that is none of them gives an empty canvas.
ArtCanvas DrawSpellEffectPicture(u16 id);
// Every id above, in id order.
std::vector<u16> SpellEffectPictureIds();

// The data builder's spell-effect stage: adds every picture above. Needs
// the scramble pad in the builder. 0 with a message on stderr on failure.
int AddSpellEffectArt(DataBuilder& builder);
