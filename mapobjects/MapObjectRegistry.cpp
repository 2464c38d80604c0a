/*
 * Builds and owns the shared prototype object of each map-object kind, together with the remap
 * sets, colour variants, view geometry and script method names that go with them. Constant tables
 * at the top feed Build, which copies or loads them into the registry's members; lookups by number
 * then check their range before touching an array. Picture memory is managed by a cycle over the
 * prototypes' needed and loaded flags: ClearNeeded resets the marks, UnloadUnneeded drops stale
 * images once kinds have been marked again, and LoadNeeded fills the gaps.
 */
#include "mapobjects/MapObjectRegistry.h"

#include "core/GameCore.h"
#include "mapobjects/MapObject.h"
#include "mapobjects/MapObjectKinds.h"
#include "platform/TextHelpers.h"

namespace {

// Record id and name of the map-object colour variants 1..172.
struct ColourRecord {
  u16 id;
  const char* name;
};
// Position decides the variant number, not the record id: entry n - 1 is variant n, and ids are
// not in rising order (variant 42 is 5622, variant 43 is 5750). Inserting or sorting entries would
// renumber the variants that map cells name. Colour names repeat, so a name alone does not
// identify a variant.
const ColourRecord kColourRecords[MapObjectRegistry::kColourSlots - 1] = {
    {5500, "green"},
    {5501, "brown"},
    {5502, "gray"},
    {5510, "blue"},
    {5511, "red"},
    {5520, "blue"},
    {5521, "green"},
    {5522, "gray"},
    {5523, "yellow"},
    {5530, "brown"},
    {5531, "gray"},
    {5532, "red"},
    {5533, "green"},
    {5540, "blue"},
    {5541, "brown"},
    {5542, "gold"},
    {5543, "green"},
    {5544, "red"},
    {5545, "purple"},
    {5550, "blue"},
    {5551, "green"},
    {5560, "gray"},
    {5570, "brown"},
    {5571, "gray"},
    {5572, "red"},
    {5573, "blue-gray"},
    {5574, "brown-gray"},
    {5575, "green-gray"},
    {5580, "blue"},
    {5581, "brown"},
    {5582, "green"},
    {5583, "gray"},
    {5590, "gold"},
    {5591, "brown"},
    {5600, "gray"},
    {5601, "green"},
    {5602, "red"},
    {5610, "blue"},
    {5611, "green"},
    {5620, "gray"},
    {5621, "red"},
    {5622, "green"},
    {5750, "red"},
    {5751, "gray"},
    {5630, "gray"},
    {5631, "red"},
    {5632, "brown"},
    {5633, "green"},
    {5640, "gray"},
    {5641, "green"},
    {5642, "red"},
    {5650, "blue"},
    {5651, "red"},
    {5660, "green"},
    {5661, "red"},
    {5670, "blue"},
    {5671, "gold"},
    {5672, "green"},
    {5673, "red"},
    {5680, "blue"},
    {5681, "gold"},
    {5682, "red"},
    {5690, "green"},
    {5700, "gray"},
    {5701, "green"},
    {5710, "brown"},
    {5711, "gold"},
    {5712, "red"},
    {5720, "gray"},
    {5730, "brown"},
    {5731, "gray"},
    {5732, "green"},
    {5760, "blue"},
    {5761, "brown"},
    {5762, "red"},
    {5763, "blue-gray"},
    {5764, "brown-gray"},
    {5765, "green-gray"},
    {5770, "blue"},
    {5771, "gold"},
    {5772, "green"},
    {5780, "blue"},
    {5781, "brown"},
    {5782, "green"},
    {5790, "gold"},
    {5791, "gray"},
    {5792, "red"},
    {5800, "gold"},
    {5801, "gray"},
    {5802, "red"},
    {5810, "blood"},
    {5811, "dark"},
    {5812, "light"},
    {5813, "poison"},
    {5814, "yellow"},
    {5820, "brown"},
    {5821, "gray"},
    {5822, "red"},
    {5823, "yellow"},
    {5830, "gray"},
    {5840, "brown"},
    {5841, "gray"},
    {5850, "blue"},
    {5851, "brown"},
    {5852, "gray"},
    {5853, "light"},
    {5854, "yellow"},
    {5860, "blue"},
    {5861, "brown"},
    {5862, "gray"},
    {5863, "red"},
    {5870, "blue"},
    {5871, "green"},
    {5872, "red"},
    {5873, "yellow"},
    {5880, "brown"},
    {5881, "gray"},
    {5882, "green"},
    {5883, "red"},
    {5884, "yellow"},
    {5890, "red"},
    {5891, "gray"},
    {5892, "blue"},
    {5893, "green"},
    {5900, "black"},
    {5901, "blue"},
    {5902, "brown"},
    {5903, "gray"},
    {5904, "lightblue"},
    {5905, "purple"},
    {5906, "red"},
    {5907, "yellow"},
    {5612, "purple"},
    {5613, "red"},
    {5614, "yellow"},
    {4710, "blue"},
    {4711, "brown"},
    {4712, "gray"},
    {4713, "green"},
    {4714, "lightgray"},
    {4720, "blue"},
    {4721, "brown"},
    {4722, "gray"},
    {4723, "green"},
    {4730, "blue"},
    {4731, "gold"},
    {4732, "red"},
    {4733, "yellow"},
    {4750, "brown"},
    {4751, "gray"},
    {4752, "green"},
    {4760, "gray"},
    {4761, "green"},
    {4770, "blue"},
    {4771, "gray"},
    {4772, "green"},
    {4773, "purple"},
    {4774, "red"},
    {4790, "blue"},
    {4791, "brown"},
    {4792, "gray"},
    {4793, "purple"},
    {4794, "red"},
    {4800, "blue"},
    {4801, "brown"},
    {4802, "gray"},
    {4803, "green"},
    {4804, "yellow"},
    {4840, "gray"},
    {4841, "green"},
    {4842, "red"},
    {4870, "dark!"},
};

// The last step is ten rather than five, so a set's record cannot be computed from its index.
const u16 kShadingSetRecords[MapObjectRegistry::kRemapSets] = {5300, 5305, 5310, 5315, 5320, 5325, 5335};

// Rows are tables and columns are depths. Rows 0 and 1 keep the centre column around x 96: 216
// wide from -12 at depth 0, 168 wide from 12 at depth 1. Rows 9 and 11 add up to the face's bottom
// edge, 102 + 6 = 108 at depth 1, on which NpcObject::Place stands its picture.
const i32 kGeometry[kGeometryTables][kGeometryDepths] = {
    {216, 168, 109, 72, 46, 37},  // front face width of the centre column
    {-12, 12, 42, 60, 73, 78},    // front face left x
    {0, 30, 19, 13, 8, 0},
    {0, 0, 0, 25, 16, 0},
    {0, 0, 0, 12, 17, 0},
    {0, 0, 0, 6, 15, 0},
    {0, 0, 0, 0, 23, 0},
    {0, 0, 0, 166, 153, 0},
    {18, 34, 22, 16, 9, 6},
    {0, 102, 67, 45, 28, 22},  // front face height
    {102, 80, 60, 46, 40, 38},
    {0, 6, 12, 16, 18, 20},  // front face top y
};

// The script method names in lookup order; AddHp stands twice and the
// first one answers.
struct MethodEntry {
  const char* name;
  u32 bit;
};
// Both AddHp entries carry the same bit, so the duplicate cannot change a lookup's result.
const MethodEntry kMethods[MapObjectRegistry::kMethodNames] = {
    {"IsOpened", kMethodIsOpened},   {"Open", kMethodOpen},           {"Close", kMethodClose},
    {"IsVisible", kMethodIsVisible}, {"SetHidden", kMethodSetHidden}, {"SetVisible", kMethodSetVisible},
    {"IsOn", kMethodIsOn},           {"SetOn", kMethodSetOn},         {"SetOff", kMethodSetOff},
    {"IsDead", kMethodIsDead},       {"Move", kMethodMove},           {"GetFilter", kMethodGetFilter},
    {"SetFilter", kMethodSetFilter}, {"Run", kMethodRun},             {"HaveItem", kMethodHaveItem},
    {"GetState", kMethodGetState},   {"SetState", kMethodSetState},   {"GetDamage", kMethodGetDamage},
    {"SetDamage", kMethodSetDamage}, {"GetSpell", kMethodGetSpell},   {"IsWeapon", kMethodIsWeapon},
    {"AddHp", kMethodAddHp},         {"SetFullHp", kMethodSetFullHp}, {"AddHp", kMethodAddHp},
    {"GetHp", kMethodGetHp},         {"StoreTime", kMethodStoreTime}, {"GetHourDiff", kMethodGetHourDiff},
    {"GetMinDiff", kMethodGetMinDiff},
};

}  // namespace

