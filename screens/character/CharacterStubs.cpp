#include "screens/character/CharacterScreen.h"

// The character screen's operations that come with their own rules later:
// giving, dropping and taking, and the quantity prompt. Until each is built
// it does nothing: a command says so here through OperationToCome and
// answers "stay on this screen" (0); what only paints paints nothing.

void CharacterScreen::OperationToCome(const char* name) { lastOperationToCome = name; }

u32 CharacterScreen::GiveCommand() { return OperationToCome("GiveCommand"), 0; }
void CharacterScreen::StartGive() {}
u32 CharacterScreen::FinishGive(i32) { return OperationToCome("FinishGive"), 0; }
u32 CharacterScreen::DropItem() { return OperationToCome("DropItem"), 0; }
u32 CharacterScreen::TakeItem(u32) { return OperationToCome("TakeItem"), 0; }
u32 CharacterScreen::HandleQuantityKeys(u32, u32*) { return OperationToCome("HandleQuantityKeys"), 0; }

