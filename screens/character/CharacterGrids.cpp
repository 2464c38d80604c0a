#include "screens/character/CharacterScreen.h"

void CharacterScreen::BuildItemCells() {}
void CharacterScreen::DrawItemGrid() {}
void CharacterScreen::DrawPackGrid() {}
void CharacterScreen::DrawShopGrid() {}
