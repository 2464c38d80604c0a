#pragma once
#include "core/Screen.h"
#include "core/SoftKeysAsDrawn.h"
#include "platform/Image.h"
#include "platform/String.h"
#include "platform/TextInputDialog.h"
#include "platform/Types.h"
#include "screens/character/QuestPageRules.h"

class AdventureScreen;
class Canvas;
class Character;
class Fonts;
class ImageButton;
class ImageLoader;
class Item;
class ItemCatalogue;
class ItemKind;
class ItemList;
class ListBox;
class MapArea;
class MapObject;
class Party;
class Spell;
class SpellTable;
struct CharacterScreenRequest;
struct ItemUser;
struct ShopTrade;
enum ShopTradeGoods : u32;

// The pages and prompts the character screen shows.
enum CharacterView : u32 {
  kViewNone = 0,        // only inside Enter, before the first page is set
  kViewItems = 1,       // the member's pack and paper doll; in a shop the goods offered for sale
  kViewStatus = 2,
  kViewSpells = 3,
  kViewQuests = 4,
  kViewGiveTo = 5,      // choose the member who receives the selected item
  kViewContainer = 7,
  kViewReorder = 8,     // choose the member's new place
  kViewShopGoods = 9,
  kViewRename = 10,
  kViewGiveAmount = 11,
  kViewDropAmount = 12,
  kViewSellAmount = 13,
  kViewBuyAmount = 14,
  kViewStatusKeys = 15, // the key hints over the status page
  kViewItemKeys = 16,   // the key hints over the items page
};

// The character screen (screen 4): one party member at a time on the items,
// status, spells or quests page, and the item screen of a container, of the
// ground of the party's cell and of a shop. A small router over its parts,
// each in a file of its own in this folder:
//   CharacterScreen.cpp  set-up, Enter, Leave, Draw, the message line
//   CharacterClose.cpp   closing and the item source's pile bookkeeping
//   CharacterKeys.cpp    the key dispatch of every view
//   CharacterPages.cpp   composing a view, switching views, the party strip, the soft keys
//   CharacterGrids.cpp   the item cell table and the three grid painters, the list's title
//   CharacterCells.cpp   one item cell, with its mark and, in a shop, its price
//   CharacterCursors.cpp the three grid cursors
//   CharacterFrame.cpp   grid geometry, member switching, the title and gold lines, the paper doll
//   CharacterItemInfo.cpp the description of the item under the cursor
//   CharacterItemActions.cpp wearing, drinking and reading the item under the cursor
//   CharacterTransfers.cpp giving, dropping and taking items
//   CharacterQuantityPrompt.cpp the quantity prompt's keys and box
// The rules that decide (first view, shop terms, cells, cursor moves,
// prices, labels, titles) draw nothing and live in the *Rules files.
class CharacterScreen : public Screen {
 public:
  // The silent marker: a cursor handed a word holding it plays no click.
  static constexpr u32 kSilent = 85;
  static constexpr i32 kMaxCells = 200;
  static constexpr i32 kSpellEntries = 100;
  static constexpr i32 kColourCount = 15;
  // The message line between the party strip's boxes.
  static constexpr i32 kMessageX = 43, kMessageY = 124, kMessageW = 90, kMessageH = 77;
  // The quantity prompt's framed box over the page.
  static constexpr i32 kPromptBoxX = 20, kPromptBoxY = 20, kPromptBoxW = 140, kPromptBoxH = 100;

  CharacterScreen();
  ~CharacterScreen() override;
  CharacterScreen(const CharacterScreen&) = delete;
  CharacterScreen& operator=(const CharacterScreen&) = delete;

  // --- Set-up, slots and the message line (CharacterScreen.cpp) ---
  void Init(GameCore* owner);
  void Enter(uintptr_t a1, uintptr_t a2) override;
  void Leave(u32 nextId) override;
  void Resume() override;
  void Layout() override;
  void Draw() override;
  u32 OnKey(u32 key, u32* extra) override;
  u32 OnStylus(i32 x, i32 y, u32 down, u32 drag, u32* out) override;
  u32 Tick(u32 frame) override;
  void ShowMessage(const char* text, u32 font, ColourValue colour);
  void SetActiveMemberIndex(i32 index);
  // 1 while a battle round of the party runs on the adventure screen.
  u32 PartyRoundRunning() const;