u32 ShadingSetRecord(int set) {
  return set >= 0 && set < MapObjectRegistry::kRemapSets ? kShadingSetRecords[set] : 0;
}

u32 ColourVariantRecord(int n) {
  return n >= 1 && n < MapObjectRegistry::kColourSlots ? kColourRecords[n - 1].id : 0;
}

// Zero has a printable name although it has no record; other numbers out of range give null, so
// callers must check before using the text.
const char* ColourVariantName(int n) {
  if (n == 0) return "(none)";
  return n >= 1 && n < MapObjectRegistry::kColourSlots ? kColourRecords[n - 1].name : nullptr;
}

MapObjectRegistry::MapObjectRegistry() : kinds(nullptr), geometry{}, game(nullptr), canvas(nullptr) {}

// The prototypes go first, while the remap sets they may point to through shadeSet still exist;
// members are destroyed only after this body ends.
MapObjectRegistry::~MapObjectRegistry() {
  FreeKinds();
  for (ScriptMethodName& entry : methodNames) {
    delete[] entry.name;
    entry.name = nullptr;
  }
}

void MapObjectRegistry::Build(GameCore* owner) {
  game = owner;
  canvas = owner ? owner->canvas : nullptr;

  for (int i = 0; i < kRemapSets; ++i) remapSets[i].Load(canvas, kShadingSetRecords[i]);

  // Slot 0 is only a named placeholder: the load loop starts at 1 and GetColour refuses 0.
  colours[0].Set(0, "(none)");
  for (int n = 1; n < kColourSlots; ++n) colours[n].Set(kColourRecords[n - 1].id, kColourRecords[n - 1].name);
  // Load receives nothing but the canvas, so each variant must already have its record id from
  // Set.
  for (int n = 1; n < kColourSlots; ++n) colours[n].Load(canvas);

  for (int t = 0; t < kGeometryTables; ++t) {
    for (int d = 0; d < kGeometryDepths; ++d) geometry[t][d] = kGeometry[t][d];
  }

  // Has to follow the loading of the remap sets, because backdrop kinds take their shading sets
  // from this registry while being built.
  BuildKinds();

  for (int i = 0; i < kMethodNames; ++i) {
    delete[] methodNames[i].name;
    methodNames[i].bit = kMethods[i].bit;
    methodNames[i].name = StrDup(kMethods[i].name);
  }
}

