#pragma once
#include <cstdio>

class GameCore;

// The main maps database "Varnok" from the world sources in DATA/world:
// world.txt names the world and its maps, each map is a .map file (a text
// grid, a legend from characters to kinds by their catalogue names, the
// sides, the areas and the links with their scripts). Written to
// OUT/Varnok.pdb; a source error stops the build with the file, the line
// and what is wrong. The texts are scrambled with the pad of the game data
// already built in OUT. 1 when the database is on the disk.
int BuildWorld(GameCore* game, const char* dataDir, const char* outDir);

// When the file at path is a maps database: each map as its grid of kinds
// and its areas and links. Prints nothing for other databases. 0 only when
// a maps database cannot be read.
int ListWorld(GameCore* game, const char* path, FILE* out);