  // --- Closing (CharacterClose.cpp) ---
  // Ends the screen: 3 when the item-screen-closed event opened a
  // conversation, else 99.
  u32 Close();
  // The item source's pile bookkeeping of Close: an emptied pile leaves the
  // map, a new list that holds items becomes a pile. Also run before the
  // automatic save when the program ends with the screen open.
  void SettleItemSource();
  // The automatic save finds the items put down while the screen is open.
  void SettleBeforeSave() override { SettleItemSource(); }

  // --- Keys (CharacterKeys.cpp) ---
  u32 HandleSoftKeyLayoutKeys(u32 key, u32* extra);
  u32 HandleStatusKeys(u32 key, u32* extra);

  // --- Views, grids' drawing, party strip, soft keys (CharacterPages.cpp) ---
  void DrawView();
  void SetView(u32 newView);
  void DrawPartyStrip();
  void DrawMemberBox(i32 n);
  void DrawSoftKeys();
  void GetItemListTitle(String& title, String& prefix, Character* member, Item* item);

  // --- Item cells and grids (CharacterGrids.cpp) ---
  void BuildItemCells();
  // The cells a member's pack fills, counted one past the grid's 200 so a
  // full grid tells from an overfull one.
  i32 CountPackCells(const Character* member) const;
  // The cell under the cursor holds a stack of potions or scrolls.
  u32 SelectedCellIsStack() const;
  void DrawItemGrid();
  void DrawPackGrid();
  void DrawShopGrid();

  // --- One cell (CharacterCells.cpp) ---
  void DrawItemCell(i32 x, i32 y, Item* item);
  void DrawItemCellWithPrice(i32 x, i32 y, Item* item);

  // --- Grid cursors (CharacterCursors.cpp) ---
  void MoveItemCursor(u32 key, u32* extra);
  void MoveShopCursor(u32 key, u32* extra);
  void MoveContainerCursor(u32 key, u32* extra);

  // --- Geometry, member switching, title, gold, paper doll (CharacterFrame.cpp) ---
  void SetGridGeometry(u32 newView);
  void SelectActiveMember(i32 slot, u32 click);
  void DrawTitle();
  void DrawPartyGold();
  void DrawPaperDoll(i32 x, i32 y);

  // --- The description of the item under the cursor (CharacterItemInfo.cpp) ---
  void DescribeSelectedItem(String& text, u32& enchanted, u32& questItem);
  void ShowSelectedItemInfo();

  // --- Buying and selling (CharacterShop.cpp) ---
  u32 BuyItem();
  u32 SellItem();
  // --- The status page (CharacterStatusPage.cpp) ---
  void DrawStatus();
  // --- The spells page (CharacterSpellsPage.cpp) ---
  void BuildSpellList(Character* member);
  void DrawSpells();
  void ShowSpellInfo(i32 row);
  u32 HandleSpellKeys(u32 key, u32* extra);
  // --- The quests page (CharacterQuestsPage.cpp) ---
  void DrawQuests();
  // The page itself, drawn at the gap DrawQuests sets.
  void DrawQuestPage();
  void FreeQuestPages();
  void PaginateQuests();
  u32 HandleQuestKeys(u32 key, u32* extra);
  // --- Party order and renaming (CharacterPartyOrder.cpp), the key hints
  // (CharacterKeyHints.cpp) ---
  u32 ReorderCommand();
  void StartReorder();
  u32 FinishReorder(i32 place);
  void StartRename();
  void DrawRenameBox();
  void TickRenameBox(u32 frame);
  void DrawItemKeyHints();
  void DrawStatusKeyHints();

  // --- Services (borrowed) ---
  Canvas* canvas = nullptr;
  ImageLoader* imageLoader = nullptr;
  Fonts* fonts = nullptr;
  ItemCatalogue* catalogue = nullptr;
  SpellTable* spellTable = nullptr;
  Party* party = nullptr;

  // --- The item source: a container's items, a shop's goods or the
  // ground's pile; Close decides what becomes of the list. ---
  ItemList* items = nullptr;
  MapObject* owner = nullptr;
  MapArea* area = nullptr;
  i32 sourceScroll = 0;  // first visible cell of the container or shop grid
  u32 isShop = 0;
  u32 priceFactor = 2;   // 2..4, halved into the price
  u32 shopBuyMask = 0;   // the item-kind flag of the goods the shop buys

  u32 viewBeforeReorder = 0;
  u32 view = kViewNone;

