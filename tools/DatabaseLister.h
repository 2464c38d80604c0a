#pragma once
#include <cstdio>

class GameCore;

// Prints a database's header and, one line per record, its id, its size as
// read back and, for the kinds it knows, a short summary. 0 when the file
// does not open as a database, after saying why: it cannot be read (and
// the reason), is not a database of ours, or is one cut short.
int ListDatabase(GameCore* game, const char* path, FILE* out);
