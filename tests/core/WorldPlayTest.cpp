// The demo world played on the built data: maps made current one after
// the other, the cellar's monsters and treasure, a monster hurt and killed
// through its scripts, the cellar left and found again as it was, and the
// cellar reset once it has been left alone for five days.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adventure/AdventureScreen.h"
#include "adventure/ConversationScreen.h"
#include "content/Item.h"
#include "content/ItemList.h"
#include "content/MonsterInstance.h"
#include "content/MonsterKind.h"
#include "content/MonsterKindTable.h"
#include "core/Character.h"
#include "core/HirelingRoster.h"
#include "core/Map.h"
#include "core/Party.h"
#include "core/ScriptEngine.h"
#include "core/World.h"
#include "mapobjects/InteractAction.h"
#include "mapobjects/MapArea.h"
#include "screens/GameScreens.h"
#include "support/BuiltDataFixture.h"

namespace {

class WorldPlay : public BuiltDataFixture {
 protected:
  void Begin() {
    StartGame();
    ASSERT_EQ(game.LoadWorlds(), 1);
    world = game.worlds.Get(0);
    game.currentWorld = world;
    adventure = AdventureScreenOf(game);
    adventure->gameTime = 360;
  }

  // A map change as the game makes one: the map current in its world with
  // the "Loading..." box while its pictures load, then on the screen with
  // the party on the map's own place.
  Map* Enter(const char* name) {
    Map* map = world->FindMap(name);
    EXPECT_NE(map, nullptr) << name;
    if (!map) return nullptr;
    const i32 steps = world->SetCurrentMap(map);
    game.BeginProgress(steps, "Loading...", 0);
    world->LoadMapImages();
    EXPECT_EQ(game.progress.current, game.progress.max) << name << ": the bar ends exactly full";
    game.EndProgress();
    adventure->SetCurrentMap(map);
    adventure->ComputeViewCells(map->facing);
    return map;
  }

  // What a map keeps of its monsters and piles, field by field (the saved
  // bytes themselves differ from write to write: texts are scrambled with
  // a fresh key each time).
  std::string Contents(Map* map) {
    std::string text;
    for (i32 i = 0; i < map->monsters.Count(); ++i) {
      const MonsterInstance* m = map->monsters.Get(i);
      text += "monster " + std::to_string(m->id) + " kind " + std::to_string(m->kind) + " variant " +
              std::to_string(m->variant) + " name " + (m->name ? m->name : "-") + " colour " +
              std::to_string(m->colour) + " flags " + std::to_string(m->flags) + " link " + std::to_string(m->link) +
              " at " + std::to_string(m->x) + "," + std::to_string(m->y) + " level " + std::to_string(m->level) +
              " loot " + std::to_string(m->lootPile) + " hp " + std::to_string(m->hp) + "/" +
              std::to_string(m->maxHp) + "\n";
    }
    for (i32 i = 0; i < map->piles.Count(); ++i) {
      const ItemList* pile = map->piles.Get(i);
      text += "pile " + std::to_string(pile->pileId) + " at " + std::to_string((u8)pile->cellX) + "," +
              std::to_string((u8)pile->cellY) + ":";
      for (i32 n = 0; n < pile->Count(); ++n) {
        const Item* item = pile->At(n);
        text += std::string(" ") + std::to_string(item->kind) + "/" + std::to_string(item->variant) + "/" +
                std::to_string(item->valueBonus) + "/" + (item->name ? item->name : "-") + "/" +
                (item->tag ? item->tag : "-");
      }
      text += "\n";
    }
    return text;
  }

  World* world = nullptr;
  AdventureScreen* adventure = nullptr;
};

TEST_F(WorldPlay, TheCellarLivesFightsRemembersAndComesBackAfterFiveDays) {
  Begin();
  ASSERT_NE(game.FindWorldById("Frostmere"), nullptr) << "the add-on beside the main world is listed";

  Enter("city01");
  Map* cellar = Enter("dungeon01");
  ASSERT_NE(cellar, nullptr);

  // Every monster stands in its cell with the hit points of its kind, and
  // its kind's pictures are loaded.
  ASSERT_EQ(cellar->monsters.Count(), 7);
  for (i32 i = 0; i < cellar->monsters.Count(); ++i) {
    const MonsterInstance* monster = cellar->monsters.Get(i);
    SCOPED_TRACE(monster->id);
    const MapCell* cell = cellar->GetCell(monster->x, monster->y);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->monster[0] == monster->id || cell->monster[1] == monster->id);
    const MonsterKind* kind = game.monsterKinds->GetKind(monster->kind);
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(monster->maxHp, kind->MaxHpAt(monster->level));
    EXPECT_EQ(monster->hp, monster->maxHp);
    EXPECT_TRUE(kind->imagesLoaded);
  }
  // The barrel on the wall is filled with treasure of its level.
  const MapArea* barrel = cellar->FindAreaByName("cellarbarrel");
  ASSERT_NE(barrel, nullptr);
  const ItemList* treasure = cellar->FindPile(barrel->pile);
  ASSERT_NE(treasure, nullptr);
  EXPECT_GT(treasure->Count(), 0);

