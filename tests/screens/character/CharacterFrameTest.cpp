#include <cstring>
#include <string>
#include <vector>

#include "core/HirelingRoster.h"
#include "platform/Canvas.h"
#include "platform/GameKey.h"
#include "screens/character/CharacterScreenTestGame.h"

namespace {

class CharacterFrame : public CharacterScreenTestGame {
 protected:
  void SetUp() override {
    CharacterScreenTestGame::SetUp();
    FillParty();
  }
  // The screen as a member's page shows it, without the set-up of Enter.
  void ShowMember(int slot, u32 shownView) {
    Screen().activeIndex = slot;
    Screen().activeMember = Member(slot);
    Screen().view = shownView;
  }
  std::vector<std::string> Sounds() const { return driver.SoundsSinceMark(); }
  // The paper doll of the active member drawn on a screen of one colour;
  // the frame comes back as its bytes.
  std::vector<u8> DollFrame(u8 ground) {
    Canvas& canvas = *driver.game.canvas;
    std::memset(canvas.frameBuffer, ground, Canvas::kPixelCount);
    Screen().DrawPaperDoll(66, 0);
    return std::vector<u8>(canvas.frameBuffer, canvas.frameBuffer + Canvas::kPixelCount);
  }
  static u8 At(const std::vector<u8>& frame, int x, int y) { return frame[y * Canvas::kWidth + x]; }
};

constexpr u32 kKindHelm = 34;
constexpr u32 kKindRing = 61;
constexpr u32 kKindAmulet = 59;

}  // namespace

TEST_F(CharacterFrame, GeometrySetsTheGridAndTheRememberedPage) {
  struct Case {
    u32 isShop, view;
    i32 columns, rows;
    u32 page;
  } cases[] = {
      {0, kViewStatus, 3, 3, kViewStatus}, {0, kViewGiveTo, 3, 3, kViewStatus},  // a prompt keeps both
      {0, kViewContainer, 4, 3, kViewItems}, {0, kViewQuests, 3, 3, kViewQuests},
      {1, kViewShopGoods, 4, 2, kViewItems}, {1, kViewItems, 3, 2, kViewItems},
      {0, kViewItems, 3, 3, kViewItems},
  };
  Screen().gridLeft = Screen().gridTop = 9;
  for (const Case& c : cases) {
    Screen().isShop = c.isShop;
    Screen().SetGridGeometry(c.view);
    SCOPED_TRACE(testing::Message() << "view " << c.view << " shop " << c.isShop);
    EXPECT_EQ(Screen().view, c.view);
    EXPECT_EQ(Screen().gridColumns, c.columns);
    EXPECT_EQ(Screen().gridRows, c.rows);
    EXPECT_EQ(Screen().gridLeft, 0);
    EXPECT_EQ(Screen().gridTop, 0);
    EXPECT_EQ(ThisParty().characterView, c.page);
  }
}

// Pressing the page already shown does nothing, not even the sound; a new
// page sounds once and is remembered.
TEST_F(CharacterFrame, SetViewActsOnlyOnAChange) {
  ShowMember(0, kViewStatus);
  Screen().messageText = "kept";
  driver.MarkSounds();
  Screen().SetView(kViewStatus);
  EXPECT_TRUE(Sounds().empty());
  EXPECT_STREQ(Screen().messageText.CStr(), "kept");

  Screen().SetView(kViewQuests);
  EXPECT_EQ(Screen().view, (u32)kViewQuests);
  EXPECT_EQ(ThisParty().characterView, (u32)kViewQuests);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"message"});
}

TEST_F(CharacterFrame, ADigitOfAnEmptySlotOrOfTheShownMemberChangesNothing) {
  Character* last = ThisParty().members[3];
  ThisParty().members[3] = nullptr;
  ShowMember(0, kViewStatus);
  Adventure().activeCharacter = 0;
  driver.MarkSounds();
  for (i32 slot : {0, 3, -1, 4, 9}) {
    Screen().SelectActiveMember(slot, 1);
    EXPECT_EQ(Screen().activeIndex, 0) << slot;
    EXPECT_EQ(Screen().activeMember, Member(0)) << slot;
  }
  EXPECT_EQ(Adventure().activeCharacter, 0);
  EXPECT_TRUE(Sounds().empty());
  ThisParty().members[3] = last;
}

