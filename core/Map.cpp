/*
 * Keeps one grid map: answers what blocks, what hides the view and which cells are explored, and
 * rebuilds the map from its records. ReadHeader comes first where the format stores a size, since
 * the grid record is then held to it; SerializeCells, SerializeAreas and SerializeLinks fill the
 * arrays the look-ups search. Cells name areas by id, so FindArea ties the grid to the area list
 * for blocking and visibility. The explored bitmap follows the grid's size, and marks are neither
 * read nor set while the two disagree. Init must supply the registry and the step table before
 * views and blocking give useful answers.
 */
#include "core/Map.h"

#include <bit>
#include <cstring>

#include "content/ItemList.h"
#include "content/MonsterInstance.h"
#include "core/AdventureServices.h"
#include "core/GameCore.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapLink.h"
#include "mapobjects/MapObject.h"
#include "mapobjects/MapObjectRegistry.h"
#include "platform/RecordStream.h"
#include "platform/TextHelpers.h"

namespace {

// Marks of the stored cell form.
const u8 kNothing = 255;
// Cells store their sides as four entries from this format on, and stop
// storing their pile.
const i32 kSideEntryFormat = 5;
// The header gives the map's size from this format on.
const i32 kSizedHeaderFormat = 12;
// The grid record has its extra value from this format on.
const i32 kGridExtraFormat = 9;

// Per Facing: the step to the party's right, then the step forward.
const i32 kSteps[4][4] = {
    {1, 0, 0, -1},   // north
    {0, -1, -1, 0},  // west
    {-1, 0, 0, 1},   // south
    {0, 1, 1, 0},    // east
};

int SidesEmpty(const MapCell& cell) {
  for (int s = 0; s < MapCell::kSides; ++s)
    if (cell.sideKind[s] || cell.sideArea[s] || cell.decoration[s] || cell.sideVariant[s]) return 0;
  return 1;
}

int SideEmpty(const MapCell& cell, int s) {
  return !cell.sideKind[s] && !cell.sideArea[s] && !cell.decoration[s] && !cell.sideVariant[s];
}

// Everything a stored cell can hold apart from its pile.
int StoredPartEmpty(const MapCell& cell) {
  // The pile is left out on purpose: a cell holding nothing but a pile still takes the one-byte
  // form, and formats 1 to 4 store the pile after it.
  return !cell.kind && !cell.variant && !cell.option && !cell.area && !cell.overlayKind && !cell.overlayVariant &&
         !cell.overlayOption && SidesEmpty(cell);
}

}  // namespace

Map::Map()
    : game(nullptr),
      registry(nullptr),
      title(10),
      name(10),
      recordBase(0),
      saveStateBase(0),
      world(nullptr),
      cells(nullptr),
      width(0),
      height(0),
      exploredRowBytes(0),
      explored(nullptr),
      gridExtra(0),
      partyX(0),
      partyY(0),
      facing(0),
      areas(nullptr),
      areaCount(0),
      areaExtra(1),
      links(nullptr),
      linkCount(0),
      loaded(0),
      kept(0),
      visitTime(0),
      blankCell(),
      steps(),
      objectStates(10),
      monsters(10),
      monsterExtra(1),
      monsterSnapshot(nullptr),
      monsterSnapshotSize(0),
      piles(10),
      nextPileId(1),
      pileSnapshot(nullptr),
      pileSnapshotSize(0),
      headerSized_(0),
      headerWidth_(0),
      headerHeight_(0),
      exploredSize_(0) {
  // Lowest bit first: for i = 3 the mask is 8 and its complement 247.
  for (int i = 0; i < 8; ++i) {
    bitMask[i] = (u8)(1 << i);
    bitClear[i] = (u8)(255 - (1 << i));
  }
}

// Game, registry and world are not deleted here; the map does not own them.
Map::~Map() {
  FreeCells();
  delete[] explored;
  explored = nullptr;
  ClearObjectStates();
  FreeAreas();
  FreeLinks();
  ClearMonsters();
  ClearPiles();
  FreeMonsterSnapshot();
  FreePileSnapshot();
}

// Until this has run the steps are all zero: a view would show the party's own cell at each depth,
// and MarkExplored would not look ahead.
void Map::Init(GameCore* owner) {
  game = owner;
  registry = owner ? owner->registry : nullptr;
  memcpy(steps, kSteps, sizeof(steps));
}

