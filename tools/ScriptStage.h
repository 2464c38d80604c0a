#pragma once
#include "platform/Types.h"

class GameCore;
class Map;
class MapLink;

// Turns the link scripts of a world's maps into the tokens the game reads
// ready-made, with the game's own tokenizer and compiler, against the
// areas of every map of the world and the map-object kinds of the game.
// From the token format on (16) a link's text is dropped once its tokens
// exist; a script whose first line is the comment kKeepSourceLine keeps
// its text instead, so the game compiles it when it runs. A script that
// does not compile stops the build: the map, the area, the action and the
// error are printed.
constexpr i32 kFirstTokenFormat = 16;
extern const char* const kKeepSourceLine;

// Every link of every map; 1 when all compiled.
int CompileLinkScripts(GameCore* game, Map* const* maps, i32 mapCount, i32 format);
// One link of map, which is one of maps.
int CompileLinkScript(GameCore* game, Map* const* maps, i32 mapCount, Map& map, MapLink& link, i32 format);
