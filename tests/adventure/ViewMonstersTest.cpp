#include <gtest/gtest.h>

#include <string>

#include "content/MonsterTestGame.h"

namespace {

// A 5 x 7 map with the party at its bottom middle looking north, and
// monsters of the table's kinds drawn with the test pictures.
class ViewMonsters : public ::testing::Test {
 protected:
  void SetUp() override {
    view.MakeMap(5, 7, 2, 2, 6);
    view.adventure->SetCurrentMap(&view.map);
    view.adventure->drawingPass = 0;
    MonsterTestGame::GivePictures(Kind());
  }
  MonsterKind& Kind() { return *view.game.monsterKinds->GetKind(kKind); }
  // The cell the view shows at (depth, column).
  MapCell& At(i32 depth, i32 column) { return *view.map.GetCell(2 + column - 2, 6 - depth); }
  // A monster of the map standing at (depth, column), in the cell's next
  // free monster byte unless kept out of the cell.
  MonsterInstance& AddMonster(u8 id, i32 depth, i32 column, u8 kind = kKind, bool inCell = true) {
    MonsterInstance* monster = new MonsterInstance;
    monster->id = id;
    monster->kind = kind;
    monster->x = (u8)(column);
    monster->y = (u8)(6 - depth);
    view.map.monsters.Push(monster);
    MapCell& cell = At(depth, column);
    if (inCell) cell.monster[cell.monster[0] ? 1 : 0] = id;
    return *monster;
  }
  static void StartPose(MonsterInstance& monster, AdventureScreen& adventure) {
    monster.flags |= MonsterInstance::kAttackPose | MonsterInstance::kHitFlash;
    monster.hitCountdown = 6;
    adventure.BeginViewAnimation();
  }

  static constexpr u8 kKind = 3;  // a melee kind standing on the floor line
  MonsterTestGame view;
};

}  // namespace

