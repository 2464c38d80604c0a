#pragma once
#include <cstring>
#include <string>

#include "adventure/AdventureScreen.h"
#include "core/Map.h"
#include "mapobjects/MapObjectRegistry.h"
#include "platform/Canvas.h"
#include "support/TestGame.h"

// A test game whose adventure screen draws into a cleared Canvas: the
// registry holds no kinds until a test puts its own in (the game deletes
// them with the registry), and the Canvas starts all index 0.
class ViewTestGame : public TestGame {
 public:
  ViewTestGame() {
    game.registry = new MapObjectRegistry;
    game.registry->kinds = new MapObject*[MapObjectRegistry::kKindSlots]();
    game.colours[1] = ColourEntry{255, 255, 255, kWhite};
    game.adventureScreen = new AdventureScreen;
    adventure = game.adventureScreen;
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

  AdventureScreen* adventure = nullptr;
};
