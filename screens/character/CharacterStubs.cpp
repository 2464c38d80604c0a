#include "screens/character/CharacterScreen.h"

// The character screen's operations that come with their own rules later:
// the item actions, giving, dropping and taking, buying and selling, the
// status, spells and quests pages, the party's order, renaming and the key
// hints. Until each is built it does nothing: a command says so here
// through OperationToCome and answers "stay on this screen" (0); what only
// paints or builds a page's lists paints nothing.

void CharacterScreen::OperationToCome(const char* name) { lastOperationToCome = name; }

u32 CharacterScreen::ToggleEquipItem(Item*, u32) { return OperationToCome("ToggleEquipItem"), 0; }
u32 CharacterScreen::CheckQuaff(Character*, Item*) { return OperationToCome("CheckQuaff"), 0; }
u32 CharacterScreen::QuaffPotion(Item*) { return OperationToCome("QuaffPotion"), 0; }
u32 CharacterScreen::CheckLearnSpell(Character*, Item*) { return OperationToCome("CheckLearnSpell"), 0; }
u32 CharacterScreen::LearnSpell(Item*) { return OperationToCome("LearnSpell"), 0; }

u32 CharacterScreen::GiveCommand() { return OperationToCome("GiveCommand"), 0; }
void CharacterScreen::StartGive() {}
u32 CharacterScreen::FinishGive(i32) { return OperationToCome("FinishGive"), 0; }
u32 CharacterScreen::DropItem() { return OperationToCome("DropItem"), 0; }
u32 CharacterScreen::TakeItem(u32) { return OperationToCome("TakeItem"), 0; }
u32 CharacterScreen::HandleQuantityKeys(u32, u32*) { return OperationToCome("HandleQuantityKeys"), 0; }

u32 CharacterScreen::BuyItem() { return OperationToCome("BuyItem"), 0; }
u32 CharacterScreen::SellItem() { return OperationToCome("SellItem"), 0; }

void CharacterScreen::DrawStatus() {}

u32 CharacterScreen::ReorderCommand() { return OperationToCome("ReorderCommand"), 0; }
void CharacterScreen::StartReorder() {}
u32 CharacterScreen::FinishReorder(i32) { return OperationToCome("FinishReorder"), 0; }
void CharacterScreen::StartRename() { OperationToCome("StartRename"); }
void CharacterScreen::DrawRenameBox() {}
void CharacterScreen::TickRenameBox(u32) {}
void CharacterScreen::DrawItemKeyHints() {}
void CharacterScreen::DrawStatusKeyHints() {}