  // The screen's colours, in this order: white, black, enchanted text,
  // quest text, message grey, text background, then the pages' colours.
  enum ColourName : u32 {
    kWhite, kBlack, kEnchantedBlue, kQuestOrange, kMessageGrey, kTextBackground, kRed, kTan, kGreen, kMidGrey,
    kDarkRed, kSpellListBrown, kSpellListText, kOrangeRed, kSoftKeyTan,
  };
  ColourValue colours[kColourCount] = {};

  i32 activeIndex = -1;
  Character* activeMember = nullptr;
  i32 memberScroll[4] = {};  // first visible cell of each member's pack grid

  // Pictures loaded by Init (owned).
  Image* maleBody = nullptr;
  Image* femaleBody = nullptr;
  Image* itemCellBackground = nullptr;   // 8190
  Image* goodsCellBackground = nullptr;  // 8191
  Image* statusPageBackground = nullptr;
  Image* spellsPageHeader = nullptr;
  Image* spellsPageTile = nullptr;
  Image* solvedQuestMark = nullptr;
  // Cell marks: equipped and fully usable, carried and fully usable, not
  // for this sex, equipped and not fully usable, carried and not fully usable.
  Image* cellMarks[5] = {};
  // A source's cell marks: unused, not fully usable, not for this sex.
  Image* sourceCellMarks[3] = {};
  Image* sideStripTile = nullptr;
  Image* statButtonImage = nullptr;
  Image* statButtonPressedImage = nullptr;
  ImageButton* statButtons[4] = {};

  String messageText;
  ColourValue messageColour = 0;

  // The grid of the current view and its cell table.
  i32 gridColumns = 0, gridRows = 0, gridLeft = 0, gridTop = 0;
  i32 cellCount = 0;
  i32 selectedCell = 0;
  i32 cellFirstItem[kMaxCells] = {};
  i32 cellKey[kMaxCells] = {};
  i32 cellSize[kMaxCells] = {};
  Item* selectedItem = nullptr;
  // 1 while the soft keys still name what they did before a single trade:
  // the trade redraws the grid and the message, not the keys. Drawing the
  // keys clears it.
  u32 softKeysFromBeforeTrade = 0;
  // The row as the last drawing of the soft keys left it: what the frame
  // shows there while softKeysFromBeforeTrade holds.
  SoftKeysAsDrawn softKeysAsDrawn;

  // The quests page.
  u32 questUnsolvedOnly = 0;
  i32 questPage = 0, questPageCount = 0, questPagesBuilt = 0, questPageFirst = 0, questPageSize = 0;

  // The spells page: the entries' texts and values, their list box.
  char* spellTexts[kSpellEntries] = {};
  i32 spellValues[kSpellEntries] = {};
  ListBox* spellListBox = nullptr;
  u32 spellTextsOwned = 0;

  // The quantity prompt.
  i32 quantityMax = 0, quantity = 0;

  TextInputDialog renameDialog;

  // The paper doll is composed on a plain 100 x 200 surface and shown
  // through the second, a scaled view at 3/5 (60 x 120).
  static constexpr i32 kDollWidth = 100, kDollHeight = 200;
  Image dollSurface;
  Image dollScaled;

 private:
  void LoadImages();
  void FreeImages();
  void FreeSpellEntries();

  // --- CharacterScreen.cpp helpers ---
  void InitColours();
  void InitDollSurfaces();
  void InitStatButtons();
  void NewSpellListBox();
  // The shown member handed back to the adventure screen, if it still
  // exists, unless a party round runs on it.
  void HandBackActiveMember();
  // One of the adventure screen's sound slots (AdventureSound).
  void PlayScreenSound(u32 slot);

  // --- CharacterClose.cpp helpers ---
  // The pile id the source's place names: the area's, or without an area
  // the party's cell's.
  void SetSourcePileId(u8 id);
  // A list the map can take no more piles for: its items go into the shown
  // member's pack rather than vanish with it.
  void MoveSourceIntoPack();

