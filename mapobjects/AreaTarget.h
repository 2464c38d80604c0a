#pragma once
#include "platform/String.h"
#include "platform/Types.h"

class AdventureServices;

// The text of a passage's area names where it leads and, after a '#', what
// to ask first: "target#question". Both come out empty for no text, an
// empty one, or one that starts with '#' (such a passage does nothing); a
// text without '#' is all target. The first '#' splits: later ones stay in
// the question.
void SplitAreaTarget(const char* text, String& target, String& question);

// A passage's trip by its area's text: with a question, the yes/no box (a
// yes goes to the target with the map change's flash and sound arguments;
// stepBackOnNo puts the party back where it came from on a no); without
// one, the map change at once. Nothing for a text without a target.
void AskOrTravel(AdventureServices* adventure, const char* text, u32 stepBackOnNo, u32 flash, u32 darkFlash,
                 u32 soundSwitch);