void MapObjectRegistry::BuildKinds() {
  FreeKinds();
  // The trailing parentheses null every slot. Ids index the array directly, leaving slot 0 empty,
  // so kKindSlots must stay at least one above kMapObjectKindCount.
  kinds = new MapObject*[kKindSlots]();
  for (int id = 1; id <= kMapObjectKindCount; ++id) {
    kinds[id] = BuildMapObjectKind(game, this, MapObjectKindInfoFor(id));
  }
}

void MapObjectRegistry::FreeKinds() {
  if (!kinds) return;
  for (int id = 1; id < kKindSlots; ++id) delete kinds[id];
  delete[] kinds;
  // Nulling the pointer makes a repeated call harmless and lets GetKind answer null until the
  // kinds are rebuilt.
  kinds = nullptr;
}

// The registry keeps ownership of the returned prototype, and a later Build deletes it.
MapObject* MapObjectRegistry::GetKind(i32 kind) const {
  if (!kinds || kind < 1 || kind >= kKindSlots) return nullptr;
  return kinds[kind];
}

ColourVariant* MapObjectRegistry::GetColour(i32 n) const {
  if (n < 1 || n >= kColourSlots) return nullptr;
  return const_cast<ColourVariant*>(&colours[n]);
}

// Searches the constant table rather than the registry's copies, so it works without a built
// registry.
u32 MapObjectRegistry::FindScriptMethod(const char* name) {
  if (!name) return 0;
  for (const MethodEntry& entry : kMethods) {
    if (StrICmp(entry.name, name) == 0) return entry.bit;
  }
  return 0;
}

// Table 0 at depth 6 is index 6, which is table 1 at depth 0, or -12. Table 11 at depth 9 gives
// 75, clamped to 71, or 20. A negative table yields the first entry whatever the depth, and the
// 64-bit index keeps large arguments from overflowing.
i32 MapObjectRegistry::GetGeometry(i32 table, i32 depth) const {
  const i32 last = kGeometryTables * kGeometryDepths - 1;
  if (table < 0) return geometry[0][0];
  if (depth < 0) depth = 0;
  i64 index = (i64)table * kGeometryDepths + depth;
  return (&geometry[0][0])[index > last ? last : index];
}

void MapObjectRegistry::ClearNeeded() {
  for (int id = 1; id < kKindSlots; ++id) {
    if (MapObject* kind = GetKind(id)) kind->needed = 0;
  }
}

i32 MapObjectRegistry::UnloadUnneeded(RemapSet* shade) {
  i32 waiting = 0;
  for (int id = 1; id < kKindSlots; ++id) {
    MapObject* kind = GetKind(id);
    if (!kind) continue;
    // Sets are compared by address. A needed kind shaded by another set is unloaded here and then
    // counted below as waiting, which relies on UnloadImages clearing loaded.
    if (kind->loaded && (kind->shadeSet != shade || !kind->needed)) kind->UnloadImages();
    if (kind->needed && !kind->loaded) ++waiting;
  }
  return waiting;
}

void MapObjectRegistry::LoadNeeded(RemapSet* first, RemapSet* second) {
  for (int id = 1; id < kKindSlots; ++id) {
    MapObject* kind = GetKind(id);
    // Loaded kinds are skipped whatever their shading, so UnloadUnneeded must run beforehand with
    // the same set as first, or old shading stays. With the marks unchanged in between, the
    // progress steps then match the count it returned.
    if (!kind || !kind->needed || kind->loaded) continue;
    kind->LoadImages(first, second);
    if (game) game->AdvanceProgress(1);
  }
}
