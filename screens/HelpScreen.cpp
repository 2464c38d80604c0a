/*
 * Shows the manual as two views of one screen, told apart by section: 0 is the list, any other
 * value an open section. Init must run before Enter, which builds the menu from the colours Init
 * looked up. OnKey passes a key to the view being shown; when that changes section, OpenSection
 * loads or clears the texts and Draw repaints everything.
 */
#include "screens/HelpScreen.h"
#include "screens/GameScreens.h"
#include "screens/WebAddress.h"

#include "adventure/AdventureScreen.h"
#include "core/GameCore.h"
#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "platform/GameKey.h"
#include "platform/MenuList.h"
#include "platform/RecordIds.h"

namespace {

// The last section, whose pages show their digits in the font's
// alternative glyphs.
constexpr u32 kClassSection = 5;

}  // namespace

HelpScreen::HelpScreen() : sectionTitle(10) {}

// Leave deletes the menu when the screen is left; only a screen still
// current at exit has one here.
HelpScreen::~HelpScreen() {
  delete menu;
  menu = nullptr;
}

// The canvas, image loader and fonts are borrowed from the game; of the pointers held here, only
// menu is deleted by this class.
void HelpScreen::Init(GameCore* owner) {
  game = owner;
  canvas = game->canvas;
  imageLoader = game->imageLoader;
  fonts = game->fonts;
  colours[kWhite] = game->colours[1].Value();
  colours[kBlack] = game->colours[0].Value();
  colours[kLightBlue] = game->colours[15].Value();
  colours[kShadow] = NearestColourValue(canvas, 63, 63, 63);
  colours[kSelectedRow] = NearestColourValue(canvas, 67, 75, 87);
  colours[kLightGrey] = game->colours[8].Value();
  colours[kRowBackground] = NearestColourValue(canvas, 30, 30, 30);
}

void HelpScreen::Enter(uintptr_t a1, uintptr_t a2) {
  Screen::Enter(a1, a2);
  // Frees a list left by an earlier Enter with no Leave between; deleting null does nothing.
  delete menu;
  menu = new MenuList;
  menu->Init(game, Fonts::kMedium, 20, 50, 130, 15, colours[kLightGrey], colours[kRowBackground],
             colours[kSelectedRow], MenuList::kCentred);
  // The ids are section numbers, one above the table index, because ListKey stores the chosen id
  // straight into section, where 0 means the list.
  menu->SetItems(kHelpSections[0].title, 1u, kHelpSections[1].title, 2u, kHelpSections[2].title, 3u,
                 kHelpSections[3].title, 4u, kHelpSections[4].title, 5u, static_cast<const char*>(nullptr));
  menu->Select(0);
  section = 0;
  page = 0;
  pageCount = 0;
  Draw();
  game->tickHold = 0;
  MarkFrame();
}

void HelpScreen::Leave(u32 nextId) {
  delete menu;
  // Nulling it keeps the destructor from deleting the menu a second time.
  menu = nullptr;
  Screen::Leave(nextId);
}

void HelpScreen::OpenSection() {
  // A number outside the table falls back to the list instead of indexing past the end.
  if (section == 0 || section > (u32)kHelpSectionCount) {
    section = 0;
    sectionTitle.Clear();
    return;
  }
  const HelpSection& chosen = kHelpSections[section - 1];
  sectionTitle.Assign(chosen.title);
  page = 0;
  // Capped to the size of the pages array: a section of 12 pages would load only its first 10.
  pageCount = chosen.pageCount < (u32)kHelpMaxPages ? chosen.pageCount : (u32)kHelpMaxPages;
  for (u32 i = 0; i < pageCount; ++i) {
    pages[i].Assign(chosen.pages[i]);
    if (section == kClassSection) GameCore::UseAltDigitsA(pages[i]);
  }
}

void HelpScreen::Draw() {
  // DrawSection and DrawList use both pointers unchecked and rely on this test.
  if (!canvas || !fonts) return;
  canvas->TileFill(0, 0, canvas->width, canvas->height, game->frameFill);
  const int open = section != 0;
  fonts->Select(Fonts::kLarge, open ? colours[kWhite] : colours[kLightBlue], colours[kShadow]);
  fonts->DrawTextBox(5, 5, canvas->width, 29, open ? sectionTitle.CStr() : "Varnok Help", 0, 0, nullptr, nullptr);
  if (open) DrawSection();
  else DrawList();
}

