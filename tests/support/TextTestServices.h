#pragma once
#include "kit/NullBackend.h"
#include "support/TestServices.h"
#include "support/TextScene.h"

// The platform tests' text fixture: a Canvas without game data on the null
// backend, readied for text as TextScene says.
class TextTestServices : public TextScene {
 public:
  TextTestServices();
  ~TextTestServices();

  kit::NullBackend backend;
  TestServices game;
};
