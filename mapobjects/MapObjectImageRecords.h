#pragma once
#include <vector>

#include "platform/Types.h"

// One image record of the game data that a map-object kind loads, with the
// size its drawing in the view needs. The picture is the kind's depth-1
// copy at full size (nearer and farther copies are scaled from it), so the
// sizes are those of a cell one step ahead in the 176 x 220 layout.
struct ImageRecordNeed {
  u16 recordId;
  u8 kindId;        // the first kind that loads it (several may share it)
  i32 minWidth;     // smaller pictures leave holes in the view
  i32 minHeight;
  i32 suggestedWidth;
  i32 suggestedHeight;
  const char* what;  // what the picture shows
};

// Every image record the 166 kinds load, kind by kind in id order: each
// kind's image id and the records its class takes after it, and the
// records its setters name. A record shared by several kinds is listed
// once, under the first of them.
void ListMapObjectImageRecords(std::vector<ImageRecordNeed>& needs);

// The remap records (256 bytes each) the registry and its kinds load: the
// seven shading sets of five records, the 172 colour variants and the
// rain's three streak tables.
void ListMapObjectRemapRecords(std::vector<u16>& ids);
