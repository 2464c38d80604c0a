/*
 * Shows one of two pictures at a position, the second while the button is pressed or latched.
 * Pictures are either borrowed through Init or loaded and owned through InitFromRecords, and the
 * owned flag decides whether FreeOwned deletes them. Nothing is drawn until an Init has supplied a
 * canvas.
 */
#include "platform/ImageButton.h"

#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/ImageLoader.h"
#include "platform/PlatformServices.h"

ImageButton::ImageButton()
    : game(nullptr),
      canvas(nullptr),
      loader(nullptr),
      latched(0),
      transparent(0),
      pressed(0),
      x(0),
      y(0),
      width(0),
      height(0),
      owned(0),
      image(nullptr),
      pressedImage(nullptr) {}

ImageButton::~ImageButton() { FreeOwned(); }

void ImageButton::FreeOwned() {
  if (!owned) return;
  // One picture may serve both states; the comparison keeps it from being deleted twice.
  if (pressedImage != image) delete pressedImage;
  delete image;
  image = pressedImage = nullptr;
  owned = 0;
}

void ImageButton::Init(PlatformServices* owner, i32 newX, i32 newY, Image* normal, Image* pressedImg) {
  FreeOwned();
  game = owner;
  canvas = owner ? owner->canvas : nullptr;
  loader = owner ? owner->imageLoader : nullptr;
  x = newX;
  y = newY;
  pressed = 0;
  image = normal;
  pressedImage = pressedImg;
  width = normal ? normal->width : 0;
  height = normal ? normal->height : 0;
}

void ImageButton::InitFromRecords(PlatformServices* owner, i32 newX, i32 newY, u16 recordId, u16 pressedRecordId) {
  FreeOwned();
  ImageLoader* imageLoader = owner ? owner->imageLoader : nullptr;
  Image* normal = imageLoader ? imageLoader->Load(recordId) : nullptr;
  Image* down = imageLoader ? imageLoader->Load(pressedRecordId) : nullptr;
  Init(owner, newX, newY, normal, down);
  // Set only after Init, whose FreeOwned call would clear the flag again and leave the loaded
  // pictures without an owner.
  owned = 1;
}

void ImageButton::SetImages(Image* normal, Image* pressedImg) {
  image = normal;
  pressedImage = pressedImg;
  width = normal ? normal->width : 0;
  height = normal ? normal->height : 0;
}

void ImageButton::Draw() {
  if (!canvas) return;
  const Image* shown = (pressed || latched) ? pressedImage : image;
  // The game pointer needs no test here: Init sets a canvas only when it has an owner.
  if (transparent) canvas->BlitTransparent(shown, x, y, game->colours[1].Value(), 0);
  else canvas->Blit(shown, x, y, 0);
}
