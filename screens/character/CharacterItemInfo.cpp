#include "screens/character/CharacterScreen.h"

void CharacterScreen::DescribeSelectedItem(String& text, u32& enchanted, u32& questItem) {
  text = "";
  enchanted = questItem = 0;
}
void CharacterScreen::ShowSelectedItemInfo() {}
