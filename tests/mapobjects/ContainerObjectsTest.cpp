// The containers (shelves, stands, statues, barrels): where a pile stands on
// a picture at each depth, which picture a barrel shows, and using them on
// the built cellar.
#include <gtest/gtest.h>

#include <string>

#include "adventure/AdventureScreen.h"
#include "adventure/CharacterScreenRequest.h"
#include "content/Item.h"
#include "content/ItemList.h"
#include "core/Map.h"
#include "core/MapCell.h"
#include "core/ScreenId.h"
#include "mapobjects/BarrelObject.h"
#include "mapobjects/ContainerPile.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectRegistry.h"
#include "screens/GameScreens.h"
#include "support/BuiltDataFixture.h"

namespace {

TEST(ContainerPile, ThePileRectangleIsTheNearOneScaledByThePicture) {
  ContainerPile shelf;
  shelf.Set(28, 96, 90);  // kind 38: (16, 57, 54) in view pixels
  struct Case {
    i32 depth, w, h, nearW, nearH;
    u32 shown;
    i32 l, r, b;
  };
  const Case cases[] = {
      {1, 60, 50, 60, 50, 1, 16, 57, 54},
      {2, 40, 30, 60, 50, 1, 10, 38, 32},  // widths scale left and right, heights the bottom
      {4, 15, 10, 60, 50, 1, 3, 14, 10},
      {1, 99, 99, 60, 50, 1, 16, 57, 54},  // depth 1 takes the places as given
      {0, 60, 50, 60, 50, 0, 0, 0, 0},
      {5, 10, 8, 60, 50, 0, 0, 0, 0},   // too far for items
      {2, 40, 30, 0, 50, 0, 0, 0, 0},   // no depth-1 picture to scale by
      {2, 40, 30, 60, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "depth " << c.depth << ", " << c.w << "x" << c.h << " of " << c.nearW << "x"
                                    << c.nearH);
    i32 l = 0, r = 0, b = 0;
    EXPECT_EQ(ContainerPile::Rectangle(shelf, c.depth, c.w, c.h, c.nearW, c.nearH, l, r, b), c.shown);
    if (!c.shown) continue;
    EXPECT_EQ(l, c.l);
    EXPECT_EQ(r, c.r);
    EXPECT_EQ(b, c.b);
  }
}

TEST(BarrelPictures, EachFaceShowsItsDepthsCopy) {
  struct Case {
    i32 depth, column, face, copy;
  };
  const Case cases[] = {
      {0, 2, 0, -1}, {1, 2, 0, 0},  {5, 1, 0, 4},  // the front: depths 1..5
      {1, 2, 3, 0},  {0, 2, 3, -1},                // the party's own right-hand wall
      {1, 1, 1, 0},  {5, 1, 1, 4},  {0, 1, 1, -1}, // the left side
      {0, 3, 1, 0},  {4, 3, 1, 4},  {5, 3, 1, -1}, // the right side shows the next depth's
      {3, 0, 1, 3},  {4, 4, 1, 4},  {2, 0, 1, -1}, {5, 4, 1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "depth " << c.depth << " column " << c.column << " face " << c.face);
    EXPECT_EQ(BarrelObject::ChooseCopy(c.depth, c.column, c.face), c.copy);
  }
}

constexpr i32 kBarrel01 = 60, kJunk02 = 127;

class CellarContainers : public BuiltDataFixture {
 protected:
  void SetUp() override {
    BuiltDataFixture::SetUp();
    StartGame();
    adventure = AdventureScreenOf(game);
    const i32 steps = game.NewGame(1);
    ASSERT_GE(steps, 1);
    game.BeginProgress(steps, "Loading...", 0);
    game.NewGame(0);
    ASSERT_EQ(adventure->ChangeMap("dungeon01", 0, 0, 0), 1u);
    ASSERT_NE(adventure->currentMap, nullptr);
  }
  // The object that shows the named area, its cell and the area.
  MapObject* Placed(const char* areaName, MapArea*& area, MapCell*& cell) {
    Map* map = adventure->currentMap;
    area = map->FindAreaByName(areaName);
    if (!area) return nullptr;
    i32 x = 0, y = 0, side = -1;
    if (!map->FindAreaCell(area->id, x, y, side)) return nullptr;
    cell = map->GetCell(x, y);
    if (!cell) return nullptr;
    return game.registry->GetKind(side >= 0 ? cell->sideKind[side] : cell->kind);
  }
  // Uses the object and answers the tags of the items of the request it
  // handed the character screen, each followed by a space ("" for none),
  // freeing the request.
  std::string Use(MapObject& object, MapArea* area, MapCell* cell, i32& screen) {
    adventure->arg2 = 0;
    u32 redraw = 7;
    screen = object.OnEvent(kActionUse, area, cell, &redraw);
    auto* request = reinterpret_cast<CharacterScreenRequest*>(adventure->arg2);
    adventure->arg2 = 0;
    if (!request) return "";
    EXPECT_EQ(redraw, 0u);
    EXPECT_EQ(request->area, area);
    EXPECT_EQ(request->owner, &object);
    std::string tags;
    if (request->items)
      for (i32 i = 0; i < request->items->Count(); ++i)
        if (request->items->At(i)->tag) tags += std::string(request->items->At(i)->tag) + " ";
    if (request->items && !request->items->pileId) delete request->items;
    delete request;
    return tags;
  }

