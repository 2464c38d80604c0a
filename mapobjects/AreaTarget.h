#pragma once
#include "platform/String.h"

// The text of a passage's area names where it leads and, after a '#', what
// to ask first: "target#question". Both come out empty for no text, an
// empty one, or one that starts with '#' (such a passage does nothing); a
// text without '#' is all target. The first '#' splits: later ones stay in
// the question.
void SplitAreaTarget(const char* text, String& target, String& question);
