#include "screens/character/CharacterScreen.h"

void CharacterScreen::SetGridGeometry(u32) {}
void CharacterScreen::SelectActiveMember(i32, u32) {}
void CharacterScreen::DrawTitle() {}
void CharacterScreen::DrawPartyGold() {}
void CharacterScreen::DrawPaperDoll(i32, i32) {}
