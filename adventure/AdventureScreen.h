#pragma once
#include "adventure/AdventureScreenServices.h"

class Image;

// The adventure screen: the first-person view where the game is played.
// Its game clock, current map and message bar are the services the map
// objects use; the view, movement and battles come with their own rules.
class AdventureScreen : public AdventureScreenServices {
 public:
  void Init(GameCore* owner);

  // The picture of the last drawn view: the saved game's thumbnail, and
  // the sign that a game is in progress. None until the view is drawn.
  Image* viewImage = nullptr;
};
