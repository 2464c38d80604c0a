#include "screens/character/CharacterScreen.h"
#include "screens/GameScreens.h"

#include <cstring>
#include <initializer_list>

#include "adventure/AdventureScreen.h"
#include "adventure/CharacterScreenRequest.h"
#include "content/ItemList.h"
#include "core/Character.h"
#include "core/GameCore.h"
#include "core/Party.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObject.h"
#include "platform/Canvas.h"
#include "platform/DeleteAndClear.h"
#include "platform/DrawableName.h"
#include "platform/Fonts.h"
#include "platform/GameKey.h"
#include "platform/ImageButton.h"
#include "platform/ImageLoader.h"
#include "platform/ListBox.h"
#include "platform/RecordIds.h"
#include "platform/RemapSet.h"
#include "screens/character/CharacterOpening.h"

namespace {

// The class code of a shop door's object.
const i32 kShopDoorClass = 13;
// The paper doll is shown at ratio 6 of the scale table, 3/5.
const u8 kDollScaleIndex = 6;
const i32 kDollShownWidth = 60, kDollShownHeight = 120;
// The stat buttons stand beside the four attributes of the status page.
const i32 kStatButtonX = 160;
const i32 kStatButtonY[4] = {51, 65, 79, 93};
// The spell list: its place, width and the rows it shows.
const i32 kSpellListX = 1, kSpellListY = 23, kSpellListWidth = 166, kSpellListRows = 7;
const u32 kMessageFont = 1;

}  // namespace

CharacterScreen::CharacterScreen() {}

// Only frees: the game object deletes the adventure screen before this one,
// so nothing is handed back from here. A source without a pile id belongs
// to no map: when the game ends with the screen open it is this screen's.
CharacterScreen::~CharacterScreen() {
  if (items && !items->pileId) DeleteAndClear(items);
  FreeSpellEntries();
  DeleteAndClear(spellListBox);
  FreeImages();
}

void CharacterScreen::Init(GameCore* owner) {
  game = owner;
  canvas = owner ? owner->canvas : nullptr;
  imageLoader = owner ? owner->imageLoader : nullptr;
  fonts = owner ? owner->fonts : nullptr;
  catalogue = owner ? owner->items : nullptr;
  spellTable = owner ? owner->spells : nullptr;
  // Enter takes it again; held from here, the grid set-up Enter's first
  // Layout runs already finds it.
  party = owner ? owner->party : nullptr;
  view = kViewNone;
  InitColours();
  InitDollSurfaces();
  LoadImages();
  InitStatButtons();
}

void CharacterScreen::InitColours() {
  static const u8 kOwnColours[kColourCount][3] = {
      {255, 255, 255}, {0, 0, 0},     {74, 130, 198}, {251, 151, 11}, {159, 159, 159},
      {51, 51, 51},    {227, 71, 19}, {179, 119, 59}, {71, 103, 0},   {100, 100, 100},
      {147, 31, 9},    {123, 93, 74}, {67, 39, 27},   {187, 43, 11},  {183, 123, 63},
  };
  for (i32 i = 0; i < kColourCount; ++i)
    colours[i] = NearestColourValue(canvas, kOwnColours[i][0], kOwnColours[i][1], kOwnColours[i][2]);
  // The shared ones as the rest of the game has them.
  if (!game) return;
  colours[kWhite] = game->colours[1].Value();
  colours[kBlack] = game->colours[0].Value();
  colours[kTextBackground] = game->colours[10].Value();
  colours[kRed] = game->colours[9].Value();
}

void CharacterScreen::InitDollSurfaces() {
  // Both are cleared so a body picture that fails to load shows black,
  // not whatever the allocator left.
  if (dollSurface.AllocatePixels(kDollWidth, kDollHeight)) memset(dollSurface.pixels, 0, kDollWidth * kDollHeight);
  // The scaled view shows its own buffer: with the flag set before the
  // allocation the image owns its pixels and frees them itself.
  dollScaled.scaledView = 1;
  if (!dollScaled.AllocatePixels(kDollWidth, kDollHeight)) return;
  memset(dollScaled.pixels, 0, kDollWidth * kDollHeight);
  dollScaled.sourceWidth = kDollWidth;
  dollScaled.sourceHeight = kDollHeight;
  dollScaled.width = kDollShownWidth;
  dollScaled.height = kDollShownHeight;
  dollScaled.scaleIndex = kDollScaleIndex;
  dollScaled.colourTable = game && game->remapIdentity ? game->remapIdentity->Table(0) : nullptr;
}

