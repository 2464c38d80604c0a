#include "screens/character/CharacterScreen.h"

void CharacterScreen::DrawView() {}
void CharacterScreen::SetView(u32) {}
void CharacterScreen::DrawPartyStrip() {}
void CharacterScreen::DrawMemberBox(i32) {}
void CharacterScreen::DrawSoftKeys() {}
void CharacterScreen::GetItemListTitle(String&, String&, Character*, Item*) {}
