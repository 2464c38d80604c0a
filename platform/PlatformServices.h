#pragma once
#include "platform/ColourEntry.h"
#include "platform/GameSettings.h"
#include "platform/String.h"
#include "platform/Types.h"

class Blob;
class Canvas;
class FileSystem;
class Fonts;
class Image;
class ImageLoader;
class LzwDecoder;
class PalmDatabase;
class RandomGenerator;
class SoundPlayer;

// What platform classes need of the one game object: its services, the
// settings, the shared colours and the shared list arrows. GameCore derives
// from it, creates and owns every member; a platform class keeps a plain
// PlatformServices* named game and reaches nothing above it. The members
// are public on purpose, as GameCore's are.
class PlatformServices {
 public:
  static constexpr int kColourCount = 18;

  PlatformServices() = default;
  PlatformServices(const PlatformServices&) = delete;
  PlatformServices& operator=(const PlatformServices&) = delete;

  RandomGenerator* random = nullptr;
  Canvas* canvas = nullptr;
  LzwDecoder* lzw = nullptr;
  Fonts* fonts = nullptr;
  ImageLoader* imageLoader = nullptr;
  PalmDatabase* data = nullptr;  // the game data
  SoundPlayer* sound = nullptr;
  FileSystem* fileSystem = nullptr;
  String folder;                  // where files without a path live, ending with '/'
  Blob* scrambleTable = nullptr;  // the game data's pad for scrambled texts and images
  GameSettings settings;
  ColourEntry colours[kColourCount] = {};
  // The list arrows every ListBox shows: lit while there is more to scroll.
  Image* listUp = nullptr;
  Image* listUpOff = nullptr;
  Image* listDown = nullptr;
  Image* listDownOff = nullptr;
  u32 frameCounter = 0;  // ticks since the game began; carets blink by it
};
