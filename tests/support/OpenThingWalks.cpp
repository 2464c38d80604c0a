/*
 * Brings a running game to a known situation and tells whether the expected thing is open there. A
 * walk changes map if it must, turns the party, runs its preparation, seeds the random numbers and
 * plays its keys; IsOpen then judges the result from the state of the driver and the adventure
 * screen. The preparing functions change the live party, roster and map directly, so they need a
 * started game with a first member. Their effects stay in that game after the walk.
 */
#include "support/OpenThingWalks.h"

#include <string>

#include "adventure/AdventureScreen.h"
#include "content/Item.h"
#include "content/ItemCatalogue.h"
#include "content/ItemKind.h"
#include "content/ItemList.h"
#include "content/Spell.h"
#include "core/Character.h"
#include "core/GameCore.h"
#include "core/HirelingRoster.h"
#include "core/Map.h"
#include "core/Party.h"
#include "core/ScreenId.h"
#include "core/ScriptValue.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/TeleportObject.h"
#include "platform/RandomGenerator.h"
#include "support/PlayDriver.h"

namespace {

// Slot 0 must hold a member: the pointer is dereferenced without a check.
Character& FirstMember(PlayDriver& driver) { return *driver.game.party->members[0]; }

}  // namespace

// GoogleTest finds this by argument type and prints the walk's name for the parameter instead of
// its raw bytes.
void PrintTo(const OpenThingWalk& walk, std::ostream* out) { *out << '"' << walk.name << '"'; }

::testing::AssertionResult PlayOpenThingWalk(PlayDriver& driver, const OpenThingWalk& walk) {
  AdventureScreen* adventure = driver.Adventure();
  // "STARTGAME" skips the map change, so such a walk expects the party to be still where the new
  // game put it.
  if (std::string(walk.from) != "STARTGAME" && adventure->ChangeMap(walk.from, 0, 0, 0) != 1)
    return ::testing::AssertionFailure() << "no way to " << walk.from;
  adventure->ComputeViewCells(walk.facing);
  driver.Repaint();
  driver.Ticks(2);
  if (walk.prepare) walk.prepare(driver);
  // Painted again so that the frame the keys start from shows what the preparation changed.
  driver.Repaint();
  // Seeded after the map change and the preparation, right before the keys: however many random
  // numbers those steps drew, the keys meet the same sequence in each run.
  SeedRandom(7);
  if (driver.Keys(walk.keys) != 1) return ::testing::AssertionFailure() << "a word of \"" << walk.keys << "\"";
  if (!IsOpen(driver, walk.open)) return ::testing::AssertionFailure() << "the walk left its thing closed";
  return ::testing::AssertionSuccess();
}

bool IsOpen(PlayDriver& driver, OpenThing open) {
  AdventureScreen* adventure = driver.Adventure();
  switch (open) {
    // Covers overlays, view boxes and the message bar only. A party on the character or
    // conversation screen is not told apart here.
    case kNothingOpen:
      return adventure->overlay == AdventureScreen::kOverlayNone && !adventure->OpenViewBox() &&
             driver.MessageText().empty();
    case kTravelList: return driver.TravelListUp() == 1;
    case kQuestion: return driver.QuestionUp() == 1;
    case kMessageBox: return driver.MessageBoxUp() == 1;
    // The box alone is not enough, the member choice must be up with it. kMessageBox asks only for
    // the box, so it holds in this state too.
    case kTargetChoice:
      return driver.MessageBoxUp() == 1 && adventure->overlay == AdventureScreen::kOverlayChooseMember;
    case kSpellBook: return adventure->overlay == AdventureScreen::kOverlaySpellBook;
    case kAutomap: return adventure->overlay == AdventureScreen::kOverlayAutomap;
    case kMessageBar: return !driver.MessageText().empty();
    case kConversation: return driver.CurrentScreenId() == kScreenConversation;
    case kPreparedTalk: return adventure->IsConversationOpening() == 1;
    case kRound: return adventure->roundFlag == 1;
    case kItemPile: return driver.CurrentScreenId() == kScreenCharacter;
  }
  // Reached only by a value that is none of the enumerators.
  return false;
}