MapCell* Map::GetCell(i32 x, i32 y) {
  if (!cells || x < 0 || y < 0 || x >= width || y >= height) return nullptr;
  // Row by row: on a map 10 wide, (3, 2) is cells[23].
  return &cells[(i64)width * y + x];
}

// The monster test comes before the kind test, so a monster blocks even a cell with no main
// object. A null cell, or a kind the registry does not know, does not block.
i32 Map::IsCellBlocked(const MapCell* cell, i32 monstersBlock) {
  if (!cell) return 0;
  if (cell->monster[0] && monstersBlock) return 1;
  if (!cell->kind) return 0;
  MapObject* object = registry ? registry->GetKind(cell->kind) : nullptr;
  if (!object) return 0;
  MapArea* area = cell->area ? FindArea(cell->area) : nullptr;
  return object->IsBlocking(area) != 0;
}

// The cell must not be null; GetViewCells puts blankCell where the map has none. A wall with an
// area id that FindArea cannot resolve counts as opaque.
int Map::IsOpaqueWall(const MapCell* cell, i32 wallKind) {
  if (!IsWall(cell, wallKind)) return 0;
  // A wall whose area was hidden (broken open) lets the view through.
  MapArea* area = cell->area ? FindArea(cell->area) : nullptr;
  return !area || area->IsVisible();
}

void Map::GetViewCells(i32 viewFacing, i32 x, i32 y, i32& sideDx, i32& sideDy, i32& fwdDx, i32& fwdDy,
                       MapCell* view[kViewCells]) {
  // The facing may come from a saved game: keep it inside the table.
  const i32* step = steps[viewFacing & 3];
  sideDx = step[0];
  sideDy = step[1];
  fwdDx = step[2];
  fwdDy = step[3];
  // The view hands out plain pointers to this one shared cell, so it is wiped before it stands for
  // emptiness again.
  blankCell.Clear();

  for (i32 d = 0; d < kViewDepths; ++d) {
    for (i32 c = 2; c >= -2; --c) {
      // c runs from the party's right to its left: depth 1, c = 0 is view[7], and c = -2 lands in
      // column 0.
      MapCell* cell = GetCell(x + sideDx * c + fwdDx * d, y + sideDy * c + fwdDy * d);
      if (!cell) {
        cell = &blankCell;
      } else if ((d != 0 || c != 0) && cell->area && !cell->monster[0] && !cell->pile) {
        // A hidden area empties its cell in the picture. The party's own cell and cells with a
        // monster or a pile are exempt, so those stay in view.
        MapArea* area = FindArea(cell->area);
        if (area && !area->IsVisible()) cell = &blankCell;
      }
      view[d * kViewColumns + c + 2] = cell;
    }
  }
  // The near corners lie outside the picture.
  view[0] = view[4] = view[5] = view[9] = &blankCell;

  // Without a wall block kind nothing can hide what lies behind, and the view is finished.
  const i32 wallKind = defaultKinds[kWallBlock].kind;
  if (!wallKind) return;
  // The nearest opaque wall straight ahead hides the middle column behind it, and a side column
  // only where the wall continues there. With walls at depth 2 in the middle and on the left,
  // views 17, 22 and 27 go blank, and 16, 21 and 26 with them. Farther walls need no look, as the
  // middle is already blank.
  for (i32 d = 1; d < kViewDepths; ++d) {
    if (!IsOpaqueWall(view[d * kViewColumns + 2], wallKind)) continue;
    const int leftWall = IsWall(view[d * kViewColumns + 1], wallKind);
    const int rightWall = IsWall(view[d * kViewColumns + 3], wallKind);
    for (i32 e = d + 1; e < kViewDepths; ++e) {
      view[e * kViewColumns + 2] = &blankCell;
      if (leftWall) view[e * kViewColumns + 1] = &blankCell;
      if (rightWall) view[e * kViewColumns + 3] = &blankCell;
    }
    break;
  }
  // These are the cells beside the one ahead, views 6 and 8. The loop above blanks from depth 2
  // on, so both are still as found. An opaque wall in one closes the outermost column on its side
  // at every depth.
  const int leftClosed = IsOpaqueWall(view[kViewColumns + 1], wallKind);
  const int rightClosed = IsOpaqueWall(view[kViewColumns + 3], wallKind);
  for (i32 e = 0; e < kViewDepths; ++e) {
    if (leftClosed) view[e * kViewColumns + 0] = &blankCell;
    if (rightClosed) view[e * kViewColumns + 4] = &blankCell;
  }
}

