#pragma once
#include "platform/Types.h"

class Canvas;
class Image;
class ImageLoader;
class PlatformServices;

// A picture that shows one of two images, normal and pressed, at a
// position. The lists use it for their scroll arrows.
class ImageButton {
 public:
  ImageButton();
  ~ImageButton();
  ImageButton(const ImageButton&) = delete;
  ImageButton& operator=(const ImageButton&) = delete;

  // Uses the images without owning them.
  void Init(PlatformServices* owner, i32 x, i32 y, Image* normal, Image* pressedImg);
  // Loads both images from the game data and owns them.
  void InitFromRecords(PlatformServices* owner, i32 x, i32 y, u16 recordId, u16 pressedRecordId);
  void SetImages(Image* normal, Image* pressedImg);
  void SetPos(i32 newX, i32 newY) { x = newX; y = newY; }
  void SetLatched(u32 flag) { latched = flag; }
  void SetTransparent(u32 flag) { transparent = flag; }
  void SetPressed(u32 flag) { pressed = flag; }
  // Draws into the Canvas; the caller presents it.
  void Draw();

  PlatformServices* game;
  Canvas* canvas;
  ImageLoader* loader;
  u32 latched;
  u32 transparent;
  u32 pressed;
  i32 x, y;
  i32 width, height;
  u32 owned;
  Image* image;
  Image* pressedImage;

 private:
  void FreeOwned();
};
