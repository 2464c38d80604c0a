#pragma once
#include <cstring>
#include <vector>

#include "core/GameCore.h"
#include "adventure/AdventureScreen.h"
#include "platform/Canvas.h"
#include "screens/TitleScreen.h"
#include "support/BuiltDataFixture.h"

// A screen test on the built data: the whole game started, a screen
// entered, keys pressed in later frames and ticks run as the loop runs them.
class ScreenTestFixture : public BuiltDataFixture {
 protected:
  // Starts the game and enters the screen, then steps past the frame of
  // its entry so that keys count.
  void Open(u32 id) {
    StartGame();
    game.SetScreen(id);
    ++game.frameCounter;
  }
  u32 Press(u32 key) {
    Screen* before = game.current;
    u32 extra = 0;
    game.HandleKey(key, &extra);
    ++game.frameCounter;
    return game.current == before ? 0 : 1;
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) game.Tick();
  }
  u8 IndexOf(u8 r, u8 g, u8 b) const { return game.canvas->NearestColour(r, g, b); }
  // Pixels of one palette index inside a rectangle of the frame.
  int CountIn(i32 x, i32 y, i32 w, i32 h, u8 index) const {
    int n = 0;
    const Canvas& canvas = *game.canvas;
    for (i32 row = y; row < y + h && row < canvas.height; ++row)
      for (i32 col = x; col < x + w && col < canvas.width; ++col)
        if (canvas.frameBuffer[row * canvas.width + col] == index) ++n;
    return n;
  }
  std::vector<u8> Frame() const {
    const u8* pixels = game.canvas->frameBuffer;
    return std::vector<u8>(pixels, pixels + game.canvas->width * game.canvas->height);
  }
};
