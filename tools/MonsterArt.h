#pragma once
#include <vector>

#include "platform/Types.h"
#include "tools/ArtCanvas.h"

class DataBuilder;

// The monster pictures drawn by code, by record id (kMonsterImageFirstRecord
// onward): for each of the 25 kinds its normal picture, its second frame
// where the kind has a record for it, and its attack picture, all of one
// size, drawn as at the nearest depth that shows monsters (the game scales
// the farther ones). Floor-standing kinds touch the bottom row; floating
// ones do not. White is the transparent key. Empty for any other id.
ArtCanvas DrawMonsterPicture(u16 id);

// The colour remap of a monster colour (1..88 of kMonsterColours): its
// name's colour rule over the base palette, white kept as the key. Empty
// for an index out of range or entry 0, which has no record.
std::vector<u8> MakeMonsterColourRemap(int colour);

// The data builder's monster stage: adds every picture above and the 88
// colour remaps. Needs the scramble pad in the builder. 0 with a message
// on stderr on failure.
int AddMonsterArt(DataBuilder& builder);