void HelpScreen::DrawSection() {
  fonts->Select(Fonts::kMedium, colours[kLightBlue], colours[kShadow]);
  if (page < pageCount)
    fonts->DrawTextBox(kPageLeft, kPageTop, kPageRight, kPageBottom, pages[page].CStr(), 0, 0, nullptr, nullptr);
  String line(10);
  // page counts from 0, so page 2 of 5 reads "Page: 3/5".
  line.Format("Page: %u/%u", page + 1, pageCount);
  fonts->DrawTextBox(116, kPageLineTop, 216, 210, line.CStr(), Fonts::kSingleLine, 0, nullptr, nullptr);
  game->DrawSoftKeyBar();
  // Both page labels appear under the same conditions by which SectionKey turns pages.
  if (page > 0) game->DrawSoftKey(colours[kWhite], "prev", kSoftKeyLeft, 0, 1);
  if (page + 1 < pageCount) game->DrawSoftKey(colours[kWhite], "next", kSoftKeyCentre, 0, 1);
  game->DrawSoftKey(colours[kWhite], "back", kSoftKeyRight, 0, 1);
}

void HelpScreen::DrawList() {
  fonts->Select(Fonts::kMedium, colours[kLightGrey], colours[kShadow]);
  fonts->DrawTextBox(10, 25, 210, 49, "Please select a section...", 0, 0, nullptr, nullptr);
  canvas->FillRect(20, 50, 130, 79, colours[kRowBackground]);
  game->DrawFrameEdges(14, 44, 142, 91, 1);
  if (menu) menu->Draw(0);
  fonts->Select(Fonts::kMedium, colours[kLightGrey], colours[kShadow]);
  fonts->DrawTextBox(5, 140, 175, 180, "You can find info, forums, and downloadable maps on our webpage:", 0, 0,
                     nullptr, nullptr);
  fonts->Select(Fonts::kMedium, colours[kLightBlue], colours[kShadow]);
  fonts->DrawTextBox(10, 185, 210, 205, kGameWebAddress, 0, 0, nullptr, nullptr);
  game->DrawSoftKeyBar();
  game->DrawSoftKey(colours[kWhite], "back", kSoftKeyRight, 0, 1);
  game->DrawSoftKey(colours[kWhite], "select", kSoftKeyCentre, 0, 1);
}

void HelpScreen::PlayMessageSound() {
  if (AdventureScreenOf(*game)) AdventureScreenOf(*game)->PlaySound(kSoundMessage);
}

u32 HelpScreen::OnKey(u32 key, u32* extra) {
  if (IsSameFrame()) return 0;
  return section != 0 ? SectionKey(key) : ListKey(key, extra);
}

u32 HelpScreen::SectionKey(u32 key) {
  // page is unsigned, so stepping back from 0 would wrap to a huge number.
  if ((key == kKeySoftLeft || key == kKeyLeft) && page > 0) {
    PlayMessageSound();
    --page;
    Draw();
  } else if ((key == kKeyAction || key == kKeyRight) && page + 1 < pageCount) {
    PlayMessageSound();
    ++page;
    Draw();
  } else if (key == kKeySoftRight) {
    PlayMessageSound();
    // With section at 0, OpenSection just clears the title; page and pageCount keep their old
    // values until the next section opens.
    section = 0;
    OpenSection();
    Draw();
  }
  return 0;
}

u32 HelpScreen::ListKey(u32 key, u32* extra) {
  // The menu sees every key first, and a choice ends the handling here.
  if (menu && menu->HandleKey(key, extra) == MenuList::kChosen) {
    section = menu->SelectedId();
    PlayMessageSound();
    OpenSection();
    Draw();
    return 0;
  }
  if (key != kKeySoftRight) return 0;
  PlayMessageSound();
  arg1 = arg2 = 0;
  kept = 0;
  return kScreenBack;
}
