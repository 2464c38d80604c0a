// The automap of the town after a short walk, in the panel and over the
// screen, on the built data.
#include <gtest/gtest.h>


#include "platform/GameKey.h"
#include "support/GoldenFrame.h"
#include "support/TownFixture.h"

namespace {

constexpr const char* kSuite = "automap";

class AutomapGolden : public TownFixture {};

}  // namespace

TEST_F(AutomapGolden, TheTownsMapAfterAWalk) {
  Begin();
  const u32 walk[] = {kKeyUp, kKeyUp, kKeyRight, kKeyUp, kKeyUp};
  for (u32 key : walk) Key(key);
  for (int tick = 0; tick < 4; ++tick) adventure->Tick(++game.frameCounter);
  adventure->Draw();
  EXPECT_TRUE(golden::MatchesGolden(kSuite, "town_mini_map", *game.canvas));

  Key(kKeyStar);
  ASSERT_EQ(adventure->overlay, (u32)AdventureScreen::kOverlayAutomap);
  EXPECT_TRUE(golden::MatchesGolden(kSuite, "town_full_map", *game.canvas));
  // Scrolled two cells west and back to the party.
  Key(kKeyLeft);
  Key(kKeyLeft);
  EXPECT_TRUE(golden::MatchesGolden(kSuite, "town_full_map_scrolled", *game.canvas));
  Key(kKeyAction);
  EXPECT_TRUE(golden::MatchesGolden(kSuite, "town_full_map", *game.canvas));
  Key(kKeyStar);
  EXPECT_EQ(adventure->overlay, (u32)AdventureScreen::kOverlayNone);
}

// The town as a party that has walked every street sees it: every kind the
// town places has its symbol on the map.
TEST_F(AutomapGolden, TheWholeTownExplored) {
  Begin();
  for (i32 y = 0; y < town->height; ++y)
    for (i32 x = 0; x < town->width; ++x) town->MarkExplored(x, y);
  Key(kKeyStar);
  ASSERT_EQ(adventure->overlay, (u32)AdventureScreen::kOverlayAutomap);
  EXPECT_TRUE(golden::MatchesGolden(kSuite, "town_explored", *game.canvas));
}

// A map whose magic forbids mapping: "denied" in the panel's square, and
// the full map's refusal under its title and clock.
TEST_F(AutomapGolden, AMapThatForbidsMappingSaysSo) {
  Begin();
  town->defaultKinds[Map::kNoMapping].kind = 1;
  adventure->Draw();
  EXPECT_TRUE(golden::MatchesGolden(kSuite, "mapping_denied_mini_map", *game.canvas));
  Key(kKeyStar);
  ASSERT_EQ(adventure->overlay, (u32)AdventureScreen::kOverlayAutomap);
  EXPECT_TRUE(golden::MatchesGolden(kSuite, "mapping_denied_full_map", *game.canvas));
}
