#include "support/TextTestGame.h"

// The images are the game's from here on: its Shutdown frees them.
TextTestGame::TextTestGame() {
  SetUp(&game);
  game.frameFill = Solid(16, 16, Cube(1, 1, 2));
  game.frameEdgeA = Solid(176, 226, Cube(4, 3, 0));
  game.frameEdgeB = Solid(176, 226, Cube(3, 2, 0));
  game.softKeyLeft = Solid(176, 216, Cube(2, 1, 0));
  game.softKeyRight = Solid(176, 14, Cube(0, 1, 2));
  game.softKeyCentre = Solid(100, 14, Cube(0, 2, 0));
}
