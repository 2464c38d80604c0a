// Casting in the adventure screen: the cast command opens the active
// member's spell book and casts its selected entry. A cast pays its price
// (spell points, a scroll or a charge), may be spoilt by a demon near the
// party, and then either flies at the monsters ahead or is laid on the
// party or on one member chosen by digit, with six frames of icons over
// the portraits. Who may cast and what an entry casts are CastRules'.
#include "adventure/AdventureScreen.h"
#include "adventure/CastRules.h"
#include "content/Item.h"
#include "content/ItemList.h"
#include "content/Spell.h"
#include "content/SpellEffectIcons.h"
#include "content/SpellTable.h"
#include "core/Character.h"
#include "core/GameCore.h"
#include "core/Party.h"
#include "platform/Canvas.h"
#include "platform/RandomGenerator.h"
#include "platform/RecordIds.h"
#include "platform/String.h"

namespace {

// The spell whose cost waits for the travel list's choice.
const u32 kTeleportSpell = 12;
// The visual effect that draws the healing and protection icons.
const u32 kIconsEffect = 4;

const char* const kNotEnoughSp = "Not enough sp.";

// The spells that fly at the monsters: curses, attacks and the plain hit.
u32 FliesAtMonsters(const Spell& spell) {
  return spell.school == kSchoolCurse || spell.school == kSchoolAttack || spell.school == kSchoolNone;
}

}  // namespace

u32 AdventureScreen::CastCommand() {
  if (messageShown) {
    // The press only takes the message away.
    ShowMessage(nullptr, defaultMessageColour);
    RedrawView();
    if (!CheckLevelUp()) PlaySound(kSoundMessage);
    return 0;
  }
  Party* party = game ? game->party : nullptr;
  if (!party || !currentMap || IsHoldingPartyActions()) return 0;
  // The first press with nobody chosen only chooses.
  if (ChooseActiveMemberIfNone()) return 0;
  const i32 slot = activeCharacter;
  Character* member = party->members[slot];
  switch (CastRules::CheckCaster(*party, slot, roundFlag)) {
    case CastRules::kCastAllowed: break;
    case CastRules::kCastFinished:
      HideSpellBook();
      ShowBattleMessage("%s has finished this round.", member);
      RedrawView();
      return 0;
    case CastRules::kCastDead:
      HideSpellBookFromTheView();
      ShowRefusalOverTheLegend("%s is dead.", member);
      return 0;
    case CastRules::kCastParalysed:
      HideSpellBookFromTheView();
      ShowRefusalOverTheLegend("%s is paralyzed.", member);
      return 0;
    case CastRules::kCastNoMember: return 0;
  }
  if (overlay != kOverlaySpellBook) {
    OpenSpellBook();
    return 0;
  }
  return CastFromSpellBook(slot, member);
}

u32 AdventureScreen::CastFromSpellBook(i32 slot, Character* member) {
  HideSpellBook();
  Draw();
  if (game->canvas) game->canvas->Present();
  PlaySound(kSoundMessage);
  if (member->readySpell < 0) return 0;
  if (!CheckSpellPoints(member)) {
    // The refusal comes after the screen was drawn: the legend under its
    // message stays as that redraw left it.
    softKeysFromBeforeMessage = 1;
    return 0;
  }
  if (!roundFlag) {
    // With no monster ahead the round closes again at once.
    StartRound(slot);
    EndRoundIfClear();
  }
  member->roundFlag = 0;
  actor = member;
  CastSpell(member);
  // The magic items' index is not kept: the inventory may change.
  if (member->firstSchool == CastRules::kMagicItemsPage) member->readySpell = -1;
  return 0;
}

u32 AdventureScreen::CheckSpellPoints(Character* member) {
  CastRules::CastSource source;
  if (!member || !game->spells || !CastRules::ChooseCastSource(*member, *game->spells, game->items, source)) return 0;
  if (member->firstSchool == CastRules::kMagicItemsPage || member->sp >= source.cost) return 1;
  ShowMessage(kNotEnoughSp, defaultMessageColour);
  return 0;
}

void AdventureScreen::CastSpell(Character* member) {
  spellCostPending = 0;
  castCaster = member;
  castScroll = castChargedItem = nullptr;
  castCost = 0;
  CastRules::CastSource source;
  if (!member || !game->spells || !CastRules::ChooseCastSource(*member, *game->spells, game->items, source)) {
    HideSpellBook();
    return;
  }
  if (!source.scroll && !source.chargedItem && member->sp < source.cost) {
    // Callers other than the cast command come here unchecked.
    ShowMessage(kNotEnoughSp, defaultMessageColour);
    HideSpellBook();
    return;
  }
  Spell* spell = source.spell;
  castCost = source.cost;
  castScroll = source.scroll;
  castChargedItem = source.chargedItem;
  HideSpellBook();
  if (game->random && CastRules::DemonicCastFails(demonicKindNear, *game->random)) {
    // The price is paid and the action spent all the same.
    spellCostPending = 1;
    PaySpellCost();
    RedrawPartySlots();
    ShowMessage("Demonic power confuses you. Spell failed.", defaultMessageColour);
    softKeysFromBeforeMessage = 1;
    if (roundFlag && !EndRoundIfClear()) NextActor();
    return;
  }
  spellCostPending = 1;
  if (FliesAtMonsters(*spell)) {
    PaySpellCost();
    Draw();
    LaunchSpell(spell);
    return;
  }
  // A Teleport is paid only once a destination is accepted.
  if (spell->id != kTeleportSpell) PaySpellCost();
  SelectSpellTarget(spell, member);
}

