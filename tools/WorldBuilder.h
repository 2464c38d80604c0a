#pragma once
#include <string>

#include "platform/Types.h"

class GameCore;

// The record that heads a maps database: its title, id, format, required
// version and the first record of each map.
constexpr u16 kWorldHeaderRecord = 10000;

// The main maps database "Varnok" from the world sources in DATA/world
// (see WorldSource.h). Written to OUT/Varnok.pdb; a source error stops the
// build with the file, the line and what is wrong. The texts are scrambled
// with the pad of the game data already built in OUT. 1 when the database
// is on the disk.
int BuildWorld(GameCore* game, const char* dataDir, const char* outDir);

// Takes the scramble pad from DIR/VarnokData.pdb into the game, unless it
// has one: maps are scrambled with the pad the game reads them with.
int TakeScramblePad(GameCore* game, const std::string& dir);
