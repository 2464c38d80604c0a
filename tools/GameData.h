#pragma once

class DataBuilder;

// Adds every record of the game-data database "VarnokData", reading the
// sources in dataDir. 0 when a source is missing or broken.
int AddGameDataRecords(DataBuilder& builder, const char* dataDir);