  // --- CharacterKeys.cpp helpers ---
  u32 HandleRenameKey(u32 key, u32* extra);
  // The page under an open key popup becomes the view again.
  void CloseKeyPopup();
  u32 HandlePound();
  u32 HandleShopKeys(u32 key, u32* extra);
  u32 HandleItemsKeys(u32 key, u32* extra);
  u32 HandleItemAction(u32 key, u32* extra);
  u32 HandleContainerKeys(u32 key, u32* extra);
  // --- CharacterGrids.cpp helpers ---
  void DrawPlainGrid();
  void DrawCellGrid(ItemList* list, i32 scroll, Image* background, i32 cellHeight, u32 withPrice);
  void DrawCellBackground(const Image* background, i32 x, i32 y, i32 cellHeight);
  void DrawCellCount(i32 x, i32 y, i32 size, u32 withPrice);
  ItemList* ActiveMemberItems() const;
  i32 ActiveMemberScroll() const;

  // --- CharacterCells.cpp helpers ---
  ItemKind* KindOf(const Item* item) const;
  void DrawCellPicture(i32 x, i32 y, const Item* item, ItemKind* kind, i32 fromRow, i32 height);
  void DrawCellMark(i32 x, i32 y, const Item* item, const ItemKind* kind, u32 page);
  void DrawCellPrice(i32 x, i32 y, const Item* item, const ItemKind* kind);

 public:
  // The mark record over an item's cell on a page (an ItemCellPage), 0 for none.
  u32 CellMarkFor(const Item* item, const ItemKind* kind, u32 page) const;

 private:
  // --- CharacterCursors.cpp helpers ---
  void SelectCell(i32 cell, ItemList* list);
  void RedrawAfterCursor(u32 silent);
  static u32 IsSilent(const u32* extra);
  // A member's name as the screen's texts draw it (platform/DrawableName.h);
  // "" for none.
  static String ShownName(const Character* member);

  // --- CharacterItemInfo.cpp helpers ---
  void AppendSpellbookVerdict(String& text, const ItemKind* kind);
  // --- CharacterPages.cpp and CharacterFrame.cpp helpers ---
  // The party strip, the shop and container side strip, the gold line and
  // the paper doll's places on the screen.
  static constexpr i32 kStripTop = 120;
  static constexpr i32 kSideStripX = 157, kSideStripTileW = 19, kSideStripTileH = 20, kSideStripTiles = 6;
  static constexpr i32 kGoldX = 43, kGoldY = 188, kGoldW = 89, kGoldH = 13;
  static constexpr i32 kDollScreenX = 66, kDollShownX = 116;
  void DrawSideStrip();
  void DrawViewContent();
  // What a view needs before its first drawing: cells, cursor, lists.
  void EnterViewState();
  // The party member in the slot; null for an empty slot or one outside 0..3.
  Character* ShownMemberAt(i32 slot) const;
  u32 HasDollSurfaces() const;
  void DrawWornItem(Character* member, Item* item, u32 slot, i32 x, i32 y);

  // --- Item actions (CharacterItemActions.cpp) ---
 public:
  // Puts on or takes off an armour, weapon or quiver; with infoOnly 1
  // only tells how well the member can use it. Answers 0.
  u32 ToggleEquipItem(Item* item, u32 infoOnly);
  // '7' on the items page: how well the member can use the selected gear,
  // for exactly the gear the popup offers "7- info" for. Answers 0.
  u32 ShowItemInfo();
  // 1 when the member may drink now; else 0, the refusal shown.
  u32 CheckQuaff(Character* member, Item* item);
  // The active member drinks the potion, which is used up. Answers 0.
  u32 QuaffPotion(Item* item);
  // 1 when the member may learn the spellbook's spell now (items page
  // only); else 0, the reason shown.
  u32 CheckLearnSpell(Character* member, Item* item);
  // The active member learns the spell; the spellbook is used up. Answers 0.
  u32 LearnSpell(Item* item);

 private:
  ItemUser ItemUserOf(const Character* member) const;
  void ShowActionMessage(const char* text, u32 sound);
  // A refusal holding one %s for the member's name, with the message sound.
  void ShowMemberRefusal(const char* refusal, const Character* member);
  void ShowHowWellUsed(Item* item);
  void PutOnOrTakeOff(Item* item, ItemKind* kind);
  // The item leaves the active member and is deleted; the cells are rebuilt
  // and the cursor re-placed on the same cell, the new last one, or none.
  void UseUpItem(Item* item);

  // --- The status page (CharacterStatusPage.cpp; rules in StatusPageRules.*) ---
 public:
  // One attribute row: the label in grey, the effective value beside it,
  // blue when it differs from the base value.
  void DrawStatRow(i32 x1, i32 y1, i32 x2, i32 y2, const char* label, i32 base, i32 effective);

