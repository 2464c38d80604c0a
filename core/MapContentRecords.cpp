// Placeholder bodies: the map's contents are being built.
#include "core/Map.h"

i32 Map::SerializeMonsters(RecordStream& stream, i32 format) { return 0; }
i32 Map::SerializePiles(RecordStream& stream, i32 format) { return 0; }
void Map::WriteMonsters(RecordStream& stream, i32 format) {}
i32 Map::ReadMonsters(RecordStream& stream, i32 format) { return 0; }
void Map::WritePiles(RecordStream& stream, i32 format) {}
i32 Map::ReadPiles(RecordStream& stream, i32 format) { return 0; }
void Map::SnapshotMonsters() {}
void Map::RestoreMonsters() {}
void Map::SetMonsterSnapshot(const u8* bytes, u32 size) {}
void Map::FreeMonsterSnapshot() {}
void Map::SnapshotPiles() {}
void Map::RestorePiles() {}
void Map::SetPileSnapshot(const u8* bytes, u32 size) {}
void Map::FreePileSnapshot() {}
void Map::WriteExplored(RecordStream& stream) {}
void Map::ReadExplored(RecordStream& stream) {}
