#include "screens/character/CharacterScreen.h"

void CharacterScreen::MoveItemCursor(u32, u32*) {}
void CharacterScreen::MoveShopCursor(u32, u32*) {}
void CharacterScreen::MoveContainerCursor(u32, u32*) {}