MapArea* Map::FindArea(i32 id) {
  if (id == 0) return nullptr;
  for (i32 i = 0; i < areaCount; ++i)
    if (areas[i].id == id) return &areas[i];
  return nullptr;
}

// Areas without a name are passed over, and the first match wins.
MapArea* Map::FindAreaByName(const char* text) {
  if (!text) return nullptr;
  for (i32 i = 0; i < areaCount; ++i)
    if (areas[i].name && StrCmp(areas[i].name, text) == 0) return &areas[i];
  return nullptr;
}

// A monster names its area by its link; a monster byte of 0 is an empty place.
i32 Map::ShowsMonsterArea(const MapCell& cell, i32 id) {
  for (u8 monsterId : cell.monster) {
    const MonsterInstance* monster = monsterId ? FindMonster(monsterId) : nullptr;
    if (monster && monster->link == id) return 1;
  }
  return 0;
}

i32 Map::FindAreaCell(i32 id, i32& x, i32& y, i32& side) {
  // Area id 0 marks a placement without an area: no cell "shows" it.
  if (id <= 0 || !cells) return 0;
  for (i32 row = 0; row < height; ++row) {
    for (i32 column = 0; column < width; ++column) {
      const MapCell& cell = cells[(i64)width * row + column];
      // -2 means not found yet, -1 the main object or a monster, 0 and up a side. The main object
      // is preferred to a side, and a side to a monster. The outputs are written on success only.
      i32 found = -2;
      if (cell.area == id) {
        found = -1;
      } else {
        for (i32 s = 0; s < MapCell::kSides && found == -2; ++s)
          if (cell.sideArea[s] == id) found = s;
      }
      if (found == -2 && ShowsMonsterArea(cell, id)) found = -1;
      if (found == -2) continue;
      x = column;
      y = row;
      side = found;
      return 1;
    }
  }
  return 0;
}

MapLink* Map::FindLink(i32 areaId, i32 action) {
  for (i32 i = 0; i < linkCount; ++i)
    if (links[i].area == areaId && links[i].action == action) return &links[i];
  return nullptr;
}

// The class code must match as well as the area, so objects of different classes sharing an area
// keep separate blocks.
void* Map::FindObjectState(i32 classCode, i32 areaId) {
  if (areaId <= 0) return nullptr;
  for (i32 i = 0; i < objectStates.Count(); ++i) {
    MapObjectState* state = objectStates.Get(i);
    if (state->classCode == classCode && state->areaId == areaId) return state->block;
  }
  return nullptr;
}

// The id has to fit the single byte that opens the block, hence the limit of 255. A block already
// present for the same pair is not looked for here; FindObjectState does that.
void* Map::AddObjectState(i32 classCode, i32 areaId, u32 size) {
  if (areaId <= 0 || areaId > 255 || size == 0) return nullptr;
  MapObjectState* state = new MapObjectState;
  state->classCode = classCode;
  state->areaId = (u8)areaId;
  state->size = size;
  // Rounded up to whole 8-byte words: 9 bytes take 2 words. The array is zeroed as it is
  // allocated.
  u32 words = (size + 7) / 8;
  state->block = new u64[words]();
  *(u8*)state->block = (u8)areaId;
  objectStates.Push(state);
  return state->block;
}

void Map::ClearObjectStates() { objectStates.DeleteAll(); }

void Map::SetLoaded(u32 flag) {
  // A flag of exactly 1 stamps the visit with the game clock; other values leave the earlier time
  // in place.
  loaded = flag;
  if (flag == 1) visitTime = CurrentGameTime();
}

u32 Map::CurrentGameTime() const {
  // The game clock belongs to the adventure screen.
  AdventureServices* adventure = game ? game->adventure : nullptr;
  return adventure ? adventure->GetGameTime() : 0;
}

// Before format 12 the header ends after the two names, and the size comes from the grid record
// instead.
i32 Map::ReadHeader(RecordStream& stream, i32 format) {
  stream.PlainString(title);
  stream.PlainString(name);
  if (format < kSizedHeaderFormat) return !stream.Failed();
  i32 w = 0, h = 0;
  stream.I32(w);
  stream.I32(h);
  if (stream.Failed()) return 0;
  // Noted before the size is judged: after a damaged size, ReadGridHead still compares against it
  // and so refuses whatever grid follows.
  headerSized_ = 1;
  headerWidth_ = w;
  headerHeight_ = h;
  if (w <= 0 || h <= 0 || (i64)w * h > kMaxCells) {
    // A damaged size: the map gets none, and no grid will match it.
    DropGrid();
    return 0;
  }
  // The size and a cleared bitmap exist from here on, ahead of the cells. GetCell still gives null
  // while there are none.
  width = w;
  height = h;
  AllocExplored();
  return 1;
}

