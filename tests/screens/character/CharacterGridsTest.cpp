#include <string>
#include <vector>

#include "content/ItemKind.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/RecordIds.h"
#include "screens/character/CharacterScreenTestGame.h"
#include "screens/character/ItemCellRules.h"

namespace {

constexpr u32 kSpikedShield = 26;
constexpr u32 kFirstWeaponKind = 1;

using Sounds = std::vector<std::string>;

}  // namespace

// A container's first selection is silent; moves click, and a move that
// goes nowhere neither redraws nor plays anything. A scroll left over from
// a longer list does not hide the items.
TEST_F(CharacterScreenTestGame, TheContainerCursorSelectsSilentlyThenClicks) {
  ItemList box(&driver.game);
  box.Insert(NewItem(kSpikedShield, 0));
  box.Insert(NewItem(kFirstWeaponKind, 0));
  box.Insert(NewItem(kKindPotion, 0));
  ASSERT_EQ(box.Count(), 3);
  WireGrid(kViewContainer, 4, 3);
  Screen().items = &box;
  Screen().sourceScroll = 8;
  struct Step {
    u32 key, word;
    i32 expectedIndex;
    Sounds sounds;
  } steps[] = {
      {kGridKeyDown, CharacterScreen::kSilent, 0, {}},
      {kGridKeyRight, 0, 1, {"click"}},
      {kGridKeyLeft, CharacterScreen::kSilent, 0, {"click"}},
      {kGridKeyLeft, 0, 0, {}},
      {kGridKeyDown, 0, 2, {"click"}},
  };
  for (const Step& step : steps) {
    driver.MarkSounds();
    u32 word = step.word;
    Screen().MoveContainerCursor(step.key, &word);
    EXPECT_EQ(Screen().selectedItem, box.At(step.expectedIndex)) << step.key;
    EXPECT_EQ(Screen().sourceScroll, 0);
    EXPECT_EQ(driver.SoundsSinceMark(), step.sounds) << step.key;
  }
  Screen().items = nullptr;
  Screen().selectedItem = nullptr;
}

// The pack's first selection takes the first potion of the stack at the
// first visible cell, though earlier stacks make cells and items differ,
// and the description counts the stack.
TEST_F(CharacterScreenTestGame, ThePacksFirstSelectionTakesAStacksFirstPotion) {
  Character* member = Member(0);
  ASSERT_TRUE(member);
  const i32 singles = member->inventory->Count() + 1;
  GiveMember(0, kFirstWeaponKind, 0);
  for (int i = 0; i < 2; ++i) GiveMember(0, kKindPotion, 0);
  for (int i = 0; i < 3; ++i) GiveMember(0, kKindPotion, 1);
  WireGrid(kViewItems, 3, 3);
  CharacterScreen& screen = Screen();
  screen.BuildItemCells();
  ASSERT_EQ(screen.cellCount, singles + 2);
  const i32 stackCell = singles + 1;
  ASSERT_EQ(screen.cellKey[stackCell], 1);
  ASSERT_EQ(screen.cellSize[stackCell], 3);
  ASSERT_EQ(stackCell % 3, 0) << "the stack opens a row";
  screen.memberScroll[0] = stackCell;

  driver.MarkSounds();
  u32 word = CharacterScreen::kSilent;
  screen.MoveItemCursor(kGridKeyDown, &word);
  EXPECT_EQ(screen.selectedCell, stackCell);
  EXPECT_EQ(screen.selectedItem, member->inventory->At(singles + 2));
  EXPECT_EQ(screen.memberScroll[0], stackCell);
  EXPECT_TRUE(driver.SoundsSinceMark().empty());
  String text;
  u32 enchanted = 0, questItem = 0;
  screen.DescribeSelectedItem(text, enchanted, questItem);
  EXPECT_NE(std::string(text.CStr()).find(" (3)"), std::string::npos) << text.CStr();

  // The member's goods in a shop: the first selection may be silent, a move always clicks.
  screen.isShop = 1;
  screen.selectedItem = nullptr;
  screen.MoveShopCursor(kGridKeyUp, &word);
  driver.MarkSounds();
  screen.MoveShopCursor(kGridKeyLeft, &word);
  EXPECT_EQ(screen.selectedCell, stackCell - 1);
  EXPECT_EQ(screen.memberScroll[0], stackCell - 3);
  EXPECT_EQ(driver.SoundsSinceMark(), Sounds{"click"});
  screen.isShop = 0;
}

