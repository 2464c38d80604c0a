/*
 * Loads the decoration kinds from the built game data and checks that the right records end up in
 * their sprite sets. A test sets the clock first, because the hour at loading decides between day
 * and night pictures, then loads a kind and compares its pictures with fresh loads of the expected
 * records. The last test counts the copies in each set, so that a picture absent from the data
 * shows up as a low count.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "adventure/AdventureScreen.h"
#include "core/GameCoreDrawing.h"
#include "kit/Host.h"
#include "kit/NullBackend.h"
#include "mapobjects/BackgroundObject.h"
#include "mapobjects/BodyObject.h"
#include "mapobjects/Candle01Object.h"
#include "mapobjects/Candle02Object.h"
#include "mapobjects/MapObjectRegistry.h"
#include "mapobjects/NpcObject.h"
#include "mapobjects/RainObject.h"
#include "mapobjects/RoofObject.h"
#include "mapobjects/WallDecorationObject.h"
#include "mapobjects/WindowObject.h"
#include "platform/Image.h"
#include "platform/ImageLoader.h"
#include "screens/GameScreens.h"
#include "support/BuiltDataFixture.h"

namespace {

// The game started on the data the build made: the kinds load their real
// pictures.
class DecorationPictures : public BuiltDataFixture {
 protected:
  // The game must be started before the registry is reached. The shade pointer refers into the
  // registry's own table and is not freed here.
  void SetUp() override {
    BuiltDataFixture::SetUp();
    StartGame();
    shade = &game.registry->remapSets[0];
  }
  template <class T>
  T* Kind(i32 id) {
    return static_cast<T*>(game.registry->GetKind(id));
  }
  // Sets the clock outright, so going from 22 to 6 moves it back within the same day.
  void SetHour(u32 hour) { AdventureScreenOf(game)->gameTime = hour * 60; }

  // Whether two pictures hold the same pixels.
  static bool Same(const Image* a, const Image* b) {
    // A missing picture never matches, not even another missing one, so a failed load on both
    // sides cannot pass as equal.
    if (!a || !b || a->width != b->width || a->height != b->height) return false;
    return std::memcmp(a->pixels, b->pixels, (size_t)(a->width * a->height)) == 0;
  }
  // The nearest copy of record id as a kind loads it.
  bool NearestCopyIs(const Image* copy, u16 id, u32 shift) {
    DistanceSprites expected;
    u32 total = 0;
    // Loads through the same path and with the same shade set as the kind, so that scaling and
    // shading agree. The shift must be the one the kind uses, or the copies differ in size.
    game.LoadDistanceSprites(expected, id, shade, shift, nullptr, total);
    return Same(copy, expected.At(0));
  }
  static int Count(const DistanceSprites& set) {
    int n = 0;
    for (Image* image : set.images) n += image != nullptr;
    return n;
  }

  RemapSet* shade = nullptr;
};

TEST_F(DecorationPictures, AWindowWithOptionOneLoadedAtNightShowsItsNightPictures) {
  WindowObject* lit = Kind<WindowObject>(8);  // 7170: day 7170..7172, night 7173..7175
  WindowObject* plain = Kind<WindowObject>(9);
  SetHour(22);
  lit->LoadImages(shade, nullptr);
  plain->LoadImages(shade, nullptr);
  // The night records lie three above the day ones: front 7170 becomes 7173 and side 7171 becomes
  // 7174.
  EXPECT_TRUE(NearestCopyIs(lit->sprites.front.At(0), 7173, 1));
  EXPECT_TRUE(NearestCopyIs(lit->sprites.side.At(0), 7174, 1));
  // Shows that the day and night pictures really differ; otherwise the matches above would say
  // nothing about the hour.
  EXPECT_FALSE(NearestCopyIs(lit->sprites.front.At(0), 7170, 1));
  EXPECT_TRUE(NearestCopyIs(plain->sprites.front.At(0), 7180, 1)) << "no night pictures without option 1";

  // Reloaded by day it takes its day pictures again.
  lit->UnloadImages();
  EXPECT_EQ(lit->sprites.front.At(0), nullptr);
  SetHour(6);
  lit->LoadImages(shade, nullptr);
  EXPECT_TRUE(NearestCopyIs(lit->sprites.front.At(0), 7170, 1));
  EXPECT_GT(lit->imageBytes, 0);
}

TEST_F(DecorationPictures, TheCityBackdropShowsItsNightPictureAfterTheSwitch) {
  BackgroundObject* city = Kind<BackgroundObject>(22);
  SetHour(12);
  city->LoadImages(city->shadeSet, city->secondSet);
  // Separate copies for comparison, owned and deleted by this test. The backdrop's own image stays
  // with the backdrop.
  Image* day = game.imageLoader->Load(7322);
  Image* night = game.imageLoader->Load(7323);
  EXPECT_TRUE(Same(city->image, day));
  SetHour(22);
  // No LoadImages call follows: the switch itself must bring in the night picture.
  EXPECT_EQ(city->UpdateDayNight(), 1);
  EXPECT_TRUE(Same(city->image, night));
  // One byte for each pixel of the current picture, 23040 in all. The day picture must no longer
  // be counted after the switch.
  EXPECT_EQ(city->imageBytes, 192 * 120);
  delete day;
  delete night;
}

// Every picture these kinds load is in the built data.
TEST_F(DecorationPictures, EveryKindFindsEachOfItsPictures) {
  // At night, kinds with night pictures have to find those records too.
  SetHour(22);
  for (i32 id : {4, 161}) {
    RoofObject* roof = Kind<RoofObject>(id);
    roof->LoadImages(shade, nullptr);
    EXPECT_EQ(Count(roof->sprites.front), 5) << id;
    EXPECT_EQ(Count(roof->sprites.side), 5) << id;
    EXPECT_EQ(Count(roof->sprites.farSide), 3) << id;
  }
  for (i32 id : {8, 9, 10, 58}) {
    WindowObject* window = Kind<WindowObject>(id);
    window->LoadImages(shade, nullptr);
    // The three sets are summed: five front, five side and three far side copies make 13, the
    // split checked one by one for the roofs above.
    EXPECT_EQ(Count(window->sprites.front) + Count(window->sprites.side) + Count(window->sprites.farSide), 13) << id;
  }
  for (i32 id : {13, 14, 24, 139, 140, 142, 151, 152}) {
    WallDecorationObject* decoration = Kind<WallDecorationObject>(id);
    decoration->LoadImages(shade, nullptr);
    EXPECT_EQ(Count(decoration->sprites.front) + Count(decoration->sprites.side) +
                  Count(decoration->sprites.farSide),
              13)
        << id;
  }
  for (i32 id : {68, 70}) {  // webs: a side set from their own image
    WallDecorationObject* web = Kind<WallDecorationObject>(id);
    web->LoadImages(shade, nullptr);
    EXPECT_EQ(Count(web->sprites.side), 5) << id;
    // A web has neither front nor far side pictures, so these sets must stay empty rather than be
    // filled from its neighbours' records.
    EXPECT_EQ(Count(web->sprites.front) + Count(web->sprites.farSide), 0) << id;
    EXPECT_TRUE(NearestCopyIs(web->sprites.side.At(0), (u16)web->imageId, 1)) << id;
  }
  BodyObject* body = Kind<BodyObject>(12);
  body->LoadImages(shade, nullptr);
  EXPECT_EQ(Count(body->sprites.front), 5);
  for (i32 id : {153, 154}) {
    NpcObject* person = Kind<NpcObject>(id);
    person->LoadImages(shade, nullptr);
    EXPECT_EQ(Count(person->sprites), 5) << id;
  }
  Candle01Object* wallCandle = Kind<Candle01Object>(85);
  Candle02Object* hangingCandle = Kind<Candle02Object>(119);
  wallCandle->LoadImages(shade, nullptr);
  hangingCandle->LoadImages(shade, nullptr);
  for (const CandleSprites* sprites : {&wallCandle->sprites, &hangingCandle->sprites}) {
    EXPECT_EQ(Count(sprites->candle), 5);
    // The loop trusts flameCount, so the counts are checked below; a count of 0 would otherwise
    // skip every flame unnoticed.
    for (i32 k = 0; k < sprites->flameCount; ++k) EXPECT_EQ(Count(sprites->flames[k]), 5) << k;
  }
  EXPECT_EQ(wallCandle->sprites.flameCount, 3);
  EXPECT_EQ(hangingCandle->sprites.flameCount, 4);
  for (i32 id : {20, 21, 22, 25, 87, 165}) {
    BackgroundObject* backdrop = Kind<BackgroundObject>(id);
    // Backdrops load with their own pair of remap sets, not with the shared shade the other kinds
    // get.
    backdrop->LoadImages(backdrop->shadeSet, backdrop->secondSet);
    ASSERT_NE(backdrop->image, nullptr) << id;
    // A backdrop may be larger than the view, but a smaller one could not fill it.
    EXPECT_GE(backdrop->image->width, AdventureScreen::kViewWidth) << id;
    EXPECT_GE(backdrop->image->height, AdventureScreen::kViewHeight) << id;
  }
  RainObject* rain = Kind<RainObject>(51);
  rain->LoadImages(shade, nullptr);
  for (Blob* table : rain->streakTables) EXPECT_NE(table, nullptr);
  rain->UnloadImages();
  // Unloading must leave null pointers, not stale ones.
  for (Blob* table : rain->streakTables) EXPECT_EQ(table, nullptr);
}

}  // namespace
