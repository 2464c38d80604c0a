#pragma once
#include <string>
#include <vector>

#include "tools/SourceWords.h"
#include "tools/WorldSource.h"

// The statements of a map source that say what lives in the map: its
// monsters and its item piles, and a world's own monster names. Each
// reports its first error at its file and line and answers 0.

// monster ID KIND at X Y [variant N] [colour N] [level N] [name "own name"]
//         [area AREA] [loot PILE]
int ParseMonsterLine(const std::vector<Word>& words, MapSource& map, const SourceError& where);

// pile NAME [at X Y], then item lines up to "end":
//   item KIND VARIANT [colour N] [tag "..."] [enchant N] [amount N]
//        [bonus MIN MAX AC VALUE] [name "..."]
// n is the pile line on entry and the end line on return.
int ParsePileBlock(const std::vector<std::string>& lines, size_t& n, MapSource& map, SourceError& where);

// monstername KIND INDEX "NAME" [colour N] [level N]   (world.txt)
int ParseMonsterName(const std::vector<Word>& words, WorldSource& world, const SourceError& where);
