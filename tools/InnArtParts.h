#pragma once
#include "platform/Types.h"
#include "tools/ArtCanvas.h"

// The bartender alone, on a transparent canvas of his frame's size, for
// tools/InnArt to lay over the room behind him. His loop of seven frames:
// the rag circles the mug he wipes, and near the loop's end he nods.
constexpr i32 kBartenderLoop = 7;

// Behind the counter, 26 x 60: head and chest above the counter top, which
// the frame's lower part leaves to the counter drawn in front of him.
ArtCanvas BartenderBehindCounter(i32 frame);
// Standing in the open room, 40 x 110, his boots on the floor boards.
ArtCanvas BartenderInRoom(i32 frame);
