/*
 * Works out which image and remap records the map-object catalogue needs, without building any
 * object. The image list walks the kind table in id order: the class of a kind selects a table of
 * offsets, which are added to the kind's image id, then come night pictures and last the records
 * named by fixed constants. Everything passes through Add, where the first request for a record
 * wins, so the walking order decides which kind a shared picture is listed under. The offsets and
 * extra records have to stay in step with what the classes and the kind setters load.
 */
#include "mapobjects/MapObjectImageRecords.h"

#include "mapobjects/MapObjectKinds.h"
#include "mapobjects/MapObjectRegistry.h"
#include "platform/RecordIds.h"

namespace {

// One record of a class, relative to the kind's image id.
struct ClassRecord {
  // Added to the kind's image id: kind 1 has image 7100, so offsets 0 to 2 of kWallMounted name
  // records 7100, 7101 and 7102.
  i32 offset;
  i32 minWidth, minHeight;
  i32 suggestedWidth, suggestedHeight;
  const char* what;
};

// The view one cell ahead: a front face is 168 x 102 with its top at y 6,
// a side face beside it 30 wide, a far side face (two columns out, three
// cells ahead) 25 x 45; the view itself is 192 x 120, of which the screen
// shows 176.
const ClassRecord kWallMounted[] = {
    {0, 8, 8, 56, 90, "seen from the front on a wall face"},
    {1, 4, 8, 22, 90, "on a side wall, in perspective"},
    {2, 2, 4, 10, 36, "on a far side wall, three cells ahead"},
};
// For kinds 68 and 70, whose images are 7570 and 7572. The three records of kWallMounted would
// make 68 claim 7571, which is the picture of kind 69.
const ClassRecord kSideOnly[] = {{0, 4, 8, 22, 90, "on a side wall, in perspective (its only picture)"}};
const ClassRecord kFrontOnly[] = {{0, 8, 8, 60, 60, "seen from the front"}};
const ClassRecord kFloorStanding[] = {{0, 8, 8, 80, 90, "standing on the floor, seen from the front"}};
const ClassRecord kWall[] = {
    {0, 168, 102, 168, 102, "wall face seen from the front"},
    {1, 12, 120, 12, 120, "wall beside the party (view x 0..12), first variant"},
    {2, 12, 120, 12, 120, "wall beside the party, second variant"},
    {3, 30, 102, 30, 102, "side face one cell ahead, first variant"},
    {4, 30, 102, 30, 102, "side face one cell ahead, second variant"},
    {5, 25, 45, 25, 45, "side face of the outer columns three cells ahead"},
};
const ClassRecord kBrickDoor[] = {
    {0, 168, 102, 168, 102, "wall face with the door opening"},
    {1, 120, 120, 192, 120, "the door seen from inside its own cell"},
};
const ClassRecord kBackdrop[] = {{0, 176, 120, 192, 120, "backdrop behind the whole view"}};
const ClassRecord kRoad[] = {{0, 192, 82, 192, 82, "road surface of the whole view in perspective"}};
// Ordered as off/on pairs per face, so the offset is 2 * face + state: the side face when on is 2
// * 1 + 1 = 3, record 7843 for kind 45.
const ClassRecord kLever[] = {
    {0, 4, 8, 20, 40, "front, off"}, {1, 4, 8, 20, 40, "front, on"}, {2, 2, 8, 10, 40, "side, off"},
    {3, 2, 8, 10, 40, "side, on"},   {4, 2, 4, 6, 16, "far side, off"}, {5, 2, 4, 6, 16, "far side, on"},
};
// With options 1 a lever's off and on share one picture per face.
const ClassRecord kLeverShared[] = {
    {0, 4, 8, 20, 40, "front"}, {1, 2, 8, 10, 40, "side"}, {2, 2, 4, 6, 16, "far side"},
};
const ClassRecord kButton[] = {
    {0, 4, 4, 20, 20, "front"},      {1, 2, 2, 8, 8, "front knob"}, {2, 2, 4, 8, 20, "side"},
    {3, 2, 2, 4, 8, "side knob"},    {4, 2, 2, 4, 10, "far side"},
};
const ClassRecord kWell[] = {
    {0, 40, 40, 110, 90, "well"},     {1, 8, 4, 60, 16, "water, frame 1"}, {2, 8, 4, 60, 16, "water, frame 2"},
    {3, 8, 4, 60, 16, "water, frame 3"}, {4, 8, 4, 60, 16, "water, frame 4"},
};
const ClassRecord kCandle01[] = {
    {0, 4, 8, 14, 30, "wall candle"}, {1, 2, 2, 8, 12, "flame 1"}, {2, 2, 2, 8, 12, "flame 2"},
    {3, 2, 2, 8, 12, "flame 3"},
};
const ClassRecord kCandle02[] = {
    {0, 4, 8, 20, 30, "hanging candle"}, {1, 2, 2, 8, 12, "flame 1"}, {2, 2, 2, 8, 12, "flame 2"},
    {3, 2, 2, 8, 12, "flame 3"},         {4, 2, 2, 8, 12, "flame 4"},
};
const ClassRecord kTwoStates[] = {{0, 8, 8, 60, 40, "first state"}, {1, 8, 8, 60, 40, "second state"}};
const ClassRecord kDoorFrame[] = {{0, 60, 80, 72, 87, "door leaf filling the opening"}};
const ClassRecord kTrap[] = {{0, 20, 8, 100, 30, "trap on the floor"}, {1, 4, 8, 8, 80, "blade"}};

struct Records {
  const ClassRecord* list;
  int count;
};
// Taking the array by reference lets the compiler deduce N, so the count follows the table when
// rows are added or removed.
template <int N>
Records Of(const ClassRecord (&list)[N]) {
  return {list, N};
}

// Chooses the offset table by class, with options or id splitting a class whose kinds have
// different picture sets. The result points at static tables, so it stays valid and must not be
// freed.
Records ClassRecords(const MapObjectKindInfo& kind) {
  switch (kind.objectClass) {
    case kClassHouseDoor:
      // Options 1 is the prisoner, kind 11, with the front picture 7220 alone. A count of 1 stops
      // before 7221, which belongs to kind 12.
      return kind.options == 1 ? Records{kWallMounted, 1} : Of(kWallMounted);
    case kClassRoof:
    case kClassWindow:
    case kClassCrack:
    case kClassWallTrap:
    case kClassShelf: return Of(kWallMounted);
    case kClassWallDecoration: return kind.options == 1 ? Of(kSideOnly) : Of(kWallMounted);
    // The exit hole is drawn on a wall face and needs the three perspective pictures; stairs and
    // the ladder have one. NewObjectOfClass singles out the same id.
    case kClassStairs: return kind.id == 123 ? Of(kWallMounted) : Of(kFrontOnly);
    case kClassWall: return Of(kWall);
    case kClassBrickDoor: return Of(kBrickDoor);
    case kClassBackground: return Of(kBackdrop);
    case kClassRoad: return Of(kRoad);
    case kClassLever: return kind.options == 1 ? Of(kLeverShared) : Of(kLever);
    case kClassButton: return Of(kButton);
    case kClassWell: return Of(kWell);
    case kClassCandle01: return Of(kCandle01);
    case kClassCandle02: return Of(kCandle02);
    case kClassFloorSwitch:
    case kClassWeb:
    case kClassEgg: return Of(kTwoStates);
    case kClassDoorFrame: return Of(kDoorFrame);
    case kClassTrap: return Of(kTrap);
    case kClassScenery:
    case kClassHole:
    case kClassFruitBush:
    case kClassTree:
    case kClassHerbFlower:
    case kClassPassageTree:
    case kClassTreeGroup:
    case kClassStatue:
    case kClassStand:
    case kClassSphereStand:
    case kClassSphereMarker:
    case kClassSpellTrap:
    case kClassTeleport: return Of(kFloorStanding);
    case kClassShelf02:
    case kClassBody:
    case kClassSign:
    case kClassBarrel:
    case kClassNpc: return Of(kFrontOnly);
    // A count of 0 skips the class loop, but such a kind can still get records from
    // AddExtraRecords, as the wall of force does.
    default: return {nullptr, 0};  // rain, positions, secret switches, walls of force, map exits
  }
}

// Appends a record unless it is already listed. The earlier entry keeps its kind, sizes and text:
// 7300 is asked for by kind 17 as a door handle and later by kind 46 as a lever front, and the
// door's entry stays.
void Add(std::vector<ImageRecordNeed>& needs, i32 id, u8 kind, i32 minW, i32 minH, i32 w, i32 h, const char* what) {
  // The upper bound protects the cast to u16 below, where 0x10000 would wrap to 0.
  if (id <= 0 || id > 0xFFFF) return;  // id 0 is no picture, never a record
  for (const ImageRecordNeed& need : needs) {
    if (need.recordId == id) return;
  }
  needs.push_back({(u16)id, kind, minW, minH, w, h, what});
}

// Records named by the builder's setters and the classes' fixed ids.
void AddExtraRecords(std::vector<ImageRecordNeed>& needs, const MapObjectKindInfo& kind) {
  u8 id = kind.id;
  switch (kind.objectClass) {
    case kClassBrickDoor: {
      for (i32 torch = 0; torch < kTorchFlameCount; ++torch)
        Add(needs, kTorchFlameFirstRecord + torch, id, 2, 4, 10, 20, "torch flame frame");
      // The handle and the lock are the small lever's and the keyhole's pictures.
      const i32 handle = MapObjectKindInfoFor(46)->imageId, lock = MapObjectKindInfoFor(86)->imageId;
      // Looked up through kinds 46 and 86, these are 7300, 7301 and 7310, so a new image id for
      // either kind moves the doors' pictures with it.
      Add(needs, handle, id, 2, 2, 12, 20, "door handle");
      Add(needs, handle + 1, id, 2, 2, 12, 20, "door handle turning");
      Add(needs, lock, id, 2, 2, 12, 20, "door lock");
      break;
    }
    case kClassHole:
      // The upward holes 143 and 144 share this class but have no cover, just as ApplySetters
      // gives them none.
      if (id == 28) Add(needs, kHole01CoverRecord, id, 8, 4, 90, 30, "hole cover");
      if (id == 30) Add(needs, kHole03CoverRecord, id, 8, 4, 60, 20, "hole cover");
      break;
    case kClassFruitBush: Add(needs, kFruitRecord, id, 2, 2, 8, 8, "fruit"); break;
    case kClassTeleport: Add(needs, kTeleportSparkleRecord, id, 1, 1, 5, 5, "sparkle"); break;
    case kClassWallOfForce: Add(needs, kTeleportSparkleRecord, id, 1, 1, 5, 5, "spark"); break;
    case kClassSpellTrap:
      Add(needs, id == 79 ? kPoolSparkleRecord : kRuneTrapSparkleRecord, id, 1, 1, 6, 6, "sparkle");
      break;
    case kClassWall: {
      // Has to name the same walls and records as the SetDecorationImage calls in ApplySetters.
      // House walls 6, 7 and 162 match no row and add nothing.
      static const struct { u8 kind; i32 image; } kDecorations[] = {{48, kBlueBrickSwitchRecord},
                                                                    {49, kBrownBrickSwitchRecord},
                                                                    {50, kGranularSwitchRecord},
                                                                    {166, kGreenBrickSwitchRecord}};
      for (const auto& decoration : kDecorations) {
        if (decoration.kind != id) continue;
        Add(needs, decoration.image, id, 4, 4, 24, 24, "wall switch, off");
        Add(needs, decoration.image + 1, id, 4, 4, 24, 24, "wall switch, on");
      }
      break;
    }
    case kClassRoad: {
      // The road's masks are shared by both road kinds.
      for (i32 mask = 0; mask < kRoadMaskCount; ++mask)
        Add(needs, kRoadMaskFirstRecord + mask, id, 2, 2, 16, 10, "road edge mask");
      break;
    }
    default: break;
  }
}

}  // namespace

