#pragma once
#include "mapobjects/ScriptMethods.h"
#include "platform/ColourVariant.h"
#include "platform/RemapSet.h"
#include "platform/Types.h"

class Canvas;
class GameCore;
class MapObject;

// The twelve tables, by view depth 0..5, from which map objects, monsters
// and spell effects place their pictures in the first-person view.
constexpr int kGeometryTables = 12;
constexpr int kGeometryDepths = 6;

// The game's catalogue of map-object kinds: one prototype object per kind,
// the distance-shading remap sets their pictures are loaded with, the
// colour variants map cells name, the view geometry and the script method
// names.
class MapObjectRegistry {
 public:
  static constexpr int kRemapSets = 7;
  static constexpr int kKindSlots = 167;
  static constexpr int kColourSlots = 173;
  static constexpr int kMethodNames = 28;

  MapObjectRegistry();
  ~MapObjectRegistry();
  MapObjectRegistry(const MapObjectRegistry&) = delete;
  MapObjectRegistry& operator=(const MapObjectRegistry&) = delete;

  // Loads the sets and variants through the game's Canvas and builds every
  // kind. Images are not loaded here.
  void Build(GameCore* game);

  // The prototype of kind 1..166; null for any other number.
  MapObject* GetKind(i32 kind) const;
  // Variant 1..172; null for any other number (0 in a cell means none).
  ColourVariant* GetColour(i32 n) const;
  // The bit of the first method name equal to name ignoring case; 0 for
  // none.
  static u32 FindScriptMethod(const char* name);

  // Entry depth of geometry table table. The tables are one flat array in
  // table order, so depth 6 of a table is depth 0 of the next one; a read
  // beyond the last table's depth 5 gives that depth-5 value.
  i32 GetGeometry(i32 table, i32 depth) const;

  void ClearNeeded();
  // Unloads every loaded kind that is not needed or was shaded by another
  // set; answers how many needed kinds wait to be loaded.
  i32 UnloadUnneeded(RemapSet* shade);
  // Loads the needed kinds, one progress step each.
  void LoadNeeded(RemapSet* first, RemapSet* second);

  RemapSet remapSets[kRemapSets];
  MapObject** kinds;
  i32 geometry[kGeometryTables][kGeometryDepths];
  ColourVariant colours[kColourSlots];
  GameCore* game;
  Canvas* canvas;
  ScriptMethodName methodNames[kMethodNames];

 private:
  void BuildKinds();
  void FreeKinds();
};

// The record ids of the registry's remap data: shading set i starts at
// ShadingSetRecord(i) (five records each), colour variant n (1..172) is
// ColourVariantRecord(n) with the name ColourVariantName(n).
u32 ShadingSetRecord(int set);
u32 ColourVariantRecord(int n);
const char* ColourVariantName(int n);
