#include "screens/character/CharacterScreen.h"

void CharacterScreen::DrawItemCell(i32, i32, Item*) {}
void CharacterScreen::DrawItemCellWithPrice(i32, i32, Item*) {}