// The header's size is kept, so a later grid record is still held to it.
void Map::DropGrid() {
  FreeCells();
  width = 0;
  height = 0;
  delete[] explored;
  explored = nullptr;
  exploredRowBytes = 0;
  exploredSize_ = 0;
}

void Map::AllocExplored() {
  delete[] explored;
  explored = nullptr;
  // One bit per cell, each row starting on a new byte: a width of 10 takes 2 bytes a row.
  // ExploredSize multiplies this value, so it has to be set first.
  exploredRowBytes = width > 0 ? (width + 7) / 8 : 0;
  exploredSize_ = ExploredSize();
  if (exploredSize_) explored = new u8[exploredSize_]();
}

// The size comparison keeps the index inside the allocation should width or height have changed
// since. On a map 12 wide, (10, 3) is bit 2 of byte 2 * 3 + 1 = 7.
u32 Map::IsExplored(i32 x, i32 y) const {
  if (!explored || exploredSize_ != ExploredSize() || x < 0 || y < 0 || x >= width || y >= height) return 0;
  return (explored[(i64)exploredRowBytes * y + x / 8] & bitMask[x % 8]) ? 1 : 0;
}

u32 Map::ExploredCount() const {
  if (!explored || exploredSize_ != ExploredSize()) return 0;
  u32 count = 0;
  // Whole bytes are counted, the spare bits at the row ends included.
  for (u32 i = 0; i < exploredSize_; ++i) count += (u32)std::popcount(explored[i]);
  return count;
}

void Map::MarkExplored(i32 x, i32 y) {
  if (!explored || exploredSize_ != ExploredSize() || x < 0 || y < 0 || x >= width || y >= height) return;
  // From (5, 5) facing north with the way open, the window is columns 4 to 6 and rows 3 to 6; with
  // a blocking cell ahead it starts at row 4. Monsters are not counted as blocking here.
  i32 left = x - 1, right = x + 1, top = y - 1, bottom = y + 1;
  const i32* step = steps[facing & 3];
  const i32 fwdDx = step[2], fwdDy = step[3];
  // A cell off the map does not block: the window reaches as far, and is
  // clipped below.
  if (!IsCellBlocked(GetCell(x + fwdDx, y + fwdDy), 0)) {
    if (fwdDx < 0) left = x - 2;
    if (fwdDx > 0) right = x + 2;
    if (fwdDy < 0) top = y - 2;
    if (fwdDy > 0) bottom = y + 2;
  }
  // Clipping also keeps marks out of the neighbouring rows' bytes, which a column below 0 or past
  // the width could reach.
  if (left < 0) left = 0;
  if (top < 0) top = 0;
  if (right >= width) right = width - 1;
  if (bottom >= height) bottom = height - 1;
  for (i32 row = top; row <= bottom; ++row)
    for (i32 column = left; column <= right; ++column)
      explored[(i64)exploredRowBytes * row + column / 8] |= bitMask[column % 8];
}

// One routine serves both directions: each stream call writes the byte or replaces it with the
// stored one. When reading, the cell is cleared first, since an empty part stores nothing that
// would overwrite old content.
void Map::SerializeCell(RecordStream& stream, MapCell& cell, i32 format) {
  const int writing = stream.IsWriting();
  if (!writing) cell.Clear();
  // An empty cell is the single byte 255. That value is therefore taken as a kind, and a cell with
  // kind 0 but some side or overlay is still written out in full.
  u8 main = writing && StoredPartEmpty(cell) ? kNothing : cell.kind;
  stream.U8(main);
  if (main != kNothing) {
    cell.kind = main;
    stream.U8(cell.variant);
    stream.U8(cell.option);
    stream.U8(cell.area);
    const int noOverlay = !cell.overlayKind && !cell.overlayVariant && !cell.overlayOption;
    u8 overlay = writing && noOverlay ? kNothing : cell.overlayKind;
    stream.U8(overlay);
    if (overlay != kNothing) {
      cell.overlayKind = overlay;
      stream.U8(cell.overlayVariant);
      stream.U8(cell.overlayOption);
    }
    if (format < kSideEntryFormat) SerializeOldSides(stream, cell);
    else SerializeSideEntries(stream, cell);
  }
  // Outside the block above because formats 1 to 4 store this byte for empty cells too; skipping
  // it would shift every cell that follows.
  if (format >= 1 && format < kSideEntryFormat) stream.U8(cell.pile);
}