::testing::AssertionResult HireASecondMember(PlayDriver& driver) {
  Party* party = driver.game.party;
  for (i32 slot = 0; slot < HirelingRoster::kHirelingCount; ++slot) {
    Character* character = driver.game.roster->At(slot);
    if (!character || character->IsHired()) continue;
    const i32 before = party->CountMembers();
    party->AddMember(character);
    // Whether the hireling joined is judged by the member count. If it did not grow, the next one
    // in the roster is tried, and the failure comes only after the last slot.
    if (party->CountMembers() > before) return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "no hireling joined";
}

void ReadyToTeleport(PlayDriver& driver) {
  constexpr u32 kTeleport = 12;
  Character& member = FirstMember(driver);
  member.LearnSpell(kTeleport);
  member.firstSchool = kSchoolProtection;
  member.readySpell = kTeleport;
  // Set directly, whatever the member's own maximum is, so that spell points do not stand in the
  // way of the cast.
  member.sp = 200;
}

void HealScrollAndAWound(PlayDriver& driver) {
  constexpr u32 kScroll = 85, kHeal = 8, kMagicItemsPage = 5;
  Character& member = FirstMember(driver);
  Item* scroll = driver.game.items->CreateItem(kScroll, 0);
  scroll->enchantment = kHeal;
  scroll->amount = 1;
  member.AddItem(scroll);
  // A wound only for a member whose full hit points are above 10.
  member.hp = 10;
  member.firstSchool = kMagicItemsPage;
  member.readySpell = -1;
}

void ABowAndAQuiverOf(PlayDriver& driver, i32 arrows) {
  Character& member = FirstMember(driver);
  Item* bow = driver.game.items->CreateItem(kKindShortBow, 0);
  member.AddItem(bow);
  // The slot points at the same item that was just added to the pack, not at a second bow.
  member.slots[kSlotWeapon] = bow;
  // Zero is not the same as negative: 0 gives an equipped quiver with no arrows in it, -1 leaves
  // the bow without a quiver.
  if (arrows < 0) return;
  Item* quiver = driver.game.items->CreateItem(kKindQuiver, 0);
  quiver->amount = (u32)arrows;
  member.AddItem(quiver);
  member.slots[kSlotQuiver] = quiver;
}

void ANextLevelEarned(PlayDriver& driver) { FirstMember(driver).SetXpToNextLevel(); }

void AScriptsQuestionOverAPile(PlayDriver& driver) {
  Map& map = *driver.Adventure()->currentMap;
  ItemList* pile = new ItemList(&driver.game);
  // The pile keeps its cell in 8 signed bits, so the party must stand at coordinates no higher
  // than 127.
  pile->cellX = (i8)map.partyX;
  pile->cellY = (i8)map.partyY;
  pile->Insert(driver.game.items->CreateItem(kKindPotion, 0));
  // Two steps: the pile is added to the map, then put in the party's cell, with the same
  // coordinates it already carries.
  map.AddPile(pile);
  map.PutPileInCell(pile, map.partyX, map.partyY);
  ScriptValue area = ScriptValue::FromText("dungeon01");
  ScriptValue question = ScriptValue::FromText("A trapdoor opens under the pile. Do you want to climb down?");
  driver.game.party->RunAction(nullptr, "movequestion", &area, &question, nullptr);
  // The step that ran the script paints the view with its question.
  driver.Adventure()->Draw();
}

::testing::AssertionResult BeforeTheWokenEndingCircle(PlayDriver& driver) {
  AdventureScreen* adventure = driver.Adventure();
  if (adventure->ChangeMap("dungeon02", 0, 0, 0) != 1) return ::testing::AssertionFailure() << "no way to dungeon02";
  // Looked up after the map change, because currentMap must be the cellar by then.
  MapArea* circle = adventure->currentMap->FindAreaByName(TeleportObject::kEndingAreaName);
  if (!circle) return ::testing::AssertionFailure() << "the lower cellar has no ending circle";
  circle->flags |= MapArea::kVisible;  // as the tablet wakes it
  constexpr i32 kFacingEast = 3;
  adventure->ComputeViewCells(kFacingEast);
  driver.Repaint();
  return ::testing::AssertionSuccess();
}
