// Golden frames of the travel list over the town square: the spell's list
// with the way back chosen, and a circle's long list scrolled down to the
// add-on world, its arrows lit.
#include <gtest/gtest.h>

#include <cstring>

#include "adventure/AdventureScreen.h"
#include "core/Party.h"
#include "core/World.h"
#include "mapobjects/MapArea.h"
#include "platform/Canvas.h"
#include "platform/GameKey.h"
#include "support/GoldenFrame.h"
#include "support/ViewTourScene.h"

namespace {

const char kSuite[] = "travel";

class TravelListFrames : public ::testing::Test {
 protected:
  // A fatal failure here makes gtest skip the test body, so no test runs on a scene that did not
  // load.
  void SetUp() override { ASSERT_TRUE(scene.Init()) << "the built data and world in " << VARNOK_BIN_DIR; }

  // Looks the stop up by name in the tour. The asserts leave only this helper, so after a failure
  // here the calling test still runs on.
  void DrawSquare() {
    for (const ViewTourStop& stop : kViewTour) {
      if (std::strcmp(stop.name, "square_north") != 0) continue;
      ASSERT_TRUE(scene.SetUp(stop));
      // Cleared first, so that nothing from an earlier frame shows through in the golden picture.
      scene.game.canvas->Clear(scene.game.colours[0].Value());
      scene.Adventure()->DrawView(0);
      return;
    }
    FAIL() << "no square_north stop";
  }
  void AddDestination(const char* title) {
    // On the heap, because the party's list holds the pointer after this function returns.
    TravelDestination* place = new TravelDestination;
    place->worldId.Assign("Varnok");
    place->title.Assign(title);
    scene.game.party->destinations.Push(place);
  }

  ViewTourScene scene;
};

TEST_F(TravelListFrames, TheListDrawsItsGoldenFramesOverTheView) {
  AdventureScreen& adventure = *scene.Adventure();
  Party& party = *scene.game.party;
  party.ClearTravelDestinations();
  party.SetReturnPoint("Varnok", "forest01", 2, 2);
  AddDestination("Town of Varnok");
  AddDestination("Old Cellar");

  DrawSquare();
  // Null opens the spell's list; the second half passes a map area for the circle's.
  adventure.OpenTravelList(nullptr);
  adventure.DrawTravelList();
  EXPECT_TRUE(golden::MatchesGolden(kSuite, "spell_list", *scene.game.canvas));

  for (const char* title : {"Forest Road", "Mill Pond", "North Gate", "Watchtower"}) AddDestination(title);
  World* frost = scene.game.FindWorldById("Frostmere");
  ASSERT_NE(frost, nullptr);
  frost->travelGroup = 0;
  MapArea circle;
  // Painting the square again wipes the first list off the canvas before the second is drawn.
  DrawSquare();
  adventure.OpenTravelList(&circle);
  ASSERT_EQ(adventure.travelEntryCount, 8u);
  // From entry 0, seven steps down reach index 7, the last of the eight; a top above 0 then proves
  // that the list scrolled.
  for (int i = 0; i < 7; ++i) adventure.TravelListKey(kKeyDown);
  EXPECT_EQ(adventure.travelList.selection, 7);
  EXPECT_GT(adventure.travelList.top, 0);
  adventure.DrawTravelList();
  EXPECT_TRUE(golden::MatchesGolden(kSuite, "circle_list_scrolled", *scene.game.canvas));
}

}  // namespace