// Before format 5: a 255 for no sides, else all sixteen side bytes.
void Map::SerializeOldSides(RecordStream& stream, MapCell& cell) {
  const int writing = stream.IsWriting();
  // The first byte doubles as the marker: unless it is 255 it already is the kind of side 0, so
  // the kinds loop starts at 1. The bytes are grouped by field, not by side.
  u8 first = writing && SidesEmpty(cell) ? kNothing : cell.sideKind[0];
  stream.U8(first);
  if (first == kNothing) return;
  cell.sideKind[0] = first;
  for (int s = 1; s < MapCell::kSides; ++s) stream.U8(cell.sideKind[s]);
  for (int s = 0; s < MapCell::kSides; ++s) stream.U8(cell.sideArea[s]);
  for (int s = 0; s < MapCell::kSides; ++s) stream.U8(cell.decoration[s]);
  for (int s = 0; s < MapCell::kSides; ++s) stream.U8(cell.sideVariant[s]);
}

// From format 5: a flag (nonzero for no sides), then per side a 255 for an
// empty side or its four bytes.
void Map::SerializeSideEntries(RecordStream& stream, MapCell& cell) {
  const int writing = stream.IsWriting();
  // When reading, this starts as 0 and the stream replaces it.
  u8 none = writing && SidesEmpty(cell) ? 1 : 0;
  stream.U8(none);
  if (none) return;
  for (int s = 0; s < MapCell::kSides; ++s) {
    // A side with kind 0 but an area, decoration or variant is not empty and keeps its four bytes.
    // A cell with one used side takes 1 + 3 + 4 = 8 bytes here.
    u8 kind = writing && SideEmpty(cell, s) ? kNothing : cell.sideKind[s];
    stream.U8(kind);
    if (kind == kNothing) continue;
    cell.sideKind[s] = kind;
    stream.U8(cell.sideArea[s]);
    stream.U8(cell.decoration[s]);
    stream.U8(cell.sideVariant[s]);
  }
}

i32 Map::ReadGridHead(RecordStream& stream, i32 format, GridHead& head) const {
  stream.I32(head.width);
  stream.I32(head.height);
  for (int k = 0; k < kDefaultKinds; ++k) {
    stream.I32(head.kinds[k].kind);
    // The last kind, the weather, has no stored value, so five kinds take nine integers; reading a
    // tenth would put the rest out of step.
    if (k + 1 < kDefaultKinds) stream.I32(head.kinds[k].value);
  }
  if (format >= kGridExtraFormat) stream.I32(head.extra);
  // Every stored cell takes at least one byte (two while cells carry their
  // pile), so the record bounds the grid it can hold.
  const i64 count = (i64)head.width * head.height;
  // A 100 x 100 grid needs at least 20000 bytes left in format 3 and 10000 in format 5. This stops
  // a damaged size before SerializeCells allocates for it.
  const i64 minimum = count * (format >= 1 && format < kSideEntryFormat ? 2 : 1);
  const int sizeOk = head.width > 0 && head.height > 0 && count <= kMaxCells && minimum <= (i64)stream.Remaining();
  const int matchesHeader = !headerSized_ || (head.width == headerWidth_ && head.height == headerHeight_);
  return !stream.Failed() && sizeOk && matchesHeader;
}

i32 Map::SerializeCells(RecordStream& stream, i32 format) {
  GridHead head;
  const i32 headOk = ReadGridHead(stream, format, head);
  // The kinds and the extra value are taken over even when the grid is then refused. The objects
  // are looked up here, as the record holds kind numbers only.
  for (int k = 0; k < kDefaultKinds; ++k) {
    head.kinds[k].object = registry ? registry->GetKind(head.kinds[k].kind) : nullptr;
    defaultKinds[k] = head.kinds[k];
  }
  gridExtra = head.extra;
  if (!headOk) {
    DropGrid();
    return 0;
  }

  const i64 count = (i64)head.width * head.height;
  MapCell* grid = new MapCell[count];
  // The cells go into a separate array, so a record that breaks off never leaves a half-read grid
  // in the map; the old grid is dropped then as well.
  for (i64 i = 0; i < count; ++i) SerializeCell(stream, grid[i], format);
  if (stream.Failed()) {
    delete[] grid;
    DropGrid();
    return 0;
  }
  FreeCells();
  cells = grid;
  // A bitmap that fits keeps its marks. Row bytes are compared besides the total, because 8 x 4
  // and 16 x 2 both take 4 bytes but lay out their rows differently.
  width = head.width;
  height = head.height;
  // The explored bitmap always covers the grid in use.
  if (!explored || exploredSize_ != ExploredSize() || exploredRowBytes != (width + 7) / 8) AllocExplored();
  return 1;
}

