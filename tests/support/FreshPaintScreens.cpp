/*
 * Turns the game's state into a short place name, and keeps the table of screens that supplies its
 * first half. The current screen is found by asking the game for the screen behind each listed id
 * and comparing that pointer with game.current. The second half comes from the screen's own state,
 * mostly through small tables that pair a value with a name. The game is taken as const
 * throughout, and nothing is cached but the screen table.
 */
#include "support/FreshPaintScreens.h"

#include "adventure/AdventureScreen.h"
#include "adventure/AdventureScreensOf.h"
#include "core/GameCore.h"
#include "core/ScreenId.h"
#include "screens/EndingScreen.h"
#include "screens/GameOverScreen.h"
#include "screens/GameScreens.h"
#include "screens/IntroScreen.h"
#include "screens/character/CharacterScreen.h"
#include "screens/inn/InnRules.h"
#include "screens/inn/InnScreen.h"

namespace fresh_paint {
namespace {

// One row of a table searched by NameIn, which returns the first row whose value matches. The name
// ends up after the slash in a place name, so rewording it changes what PlaceName returns.
struct PartName {
  u32 value;
  const char* name;
};

// What the adventure screen shows over its view that draws apart: an
// overlay, else a box.
constexpr PartName kAdventureOverlays[] = {{AdventureScreen::kOverlayAutomap, "automap"},
                                           {AdventureScreen::kOverlaySpellBook, "spell book"},
                                           {AdventureScreen::kOverlayPartySpell, "party spell"},
                                           {AdventureScreen::kOverlayChooseMember, "choose member"}};
constexpr PartName kAdventureBoxes[] = {{AdventureScreen::kQuestionBox, "question"},
                                        {AdventureScreen::kMessageBox, "message box"},
                                        {AdventureScreen::kTravelListBox, "travel list"}};
constexpr PartName kCharacterViews[] = {
    {kViewNone, "no page"},         {kViewItems, "items"},           {kViewStatus, "status"},
    {kViewSpells, "spells"},        {kViewQuests, "quests"},         {kViewGiveTo, "give to"},
    {kViewContainer, "container"},  {kViewReorder, "reorder"},       {kViewShopGoods, "shop goods"},
    {kViewRename, "rename"},        {kViewGiveAmount, "give amount"}, {kViewDropAmount, "drop amount"},
    {kViewSellAmount, "sell amount"}, {kViewBuyAmount, "buy amount"}, {kViewStatusKeys, "status keys"},
    {kViewItemKeys, "item keys"}};
constexpr PartName kInnStates[] = {{InnRules::kStateMain, "main"},
                                   {InnRules::kStateHirelings, "hirelings"},
                                   {InnRules::kStateMemberSelected, "member chosen"},
                                   {InnRules::kStateSleepAsked, "sleep asked"},
                                   {InnRules::kStateSleeping, "sleeping"},
                                   {InnRules::kStateCommands, "commands"}};

// A value no table row names still says which it is.
template <size_t N>
std::string NameIn(const PartName (&names)[N], u32 value, const char* unnamed) {
  for (const PartName& part : names)
    if (part.value == value) return part.name;
  // With the word "view" and a value 99 that has no row, the result is "view 99". A state missing
  // from its table thus still gives a distinct place name, not an empty part.
  return std::string(unnamed) + " " + std::to_string(value);
}

// The overlay is asked first and hides any box in the name: with a message box up over the open
// spell book, the part is "spell book".
std::string AdventurePart(const AdventureScreen& adventure) {
  if (adventure.overlay != AdventureScreen::kOverlayNone)
    return NameIn(kAdventureOverlays, adventure.overlay, "overlay");
  if (const u32 box = adventure.OpenViewBox()) return NameIn(kAdventureBoxes, box, "box");
  return "";
}

// The part of the current screen that draws apart, "" for none.
std::string CurrentPart(const GameCore& game) {
  const Screen* current = game.current;
  // Each screen pointer is tested before it is compared. If both it and game.current were null,
  // the comparison alone would succeed and the null screen would then be read.
  if (const AdventureScreen* adventure = AdventureScreenOf(game); adventure && current == adventure)
    return AdventurePart(*adventure);
  if (const CharacterScreen* character = CharacterScreenOf(game); character && current == character)
    return NameIn(kCharacterViews, character->view, "view");
  // NameIn compares and prints unsigned values, so a negative state without a row would show as a
  // large number: -1 as "state 4294967295".
  if (const InnScreen* inn = InnScreenOf(game); inn && current == inn)
    return NameIn(kInnStates, (u32)inn->state, "state");
  if (const EndingScreen* ending = EndingScreenOf(game); ending && current == ending)
    return ending->choicePhase ? "choice" : "page";
  if (const IntroScreen* intro = IntroScreenOf(game); intro && current == intro)
    return intro->noWorld ? "no world" : "page";
  // The title, help and other screens without a branch above have no part.
  return "";
}

}  // namespace

// The vector is built on the first call and lives to the program's end. Being const, it never
// moves its elements, which is why the two lookups below can return pointers into it.
const std::vector<ScreenEntry>& Screens() {
  static const std::vector<ScreenEntry> screens = {
      {kScreenAdventure, "adventure", nullptr},
      {kScreenInn, "inn", nullptr},
      {kScreenConversation, "conversation", nullptr},
      {kScreenCharacter, "character", nullptr},
      {kScreenTitle, "title", nullptr},
      {kScreenGameOver, "game over", nullptr},
      {kScreenSaveLoad, "save/load", nullptr},
      {kScreenCards, "cards", nullptr},
      {kScreenIntro, "intro", nullptr},
      {kScreenEnding, "ending", nullptr},
      {kScreenHelp, "help", nullptr},
      {kScreenLogo, "logo",
       "its Draw is empty: every frame is the animation its ticks draw, from the first to the switch to the title"},
      {kScreenControlRemap, "control remap",
       "nothing in this layout opens it: it holds its tables and is never the current screen"},
  };
  return screens;
}

const ScreenEntry* ScreenEntryOf(u32 id) {
  for (const ScreenEntry& screen : Screens())
    if (screen.id == id) return &screen;
  return nullptr;
}

const ScreenEntry* CurrentScreenEntry(const GameCore& game) {
  // Without this return, a null current screen would match the first listed id for which ScreenFor
  // gave null, and an entry would be reported where there is no screen.
  if (!game.current) return nullptr;
  for (const ScreenEntry& screen : Screens())
    if (game.ScreenFor(screen.id) == game.current) return &screen;
  return nullptr;
}

std::string PlaceName(const GameCore& game) {
  const ScreenEntry* screen = CurrentScreenEntry(game);
  if (!screen) return "";
  const std::string part = CurrentPart(game);
  // An empty part drops the slash as well, so the title screen reads "title" and not "title/".
  return part.empty() ? screen->name : std::string(screen->name) + "/" + part;
}

}  // namespace fresh_paint
