#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/RecordIds.h"
#include "platform/Types.h"

// Every record of the game data the game reads, each id once and in runs of
// one or more: the catalogue's runs (kRecordsTheGameReads), then the records
// the tables name one by one: the item kinds' inventory and paper-doll
// pictures, the pile icons, the item and spell colours, the map-object
// kinds' pictures and the registry's remaps. The data builder refuses to
// write game data that lacks one, and the game refuses to start on it.
const std::vector<RecordRun>& RecordsTheGameReads();

// What game data answering has(id) lacks, as the start's message says it:
// "" when it lacks nothing, else the first record it lacks by id and what it
// serves, "record 5213 (item picture: Long sword)", and how many more are
// missing (" and 12 more").
std::string MissingGameRecords(const std::function<int(u16)>& has);