  // Orrin's hit script lets a blow that is not silver land in full: 29
  // less his armour of 3 (his level 1 times 300 %) is 26.
  MonsterInstance* orrin = cellar->FindMonster(4);
  ASSERT_NE(orrin, nullptr);
  MonsterKind* bandit = game.monsterKinds->GetKind(orrin->kind);
  MapCell* cell = cellar->GetCell(orrin->x, orrin->y);
  const i16 full = orrin->hp;
  EXPECT_EQ(bandit->DamageByWeapon(orrin, nullptr, cell, 29), 26);
  EXPECT_EQ(orrin->hp, full - 26);
  EXPECT_EQ(bandit->KillMonster(orrin, cell), 0);

  // The last blow: his experience goes to the party, his death script
  // speaks (the dying talk), his loot lies in his cell.
  game.roster->CreateForNewGame();
  game.party->StartNew();
  Character* member = game.party->GetFirstMember(0);
  ASSERT_NE(member, nullptr);
  const i32 xpBefore = member->xp;
  bandit->DamageByWeapon(orrin, nullptr, cell, 9 + 2 * orrin->hp);
  EXPECT_EQ(orrin->hp, 0);
  EXPECT_EQ(bandit->KillMonster(orrin, cell), 3);
  EXPECT_EQ(member->xp - xpBefore, orrin->level * bandit->xpPercent / 100);
  EXPECT_NE(std::string(ConversationScreenOf(game)->pendingText.CStr()).find("Orrin gasps"), std::string::npos);
  EXPECT_EQ(cellar->FindAreaByName("bandit")->state, 1);
  ASSERT_NE(cell->pile, 0);
  const ItemList* loot = cellar->FindPile(cell->pile);
  ASSERT_NE(loot, nullptr);
  EXPECT_GT(loot->Count(), 0);
  // The talk ends: the conversation takes the monster away.
  cellar->RemoveMonster(orrin);
  ConversationScreenOf(game)->Leave(0);
  EXPECT_EQ(cellar->FindMonster(4), nullptr);

  // Away and back: the same monsters and piles, byte for byte.
  const std::string before = Contents(cellar);
  ASSERT_FALSE(before.empty());
  Map* city = Enter("city01");
  EXPECT_EQ(cellar->monsters.Count(), 0) << "a map left keeps its monsters as a snapshot";
  EXPECT_EQ(cellar->cells, nullptr);
  Enter("dungeon01");
  EXPECT_EQ(Contents(cellar), before);

  // Five days in the city: at the next full hour the cellar is reset. Its
  // doors and the dead bandit's area keep their states, so Orrin stays dead.
  Enter("city01");
  adventure->gameTime += World::kRespawnMinutes + 60;
  city->visitTime = adventure->gameTime;
  game.RespawnAllWorlds();
  EXPECT_EQ(cellar->kept, 0u);
  EXPECT_EQ(cellar->monsters.Count(), 0);
  EXPECT_EQ(cellar->monsterSnapshot, nullptr);
  EXPECT_EQ(cellar->pileSnapshot, nullptr);
  Enter("dungeon01");
  EXPECT_EQ(cellar->monsters.Count(), 6);
  EXPECT_EQ(cellar->FindMonster(4), nullptr);
  EXPECT_EQ(cellar->FindAreaByName("bandit")->state, 1);
}

// A script's party.move lands the party on the named area's cell in the
// other map, its facing kept; a name no area bears changes nothing.
TEST_F(WorldPlay, AScriptsMoveTakesThePartyToTheAreaKeepingItsFacing) {
  Begin();
  Map* city = Enter("city01");
  ASSERT_NE(city, nullptr);
  city->facing = 3;
  adventure->ComputeViewCells(3);
  MapArea* stairs = city->FindAreaByName("stairsdown");
  ASSERT_NE(stairs, nullptr) << "the city's way down to the cellar";
  auto run = [&](const char* source) {
    i32 x = 0, y = 0, side = 0;
    city->FindAreaCell(stairs->id, x, y, side);
    game.PrepareScript(stairs, kActionUse, city->GetCell(x, y), 0);
    return game.scriptEngine->RunSource(source, game.scriptContext);
  };

  ASSERT_TRUE(run("party.move('nowhere');"));
  EXPECT_EQ(adventure->currentMap, city);

  ASSERT_TRUE(run("party.move('dungeon01');"));
  Map* cellar = world->FindMap("dungeon01");
  ASSERT_EQ(adventure->currentMap, cellar);
  EXPECT_EQ(world->currentMap, cellar);
  const MapArea* arrival = cellar->FindAreaByName("dungeon01");
  ASSERT_NE(arrival, nullptr);
  i32 x = 0, y = 0, side = 0;
  ASSERT_TRUE(cellar->FindAreaCell(arrival->id, x, y, side));
  EXPECT_EQ(cellar->partyX, x);
  EXPECT_EQ(cellar->partyY, y);
  EXPECT_EQ(cellar->facing, 3);
  EXPECT_EQ(cellar->monsters.Count(), 7) << "the cellar came to life as it loaded";
}

}  // namespace
