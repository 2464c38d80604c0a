#include "screens/character/CharacterScreen.h"

u32 CharacterScreen::Close() { return kScreenBack; }
void CharacterScreen::SettleItemSource() {}
