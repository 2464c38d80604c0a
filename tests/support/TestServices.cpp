/*
 * Frees what a platform test left in its game object. Deleting a null pointer does nothing, so
 * members the test never filled need no check; data has one because Close is called through it.
 */
#include "support/TestServices.h"

#include <initializer_list>

#include "platform/Blob.h"
#include "platform/Canvas.h"
#include "platform/FileSystem.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/ImageLoader.h"
#include "platform/LzwDecoder.h"
#include "platform/PalmDatabase.h"
#include "platform/RandomGenerator.h"
#include "platform/SoundPlayer.h"

TestServices::~TestServices() {
  for (Image* arrow : {listUp, listUpOff, listDown, listDownOff}) delete arrow;
  delete fonts;
  delete canvas;
  delete imageLoader;
  delete lzw;
  delete sound;
  delete random;
  delete scrambleTable;
  if (data) data->Close();
  delete data;
  delete fileSystem;
}