// The container's selection belongs to no member and stays; the items
// page drops the old member's item. Either way the member change's click
// is the only sound: a kept selection is not moved on by the cursor.
TEST_F(CharacterFrame, SwitchingTheMemberKeepsOnlyASourcesSelection) {
  Item* barrelItem = NewItem(kKindHelm, 0);
  ItemList list(&driver.game);
  list.Insert(barrelItem);
  Screen().items = &list;
  GiveMember(1, kKindHelm, 0);
  struct Case {
    u32 view;
    int keepsSelection;
  } cases[] = {{kViewContainer, 1}, {kViewItems, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "view " << c.view);
    ShowMember(0, c.view);
    Item* before = c.keepsSelection ? barrelItem : Member(0)->inventory->At(0);
    ASSERT_NE(before, nullptr);
    Screen().selectedItem = before;
    driver.MarkSounds();
    Screen().SelectActiveMember(1, 1);
    EXPECT_EQ(Screen().activeIndex, 1);
    EXPECT_EQ(Screen().activeMember, Member(1));
    EXPECT_EQ(Adventure().activeCharacter, 1);
    if (c.keepsSelection) {
      EXPECT_EQ(Screen().selectedItem, before);
    } else {
      Item* now = Screen().selectedItem;
      EXPECT_TRUE(!now || Member(1)->inventory->IndexOf(now) == 0);
    }
    EXPECT_EQ(Sounds(), std::vector<std::string>{"click"});
  }
  Screen().items = nullptr;
  Screen().selectedItem = nullptr;
}

// The doll is composed on the screen and shown scaled at (116, 0); what lay
// under the full-size region at (66, 0) comes back.
TEST_F(CharacterFrame, PaperDollShowsWornItemsScaledAndRestoresTheScreen) {
  for (int male : {1, 0}) {
    const int slot = MemberOfSex(male);
    ASSERT_GE(slot, 0);
    SCOPED_TRACE(male ? "man" : "woman");
    ShowMember(slot, kViewItems);
    Character& member = *Member(slot);
    for (Item*& worn : member.slots) worn = nullptr;
    const u8 ground = 77;
    const std::vector<u8> bare = DollFrame(ground);
    Item* helm = GiveMember(slot, kKindHelm, 0);
    ASSERT_TRUE(member.Equip(helm));
    const std::vector<u8> dressed = DollFrame(ground);

    int changed = 0;
    for (int y = 0; y < Canvas::kHeight; ++y)
      for (int x = 0; x < Canvas::kWidth; ++x) {
        const bool scaled = x >= 116 && y < 120;
        if (!scaled) {
          ASSERT_EQ(At(dressed, x, y), ground) << x << "," << y;
        }
        if (At(dressed, x, y) != At(bare, x, y)) ++changed;
      }
    EXPECT_GT(changed, 0);
    helm->colour = 6;  // one of the helm's own colours
    EXPECT_NE(DollFrame(ground), dressed) << "a coloured item is drawn through its remap";
    helm->colour = 0;
  }
}

TEST_F(CharacterFrame, PaperDollLeavesOutQuiversAndUnshownSlots) {
  ShowMember(0, kViewItems);
  Character& member = *Member(0);
  for (Item*& worn : member.slots) worn = nullptr;
  const std::vector<u8> bare = DollFrame(5);
  struct Case {
    u32 kind, slot;
  } cases[] = {{kKindQuiver, kSlotQuiver}, {kKindQuiver, kSlotWeapon}, {kKindRing, kSlotRing},
               {kKindAmulet, kSlotAmulet}, {kKindHelm, kSlotUnused}, {55, kSlotNecklace}};
  for (const Case& c : cases) {
    Item* item = GiveMember(0, c.kind, 0);
    ASSERT_NE(item, nullptr);
    member.slots[c.slot] = item;
    EXPECT_EQ(DollFrame(5), bare) << "kind " << c.kind << " slot " << c.slot;
    member.slots[c.slot] = nullptr;
  }
}

// The region copied is the surfaces' own 100 x 200, whatever the size of
// the body picture; without surfaces nothing is drawn.
TEST_F(CharacterFrame, PaperDollCopiesTheSurfaceSizeNotTheBodys) {
  ShowMember(0, kViewItems);
  Image* male = Screen().maleBody;
  Image* female = Screen().femaleBody;
  Image big;
  big.AllocatePixels(170, 220);
  std::memset(big.pixels, 9, 170 * 220);
  Screen().maleBody = Screen().femaleBody = &big;
  const std::vector<u8> frame = DollFrame(1);
  EXPECT_EQ(At(frame, 66 + 99, 199), 1) << "the full-size region is restored";
  EXPECT_EQ(At(frame, 66 + 100, 199), 9) << "the body beyond it stays";
  Screen().maleBody = male;
  Screen().femaleBody = female;

  Screen().dollSurface.FreePixels();
  const std::vector<u8> none = DollFrame(1);
  EXPECT_EQ(none, std::vector<u8>(Canvas::kPixelCount, 1));
}

// The list's name is appended and clears the prefix; without one (a view
// other than the items or the goods, no owner) neither string is touched.
TEST_F(CharacterFrame, ListTitleAppendsOnlyWhenTheListHasAName) {
  struct Case {
    u32 view;
    const char *title, *prefix;
  } cases[] = {
      {kViewShopGoods, "At: Items in the shop", ""},
      {kViewItems, "At: Items in the pack", ""},
      {kViewContainer, "At: ", "p"},
  };
  for (const Case& c : cases) {
    Screen().view = c.view;
    String title("At: "), prefix("p");
    Screen().GetItemListTitle(title, prefix, nullptr, nullptr);
    EXPECT_STREQ(title.CStr(), c.title) << c.view;
    EXPECT_STREQ(prefix.CStr(), c.prefix) << c.view;
  }
}