void ListMapObjectImageRecords(std::vector<ImageRecordNeed>& needs) {
  needs.clear();
  const MapObjectKindInfo* table = MapObjectKindTable();
  for (int i = 0; i < kMapObjectKindCount; ++i) {
    const MapObjectKindInfo& kind = table[i];
    Records records = ClassRecords(kind);
    for (int r = 0; r < records.count; ++r) {
      const ClassRecord& record = records.list[r];
      // Add rejects id 0 alone; without this check an image id of 0 plus an offset of 1 would be
      // listed as record 1.
      if (kind.imageId == 0) break;
      Add(needs, kind.imageId + record.offset, kind.id, record.minWidth, record.minHeight, record.suggestedWidth,
          record.suggestedHeight, record.what);
    }
    // Windows with option 1 and the night backdrop have night pictures
    // after their day ones.
    if (kind.objectClass == kClassWindow && kind.options == 1) {
      // Night pictures follow the three day ones in the same order: kind 8 has 7170 to 7172 by day
      // and 7173 to 7175 by night, with equal sizes.
      for (int r = 0; r < 3; ++r) {
        Add(needs, kind.imageId + 3 + r, kind.id, kWallMounted[r].minWidth, kWallMounted[r].minHeight,
            kWallMounted[r].suggestedWidth, kWallMounted[r].suggestedHeight, "the same at night");
      }
    }
    // Kind 22 is the one backdrop with options 1: 7322 is its day picture and 7323 its night one.
    if (kind.objectClass == kClassBackground && kind.options == 1) {
      Add(needs, kind.imageId + 1, kind.id, 176, 120, 192, 120, "backdrop at night");
    }
    AddExtraRecords(needs, kind);
  }
}

void ListMapObjectRemapRecords(std::vector<u16>& ids) {
  ids.clear();
  for (int set = 0; set < MapObjectRegistry::kRemapSets; ++set) {
    for (int i = 0; i < 5; ++i) ids.push_back((u16)(ShadingSetRecord(set) + i));
  }
  // Starts at 1 because slot 0 has no record listed, so the variants number one less than
  // kColourSlots.
  for (int n = 1; n < MapObjectRegistry::kColourSlots; ++n) ids.push_back((u16)ColourVariantRecord(n));
  for (u16 streak = 0; streak < kRainStreakCount; ++streak) ids.push_back((u16)(kRainStreakFirstRecord + streak));
}