  AdventureScreen* adventure = nullptr;
};

TEST_F(CellarContainers, TheCellarsShelvesOpenOnTheirPiles) {
  for (auto [name, tag] : {std::pair{"shelf", "Varnok@key1"}, std::pair{"roomshelf", "Varnok@silverdagger"}}) {
    SCOPED_TRACE(name);
    MapArea* area = nullptr;
    MapCell* cell = nullptr;
    MapObject* object = Placed(name, area, cell);
    ASSERT_NE(object, nullptr);
    i32 screen = 0;
    EXPECT_NE(Use(*object, area, cell, screen).find(tag), std::string::npos) << "a treasure may lie beside it";
    EXPECT_EQ(screen, (i32)kScreenCharacter);
    EXPECT_EQ(adventure->kept, 1u);
    // Hidden, the container ignores the use.
    adventure->kept = 0;
    area->flags &= ~MapArea::kVisible;
    EXPECT_EQ(Use(*object, area, cell, screen), "");
    EXPECT_EQ(screen, 0);
    area->flags |= MapArea::kVisible;
    // Without an area there is nothing to open.
    EXPECT_EQ(Use(*object, nullptr, cell, screen), "");
    EXPECT_EQ(screen, 0);
  }
}

TEST_F(CellarContainers, ABarrelOpensButJunkNever) {
  MapArea* area = nullptr;
  MapCell* cell = nullptr;
  MapObject* barrel = Placed("cellarbarrel", area, cell);
  ASSERT_NE(barrel, nullptr);
  ASSERT_EQ(barrel->kindId, kBarrel01);
  i32 screen = 0;
  Use(*barrel, area, cell, screen);
  EXPECT_EQ(screen, (i32)kScreenCharacter);
  // Junk shares the class but not the container's flag.
  MapObject* junk = game.registry->GetKind(kJunk02);
  ASSERT_NE(junk, nullptr);
  EXPECT_EQ(Use(*junk, area, cell, screen), "");
  EXPECT_EQ(screen, 0);
}

TEST_F(CellarContainers, ATreasureBarrelStartsInItsKindsState) {
  struct Case {
    i32 kind;
    u8 state;
  };
  for (Case c : {Case{60, 1}, Case{61, 5}, Case{71, 3}, Case{72, 2}, Case{kJunk02, 5}}) {
    SCOPED_TRACE(c.kind);
    MapArea area;
    area.state = 5;
    game.registry->GetKind(c.kind)->InitArea(&area);
    EXPECT_EQ(area.state, c.state) << "a zero initial state, or junk, keeps the area's";
  }
}

}  // namespace
