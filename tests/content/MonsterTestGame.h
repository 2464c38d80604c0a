#pragma once
#include <cstring>

#include "adventure/ViewTestGame.h"
#include "content/MonsterInstance.h"
#include "content/MonsterKind.h"
#include "content/MonsterKindTable.h"
#include "platform/Blob.h"
#include "platform/ColourVariant.h"
#include "platform/Image.h"
#include "platform/RemapSet.h"
#include "screens/GameScreens.h"

// A view game for monsters: the view geometry the placement reads, the
// kind table, the flat flash set, the dark-grey tint and one monster
// colour with remap tables that paint every pixel in a colour of their
// own, and a test kind whose pictures are made here. Each picture is one
// palette index with a marker in its left column, so a pixel read back
// tells which set was drawn and whether it was mirrored.
class MonsterTestGame : public ViewTestGame {
 public:
  // The index of each set's pictures; the left column holds index + 100.
  static constexpr u8 kNormal = 20, kSecond = 40, kAttack = 60, kMarker = 100;
  // What the remaps turn every pixel into.
  static constexpr u8 kDarkGrey = 201, kMonsterColour = 202;
  static constexpr u8 kColourIndex = 7;  // the monster colour with a table
  static constexpr i32 kWidth = 20, kHeight = 31;

  MonsterTestGame() {
    static const i32 kCellWidth[6] = {216, 168, 109, 72, 46, 37};
    static const i32 kCellLeft[6] = {-12, 12, 42, 60, 73, 78};
    static const i32 kBandHeight[6] = {0, 102, 67, 45, 28, 22};
    static const i32 kBandTop[6] = {0, 6, 12, 16, 18, 20};
    for (int d = 0; d < 6; ++d) {
      game.registry->geometry[0][d] = kCellWidth[d];
      game.registry->geometry[1][d] = kCellLeft[d];
      game.registry->geometry[9][d] = kBandHeight[d];
      game.registry->geometry[11][d] = kBandTop[d];
    }
    game.monsterKinds = new MonsterKindTable;
    game.monsterKinds->Build(&game);
    FillTable(game.monsterKinds->GetColour(kColourIndex), kMonsterColour);
    game.allDarkGray = new ColourVariant;
    FillTable(game.allDarkGray, kDarkGrey);
    game.remapFlat = new RemapSet;
    game.remapFlat->MakeFlat();
    AdventureScreenOf(game)->drawingPass = 1;
  }

  // The test kind set up as the table would, with pictures in the sets
  // its flags give it: the second frame unless 0x1, the attack picture at
  // every depth for 0x8, else only in entry 0.
  void SetUpKind(u32 flags) {
    kind.Setup(&game, 3, 9000, flags, "Test", 0, 0, 0);
    GivePictures(kind);
  }
  static void GivePictures(MonsterKind& target) {
    for (int d = 0; d < DistanceSprites::kDepths; ++d) {
      target.normalImages.images[d] = Picture(kNormal);
      if (!(target.flags & MonsterKind::kMirroredSecondFrame)) target.secondImages.images[d] = Picture(kSecond);
      if ((target.flags & MonsterKind::kRanged) || d == 0) target.attackImages.images[d] = Picture(kAttack);
    }
    target.imagesLoaded = 1;
  }

  static Image* Picture(u8 index) {
    Image* image = new Image;
    image->AllocatePixels(kWidth, kHeight);
    std::memset(image->pixels, index, (size_t)(kWidth * kHeight));
    for (i32 y = 0; y < kHeight; ++y) image->pixels[y * kWidth] = (u8)(index + kMarker);
    return image;
  }

  static void FillTable(ColourVariant* variant, u8 value) {
    delete variant->table;
    variant->table = new Blob;
    std::memset(variant->table->Allocate(ColourVariant::kTableBytes), value, ColourVariant::kTableBytes);
  }

  // What one drawn frame showed at view (kDrawX, kDrawY): the set (its
  // index, the remap applied to the marker column), the remapped colour
  // of the body and whether the marker lies on the right.
  static constexpr i32 kDrawX = 58, kDrawY = 10;
  struct Seen {
    u8 left, right;  // the pixels of the picture's left and right columns
  };
  Seen Draw(MonsterInstance& monster, i32 depth) {
    std::memset(game.canvas->frameBuffer, 0, Canvas::kPixelCount);
    kind.DrawMonster(&monster, depth, kDrawX, kDrawY);
    const i32 x = kDrawX - AdventureScreen::kViewLeft;
    return Seen{Pixel(x, kDrawY), Pixel(x + kWidth - 1, kDrawY)};
  }

  MonsterKind kind;
};
