/*
 * Creates the canvas on the null backend before SetUp, which sets that canvas's palette and builds
 * the fonts.
 */
#include "support/TextTestServices.h"

#include "platform/Canvas.h"
#include "platform/RecordIds.h"

TextTestServices::TextTestServices() {
  kit::SetCurrent(&backend);
  game.canvas = new Canvas;
  game.canvas->Init(&game);
  game.canvas->Create(kBasePaletteRecord);
  SetUp(&game);
}

TextTestServices::~TextTestServices() { kit::SetCurrent(nullptr); }
