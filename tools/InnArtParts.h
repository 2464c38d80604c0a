#pragma once
#include "platform/Types.h"
#include "tools/ArtCanvas.h"

// The bartenders alone, each on a transparent canvas of the frame's size,
// for tools/InnArt to lay over the room behind. Every inn of one layout
// shows the same frames, so each layout's figure is the one bartender of
// the worlds who stands there, drawn as the talk portrait shows her or
// him. The loop of seven frames: the rag circles the mug in the hands,
// and near the loop's end the head nods.
constexpr i32 kBartenderLoop = 7;

// Behind the counter, 26 x 60: Brenna of Frostmere's inn, the worlds' one
// counter, as her portrait 7 shows her: auburn hair falling to her
// shoulders under a grey band, fair skin, a grey dress. Head and chest
// stand above the counter top, which the frame's lower part leaves to the
// counter drawn in front of her.
ArtCanvas BartenderBehindCounter(i32 frame);
// Standing in the open room, 40 x 110: Tobin of the town's inn, as his
// portrait 38 shows him: short dark hair, a moustache, his green shirt;
// his boots on the floor boards.
ArtCanvas BartenderInRoom(i32 frame);

// The ramps Brenna's skin, hair, dress and lips are painted in (her
// outline is in the stone ramp too). The type-7 tint, which her inn is
// drawn through, leaves them as they are.
constexpr ArtMaterial kCounterBartenderRamps[] = {kMatSkin, kMatLeather, kMatStone, kMatRed};
