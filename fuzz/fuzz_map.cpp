// Reads a whole map (its header, grid, areas and links records) from
// arbitrary bytes, then walks the view and the lookups over what was read.
//
// Input: one format byte, then up to four records, each a big-endian
// 16-bit length followed by that many bytes (a short input leaves the
// later records empty, as a missing record reads).

#include <cstddef>
#include <cstdint>

#include "core/Map.h"
#include "mapobjects/MapArea.h"
#include "platform/RecordStream.h"

namespace {

struct Cursor {
  const uint8_t* data;
  size_t size;

  void Next(const uint8_t*& record, uint32_t& length) {
    record = data;
    length = 0;
    if (size < 2) {
      size = 0;
      return;
    }
    uint32_t wanted = ((uint32_t)data[0] << 8) | data[1];
    data += 2;
    size -= 2;
    length = wanted < size ? wanted : (uint32_t)size;
    record = data;
    data += length;
    size -= length;
  }
};

void ReadRecord(Map& map, Cursor& cursor, i32 format, i32 (Map::*reader)(RecordStream&, i32)) {
  const uint8_t* record = nullptr;
  uint32_t length = 0;
  cursor.Next(record, length);
  RecordStream stream;
  stream.OpenForRead(nullptr, record, length);
  (map.*reader)(stream, format);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const i32 format = data[0];
  Cursor cursor{data + 1, size - 1};
  Map map;
  map.Init(nullptr);
  ReadRecord(map, cursor, format, &Map::ReadHeader);
  ReadRecord(map, cursor, format, &Map::SerializeCells);
  ReadRecord(map, cursor, format, &Map::SerializeAreas);
  ReadRecord(map, cursor, format, &Map::SerializeLinks);

  // Everything read must hold together: the view, the lookups and the
  // blocking test over every cell and area.
  MapCell* view[Map::kViewCells];
  i32 sdx, sdy, fdx, fdy;
  const i32 spots[3][2] = {{0, 0}, {map.width / 2, map.height / 2}, {map.width - 1, map.height - 1}};
  for (const auto& spot : spots)
    for (i32 facing = 0; facing < 4; ++facing) map.GetViewCells(facing, spot[0], spot[1], sdx, sdy, fdx, fdy, view);
  for (i32 i = 0; i < map.areaCount; ++i) {
    i32 x, y, side;
    map.FindAreaCell(map.areas[i].id, x, y, side);
    map.FindAreaByName(map.areas[i].name);
  }
  for (i32 y = 0; y < map.height; ++y)
    for (i32 x = 0; x < map.width; ++x) map.IsCellBlocked(map.GetCell(x, y), 1);
  if (map.explored && map.ExploredSize()) map.explored[map.ExploredSize() - 1] ^= 1;
  return 0;
}
