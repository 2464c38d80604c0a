#include "adventure/AdventureScreen.h"
#include "content/Item.h"
#include "content/ItemCatalogue.h"
#include "content/ItemKind.h"
#include "core/Character.h"
#include "core/GameCore.h"
#include "core/Party.h"
#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "platform/GameKey.h"
#include "platform/ListBox.h"
#include "platform/RecordIds.h"
#include "screens/GameScreens.h"
#include "screens/character/CharacterFrameRules.h"
#include "screens/character/CharacterScreen.h"

void CharacterScreen::SetGridGeometry(u32 newView) {
  view = newView;
  const CharacterFrameRules::GridGeometry geometry = CharacterFrameRules::GridFor(newView, isShop);
  if (!geometry.changes) return;
  gridColumns = geometry.columns;
  gridRows = geometry.rows;
  gridLeft = 0;
  gridTop = 0;
  if (party) party->characterView = geometry.rememberedPage;
}

void CharacterScreen::SelectActiveMember(i32 slot, u32 click) {
  Character* member = ShownMemberAt(slot);
  if (!member || slot == activeIndex) return;
  activeIndex = slot;
  activeMember = member;
  AdventureScreen* adventure = game ? AdventureScreenOf(*game) : nullptr;
  if (adventure) adventure->activeCharacter = slot;
  // The container and the shop's goods belong to no member: their cursor stays.
  if (view != kViewContainer && view != kViewShopGoods) selectedItem = nullptr;
  BuildSpellList(member);
  if (view == kViewItems) BuildItemCells();
  Draw();
  const i32 row = spellListBox ? spellListBox->selection : -1;
  if (view == kViewSpells && row >= 0 && row < kSpellEntries) {
    member->readySpell = spellValues[row];
    ShowSpellInfo(row);
  } else {
    DrawTitle();
  }
  if (click && adventure) adventure->PlaySound(kSoundClick);
  // Only an empty selection is filled: a kept one must not move, and the
  // member change's click is the only sound.
  if (selectedItem) return;
  u32 silent = kSilent;
  if (view == kViewItems) MoveItemCursor(kKeyDown, &silent);
  else if (view == kViewContainer) MoveContainerCursor(kKeyDown, &silent);
  else if (view == kViewShopGoods) MoveShopCursor(kKeyDown, &silent);
}

Character* CharacterScreen::ShownMemberAt(i32 slot) const {
  if (!party || slot < 0 || slot >= kPartySize) return nullptr;
  return party->members[slot];
}

void CharacterScreen::DrawTitle() {
  using namespace CharacterFrameRules;
  const String drawable = ShownName(activeMember);
  const char* name = drawable.CStr();
  String text;
  ColourValue colour = colours[kMessageGrey];
  switch (TitleSourceFor(view, selectedItem ? 1 : 0)) {
    case kTitleOfMember: MemberPageTitle(view, name, text); break;
    case kTitleItemDescription: {
      // Coloured as the cursor's own description shows it.
      u32 enchanted = 0, questItem = 0;
      DescribeSelectedItem(text, enchanted, questItem);
      if (questItem) colour = colours[kQuestOrange];
      else if (enchanted) colour = colours[kEnchantedBlue];
      break;
    }
    case kTitleListAndMember: {
      String listTitle, prefix;
      GetItemListTitle(listTitle, prefix, nullptr, nullptr);
      ListAndMemberTitle(listTitle.CStr(), name, text);
      break;
    }
    case kTitleEmpty: break;
  }
  if (!text.IsEmpty()) ShowMessage(text.CStr(), Fonts::kMedium, colour);
  if (ShowsGoldWithTitle(view)) DrawPartyGold();
}

void CharacterScreen::DrawPartyGold() {
  if (!canvas) return;
  canvas->FillRect(kGoldX, kGoldY, kGoldW, kGoldH, colours[kBlack]);
  if (!fonts) return;
  String text;
  CharacterFrameRules::GoldText(party ? party->gold : 0, text);
  GameCore::UseAltDigitsA(text);
  fonts->Select(Fonts::kMedium, colours[kMessageGrey], colours[kTextBackground]);
  fonts->DrawTextBox(kGoldX, kGoldY, kGoldX + kGoldW, kGoldY + 15, text.CStr(), Fonts::kSingleLine, 0, nullptr,
                     nullptr);
}

void CharacterScreen::DrawPaperDoll(i32 x, i32 y) {
  Character* member = activeMember;
  AdventureScreen* adventure = game ? AdventureScreenOf(*game) : nullptr;
  if (!canvas || !member || !adventure || !HasDollSurfaces()) return;
  // The doll is drawn onto the screen itself, then moved into the scaled
  // surface; the plain surface keeps what lay under it. The region is the
  // surfaces' own size, whatever size the body pictures have.
  canvas->CopyOut(kDollScreenX, 0, dollSurface.pixels, kDollWidth, kDollHeight);
  Image* body = member->IsMale() ? maleBody : femaleBody;
  if (body) canvas->Blit(body, x, y, 0);
  adventure->SetViewClip(AdventureScreen::kViewLeft, 0, AdventureScreen::kViewRight, Canvas::kHeight);
  for (u32 slot = kSlotShield; slot <= kSlotWeapon; ++slot) DrawWornItem(member, member->slots[slot], slot, x, y);
  canvas->CopyOut(kDollScreenX, 0, dollScaled.pixels, kDollWidth, kDollHeight);
  canvas->Blit(&dollSurface, kDollScreenX, 0, 0);
  canvas->BlitScaled(&dollScaled, kDollShownX, 0, 0);
  adventure->ResetViewClip();
}

u32 CharacterScreen::HasDollSurfaces() const {
  return dollSurface.pixels && dollSurface.width == kDollWidth && dollSurface.height == kDollHeight &&
                 dollScaled.pixels && dollScaled.scaledView && dollScaled.sourceWidth == kDollWidth &&
                 dollScaled.sourceHeight == kDollHeight
             ? 1
             : 0;
}

void CharacterScreen::DrawWornItem(Character* member, Item* item, u32 slot, i32 x, i32 y) {
  ItemKind* kind = item && catalogue ? catalogue->GetKind(item->kind) : nullptr;
  if (!kind || !CharacterFrameRules::IsShownOnDoll(slot, kind->flags)) return;
  i32 px = 0, py = 0;
  Image* picture = kind->GetEquippedImage(member->IsMale() ? 1 : 0, px, py);
  if (!picture) return;
  px += 4;
  ColourVariant* colour = item->colour ? catalogue->GetColour(item->colour) : nullptr;
  if (colour) canvas->SetRemapFrom(colour);
  // Drawn through the view's image call, which takes view coordinates: a
  // picture lands kViewLeft to the left of (x + px) on the screen, and the
  // bodies are drawn for that.
  AdventureScreenOf(*game)->DrawViewImage(picture, x + px, y + py, 0, colours[kWhite], 0, 1);
  if (colour) canvas->ResetRemap();
}
