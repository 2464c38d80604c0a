#pragma once
#include <string>

#include "platform/RecordIds.h"
#include "platform/Types.h"

class GameCore;

// The main world's id; the game reads its monster data as the kinds' own.
constexpr const char* kMainWorldId = "Varnok";
// The area where a party starts; the game loads no add-on without one.
constexpr const char* kStartAreaName = "STARTGAME";
// The add-on world of DATA/addon is written beside the main one under
// this name: an add-on's file name must not begin with "Varnok".
constexpr const char* kAddonDatabase = "Frostmere";

// The main maps database "Varnok" from the world sources in DATA/world
// (see WorldSource.h) and the add-on world from DATA/addon. Written to
// OUT/Varnok.pdb and OUT/Frostmere.pdb; a source error stops the build
// with the file, the line and what is wrong. The texts are scrambled with
// the pad of the game data already built in OUT. 1 when both databases
// are on the disk.
int BuildWorld(GameCore* game, const char* dataDir, const char* outDir);

// One maps database from the sources in sourceDir, written to outPath
// under databaseName. The game must have its scramble pad. main says
// whether it is to be the main world (id "Varnok") or an add-on (any
// other id, an area named STARTGAME).
int BuildWorldDatabase(GameCore* game, const std::string& sourceDir, const std::string& outPath,
                       const char* databaseName, int main);

// Takes the scramble pad from DIR/VarnokData.pdb into the game, unless it
// has one: maps are scrambled with the pad the game reads them with.
int TakeScramblePad(GameCore* game, const std::string& dir);
