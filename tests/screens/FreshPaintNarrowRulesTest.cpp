// The fresh-paint check leaves of the inn's and the character screen's
// frames only what the game's own redraw rules leave, and draws in its
// copy what the frame holds that a whole paint does not (the inn's
// summary, the quantity prompt). Each walk below stands where a rule of
// the check applies, or nearly: an area of the frame spoiled there, as a
// redraw left out would leave it, must be reported, where the rule before
// was wide enough to pass over it.
#include <gtest/gtest.h>

#include <ostream>

#include "content/ItemKind.h"
#include "screens/character/CharacterScreenTestGame.h"
#include "support/OpenThingWalks.h"
#include "support/SpoiledFrame.h"

namespace {

using fresh_paint::Area;

class FreshPaintNarrowRulesOffTheView;

struct SpoiledPlace {
  const char* name;
  void (*walk)(FreshPaintNarrowRulesOffTheView& test);
  // The area a left-out redraw spoils, and what the frame shows there,
  // which a fresh paint draws too.
  Area spoiled;
  const char* shows;
};

void PrintTo(const SpoiledPlace& place, std::ostream* out) { *out << place.name; }

class FreshPaintNarrowRulesOffTheView : public CharacterScreenTestGame,
                                        public ::testing::WithParamInterface<SpoiledPlace> {
 public:
  using CharacterScreenTestGame::Keys;
  using CharacterScreenTestGame::Screen;

  // Three potions in the first member's pack, the cursor on their stack.
  void OnAStackOfThree() {
    Item* first = GiveMember(0, kKindPotion, 0);
    for (int i = 1; i < 3; ++i) GiveMember(0, kKindPotion, 0);
    OpenOnMember(0);
    ASSERT_TRUE(PutCursorOn(first));
  }
  // The armourer's goods all sold out by hand, and the shop's two grids
  // turned through, as a player does: both drawn whole.
  void InAnEmptiedShop() {
    Keys(CharacterScreenTestGame::kWalkToArmourer);
    ItemList* goods = Screen().items;
    while (goods->Count() > 0) delete goods->RemoveAt(goods->Count() - 1);
    Keys("softleft softleft");
    ASSERT_EQ(Screen().view, (u32)kViewShopGoods);
    ASSERT_EQ(Screen().selectedItem, nullptr);
  }
};

TEST_P(FreshPaintNarrowRulesOffTheView, ReportARedrawLeftOutBesideTheRule) {
  const SpoiledPlace& place = GetParam();
  place.walk(*this);
  if (HasFatalFailure()) return;
  constexpr Area kNothing = {0, 0, 0, 0};
  EXPECT_EQ(DifferenceOverASpoiledArea(driver, kNothing), "") << "the walk ends on a frame a paint draws";
  EXPECT_NE(DifferenceOverASpoiledArea(driver, place.spoiled), "") << place.shows;
}

const SpoiledPlace kSpoiledPlaces[] = {
    {"a hireling's summary at the inn",
     [](FreshPaintNarrowRulesOffTheView& test) {
       test.Keys(kIntoTheTownInn);
       test.Keys("6 right");
     },
     {50, 150, 8, 8},
     "the summary of the hireling under the cursor"},
    {"a member's summary at the inn",
     [](FreshPaintNarrowRulesOffTheView& test) {
       test.Keys(kIntoTheTownInn);
       test.Keys("1");
     },
     {50, 150, 8, 8},
     "the summary of the member the digit chose"},
    {"the drop prompt's digits",
     [](FreshPaintNarrowRulesOffTheView& test) {
       test.OnAStackOfThree();
       test.Keys("6 up");
       ASSERT_EQ(test.Screen().view, (u32)kViewDropAmount);
     },
     {82, 94, 10, 12},
     "the prompt's ones digit, 2"},
    {"an emptied shop's goods, drawn whole",
     [](FreshPaintNarrowRulesOffTheView& test) { test.InAnEmptiedShop(); },
     {0, 205, 176, 12},
     "the soft keys with nothing under the cursor"},
};

INSTANTIATE_TEST_SUITE_P(Places, FreshPaintNarrowRulesOffTheView, ::testing::ValuesIn(kSpoiledPlaces));

}  // namespace
