// The bartender the inn draws is the person the talk shows: Frostmere's
// figure behind the counter, drawn by the screen through the inn's tint,
// has her portrait's hair, skin and dress.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "adventure/ConversationScreen.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/ImageLoader.h"
#include "platform/RecordIds.h"
#include "screens/inn/InnScreenTestGame.h"

namespace {

struct Colour {
  int r, g, b;
};

int Distance2(Colour a, Colour b) {
  return (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b);
}

// A part of the portrait, where to take its colour, and the least share
// of the inn figure's pixels it must colour.
struct Part {
  const char* name;
  i32 x, y;
  i32 leastPercent;
};
const Part kParts[] = {
    {"hair", 10, 24, 10},  // the long hair beside her jaw
    {"skin", 14, 21, 10},  // her cheek
    {"dress", 8, 34, 25},  // the dress on her shoulder
};
// A colour farther than this from every part's is someone else's, or the
// mug's, the rag's or the outline's.
constexpr int kNear = 56;

class InnBartenderLook : public InnScreenTestGame {
 protected:
  Colour Shown(u8 index) {
    const u8* rgb = &driver.game.canvas->currentPalette[index * 3];
    return {rgb[0], rgb[1], rgb[2]};
  }
  // The frame's pixels where the counter bartender is drawn.
  std::vector<u8> CounterBartenderPixels() {
    std::vector<u8> pixels;
    for (i32 y = 30; y < 90; ++y)
      for (i32 x = 150; x < 176; ++x) pixels.push_back(driver.game.canvas->frameBuffer[y * Canvas::kWidth + x]);
    return pixels;
  }
};

TEST_F(InnBartenderLook, FrostmeresCounterShowsHerPortraitsHairSkinAndDress) {
  EnterShoreInn();
  ASSERT_EQ(Inn().openRoom, 0u);
  // A full redraw leaves the bartender to the next even tick: the room
  // alone, then with her.
  Inn().Draw();
  const std::vector<u8> room = CounterBartenderPixels();
  Keys("tick2");
  const std::vector<u8> shown = CounterBartenderPixels();

  String name;
  i32 number = 0;
  ConversationScreen::ReadPartnerText(Inn().innArea->text, name, number);
  std::unique_ptr<Image> portrait(driver.game.imageLoader->Load((u16)(kPortraitFirstRecord + number - 1)));
  ASSERT_NE(portrait, nullptr) << number;

  const size_t partCount = sizeof(kParts) / sizeof(kParts[0]);
  std::vector<Colour> looks;
  for (const Part& part : kParts) looks.push_back(Shown(portrait->pixels[part.y * portrait->width + part.x]));
  std::vector<int> counts(partCount, 0);
  int hers = 0;
  for (size_t i = 0; i < shown.size(); ++i) {
    if (shown[i] == room[i]) continue;
    ++hers;
    const Colour c = Shown(shown[i]);
    size_t nearest = 0;
    for (size_t k = 1; k < partCount; ++k)
      if (Distance2(c, looks[k]) < Distance2(c, looks[nearest])) nearest = k;
    if (Distance2(c, looks[nearest]) <= kNear * kNear) ++counts[nearest];
  }
  ASSERT_GT(hers, 0) << "the bartender is drawn";
  for (size_t k = 0; k < partCount; ++k)
    EXPECT_GE(counts[k] * 100, kParts[k].leastPercent * hers)
        << name.CStr() << "'s " << kParts[k].name << " colours " << counts[k] << " of her " << hers
        << " pixels in the inn";
}

}  // namespace
