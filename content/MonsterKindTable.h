#pragma once
#include "content/MonsterKind.h"
#include "platform/Types.h"

class ColourVariant;
class GameCore;
class RecordStream;
class RemapSet;

// The 25 monster species and the 89 monster colours, built in code once at
// start. It loads and unloads the kinds' pictures as the current map needs
// them, and reads the main world's monster data record, which may change
// the kinds' percentages and their variants.
class MonsterKindTable {
 public:
  static constexpr int kKinds = 26;  // slot 0 is empty
  static constexpr int kColours = 89;

  MonsterKindTable();
  ~MonsterKindTable();
  MonsterKindTable(const MonsterKindTable&) = delete;
  MonsterKindTable& operator=(const MonsterKindTable&) = delete;

  // The kinds (MonsterKindTableData.cpp), their variants filled up to ten,
  // and the colours' remap tables.
  void Build(GameCore* owner);

  // Kinds 1..25 and colours 0..88; null for any other number.
  MonsterKind* GetKind(u32 id);
  ColourVariant* GetColour(u32 n);

  void ClearNeeded();
  // Unloads kinds no longer needed or loaded with another set; answers the
  // needed kinds still to load, the steps LoadNeeded will advance.
  i32 UnloadUnneeded(const RemapSet* remapSet);
  void LoadNeeded(const RemapSet* remapSet);
  void UnloadAll();
  void PadVariants();
  // Record 10001 of the main world at that format version; bounded by the
  // bytes of the record.
  void Transfer(RecordStream& stream, i32 version);

  GameCore* game;
  MonsterKind kinds[kKinds];
  ColourVariant* colours;  // kColours entries, owned

 private:
  void BuildKinds();
  void BuildColours();
};
