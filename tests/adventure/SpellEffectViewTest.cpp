// The spell effects drawn into the first-person view, with the pictures of
// the built game data: what each effect paints where, what it does without
// its pictures, and golden frames of a few.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "adventure/AdventureScreen.h"
#include "content/SpellEffectBand.h"
#include "content/SpellEffectHit.h"
#include "content/SpellEffectIcons.h"
#include "content/SpellEffectRising.h"
#include "content/SpellEffectSprite.h"
#include "content/SpellTable.h"
#include "core/GameCore.h"
#include "kit/Host.h"
#include "kit/NullBackend.h"
#include "mapobjects/MapObjectRegistry.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/ImageLoader.h"
#include "screens/GameScreens.h"
#include "support/BuiltDataFixture.h"
#include "support/SpellEffectFixture.h"
#include "support/GoldenFrame.h"
#include "support/TestGame.h"

namespace {

// The effects' fixture with the view filled with one colour.
class EffectView : public SpellEffectFixture {
 protected:
  void SetUp() override {
    SpellEffectFixture::SetUp();
    ClearView();
  }

  u8 Ground() const { return canvas->NearestColour(70, 62, 58); }
  void ClearView() {
    canvas->Clear(MakeColourValue(0, 0, 0, canvas->blackIndex));
    canvas->FillRect(0, 0, Canvas::kWidth, AdventureScreen::kViewHeight, MakeColourValue(70, 62, 58, Ground()));
  }
  u8 Pixel(i32 x, i32 y) const { return canvas->frameBuffer[y * Canvas::kWidth + x]; }
  // The rows of the view something was drawn on: first and last, -1 for none.
  void DrawnRows(i32& top, i32& bottom) const {
    top = bottom = -1;
    for (i32 y = 0; y < AdventureScreen::kViewHeight; ++y)
      for (i32 x = 0; x < Canvas::kWidth; ++x)
        if (Pixel(x, y) != Ground()) {
          if (top < 0) top = y;
          bottom = y;
          break;
        }
  }
  i32 DrawnPixels() const {
    i32 n = 0;
    for (i32 i = 0; i < Canvas::kPixelCount; ++i)
      n +=
          canvas->frameBuffer[i] != (i < Canvas::kWidth * AdventureScreen::kViewHeight ? Ground() : canvas->blackIndex);
    return n;
  }
  std::vector<u8> View() const {
    return std::vector<u8>(canvas->frameBuffer, canvas->frameBuffer + Canvas::kWidth * AdventureScreen::kViewHeight);
  }

};

TEST_F(EffectView, FlyingPicturesStandWhereTheirRuleSaysAtEveryDepth) {
  // The fireball's picture at each depth lands at PlaceAtDepth's point, in
  // view coordinates (Canvas x = view x - 8), and nowhere else.
  SpellEffectSprite* fireball = static_cast<SpellEffectSprite*>(SpellOf(kFireball)->effect);
  for (i32 d = 0; d <= 5; ++d) {
    ClearView();
    SpellOf(kFireball)->DrawEffect(d, 12);
    const Image* picture = fireball->sprites.At(SpellEffect::SpriteEntry(d));
    ASSERT_NE(picture, nullptr) << d;
    const EffectPlace at = SpellEffect::PlaceAtDepth(game.registry, d, picture->width, picture->height, 12);
    i32 minX = Canvas::kWidth, maxX = -1, top, bottom;
    DrawnRows(top, bottom);
    for (i32 y = 0; y < AdventureScreen::kViewHeight; ++y)
      for (i32 x = 0; x < Canvas::kWidth; ++x)
        if (Pixel(x, y) != Ground()) {
          minX = std::min(minX, x);
          maxX = std::max(maxX, x);
        }
    EXPECT_GE(minX, at.x - AdventureScreen::kViewLeft) << d;
    EXPECT_LE(maxX, at.x - AdventureScreen::kViewLeft + picture->width - 1) << d;
    EXPECT_GE(top, at.y) << d;
    EXPECT_LE(bottom, at.y + picture->height - 1) << d;
    EXPECT_GT(maxX - minX, picture->width / 2) << d << ": the picture is drawn";
  }
  // The remap the drawing set is gone again.
  EXPECT_EQ(canvas->remap, canvas->identity);
}

TEST_F(EffectView, TheDrainRisesSixRowsAStepForThirteenSteps) {
  Spell* drain = SpellOf(kVampiricTouch);
  const Image* picture = static_cast<SpellEffectRising*>(drain->effect)->picture;
  ASSERT_NE(picture, nullptr);
  ASSERT_EQ(drain->StartEffect(0, 0), 1u) << "the drain plays where it stops";
  // Each step draws step + the offset, so a drain that stopped one cell
  // ahead starts a step higher.
  const i32 offset = 1;
  for (i32 step = 0; step < SpellEffectRising::kSteps; ++step) {
    ClearView();
    const u32 done = drain->StepEffect(offset, 0);
    EXPECT_EQ(done, step == SpellEffectRising::kSteps - 1 ? 1u : 0u) << step;
    i32 top, bottom;
    DrawnRows(top, bottom);
    const i32 expectedTop = 120 - 6 * std::min(step + offset, 9);
    EXPECT_GE(top, expectedTop) << step;
    EXPECT_LE(top, expectedTop + 3) << step;
    EXPECT_EQ(bottom, std::min(119, expectedTop + picture->height - 1)) << step;
  }
}

TEST_F(EffectView, TheHitTurnsToTheCentreFromEitherSide) {
  // An arrow on the left is the right one mirrored about the view's centre
  // (at the depths where its picture sits on the centre exactly).
  for (i32 d : {0, 1, 4}) {
    ClearView();
    SpellOf(kPlainHit)->DrawEffect(d, 30);
    const std::vector<u8> right = View();
    ClearView();
    SpellOf(kPlainHit)->DrawEffect(d, -30);
    const std::vector<u8> left = View();
    for (i32 y = 0; y < AdventureScreen::kViewHeight; ++y)
      for (i32 x = 0; x < Canvas::kWidth; ++x)
        ASSERT_EQ(left[y * Canvas::kWidth + x], right[y * Canvas::kWidth + Canvas::kWidth - 1 - x])
            << "depth " << d << " at (" << x << ", " << y << ")";
  }
  // At offset 0 it is not mirrored: the picture as it is.
  ClearView();
  SpellOf(kPlainHit)->DrawEffect(0, 0);
  const Image* arrow = static_cast<SpellEffectHit*>(SpellOf(kPlainHit)->effect)->sprites.At(0);
  ASSERT_NE(arrow, nullptr);
  const EffectPlace at = SpellEffectHit::Place(game.registry, 0, arrow->width, arrow->height, 0);
  const u8 key = game.colours[1].index;
  for (i32 y = 0; y < arrow->height; ++y)
    for (i32 x = 0; x < arrow->width; ++x) {
      const u8 source = arrow->pixels[y * arrow->width + x];
      const u8 expected = source == key ? Ground() : source;
      ASSERT_EQ(Pixel(at.x - AdventureScreen::kViewLeft + x, at.y + y), expected) << x << "," << y;
    }
}

TEST_F(EffectView, AGivenColourTakesThePlaceOfTheSpells) {
  // Curse draws its cloud purple; given Paralyze's grey it draws as
  // Paralyze does.
  SpellOf(kCurse)->DrawEffect(1, 0);
  const std::vector<u8> purple = View();
  ClearView();
  SpellOf(kCurse)->DrawEffect(1, 0, SpellOf(kParalyze)->colour);
  const std::vector<u8> given = View();
  ClearView();
  SpellOf(kParalyze)->DrawEffect(1, 0);
  EXPECT_EQ(given, View());
  EXPECT_NE(given, purple);
}

TEST_F(EffectView, LoadingTwiceBuildsOnceAndUnloadingFreesEverything) {
  SpellEffectSprite* fireball = static_cast<SpellEffectSprite*>(SpellOf(kFireball)->effect);
  Image* nearest = fireball->sprites.At(0);
  ASSERT_NE(nearest, nullptr);
  const u32 bytes = fireball->imageBytes;
  EXPECT_GT(bytes, 60u * 60u);
  RemapSet* town = &game.registry->remapSets[1];
  spells->LoadEffectImages(town);
  EXPECT_EQ(fireball->sprites.At(0), nearest) << "the pictures stay as they were made";
  EXPECT_EQ(fireball->imageBytes, bytes);
  EXPECT_EQ(fireball->loadRemap, town);
  EXPECT_EQ(spells->UnloadEffectImages(), 5);
  for (u32 n = 1; n <= SpellTable::kEffectCount; ++n) {
    EXPECT_EQ(spells->GetEffect(n)->loaded, 0u) << n;
    EXPECT_EQ(spells->GetEffect(n)->imageBytes, 0u) << n;
  }
  for (i32 d = 0; d < DistanceSprites::kDepths; ++d) EXPECT_EQ(fireball->sprites.At(d), nullptr);
  EXPECT_EQ(static_cast<SpellEffectRising*>(SpellOf(kVampiricTouch)->effect)->picture, nullptr);
  // Unloaded, nothing is drawn.
  for (u32 id = 0; id < SpellTable::kSpellCount; ++id) SpellOf(id)->DrawEffect(1, 0);
  EXPECT_EQ(DrawnPixels(), 0);
}

TEST_F(EffectView, TheBandLeavesOutAMissingPieceAndNeedsItsFirst) {
  SpellEffectBand* band = static_cast<SpellEffectBand*>(SpellOf(kFireBlast)->effect);
  SpellOf(kFireBlast)->DrawEffect(0, 0);
  const i32 whole = DrawnPixels();
  EXPECT_GT(whole, 0);
  // Without picture 2 the pieces that would show it (pieces 2 and 7 at
  // step 0) stay empty and the rest is drawn as before.
  Image* third = band->pictures[2];
  band->pictures[2] = nullptr;
  ClearView();
  SpellOf(kFireBlast)->DrawEffect(0, 0);
  for (i32 piece : {2, 7})
    for (i32 y = 0; y < AdventureScreen::kViewHeight; ++y)
      for (i32 x = 16 * piece - 8; x < 16 * piece + 8; ++x) ASSERT_EQ(Pixel(x, y), Ground()) << piece;
  EXPECT_GT(DrawnPixels(), whole / 2);
  // Without the first picture there is no height for the band: nothing.
  Image* first = band->pictures[0];
  band->pictures[0] = nullptr;
  ClearView();
  SpellOf(kFireBlast)->DrawEffect(0, 0);
  EXPECT_EQ(DrawnPixels(), 0);
  band->pictures[0] = first;
  band->pictures[2] = third;
}

TEST_F(EffectView, IconFramesDrawOnTheScreenAndOnlyTheSix) {
  SpellEffectIcons* icons = static_cast<SpellEffectIcons*>(SpellOf(kBless)->effect);
  std::vector<u8> before(canvas->frameBuffer, canvas->frameBuffer + Canvas::kPixelCount);
  for (i32 frame : {-1, 6, 100}) icons->DrawIcon(3, 124, frame, nullptr);
  // In the view they draw nothing at any depth.
  for (i32 d = 0; d <= 5; ++d) SpellOf(kBless)->DrawEffect(d, 0);
  EXPECT_EQ(std::vector<u8>(canvas->frameBuffer, canvas->frameBuffer + Canvas::kPixelCount), before);
  // Below the view, where the portraits are, each frame draws.
  for (i32 frame = 0; frame < SpellEffectIcons::kFrames; ++frame) {
    ClearView();
    icons->DrawIcon(3, 124, frame, nullptr);
    EXPECT_GT(DrawnPixels(), 0) << frame;
  }
  EXPECT_EQ(canvas->remap, canvas->identity);
}

TEST(SpellEffectsWithoutPictures, DrawNothingAndTheDrainStillEnds) {
  // No game data: every picture is missing.
  TestGame t;
  t.game.spells = new SpellTable;
  t.game.registry = new MapObjectRegistry;
  t.game.registry->Build(nullptr);
  PutScreen(t.game, new AdventureScreen);
  AdventureScreenOf(t.game)->game = &t.game;
  t.game.spells->Build(&t.game);
  RemapSet set;
  t.game.spells->LoadEffectImages(&set);
  std::memset(t.game.canvas->frameBuffer, 7, Canvas::kPixelCount);
  for (u32 id = 0; id < SpellTable::kSpellCount; ++id)
    for (i32 d = -1; d <= 6; ++d) t.game.spells->GetSpell(id)->DrawEffect(d, d * 10 - 30);
  static_cast<SpellEffectIcons*>(t.game.spells->GetEffect(4))->DrawIcon(3, 124, 2, nullptr);
  Spell* drain = t.game.spells->GetSpell(kVampiricTouch);
  drain->StartEffect(0, 0);
  u32 steps = 0;
  while (!drain->StepEffect(0, 0) && steps < 100) ++steps;
  EXPECT_EQ(steps + 1, 13u);
  for (i32 i = 0; i < Canvas::kPixelCount; ++i) ASSERT_EQ(t.game.canvas->frameBuffer[i], 7) << i;
}

// --- Golden frames ------------------------------------------------------

TEST_F(EffectView, GoldenFrames) {
  // Three flights side by side at different depths.
  SpellOf(kFireball)->DrawEffect(1, -45);
  SpellOf(kLightningBolt)->DrawEffect(2, 8);
  SpellOf(kPoisonCloud)->DrawEffect(3, 48);
  EXPECT_TRUE(golden::MatchesGolden("spell_effects", "fireball_bolt_poison", *canvas));
  // A purple cloud, arrows from both sides, holy light far off and sparks
  // at the party.
  ClearView();
  SpellOf(kCurse)->DrawEffect(2, -40);
  SpellOf(kPlainHit)->DrawEffect(1, 44);
  SpellOf(kPlainHit)->DrawEffect(3, -14);
  SpellOf(kHarmUndead)->DrawEffect(4, 20);
  SpellOf(kSparks)->DrawEffect(0, 50);
  EXPECT_TRUE(golden::MatchesGolden("spell_effects", "cloud_arrows_holy_sparks", *canvas));
  // The fire band and the drain across the view, and two icon frames on
  // the portraits' places below it, one in the healing spells' blue.
  ClearView();
  SpellOf(kFireBlast)->DrawEffect(3, 0);
  SpellOf(kVampiricTouch)->DrawEffect(6, 0);
  SpellEffectIcons* icons = static_cast<SpellEffectIcons*>(SpellOf(kBless)->effect);
  for (i32 x : {3, 137})
    canvas->FillRect(x, 124, 36, 36, MakeColourValue(90, 70, 60, canvas->NearestColour(90, 70, 60)));
  icons->DrawIcon(3, 124, 3, SpellOf(kBless)->colour);
  icons->DrawIcon(137, 124, 2, SpellOf(kHeal)->colour);
  EXPECT_TRUE(golden::MatchesGolden("spell_effects", "band_drain_icons", *canvas));
}

}  // namespace