// A shield the member cannot use at full effect: the pack's marks tell
// worn from carried, a container or a shop knows only "not fully usable".
TEST_F(CharacterScreenTestGame, AShieldNotFullyUsableIsMarkedByPage) {
  Item* shield = GiveMember(0, kSpikedShield, 0);
  ASSERT_TRUE(shield);
  ASSERT_FALSE(Member(0)->CanUseEffectively(shield));
  WireGrid(kViewItems, 3, 3);
  const ItemKind* kind = driver.game.items->GetKind(kSpikedShield);
  EXPECT_EQ(Screen().CellMarkFor(shield, kind, kCellOnPack), kCellMarkFirstRecord + 4u);
  EXPECT_EQ(Screen().CellMarkFor(shield, kind, kCellOnContainer), kSourceCellMarkFirstRecord + 1u);
  EXPECT_EQ(Screen().CellMarkFor(shield, kind, kCellOnShopGoods), kSourceCellMarkFirstRecord + 1u);
  ASSERT_TRUE(Member(0)->Equip(shield));
  EXPECT_EQ(Screen().CellMarkFor(shield, kind, kCellOnPack), kCellMarkFirstRecord + 3u);
}

namespace {

// A picture whose every pixel tells where it came from.
u8 PatternAt(i32 x, i32 y) { return (u8)((x * 7 + y * 13) % 250 + 1); }
void FillPattern(Image& image, i32 w, i32 h) {
  image.AllocatePixels(w, h);
  for (i32 y = 0; y < h; ++y)
    for (i32 x = 0; x < w; ++x) image.pixels[y * w + x] = PatternAt(x, y);
}

}  // namespace

// Every grid's empty place shows its own background's bottom-right corner,
// measured by the picture drawn, whatever size the other background has.
TEST_F(CharacterScreenTestGame, EmptyPlacesShowTheirBackgroundsCorner) {
  Image itemBackground, goodsBackground;
  FillPattern(itemBackground, 45, 48);
  FillPattern(goodsBackground, 52, 70);
  struct Case {
    const char* name;
    u32 view, isShop;
    i32 columns, rows, placeX, placeY, fromX, fromY;
  } cases[] = {
      {"pack", kViewItems, 0, 3, 3, 78, 80, 45 - 39, 48 - 40},
      {"container", kViewContainer, 0, 4, 3, 117, 80, 52 - 39, 70 - 40},
      {"shop's goods", kViewShopGoods, 1, 4, 2, 117, 60, 52 - 39, 70 - 60},
  };
  // The screen's own pictures are put back afterwards, for it to free.
  Image* const ownItemBackground = Screen().itemCellBackground;
  Image* const ownGoodsBackground = Screen().goodsCellBackground;
  for (const Case& c : cases) {
    WireGrid(c.view, c.columns, c.rows);
    CharacterScreen& screen = Screen();
    screen.itemCellBackground = &itemBackground;
    screen.goodsCellBackground = &goodsBackground;
    screen.isShop = c.isShop;
    ItemList empty(&driver.game);
    screen.items = &empty;
    screen.BuildItemCells();
    screen.DrawItemGrid();
    u8 pixel = 0;
    screen.canvas->CopyOut(c.placeX, c.placeY, &pixel, 1, 1);
    EXPECT_EQ(pixel, PatternAt(c.fromX, c.fromY)) << c.name;
    screen.items = nullptr;
  }
  Screen().itemCellBackground = ownItemBackground;
  Screen().goodsCellBackground = ownGoodsBackground;
  Screen().isShop = 0;
}
