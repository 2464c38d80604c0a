#pragma once
#include <cstdio>

class GameCore;

// When the file at path is a maps database: each map as its grid of kinds
// and its sides, areas and links. Prints nothing for other databases; 0
// only when a maps database cannot be read.
int ListWorld(GameCore* game, const char* path, FILE* out);