 private:
  void DrawStatusBackground();
  void DrawStatusName();
  void DrawStatusClassAndXp();
  void DrawStatusAttributes();
  void DrawStatusCombatValues();
  void DrawStatusValue(i32 x, i32 y, const char* text, u32 raised);
  void DrawPointsValue(i32 y, i32 current, i32 maximum, u32 raised);

  // --- Party order and renaming (CharacterPartyOrder.cpp), the key hints
  // (CharacterKeyHints.cpp); rules in PartyOrderRules.* ---
  void ExchangePlaces(i32 a, i32 b);
  // The "7- info" line's condition for the selected item.
  u32 SelectedItemShowsInfo() const;

  // --- Buying and selling (CharacterShop.cpp): BuyItem and SellItem above ---
  // What the item is worth to a shop (its stats' value).
  i32 TradeValueOf(const Item* item) const;
  // The cells the shown member's pack fills.
  static ShopTradeGoods StackGoodsOf(const Item* item);
  // The prompt's quantity, held to 1..the selected cell's size.
  i32 TradeQuantity() const;
  // Moves count items from the selected cell's first index; answers the
  // last one moved, null for none.
  Item* MoveStackItems(ItemList* from, ItemList* to, i32 count);
  void TradeNameOf(const Item* item, ShopTradeGoods goods, String& name);
  void OpenTradePrompt(u32 promptView, i32 limit);
  u32 RefuseTrade(const char* text);
  // Back on the grid the trade was made from: cells, cursor, the message.
  u32 FinishTrade(const ShopTrade& trade, u32 gridView, ItemList* gridList);

  // --- The spells page (CharacterSpellsPage.cpp) ---
 public:
  // On the magic items page the member's selection is an inventory index,
  // which every item given, taken or used up moves: the screen remembers
  // the item itself and writes its index back before anything reads it.
  Character* spellItemOwner = nullptr;
  Item* spellSelectedItem = nullptr;
  // The remembered item's present index as its owner's selection (-1 when
  // it is gone); then forgotten. Run when the screen is left.
  void SettleSpellItem();

 private:
  // The spell the member's selection names: a spell id, or the spell of
  // the selected magic item; null for none.
  Spell* SelectedSpellOf(Character* member);
  void RememberSpellItem(Character* member);
  void HandOverSpellRows(Character* member, i32 count, i32 selected);
  void DrawSpellIcons(u32 page);
  void AfterSpellMove();

  // --- The quests page (CharacterQuestsPage.cpp) ---
 public:
  QuestPageRules::Pages questPages;
  void PreviousQuestPage();
  void NextQuestPage(u32 wrap);
  void ToggleQuestFilter();

  // --- Giving, dropping, taking (CharacterTransfers.cpp) and the quantity
  // prompt (CharacterQuantityPrompt.cpp); their rules are TransferRules ---
 public:
  // The selected item to another member: a stack asks how many first.
  u32 GiveCommand();
  // The receiver prompt's message and soft keys.
  void StartGive();
  // Completes the gift to the member in slot, or cancels it (-1, an empty
  // slot or the giver's own).
  u32 FinishGive(i32 slot);
  // The selected item, or part of its stack, into the item source.
  u32 DropItem();
  // The selected source item into the member's pack, money into the gold.
  u32 TakeItem(u32 keepCursor);
  u32 HandleQuantityKeys(u32 key, u32* extra);
  // Opens the prompt of a quantity view (11 to 14) on the selected stack.
  void OpenQuantityPrompt(u32 promptView);
  void DrawQuantityPrompt();

 private:
  void ShowTransferMessage(const char* text);
  // The member's pack fills every cell of the grid.
  u32 PackFillsGrid(const Character* member) const;
  // The map's pile id for the source: one it has, or a new one taken now
  // so the items are the map's the moment they land. 0 when none is free.
  u32 SourceCanHoldDrops() const;
  u32 AttachSourceAsPile();
  // Moves up to count items of the selected stack out of the shown
  // member's pack, to the receiver or, without one, into the source.
  // Answers how many moved; last is the last of them.
  i32 MoveStackItems(Character* receiver, i32 count, Item** last);
  // The name a stack's message uses: the potions' or the scroll's spell.
  void NameOfStack(const Item* item, String& name);
  void NameOfItem(const Item* item, String& name);
  void AddMoneyToGold(Item* money, String& message);
  // After the pack shrank: the same cell if it still exists, else the last.
  void ReselectPackCell();
};
