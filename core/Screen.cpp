/*
 * Records a screen's arguments and the frame it was entered in, and holds the game's ticks around
 * switches.
 */
#include "core/Screen.h"

#include "core/GameCore.h"

void Screen::Enter(uintptr_t a1, uintptr_t a2) {
  arg1 = a1;
  arg2 = a2;
  MarkFrame();
  if (game) game->tickHold = 1;
}

void Screen::Leave(u32 nextId) {
  if (game) game->tickHold = 1;
}

void Screen::MarkFrame() { markedFrame = game ? game->frameCounter : 0; }

int Screen::IsSameFrame() const { return game && game->frameCounter == markedFrame; }
