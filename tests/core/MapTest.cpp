/*
 * Checks Map by feeding it records built byte by byte or written through its own serializers, then
 * by querying maps laid out by hand. The record tests push each byte vector through a read stream
 * into one Map reader and look at both the result and the state left in the map, including after a
 * refused record. The later tests share a fixture whose 10 x 10 grid is edited cell by cell before
 * asking for the party's view, blocking or the cell of an area. Header and grid records go into
 * the same map in that order, since the grid is checked against the size the header gave.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "content/MonsterInstance.h"
#include "core/Map.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapLink.h"
#include "mapobjects/MapObject.h"
#include "mapobjects/MapObjectRegistry.h"
#include "platform/RecordStream.h"

namespace {

// kWall matters only because the fixture names it as the default wall kind; it has no object in
// the registry. kBlocker is the one kind that has.
const u8 kWall = 6;
const u8 kBlocker = 60;

// Blocks without an area or while the area's state is 0, and keeps the area it was last asked
// with, so a test can tell which one Map passed in.
class FixedBlocker : public MapObject {
 public:
  i32 IsBlocking(MapArea* area) override {
    lastArea = area;
    return !area || area->state == 0;
  }
  MapArea* lastArea = nullptr;
};

// Copies only up to the write position, so spare buffer space behind the record never reaches a
// reader.
std::vector<u8> Bytes(RecordStream& stream) { return std::vector<u8>(stream.Start(), stream.Start() + stream.Position()); }

// Opens a new stream on each call, so every record starts at offset 0 and only the Map carries
// state from one read to the next.
void Read(Map& map, const std::vector<u8>& bytes, i32 (Map::*reader)(RecordStream&, i32), i32 format, i32* result) {
  RecordStream stream;
  stream.OpenForRead(nullptr, bytes.data(), (u32)bytes.size());
  *result = (map.*reader)(stream, format);
}

// Pads with zeros to a multiple of 4 from the start of the vector, then stores the high byte
// first. After the two bytes {0, 0} it adds two more zeros before the number; 0x10001 becomes 0,
// 1, 0, 1.
void PutI32(std::vector<u8>& bytes, i32 value) {
  while (bytes.size() % 4) bytes.push_back(0);
  for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back((u8)(value >> shift));
}

// A grid record of w x h stored cells, each given as its bytes.
std::vector<u8> GridRecord(i32 w, i32 h, i32 format, const std::vector<u8>& cellBytes, i32 wallKind = 0) {
  std::vector<u8> bytes;
  PutI32(bytes, w);
  PutI32(bytes, h);
  // The leading 22 is a marker that a test looks for in defaultKinds[0].
  const i32 kinds[9] = {22, 0, wallKind, 0, 0, 0, 0, 0, 0};
  for (i32 k : kinds) PutI32(bytes, k);
  // Records from format 9 on hold one more number between the kinds and the cells; without it the
  // first cell bytes would be taken for that number.
  if (format >= 9) PutI32(bytes, 0);
  bytes.insert(bytes.end(), cellBytes.begin(), cellBytes.end());
  return bytes;
}

MapCell ReadCell(const std::vector<u8>& bytes, i32 format, u32* left) {
  RecordStream stream;
  stream.OpenForRead(nullptr, bytes.data(), (u32)bytes.size());
  MapCell cell;
  // Fills the cell with a nonzero pattern first, so a field the reader forgets to set shows up as
  // 0xAB instead of passing for zero.
  memset(&cell, 0xAB, sizeof(cell));
  Map::SerializeCell(stream, cell, format);
  EXPECT_FALSE(stream.Failed());
  *left = stream.Remaining();
  return cell;
}

}  // namespace

TEST(MapCellTest, StoredFormsBeforeAndFromFormat5) {
  u32 left = 0;
  // 255: nothing, and before format 5 the pile follows.
  MapCell empty = ReadCell({255, 9}, 5, &left);
  // The 9 must stay unread here: taking it as a pile would shift every later cell in a grid by one
  // byte.
  EXPECT_EQ(left, 1u);
  EXPECT_EQ(std::vector<u8>(empty.Bytes(), empty.Bytes() + 26), std::vector<u8>(26, 0));
  MapCell emptyWithPile = ReadCell({255, 9}, 4, &left);
  EXPECT_EQ(left, 0u);
  EXPECT_EQ(emptyWithPile.kind, 0);
  EXPECT_EQ(emptyWithPile.pile, 9);

  // Format 4: all four side kinds, areas, decorations and variants.
  MapCell old = ReadCell({33, 1, 2, 3, 52, 5, 6, 7, 0, 0, 8, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 4}, 4, &left);
  // The 24 bytes are four for the main object, three for the overlay, four groups of four for the
  // sides, and the pile. Sides are grouped by field, not by side: all kinds, then areas,
  // decorations and variants, so sideArea[2] is the third of 11 to 14.
  EXPECT_EQ(left, 0u);
  EXPECT_EQ(old.kind, 33);
  EXPECT_EQ(old.area, 3);
  EXPECT_EQ(old.overlayKind, 52);
  EXPECT_EQ(old.overlayOption, 6);
  EXPECT_EQ(old.sideKind[0], 7);
  EXPECT_EQ(old.sideKind[1], 0);
  EXPECT_EQ(old.sideKind[3], 8);
  EXPECT_EQ(old.sideArea[2], 13);
  EXPECT_EQ(old.decoration[3], 18);
  EXPECT_EQ(old.sideVariant[0], 19);
  EXPECT_EQ(old.pile, 4);

  // Format 5: an absent side is one byte, a present side four; no overlay.
  MapCell entries = ReadCell({6, 0, 0, 0, 255, 0, 255, 8, 2, 15, 3, 255, 255, 7}, 5, &left);
  // Thirteen of the 14 bytes are used: four for the main object, 255 for no overlay, a zero flag,
  // then 255, the four bytes 8, 2, 15, 3, and two more 255s. The last 7 belongs to whatever
  // follows and must not become the pile.
  EXPECT_EQ(left, 1u);
  EXPECT_EQ(entries.kind, 6);
  EXPECT_EQ(entries.overlayKind, 0);
  EXPECT_EQ(entries.sideKind[0], 0);
  EXPECT_EQ(entries.sideKind[1], 8);
  EXPECT_EQ(entries.sideArea[1], 2);
  EXPECT_EQ(entries.decoration[1], 15);
  EXPECT_EQ(entries.sideVariant[1], 3);
  EXPECT_EQ(entries.sideKind[3], 0);
  EXPECT_EQ(entries.pile, 0);

  // A nonzero flag: no sides at all.
  MapCell noSides = ReadCell({6, 0, 0, 0, 255, 1}, 21, &left);
  // The flag ends the cell after six bytes, so no 255 markers are read for the four sides.
  EXPECT_EQ(left, 0u);
  EXPECT_EQ(noSides.sideKind[0], 0);
}

TEST(MapCellTest, EveryFormRoundTrips) {
  // The first cell stays all zero to cover the empty form.
  MapCell cells[3] = {};
  cells[1].kind = 17;
  cells[1].option = 1;
  cells[1].area = 4;
  cells[1].overlayKind = 52;
  cells[1].pile = 2;
  // This cell has no main kind, yet it must not be stored as empty, or its sides would be lost.
  cells[2].sideKind[2] = 1;
  cells[2].sideArea[2] = 5;
  // Side 3 has a decoration but kind 0, so a writer that judged a side absent by its kind alone
  // would drop it.
  cells[2].decoration[3] = 16;
  for (i32 format : {1, 4, 5, 21}) {
    for (const MapCell& original : cells) {
      // SerializeCell takes a non-const cell because the same function reads and writes, so it is
      // given a copy.
      MapCell copy = original;
      RecordStream out;
      out.OpenForWrite(nullptr, nullptr, 0);
      Map::SerializeCell(out, copy, format);
      std::vector<u8> bytes = Bytes(out);
      u32 left = 1;
      MapCell read = ReadCell(bytes, format, &left);
      EXPECT_EQ(left, 0u);
      MapCell expected = original;
      if (format >= 5) expected.pile = 0;  // later formats place piles from their own record
      // Compares the whole struct, so a field added to MapCell but not serialized fails here once
      // a cell above sets it.
      EXPECT_EQ(0, memcmp(&read, &expected, sizeof(MapCell))) << "format " << format;
    }
  }
}

TEST(MapTest, GridRecordsThatDoNotFitGetNoCells) {
  // Four empty cells of one byte each, the smallest possible body for a 2 x 2 grid.
  std::vector<u8> four(4, 255);
  struct Case {
    const char* what;
    i32 headerWidth, headerHeight;  // 0: header of format 11 (no size)
    i32 w, h;
    std::vector<u8> cells;
    int ok;
  };
  // Each bad case gets past a simpler check. -2 x -2 is 4, which matches the four bytes, so the
  // signs must be tested. 0x10000 x 0x10001 wraps to 65536 in 32 bits. 4 x 1 and 2 x 2 both have
  // four cells, so width and height must be compared separately. Nine cells cannot fit in four
  // bytes, as a cell takes at least one. In the last case four bytes could hold four cells, but
  // the 6 opens a full cell that then runs out of data.
  const Case cases[] = {
      {"good", 2, 2, 2, 2, four, 1},
      {"no header size", 0, 0, 2, 2, four, 1},
      {"negative", 0, 0, -2, -2, four, 0},
      {"overflowing", 0, 0, 0x10000, 0x10001, four, 0},
      {"disagrees with header", 4, 1, 2, 2, four, 0},
      {"more cells than bytes", 0, 0, 3, 3, four, 0},
      {"cut in a cell", 0, 0, 2, 2, {255, 255, 255, 6}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Map map;
    map.Init(nullptr);
    // Two zero-terminated strings, of which the second is the map's name. They fill exactly four
    // bytes, so the numbers follow without padding.
    std::vector<u8> header = {'T', 0, 'n', 0};
    i32 format = c.headerWidth ? 12 : 11;
    if (c.headerWidth) {
      PutI32(header, c.headerWidth);
      PutI32(header, c.headerHeight);
    }
    i32 result = 0;
    Read(map, header, &Map::ReadHeader, format, &result);
    EXPECT_EQ(result, 1);
    EXPECT_STREQ(map.name.CStr(), "n");
    Read(map, GridRecord(c.w, c.h, format, c.cells), &Map::SerializeCells, format, &result);
    EXPECT_EQ(result, c.ok);
    EXPECT_EQ(map.cells != nullptr, c.ok == 1);
    // The explored bitmap always belongs to the grid in use.
    EXPECT_EQ(map.explored != nullptr, c.ok == 1);
    EXPECT_EQ(map.ExploredSize(), c.ok ? 2u : 0u);
    EXPECT_EQ(map.GetCell(0, 0) != nullptr, c.ok == 1);
    // x 2 is one past the last column, so GetCell has to check each axis and not just the total
    // number of cells.
    EXPECT_EQ(map.GetCell(2, 0), nullptr);
    // Holds for the refused grids too: the default kinds are taken over even when the size before
    // them is bad.
    EXPECT_EQ(map.defaultKinds[0].kind, 22);
  }
}

TEST(MapTest, DamagedHeaderSizeGivesNoSize) {
  // -1 is a negative width; 0x7FFFFFFF is positive but overflows 32 bits when multiplied by the
  // height of 3.
  for (i32 w : {-1, 0x7FFFFFFF}) {
    Map map;
    std::vector<u8> header = {0, 0};
    PutI32(header, w);
    PutI32(header, 3);
    i32 result = 1;
    Read(map, header, &Map::ReadHeader, 21, &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(map.width, 0);
    EXPECT_EQ(map.explored, nullptr);
    // and no grid can match it
    Read(map, GridRecord(1, 3, 21, {255, 255, 255}), &Map::SerializeCells, 21, &result);
    // The grid is sound in itself, with three empty cells for 1 x 3. It is refused because this
    // format takes its size from the header, unlike format 11 above, where the grid supplies it.
    EXPECT_EQ(result, 0);
    EXPECT_EQ(map.cells, nullptr);
  }
}

namespace {

// Means "write the real number of areas". It lies far from the counts the tests pass, among them
// -1, so none of them is mistaken for it.
const i32 kStoredCount = -0x7FFFFFFF;

// Writes the count, one extra number and then the areas. The override lets the count disagree with
// the areas that really follow.
std::vector<u8> AreasRecord(const std::vector<MapArea*>& areas, i32 countOverride = kStoredCount) {
  RecordStream out;
  out.OpenForWrite(nullptr, nullptr, 0);
  i32 count = countOverride != kStoredCount ? countOverride : (i32)areas.size(), extra = 7;
  out.I32(count);
  out.I32(extra);
  for (MapArea* area : areas) area->Serialize(out, 21);
  return Bytes(out);
}

// The caller deletes the area. A null name leaves the area's name as the constructor set it.
MapArea* NewArea(u8 id, const char* name, u8 pile, u8 state) {
  MapArea* area = new MapArea;
  area->id = id;
  area->pile = pile;
  area->state = state;
  if (name) {
    area->name = new char[strlen(name) + 1];
    strcpy(area->name, name);
  }
  return area;
}

}  // namespace

TEST(MapTest, AreaRecordsAndContainers) {
  MapArea* a = NewArea(1, "STARTGAME", 0, 0);
  MapArea* b = NewArea(2, "door", 4, 1);
  std::vector<u8> record = AreasRecord({a, b});
  Map map;
  i32 result = 0;
  Read(map, record, &Map::SerializeAreas, 21, &result);
  EXPECT_EQ(result, 1);
  ASSERT_EQ(map.areaCount, 2);
  EXPECT_EQ(map.areaExtra, 7);
  // Id 0 stands for no area, so looking it up finds nothing.
  EXPECT_EQ(map.FindArea(0), nullptr);
  EXPECT_EQ(map.FindArea(2), &map.areas[1]);
  EXPECT_EQ(map.FindAreaByName("STARTGAME"), &map.areas[0]);
  EXPECT_EQ(map.FindAreaByName("startgame"), nullptr);

  // A fresh load takes over only the stored containers.
  map.areas[1].state = 0;
  // Both values now differ from the record to come: pile 9 against 5, state 0 against 1.
  // Afterwards the pile must be 5 while state and name keep the map's own values.
  map.areas[1].pile = 9;
  delete b;
  b = NewArea(2, "renamed", 5, 1);
  // The map has no area 3, so this entry is read and dropped: the reload still succeeds and adds
  // no area.
  MapArea* unknown = NewArea(3, "gone", 6, 0);
  Read(map, AreasRecord({a, b, unknown}), &Map::ReloadAreaContainers, 21, &result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(map.areaCount, 2);
  EXPECT_EQ(map.areas[1].pile, 5);
  EXPECT_EQ(map.areas[1].state, 0);
  EXPECT_STREQ(map.areas[1].name, "door");

  // Counts the record cannot hold give no areas and no allocation.
  for (i32 count : {-1, 1000000, 3}) {
    Read(map, AreasRecord({a, b}, count), &Map::SerializeAreas, 21, &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(map.areaCount, 0);
    EXPECT_EQ(map.areas, nullptr);
  }
  delete a;
  delete b;
  delete unknown;
}

TEST(MapTest, LinkRecordsAndFindLink) {
  RecordStream out;
  out.OpenForWrite(nullptr, nullptr, 0);
  i32 count = 2;
  out.I32(count);
  MapLink use, bump;
  use.area = 3;
  use.action = 1;
  bump.area = 3;
  bump.action = 8;
  use.Serialize(out, 21);
  bump.Serialize(out, 21);
  std::vector<u8> record = Bytes(out);

  Map map;
  i32 result = 0;
  Read(map, record, &Map::SerializeLinks, 21, &result);
  EXPECT_EQ(result, 1);
  ASSERT_EQ(map.linkCount, 2);
  EXPECT_EQ(map.FindLink(3, 1), &map.links[0]);
  EXPECT_EQ(map.FindLink(3, 8), &map.links[1]);
  // 3 shares a bit with the stored action 1, so a masked comparison would wrongly find the first
  // link.
  EXPECT_EQ(map.FindLink(3, 3), nullptr);  // actions compare whole, not as bits
  EXPECT_EQ(map.FindLink(4, 1), nullptr);

  // Index 3 is the low byte of the leading count, which turns 2 into 100.
  record[3] = 100;  // a count beyond the record
  Read(map, record, &Map::SerializeLinks, 21, &result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(map.linkCount, 0);
}

namespace {

// A 10 x 10 map with the wall kind set, cells given by the test.
class ViewFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // The trailing () sets every slot to null, so kinds without an object can be told from the one
    // registered below.
    registry.kinds = new MapObject*[MapObjectRegistry::kKindSlots]();
    blocker = new FixedBlocker;
    registry.kinds[kBlocker] = blocker;
    map.Init(nullptr);
    map.registry = &registry;
    // The size is set by hand and must agree with the 100 cells allocated next, because GetCell
    // relies on it.
    map.width = map.height = 10;
    map.cells = new MapCell[100]();
    // View walls are recognized by this default kind, not by asking an object whether it blocks.
    map.defaultKinds[Map::kWallBlock].kind = kWall;
    map.areaCount = 2;
    map.areas = new MapArea[2];
    map.areas[0].id = 1;
    map.areas[1].id = 2;
    map.areas[1].flags = 0;  // hidden
  }
  // GetCell returns null off the map, so At may only be used with coordinates from 0 to 9.
  MapCell& At(i32 x, i32 y) { return *map.GetCell(x, y); }
  void View(i32 facing, i32 x, i32 y) { map.GetViewCells(facing, x, y, sdx, sdy, fdx, fdy, view); }
  // Compares addresses, not contents: an empty cell on the map is not blank, only a slot pointing
  // at the map's shared blankCell. The view has five columns per depth, with column 2 straight
  // ahead.
  int Blank(i32 depth, i32 column) { return view[depth * 5 + column] == &map.blankCell; }
  MapCell* Cell(i32 depth, i32 column) { return view[depth * 5 + column]; }

  MapObjectRegistry registry;
  FixedBlocker* blocker = nullptr;
  Map map;
  MapCell* view[Map::kViewCells] = {};
  // One step to the party's right (sdx, sdy) and one step forward (fdx, fdy), both filled in by
  // GetViewCells.
  i32 sdx = 0, sdy = 0, fdx = 0, fdy = 0;
};

}  // namespace

TEST_F(ViewFixture, ColumnsAndDepthsFollowTheFacing) {
  View(0, 5, 5);
  EXPECT_EQ(sdx, 1);
  EXPECT_EQ(sdy, 0);
  EXPECT_EQ(fdx, 0);
  EXPECT_EQ(fdy, -1);
  EXPECT_EQ(Cell(0, 2), &At(5, 5));
  // A slot is the party's cell plus (column - 2) side steps plus depth forward steps. Depth 1,
  // column 3 gives 5 + 1 and 5 - 1, so (6, 4).
  EXPECT_EQ(Cell(1, 3), &At(6, 4));
  EXPECT_EQ(Cell(2, 4), &At(7, 3));
  EXPECT_EQ(Cell(5, 0), &At(3, 0));
  // The two nearest rows are only three cells wide, so their outer columns are blank even on an
  // open map.
  for (i32 depth : {0, 1})
    for (i32 column : {0, 4}) EXPECT_TRUE(Blank(depth, column));

  struct Case {
    i32 facing, x, y, depth, column, cx, cy;
  };
  const Case cases[] = {
      {1, 5, 5, 2, 3, 3, 4},  // west: right is north
      {2, 5, 5, 1, 1, 6, 6},  // south: right is west
      {3, 5, 5, 3, 4, 8, 7},  // east: right is south
      {2, 1, 8, 2, 2, 1, 10}, // off the map
  };
  for (const Case& c : cases) {
    View(c.facing, c.x, c.y);
    // The last case reaches y 10, where GetCell gives null; the view must hold blankCell there,
    // never a null pointer.
    MapCell* expected = map.GetCell(c.cx, c.cy);
    EXPECT_EQ(Cell(c.depth, c.column), expected ? expected : &map.blankCell) << c.facing;
  }
}

TEST_F(ViewFixture, WallsHideWhatLiesBehindThem) {
  At(5, 3).kind = kWall;  // two cells ahead
  View(0, 5, 5);
  // The wall's own cell stays in view; only the cells farther on in its column are hidden.
  EXPECT_FALSE(Blank(2, 2));
  for (i32 d = 3; d <= 5; ++d) {
    EXPECT_TRUE(Blank(d, 2));
    EXPECT_FALSE(Blank(d, 1));
    EXPECT_FALSE(Blank(d, 3));
  }
  At(4, 3).kind = kWall;
  At(6, 3).kind = kWall;
  View(0, 5, 5);
  // Columns 1 and 3 close only when the middle of the same row is closed as well. Once the middle
  // opens below, column 1 is seen again although its wall still stands.
  for (i32 d = 3; d <= 5; ++d) {
    EXPECT_TRUE(Blank(d, 1));
    EXPECT_TRUE(Blank(d, 3));
    EXPECT_FALSE(Blank(d, 0));
  }

  // A wall whose area was hidden (broken open) is see-through, and its
  // cell shows as empty.
  At(5, 3).area = 2;
  View(0, 5, 5);
  EXPECT_TRUE(Blank(2, 2));
  EXPECT_FALSE(Blank(3, 2));
  EXPECT_FALSE(Blank(3, 1));
}

TEST_F(ViewFixture, WallsBesideThePartyCloseTheOuterColumns) {
  At(4, 4).kind = kWall;  // depth 1, column 1
  View(0, 5, 5);
  for (i32 d = 0; d < 6; ++d) {
    EXPECT_TRUE(Blank(d, 0));
    // Column 4 is checked from depth 2 on, because it is blank at depths 0 and 1 anyway.
    EXPECT_FALSE(d >= 2 && Blank(d, 4));
  }
  At(6, 4).kind = kWall;
  At(6, 4).area = 1;  // visible: still opaque
  View(0, 5, 5);
  for (i32 d = 0; d < 6; ++d) EXPECT_TRUE(Blank(d, 4));
}

TEST_F(ViewFixture, HiddenAreasShowAsEmptyUnlessSomethingStandsThere) {
  At(5, 4).kind = 33;
  At(5, 4).area = 2;
  View(0, 5, 5);
  EXPECT_TRUE(Blank(1, 2));
  // A pile or a monster makes the real cell show in spite of the hidden area, so that things lying
  // or standing there are not lost from view.
  At(5, 4).pile = 1;
  View(0, 5, 5);
  EXPECT_EQ(Cell(1, 2), &At(5, 4));
  At(5, 4).pile = 0;
  At(5, 4).monster[0] = 3;
  View(0, 5, 5);
  EXPECT_EQ(Cell(1, 2), &At(5, 4));
  // The party's own cell is always itself; an unknown area counts as visible.
  At(5, 5).area = 2;
  At(5, 3).area = 9;
  View(0, 5, 5);
  EXPECT_EQ(Cell(0, 2), &At(5, 5));
  EXPECT_EQ(Cell(2, 2), &At(5, 3));
}

TEST_F(ViewFixture, BlockingAsksTheKindWithTheCellsArea) {
  // A null cell, as GetCell returns off the map, does not count as blocked.
  EXPECT_EQ(map.IsCellBlocked(nullptr, 1), 0);
  MapCell& cell = At(2, 2);
  EXPECT_EQ(map.IsCellBlocked(&cell, 1), 0);
  cell.monster[0] = 4;
  EXPECT_EQ(map.IsCellBlocked(&cell, 1), 1);
  // The second argument decides whether monsters count; with 0 this monster is ignored, and the
  // checks below test the kind alone.
  EXPECT_EQ(map.IsCellBlocked(&cell, 0), 0);
  cell.kind = kBlocker;
  EXPECT_EQ(map.IsCellBlocked(&cell, 0), 1);
  EXPECT_EQ(blocker->lastArea, nullptr);
  cell.area = 1;
  // State 1 makes FixedBlocker let the party through, which shows that its answer is used and not
  // just the presence of an object.
  map.areas[0].state = 1;
  EXPECT_EQ(map.IsCellBlocked(&cell, 0), 0);
  EXPECT_EQ(blocker->lastArea, &map.areas[0]);
  cell.area = 7;  // no such area: the kind is asked without one
  EXPECT_EQ(map.IsCellBlocked(&cell, 0), 1);
  EXPECT_EQ(blocker->lastArea, nullptr);
  cell.kind = 100;  // a kind the registry does not hold never blocks
  EXPECT_EQ(map.IsCellBlocked(&cell, 0), 0);
  // Sides and overlays never block.
  cell.kind = 0;
  cell.overlayKind = kBlocker;
  cell.sideKind[0] = kBlocker;
  EXPECT_EQ(map.IsCellBlocked(&cell, 0), 0);
}

TEST_F(ViewFixture, FindAreaCellScansRowsAndPrefersTheMainObject) {
  // Row 1 comes before row 3, so (7, 1) wins over (2, 3); a scan by columns would reach x 2 first.
  At(7, 1).sideArea[3] = 1;
  At(2, 3).area = 1;
  At(4, 6).sideArea[1] = 2;
  At(4, 6).sideArea[2] = 2;
  At(8, 6).area = 2;
  i32 x = -1, y = -1, side = -9;
  ASSERT_EQ(map.FindAreaCell(1, x, y, side), 1);
  EXPECT_EQ(x, 7);
  EXPECT_EQ(y, 1);
  EXPECT_EQ(side, 3);
  ASSERT_EQ(map.FindAreaCell(2, x, y, side), 1);
  EXPECT_EQ(x, 4);
  EXPECT_EQ(y, 6);
  // Two sides of (4, 6) match, and the lower one is reported. The main object at (8, 6) comes
  // later in the row and does not override it.
  EXPECT_EQ(side, 1);
  At(3, 6).area = 2;
  ASSERT_EQ(map.FindAreaCell(2, x, y, side), 1);
  EXPECT_EQ(x, 3);
  // Side -1 means the match is the cell's main object and not one of its sides.
  EXPECT_EQ(side, -1);
  EXPECT_EQ(map.FindAreaCell(5, x, y, side), 0);
  // Most cells have area 0, but it means no area and must not match them.
  EXPECT_EQ(map.FindAreaCell(0, x, y, side), 0);
}

// A monster's scripts live in an area of its own, shown by the cell the
// monster stands in (either of the cell's two monster places), as if it
// were the cell's main object; a cell earlier in the scan still wins.
TEST_F(ViewFixture, FindAreaCellFindsAMonsterByItsScriptArea) {
  auto addMonster = [&](u8 id, u8 link) {
    auto* monster = new MonsterInstance;
    monster->id = id;
    monster->kind = 1;
    monster->link = link;
    map.monsters.Push(monster);
  };
  addMonster(1, 7);
  addMonster(2, 8);
  addMonster(3, 0);
  // Monster 3 has no script area, so the search must go on to the second place in this cell.
  At(5, 4).monster[0] = 3;
  At(5, 4).monster[1] = 1;  // area 7, in the cell's second place
  At(6, 2).monster[0] = 2;  // area 8
  // Searching for area 9 must not match this cell: its number is a monster id, and areas are
  // reached only through the link of a monster the map holds.
  At(1, 1).monster[0] = 9;  // an id the map does not hold
  struct Case {
    i32 id;
    i32 found, x, y;
  } cases[] = {{7, 1, 5, 4}, {8, 1, 6, 2}, {9, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    i32 x = -1, y = -1, side = -9;
    ASSERT_EQ(map.FindAreaCell(c.id, x, y, side), c.found);
    if (!c.found) continue;
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
    EXPECT_EQ(side, -1);
  }
  // Row 0 is scanned before row 2, so this side now hides the monster found at (6, 2) above.
  At(2, 0).sideArea[2] = 8;
  i32 x = -1, y = -1, side = -9;
  ASSERT_EQ(map.FindAreaCell(8, x, y, side), 1);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(side, 2);
}

TEST(MapTest, ObjectStatesAreKeyedByClassAndArea) {
  Map map;
  EXPECT_EQ(map.AddObjectState(17, 0, 8), nullptr);  // no area, no state
  EXPECT_EQ(map.FindObjectState(17, 0), nullptr);
  // The last argument is the size in bytes. The first byte receives the area id and the rest
  // starts as zero, checked below at the last byte, 39.
  u8* door = (u8*)map.AddObjectState(17, 5, 40);
  u8* candle = (u8*)map.AddObjectState(20, 5, 6);
  ASSERT_NE(door, nullptr);
  ASSERT_NE(candle, nullptr);
  EXPECT_NE(door, candle);
  EXPECT_EQ(door[0], 5);
  EXPECT_EQ(door[39], 0);
  // Adding the candle's state must neither move nor replace the door's, since the earlier pointer
  // is still expected here.
  EXPECT_EQ(map.FindObjectState(17, 5), door);
  EXPECT_EQ(map.FindObjectState(20, 5), candle);
  EXPECT_EQ(map.FindObjectState(29, 5), nullptr);
  map.ClearObjectStates();
  EXPECT_EQ(map.FindObjectState(17, 5), nullptr);
}
