#pragma once
// A small world for running scripts in tests: two maps with named areas,
// a map-object kind that records what scripts ask of it, and the message
// bar of an adventure screen.
#include <functional>
#include <string>

#include "adventure/AdventureScreen.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "core/ScriptContext.h"
#include "core/ScriptEngine.h"
#include "core/ScriptValue.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObject.h"
#include "mapobjects/MapObjectRegistry.h"
#include "platform/RandomGenerator.h"
#include "platform/RecordStream.h"
#include "platform/TextHelpers.h"
#include "screens/GameScreens.h"

// Answers every script method and the three properties, logging each call
// as Name(a1|a2) and each event as Event(action), before doing what the
// base class does.
class RecordingObject : public MapObject {
 public:
  RecordingObject() {
    methodMask = 0x7ffffff;
    queryMask = kMethodIsOpened | kMethodIsOn | kMethodIsVisible;
    classCode = 2;
    actionMask = 0xffffffff;
  }
  i32 OnEvent(u32 action, MapArea* area, MapCell* cell, u32* redraw) override {
    log += "Event(" + std::to_string(action) + ")";
    lastCell = cell;
    return 0;
  }
  i32 CallMethod(MapArea* area, const char* method, ScriptValue* a1, ScriptValue* a2, ScriptValue** result) override {
    log += std::string(method) + "(" + (a1 ? a1->text.CStr() : "?") + "|" + (a2 ? a2->text.CStr() : "?") + ")";
    if (onCall) onCall(method);
    return MapObject::CallMethod(area, method, a1, a2, result);
  }
  std::string log;
  // Runs inside a method call, as a handler that reaches the game would.
  std::function<void(const char*)> onCall;
  MapCell* lastCell = nullptr;
};

// Kind 1 records; kind 2 ("lever" here) runs only SetState and GetState.
constexpr i32 kRecorderKind = 1;
constexpr i32 kNarrowKind = 2;

class ScriptWorld {
 public:
  enum AreaId : u8 { kLever = 1, kDoor1, kGate, kUpperDoor, kLowerDoor, kWolf, kSelf, kPlain, kNarrow };

  ScriptWorld() {
    SeedRandom(7);
    registry.Build(nullptr);
    delete registry.kinds[kRecorderKind];
    registry.kinds[kRecorderKind] = recorder = new RecordingObject;
    registry.kinds[kNarrowKind]->methodMask = kMethodSetState | kMethodGetState;
    registry.kinds[kNarrowKind]->queryMask = 0;
    game.registry = &registry;
    game.random = new RandomGenerator;
    adventure = new AdventureScreen;
    PutScreen(game, adventure);
    adventure->gameTime = 615;
    for (int i = 0; i < GameCore::kColourCount; ++i) game.colours[i] = ColourEntry{(u8)i, 0, 0, (u8)(100 + i)};

    MakeMap(maps[0], 4, 3);
    AddArea(maps[0], kLever, "lever", MapArea::kMapObjectArea, kRecorderKind);
    AddArea(maps[0], kDoor1, "door1", MapArea::kMapObjectArea, kRecorderKind);
    AddArea(maps[0], kGate, "gate", MapArea::kMapObjectArea, kRecorderKind);
    AddArea(maps[0], kUpperDoor, "Door", MapArea::kMapObjectArea, kRecorderKind);
    AddArea(maps[0], kLowerDoor, "door", MapArea::kMapObjectArea, kRecorderKind);
    AddArea(maps[0], kWolf, "wolf", MapArea::kMonsterArea, 3);
    AddArea(maps[0], kSelf, "self", MapArea::kPartyArea, 0);
    AddArea(maps[0], kPlain, "plain", 0, 0);
    AddArea(maps[0], kNarrow, "narrow", MapArea::kMapObjectArea, kNarrowKind);
    maps[0].GetCell(2, 1)->area = kLever;
    maps[0].GetCell(2, 1)->variant = 9;
    maps[0].GetCell(3, 2)->sideArea[1] = kDoor1;
    maps[0].GetCell(3, 2)->sideVariant[1] = 33;

    MakeMap(maps[1], 2, 2);
    AddArea(maps[1], 1, "gate", MapArea::kMapObjectArea, kRecorderKind);
    AddArea(maps[1], 2, "far", MapArea::kMapObjectArea, kRecorderKind);
    maps[1].areas[0].value = 77;

    adventure->currentMap = &maps[0];
    context.Init(&game);
    worldMaps[0] = &maps[0];
    worldMaps[1] = &maps[1];
    context.SetWorldMaps(worldMaps, 2);
    engine.Init(&game);
    Prepare(kLever, 1);
  }
  ~ScriptWorld() {
    game.registry = nullptr;
    game.scriptEngine = nullptr;
  }

  void Prepare(u8 runningId, u32 action, u32 outputMode = 0) {
    context.Prepare(Area(runningId), action, maps[0].GetCell(2, 1), outputMode);
  }
  MapArea* Area(u8 id) { return maps[0].FindArea(id); }

  // Compiles, takes the tokens, writes them to a record and reads them
  // back, as a map database stores and the game reads them.
  int StoreTokens(const char* source, PointerStack<ScriptToken>& stored) {
    if (!engine.Compile(source, &context)) return 0;
    PointerStack<ScriptToken> compiled(10);
    engine.TakeTokens(compiled);
    engine.Reset();
    RecordStream out;
    out.OpenForWrite(nullptr, nullptr, 0);
    for (i32 i = 0; i < compiled.Count(); ++i) compiled.Get(i)->Serialize(out);
    RecordStream in;
    in.OpenForRead(nullptr, out.Start(), out.Position());
    for (i32 i = 0; i < compiled.Count(); ++i) {
      ScriptToken* token = new ScriptToken;
      token->Serialize(in);
      stored.Push(token);
    }
    return !in.Failed();
  }

  GameCore game;
  MapObjectRegistry registry;
  RecordingObject* recorder = nullptr;
  AdventureScreen* adventure = nullptr;
  Map maps[2];
  Map* worldMaps[2] = {};
  ScriptContext context;
  ScriptEngine engine;

 private:
  static void MakeMap(Map& map, i32 w, i32 h) {
    map.width = w;
    map.height = h;
    map.cells = new MapCell[w * h]();
    map.areas = new MapArea[12];
    map.areaCount = 0;
  }
  static void AddArea(Map& map, u8 id, const char* name, u8 flags, u8 kind) {
    MapArea& area = map.areas[map.areaCount++];
    area.id = id;
    area.name = StrDup(name);
    area.flags = (u8)(flags | MapArea::kVisible);
    area.kind = kind;
  }
};