// A monster caught in its attack pose that no hot spot will draw ends the
// pose when the painting is done, each one once; a recorded one keeps it
// for its own drawing to end.
TEST_F(ViewMonsters, AttackPosesNobodyDrawsEndAfterThePainting) {
  struct Case {
    const char* name;
    u32 recordedBefore;  // hot spots already in the list
    i32 column;          // where the monster is placed
    bool keepsPose;
  };
  const Case cases[] = {
      {"drawn", 0, 2, true},
      {"dropped, the list full", AdventureScreen::kMaxHotSpots, 2, false},
      {"placed out of the view", 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdventureScreen& adventure = *view.adventure;
    MonsterInstance& monster = AddMonster((u8)(10 + adventure.busyCounter), 1, c.column, kKind, false);
    StartPose(monster, adventure);
    adventure.BeginViewAnimation();  // another animation still running
    adventure.hotSpotCount = c.recordedBefore;
    adventure.drawingPass = 1;
    Kind().PlaceMonsterInView(&monster, nullptr, 2, c.column, 2, &At(2, c.column));
    adventure.drawingPass = 0;
    adventure.EndHiddenAttackPoses();
    EXPECT_EQ((monster.flags & MonsterInstance::kAttackPose) != 0, c.keepsPose);
    EXPECT_EQ(monster.flags & MonsterInstance::kHitFlash, c.keepsPose ? MonsterInstance::kHitFlash : 0);
    EXPECT_EQ(adventure.busyCounter, c.keepsPose ? 2u : 1u);
    adventure.EndHiddenAttackPoses();
    EXPECT_EQ(adventure.busyCounter, c.keepsPose ? 2u : 1u) << "a second sweep ends nothing more";
    adventure.busyCounter = 0;
    monster.flags = 0;
  }
}

TEST_F(ViewMonsters, APaintEndsThePoseOfAMonsterOutOfSight) {
  AdventureScreen& adventure = *view.adventure;
  MonsterInstance& behind = AddMonster(4, 0, 2, kKind, false);
  behind.y = 6;
  StartPose(behind, adventure);
  MonsterInstance& idle = AddMonster(5, 0, 1, kKind, false);
  adventure.DrawView(0);
  EXPECT_EQ(behind.flags & MonsterInstance::kAttackPose, 0);
  EXPECT_EQ(adventure.busyCounter, 0u);
  EXPECT_EQ(idle.flags, 0);
}

// Every tick draws each recorded monster once more with its kind: the
// picture at the hot spot's place, the animation moved on.
TEST_F(ViewMonsters, RecordedMonstersAreDrawnAgainEveryTick) {
  AdventureScreen& adventure = *view.adventure;
  MonsterInstance& monster = AddMonster(7, 1, 2, kKind, false);
  monster.animCounter = 5;
  adventure.drawingPass = 1;
  Kind().PlaceMonsterInView(&monster, nullptr, 1, 2, 2, &At(1, 2));
  adventure.drawingPass = 0;
  ASSERT_EQ(adventure.hotSpotCount, 1u);
  const ViewRecord spot = adventure.hotSpots[0];
  for (int tick = 1; tick <= 3; ++tick) {
    std::memset(view.game.canvas->frameBuffer, 0, Canvas::kPixelCount);
    EXPECT_EQ(adventure.RunViewAnimations(1), 0u);
    EXPECT_EQ(monster.animCounter, 5 + tick);
    EXPECT_EQ(view.Pixel(spot.x - AdventureScreen::kViewLeft, spot.y), MonsterTestGame::kNormal + MonsterTestGame::kMarker);
    EXPECT_EQ(view.Pixel(spot.x - AdventureScreen::kViewLeft - 1, spot.y), 0);
  }
}

TEST_F(ViewMonsters, TheDisplayNameIsTheMonstersOwnOrItsVariants) {
  MonsterInstance& named = AddMonster(1, 1, 2, kKind, false);
  named.flags = MonsterInstance::kOwnName;
  named.name = new char[6];
  std::strcpy(named.name, "Grunt");
  MonsterInstance& plain = AddMonster(2, 1, 2, kKind, false);
  plain.variant = 1;
  AdventureScreen& adventure = *view.adventure;
  EXPECT_STREQ(adventure.MonsterDisplayName(&Kind(), &named), "Grunt");
  EXPECT_STREQ(adventure.MonsterDisplayName(&Kind(), &plain), Kind().GetVariantName(1));
  EXPECT_STRNE(Kind().GetVariantName(1), "");
  EXPECT_STREQ(adventure.MonsterDisplayName(nullptr, &plain), "");
}

// The view hands each monster its cell names to its kind: alone it is
// centred, two share the cell left and right; a monster of no kind, or
// whose link area is hidden, is not placed.
TEST_F(ViewMonsters, CellMonstersArePlacedByTheirKinds) {
  AddMonster(1, 1, 2);
  AddMonster(2, 2, 2);
  AddMonster(3, 2, 2);
  AddMonster(4, 3, 2, 30);  // a kind the table does not have
  MonsterInstance& linked = AddMonster(5, 1, 3);
  linked.link = 2;
  view.Area(2).flags &= (u32)~MapArea::kVisible;
  ASSERT_NE(view.map.FindMonster(1), nullptr) << "the map finds no monster by its id";

  AdventureScreen& adventure = *view.adventure;
  adventure.DrawView(0);
  struct Expected {
    u8 id;
    i32 depth, x;
  };
  // At depth 1: 12 + (168 - 20) / 2; at depth 2: 42 + (54 - 20) * 4 / 5 and
  // 42 + 54 + (54 - 20) / 5.
  const Expected expected[] = {{2, 2, 69}, {3, 2, 102}, {1, 1, 86}};
  ASSERT_EQ(adventure.hotSpotCount, 3u);
  for (u32 i = 0; i < 3; ++i) {
    const ViewRecord& spot = adventure.hotSpots[i];
    ASSERT_NE(spot.monster, nullptr) << i;
    EXPECT_EQ(spot.monster->id, expected[i].id) << i;
    EXPECT_EQ(spot.depth, expected[i].depth) << i;
    EXPECT_EQ(spot.x, expected[i].x) << i;
  }
}