void CharacterScreen::LoadImages() {
  if (!imageLoader) return;
  maleBody = imageLoader->Load(kMaleBodyRecord);
  femaleBody = imageLoader->Load(kFemaleBodyRecord);
  itemCellBackground = imageLoader->Load(kItemCellBackgroundRecord);
  goodsCellBackground = imageLoader->Load(kGoodsCellBackgroundRecord);
  statusPageBackground = imageLoader->Load(kStatusPageBackgroundRecord);
  spellsPageHeader = imageLoader->Load(kSpellsPageHeaderRecord);
  spellsPageTile = imageLoader->Load(kSpellsPageTileRecord);
  solvedQuestMark = imageLoader->Load(kSolvedQuestMarkRecord);
  for (i32 i = 0; i < kCellMarkCount; ++i) cellMarks[i] = imageLoader->Load((u16)(kCellMarkFirstRecord + i));
  for (i32 i = 0; i < kSourceCellMarkCount; ++i)
    sourceCellMarks[i] = imageLoader->Load((u16)(kSourceCellMarkFirstRecord + i));
  sideStripTile = imageLoader->Load(kSideStripTileRecord);
  statButtonImage = imageLoader->Load(kStatButtonRecord);
  statButtonPressedImage = imageLoader->Load(kStatButtonPressedRecord);
}

void CharacterScreen::InitStatButtons() {
  // The buttons borrow the screen's two pictures.
  for (i32 i = 0; i < 4; ++i) {
    statButtons[i] = new ImageButton;
    statButtons[i]->Init(game, kStatButtonX, kStatButtonY[i], statButtonImage, statButtonPressedImage);
  }
}

void CharacterScreen::FreeImages() {
  for (ImageButton*& button : statButtons) DeleteAndClear(button);
  for (Image** image :
       {&maleBody, &femaleBody, &itemCellBackground, &goodsCellBackground, &statusPageBackground, &spellsPageHeader,
        &spellsPageTile, &solvedQuestMark, &sideStripTile, &statButtonImage, &statButtonPressedImage})
    DeleteAndClear(*image);
  for (Image*& mark : cellMarks) DeleteAndClear(mark);
  for (Image*& mark : sourceCellMarks) DeleteAndClear(mark);
}

void CharacterScreen::FreeSpellEntries() {
  if (spellTextsOwned)
    for (char*& text : spellTexts) {
      delete[] text;
      text = nullptr;
    }
  spellTextsOwned = 0;
}

void CharacterScreen::NewSpellListBox() {
  DeleteAndClear(spellListBox);
  spellListBox = new ListBox;
  spellListBox->Init(game, kSpellListX, kSpellListY, kSpellListWidth, kSpellListRows, 0, nullptr,
                     colours[kSpellListBrown], 1, colours[kSpellListText], colours[kSpellListText],
                     colours[kSpellListBrown], 0, colours[kWhite], 0, 0, 0);
  spellListBox->SetTypeAhead(0);
  // The rows sit one pixel closer than the font's lines.
  if (spellListBox->lineHeight > 1) spellListBox->lineHeight -= 1;
  spellTextsOwned = 0;
}

void CharacterScreen::Enter(uintptr_t a1, uintptr_t a2) {
  Screen::Enter(a1, a2);
  party = game ? game->party : nullptr;
  // The layout lays out the view last shown and writes its page into the
  // party: the page the party remembers (a loaded game's, a new game's
  // items page) is read first.
  const u32 rememberedPage = party ? party->characterView : kViewItems;
  Layout();
  messageText.Assign("");

  // Without a request (nobody should switch here without one) the screen
  // opens on the first member's remembered page with no item source.
  auto* request = (CharacterScreenRequest*)a2;
  const CharacterScreenRequest none;
  const CharacterScreenRequest& asked = request ? *request : none;
  items = asked.items;
  owner = asked.owner;
  area = asked.area;
  isShop = owner && owner->classCode == kShopDoorClass ? 1 : 0;
  const CharacterOpening::ShopTerms terms = CharacterOpening::ShopTermsOf(isShop && area ? area->state : 0);
  priceFactor = terms.priceFactor;
  shopBuyMask = isShop ? terms.buyMask : 0;

  activeMember = nullptr;
  selectedItem = nullptr;
  activeIndex = -1;
  for (i32& scroll : memberScroll) scroll = 0;
  sourceScroll = 0;
  FreeSpellEntries();
  for (char*& text : spellTexts) text = nullptr;
  NewSpellListBox();
  questPage = questPageCount = questPagesBuilt = 0;
  questUnsolvedOnly = game ? game->settings.startUnsolved : 0;
  if (party) party->RestartHitMarkers();

  u32 occupied[CharacterOpening::kPartySlots] = {};
  for (i32 slot = 0; slot < CharacterOpening::kPartySlots; ++slot) occupied[slot] = party && party->members[slot];
  const i32 shown = CharacterOpening::FirstShownMember(asked.memberIndex, occupied);
  SetActiveMemberIndex(shown);
  if (asked.withItems) {
    const u32 first = CharacterOpening::FirstView(1, isShop, 0);
    SetGridGeometry(first);
    if (isShop) BuildItemCells();
    Draw();
    // The first cell selected and described without a click.
    u32 silent = kSilent;
    if (first == kViewShopGoods) MoveShopCursor(kKeyDown, &silent);
    else MoveContainerCursor(kKeyDown, &silent);
  } else {
    view = kViewNone;
    SetView(CharacterOpening::FirstView(0, 0, rememberedPage));
    activeIndex = -1;
    SelectActiveMember(shown, 0);
  }

  viewBeforeReorder = 0;
  delete request;
  arg2 = 0;
  MarkFrame();
  if (game) game->tickHold = 0;
}

