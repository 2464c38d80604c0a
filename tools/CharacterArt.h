#pragma once
#include <vector>

#include "platform/Types.h"
#include "tools/ArtCanvas.h"

class DataBuilder;

// The character screen's pictures drawn by code, by record id: the paper
// doll's two bodies (a faceless lay figure of pale plaster standing where
// the worn items' pictures are placed, on a dark alcove, all opaque), the item
// cells' backgrounds, the status page's left half, the spells page's
// header and tile, the side strip tile, the 10 x 10 cell marks, the solved
// quest's check (white the key) and the stat button with its pressed
// state. Any other id gives an empty canvas.
ArtCanvas DrawCharacterPicture(u16 id);
std::vector<u16> CharacterPictureIds();

// Where a paper-doll body's hands and shield arm stand on its picture: the
// weapon's grip lies in the right fist (the picture's left), the
// gauntlets' pair on both fists, the shield on the left forearm, which
// runs from the left elbow to the left fist, beside the chest's left edge
// (the picture's right).
struct DollHands {
  ArtPoint rightFist, leftFist, leftElbow;
  double chestEdge;
};
DollHands DollHandsOf(bool female);

// Where a paper-doll body's head would show whose it is: the crown (where
// hair grows), the face (skin) and the chin (a beard).
struct DollFace {
  ArtPoint crown, face, chin;
};
DollFace DollFaceOf(bool female);

// The builder's character-screen stage; 0 with a message on stderr on
// failure.
int AddCharacterArt(DataBuilder& builder);
