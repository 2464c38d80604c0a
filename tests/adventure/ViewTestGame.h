#pragma once
#include <cstring>
#include <string>
#include <vector>

#include "adventure/AdventureScreen.h"
#include "core/Map.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObject.h"
#include "mapobjects/MapObjectRegistry.h"
#include "platform/Canvas.h"
#include "screens/GameScreens.h"
#include "support/TestGame.h"

// One call a recording object received.
struct ObjectCall {
  std::string what;  // "draw", "animate" or "hook"
  i32 kind;
  i32 areaId;  // 0 for none
  i32 depth, column, face, side, parity;
  i32 clipLeft, clipRight;  // the view clip while it was called
};

// A map object that writes down every Draw, Animate and OnPartyCell it
// gets, in one list shared by the kinds of a test. Animate and the hook
// answer what the test sets.
class RecordingObject : public MapObject {
 public:
  RecordingObject(i32 kind, std::vector<ObjectCall>* calls) : calls_(calls) { kindId = kind; }

  void Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) override {
    Record("draw", area, depth, column, face, side, parity);
  }
  i32 Animate(MapArea* area, MapCell* cell, i32 side, Image* image, i32 depth, i32 column, i32 face, i32 x,
              i32 y) override {
    Record("animate", area, depth, column, face, side, 0);
    return animateResult;
  }
  i32 OnPartyCell(MapArea* area, MapCell* cell, u32* redraw) override {
    Record("hook", area, 0, 0, 0, 0, 0);
    return hookResult;
  }

  i32 animateResult = 0;
  i32 hookResult = 0;

 private:
  void Record(const char* what, MapArea* area, i32 depth, i32 column, i32 face, i32 side, i32 parity) {
    ObjectCall call{what, kindId, area ? area->id : 0, depth, column, face, side, parity, 0, 0};
    // The probe is drawn by the adventure screen itself.
    if (const AdventureScreen* screen = static_cast<const AdventureScreen*>(adventure)) {
      call.clipLeft = screen->clipLeft;
      call.clipRight = screen->clipRight;
    }
    calls_->push_back(call);
  }
  std::vector<ObjectCall>* calls_;
};

// A test game whose adventure screen draws into a cleared Canvas: the
// registry holds no kinds until a test puts its own in (the game deletes
// them with the registry), and the Canvas starts all index 0.
class ViewTestGame : public TestGame {
 public:
  ViewTestGame() {
    game.registry = new MapObjectRegistry;
    game.registry->kinds = new MapObject*[MapObjectRegistry::kKindSlots]();
    game.colours[1] = ColourEntry{255, 255, 255, kWhite};
    PutScreen(game, new AdventureScreen);
    adventure = AdventureScreenOf(game);
    adventure->game = &game;
    std::memset(game.canvas->frameBuffer, 0, Canvas::kPixelCount);
  }

  // The palette index that stands for white (the shared key colour).
  static constexpr u8 kWhite = 250;

  u8 Pixel(i32 x, i32 y) const { return game.canvas->frameBuffer[y * Canvas::kWidth + x]; }
  i32 NonZeroPixels() const {
    i32 n = 0;
    for (i32 i = 0; i < Canvas::kPixelCount; ++i) n += game.canvas->frameBuffer[i] != 0;
    return n;
  }

  // Puts a recording object in as kind id; the registry owns it.
  RecordingObject* AddKind(i32 id, i32 classCode = 0, u32 flags = 0) {
    RecordingObject* object = new RecordingObject(id, &calls);
    object->classCode = classCode;
    object->flags = flags;
    object->adventure = adventure;
    delete game.registry->kinds[id];
    game.registry->kinds[id] = object;
    return object;
  }

  // Makes the map current: w x h empty cells, areas 1..areaCount (all
  // visible), the party at (x, y) facing north.
  Map& MakeMap(i32 w, i32 h, i32 areaCount, i32 x, i32 y) {
    map.Init(&game);
    map.width = w;
    map.height = h;
    map.cells = new MapCell[(size_t)(w * h)]();
    map.AllocExplored();
    map.areas = new MapArea[(size_t)areaCount];
    map.areaCount = areaCount;
    for (i32 i = 0; i < areaCount; ++i) map.areas[i].id = (u8)(i + 1);
    map.partyX = x;
    map.partyY = y;
    adventure->currentMap = &map;
    return map;
  }
  MapArea& Area(i32 id) { return map.areas[id - 1]; }

  Map map;
  AdventureScreen* adventure = nullptr;
  std::vector<ObjectCall> calls;
};
