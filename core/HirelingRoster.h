#pragma once
#include "platform/Types.h"

class Character;
class GameCore;
class MapArea;
class RecordStream;

// Every character of the game: the 27 hirelings with their fixed names,
// classes, attributes, starting equipment and spells. The Party draws its
// members from here; the others wait at inns a few at a time and become
// free again after half a day of game time. GameCore owns the one roster.
class HirelingRoster {
 public:
  static constexpr i32 kHirelingCount = 27;
  // Saves made before the level-15 hirelings existed hold this many.
  static constexpr i32 kEarlyHirelingCount = 24;
  // A hireling waiting longer than this (game minutes) is free again.
  static constexpr i32 kPlacementMinutes = 720;
  static constexpr i32 kMaxListedAtInn = 5;

  HirelingRoster();
  ~HirelingRoster();
  HirelingRoster(const HirelingRoster&) = delete;
  HirelingRoster& operator=(const HirelingRoster&) = delete;

  void Init(GameCore* owner);
  void Clear();

  // The 27 hirelings of a new game with their equipment and spells.
  void CreateForNewGame();
  // Slots 24..26, the level-15 hirelings.
  void CreateLateHirelings();
  Character* FindByPortrait(u32 portraitId) const;
  Character* At(i32 slot) const;

  void MarkHired(Character* character);
  void MarkReleased(Character* character);
  void SetPlacement(MapArea* inn, Character* character);
  void ClearPlacement(Character* character);
  // Places up to n free hirelings of the inn class's pool (1..4) at the inn.
  void PlaceInInn(MapArea* inn, u32 innClass, i32 n);
  void ExpirePlacements();
  // The hirelings waiting at this inn of the current map, in slot order.
  i32 ListAtInn(MapArea* inn, Character* outCharacters[kMaxListedAtInn]) const;
  // Portraits are cached per character; nothing to free while memory is
  // never low.
  void FreePortraitsIfLowMemory();

  // The roster record: a count, then the characters. Read accepts exactly
  // 24 (the late hirelings are then made new) or 27; 0, with the roster
  // empty, for any other count or a damaged character.
  void Write(RecordStream& stream, u32 version);
  i32 Read(RecordStream& stream, u32 version);

  Character* characters[kHirelingCount];  // owned
  GameCore* game;

 private:
  // One hireling of the fixed table into its slot.
  void CreateHireling(i32 slot);
  // The starting items and spells of the slots first..last.
  void GiveStartingEquipment(i32 first, i32 last);
  void GiveStartingSpells(i32 first, i32 last);
  // The current world's id, map name and game time, for placements.
  const char* CurrentWorldId() const;
  const char* CurrentMapName() const;
  i32 CurrentGameTime() const;
};
