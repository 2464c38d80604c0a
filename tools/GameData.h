#pragma once

class DataBuilder;

// Adds every record of the game-data database "VarnokData", reading the
// sources in dataDir. 0 when a source is missing or broken, or when a
// record the game reads is not among them.
int AddGameDataRecords(DataBuilder& builder, const char* dataDir);

// 1 when the builder holds every record the game reads (RecordsTheGameReads,
// the catalogue's runs and its tables' records); otherwise 0 with a message on stderr
// for each one missing. A game data without one would start and then show
// a hole, so the build stops instead.
int HoldsTheRecordsTheGameReads(const DataBuilder& builder);
