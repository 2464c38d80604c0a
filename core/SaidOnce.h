#pragma once

// Writes the line (with its newline) to stderr unless this run wrote it
// before: what the game finds again and again (an add-on left out, at
// every new game and load; a save that can't be kept aside, at the title
// and again at the end) is told once.
void SayOnceARun(const char* line);
