#pragma once
#include "platform/String.h"
#include "platform/Types.h"

// What the action key on the items page does to a worn, drunk or read item,
// decided without drawing: the words of each message, who may use an item
// now, and where the cursor goes after an item is used up.

// The verb of putting an item on (or, with putOn 0, taking it off): armour
// outside the off-hand slot is "equipped", a quiver "selected", anything
// else, shields included, "wielded".
const char* EquipVerb(u32 kindFlags, u32 slot, u32 putOn);

// "<member> <verb> <article> <name>." -- without the article when the name
// ends in 's' (a plural such as "Boots" or "Gauntlets").
void ComposeEquipMessage(String& out, const char* member, const char* verb, const char* itemName);

// The refusal of an item the member's sex may not use: "<member> can't
// equip it." for armour outside the off-hand slot, else "... can't wield it.".
void ComposeSexRefusal(String& out, const char* member, u32 kindFlags, u32 slot);

// The member as the use refusals read them.
struct ItemUser {
  u32 dead;
  u32 paralysed;
  u32 roundRuns;  // a party round is under way
  u32 mayAct;     // the member may still act in that round
};

// The refusal to put on or take off an item, null when the member may:
// in a party round only a quiver may change.
const char* EquipRefusal(const ItemUser& user, u32 isQuiver);
// The refusal (holding one %s for the member's name) to drink, null when
// the member may; a paralysed member may drink.
const char* QuaffRefusal(const ItemUser& user);
// The same for reading a spellbook; a paralysed member may not.
const char* LearnRefusal(const ItemUser& user);

// Whether a member learns a spellbook's spell: the spell exists (a book's
// enchantment outside the spells names none), the class casts, its value
// for the school is not 0, and the spell is not known yet.
u32 CanLearnSpell(u32 spellExists, u32 isCaster, i32 schoolValue, u32 knowsSpell);

// The hit or spell points after a potion: " (sp: a/b)" after the spell
// point potions (0 and 2), " (hp: a/b)" after the healing ones (3 and 5),
// nothing after the cures (1 and 4) or an unknown kind.
void AppendPotionTail(String& out, u32 potion, i32 hp, i32 maxHp, i32 sp, i32 maxSp);

// The cell the cursor stands on after an item was used up and the cells
// were rebuilt: the same cell while it still exists, else the last one;
// -1 when no cell is left.
i32 CellAfterUsedUp(i32 selectedCell, i32 cellCount);
