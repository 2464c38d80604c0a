// Monsters in the first-person view, drawn by the real game on the built
// data and held by golden frames: alone and two to a cell, attacking,
// flashing after a hit and paralysed. The built data holds the monsters'
// pictures and the map finds its monsters by id; each test fails without
// either.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "adventure/AdventureScreen.h"
#include "content/MonsterInstance.h"
#include "content/MonsterKind.h"
#include "content/MonsterKindTable.h"
#include "mapobjects/MapObject.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/ImageLoader.h"
#include "support/GoldenFrame.h"
#include "support/ViewTourScene.h"

namespace {

const char kSuite[] = "monsters";
const char kStop[] = "hall";
// A kind that fights in melee and one that casts from afar.
const u8 kBarbarian = 3, kMage = 9;

class MonsterFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scene.Init()) << "the built data and world in " << VARNOK_BIN_DIR;
    Image* picture = scene.game.imageLoader->Load(scene.game.monsterKinds->GetKind(kBarbarian)->imageBase);
    const bool pictures = picture != nullptr;
    delete picture;
    ASSERT_TRUE(pictures) << "the built data holds no picture of the barbarian";
    const ViewTourStop* stop = nullptr;
    for (const ViewTourStop& s : kViewTour)
      if (std::strcmp(s.name, kStop) == 0) stop = &s;
    ASSERT_NE(stop, nullptr);
    ASSERT_TRUE(scene.SetUp(*stop));
    Map& map = *scene.map;
    map.monsters.Reset();
    for (i32 i = 0; i < map.width * map.height; ++i) map.cells[i].monster[0] = map.cells[i].monster[1] = 0;
    AdventureScreen& adventure = *scene.Adventure();
    const RemapSet* shade = adventure.backgroundObject ? adventure.backgroundObject->shadeSet : nullptr;
    for (u8 kind : {kBarbarian, kMage}) {
      scene.game.monsterKinds->GetKind(kind)->MarkNeeded();
    }
    scene.game.monsterKinds->UnloadUnneeded(shade);
    scene.game.monsterKinds->LoadNeeded(shade);
  }

  // A monster of the kind standing in the view cell at (depth, column, in
  // the party's line), in the cell's next free monster byte.
  MonsterInstance& AddMonster(u8 kind, i32 depth, u8 variant) {
    AdventureScreen& adventure = *scene.Adventure();
    Map& map = *scene.map;
    MapCell* cell = adventure.GetViewCell(2, depth);
    const i64 at = cell - map.cells;
    MonsterInstance* monster = new MonsterInstance;
    monster->id = (u8)(map.monsters.Count() + 1);
    monster->kind = kind;
    monster->variant = variant;
    monster->colour = scene.game.monsterKinds->GetKind(kind)->GetVariantColour(variant);
    monster->x = (u8)(at % map.width);
    monster->y = (u8)(at / map.width);
    map.monsters.Push(monster);
    cell->monster[cell->monster[0] ? 1 : 0] = monster->id;
    return *monster;
  }

  // The view painted with the monsters and shown on a cleared frame.
  ::testing::AssertionResult Frame(const std::string& name) {
    scene.game.canvas->Clear(scene.game.colours[0].Value());
    scene.Adventure()->DrawView(0);
    if (!scene.map->FindMonster(1)) return ::testing::AssertionFailure() << "the map finds no monsters";
    return golden::MatchesGolden(kSuite, name, *scene.game.canvas);
  }

  ViewTourScene scene;
};

}  // namespace

TEST_F(MonsterFrames, EachPlaceOfACell) {
  AddMonster(kBarbarian, 1, 0);
  ASSERT_NE(scene.map->FindMonster(1), nullptr) << "the map finds no monster by its id";
  EXPECT_TRUE(Frame("alone"));
  AddMonster(kMage, 1, 1);
  EXPECT_TRUE(Frame("two_in_a_cell"));
}

TEST_F(MonsterFrames, AttackingFlashingAndParalysed) {
  MonsterInstance& monster = AddMonster(kMage, 1, 0);
  ASSERT_NE(scene.map->FindMonster(1), nullptr) << "the map finds no monster by its id";
  struct Case {
    const char* name;
    u8 flags, countdown, paralysis;
  };
  const Case cases[] = {
      {"attacking", MonsterInstance::kAttackPose, 6, 0},
      {"attacking_hit", MonsterInstance::kAttackPose | MonsterInstance::kHitFlash, 3, 0},
      {"flashing", MonsterInstance::kHitFlash, 3, 0},
      {"paralysed", 0, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    monster.flags = c.flags;
    monster.hitCountdown = c.countdown;
    monster.paralysisRounds = c.paralysis;
    monster.frame = 0;
    monster.animCounter = 1;
    EXPECT_TRUE(Frame(c.name));
  }
}