// It applies the same head checks as SerializeCells and uses up the stream the same way, so the
// record must be read from its start again to load it.
i32 Map::GridReadsWhole(RecordStream& stream, i32 format) const {
  GridHead head;
  if (!ReadGridHead(stream, format, head)) return 0;
  MapCell scratch;
  for (i64 i = 0, count = (i64)head.width * head.height; i < count && !stream.Failed(); ++i)
    SerializeCell(stream, scratch, format);
  return !stream.Failed();
}

// All or nothing: on success the caller owns the array, otherwise it gets null and a count of 0.
// The extra value is handed over once the count is plausible, even if an area then fails to read.
i32 Map::ReadAreaArray(RecordStream& stream, i32 format, MapArea*& read, i32& count, i32& extra) {
  read = nullptr;
  count = 0;
  extra = 1;
  i32 stored = 0, storedExtra = 1;
  stream.I32(stored);
  stream.I32(storedExtra);
  // Each stored area takes several bytes; a count beyond what remains is
  // damage and must not size an allocation.
  if (stream.Failed() || stored < 0 || (u32)stored > stream.Remaining()) return 0;
  extra = storedExtra;
  if (stored == 0) return 1;
  MapArea* areasRead = new MapArea[stored];
  for (i32 i = 0; i < stored && !stream.Failed(); ++i) areasRead[i].Serialize(stream, format);
  if (stream.Failed()) {
    delete[] areasRead;
    return 0;
  }
  read = areasRead;
  count = stored;
  return 1;
}

i32 Map::SerializeAreas(RecordStream& stream, i32 format) {
  i32 count = 0, extra = 1;
  MapArea* read = nullptr;
  const i32 ok = ReadAreaArray(stream, format, read, count, extra);
  // The old areas go even when the read failed, so pointers from FindArea do not outlive this
  // call.
  FreeAreas();
  areas = read;
  areaCount = count;
  areaExtra = extra;
  return ok;
}

i32 Map::ReloadAreaContainers(RecordStream& stream, i32 format) {
  i32 count = 0, extra = 1;
  MapArea* read = nullptr;
  const i32 ok = ReadAreaArray(stream, format, read, count, extra);
  // Only the pile id is copied, matched by area id, so names, visibility and the rest of the live
  // areas stay as play left them. Stored areas with no live match are skipped, and a failed read
  // gives a count of 0 and changes nothing.
  for (i32 i = 0; i < count; ++i) {
    MapArea* live = FindArea(read[i].id);
    if (live) live->pile = read[i].pile;
  }
  delete[] read;
  return ok;
}

i32 Map::SerializeLinks(RecordStream& stream, i32 format) {
  // Freed up front, so each failure below leaves the map without links.
  FreeLinks();
  i32 stored = 0;
  stream.I32(stored);
  // A link takes at least four bytes: area, action and an empty text.
  if (stream.Failed() || stored < 0 || (u32)stored > stream.Remaining()) return 0;
  if (stored == 0) return 1;
  MapLink* read = new MapLink[stored];
  for (i32 i = 0; i < stored && !stream.Failed(); ++i) read[i].Serialize(stream, format);
  if (stream.Failed()) {
    delete[] read;
    return 0;
  }
  links = read;
  linkCount = stored;
  return 1;
}

// Width and height stay, which is why GetCell and FindAreaCell test the array itself; DropGrid
// clears the size too.
void Map::FreeCells() {
  delete[] cells;
  cells = nullptr;
}

void Map::FreeLinks() {
  delete[] links;
  links = nullptr;
  // FindLink trusts this count, so it must fall to 0 together with the array.
  linkCount = 0;
}

// Cells keep their area ids; FindArea gives null for them until areas are read again.
void Map::FreeAreas() {
  delete[] areas;
  areas = nullptr;
  areaCount = 0;
}
