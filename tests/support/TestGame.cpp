/*
 * Sets the null backend before the canvas is made and unsets it only after the game has shut down.
 */
#include "support/TestGame.h"

#include "platform/Canvas.h"
#include "platform/RecordIds.h"

TestGame::TestGame() {
  kit::SetCurrent(&backend);
  game.canvas = new Canvas;
  game.canvas->Init(&game);
  game.canvas->Create(kBasePaletteRecord);
  game.screenStack = new PointerStack<Screen>(10);
  game.screenStack->owns = 0;
}

TestGame::~TestGame() {
  game.Shutdown();
  kit::SetCurrent(nullptr);
}