void AdventureScreen::LaunchSpell(Spell* spell) {
  const i32 range = (spell->flags & kSpellShort) ? 1 : 0;
  // Only a flight that really started holds the party until it lands.
  if (StartFlyingEffect(spell, 0, range, 1, 0, nullptr, 0)) BeginViewAnimation();
  PlayCastSound(spell);
}

void AdventureScreen::PaySpellCost() {
  if (!spellCostPending) return;
  spellCostPending = 0;
  Character* caster = castCaster;
  if (!caster) return;
  ItemList* inventory = caster->inventory;
  // A scroll or a charge used changes the caster's magic items: their
  // list is built again.
  const u32 itemUsed = castScroll || castChargedItem;
  if (castScroll) {
    // The scroll is used up: out of the inventory and freed, unless it
    // already left it.
    if (inventory && inventory->IndexOf(castScroll) >= 0) {
      caster->RemoveItem(castScroll);
      delete castScroll;
    }
    castScroll = nullptr;
  } else if (castChargedItem) {
    // An item at 0 charges stays in the inventory; it casts no more.
    if (inventory && inventory->IndexOf(castChargedItem) >= 0 && castChargedItem->amount > 0)
      --castChargedItem->amount;
    castChargedItem = nullptr;
  } else {
    caster->sp = caster->sp > castCost ? caster->sp - castCost : 0;
  }
  if (itemUsed) BuildSpellList(caster);
}

void AdventureScreen::SelectSpellTarget(Spell* spell, Character* caster) {
  Party* party = game ? game->party : nullptr;
  if (!spell || !party) return;
  actor = caster;
  partySpellFrame = 0;
  partySpell = spell;
  partySpellTarget = nullptr;
  partySpellTargetSlot = -1;
  if (spell->flags & kSpellAsksMember) {
    if (overlay == kOverlayChooseMember) return;
    overlay = kOverlayChooseMember;
    String text;
    text.Format("Select the target character for the %s spell:", spell->name ? spell->name : "");
    ShowMessageBox(text.CStr());
    Draw();
    return;
  }
  PlaySound(kSoundSpellParty);
  const u32 teleport = spell->id == kTeleportSpell;
  if (!teleport) overlay = kOverlayPartySpell;
  party->CastSpell(spell, caster);
  // Opening the travel list let go of the pending cost: it waits again
  // for the destination.
  if (teleport && travelListUp) spellCostPending = 1;
}

void AdventureScreen::CastOnTargetCharacter(Character* member, i32 slot) {
  Party* party = game ? game->party : nullptr;
  if (overlay != kOverlayChooseMember || !member || !party || !partySpell) return;
  game->tickHold = 0;
  messageBoxUp = 0;
  // The box goes from the view with the choice. Left on the frame, it
  // stood until something moving repainted the view: at the next tick
  // beside a monster or a flame, never in a still corridor, where a round
  // the spell ends paints no view at all. The view is painted before the
  // animation's overlay is set, so the paint draws none of its frames.
  RedrawView();
  overlay = kOverlayPartySpell;
  partySpellTarget = member;
  partySpellTargetSlot = slot;
  // The box's "ok" goes with the box: in a round the action key ends the
  // turn again, and the bar says so.
  DrawSoftKeys();
  PlaySound(kSoundSpellParty);
  party->CastOnMember(partySpell, castCaster, member);
}

void AdventureScreen::AnimatePartySpell() {
  if (partySpellFrame >= (u32)SpellEffectIcons::kFrames) {
    EndPartySpellAnimation();
    return;
  }
  Party* party = game ? game->party : nullptr;
  SpellEffectIcons* icons = partySpell && partySpell->effectId == kIconsEffect
                                ? static_cast<SpellEffectIcons*>(partySpell->effect)
                                : nullptr;
  for (i32 slot = 0; party && slot < kPartySize; ++slot) {
    const u32 concerned = partySpellTarget ? slot == partySpellTargetSlot : party->members[slot] != nullptr;
    if (!concerned) continue;
    i32 x = 0, y = 0;
    if (!GetPartyMemberPlace(slot, &x, &y, nullptr, nullptr, nullptr, nullptr)) continue;
    DrawPartyMember(slot, x, y);
    if (icons) icons->DrawIcon(x, y, (i32)partySpellFrame, partySpell->colour);
  }
  ++partySpellFrame;
}

void AdventureScreen::EndPartySpellAnimation() {
  overlay = kOverlayNone;
  RedrawPartySlots();
  if (roundFlag) {
    if (!EndRoundIfClear()) NextActor();
  } else {
    RedrawView();
  }
}

void AdventureScreen::OnConversationOpened() {}

void AdventureScreen::ForgetCast() {
  spellCostPending = 0;
  castCaster = nullptr;
  castScroll = nullptr;
  castChargedItem = nullptr;
  castCost = 0;
  partySpellFrame = 0;
  partySpell = nullptr;
  partySpellTarget = nullptr;
  partySpellTargetSlot = -1;
  actor = nullptr;
}

void AdventureScreen::HideSpellBook() {
  if (overlay != kOverlaySpellBook) return;
  overlay = kOverlayNone;
  DrawSoftKeys();
}

void AdventureScreen::HideSpellBookFromTheView() {
  if (overlay != kOverlaySpellBook) return;
  HideSpellBook();
  RedrawView();
}
