#pragma once
#include "platform/String.h"
#include "platform/Types.h"

class GameCore;
class Map;
class MapArea;
class MapObject;
class MapObjectRegistry;
class MonsterInstance;
class MonsterKind;
class MonsterKindTable;
class ScriptValue;
class World;
struct MapCell;

// The host of the script language: while a script runs it knows the
// object the script belongs to (a map object's placement, a monster's link
// or the party's own area), the action that started it and where its
// output goes. It answers the compiler's questions about names and carries
// out built-ins and method calls on the game's objects.
class ScriptContext {
 public:
  enum OutputMode : u32 {
    kOutputMessageBar = 0,
    kOutputConversation = 1,
    kOutputDropped = 2,
  };

  ScriptContext();
  ~ScriptContext();
  ScriptContext(const ScriptContext&) = delete;
  ScriptContext& operator=(const ScriptContext&) = delete;

  // Stores the game and copies its catalogue pointers; run again once the
  // catalogues exist.
  void Init(GameCore* owner);
  // What every caller sets before a run (GameCore::PrepareScript): the
  // current world and map, the running area, the action, the cell and the
  // output mode; handled goes back to 0. While the game's engine runs a
  // script, a handler that would start another one is refused: 0, and the
  // running script keeps its own state.
  i32 Prepare(MapArea* runningArea, u32 runningAction, MapCell* metCell, u32 mode);
  // The maps whose area names scripts reach, in the world's order; none
  // means the current map alone. The data builder names every map of the
  // world it builds.
  void SetWorldMaps(Map* const* list, i32 count);
  // That list (none while the current map alone is reached), for the map
  // objects that find an area by name outside a script run.
  Map* const* WorldMaps() const { return worldMaps_; }
  i32 WorldMapCount() const { return worldMapCount_; }

  // Name questions.
  MapArea* FindObject(const char* objectName);
  i32 HasObject(const char* objectName);
  u32 HasMethod(MapArea* area, const char* methodName);
  u32 HasQuery(MapArea* area, const char* propertyName);
  u32 HasMethodByName(const char* objectName, const char* methodName);
  u32 HasQueryByName(const char* objectName, const char* propertyName);

  // Calls. A null object name is the running object. An answer of 0 may
  // hand back a new value in *result, which the caller deletes.
  i32 CallMethod(const char* objectName, const char* methodName, ScriptValue* a1, ScriptValue* a2,
                 ScriptValue** result);
  // No property is ever read: always 17.
  i32 ReadProperty(const char* objectName, const char* propertyName, ScriptValue** result);

  // Built-ins.
  void RunDefaultAction();
  void ShowMessage(const char* text, ColourValue colour);
  void OpenDialog(const char* partnerName);
  void NextPage(i32 n);
  void NextState(i32 n);
  void AddAnswers(const char* first, const char* second);
  const char* GetAnswer();

  // 1 while the map the script started on is still the current one and
  // still holds its cells.
  int IsStartMapCurrent() const;
  // The cell the object was met in, or none once the map it lay in has
  // been left or unloaded during the run.
  MapCell* LiveCell() const;

  GameCore* game;
  MapObjectRegistry* registry;
  MonsterKindTable* monsterKinds;
  World* world;
  Map* map;
  MapArea* running;
  u32 action;
  MapCell* cell;
  u32 outputMode;
  u32 handled;
  String answerText;

 private:
  enum AreaKind { kAreaNone, kAreaMapObject, kAreaMonster, kAreaParty };
  static AreaKind KindOf(const MapArea* area);
  MapObject* ObjectKindOf(const MapArea* area) const;
  Map* CurrentMapOfGame() const;
  MapArea* FindWorldArea(const char* areaName) const;

  // The routes to the monsters (their kinds) and the party (through the
  // game, which holds it).
  MapArea* PartyArea() const;
  MonsterInstance* FindMonster(const MapArea* area) const;
  MonsterKind* MonsterKindOf(const MapArea* area) const;
  u32 MonsterHasMethod(MapArea* area, const char* methodName) const;
  i32 MonsterCallMethod(MapArea* area, const char* methodName, ScriptValue* a1, ScriptValue* a2,
                        ScriptValue** result);
  void MonsterDefaultAction(MapArea* area, MonsterInstance* monster, MapCell* metCell);
  u32 PartyHasMethod(MapArea* area, const char* methodName) const;
  i32 PartyCallMethod(MapArea* area, const char* methodName, ScriptValue* a1, ScriptValue* a2,
                      ScriptValue** result);

  // The conversation screen's side of a conversation.
  void StartConversation(const char* partnerName, u32 variant);
  void AppendConversationText(const char* text);
  void AddConversationAnswer(const char* text);
  const char* ConversationAnswer() const;
  void ContinueConversation(i32 n);
  void EndConversation(i32 n);

  Map* const* worldMaps_;
  i32 worldMapCount_;
  // Where the met cell lies in the start map's grid, so that it is found
  // again (or missed) after the run changed the map.
  Map* startMap_;
  MapCell* startCells_;
  i64 cellIndex_;
};