void CharacterScreen::Leave(u32 nextId) {
  Screen::Leave(nextId);
  // The pages draw with a line gap of their own, which the font keeps for
  // whoever draws next: every other screen lays its text out at the
  // font's own pitch.
  if (fonts) fonts->ResetLineGap();
  activeMember = nullptr;
  FreeSpellEntries();
  DeleteAndClear(spellListBox);
  SettleSpellItem();
  HandBackActiveMember();
}

void CharacterScreen::HandBackActiveMember() {
  AdventureScreen* adventure = game ? AdventureScreenOf(*game) : nullptr;
  if (!adventure || adventure->roundFlag) return;
  adventure->activeCharacter = activeIndex;
  adventure->turnMarker = activeIndex;
}

void CharacterScreen::PlayScreenSound(u32 slot) {
  if (game && AdventureScreenOf(*game)) AdventureScreenOf(*game)->PlaySound(slot);
}

void CharacterScreen::Resume() {
  Layout();
  MarkFrame();
}

void CharacterScreen::Layout() {
  for (i32 i = 0; i < 4; ++i)
    if (statButtons[i]) statButtons[i]->SetPos(kStatButtonX, kStatButtonY[i]);
  if (spellListBox) spellListBox->SetPos(kSpellListX, kSpellListY);
  SetGridGeometry(view);
  if (view == kViewQuests) {
    FreeQuestPages();
    PaginateQuests();
  }
}

void CharacterScreen::Draw() {
  if (canvas) canvas->Clear(colours[kBlack]);
  DrawPartyStrip();
  DrawView();
  // The spells page's message line is the selected spell's description.
  if (view == kViewSpells && activeMember && activeMember->readySpell >= 0) ShowSpellInfo(spellListBox ? spellListBox->selection : -1);
  else if (view != kViewStatusKeys && view != kViewItemKeys) ShowMessage(messageText.CStr(), kMessageFont, messageColour);
}

u32 CharacterScreen::OnKey(u32 key, u32* extra) { return IsSameFrame() ? 0 : HandleSoftKeyLayoutKeys(key, extra); }

u32 CharacterScreen::OnStylus(i32, i32, u32, u32, u32*) { return 0; }

u32 CharacterScreen::Tick(u32 frame) {
  if (view == kViewRename) TickRenameBox(frame);
  return 0;
}

void CharacterScreen::ShowMessage(const char* text, u32 font, ColourValue colour) {
  if (!text) text = "";
  if (canvas) canvas->FillRect(kMessageX, kMessageY, kMessageW, kMessageH, colours[kBlack]);
  if (CharacterOpening::ShowsGoldLine(view, isShop)) DrawPartyGold();
  // Draw repaints the line from the remembered text itself.
  if (text != messageText.CStr()) messageText.Assign(text);
  messageColour = colour;
  if (!fonts) return;
  fonts->Select(font, colour, colours[kTextBackground]);
  // A member's name is one word that may be wider than the line: it goes
  // on by characters on the next line, where the font's wrapping would lay
  // it out with the rest of the text as one line past the line's edge.
  String laidOut;
  fonts->CutWideWords(messageText.CStr(), kMessageW, laidOut);
  i32 widest = 0, lines = 0;
  fonts->MeasureWrapped(laidOut.CStr(), kMessageW, &widest, &lines);
  fonts->SetLineGap(0);
  fonts->DrawTextBox(kMessageX, CharacterOpening::MessageTop(lines), kMessageX + kMessageW, 188, laidOut.CStr(), 0, 0,
                     nullptr, nullptr);
  fonts->SetLineGap(1);
}

void CharacterScreen::SetActiveMemberIndex(i32 index) {
  activeIndex = index;
  activeMember = party && index >= 0 && index < CharacterOpening::kPartySlots ? party->members[index] : nullptr;
  if (game && AdventureScreenOf(*game)) AdventureScreenOf(*game)->activeCharacter = index;
}

u32 CharacterScreen::PartyRoundRunning() const {
  return game && AdventureScreenOf(*game) && AdventureScreenOf(*game)->roundFlag ? 1 : 0;
}

String CharacterScreen::ShownName(const Character* member) { return DrawableName::Of(member ? member->name : nullptr); }
