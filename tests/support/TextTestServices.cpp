#include "support/TextTestServices.h"

#include "platform/Canvas.h"

TextTestServices::TextTestServices() {
  kit::SetCurrent(&backend);
  game.canvas = new Canvas;
  game.canvas->Init(&game);
  game.canvas->Create(3000);
  SetUp(&game);
}

TextTestServices::~TextTestServices() { kit::SetCurrent(nullptr); }
