#include "screens/character/CharacterScreen.h"

// The character screen's operations that come with their own rules later:
// the item actions, buying and selling, the status, spells and quests
// pages, the party's order, renaming and the key hints. Until each is built it does nothing: a command says so here
// through OperationToCome and answers "stay on this screen" (0); what only
// paints or builds a page's lists paints nothing.

void CharacterScreen::OperationToCome(const char* name) { lastOperationToCome = name; }

u32 CharacterScreen::ToggleEquipItem(Item*, u32) { return OperationToCome("ToggleEquipItem"), 0; }
u32 CharacterScreen::CheckQuaff(Character*, Item*) { return OperationToCome("CheckQuaff"), 0; }
u32 CharacterScreen::QuaffPotion(Item*) { return OperationToCome("QuaffPotion"), 0; }
u32 CharacterScreen::CheckLearnSpell(Character*, Item*) { return OperationToCome("CheckLearnSpell"), 0; }
u32 CharacterScreen::LearnSpell(Item*) { return OperationToCome("LearnSpell"), 0; }

u32 CharacterScreen::BuyItem() { return OperationToCome("BuyItem"), 0; }
u32 CharacterScreen::SellItem() { return OperationToCome("SellItem"), 0; }

void CharacterScreen::DrawStatus() {}
void CharacterScreen::BuildSpellList(Character*) {}
void CharacterScreen::DrawSpells() {}
void CharacterScreen::ShowSpellInfo(i32) {}
u32 CharacterScreen::HandleSpellKeys(u32, u32*) { return OperationToCome("HandleSpellKeys"), 0; }
void CharacterScreen::DrawQuests() {}
void CharacterScreen::FreeQuestPages() {}
void CharacterScreen::PaginateQuests() {}
u32 CharacterScreen::HandleQuestKeys(u32, u32*) { return OperationToCome("HandleQuestKeys"), 0; }

u32 CharacterScreen::ReorderCommand() { return OperationToCome("ReorderCommand"), 0; }
void CharacterScreen::StartReorder() {}
u32 CharacterScreen::FinishReorder(i32) { return OperationToCome("FinishReorder"), 0; }
void CharacterScreen::StartRename() { OperationToCome("StartRename"); }
void CharacterScreen::DrawRenameBox() {}
void CharacterScreen::TickRenameBox(u32) {}
void CharacterScreen::DrawItemKeyHints() {}
void CharacterScreen::DrawStatusKeyHints() {}
